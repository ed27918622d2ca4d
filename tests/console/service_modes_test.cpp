#include "console/console_fixture.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The service modes with the generator played on a fake line, for what the simulator does not
// do: a generator that will not enter a mode, replies of unusual shapes, a reply that never
// comes.

namespace {

const char* const ModeButtons[] = {"cmbReadExposureCounters", "cmbConfiguration",
                                   "cmbManualCalibration", "cmbAutocalibration"};

using Answers = QMap<QByteArray, QList<QByteArray>>;

// Moves time on as a generator that acknowledges every frame and answers the listed commands
// with their lines.
void play(ConsoleFixture& f, qint64 ms, const Answers& answers = {}) {
    qsizetype seen = f.serial().writes().size();
    for (qint64 done = 0; done < ms; done += 10) {
        f.advance(std::min<qint64>(10, ms - done));
        const QList<QByteArray> frames = f.writtenTexts();
        for (; seen < frames.size(); ++seen) {
            f.reply("AK");
            for (const QByteArray& line : answers.value(frames[seen]))
                f.reply(line);
        }
    }
}

void bringToIdle(ConsoleFixture& f) {
    f.start();
    play(f, 1000);
    f.reply("ST1");
    play(f, 2000);
    f.reply("ST2");
    f.reply("FO11");
    f.reply("FO20");
    play(f, 15500);
    ASSERT_TRUE(f.enabled("cmbConfiguration"));
    f.clearWritten();
}

QWidget* panel(ConsoleFixture& f, const char* name) {
    return f.console().findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QString caption(ConsoleFixture& f, const char* panelName) {
    QWidget* p = panel(f, panelName);
    return p ? ui::text(p->findChild<QLabel*>(QStringLiteral("myCaption"))) : QString();
}

void clickOn(ConsoleFixture& f, const char* panelName, const char* button) {
    QWidget* p = panel(f, panelName);
    ASSERT_NE(p, nullptr) << panelName;
    auto* b = p->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// The commands without the exposure enables, which auto calibration repeats while it waits.
QList<QByteArray> withoutRx(const QList<QByteArray>& commands) {
    QList<QByteArray> out;
    for (const QByteArray& c : commands)
        if (c != "RX0" && c != "RX1")
            out.append(c);
    return out;
}

QList<qint16> busyEvents(const QSignalSpy& spy) {
    QList<qint16> out;
    for (const QList<QVariant>& args : spy)
        out.append(args.at(0).value<qint16>());
    return out;
}

// ---- failed entries ----------------------------------------------------------------------------

TEST(ServiceModeEntry, AGeneratorThatStaysInNormalOperationShowsTheDipSwitchPanel) {
    struct Case {
        const char* name;
        std::function<void(ConsoleFixture&)> enter;
        qint64 check;
    };
    const Case cases[] = {
        {"configuration", [](ConsoleFixture& f) { f.click("cmbConfiguration"); }, 3000},
        {"manual calibration",
         [](ConsoleFixture& f) {
             f.click("cmbManualCalibration");
             clickOn(f, "SelWSCal", "cmdOK");
         },
         4500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleFixture f;
        bringToIdle(f);
        QSignalSpy busy(&f.console(), &ctrMendoraConsole::Busy);
        c.enter(f);
        play(f, c.check - 1);
        EXPECT_EQ(panel(f, "Error"), nullptr);
        play(f, 1);
        EXPECT_EQ(caption(f, "Error"), QStringLiteral("ATP Calibration Dip Switch Error"));
        EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
        EXPECT_FALSE(f.shown("lblHelp"));
        EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
        EXPECT_TRUE(f.link().StatusUpdateEnable());
        for (const char* b : ModeButtons) {
            EXPECT_TRUE(f.shown(b)) << b;
            // Locked under the panel, and given back enabled by its OK.
            EXPECT_FALSE(f.enabled(b)) << b;
        }
        EXPECT_FALSE(f.shown("cmbGoToUserMode"));
        clickOn(f, "Error", "cmbOK");
        for (const char* b : ModeButtons)
            EXPECT_TRUE(f.enabled(b)) << b;
        EXPECT_TRUE(f.enabled("cmbClose"));
    }
}

TEST(ServiceModeEntry, ACalibrationEntryEndingInAGeneratorErrorLeavesItToTheErrorDisplay) {
    ConsoleFixture f;
    bringToIdle(f);
    f.click("cmbManualCalibration");
    clickOn(f, "SelWSCal", "cmdOK");
    play(f, 3000);
    f.reply("ST7");
    f.reply("ER212");
    play(f, 1500);
    EXPECT_EQ(panel(f, "Error"), nullptr);
    EXPECT_EQ(f.text("lblError"), QStringLiteral("212"));
    EXPECT_TRUE(f.enabled("cmbClose"));
    EXPECT_TRUE(f.enabled("cmbManualCalibration"));
    EXPECT_FALSE(f.shown("fraBrontixSerial"));
    EXPECT_TRUE(f.shown("cmbConfiguration"));
    EXPECT_FALSE(f.shown("cmbGoToUserMode"));
}

// The generator leaves a service mode without the console's leave: an error reset there, or
// its own switch. Back in Normal Operation the idle screen comes back all the same, with every
// mode button, at once or (after an error) with the refresh.
TEST(ServiceModeLeftByTheGenerator, TheIdleScreenComesBack) {
    struct Case {
        const char* name;
        const char* button;
        bool error; // an error there, reset, before Normal Operation
        qint64 untilIdle;
    };
    const Case cases[] = {
        {"calibration, error reset", "cmbManualCalibration", true, 16000},
        {"calibration, its own switch", "cmbManualCalibration", false, 0},
        {"configuration, error reset", "cmbConfiguration", true, 16000},
        {"configuration, its own switch", "cmbConfiguration", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleFixture f;
        bringToIdle(f);
        f.click(c.button);
        if (panel(f, "SelWSCal"))
            clickOn(f, "SelWSCal", "cmdOK");
        play(f, 5000, {{"CA1", {"ST6"}}, {"CF1", {"ST8"}}});
        ASSERT_TRUE(f.shown("fraBrontixSerial"));
        if (c.error) {
            f.reply("ST7");
            f.reply("ER212");
            ASSERT_TRUE(f.console().errorDisplayed());
            f.click("cmbResetError");
        }
        f.reply("ST2");
        play(f, c.untilIdle + 10);
        EXPECT_FALSE(f.shown("fraBrontixSerial"));
        EXPECT_TRUE(f.shown("lblMendoraConsole"));
        EXPECT_FALSE(f.shown("cmbGoToUserMode"));
        EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
        for (const char* b : ModeButtons) {
            EXPECT_TRUE(f.shown(b)) << b;
            EXPECT_TRUE(f.enabled(b)) << b;
            EXPECT_EQ(f.color(b), ui::ButtonFace) << b;
        }
    }
}

// The generator comes into calibration on its own while the workstation is being chosen, and
// Exit is tapped while the entry still steps. A later calibration the generator enters unasked,
// straight from a preparation that took every button, gives the way out back.
TEST(ServiceModeEntry, ExitDuringTheEntryStepsLeavesNoEntryForTheNextCalibration) {
    ConsoleFixture f;
    bringToIdle(f);
    f.click("cmbManualCalibration");
    f.reply("ST6");
    play(f, 10);
    clickOn(f, "SelWSCal", "cmdOK");
    ASSERT_TRUE(f.enabled("cmbClose"));
    f.click("cmbClose");
    play(f, 6000, {{"CA0", {"ST2"}}});
    ASSERT_EQ(f.console().state().ConsoleMode, 2);
    f.reply("ST3");
    f.reply("ST6");
    play(f, 10);
    EXPECT_TRUE(f.enabled("cmbClose"));
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));
    EXPECT_TRUE(f.enabled("cmbManualCalibration"));
    EXPECT_TRUE(f.enabled("cmbGoToUserMode"));
}

TEST(ServiceModeButtons, OnlyManualCalibrationStartsWhileAnErrorIsDisplayed) {
    const char* const blocked[] = {"cmbConfiguration", "cmbReadExposureCounters",
                                   "cmbAutocalibration"};
    for (const char* b : blocked) {
        SCOPED_TRACE(b);
        ConsoleFixture f;
        bringToIdle(f);
        f.reply("ER212");
        ASSERT_TRUE(f.console().errorDisplayed());
        QSignalSpy busy(&f.console(), &ctrMendoraConsole::Busy);
        f.click(b);
        play(f, 3000);
        EXPECT_TRUE(busy.isEmpty());
        EXPECT_TRUE(f.commands().isEmpty());
        EXPECT_EQ(panel(f, "SelWSAutocal"), nullptr);
    }
    ConsoleFixture f;
    bringToIdle(f);
    f.reply("ER212");
    f.click("cmbManualCalibration");
    EXPECT_NE(panel(f, "SelWSCal"), nullptr);
}

// ---- exposure counters -------------------------------------------------------------------------

TEST(ExposureCounterScreen, TheTube2ReplyMayCarryTube3) {
    struct Case {
        const char* reply;
        const char* tube2;
        const char* tube3; // nullptr: the row stays hidden
    };
    const Case cases[] = {
        {"TC112 - 34", "12", "34"},  {"TC112", "12", nullptr}, {"TC1", "", nullptr},
        {"TC1 1 - 2 - 3", "1", "2"}, {"TC1-7", "", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ConsoleFixture f;
        bringToIdle(f);
        f.click("cmbReadExposureCounters");
        play(f, 4500);
        ASSERT_EQ(f.commands(), (QList<QByteArray>{"TC0", "TC1"}));
        f.reply("TC00001234");
        f.reply(c.reply);
        play(f, 2000);
        f.reply("TC2003600");
        EXPECT_TRUE(f.shown("fraExposureCounters"));
        EXPECT_EQ(f.text("lblTube1"), QStringLiteral("0001234"));
        EXPECT_EQ(f.text("lblTube2"), QString::fromLatin1(c.tube2));
        EXPECT_EQ(f.text("lblFluoro"), QStringLiteral("003600"));
        const bool tube3 = c.tube3 != nullptr;
        EXPECT_EQ(f.shown("lblT3RAD"), tube3);
        EXPECT_EQ(f.shown("lblTube3"), tube3);
        EXPECT_EQ(f.shown("cmdResetT3"), tube3);
        if (tube3) {
            EXPECT_EQ(f.text("lblTube3"), QString::fromLatin1(c.tube3));
        }
    }
}

TEST(ExposureCounterScreen, WithoutResetTheRowsHaveNoResetButtons) {
    ConsoleFixture f;
    bringToIdle(f);
    f.console().setResetCounterEnable(false);
    f.click("cmbReadExposureCounters");
    play(f, 8500);
    f.reply("TC3000089");
    f.reply("TC2003600");
    EXPECT_TRUE(f.shown("lblTube3"));
    for (const char* b : {"cmdResetT1", "cmdResetT2", "cmdResetFluoro", "cmdResetT3"})
        EXPECT_FALSE(f.shown(b)) << b;
}

TEST(ExposureCounterScreen, AMissingFluoroscopyValueShowsWhatCameAndTheScreenCloses) {
    ConsoleFixture f;
    bringToIdle(f);
    QSignalSpy busy(&f.console(), &ctrMendoraConsole::Busy);
    f.click("cmbReadExposureCounters");
    play(f, 3000);
    f.reply("TC0001234");
    play(f, 4999);
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"TC0", "TC1", "TC2"}));
    for (const char* b : ModeButtons)
        EXPECT_FALSE(f.enabled(b)) << b;
    play(f, 1);
    // After the last request the screen shows what came, so that the screen still open is
    // seen; as a complete screen it is closed with its own button or Exit before another mode.
    for (const char* b : ModeButtons)
        EXPECT_EQ(f.enabled(b), QByteArray(b) == "cmbReadExposureCounters") << b;
    EXPECT_TRUE(f.shown("fraExposureCounters"));
    EXPECT_EQ(f.text("lblTube1"), QStringLiteral("001234"));
    EXPECT_EQ(f.text("lblFluoro"), QString());
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));
    EXPECT_FALSE(f.shown("lblHelp"));
    EXPECT_TRUE(f.link().StatusUpdateEnable());
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));

    f.click("cmbReadExposureCounters");
    EXPECT_FALSE(f.shown("fraExposureCounters"));
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
    EXPECT_TRUE(f.enabled("cmbClose"));
    for (const char* b : ModeButtons)
        EXPECT_TRUE(f.enabled(b)) << b;
    // Counter values now arrive for nobody.
    f.reply("TC2003600");
    EXPECT_FALSE(f.shown("fraExposureCounters"));
    EXPECT_EQ(f.text("lblFluoro"), QString());
}

