#include "console/console_fixture.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const char* const ModeButtons[] = {"cmbReadExposureCounters", "cmbConfiguration",
                                   "cmbManualCalibration", "cmbAutocalibration"};

// The console after start-up with the generator in Normal Operation and the refresh done.
void bringToIdle(ConsoleFixture& f) {
    f.start();
    f.advance(3000);
    f.phase(1);
    f.phase(2);
    f.advanceAnswering(15000);
    f.clearWritten();
}

TEST(ConsoleStartUp, FirstShowSetsUpTheLinkAndAsksForPowerUpThreeSecondsLater) {
    ConsoleFixture f;
    f.start();
    const ConsoleState& s = f.console().state();
    EXPECT_EQ(s.ConsoleMode, 1);
    EXPECT_EQ(s.LastPhase, 1);
    for (const char* b : ModeButtons)
        EXPECT_FALSE(f.enabled(b)) << b;
    EXPECT_FALSE(f.shown("cmbGoToUserMode"));
    EXPECT_FALSE(f.enabled("cmbGoToUserMode"));
    EXPECT_TRUE(f.link().EventEnabled());
    EXPECT_TRUE(f.link().Handshaking());
    EXPECT_FALSE(f.link().DebugActive());
    EXPECT_TRUE(f.link().fromGUI());
    EXPECT_TRUE(f.link().isHidden());
    EXPECT_FALSE(f.shown("fraBrontixSerial"));
    EXPECT_FALSE(f.enabled("fraBrontixSerial"));
    EXPECT_FALSE(f.shown("fraExposureCounters"));
    EXPECT_EQ(f.console().frameShape(), QFrame::NoFrame);
    EXPECT_EQ(f.console().ButtonOnColor(), ui::PaleYellow);
    EXPECT_EQ(f.console().ButtonOffColor(), ui::ButtonFace);
    EXPECT_EQ(f.console().ConsoleBackColor(), ui::LightGrey);

    f.advance(2999);
    EXPECT_NE(f.text("lblHelp"), QStringLiteral("POWER UP THE GENERATOR"));
    f.advance(1);
    EXPECT_TRUE(f.shown("lblHelp"));
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("POWER UP THE GENERATOR"));
    EXPECT_FALSE(f.shown("lblErrorDescription"));
    EXPECT_FALSE(f.timer("tmrDelayShow").isActive());
}

TEST(ConsoleStartUp, AGeneratorAlreadyInNormalOperationIsNotAskedToPowerUp) {
    ConsoleFixture f;
    f.start();
    f.advance(1000);
    f.phase(2);
    f.advance(2000);
    EXPECT_FALSE(f.shown("lblHelp"));
    EXPECT_EQ(f.console().state().LastPhase, 2);
}

TEST(ConsoleStartUp, AGeneratorReportingItsPowerUpKeepsThePoweringUpText) {
    ConsoleFixture f;
    f.start();
    f.phase(1);
    f.advance(3000);
    EXPECT_TRUE(f.shown("lblHelp"));
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Generator\r\nPowering Up\r\nPlease Wait"));
}

TEST(ConsoleStartUp, APortThatCannotBeOpenedIsSaidAndTriedAgainUntilItOpens) {
    ConsoleFixture f;
    f.console().setPort(3);
    f.serial().setOpenFails(true, QStringLiteral("Permission denied"));
    QSignalSpy cannot(&f.console(), &ctrMendoraConsole::CannotOpenPort);
    f.console().PortOpen(true);
    EXPECT_EQ(cannot.count(), 1);
    EXPECT_EQ(f.console().state().LastPhase, 0);
    EXPECT_FALSE(f.link().StatusUpdateEnable());
    f.host().show();
    const QString notOpen = QStringLiteral("COM3 NOT OPEN\r\nTrying again ...");
    EXPECT_TRUE(f.shown("lblHelp"));
    EXPECT_EQ(f.text("lblHelp"), notOpen);
    EXPECT_TRUE(f.shown("lblErrorDescription"));
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("Permission denied"));
    // Still so after the start-up text's moment: the line is what is wrong, not the generator.
    f.advance(5000);
    EXPECT_TRUE(f.writtenTexts().isEmpty());
    EXPECT_EQ(f.text("lblHelp"), notOpen);
    EXPECT_EQ(f.text("lblErrorDescription"), QStringLiteral("Permission denied"));
    EXPECT_EQ(f.serial().openCount(), 3) << "tried again every two seconds";
    EXPECT_EQ(cannot.count(), 1) << "the box comes once";

    // The device allowed (or plugged in): the next try opens it and the console starts as with
    // a port that opened at once.
    f.serial().setOpenFails(false);
    f.advance(1000);
    EXPECT_TRUE(f.link().PortOpen());
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("POWER UP THE GENERATOR"));
    EXPECT_FALSE(f.shown("lblErrorDescription"));
    EXPECT_EQ(f.console().state().LastPhase, 1);
    EXPECT_TRUE(f.link().StatusUpdateEnable());
    f.advance(350);
    ASSERT_FALSE(f.writtenTexts().isEmpty());
    EXPECT_EQ(f.writtenTexts().first(), QByteArray("ST"));
    const int opens = f.serial().openCount();
    f.advance(10000);
    EXPECT_EQ(f.serial().openCount(), opens) << "no more tries once open";
}

