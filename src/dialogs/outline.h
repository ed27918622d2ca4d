#pragma once

#include <QWidget>

namespace dialogs {

// The border line drawn around a panel: a rectangle outline of a given width in pixels that
// lets clicks through to whatever lies under it.
class Outline : public QWidget {
    Q_OBJECT
public:
    explicit Outline(int lineWidth, QWidget* parent);

    int lineWidth() const { return lineWidth_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineWidth_;
};

} // namespace dialogs
