#include "generator_rig.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* CommError = "Communications ERROR";

// The generator stops answering (a pulled cable, a crashed controller): about thirty seconds
// later the console says so and locks its modes; when the generator answers again it refreshes
// and is idle as after a power-up.
TEST(EndToEnd, ASilentGeneratorIsReportedAndComesBackToIdle) {
    GeneratorRig rig;
    rig.start();
    rig.powerUpToIdle();
    ASSERT_TRUE(rig.idle());

    rig.generator().setSilent(true);
    const qint64 silentFrom = rig.clock().now();
    rig.advance(25000);
    EXPECT_FALSE(rig.shown("lblHelp"));
    EXPECT_TRUE(rig.enabled("cmbConfiguration"));
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.text("lblHelp") == CommError; }, 30000));
    const qint64 after = rig.clock().now() - silentFrom;
    EXPECT_GE(after, 30000);
    EXPECT_LE(after, 45000);
    EXPECT_TRUE(rig.shown("lblHelp"));
    EXPECT_TRUE(rig.shown("lblMendoraConsole"));
    for (const char* name : {"cmbConfiguration", "cmbManualCalibration", "cmbReadExposureCounters",
                             "cmbAutocalibration"})
        EXPECT_FALSE(rig.enabled(name)) << name;
    EXPECT_TRUE(rig.enabled("cmbClose"));
    // It is not a generator error: no code, no blinking.
    EXPECT_EQ(rig.text("lblError"), QString());

    rig.clearCommands();
    rig.generator().setSilent(false);
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.idle(); }, 30000));
    EXPECT_FALSE(rig.shown("lblHelp"));
    EXPECT_TRUE(rig.commands().contains("RF"));
    EXPECT_TRUE(rig.commands().contains("VR?"));
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

} // namespace