TEST(ConsoleStartUp, TheTryingAgainEndsWithTheClosing) {
    ConsoleFixture f;
    f.serial().setOpenFails(true);
    f.console().PortOpen(true);
    f.host().show();
    f.advance(3000);
    f.click("cmbClose");
    const int opens = f.serial().openCount();
    f.serial().setOpenFails(false);
    f.advance(10000);
    EXPECT_EQ(f.serial().openCount(), opens);
    EXPECT_FALSE(f.link().PortOpen());
}

TEST(ConsoleStartUp, OpeningThePortAsksForThePhaseAndStartsPolling) {
    ConsoleFixture f;
    QSignalSpy cannot(&f.console(), &ctrMendoraConsole::CannotOpenPort);
    f.console().PortOpen(true);
    EXPECT_EQ(cannot.count(), 0);
    EXPECT_EQ(f.console().state().LastPhase, 1);
    EXPECT_TRUE(f.link().StatusUpdateEnable());
    f.advance(350);
    ASSERT_FALSE(f.writtenTexts().isEmpty());
    EXPECT_EQ(f.writtenTexts().first(), QByteArray("ST"));
}

TEST(ConsolePhases, InitializationShowsPoweringUpAndPutsTheScreenAtRest) {
    ConsoleFixture f;
    f.start();
    f.advance(3000);
    f.phase(4); // lights the exposure indicator
    f.phase(1);
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Generator\r\nPowering Up\r\nPlease Wait"));
    EXPECT_EQ(f.color("cmdExposure"), ui::ButtonFace);
    EXPECT_EQ(ui::tag(f.control("cmdExposure")), QStringLiteral("OFF"));
    for (const char* b : ModeButtons) {
        EXPECT_TRUE(f.shown(b)) << b;
        EXPECT_FALSE(f.enabled(b)) << b;
        EXPECT_EQ(f.color(b), ui::ButtonFace) << b;
    }
    EXPECT_FALSE(f.shown("fraBrontixSerial"));
    EXPECT_FALSE(f.shown("cmbGoToUserMode"));
    EXPECT_TRUE(f.shown("lblMendoraConsole"));
    EXPECT_TRUE(f.shown("imgMendoraConsole"));
    EXPECT_TRUE(f.console().state().PowerUpSeen);
    EXPECT_EQ(f.console().state().LastPhase, 1);
}

