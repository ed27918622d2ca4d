/*
 * Checks the flow's sequences by their outward signs: the link calls with their virtual times, the
 * state of the controls and the Busy and Goodbye signals. A test brings a FlowRig to the idle
 * screen, which also empties the recorded calls, then clicks, reports phases and advances the
 * clock. The fakes send no reports of themselves, so a test plays the generator's part by hand.
 * Expected times are offsets from the clock value read just before the sequence begins.
 */
#include "flow_rig.h"

#include <gtest/gtest.h>

#include <functional>

// The sequences on the virtual clock with no window: what they say to the link, when, and what
// they show.

namespace flowtest {
namespace {

using console::Panel;

// Matches by prefix, so a bare name gathers the calls whatever their argument, and a full text
// such as StatusUpdate(1) picks one value.
QList<FakeLink::Call> callsNamed(const FakeLink& link, const QString& prefix) {
    QList<FakeLink::Call> out;
    for (const FakeLink::Call& c : link.timedCalls())
        if (c.what.startsWith(prefix))
            out.append(c);
    return out;
}

constexpr Control ModeButtons[] = {Control::cmbReadExposureCounters, Control::cmbConfiguration,
                                   Control::cmbManualCalibration, Control::cmbAutocalibration};

// The entry runs for 3000 ms from the click. The generator's phase 8 arrives within that time and
// turns Close into Exit, but the buttons and the poll come back only when the time is up.
TEST(FlowConfiguration, EntersAndLeavesOnTheClock) {
    FlowRig r;
    r.bringUpIdle();
    const qint64 start = r.clock().now();
    r.click(Control::cmbConfiguration);
    EXPECT_EQ(r.link().calls(), (QStringList{"StatusUpdate(0)", "Configuration(1)"}));
    EXPECT_EQ(r.screen().seen(Control::lblHelp).text,
              QStringLiteral("Entering Configuration\r\nPlease Wait"));
    for (Control b : ModeButtons)
        EXPECT_FALSE(r.screen().seen(b).enabled);
    EXPECT_FALSE(r.screen().seen(Control::cmbClose).enabled);

    r.phase(8);
    EXPECT_EQ(r.screen().seen(Control::cmbClose).text, QStringLiteral("Exit"));
    // One millisecond short of the end Busy has still been raised only with 1; the next
    // millisecond brings the poll, the buttons and Busy 0.
    r.advance(2999);
    EXPECT_EQ(r.busy(), QList<qint16>{1});
    r.advance(1);
    EXPECT_EQ(callsNamed(r.link(), "StatusUpdate(1)"),
              (QList<FakeLink::Call>{{start + 3000, "StatusUpdate(1)"}}));
    EXPECT_EQ(r.screen().seen(Control::cmbConfiguration).paint, Paint::On);
    EXPECT_TRUE(r.screen().seen(Control::cmbConfiguration).enabled);
    EXPECT_TRUE(r.screen().seen(Control::cmbClose).enabled);
    EXPECT_TRUE(r.screen().seen(Control::BrontixSerial).shown);
    EXPECT_EQ(r.busy(), (QList<qint16>{1, 0}));

    // Close leaves configuration: the exposure disable of the press, then the command.
    r.link().clear();
    r.click(Control::cmbClose);
    EXPECT_EQ(r.link().calls(),
              (QStringList{"RXEnable(0)", "StatusUpdate(0)", "Configuration(0)"}));
    r.phase(2);
    r.advance(3000);
    for (Control b : ModeButtons) {
        EXPECT_TRUE(r.screen().seen(b).enabled);
        EXPECT_EQ(r.screen().seen(b).paint, Paint::Off);
    }
    EXPECT_TRUE(r.screen().seen(Control::cmbClose).enabled);
    EXPECT_EQ(r.screen().seen(Control::cmbClose).text, QStringLiteral("Close"));
    EXPECT_EQ(r.busy(), (QList<qint16>{1, 0, 1, 0}));
}

// No phase 8 follows the click here, so at 3000 ms the entry counts as not taken. The panel is
// then 1, or 0 when a protocol error came during the wait.
TEST(FlowConfiguration, AnEntryTheGeneratorDidNotTakeRaisesItsPanel) {
    const struct {
        bool protocolError;
        int panel;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases) {
        FlowRig r;
        r.bringUpIdle();
        r.click(Control::cmbConfiguration);
        if (c.protocolError)
            r.flow().errors().onMessageProtocolError();
        r.advance(3000);
        EXPECT_EQ(r.screen().errorPanel(), c.panel);
        // The panel's lock gives the restored idle screen back.
        for (Control b : ModeButtons)
            EXPECT_TRUE(r.screen().wanted(b));
        // Close is read with seen, so it must be usable while the panel is up; wanted above would
        // also pass for a held button that is still disabled.
        EXPECT_TRUE(r.screen().seen(Control::cmbClose).enabled);
        EXPECT_EQ(r.busy(), (QList<qint16>{1, 0}));
        EXPECT_FALSE(r.state().ProtocolErrorSeen);
    }
}

// The port closes 1000 ms after the click when the queue is empty. Otherwise 12 steps of 250 ms
// are added for the first message and 4 for each further one: one message gives 1000 + 3000 = 4000
// ms, three give 1000 + 20 * 250 = 6000 ms.
TEST(FlowClosing, TheEnableIsTheLastWordAndThePortWaitsForTheQueue) {
    const struct {
        int queued;
        qint64 closesAfter;
    } cases[] = {{0, 1000}, {1, 1000 + 12 * 250}, {3, 1000 + (12 + 2 * 4) * 250}};
    for (const auto& c : cases) {
        FlowRig r;
        r.bringUpIdle();
        // The fake's queue never drains, so the wait runs to its limit; this measures the longest
        // wait, not an early end.
        r.link().queued = c.queued;
        const qint64 start = r.clock().now();
        r.click(Control::cmbClose);
        EXPECT_EQ(r.link().calls(), (QStringList{"RXEnable(0)", "TempUserMode(0)", "RXEnable(1)",
                                                 "StatusUpdate(0)"}));
        EXPECT_EQ(r.screen().seen(Control::lblHelp).text, QStringLiteral("Closing ..."));
        // A phase report meanwhile gives nothing back.
        r.phase(7);
        r.phase(2);
        EXPECT_FALSE(r.screen().seen(Control::cmbClose).enabled);
        EXPECT_FALSE(r.screen().seen(Control::cmbConfiguration).enabled);
        r.advance(c.closesAfter - 1);
        EXPECT_EQ(r.goodbyes(), 0) << c.queued;
        r.advance(1);
        EXPECT_EQ(r.goodbyes(), 1) << c.queued;
        EXPECT_EQ(callsNamed(r.link(), "PortOpen"),
                  (QList<FakeLink::Call>{{start + c.closesAfter, "PortOpen(0)"}}));
    }
}

// A request goes out every 2000 ms in the order 0, 1, 3, 2, and does not wait for the answer:
// counter 3 gets none here, yet 2 follows on time. The answer to 2 is the one that opens the
// screen.
TEST(FlowExposureCounters, ReadsOneCounterEveryTwoSecondsAndTheLastOpensTheScreen) {
    FlowRig r;
    r.link().thirdTube = true;
    r.bringUpIdle();
    const qint64 start = r.clock().now();
    r.click(Control::cmbReadExposureCounters);
    EXPECT_EQ(r.screen().seen(Control::cmbClose).text, QStringLiteral("Exit"));
    EXPECT_FALSE(r.screen().seen(Control::fraExposureCounters).shown);
    r.advance(2000);
    r.flow().counters().onExposureCounter(0, QStringLiteral("1200"));
    r.advance(2000);
    // One answer carries two tubes: 340 lands in lblTube2 and 56 in lblTube3.
    r.flow().counters().onExposureCounter(1, QStringLiteral("340 - 56"));
    r.advance(4000);
    r.flow().counters().onExposureCounter(2, QStringLiteral("78"));
    EXPECT_EQ(callsNamed(r.link(), "ReadExposureCounter"),
              (QList<FakeLink::Call>{{start + 2000, "ReadExposureCounter(0)"},
                                     {start + 4000, "ReadExposureCounter(1)"},
                                     {start + 6000, "ReadExposureCounter(3)"},
                                     {start + 8000, "ReadExposureCounter(2)"}}));
    const RecordingScreen& s = r.screen();
    EXPECT_TRUE(s.seen(Control::fraExposureCounters).shown);
    EXPECT_EQ(s.seen(Control::lblTube1).text, QStringLiteral("1200"));
    EXPECT_EQ(s.seen(Control::lblTube2).text, QStringLiteral("340"));
    EXPECT_EQ(s.seen(Control::lblTube3).text, QStringLiteral("56"));
    EXPECT_TRUE(s.seen(Control::lblT3RAD).shown);
    EXPECT_EQ(s.seen(Control::lblFluoro).text, QStringLiteral("78"));
    EXPECT_EQ(s.seen(Control::cmbReadExposureCounters).paint, Paint::On);
    EXPECT_EQ(r.busy(), (QList<qint16>{1, 0}));
    // The poll comes back with the reading's last tick.
    r.advance(2000);
    EXPECT_EQ(callsNamed(r.link(), "StatusUpdate(1)"),
              (QList<FakeLink::Call>{{start + 10000, "StatusUpdate(1)"}}));

    // Its button or Close closes the screen.
    r.click(Control::cmbClose);
    EXPECT_FALSE(s.seen(Control::fraExposureCounters).shown);
    EXPECT_EQ(s.seen(Control::lblTube1).text, QString());
    EXPECT_EQ(s.seen(Control::cmbClose).text, QStringLiteral("Close"));
}

TEST(FlowPhases, AnExposureLightsTheIndicatorsAndHoldsTheButtonsUntilItEnds) {
    FlowRig r;
    r.bringUpIdle();
    r.phase(3);
    EXPECT_EQ(r.screen().seen(Control::cmdPrep).paint, Paint::PrepLit);
    EXPECT_TRUE(r.screen().seen(Control::cmdPrep).tagOn);
    for (Control b : ModeButtons)
        EXPECT_FALSE(r.screen().seen(b).enabled);
    EXPECT_FALSE(r.screen().seen(Control::cmbClose).enabled);
    r.phase(4);
    EXPECT_EQ(r.screen().seen(Control::cmdExposure).paint, Paint::ExposureLit);
    r.phase(2);
    for (Control i : {Control::cmdPrep, Control::cmdExposure}) {
        EXPECT_EQ(r.screen().seen(i).paint, Paint::Off);
        EXPECT_FALSE(r.screen().seen(i).tagOn);
    }
    for (Control b : ModeButtons)
        EXPECT_TRUE(r.screen().seen(b).enabled);
    EXPECT_TRUE(r.screen().seen(Control::cmbClose).enabled);
    EXPECT_EQ(r.screen().seen(Control::cmbClose).text, QStringLiteral("Close"));
    // Showing an exposure is a matter of the screen alone; a call in this list would mean the flow
    // spoke to the generator during one.
    EXPECT_TRUE(r.link().calls().isEmpty());
}

// Phase 9 in the middle of a manual calibration must not leave its own button layout behind. Both
// shown and enabled are checked, since a button can be hidden yet enabled, and cmbGoToUserMode
// must be gone.
TEST(FlowPhases, AnAutoCalibrationReportedInManualCalibrationLeftGivesTheIdleScreenItsButtons) {
    FlowRig r;
    r.bringUpIdle();
    r.click(Control::cmbManualCalibration);
    r.flow().workstationChosen(Panel::SelWSCal, 1);
    r.advance(1000);
    r.phase(6);
    r.advance(4000);
    // A report of auto calibration (the generator's own, or one read wrong), then Exit.
    r.phase(9);
    r.advance(5000);
    r.click(Control::cmbClose);
    r.advance(16000);
    r.phase(2);
    r.advance(30000);
    for (Control b : ModeButtons) {
        EXPECT_TRUE(r.screen().seen(b).shown);
        EXPECT_TRUE(r.screen().seen(b).enabled);
    }
    EXPECT_FALSE(r.screen().seen(Control::cmbGoToUserMode).shown);
}

// Nothing was clicked, so the auto calibration is the generator's own. Phase 2 comes 1000 ms after
// phase 9, inside the delay which that report began, and the 10000 ms that follow would show a
// delay still running on.
TEST(FlowPhases, NormalOperationSoonAfterAnUnaskedAutoCalibrationEndsItsDelay) {
    FlowRig r;
    r.bringUpIdle();
    r.phase(6);
    r.advance(2000);
    r.phase(9);
    r.advance(1000);
    r.phase(2);
    r.advance(10000);
    EXPECT_FALSE(r.screen().seen(Control::lblHelp).shown);
    for (Control b : ModeButtons) {
        EXPECT_TRUE(r.screen().seen(b).shown);
        EXPECT_TRUE(r.screen().seen(b).enabled);
    }
    EXPECT_EQ(r.screen().seen(Control::cmbClose).text, QStringLiteral("Close"));
}

// The give-back may not depend on the phase just before 2 being 3 or 4: what phase 3 took has to
// be remembered across the code in between.
TEST(FlowPhases, WhatPreparationTookComesBackWhateverPhaseCameBetween) {
    // A reserved code, or one past the table, read from a damaged report.
    for (qint32 between : {14, 27}) {
        SCOPED_TRACE(between);
        FlowRig r;
        r.bringUpIdle();
        r.phase(3);
        r.phase(between);
        r.phase(2);
        for (Control b : ModeButtons)
            EXPECT_TRUE(r.screen().seen(b).enabled);
        EXPECT_TRUE(r.screen().seen(Control::cmbClose).enabled);
    }
}

// Phases 3 and 4 take the buttons, and here no 9 or 2 follows to hand them back. The result phase
// itself must do it, with Close as Exit, or the operator would have no way out while the generator
// holds that phase.
TEST(FlowPhases, AnAutoCalibrationExposureEndingInItsResultGivesBackTheWayOut) {
    // A generator that reports the result straight from the last exposure, and then holds it
    // (for an answer to a retry question lost on the line).
    for (qint32 result : {12, 13}) {
        SCOPED_TRACE(result);
        FlowRig r;
        r.bringUpIdle();
        r.phase(6);
        r.phase(9);
        r.advance(5000);
        r.phase(3);
        r.phase(4);
        r.phase(result);
        EXPECT_TRUE(r.screen().seen(Control::cmbAutocalibration).enabled);
        EXPECT_TRUE(r.screen().seen(Control::cmbClose).enabled);
        EXPECT_EQ(r.screen().seen(Control::cmbClose).text, QStringLiteral("Exit"));
    }
}

TEST(FlowPhases, TheInitializationWatchOutlastsARefreshWaitBegunBeforeTheRestart) {
    FlowRig r;
    r.bringUpIdle();
    // The generator starts again (a report of Initialization, maybe read wrong) while the
    // refresh still waits for it to settle; its report of Normal Operation never comes.
    r.phase(1);
    // After a 1 the refresh does not go out at once as in bringUpIdle but waits, and that wait is
    // still running when the second 1 arrives.
    r.phase(2);
    r.advance(1000);
    r.phase(1);
    r.link().clear();
    // If the end of the old refresh wait also stopped the watch, no GeneratorPhaseRequest would go
    // out in these 16000 ms.
    r.advance(16000);
    EXPECT_TRUE(r.link().calls().contains(QStringLiteral("GeneratorPhaseRequest")))
        << r.link().calls().join(QStringLiteral(", ")).toStdString();
}

// The entry already holds the buttons when the exposure begins, so the end of the exposure must
// give back that held state and not the idle one.
TEST(FlowPhases, AnExposureInTheMiddleOfAnEntryDoesNotHandOutClose) {
    FlowRig r;
    r.bringUpIdle();
    r.click(Control::cmbAutocalibration);
    r.flow().workstationChosen(Panel::SelWSAutocal, 1);
    console::AutocalChoice choice;
    choice.SelAutocalmA = true;
    choice.SmallFocus = true;
    r.flow().focusOrParameterChosen(choice);
    r.flow().autocalWarningAnswered(true);
    // Checks the premise: with Close enabled at this point, the checks below would not show what
    // the exposure gave back.
    ASSERT_FALSE(r.screen().seen(Control::cmbClose).enabled);
    // The generator's own exposure switch, as the entry begins.
    r.phase(3);
    r.phase(4);
    r.phase(2);
    EXPECT_FALSE(r.screen().seen(Control::cmbClose).enabled);
    for (Control b : ModeButtons)
        EXPECT_FALSE(r.screen().seen(b).enabled);
}

TEST(FlowErrorDisplay, AnErrorBlinksResetErrorUntilTheGeneratorTakesTheReset) {
    FlowRig r;
    r.bringUpIdle();
    r.flow().errors().onGeneratorERROR(24, QStringLiteral("Filament"), 0);
    const RecordingScreen& s = r.screen();
    EXPECT_TRUE(r.flow().errors().errorDisplayed());
    EXPECT_EQ(s.seen(Control::lblError).text, QStringLiteral("24"));
    EXPECT_EQ(s.seen(Control::lblErrorDescription).text, QStringLiteral("Filament"));
    EXPECT_TRUE(s.seen(Control::lblErrorDescription).shown);
    QList<Paint> blink;
    for (int i = 0; i < 4; ++i) {
        // The paint changes every 500 ms, so four samples at 500, 1000, 1500 and 2000 ms show two
        // full periods beginning with On.
        r.advance(500);
        blink.append(s.seen(Control::cmbResetError).paint);
    }
    EXPECT_EQ(blink, (QList<Paint>{Paint::On, Paint::Off, Paint::On, Paint::Off}));

    r.click(Control::cmbResetError);
    EXPECT_EQ(r.link().calls(), QStringList{"ResetError"});
    r.flow().errors().onGeneratorERRORResetAck();
    EXPECT_FALSE(r.flow().errors().errorDisplayed());
    EXPECT_FALSE(s.seen(Control::lblErrorDescription).shown);
    r.advance(2000);
    EXPECT_EQ(s.seen(Control::cmbResetError).paint, Paint::Off);
}

// The workstation, the focus or parameter, and the warning are asked one after the other, each
// panel replacing the last. The times of the entry count from the answer to the warning.
TEST(FlowAutocalibration, TheEntryStepsOnTheClockAfterTheThreeQuestions) {
    FlowRig r;
    r.bringUpIdle();
    r.click(Control::cmbAutocalibration);
    EXPECT_TRUE(r.screen().panels().contains(Panel::SelWSAutocal));
    r.flow().workstationChosen(Panel::SelWSAutocal, 3);
    EXPECT_EQ(r.screen().panels(), QSet<Panel>{Panel::AutocalSelFocusOrParameter});
    console::AutocalChoice choice;
    choice.SelAutocalmA = true;
    choice.SmallFocus = true;
    r.flow().focusOrParameterChosen(choice);
    EXPECT_EQ(r.screen().panels(), QSet<Panel>{Panel::AutocalWarning});
    r.link().clear();
    const qint64 start = r.clock().now();
    r.flow().autocalWarningAnswered(true);
    EXPECT_TRUE(r.screen().panels().isEmpty());
    r.advance(3500);
    r.phase(6);
    // The small focus is on the display already: no move of the display.
    r.advance(5000);
    QList<FakeLink::Call> commands;
    for (const FakeLink::Call& c : r.link().timedCalls())
        if (!c.what.startsWith("StatusUpdate"))
            commands.append(c);
    // The workstation goes out at 500 ms, the calibration toggle 3000 ms later, and the auto
    // calibration toggle 5000 ms after phase 6 was reported: 500 + 3000 + 5000 = 8500.
    EXPECT_EQ(commands, (QList<FakeLink::Call>{{start + 500, "Workstation(3)"},
                                               {start + 3500, "ToggleCalibrationFeature"},
                                               {start + 8500, "ToggleAutocalibrationFeature"}}));
    // No phase 9 has been reported, so the entry is still under way and Busy 0 has not come.
    EXPECT_EQ(r.busy(), QList<qint16>{1});
}

} // namespace
} // namespace flowtest

