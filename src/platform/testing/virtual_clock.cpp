/*
 * Simulates time by jumping from deadline to deadline. The clock keeps plain pointers to timers
 * that their callers own: createTimer() registers one, its destructor takes it out through
 * forget(). advance() asks nextDue() for the earliest timer, sets the time to its deadline and
 * lets it tick, until none is due.
 */
#include "platform/testing/virtual_clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

class VirtualClock::VirtualTimer final : public Timer {
public:
    VirtualTimer(VirtualClock* clock, const QString& name) : Timer(name), clock_(clock) {}
    ~VirtualTimer() override {
        if (clock_)
            clock_->forget(this);
    }

    void setInterval(int ms) override {
        interval_ = ms;
        // A running timer counts its new interval from now and takes a new sequence number, which
        // places it last in a tie.
        if (enabled_)
            arm();
    }
    int interval() const override { return interval_; }
    void start() override {
        if (enabled_)
            return;
        enabled_ = true;
        arm();
    }
    void restart() override {
        enabled_ = true;
        arm();
    }
    void stop() override { enabled_ = false; }
    bool isActive() const override { return enabled_; }

    // A zero interval must not count as ticking: its deadline would never move on, and advance()
    // would loop forever.
    bool ticking() const { return enabled_ && interval_ > 0; }
    qint64 deadline() const { return deadline_; }
    quint64 sequence() const { return sequence_; }
    void detach() { clock_ = nullptr; }

    void tick() {
        // Re-arm before the handler runs: the handler may stop, restart or even destroy us.
        deadline_ += interval_;
        fire();
    }

private:
    void arm() {
        deadline_ = clock_ ? clock_->now_ + interval_ : 0;
        sequence_ = clock_ ? clock_->nextSequence_++ : 0;
    }

    VirtualClock* clock_;
    int interval_ = 0;
    bool enabled_ = false;
    qint64 deadline_ = 0;
    quint64 sequence_ = 0;
};

VirtualClock::~VirtualClock() {
    // Timers may outlive the clock; without detaching, their destructors would call into a
    // destroyed object.
    for (auto* t : timers_)
        t->detach();
}

std::unique_ptr<Timer> VirtualClock::createTimer(const QString& name) {
    auto timer = std::make_unique<VirtualTimer>(this, name);
    timers_.push_back(timer.get());
    return timer;
}

void VirtualClock::processPendingEvents() {
    ++eventPasses_;
    QCoreApplication::processEvents();
}

VirtualClock::VirtualTimer* VirtualClock::nextDue(qint64 limit) const {
    VirtualTimer* best = nullptr;
    for (auto* t : timers_) {
        if (!t->ticking() || t->deadline() > limit)
            continue;
        if (!best || t->deadline() < best->deadline() ||
            (t->deadline() == best->deadline() && t->sequence() < best->sequence()))
            best = t;
    }
    return best;
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = now_ + std::max<qint64>(ms, 0);
    // The search starts afresh after each tick, since handlers may start, stop or destroy timers.
    // A 40 ms timer advanced by 100 from 0 fires at 40 and 80 and is next due at 120.
    while (auto* t = nextDue(target)) {
        now_ = std::max(now_, t->deadline());
        t->tick();
    }
    now_ = target;
}

bool VirtualClock::advanceToNextTick() {
    auto* t = nextDue(std::numeric_limits<qint64>::max());
    if (!t)
        return false;
    const qint64 at = t->deadline();
    advance(at - now_);
    return true;
}

qint64 VirtualClock::nextDeadline() const {
    const auto* t = nextDue(std::numeric_limits<qint64>::max());
    return t ? t->deadline() : -1;
}

int VirtualClock::activeTimerCount() const {
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(),
                                          [](const VirtualTimer* t) { return t->ticking(); }));
}

void VirtualClock::forget(VirtualTimer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}