// The counters belong to Normal Operation: not opened in configuration (a leave the generator
// did not take gives the mode buttons back there), and ended when configuration takes the
// screen, so that the counter screen never stands over the mode's own way out.
TEST(ExposureCounterScreen, ConfigurationAndTheCounterScreenDoNotMeet) {
    {
        SCOPED_TRACE("opened in configuration");
        ConsoleFixture f;
        bringToIdle(f);
        f.reply("ST8");
        play(f, 1000);
        f.control("cmbReadExposureCounters")->setEnabled(true);
        QSignalSpy busy(&f.console(), &ctrMendoraConsole::Busy);
        f.click("cmbReadExposureCounters");
        play(f, 10000);
        EXPECT_TRUE(busy.isEmpty());
        EXPECT_TRUE(f.commands().isEmpty());
        EXPECT_FALSE(f.shown("fraExposureCounters"));
    }
    {
        SCOPED_TRACE("configuration while open");
        ConsoleFixture f;
        bringToIdle(f);
        f.click("cmbReadExposureCounters");
        play(f, 7000);
        f.reply("TC2003600");
        ASSERT_TRUE(f.shown("fraExposureCounters"));
        f.reply("ST8");
        EXPECT_FALSE(f.shown("fraExposureCounters"));
        // Exit leaves configuration, not the counters.
        play(f, 1000);
        f.click("cmbClose");
        play(f, 2000);
        EXPECT_TRUE(f.commands().contains("CF0"));
    }
}