namespace flowtest {
namespace {

// Only the last case tells the two questions apart: heldBesidesCalibrationLeave() passes over the
// leave of a calibration, while held() counts it too.
TEST(FlowArbiter, SaysWhichSequenceHoldsTheModeButtons) {
    const struct {
        const char* what;
        std::function<void(FlowRig&)> start;
        bool held;
        bool heldBesidesCalibrationLeave;
    } cases[] = {
        {"the idle screen", [](FlowRig&) {}, false, false},
        {"a configuration entry", [](FlowRig& r) { r.click(Control::cmbConfiguration); }, true,
         true},
        {"the counter reading", [](FlowRig& r) { r.click(Control::cmbReadExposureCounters); }, true,
         true},
        {"an open question", [](FlowRig& r) { r.click(Control::cmbAutocalibration); }, true, true},
        {"the calibration leave",
         [](FlowRig& r) {
             r.click(Control::cmbManualCalibration);
             r.flow().workstationChosen(console::Panel::SelWSCal, 1);
             r.phase(6);
             r.advance(4500);
             r.click(Control::cmbClose);
         },
         true, false},
    };
    for (const auto& c : cases) {
        FlowRig r;
        r.bringUpIdle();
        c.start(r);
        EXPECT_EQ(r.flow().arbiter().held(), c.held) << c.what;
        EXPECT_EQ(r.flow().arbiter().heldBesidesCalibrationLeave(), c.heldBesidesCalibrationLeave)
            << c.what;
    }
}

// A sequence taking over ends what yields to it: the calibration entered during an auto
// calibration leave's last wait ends that leave, which then sends nothing more.
TEST(FlowArbiter, ACalibrationEntryEndsTheAutocalibrationLeave) {
    FlowRig r;
    r.bringUpIdle();
    r.phase(9);
    r.advance(1000);
    r.click(Control::cmbAutocalibration);
    EXPECT_TRUE(r.flow().autocalibration().leaving());
    r.advance(1000);
    r.phase(2);
    r.click(Control::cmbManualCalibration);
    EXPECT_FALSE(r.flow().autocalibration().leaving());
    // Cleared after the takeover, so what the leave sent while it was still running does not
    // count.
    r.link().clear();
    r.flow().workstationChosen(console::Panel::SelWSCal, 1);
    r.phase(6);
    // Gives the ended leave time to act if a step of it survived the takeover; calibration(0) or
    // RXEnable(0) in the list would be that step.
    r.advance(30000);
    EXPECT_FALSE(r.link().calls().contains(QStringLiteral("calibration(0)")));
    EXPECT_FALSE(r.link().calls().contains(QStringLiteral("RXEnable(0)")));
}

} // namespace
} // namespace flowtest
