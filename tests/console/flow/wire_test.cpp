/*
 * Checks the exact commands and their timing when Close or Configuration is pressed in idle,
 * playing the generator by acknowledging frames and raising phases by hand.
 */
#include "wire_rig.h"

#include <gtest/gtest.h>

// The sequences through the generator model on a fake line: the frames the generator sees, and
// when.

namespace flowtest {
namespace {

TEST(FlowOnTheWire, CloseInIdleEnablesExposuresAndClosesThePortASecondLater) {
    WireRig r;
    r.bringToIdle();
    r.flow().pressed(Control::cmbClose);
    r.advanceAnswering(500);
    r.flow().released(Control::cmbClose);
    // The second is counted from the release, not the press: at 990 ms the port is still open, and
    // 10 ms more make the full 1000.
    const qint64 t0 = r.clock().now();
    r.advanceAnswering(990);
    EXPECT_EQ(r.goodbyes(), 0);
    EXPECT_TRUE(r.serial().isOpen());
    r.advanceAnswering(10);
    EXPECT_EQ(r.goodbyes(), 1);
    EXPECT_FALSE(r.serial().isOpen());
    EXPECT_EQ(r.commands(), (QList<QByteArray>{"RX0", "RX1"}));
    // The last command, RX1, must be written before the second is up and the port closes.
    EXPECT_LT(r.commandFrames().last().time, t0 + 1000);
}

TEST(FlowOnTheWire, ConfigurationGoesInAndOutWithItsCommands) {
    WireRig r;
    r.bringToIdle();
    const qint64 t0 = r.clock().now();
    r.click(Control::cmbConfiguration);
    r.advanceAnswering(200);
    r.phase(8);
    r.advanceAnswering(3000);
    EXPECT_EQ(r.commands(), (QList<QByteArray>{"CF1"}));
    EXPECT_LT(r.commandFrames().first().time, t0 + 1000);
    EXPECT_EQ(r.screen().seen(Control::cmbConfiguration).paint, Paint::On);
    // Drops CF1, so the next comparison sees the leaving commands alone.
    r.serial().clearWrites();
    r.click(Control::cmbClose);
    r.advanceAnswering(200);
    r.phase(2);
    r.advanceAnswering(3000);
    EXPECT_EQ(r.commands(), (QList<QByteArray>{"RX0", "CF0"}));
    EXPECT_TRUE(r.screen().seen(Control::cmbConfiguration).enabled);
    EXPECT_TRUE(r.screen().seen(Control::cmbClose).enabled);
}

} // namespace
} // namespace flowtest