// After power-up the generator is given 5 s before the console asks for the technique, the
// fluoroscopy values and the software version; the mode buttons follow 10 s after that.
TEST(ConsolePhases, NormalOperationAfterPowerUpRefreshesFiveSecondsLater) {
    struct Case {
        const char* techniqueMode;
        QList<QByteArray> refresh;
    };
    const Case cases[] = {
        {"1", {"FLF", "RF", "TM?", "VR?"}},
        {"4", {"FLF", "RF", "VR?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.techniqueMode);
        ConsoleFixture f(
            {{QStringLiteral("temp.ini"), QByteArray("[TM]\r\nTM=") + c.techniqueMode}});
        f.start();
        f.advanceAnswering(3000);
        f.phase(1);
        f.phase(2);
        f.clearWritten();
        const qint64 t0 = f.clock().now();
        EXPECT_TRUE(f.timer("tmrWaitStartGenerator").isActive());
        f.advanceAnswering(4990);
        EXPECT_TRUE(f.commands().isEmpty());
        f.advanceAnswering(3000);
        EXPECT_EQ(f.commands(), c.refresh);
        for (const ConsoleFixture::Frame& fr : f.commandFrames())
            EXPECT_GE(fr.time, t0 + 5000);
        EXPECT_EQ(f.console().state().LastPhase, 2);

        f.advance(t0 + 15000 - 1 - f.clock().now());
        for (const char* b : ModeButtons)
            EXPECT_FALSE(f.enabled(b)) << b;
        f.advance(1);
        for (const char* b : ModeButtons) {
            EXPECT_TRUE(f.enabled(b)) << b;
            EXPECT_EQ(f.color(b), ui::ButtonFace) << b;
        }
        EXPECT_FALSE(f.timer("tmrWaitRefresh").isActive());
    }
}

// A generator first seen in another phase (hot, exposing, in a service mode) and only then in
// Normal Operation still gets the refresh, and with it the mode buttons: the phase between
// does not make the console forget that it has not refreshed yet. The same when a refresh's
// wait ends while the tube is too hot (what it asked for was refused there).
TEST(ConsolePhases, NormalOperationAfterAnotherFirstPhaseStillRefreshes) {
    for (const QList<qint32>& before :
         {QList<qint32>{10}, QList<qint32>{3, 4}, QList<qint32>{8}, QList<qint32>{1, 2, -1, 33, 10},
          QList<qint32>{2, 10, -1}}) {
        SCOPED_TRACE(testing::PrintToString(before));
        ConsoleFixture f;
        f.start();
        f.advanceAnswering(3000);
        for (qint32 code : before) {
            // 33 stands for the lost communication in between, -1 for the first refresh done.
            if (code == 33)
                emit f.events().GeneratorERROR(33, QString(), 2);
            else if (code == -1)
                f.advanceAnswering(16000);
            else
                f.phase(code);
        }
        f.advanceAnswering(1000);
        f.clearWritten();
        f.phase(2);
        f.advanceAnswering(17000);
        EXPECT_TRUE(f.commands().contains("RF")) << testing::PrintToString(f.commands());
        EXPECT_TRUE(f.commands().contains("VR?"));
        for (const char* b : ModeButtons)
            EXPECT_TRUE(f.enabled(b)) << b;
    }
}

// The link does not poll while the generator initializes: it waits to be told the generator is
// done. A report of Normal Operation lost on the way would leave the console powering up for
// good, so it asks every 15 s while it knows only Initialization.
TEST(ConsolePhases, ALostReportOfNormalOperationIsAskedFor) {
    ConsoleFixture f;
    f.start();
    f.advanceAnswering(3000);
    // Reported between two polls, with nothing queued that would start the poll again.
    for (int i = 0; i < 100 && f.link().queuedMessages() > 0; ++i)
        f.advanceAnswering(10);
    f.reply("ST1");
    f.clearWritten();
    f.advanceAnswering(14900);
    EXPECT_FALSE(f.writtenTexts().contains("ST"));
    f.advanceAnswering(1000);
    EXPECT_EQ(f.writtenTexts(), QList<QByteArray>{"ST"});
    f.reply("ST2");
    f.advanceAnswering(20000);
    for (const char* b : ModeButtons)
        EXPECT_TRUE(f.enabled(b)) << b;
}

// A generator error cleared (phase 7, then 2) gets the same refresh: delayed after a power-up,
// at once when none was seen.
TEST(ConsolePhases, NormalOperationAfterAnErrorRefreshesDelayedOnlyAfterAPowerUp) {
    struct Case {
        bool powerUpSeen;
        qint64 refreshAfter;
    };
    for (const Case& c : {Case{true, 5000}, Case{false, 0}}) {
        SCOPED_TRACE(c.powerUpSeen);
        ConsoleFixture f;
        f.start();
        f.advanceAnswering(3000);
        if (c.powerUpSeen) {
            f.phase(1);
            f.phase(2);
            f.advanceAnswering(15000);
        }
        f.phase(7);
        f.clearWritten();
        const qint64 t0 = f.clock().now();
        f.phase(2);
        EXPECT_EQ(f.timer("tmrWaitStartGenerator").isActive(), c.powerUpSeen);
        EXPECT_EQ(f.timer("tmrWaitRefresh").isActive(), !c.powerUpSeen);
        f.advanceAnswering(c.refreshAfter + 3000);
        ASSERT_FALSE(f.commandFrames().isEmpty());
        EXPECT_EQ(f.commands().value(0), QByteArray("FLF"));
        EXPECT_GE(f.commandFrames().first().time, t0 + c.refreshAfter);
        EXPECT_LT(f.commandFrames().first().time, t0 + c.refreshAfter + 1000);
    }
}

TEST(ConsolePhases, NormalOperationClearsTheHelpAndUnlightsOnlyWhatThePhasesLit) {
    ConsoleFixture f;
    bringToIdle(f);
    // Ready lights the prep indicator without tagging it; preparation tags it.
    emit f.events().ReadyStatusChange(true);
    f.phase(2);
    EXPECT_EQ(f.color("cmdPrep"), ctrMendoraConsole::PrepLitColor);
    f.phase(3);
    f.phase(4);
    EXPECT_EQ(f.color("cmdExposure"), ctrMendoraConsole::ExposureLitColor);
    EXPECT_EQ(ui::tag(f.control("cmdPrep")), QStringLiteral("ON"));
    f.phase(2);
    EXPECT_EQ(f.color("cmdPrep"), ui::ButtonFace);
    EXPECT_EQ(f.color("cmdExposure"), ui::ButtonFace);
    EXPECT_EQ(ui::tag(f.control("cmdPrep")), QStringLiteral("OFF"));
    EXPECT_EQ(ui::tag(f.control("cmdExposure")), QStringLiteral("OFF"));

    // The exposure signal tags what it lights, so Normal Operation unlights it.
    emit f.events().XRayStatusChange(true);
    EXPECT_EQ(ui::tag(f.control("cmdExposure")), QStringLiteral("ON"));
    f.phase(2);
    EXPECT_EQ(f.color("cmdExposure"), ui::ButtonFace);
    emit f.events().ReadyStatusChange(false);
    EXPECT_EQ(f.color("cmdPrep"), ui::ButtonFace);
}

TEST(ConsolePhases, PreparationDisablesTheButtonsAndNormalOperationGivesBackClose) {
    // Back through the exposure, or from Tube Too Hot when the generator is too hot for it.
    for (const QList<qint32>& between : QList<QList<qint32>>{{}, {4}, {10}}) {
        ConsoleFixture f;
        bringToIdle(f);
        f.phase(3);
        EXPECT_EQ(f.color("cmdPrep"), ctrMendoraConsole::PrepLitColor);
        for (const char* b : {"cmbManualCalibration", "cmbGoToUserMode", "cmbAutocalibration",
                              "cmbConfiguration", "cmbReadExposureCounters", "cmbClose"})
            EXPECT_FALSE(f.enabled(b)) << b;
        for (const qint32 code : between)
            f.phase(code);
        f.phase(2);
        EXPECT_TRUE(f.enabled("cmbClose"));
        EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
        // Back in the idle screen after the exposure every mode can be started again.
        for (const char* b : {"cmbManualCalibration", "cmbConfiguration", "cmbAutocalibration",
                              "cmbReadExposureCounters"})
            EXPECT_TRUE(f.enabled(b)) << b << " after " << between.size();
        EXPECT_EQ(f.console().state().ConsoleMode, 2);
    }
}

TEST(ConsolePhases, ServicePhasesShowTheGeneratorPanelHalfASecondLater) {
    for (qint32 code : {6, 8}) {
        SCOPED_TRACE(code);
        ConsoleFixture f;
        bringToIdle(f);
        f.phase(code);
        EXPECT_EQ(f.console().state().ConsoleMode, code);
        EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));
        EXPECT_FALSE(f.shown("lblMendoraConsole"));
        EXPECT_FALSE(f.shown("imgMendoraConsole"));
        f.advance(499);
        EXPECT_FALSE(f.shown("fraBrontixSerial"));
        f.advance(1);
        EXPECT_TRUE(f.shown("fraBrontixSerial"));
        EXPECT_FALSE(f.link().isHidden());
        EXPECT_TRUE(f.enabled("fraBrontixSerial"));
        if (code == 8) {
            EXPECT_EQ(f.color("cmbConfiguration"), ui::PaleYellow);
            EXPECT_FALSE(f.enabled("cmbManualCalibration"));
        } else {
            EXPECT_EQ(f.color("cmbManualCalibration"), ui::PaleYellow);
            EXPECT_FALSE(f.enabled("cmbReadExposureCounters"));
        }

        // Back in Normal Operation: the panel goes, the splash returns, Close reads "Close".
        f.phase(2);
        EXPECT_FALSE(f.shown("fraBrontixSerial"));
        EXPECT_TRUE(f.link().isHidden());
        EXPECT_TRUE(f.shown("lblMendoraConsole"));
        EXPECT_TRUE(f.shown("imgMendoraConsole"));
        EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
        EXPECT_EQ(f.console().state().ConsoleMode, 2);
    }
}

