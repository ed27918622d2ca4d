#include "console/console_fixture.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The console, the link control and its panel together, with the generator played on the line:
// every phase and value arrives as the generator's reply, and what goes out is read back as
// frames with their times.

namespace {

const char* const ModeButtons[] = {"cmbReadExposureCounters", "cmbConfiguration",
                                   "cmbManualCalibration", "cmbAutocalibration"};

// Leaves the console idle with its start-up delays behind it. The 15 s after ST2 cover both the
// refresh at 5 s and the release of the mode buttons at 15 s. Clearing the record last keeps that
// traffic out of the caller's own checks on commands.
void powerUp(ConsoleFixture& f) {
    f.start();
    f.advanceAnswering(1000);
    f.reply("ST1");
    f.advanceAnswering(2000);
    f.reply("ST2");
    f.advanceAnswering(15000);
    f.clearWritten();
}

TEST(GeneratorFlow, FromPowerUpToIdle) {
    ConsoleFixture f({{QStringLiteral("temp.ini"), QByteArray("[TM]\r\nTM=2\r\n")}});
    f.start();
    f.advanceAnswering(1000);
    f.reply("ST1");
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Generator\r\nPowering Up\r\nPlease Wait"));
    EXPECT_TRUE(f.console().state().PowerUpSeen);
    f.advanceAnswering(3000);
    EXPECT_TRUE(f.shown("lblHelp"));

    f.clearWritten();
    f.reply("ST2");
    // Taken right after ST2 with no clock step between, so the 5 s and 15 s delays below are
    // measured from the end of the power-up.
    const qint64 t0 = f.clock().now();
    EXPECT_FALSE(f.shown("lblHelp"));
    f.advanceAnswering(8000);
    // The link's own request after power-up comes at once, the console's refresh 5 s later.
    QList<QByteArray> refresh;
    for (const ConsoleFixture::Frame& fr : f.commandFrames()) {
        if (fr.text == "MD?")
            continue;
        EXPECT_GE(fr.time, t0 + 5000) << fr.text.toStdString();
        refresh << fr.text;
    }
    // An exact comparison: the order counts, and a request sent twice would fail.
    EXPECT_EQ(refresh, (QList<QByteArray>{"FLF", "RF", "TM?", "VR?"}));

    f.reply("VR3.21");
    EXPECT_TRUE(f.text("lblSoftwareVersion").endsWith(QStringLiteral("Generator 3.21")));
    // Stops 1 ms short of the 15 s limit: with 8000 ms gone the step is 6999 ms. The single
    // millisecond that follows must then enable the buttons.
    f.advanceAnswering(t0 + 15000 - 1 - f.clock().now());
    EXPECT_FALSE(f.enabled("cmbConfiguration"));
    f.advanceAnswering(1);
    for (const char* b : ModeButtons)
        EXPECT_TRUE(f.enabled(b)) << b;
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
}

TEST(GeneratorFlow, AGeneratorErrorWithItsDescriptionAndItsReset) {
    ConsoleFixture f({{QStringLiteral("error_info.txt"),
                       QByteArray("212\t=Filament current out of range=1\r\n")}});
    // The file line for 212 supplies the description. What is shown is the text between the two
    // equals signs, without the closing =1.
    f.console().IniErrorDescription(f.home().file(QStringLiteral("error_info.txt")));
    powerUp(f);
    f.reply("ST7");
    f.reply("ER212");
    EXPECT_EQ(f.text("lblError"), QStringLiteral("212"));
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("Filament current out of range"));
    EXPECT_TRUE(f.enabled("cmbResetError"));
    f.advanceAnswering(1000);
    EXPECT_TRUE(f.commands().contains("ER?"));

    f.clearWritten();
    f.click("cmbResetError");
    f.advanceAnswering(1000);
    // An exact match over a whole second: one AR goes out and no ER? with it, so the click also
    // ends the polling seen above.
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"AR"}));
    EXPECT_FALSE(f.console().errorDisplayed());
    f.reply("AR0");
    EXPECT_FALSE(f.shown("lblErrorDescription"));
    EXPECT_FALSE(f.timer("tmrError").isActive());

    // The digit after AR decides: 0 cleared the error and stopped tmrError, while 1 shows the
    // back-up timer text and starts the timer again.
    f.reply("AR1");
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("EXPOSURE ABORTED BY BACK-UP TIMER"));
    EXPECT_TRUE(f.timer("tmrError").isActive());
}