TEST(ExposureCounterScreen, APowerCycleEndsTheScreenAndCloseThenEndsTheProgram) {
    for (const bool whileReading : {true, false}) {
        SCOPED_TRACE(whileReading ? "while reading" : "once shown");
        ConsoleFixture f;
        bringToIdle(f);
        QSignalSpy busy(&f.console(), &ctrMendoraConsole::Busy);
        QSignalSpy goodbye(&f.console(), &ctrMendoraConsole::Goodbye);
        f.click("cmbReadExposureCounters");
        play(f, whileReading ? 3000 : 7000);
        if (!whileReading)
            f.reply("TC2003600");
        ASSERT_EQ(f.shown("fraExposureCounters"), !whileReading);
        f.clearWritten();

        // The generator starts again: the phase handling takes the screen away, and with it
        // the reading; nothing of it comes back after the power-up.
        f.reply("ST1");
        play(f, 3000);
        f.reply("ST2");
        play(f, 16000);
        EXPECT_FALSE(f.shown("fraExposureCounters"));
        EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
        EXPECT_TRUE(f.link().StatusUpdateEnable());
        for (const char* b : ModeButtons)
            EXPECT_TRUE(f.enabled(b)) << b;
        for (const QByteArray& text : f.writtenTexts())
            EXPECT_FALSE(text.startsWith("TC")) << text.toStdString();

        f.click("cmbClose");
        EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Closing ..."));
        play(f, 1500);
        EXPECT_EQ(goodbye.count(), 1);
    }
}

