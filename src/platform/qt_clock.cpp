/*
 * Provides timers and a millisecond clock on Qt's event loop. Each timer wraps a QTimer whose
 * timeout calls fire(), so ticks need a running loop or a call to processPendingEvents(); now()
 * counts from the clock's construction.
 */
#include "platform/qt_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

// Keeps enabled_ apart from the QTimer's own state: a timer started with an interval of zero or
// less reports itself active but does not tick until setInterval() gives it a positive one.
class QtTimer final : public Timer {
public:
    explicit QtTimer(const QString& name) : Timer(name) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }

    void setInterval(int ms) override {
        interval_ = ms;
        if (!enabled_)
            return;
        // QTimer restarts a running timer when its interval changes, which is the rule here.
        if (ms > 0)
            timer_.start(ms);
        else
            timer_.stop();
    }
    int interval() const override { return interval_; }
    void start() override {
        // A repeated start() leaves the current countdown alone; restart() begins it anew.
        if (enabled_)
            return;
        enabled_ = true;
        if (interval_ > 0)
            timer_.start(interval_);
    }
    void restart() override {
        enabled_ = true;
        if (interval_ > 0)
            timer_.start(interval_);
        else
            timer_.stop();
    }
    void stop() override {
        enabled_ = false;
        timer_.stop();
    }
    bool isActive() const override { return enabled_; }

private:
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace

struct QtClock::Impl {
    QElapsedTimer elapsed;
};

QtClock::QtClock() : impl_(std::make_unique<Impl>()) {
    impl_->elapsed.start();
}
QtClock::~QtClock() = default;

std::unique_ptr<Timer> QtClock::createTimer(const QString& name) {
    return std::make_unique<QtTimer>(name);
}

qint64 QtClock::now() const {
    return impl_->elapsed.elapsed();
}

void QtClock::processPendingEvents() {
    QCoreApplication::processEvents();
}
