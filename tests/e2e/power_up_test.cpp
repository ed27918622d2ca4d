#include "generator_rig.h"

#include <gtest/gtest.h>

namespace {

TEST(EndToEnd, FromPowerUpToIdle) {
    GeneratorRig rig;
    rig.start();
    rig.advance(3500);
    EXPECT_EQ(rig.text("lblHelp"), "POWER UP THE GENERATOR");
    rig.powerUpToIdle();
    ASSERT_TRUE(rig.idle());
    EXPECT_TRUE(rig.shown("lblMendoraConsole"));
    // The refresh after power-up asked for the technique and the version.
    EXPECT_TRUE(rig.commands().contains("RF"));
    EXPECT_TRUE(rig.commands().contains("VR?"));
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

} // namespace