// ---- auto calibration --------------------------------------------------------------------------

// Through the three panels to the warning's Yes, small focus chosen.
void startSmallFocusAutocal(ConsoleFixture& f) {
    f.click("cmbAutocalibration");
    clickOn(f, "SelWSAutocal", "cmdOK");
    clickOn(f, "AutocalSelFocusOrParameter", "cmbAutocalSmallFocus");
    clickOn(f, "AutocalSelFocusOrParameter", "cmbOKFocus");
    clickOn(f, "AutocalWarning", "cmbAutocalYes");
}

// The generator enters calibration on "CA1" with the small focus on display.
const Answers EntersCalibration{
    {"CA1", {"ST6", "MAS100", "FO11", "FO20", "CV400"}},
};

TEST(AutocalEntry, CalibrationNotEnteredShowsTheDipSwitchPanel) {
    ConsoleFixture f;
    bringToIdle(f);
    QSignalSpy busy(&f.console(), &ctrMendoraConsole::Busy);
    startSmallFocusAutocal(f);
    play(f, 6499);
    EXPECT_EQ(panel(f, "Error"), nullptr);
    play(f, 1);
    EXPECT_EQ(caption(f, "Error"), QStringLiteral("ATP Calibration Dip Switch Error"));
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"WS1", "CA1"}));
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
    EXPECT_FALSE(f.console().state().AutocalActive);
    EXPECT_FALSE(f.shown("lblHelp"));
    EXPECT_TRUE(f.link().StatusUpdateEnable());
}

TEST(AutocalEntry, TheFocusOnDisplayNeedsNoMove) {
    ConsoleFixture f;
    bringToIdle(f);
    startSmallFocusAutocal(f);
    // The start leaves a second after it is queued, its own time-out.
    play(f, 6500 + 2000 + 1100, EntersCalibration);
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"WS1", "CA1", "CAU1"}));
}

TEST(AutocalEntry, GivesUpAfterTwentyTicksWithoutAutocalibration) {
    ConsoleFixture f;
    bringToIdle(f);
    QSignalSpy busy(&f.console(), &ctrMendoraConsole::Busy);
    startSmallFocusAutocal(f);
    // The start goes out 8.5 s after Yes; then a tick every 5 s, the 19th gives up.
    const qint64 start = f.clock().now() + 8500;
    play(f, 8500, EntersCalibration);
    play(f, start + 19 * 5000 - 1 - f.clock().now());
    EXPECT_EQ(withoutRx(f.commands()), (QList<QByteArray>{"WS1", "CA1", "CAU1"}));
    EXPECT_EQ(panel(f, "Error"), nullptr);
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Entering Auto Calibration\r\nPlease Wait"));
    play(f, 1);
    EXPECT_EQ(caption(f, "Error"), QStringLiteral("Protocol Error"));
    EXPECT_FALSE(f.shown("fraBrontixSerial"));
    EXPECT_FALSE(f.console().state().AutocalActive);
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
    EXPECT_TRUE(f.link().StatusUpdateEnable());
}