TEST(GeneratorFlow, ASilentGeneratorIsReportedOnceAndWelcomedBack) {
    ConsoleFixture f;
    powerUp(f);
    QSignalSpy lost(&f.events(), &BrontixSerialEvents::GeneratorERROR);
    // Uses advance, not advanceAnswering, so the console's requests stay unanswered. 29 s of
    // silence must not yet count as a loss.
    f.advance(29000);
    EXPECT_NE(f.text("lblHelp"), QStringLiteral("Communications ERROR"));
    // Steps by the second and stops at the first report, so the loss may come anywhere from 29 s
    // to 89 s without failing the test.
    for (int s = 0; s < 60 && lost.isEmpty(); ++s)
        f.advance(1000);
    ASSERT_EQ(lost.count(), 1);
    EXPECT_TRUE(f.shown("lblHelp"));
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Communications ERROR"));
    for (const char* b : ModeButtons)
        EXPECT_FALSE(f.enabled(b)) << b;
    // After the loss the last phase is 1 again, as during a power-up, and the ST2 played below is
    // once more followed by the refresh after about 5 s.
    EXPECT_EQ(f.console().state().LastPhase, 1);
    f.advance(20000);
    EXPECT_EQ(lost.count(), 1);

    f.clearWritten();
    f.reply("ST2");
    EXPECT_FALSE(f.shown("lblHelp"));
    // Brackets the 5 s delay: nothing at 4.9 s, the refresh by 5.9 s.
    f.advanceAnswering(4900);
    EXPECT_FALSE(f.commands().contains("FLF"));
    f.advanceAnswering(1000);
    EXPECT_TRUE(f.commands().contains("FLF"));
}

// From manual calibration the technician hands the generator back for test exposures and sees
// their values.
TEST(GeneratorFlow, UserModeShowsTheLastExposureValues) {
    ConsoleFixture f;
    powerUp(f);
    f.reply("ST6");
    f.advanceAnswering(500);
    ASSERT_EQ(f.console().state().ConsoleMode, 6);
    ASSERT_TRUE(f.shown("fraBrontixSerial"));
    f.control("cmbGoToUserMode")->show();

    f.clearWritten();
    f.click("cmbGoToUserMode");
    // The delays run from the click, not from the ST2 that arrives 1 s later. The steps below
    // reach 4999 ms (no refresh yet), 5999 ms (refresh sent), 8999 ms (button still plain) and
    // 9000 ms (user mode open).
    const qint64 t0 = f.clock().now();
    EXPECT_TRUE(f.link().TempUserMode());
    EXPECT_TRUE(f.link().RXEnable());
    EXPECT_FALSE(f.enabled("cmbManualCalibration"));
    f.advanceAnswering(1000);
    f.reply("ST2"); // the generator has left calibration
    EXPECT_EQ(f.console().state().ConsoleMode, 2);
    f.advanceAnswering(t0 + 5000 - 1 - f.clock().now());
    EXPECT_FALSE(f.commands().contains("FLF"));
    f.advanceAnswering(1000);
    EXPECT_TRUE(f.commands().contains("FLF"));
    f.advanceAnswering(t0 + 9000 - 1 - f.clock().now());
    EXPECT_EQ(f.color("cmbGoToUserMode"), ui::ButtonFace);
    f.advanceAnswering(1);
    EXPECT_TRUE(f.enabled("fraBrontixSerial"));
    EXPECT_EQ(f.color("cmbGoToUserMode"), ui::PaleYellow);
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));
    EXPECT_TRUE(f.enabled("cmbClose"));
    EXPECT_TRUE(f.enabled("cmbManualCalibration"));

    f.reply("KV81");
    // Three values run together without separators. The mA label reads 320, the mAs label keeps
    // its leading zero and point as 080., and 25.00 is shown as 25.
    f.reply("PD0320080.25.00");
    EXPECT_TRUE(f.shown("fraActualExposureParameters"));
    EXPECT_EQ(f.text("lblActKVP"), QStringLiteral("81"));
    EXPECT_EQ(f.text("lblActMA"), QStringLiteral("320"));
    EXPECT_EQ(f.text("lblActMAS"), QStringLiteral("080."));
    EXPECT_EQ(f.text("lblActMS"), QStringLiteral("25"));

    // The next preparation takes the old values away.
    f.reply("ST3");
    EXPECT_FALSE(f.shown("fraActualExposureParameters"));
    EXPECT_EQ(f.text("lblActMA"), QString());

    // After the exposure Close still says where it leads: Exit leaves user mode.
    f.reply("ST2");
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));
    EXPECT_TRUE(f.enabled("cmbClose"));
    f.click("cmbClose");
    EXPECT_FALSE(f.link().TempUserMode());
    EXPECT_FALSE(f.console().state().ProtocolErrorSeen);
}