TEST(ConsolePhases, AutocalibrationPhasesShowTheirTexts) {
    ConsoleFixture f;
    bringToIdle(f);
    f.phase(11);
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Press Confirm to Start\r\nOr Dismiss to Exit"));
    EXPECT_FALSE(f.shown("lblHelp"));
    f.phase(12);
    EXPECT_TRUE(f.shown("lblHelp"));
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Auto Calibration\r\nERROR"));
    f.phase(13);
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Auto Calibration\r\nOK"));
    f.phase(9);
    EXPECT_EQ(f.console().state().ConsoleMode, 9);
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));
}

TEST(ConsolePhases, CodesWithoutStepsOnlyBecomeTheLastPhase) {
    ConsoleFixture f;
    bringToIdle(f);
    for (qint32 code : {10, 14, 0, 99, -5}) {
        f.phase(code);
        EXPECT_EQ(f.console().state().LastPhase, code);
        EXPECT_EQ(f.console().state().ConsoleMode, 2);
        EXPECT_TRUE(f.enabled("cmbClose"));
        EXPECT_TRUE(f.shown("lblMendoraConsole"));
    }
}

TEST(ConsoleVersions, TheSoftwareVersionTextNamesTheConsoleOnlyWhenItHasAVersion) {
    ConsoleFixture f;
    f.start();
    emit f.events().GeneratorSoftwareVersion(QStringLiteral("V12.04"));
    EXPECT_EQ(f.text("lblSoftwareVersion"),
              QStringLiteral("\r\nSOFTWARE VERSIONS\r\n\r\nMendora V6.18\r\n\r\nGenerator V12.04"));
    f.console().setTouchPanelVersion(QString());
    emit f.events().GeneratorSoftwareVersion(QStringLiteral("V12.04"));
    EXPECT_EQ(f.text("lblSoftwareVersion"),
              QStringLiteral("\r\nSOFTWARE VERSIONS\r\n\r\nGenerator V12.04"));
    EXPECT_EQ(f.console().MendoraConsoleVersion(), QStringLiteral("V6.18"));
    EXPECT_EQ(f.console().BrontixSerialVersion(), f.link().SoftVersion());
}