// An exposure made at the generator while the entry runs: back in Normal Operation the mode
// buttons stay with the entry (a second Auto Calibration would stop the first halfway and
// leave it flagged active, with every button locked).
TEST(AutocalEntry, AnExposureMeanwhileLeavesTheButtonsToTheEntry) {
    ConsoleFixture f;
    bringToIdle(f);
    startSmallFocusAutocal(f);
    play(f, 200);
    f.reply("ST3");
    f.reply("ST4");
    f.reply("ST2");
    for (const char* b : ModeButtons)
        EXPECT_FALSE(f.enabled(b)) << b;
}

// The generator leaves calibration during the wait (an error, reset): it will not reach
// Autocalibration from Normal Operation, so the wait ends at its next tick with the failure,
// rather than 95 s later with every button locked.
TEST(AutocalEntry, GivesUpAtTheNextTickOnceBackInNormalOperation) {
    ConsoleFixture f;
    bringToIdle(f);
    QSignalSpy busy(&f.console(), &ctrMendoraConsole::Busy);
    startSmallFocusAutocal(f);
    const qint64 start = f.clock().now() + 8500;
    play(f, 8500, EntersCalibration);
    play(f, start + 3 * 5000 + 100 - f.clock().now());
    f.reply("ST7");
    f.reply("ERL02");
    f.reply("ST2");
    play(f, 4800);
    EXPECT_EQ(panel(f, "Error"), nullptr);
    play(f, 200);
    EXPECT_EQ(caption(f, "Error"), QStringLiteral("Protocol Error"));
    EXPECT_FALSE(f.console().state().AutocalActive);
    EXPECT_FALSE(f.timer("tmrAutocalON").isActive());
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
    EXPECT_TRUE(f.link().StatusUpdateEnable());
}

// The generator went back to Normal Operation during the entry and its report was lost (an
// unplugged line): the console still knows it in calibration. The entry keeps the poll off up to
// the start; the wait's first tick without Autocalibration gives it back, and what it finds ends
// the wait at the next tick rather than after twenty.
TEST(AutocalEntry, TheWaitAsksThePhaseAfterItsFirstTick) {
    ConsoleFixture f;
    bringToIdle(f);
    startSmallFocusAutocal(f);
    const qint64 start = f.clock().now() + 8500;
    play(f, 8500, EntersCalibration);
    const Answers BackInNormalOperation{{"ST", {"ST2"}}};
    play(f, start + 5000 - 1 - f.clock().now(), BackInNormalOperation);
    // (A poll frame on its way as the button was pressed may still leave before the entry.)
    const qint64 entry = f.commandFrames().value(0).time;
    for (const ConsoleFixture::Frame& fr : f.written())
        EXPECT_FALSE(fr.time >= entry && (fr.text == "ST" || fr.text == "HU")) << fr.time;
    play(f, 5000, BackInNormalOperation);
    EXPECT_EQ(panel(f, "Error"), nullptr);
    play(f, 1);
    EXPECT_EQ(caption(f, "Error"), QStringLiteral("Protocol Error"));
    EXPECT_FALSE(f.console().state().AutocalActive);
    EXPECT_FALSE(f.timer("tmrAutocalON").isActive());
    EXPECT_TRUE(f.link().StatusUpdateEnable());
}

TEST(AutocalEntry, WaitsWithoutLimitWhileTheGeneratorAsksConfirmOrDismiss) {
    ConsoleFixture f;
    bringToIdle(f);
    startSmallFocusAutocal(f);
    const qint64 start = f.clock().now() + 8500;
    play(f, 8500, EntersCalibration);
    // Ten ticks, then the question for five minutes.
    play(f, start + 10 * 5000 + 1 - f.clock().now());
    f.reply("ST11");
    EXPECT_TRUE(f.enabled("fraBrontixSerial"));
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Press Confirm to Start\r\nOr Dismiss to Exit"));
    play(f, 300000);
    EXPECT_EQ(panel(f, "Error"), nullptr);
    // Answered, but the generator stays out of Autocalibration: twenty ticks from the last
    // one that saw the question.
    const qint64 lastQuestionTick = start + 70 * 5000;
    f.reply("ST6");
    play(f, lastQuestionTick + 20 * 5000 - 1 - f.clock().now());
    EXPECT_EQ(panel(f, "Error"), nullptr);
    play(f, 1);
    EXPECT_EQ(caption(f, "Error"), QStringLiteral("Protocol Error"));
}

