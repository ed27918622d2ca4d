#pragma once

#include <QObject>

class QSocketNotifier;

// The end of the session as the system says it: SIGTERM (logout, shutdown, a service manager),
// SIGHUP (the terminal gone) and SIGINT (Ctrl-C in a terminal), turned into a Qt signal on the
// event loop. The first one is delivered; the program's own handlers are then given up, so a
// second one ends the program at once, whatever it is doing.
class SessionSignals final : public QObject {
    Q_OBJECT
public:
    explicit SessionSignals(QObject* parent = nullptr);
    ~SessionSignals() override;

    // "SIGTERM", "SIGHUP", "SIGINT".
    static QString name(int signalNumber);

signals:
    void received(int signalNumber);

private:
    QSocketNotifier* notifier_ = nullptr;
};