TEST(ConsolePositioners, TheCalibrationButtonFollowsThePositionerFitted) {
    struct Case {
        qint32 positioner;
        bool status;
        bool vexa;
        bool vedurEzid;
    };
    const Case cases[] = {
        {0, true, false, false}, {1, true, true, false},   {1, false, false, false},
        {2, true, false, true},  {2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.positioner << " " << c.status);
        ConsoleFixture f;
        f.start();
        f.console().EnableVexa(true);
        f.console().EnableVedurEzid(true);
        f.console().setPositionerToCalibrate(c.positioner);
        f.console().ShowCalibrationButton(c.status);
        EXPECT_EQ(f.shown("cmdVexa"), c.vexa);
        EXPECT_EQ(f.shown("cmdVedurEzid"), c.vedurEzid);
    }
    // Another value leaves both as they were.
    ConsoleFixture f;
    f.start();
    f.console().EnableVexa(true);
    f.console().setPositionerToCalibrate(5);
    f.console().ShowCalibrationButton(false);
    EXPECT_TRUE(f.shown("cmdVexa"));
    EXPECT_FALSE(f.shown("cmdVedurEzid"));
}

TEST(ConsolePositioners, AnAutotrackingReadingLandsInTheReadoutOfItsPoint) {
    ConsoleFixture f;
    auto* zero = f.control<QLineEdit>("txtOTCLongZeroADC");
    auto* sidMax = f.control<QLineEdit>("txtSIDPlusADC");
    auto* betaMinus = f.control<QLineEdit>("txtTubeBetaMinusADC");
    ASSERT_TRUE(zero && sidMax && betaMinus);
    f.console().fmessVexa(QStringLiteral("PS+0000512"));
    f.console().fmessVexa(QStringLiteral("SI+0001023"));
    f.console().fmessVexa(QStringLiteral("AB-0400077"));
    f.console().fmessVexa(QStringLiteral("XX+0001111"));
    f.console().fmessVexa(QStringLiteral("PS*0001111"));
    f.console().fmessVexa(QStringLiteral("P"));
    EXPECT_EQ(zero->text(), QStringLiteral("0512"));
    EXPECT_EQ(sidMax->text(), QStringLiteral("1023"));
    EXPECT_EQ(betaMinus->text(), QStringLiteral("0077"));
}

