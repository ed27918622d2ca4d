/*
 * Takes a generator error through the whole console in virtual time: the simulator raises a code,
 * the console asks for it and looks up its text in an error file, and the reset button clears it.
 * Both scenarios start from a powered, idle console and differ in whether the file lists the code.
 * Each ends by checking that the simulator saw no protocol violation.
 */
#include "generator_rig.h"

#include "ui/colors.h"

#include <gtest/gtest.h>

namespace {

GeneratorRig::Options withErrorFile() {
    // The rig writes this file into its program directory while it is built, before start() gives
    // its path to the console.
    GeneratorRig::Options o;
    // TABs align the columns; they are not part of the texts.
    o.files = {{QStringLiteral("error_info.txt"), "211\t=Rotor does not reach its speed\t=1\r\n"
                                                  "212\t=Filament current out of range\t=1\r\n"}};
    return o;
}

TEST(EndToEnd, AGeneratorErrorIsShownWithItsDescriptionBlinksAndIsReset) {
    GeneratorRig rig(withErrorFile());
    rig.start();
    rig.powerUpToIdle();
    ASSERT_TRUE(rig.idle());
    // Emptied here so that first() below is the first command sent after the error, not one left
    // from the power-up.
    rig.clearCommands();

    rig.generator().raiseError(212);
    ASSERT_TRUE(rig.advanceUntil([&] { return !rig.text("lblError").isEmpty(); }, 2000));
    EXPECT_EQ(rig.text("lblError"), QStringLiteral("212"));
    EXPECT_EQ(rig.text("lblErrorDescription"), QStringLiteral("Filament current out of range"));
    EXPECT_TRUE(rig.shown("lblErrorDescription"));
    EXPECT_TRUE(rig.enabled("cmbResetError"));
    // The phase report made the link ask for the code.
    ASSERT_FALSE(rig.commands().isEmpty());
    EXPECT_EQ(rig.commands().first(), QByteArray("ER?"));

    // RESET ERROR blinks between its two colours every half second.
    rig.advance(20);
    // The test does not fix where in the blink this sample falls, so it accepts either colour and
    // requires only that the next one differs.
    const ui::ColorValue first = rig.color("cmbResetError");
    rig.advance(500);
    const ui::ColorValue second = rig.color("cmbResetError");
    EXPECT_NE(first, second);
    EXPECT_TRUE(first == ui::PaleYellow || first == ui::ButtonFace) << first;
    EXPECT_TRUE(second == ui::PaleYellow || second == ui::ButtonFace) << second;

    // Closing is refused while the error stands.
    rig.click("cmbClose");
    rig.advance(1500);
    EXPECT_EQ(rig.text("lblError"), QStringLiteral("212"));
    EXPECT_EQ(rig.generator().phase(), 7);

    rig.clearCommands();
    rig.click("cmbResetError");
    // The clock has not moved since the click, so the console clears its display without waiting
    // for the generator to leave the error.
    EXPECT_EQ(rig.text("lblError"), QString());
    EXPECT_FALSE(rig.shown("lblErrorDescription"));
    EXPECT_EQ(rig.color("cmbResetError"), ui::ButtonFace);
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.generator().phase() == 2; }, 2000));
    EXPECT_EQ(rig.commands().first(), QByteArray("AR"));
    rig.advance(2000);
    EXPECT_EQ(rig.color("cmbResetError"), ui::ButtonFace);

    // Back from the error the console refreshes, five seconds later, as after a power-up.
    rig.clearCommands();
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.commands().contains("VR?"); }, 7000));
    EXPECT_TRUE(rig.commands().contains("RF"));
    rig.powerUpToIdle();
    EXPECT_TRUE(rig.idle());
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

TEST(EndToEnd, AnErrorMissingFromTheFileShowsItsCodeAlone) {
    GeneratorRig rig(withErrorFile());
    rig.start();
    rig.powerUpToIdle();
    // The file lists only 211 and 212, so 47 has no description to show.
    rig.generator().raiseError(47);
    ASSERT_TRUE(rig.advanceUntil([&] { return !rig.text("lblError").isEmpty(); }, 2000));
    EXPECT_EQ(rig.text("lblError"), QStringLiteral("47"));
    EXPECT_FALSE(rig.shown("lblErrorDescription"));
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

} // namespace