// The generator starts again on the way to user mode, or in it: user mode is over, and the
// console comes back to its idle screen after the power-up.
TEST(GeneratorFlow, APowerCycleEndsUserMode) {
    // ST2 comes 1 s after the click, so the restart falls 3 s or 13 s after it: once before user
    // mode opens at 9 s and once after.
    for (const qint64 after : {2000, 12000}) {
        SCOPED_TRACE(after);
        ConsoleFixture f;
        powerUp(f);
        f.reply("ST6");
        f.advanceAnswering(500);
        f.control("cmbGoToUserMode")->show();
        f.click("cmbGoToUserMode");
        f.advanceAnswering(1000);
        f.reply("ST2");
        f.advanceAnswering(after);
        f.reply("ST1");
        f.advanceAnswering(3000);
        f.reply("ST2");
        // Longer than the 15 s for which the mode buttons stay disabled after a power-up.
        f.advanceAnswering(20000);
        EXPECT_FALSE(f.link().TempUserMode());
        EXPECT_FALSE(f.shown("fraBrontixSerial"));
        EXPECT_FALSE(f.shown("cmbGoToUserMode"));
        EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
        EXPECT_TRUE(f.enabled("cmbClose"));
        for (const char* b : {"cmbReadExposureCounters", "cmbConfiguration", "cmbManualCalibration",
                              "cmbAutocalibration"}) {
            EXPECT_TRUE(f.shown(b)) << b;
            EXPECT_TRUE(f.enabled(b)) << b;
        }
    }
}

// On the way to user mode the generator never leaves calibration (the leave was lost on the
// line): once user mode has not come, Manual Calibration is offered again, and leaves again.
TEST(GeneratorFlow, ALostLeaveToUserModeOffersTheLeaveAgain) {
    ConsoleFixture f;
    powerUp(f);
    f.reply("ST6");
    f.advanceAnswering(500);
    f.control("cmbGoToUserMode")->show();
    f.click("cmbGoToUserMode");
    // 8 s is still inside the 9 s that the change to user mode takes, so the button stays
    // disabled. The next step reaches 13 s with no ST2 played, and the mode is still 6.
    f.advanceAnswering(8000);
    EXPECT_FALSE(f.enabled("cmbManualCalibration"));
    f.advanceAnswering(5000);
    EXPECT_EQ(f.console().state().ConsoleMode, 6);
    ASSERT_TRUE(f.enabled("cmbManualCalibration"));
    f.clearWritten();
    f.click("cmbManualCalibration");
    f.advanceAnswering(2000);
    EXPECT_TRUE(f.commands().contains("CA0"));
}

// Go to User Mode pressed as the generator reports an error in calibration: the generator takes
// no user mode there, and the leave it starts is a plain one. Back in Normal Operation Close is
// given at once, reading Close, and a question opened before the user-mode wait ends gives it
// back as it found it.
TEST(GeneratorFlow, UserModeRefusedInAnErrorLeavesCloseToTheIdleScreen) {
    ConsoleFixture f;
    powerUp(f);
    f.reply("ST6");
    f.advanceAnswering(500);
    f.control("cmbGoToUserMode")->show();
    f.reply("ST7");
    f.click("cmbGoToUserMode");
    const qint64 t0 = f.clock().now();
    ASSERT_FALSE(f.link().TempUserMode());
    f.advanceAnswering(1000);
    f.reply("ST2");
    EXPECT_TRUE(f.enabled("cmbClose"));
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));

    f.advanceAnswering(4000);
    ASSERT_TRUE(f.enabled("cmbAutocalibration"));
    f.click("cmbAutocalibration");
    f.advanceAnswering(t0 + 9500 - f.clock().now());
    auto clickOn = [&f](const char* panelName, const char* button) {
        QWidget* p = f.console().findChild<QWidget*>(QString::fromLatin1(panelName),
                                                     Qt::FindDirectChildrenOnly);
        ASSERT_NE(p, nullptr) << panelName;
        p->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
    clickOn("SelWSAutocal", "cmdOK");
    clickOn("AutocalSelFocusOrParameter", "cmbCancel");
    f.advanceAnswering(15000);
    EXPECT_FALSE(f.link().TempUserMode());
    EXPECT_TRUE(f.enabled("cmbClose"));
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
    for (const char* b : ModeButtons)
        EXPECT_TRUE(f.enabled(b)) << b;
}

TEST(GeneratorFlow, PostDisplayOutsideUserModeShowsNothing) {
    ConsoleFixture f;
    powerUp(f);
    f.reply("KV81");
    f.reply("PD0320080.25.00");
    EXPECT_FALSE(f.shown("fraActualExposureParameters"));
    // The value is stored even though the frame stays hidden.
    EXPECT_EQ(f.console().state().LastKVP, QStringLiteral("81"));
}

TEST(GeneratorFlow, TheParentMessagesReachTheConsole) {
    ConsoleFixture f;
    const auto& parent = f.link().parentTable();
    // Asserted first because the lines below dereference the result.
    ASSERT_NE(parent.find(QByteArrayView("PDK")), nullptr);
    ASSERT_NE(parent.find(QByteArrayView("URS")), nullptr);
    EXPECT_EQ(parent.find(QByteArrayView("PDK"))->name, QStringLiteral("PostdisplayKVP"));
    EXPECT_EQ(parent.find(QByteArrayView("URS"))->name, QStringLiteral("fmessVexa"));
    powerUp(f);
    // PDK starts with the same two letters as the PD reply. The mode must stay at the 2 that
    // powerUp left.
    f.reply("PDK81");
    EXPECT_EQ(f.console().state().ConsoleMode, 2);
}

} // namespace