TEST(ConsoleClose, CloseInIdleSaysClosingEnablesExposuresAndEndsOneSecondLater) {
    ConsoleFixture f;
    bringToIdle(f);
    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.press("cmbClose");
    EXPECT_FALSE(f.link().RXEnable());
    f.advanceAnswering(500);
    f.release("cmbClose");
    const qint64 t0 = f.clock().now();
    EXPECT_TRUE(f.shown("lblHelp"));
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Closing ..."));
    EXPECT_TRUE(f.link().RXEnable());
    EXPECT_FALSE(f.link().StatusUpdateEnable());
    EXPECT_FALSE(f.shown("cmbReadExposureCounters"));
    EXPECT_TRUE(f.shown("cmbConfiguration"));
    f.advanceAnswering(990);
    EXPECT_EQ(goodbye.count(), 0);
    EXPECT_TRUE(f.serial().isOpen());
    f.advanceAnswering(10);
    EXPECT_EQ(goodbye.count(), 1);
    EXPECT_FALSE(f.serial().isOpen());
    EXPECT_FALSE(f.link().PortOpen());
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"RX0", "RX1"}));
    EXPECT_LT(f.commandFrames().last().time, t0 + 1000);
}

// Once the closing has begun nothing more can be started: a mode entered now would be left so
// when the port closes, and a second Close would only draw the closing out.
TEST(ConsoleClose, TheClosingTakesTheButtonsAway) {
    ConsoleFixture f;
    bringToIdle(f);
    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.click("cmbClose");
    for (const char* b : {"cmbReadExposureCounters", "cmbConfiguration", "cmbManualCalibration",
                          "cmbAutocalibration", "cmbClose"})
        EXPECT_FALSE(f.enabled(b)) << b;
    f.advanceAnswering(500);
    f.click("cmbClose");
    f.click("cmbConfiguration");
    for (int i = 0; i < 500 && goodbye.isEmpty(); ++i)
        f.advanceAnswering(10);
    EXPECT_EQ(goodbye.count(), 1);
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"RX0", "RX1"}));
}

// An error and Normal Operation again while the closing runs: Normal Operation gave Close back
// and started the refresh behind the closing's enable; a second press then disabled exposures
// after it, and the program ended with the generator unable to expose.
TEST(ConsoleClose, APhaseReportDuringTheClosingGivesNothingBack) {
    ConsoleFixture f;
    bringToIdle(f);
    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.click("cmbClose");
    f.reply("ST7");
    f.advanceAnswering(100);
    f.reply("ST2");
    f.advanceAnswering(100);
    for (const char* b : {"cmbReadExposureCounters", "cmbConfiguration", "cmbManualCalibration",
                          "cmbAutocalibration", "cmbClose"})
        EXPECT_FALSE(f.enabled(b)) << b;
    EXPECT_FALSE(f.console().timer(QStringLiteral("tmrWaitStartGenerator"))->isActive());
    f.press("cmbClose");
    for (int i = 0; i < 500 && goodbye.isEmpty(); ++i)
        f.advanceAnswering(10);
    f.release("cmbClose");
    EXPECT_EQ(goodbye.count(), 1);
    QList<QByteArray> exposureCommands;
    for (const QByteArray& c : f.commands())
        if (c.startsWith("RX"))
            exposureCommands << c;
    EXPECT_EQ(exposureCommands, (QList<QByteArray>{"RX0", "RX1"}));
}

