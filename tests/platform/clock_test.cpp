/*
 * Holds two clocks to the same timer rules: the typed suite runs every rule once on the virtual
 * clock and once on Qt's, and the plain tests at the end pin down finer points of the virtual one.
 * A driver hides how time passes, by a jump or by a running event loop. Timers from the fixture's
 * make() add their name and time to a shared list; a test starts them, lets time run and reads
 * that list.
 */
#include "platform/qt_clock.h"
#include "platform/testing/virtual_clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <memory>
#include <vector>

namespace {

// Drives either clock for a while: the virtual one jumps, the Qt one runs the event loop for
// real (bounded). Times in the tests are in units: a millisecond on the virtual clock, several on
// the Qt one, so that a test process put aside for a while on a busy machine still sees its
// ticks in the order and number the rules give.
struct VirtualDriver {
    static constexpr int unit = 1;
    VirtualClock clock;
    void run(qint64 ms) { clock.advance(ms); }
};

struct QtDriver {
    static constexpr int unit = 8;
    QtClock clock;
    void run(qint64 ms) {
        const qint64 until = clock.now() + ms;
        // One call may return before the time is up, so the loop asks again with what is left
        // until the whole span has passed.
        while (clock.now() < until)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                            static_cast<int>(until - clock.now()));
    }
};

struct Tick {
    QString name;
    qint64 at;
};

template <typename Driver> class ClockRules : public ::testing::Test {
protected:
    Driver driver;
    std::vector<Tick> ticks;
    // Must stay below driver, whose clock it reads when the fixture is built; tick times are
    // counted from here.
    qint64 origin = driver.clock.now();

    // 60 units are 60 ms on the virtual clock and 480 ms on the Qt one.
    static constexpr int u(int units) { return units * Driver::unit; }
    void run(int units) { driver.run(u(units)); }

    std::unique_ptr<Timer> make(const QString& name, int interval) {
        auto t = driver.clock.createTimer(name);
        t->setInterval(u(interval));
        // The callback holds the plain pointer because t is handed to the caller on return; the
        // timer itself does not move, so the pointer lasts as long as the timer that owns the
        // callback.
        Timer* raw = t.get();
        t->onTick([this, raw] { ticks.push_back({raw->name(), driver.clock.now() - origin}); });
        return t;
    }
    QStringList names() const {
        QStringList out;
        for (const Tick& t : ticks)
            out << t.name;
        return out;
    }
};

using Drivers = ::testing::Types<VirtualDriver, QtDriver>;
TYPED_TEST_SUITE(ClockRules, Drivers);

TYPED_TEST(ClockRules, TicksComeInDeadlineOrder) {
    // The fixture is a template base here, so its members are found only through this->.
    auto slow = this->make("slow", 90);
    auto fast = this->make("fast", 40);
    slow->start();
    fast->start();
    // fast is due at 40 and 80, slow at 90; the next fast one, at 120, lies beyond the run.
    this->run(100);
    EXPECT_EQ(this->names(), (QStringList{"fast", "fast", "slow"}));
}

TYPED_TEST(ClockRules, StartLeavesARunningTimerAloneAndRestartCountsFromNow) {
    auto a = this->make("a", 60);
    a->start();
    this->run(40);
    a->start(); // still due at 60
    this->run(40);
    // The clock stands at 80. Had the second start counted anew from 40, the timer would be due at
    // 100 and the list still empty.
    ASSERT_EQ(this->ticks.size(), 1u);
    a->restart(); // now at about 80, next at about 140
    this->run(40);
    EXPECT_EQ(this->ticks.size(), 1u);
    this->run(40);
    EXPECT_EQ(this->ticks.size(), 2u);
}

TYPED_TEST(ClockRules, ChangingTheIntervalOfARunningTimerRestartsItsCount) {
    auto a = this->make("a", 60);
    a->start();
    this->run(40);
    a->setInterval(this->u(60)); // counts again from 40: due at 100, not 60
    this->run(40);
    // At 80 the old deadline of 60 has passed without a tick; the run to 120 then takes in the new
    // one at 100, but not the next at 160.
    EXPECT_TRUE(this->ticks.empty());
    this->run(40);
    EXPECT_EQ(this->ticks.size(), 1u);
}

TYPED_TEST(ClockRules, StopAndRestartFromInsideATick) {
    auto oneShot = this->driver.clock.createTimer("oneShot");
    auto stepper = this->driver.clock.createTimer("stepper");
    int oneShotTicks = 0;
    std::vector<int> intervals;
    oneShot->setInterval(this->u(30));
    oneShot->onTick([&] {
        ++oneShotTicks;
        oneShot->stop();
    });
    stepper->setInterval(this->u(30));
    stepper->onTick([&] {
        intervals.push_back(stepper->interval());
        // The first tick comes at 30 and records 30; the restart makes 70 the interval, so the
        // second comes at 100 and records 70. A third would be due at 170, after the run of 120.
        if (intervals.size() == 1)
            stepper->restart(this->u(70)); // the next step comes 70 later
    });
    oneShot->start();
    stepper->start();
    this->run(120);
    EXPECT_EQ(oneShotTicks, 1);
    EXPECT_FALSE(oneShot->isActive());
    EXPECT_EQ(intervals, (std::vector<int>{this->u(30), this->u(70)}));
}

TYPED_TEST(ClockRules, AZeroIntervalTimerIsEnabledButNeverTicks) {
    auto a = this->make("a", 0);
    a->start();
    this->run(50);
    // Being active and having a deadline are separate: the timer counts as started although no
    // tick will come.
    EXPECT_TRUE(a->isActive());
    EXPECT_TRUE(this->ticks.empty());
}

TEST(VirtualClock, TiesFollowStartOrderAndEachTickHappensAtItsOwnInstant) {
    VirtualClock clock;
    std::vector<std::pair<QString, qint64>> seen;
    auto b = clock.createTimer("b");
    auto a = clock.createTimer("a");
    for (Timer* t : {b.get(), a.get()}) {
        t->setInterval(100);
        t->onTick([&, t] { seen.push_back({t->name(), clock.now()}); });
    }
    b->start();
    a->start();
    // A single advance covers two rounds. Each callback must read 100 or 200 from the clock, not
    // the 250 where the advance ends, and b stays ahead of a because it was started first.
    clock.advance(250);
    EXPECT_EQ(seen, (std::vector<std::pair<QString, qint64>>{
                        {"b", 100}, {"a", 100}, {"b", 200}, {"a", 200}}));
    EXPECT_EQ(clock.now(), 250);
}

TEST(VirtualClock, ATimerDestroyedInsideAnotherTimersTickNeverFires) {
    VirtualClock clock;
    auto victim = clock.createTimer("victim");
    auto killer = clock.createTimer("killer");
    int victimTicks = 0;
    victim->setInterval(20);
    victim->onTick([&] { ++victimTicks; });
    killer->setInterval(10);
    // Runs at 10, ahead of the victim's first deadline at 20. The killer's later ticks reset a
    // pointer that is already empty, which does nothing.
    killer->onTick([&] { victim.reset(); });
    victim->start();
    killer->start();
    clock.advance(100);
    EXPECT_EQ(victimTicks, 0);
}

TEST(VirtualClock, ATimerMayDestroyItselfInsideItsTick) {
    VirtualClock clock;
    auto self = clock.createTimer("self");
    self->setInterval(10);
    // This destroys the timer together with the callback that is still running, so the clock must
    // not touch either once the call returns. The count of 0 below shows that it no longer holds
    // the timer.
    self->onTick([&] { self.reset(); });
    self->start();
    clock.advance(50);
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

} // namespace
