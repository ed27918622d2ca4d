#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;
class TraceSink;

namespace console {

// Tells the trace what the technician sees and does on the console: the screens that come and
// go (the counter screen, the generator panel, the positioner screens, every pop-up panel) and
// each button pressed and released, by its name and caption, however it was pressed (finger,
// mouse, keyboard or an assistive tool). It watches the application's events, so the panels the
// console creates later are seen as well.
class VisitTrace final : public QObject {
    Q_OBJECT
public:
    VisitTrace(QWidget* console, TraceSink& sink);
    ~VisitTrace() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ours(const QWidget* widget) const;
    void watch(QAbstractButton* button);

    QPointer<QWidget> console_;
    TraceSink& sink_;
};

} // namespace console