TEST(AutocalEntry, OnlyAFalseAcknowledgementAfterTheStartLeaves) {
    ConsoleFixture f;
    bringToIdle(f);
    // During the panels, and true at any time: nothing happens.
    f.click("cmbAutocalibration");
    f.reply("CAU0");
    clickOn(f, "SelWSAutocal", "cmdOK");
    f.reply("CAU1");
    EXPECT_NE(panel(f, "AutocalSelFocusOrParameter"), nullptr);
    clickOn(f, "AutocalSelFocusOrParameter", "cmbAutocalSmallFocus");
    clickOn(f, "AutocalSelFocusOrParameter", "cmbOKFocus");
    clickOn(f, "AutocalWarning", "cmbAutocalYes");
    play(f, 8500, EntersCalibration);
    f.reply("ST9");
    f.reply("CAU1");
    play(f, 5000);
    EXPECT_FALSE(f.timer("tmrAutocalOFF").isActive());
    EXPECT_TRUE(f.enabled("fraBrontixSerial"));

    // The generator's own end: a second to calibration off.
    f.clearWritten();
    f.reply("CAU0");
    const qint64 end = f.clock().now();
    EXPECT_TRUE(f.timer("tmrAutocalOFF").isActive());
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Aborting Auto Calibration\r\nPlease Wait"));
    f.reply("ST6");
    play(f, 2500);
    EXPECT_EQ(withoutRx(f.commands()), (QList<QByteArray>{"CA0"}));
    for (const ConsoleFixture::Frame& fr : f.commandFrames()) {
        if (fr.text == "CA0") {
            EXPECT_GE(fr.time, end + 1000);
        }
    }
}

// Preparation takes the buttons that leave auto calibration away; the exposure's end gives
// them back, whether Autocalibration follows Preparation or the exposure phase.
TEST(AutocalExposure, TheWayOutComesBackAfterEachExposure) {
    const QList<QList<QByteArray>> exposures{{"ST3", "ST9"}, {"ST3", "ST4", "ST9"}};
    for (const QList<QByteArray>& phases : exposures) {
        ConsoleFixture f;
        bringToIdle(f);
        startSmallFocusAutocal(f);
        play(f, 8500, EntersCalibration);
        f.reply("ST9");
        play(f, 5000);
        ASSERT_TRUE(f.enabled("cmbAutocalibration"));
        for (const QByteArray& phase : phases) {
            f.reply(phase);
            if (phase == "ST3") {
                EXPECT_FALSE(f.enabled("cmbAutocalibration"));
                EXPECT_FALSE(f.enabled("cmbClose"));
            }
        }
        EXPECT_TRUE(f.enabled("cmbAutocalibration")) << phases.size();
        EXPECT_TRUE(f.enabled("cmbClose")) << phases.size();
        EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));
    }
}

// In user mode an unasked configuration gives the mode buttons back, and an auto calibration
// can follow. Its leave has a last wait after the calibration off, with Exit offered in
// Normal Operation meanwhile; Exit back into calibration ends that wait. Its last tick used to
// come into the calibration entered since, disable exposures and hide the generator panel
// there; and the generator leaving that calibration on its own before it (Tube Too Hot) left
// the calibration screen up in Normal Operation for good.
TEST(AutocalLeave, ACalibrationEnteredDuringItsLastWaitEndsIt) {
    for (const bool tooHot : {false, true}) {
        SCOPED_TRACE(tooHot);
        ConsoleFixture f;
        bringToIdle(f);
        const Answers generator{
            {"CA1", {"ST6", "MAS100", "FO11", "FO20", "CV400"}},
            {"CA0", {"ST2"}},
            {"CF0", {"ST2"}},
            {"CAU0", {"CAU0", "ST6"}},
        };
        f.reply("ST6");
        play(f, 500);
        f.control("cmbGoToUserMode")->show();
        f.click("cmbGoToUserMode");
        play(f, 10000, generator);
        ASSERT_TRUE(f.link().TempUserMode());
        f.reply("ST8");
        f.click("cmbClose");
        play(f, 5000, generator);
        ASSERT_EQ(f.console().state().ConsoleMode, 2);
        ASSERT_TRUE(f.enabled("cmbAutocalibration"));

        startSmallFocusAutocal(f);
        play(f, 8500, generator);
        f.reply("ST9");
        play(f, 5000, generator);
        f.click("cmbAutocalibration");
        // Calibration off, and back in Normal Operation: the leave has its last wait to go.
        play(f, 22000, generator);
        ASSERT_EQ(f.console().state().LastPhase, 2);
        ASSERT_TRUE(f.timer("tmrAutocalOFF").isActive());
        ASSERT_TRUE(f.enabled("cmbClose"));
        ASSERT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));

        f.clearWritten();
        f.click("cmbClose");
        // The calibration is entered within 6 s, before the leave's end was due.
        play(f, 6500, generator);
        ASSERT_EQ(f.console().state().ConsoleMode, 6);
        EXPECT_TRUE(f.link().RXEnable());
        if (tooHot) {
            f.reply("ST10");
            f.reply("ST2");
        }
        play(f, 30000, generator);
        const QList<QByteArray> commands = f.commands();
        ASSERT_FALSE(commands.isEmpty());
        EXPECT_EQ(commands.last(), "RX1");
        EXPECT_FALSE(commands.contains("CA0"));
        EXPECT_TRUE(f.link().RXEnable());
        if (!tooHot) {
            EXPECT_TRUE(f.shown("fraBrontixSerial"));
            continue;
        }
        EXPECT_FALSE(f.shown("fraBrontixSerial"));
        EXPECT_FALSE(f.shown("cmbGoToUserMode"));
        for (const char* b : ModeButtons) {
            EXPECT_TRUE(f.shown(b)) << b;
            EXPECT_TRUE(f.enabled(b)) << b;
        }
        EXPECT_TRUE(f.enabled("cmbClose"));
        EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Close"));
    }
}