// The adapter pulled as Close is pressed: the closing's enable was dropped unsent and the program
// ended with the generator unable to expose. Put back within a few seconds, the enable goes out
// once the port is open again; pulled for good, the program still ends, a few seconds later.
TEST(ConsoleClose, TheEnableWaitsForALostLineForAFewSeconds) {
    for (const bool putBack : {true, false}) {
        SCOPED_TRACE(putBack ? "put back" : "pulled for good");
        ConsoleFixture f;
        bringToIdle(f);
        QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
        f.serial().setOpenFails(true);
        f.serial().pull();
        f.clearWritten();
        f.click("cmbClose");
        const qint64 t0 = f.clock().now();
        f.advanceAnswering(2500);
        EXPECT_EQ(goodbye.count(), 0);
        if (putBack)
            f.serial().setOpenFails(false);
        while (goodbye.isEmpty() && f.clock().now() < t0 + 20000)
            f.advanceAnswering(10);
        ASSERT_EQ(goodbye.count(), 1);
        if (putBack) {
            EXPECT_EQ(f.commands(), (QList<QByteArray>{"RX1"}));
        } else {
            EXPECT_TRUE(f.commands().isEmpty());
            EXPECT_LE(f.clock().now(), t0 + 1000 + 5000 + 250);
        }
    }
}

// Pressed and released at once, the exposure enable is still waiting behind the disable when the
// second is up; the port stays open until it has left, for a few seconds at most.
TEST(ConsoleClose, ThePortClosesOnlyAfterTheExposureEnableHasLeft) {
    ConsoleFixture f;
    bringToIdle(f);
    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.click("cmbClose");
    const qint64 t0 = f.clock().now();
    f.advanceAnswering(1000);
    EXPECT_EQ(goodbye.count(), 0);
    while (goodbye.isEmpty() && f.clock().now() < t0 + 10000)
        f.advanceAnswering(10);
    ASSERT_EQ(goodbye.count(), 1);
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"RX0", "RX1"}));
    EXPECT_LE(f.clock().now(), f.commandFrames().last().time + 260);

    // A generator that never acknowledges keeps the port open four seconds at most, however
    // long the link would go on retrying.
    ConsoleFixture silent;
    bringToIdle(silent);
    silent.link().setNumretries(20);
    QSignalSpy gone(&silent.console(), &ctrMendoraConsole::Goodbye);
    silent.click("cmbClose");
    silent.advance(3999);
    EXPECT_EQ(gone.count(), 0);
    silent.advance(1);
    EXPECT_EQ(gone.count(), 1);
    EXPECT_FALSE(silent.serial().isOpen());
}

// The generator is back in Normal Operation before the calibration leave has had its last
// tick: Close is usable then, and what the leave still had to say (exposures off) must not
// reach the generator after the closing's exposure enable.
TEST(ConsoleClose, TheExposureEnableIsTheLastWordEvenWhileALeaveEnds) {
    ConsoleFixture f;
    bringToIdle(f);
    f.reply("ST6");
    f.advanceAnswering(1000);
    ASSERT_EQ(f.console().state().ConsoleMode, 6);
    f.click("cmbManualCalibration");
    f.advanceAnswering(1500);
    ASSERT_TRUE(f.commands().contains("CA0"));
    f.reply("ST2");
    // Half a second before the leave's next tick, which falls inside the closing's second.
    f.advanceAnswering(3000);
    ASSERT_TRUE(f.console().timer(QStringLiteral("tmrCalOFF"))->isActive());
    ASSERT_TRUE(f.enabled("cmbClose"));

    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.clearWritten();
    f.click("cmbClose");
    for (int i = 0; i < 1000 && goodbye.isEmpty(); ++i)
        f.advanceAnswering(10);
    ASSERT_EQ(goodbye.count(), 1);
    f.advanceAnswering(5000);
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"RX0", "RX1"}));
}

