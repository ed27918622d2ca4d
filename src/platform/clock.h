#pragma once

#include <QString>

#include <functional>
#include <memory>

// A millisecond timer owned by the component that ticks it. One rule for every timer:
// start() makes a stopped timer count from now and leaves a running one alone; restart()
// always counts from now; setInterval() on a running timer restarts its count; stop() stops.
// A timer whose interval is 0 is enabled but never ticks, like the line-side timers it
// stands for.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void start() = 0;
    virtual void restart() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // Stops, sets the interval and starts: the common "restart with a new interval".
    void restart(int ms) {
        stop();
        setInterval(ms);
        start();
    }

    void onTick(std::function<void()> handler) { tickHandler_ = std::move(handler); }
    const QString& name() const { return name_; }

protected:
    explicit Timer(QString name) : name_(std::move(name)) {}
    void fire() {
        // A handler may destroy its own timer; run a copy so nothing it owns goes away under it.
        if (tickHandler_) {
            const auto handler = tickHandler_;
            handler();
        }
    }

private:
    QString name_;
    std::function<void()> tickHandler_;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual std::unique_ptr<Timer> createTimer(const QString& name) = 0;
    // Milliseconds since an arbitrary origin; only differences mean anything.
    virtual qint64 now() const = 0;
    // Lets queued user-interface events run once, as a blocking wait would.
    virtual void processPendingEvents() = 0;
};