// The generator takes configuration on its own on the way to user mode, before the user-mode
// screen is due, and its leave gives the mode buttons back; an auto calibration started then
// holds them, and the user-mode wait ending under its entry hands out nothing (Exit there left
// the entry's calibration with user mode kept on for the idle screen after it). Once the auto
// calibration is left, or its entry has failed (the generator kept out of calibration), Close
// reads Exit and leads back into calibration, out of user mode.
TEST(AutocalEntry, TheUserModeWaitEndingUnderItHandsOutNothing) {
    const QList<QByteArray> EntersCalibration{"ST6", "MAS100", "FO11", "FO20", "CV400"};
    for (const bool entered : {true, false}) {
        SCOPED_TRACE(entered);
        ConsoleFixture f;
        bringToIdle(f);
        // In configuration the generator takes no calibration off.
        Answers generator{{"CF0", {"ST2"}}};
        f.reply("ST6");
        play(f, 500);
        f.control("cmbGoToUserMode")->show();
        f.click("cmbGoToUserMode");
        const qint64 t0 = f.clock().now();
        ASSERT_TRUE(f.link().TempUserMode());
        f.reply("ST8");
        play(f, 1500, generator);
        ASSERT_EQ(f.console().state().ConsoleMode, 8);
        f.click("cmbConfiguration");
        play(f, 4000, generator);
        generator.insert("CA0", {"ST2"});
        generator.insert("CAU0", {"CAU0", "ST6"});
        if (entered)
            generator.insert("CA1", EntersCalibration);
        ASSERT_EQ(f.console().state().ConsoleMode, 2);
        ASSERT_TRUE(f.enabled("cmbAutocalibration"));

        startSmallFocusAutocal(f);
        play(f, t0 + 9500 - f.clock().now(), generator);
        ASSERT_FALSE(f.timer("tmrGotoUserMode").isActive());
        ASSERT_TRUE(f.timer("tmrAutocalON").isActive());
        EXPECT_FALSE(f.enabled("cmbClose"));
        EXPECT_FALSE(f.enabled("cmbManualCalibration"));
        EXPECT_FALSE(f.enabled("fraBrontixSerial"));

        play(f, 3000, generator);
        if (entered) {
            ASSERT_EQ(f.console().state().ConsoleMode, 6);
            f.reply("ST9");
            play(f, 5000, generator);
            f.click("cmbAutocalibration");
            play(f, 30000, generator);
        } else {
            ASSERT_NE(panel(f, "Error"), nullptr);
            clickOn(f, "Error", "cmbOK");
            play(f, 11000, generator);
            generator.insert("CA1", EntersCalibration);
        }
        ASSERT_EQ(f.console().state().ConsoleMode, 2);
        ASSERT_TRUE(f.link().TempUserMode());
        EXPECT_TRUE(f.enabled("cmbClose"));
        EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));
        f.click("cmbClose");
        play(f, 6500, generator);
        EXPECT_EQ(f.console().state().ConsoleMode, 6);
        EXPECT_FALSE(f.link().TempUserMode());
    }
}