// An exposure enable still waits in the queue (a sequence's, the generator's question) when
// Close is pressed: the disable of the press and the enable of the closing both go out after
// it, so that the generator ends with exposures enabled.
TEST(ConsoleClose, AnEnableStillQueuedDoesNotSwallowTheClosingsEnable) {
    ConsoleFixture f;
    bringToIdle(f);
    f.link().setRXEnable(true);
    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.click("cmbClose");
    for (int i = 0; i < 1000 && goodbye.isEmpty(); ++i)
        f.advanceAnswering(10);
    ASSERT_EQ(goodbye.count(), 1);
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"RX1", "RX0", "RX1"}));
}

void queueARefreshAndTheCounters(ConsoleFixture& f) {
    f.console().RefreshConsole();
    for (qint32 counter = 0; counter < 4; ++counter)
        f.link().ReadExposureCounter(counter, true);
}

// Close right after the refresh after power-up, with the counters asked for too: their
// requests wait ahead of the exposure enable, and the port waits for the enable to leave
// behind them.
TEST(ConsoleClose, ThePortWaitsForTheEnableBehindARefresh) {
    ConsoleFixture f;
    bringToIdle(f);
    queueARefreshAndTheCounters(f);
    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.click("cmbClose");
    for (int i = 0; i < 2000 && goodbye.isEmpty(); ++i)
        f.advanceAnswering(10);
    ASSERT_EQ(goodbye.count(), 1);
    ASSERT_FALSE(f.commands().isEmpty());
    EXPECT_EQ(f.commands().last(), QByteArray("RX1"));
}

// The same requests ahead, left unanswered by a generator in a phase the console has not seen:
// each takes all its tries, longer than the second counted for it, and the port closed with the
// enable still queued. While the queue still moves toward the enable, the port waits for it.
TEST(ConsoleClose, ThePortWaitsForTheEnableBehindRequestsLeftUnanswered) {
    ConsoleFixture f;
    bringToIdle(f);
    queueARefreshAndTheCounters(f);
    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.click("cmbClose");
    qsizetype seen = f.written().size();
    for (int i = 0; i < 4000 && goodbye.isEmpty(); ++i) {
        f.advance(10);
        const QList<QByteArray> texts = f.writtenTexts();
        for (; seen < texts.size(); ++seen)
            if (texts[seen].startsWith("RX"))
                f.reply("AK");
    }
    ASSERT_EQ(goodbye.count(), 1);
    ASSERT_FALSE(f.commands().isEmpty());
    EXPECT_EQ(f.commands().last(), QByteArray("RX1"));
}

TEST(ConsoleClose, CloseWithAnErrorShownOnlyDisablesExposures) {
    ConsoleFixture f;
    bringToIdle(f);
    emit f.events().GeneratorERROR(212, QString(), 1);
    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.click("cmbClose");
    f.advanceAnswering(3000);
    EXPECT_EQ(goodbye.count(), 0);
    EXPECT_FALSE(f.link().RXEnable());
    EXPECT_NE(f.text("lblHelp"), QStringLiteral("Closing ..."));
    EXPECT_TRUE(f.serial().isOpen());
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"RX0"}));
}

TEST(ConsoleClose, CloseWhileAnAutoCalibrationIsFlaggedDoesNothingMore) {
    ConsoleFixture f;
    bringToIdle(f);
    // An auto calibration starting from the idle screen.
    ConsoleTestAccess::state(f.console()).AutocalActive = true;
    QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
    f.click("cmbClose");
    f.advanceAnswering(2000);
    EXPECT_EQ(goodbye.count(), 0);
    EXPECT_TRUE(f.serial().isOpen());
}

TEST(ConsoleTermination, DestroyingTheConsoleClosesThePortAndItsPanels) {
    auto f = std::make_unique<ConsoleFixture>();
    f->start();
    ASSERT_TRUE(f->serial().isOpen());
    FakeSerialPort& serial = f->serial();
    f->console().ErrorMessage(1);
    // The fixture deletes the console first; the serial port outlives it.
    bool closed = false;
    QObject::connect(&f->console(), &QObject::destroyed, [&] { closed = !serial.isOpen(); });
    f.reset();
    EXPECT_TRUE(closed);
}

} // namespace
