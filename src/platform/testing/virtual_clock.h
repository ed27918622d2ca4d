#pragma once

#include "platform/clock.h"

#include <vector>

// Time that moves only when a test says so. advance() fires every due timer in deadline order
// (ties in the order the timers were started), each tick at its own instant, so a 95-second
// sequence runs in microseconds and always the same way.
class VirtualClock final : public Clock {
public:
    VirtualClock() = default;
    ~VirtualClock() override;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    std::unique_ptr<Timer> createTimer(const QString& name) override;
    qint64 now() const override { return now_; }
    void processPendingEvents() override;

    // Moves time forward by ms, firing the timers that fall due on the way.
    void advance(qint64 ms);
    // Moves time to the next deadline (if any) and fires what is due there; returns false when
    // no timer is running.
    bool advanceToNextTick();
    // When the next running timer falls due, or -1 when none runs.
    qint64 nextDeadline() const;
    // Timers currently running with a non-zero interval.
    int activeTimerCount() const;
    // How often processPendingEvents() was called.
    int pendingEventPasses() const { return eventPasses_; }

private:
    class VirtualTimer;
    friend class VirtualTimer;

    VirtualTimer* nextDue(qint64 limit) const;
    void forget(VirtualTimer* timer);

    qint64 now_ = 0;
    quint64 nextSequence_ = 0;
    int eventPasses_ = 0;
    std::vector<VirtualTimer*> timers_;
};