// The generator at Confirm/Dismiss went elsewhere unseen (its report lost on an unplugged line)
// and refuses the stop there, silently. The leave runs with the poll off: it used to end on the
// question it knew and leave the console in auto calibration whatever the generator was in,
// with nothing leading back. It asks the phase once, and the answer decides.
qint64 leaveWithTheStopUnanswered(ConsoleFixture& f) {
    startSmallFocusAutocal(f);
    play(f, 8500, EntersCalibration);
    f.reply("ST9");
    f.reply("ST11");
    play(f, 5000);
    EXPECT_TRUE(f.enabled("cmbClose"));
    f.click("cmbClose");
    const qint64 leave = f.clock().now();
    // The stop goes after a second, the look at the phase after the wait for calibration.
    play(f, 1000 + 15000 - 1);
    for (const ConsoleFixture::Frame& fr : f.written())
        EXPECT_FALSE(fr.time >= leave + 500 && fr.text == "ST") << fr.time;
    // (A request leaves the queue a little after it is made.)
    play(f, 500);
    bool asked = false;
    for (const ConsoleFixture::Frame& fr : f.written())
        asked = asked || (fr.time >= leave + 16000 && fr.text == "ST");
    EXPECT_TRUE(asked);
    // Asked by the leave itself, which goes on until the answer: not by the poll of a console
    // that has ended the leave on the question it knew.
    EXPECT_FALSE(f.link().StatusUpdateEnable());
    EXPECT_TRUE(f.timer("tmrAutocalOFF").isActive());
    EXPECT_EQ(f.text("lblHelp"), QStringLiteral("Aborting Auto Calibration\r\nPlease Wait"));
    return leave;
}

TEST(AutocalLeave, AStopUnansweredInConfigurationEndsInTheConfigurationScreen) {
    ConsoleFixture f;
    bringToIdle(f);
    QSignalSpy busy(&f.console(), &ctrMendoraConsole::Busy);
    leaveWithTheStopUnanswered(f);
    f.reply("ST8");
    play(f, 5000);
    EXPECT_EQ(f.console().state().ConsoleMode, 8);
    EXPECT_FALSE(f.timer("tmrAutocalOFF").isActive());
    EXPECT_TRUE(f.enabled("cmbConfiguration"));
    for (const char* b : {"cmbReadExposureCounters", "cmbManualCalibration", "cmbAutocalibration"})
        EXPECT_FALSE(f.enabled(b)) << b;
    EXPECT_TRUE(f.enabled("cmbClose"));
    EXPECT_EQ(f.text("cmbClose"), QStringLiteral("Exit"));
    EXPECT_FALSE(f.shown("lblHelp"));
    EXPECT_TRUE(f.link().StatusUpdateEnable());
    EXPECT_EQ(busyEvents(busy).value(busyEvents(busy).size() - 1), 0);
    f.clearWritten();
    f.click("cmbClose");
    // Behind the exposure disable that Close sends as it goes down.
    play(f, 2000);
    EXPECT_EQ(withoutRx(f.commands()), QList<QByteArray>{"CF0"});
}

// Configuration left while the leave still waits for the answer: the leave ends there, or its
// end would give Close and the poll back in the middle of the configuration leave.
TEST(AutocalLeave, ConfigurationLeftDuringItsLookAtThePhaseEndsIt) {
    ConsoleFixture f;
    bringToIdle(f);
    leaveWithTheStopUnanswered(f);
    f.reply("ST8");
    play(f, 100);
    ASSERT_TRUE(f.enabled("cmbConfiguration"));
    f.click("cmbConfiguration");
    EXPECT_FALSE(f.timer("tmrAutocalOFF").isActive());
    play(f, 2800);
    EXPECT_FALSE(f.enabled("cmbClose"));
    EXPECT_FALSE(f.link().StatusUpdateEnable());
}

TEST(AutocalLeave, AStopWhoseReportWasLostGoesOnWithCalibrationOff) {
    ConsoleFixture f;
    bringToIdle(f);
    leaveWithTheStopUnanswered(f);
    f.clearWritten();
    f.reply("ST6");
    play(f, 5000);
    EXPECT_EQ(withoutRx(f.commands()), QList<QByteArray>{"CA0"});
    EXPECT_TRUE(f.timer("tmrAutocalOFF").isActive());
}

// A failed series may end in the generator asking whether to retry: unanswered, the generator
// would stay in auto calibration with the console's buttons locked.
TEST(AutocalRetryQuestion, IsAnsweredWithTheRetryOption) {
    for (const bool retry : {false, true}) {
        ConsoleFixture f;
        bringToIdle(f);
        f.link().setAutocalibrationRetry(retry);
        f.reply("ST9");
        f.clearWritten();
        f.reply("CAR0");
        play(f, 1000);
        EXPECT_EQ(withoutRx(f.commands()), QList<QByteArray>{}) << "no question asked";
        f.reply("CAR1");
        play(f, 1000);
        EXPECT_EQ(withoutRx(f.commands()), QList<QByteArray>{retry ? "CAR1" : "CAR0"}) << retry;
    }
}

} // namespace
