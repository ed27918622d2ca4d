/*
 * Recognises named places in the console's sequences, gives a script route to each, and counts
 * which of them a run reached and which faults struck there. On each observation Survey first
 * refreshes its timer records, then evaluates the predicates, then lets faults still in force land
 * on the steps that hold. Frames the console writes are credited to the tracked timers running at
 * that moment, so a predicate tells how far a sequence has come by what was said since it began. A
 * step is known by its index in the table, which the vectors of Survey and Coverage share, so they
 * must match it in size and order.
 */
#include "steps.h"

#include "world.h"

#include "support/link_fixture.h"
#include "ui/controls.h"

#include <QLabel>

namespace chaos {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The sequences' timers whose runs are followed: what the console said since each started.
const char* const TrackedTimers[] = {
    "tmrConfigON",     "tmrConfigOFF",           "tmrCalON",         "tmrCalOFF",
    "tmrAutocalON",    "tmrAutocalOFF",          "tmrGotoUserMode",  "tmrReadExposureCounters",
    "tmrGoodbye",      "tmrResetTubeCounter",
};

using S = const Survey&;

// This is the console's own view. Its LastPhase can differ from generatorPhase() while a report is
// on its way or after one was lost, so some steps compare both.
const ConsoleState& console(S s) {
    return s.world().console().state();
}

bool userMode(S s) {
    return s.world().link().TempUserMode();
}

int generatorPhase(S s) {
    return s.world().generator().reportedPhase();
}

// Read from the simulator itself, because phases 3 and 4 also occur in ordinary exposures: the
// stage is what ties them to an auto calibration series.
sim::AutocalState::Stage series(S s) {
    return s.world().generator().state().autocal.stage;
}

// Phase 10 lies inside the range but is not one of these; the hot fault puts the generator there.
// A comparison such as 9 to 13 would therefore be wrong.
bool autocalPhase(int phase) {
    return phase == 9 || phase == 11 || phase == 12 || phase == 13;
}

bool autocalEntry(S s) {
    return s.running("tmrAutocalON");
}

bool autocalLeave(S s) {
    return s.running("tmrAutocalOFF");
}

// Used to hold back the "in" steps while a mode is still being entered or left. The way to user
// mode is not in this list, so usermode.in tests tmrGotoUserMode for itself.
bool anySequence(S s) {
    for (const char* t : {"tmrConfigON", "tmrConfigOFF", "tmrCalON", "tmrCalOFF", "tmrAutocalON",
                          "tmrAutocalOFF", "tmrDelayAutocal"})
        if (s.running(t))
            return true;
    return false;
}

// The page number alone does not prove that the screen is up, so VexaShown has to hold too.
bool vexaPage(S s, int page) {
    const auto& p = s.world().console().positionerState();
    return p.VexaShown && p.VexaPage == page;
}

bool counterReading(S s) {
    return s.running("tmrReadExposureCounters");
}

QString caption(S s, QString ConsoleCaptions::*which) {
    return s.world().console().captions().*which;
}

// The routes share their beginnings: the run waits for the idle screen, then goes its way.
#define IDLE "until idle 60000\n"
// The routes are built by joining adjacent string literals, each piece starting from the one
// before. Every piece must end in a newline, or its last script line would run into the first line
// of what follows.
#define CONFIGURATION IDLE "tap cmbConfiguration\nuntil configuration.in 15000\n"
#define CALIBRATION                                                                             \
    IDLE "tap cmbManualCalibration\nuntil SelWSCal/cmdOK 3000\ntap SelWSCal/cmdOK\n"            \
         "until calibration.in 15000\n"
#define USER_MODE CALIBRATION "tap cmbGoToUserMode\nuntil usermode.in 30000\n"
// A target with a slash names a control inside a panel and matches no step, so the wait ends once
// that control can be touched, not merely when the panel exists.
#define AUTOCAL_PANELS                                                                          \
    IDLE "tap cmbAutocalibration\nuntil SelWSAutocal/cmdOK 3000\ntap SelWSAutocal/cmdOK\n"      \
         "until AutocalSelFocusOrParameter/cmbOKFocus 3000\n"
// The other focus than the generator's: the entry steps the calibration display to it.
#define AUTOCAL_WARNING                                                                         \
    AUTOCAL_PANELS "tap AutocalSelFocusOrParameter/cmbAutocalLargeFocus\n"                      \
                   "tap AutocalSelFocusOrParameter/cmbOKFocus\nuntil AutocalWarning/cmbAutocalYes " \
                   "3000\n"
// Ends with the tap and no wait, so that each entry step can add its own and catch a stage that
// passes before the question appears.
#define AUTOCAL_ENTRY AUTOCAL_WARNING "tap AutocalWarning/cmbAutocalYes\n"
#define AUTOCAL_QUESTION AUTOCAL_ENTRY "until link/cmbAutocalConfirm 120000\n"
#define AUTOCAL_SERIES AUTOCAL_QUESTION "tap link/cmbAutocalConfirm\n"
#define COUNTERS IDLE "tap cmbReadExposureCounters\n"
#define COUNTER_SCREEN COUNTERS "until counters.screen 30000\n"

} // namespace

// The table is built on the first call and then stays the same, so references and indexes into it
// remain good. Steps may hold together: phase.6 can hold along with calibration.in, for example. A
// step added here needs no other registration, but a new timer asked about with said() or
// runningFor() must also be in TrackedTimers.
const std::vector<SequenceStep>& sequenceSteps() {
    static const std::vector<SequenceStep> steps{
        // ---- start-up and the idle screen
        {"startup.power-up-question",
         [](S s) { return s.helpIs(caption(s, &ConsoleCaptions::sPowerUpGenerator)); },
         "fault power 9000\nuntil startup.power-up-question 9000\n"},
        {"startup.initialization", [](S s) { return console(s).LastPhase == 1 && !s.helpStartsWith(caption(s, &ConsoleCaptions::sCommError)); },
         "until startup.initialization 10000\n"},
        {"startup.refresh",
         [](S s) { return s.running("tmrWaitStartGenerator") || s.running("tmrWaitRefresh"); },
         "until startup.refresh 20000\n"},
        {"idle", [](S s) { return s.world().idle(); }, IDLE},
        {"communications-error",
         [](S s) { return s.helpIs(caption(s, &ConsoleCaptions::sCommError)); },
         IDLE "fault silence 45000\nuntil communications-error 45000\n"},

        // ---- errors
        {"error.shown", [](S s) { return s.world().console().errorDisplayed(); },
         IDLE "fault error 12\nuntil error.shown 5000\n"},
        {"error.panel", [](S s) { return s.panel("Error"); },
         IDLE "fault silence 6000\ntap cmbConfiguration\nuntil error.panel 8000\n"},

        // ---- configuration
        {"configuration.entry", [](S s) { return s.running("tmrConfigON"); },
         IDLE "tap cmbConfiguration\nuntil configuration.entry 1000\n"},
        {"configuration.in",
         [](S s) { return console(s).ConsoleMode == 8 && !anySequence(s); }, CONFIGURATION},
        {"configuration.leave", [](S s) { return s.running("tmrConfigOFF"); },
         CONFIGURATION "tap cmbConfiguration\nuntil configuration.leave 1000\n"},

        // ---- manual calibration
        {"calibration.workstation", [](S s) { return s.panel("SelWSCal"); },
         IDLE "tap cmbManualCalibration\nuntil calibration.workstation 3000\n"},
        {"calibration.entry.workstation",
         [](S s) {
             // The entry is divided by what the console has said: nothing beginning WS yet is this
             // step, WS without CA1 is the next, and CA1 the third. The same timer also runs when
             // user mode is left, so a start made in user mode is excluded here and belongs to
             // usermode.leave.
             return s.running("tmrCalON") && !s.said("tmrCalON", "WS") &&
                    !s.startedInUserMode("tmrCalON");
         },
         IDLE "tap cmbManualCalibration\nuntil SelWSCal/cmdOK 3000\ntap SelWSCal/cmdOK\n"
              "until calibration.entry.workstation 1000\n"},
        {"calibration.entry.calibration",
         [](S s) {
             return s.running("tmrCalON") && s.said("tmrCalON", "WS") &&
                    !s.said("tmrCalON", "CA1") && !s.startedInUserMode("tmrCalON");
         },
         IDLE "tap cmbManualCalibration\nuntil SelWSCal/cmdOK 3000\ntap SelWSCal/cmdOK\n"
              "until calibration.entry.calibration 5000\n"},
        {"calibration.entry.exposures",
         [](S s) {
             return s.running("tmrCalON") && s.said("tmrCalON", "CA1") &&
                    !s.startedInUserMode("tmrCalON");
         },
         IDLE "tap cmbManualCalibration\nuntil SelWSCal/cmdOK 3000\ntap SelWSCal/cmdOK\n"
              "until calibration.entry.exposures 5000\n"},
        {"calibration.in",
         [](S s) { return console(s).ConsoleMode == 6 && !userMode(s) && !anySequence(s); },
         CALIBRATION},
        {"calibration.leave.off",
         [](S s) { return s.running("tmrCalOFF") && !s.said("tmrCalOFF", "CA0"); },
         CALIBRATION "tap cmbManualCalibration\nuntil calibration.leave.off 1000\n"},
        {"calibration.leave.wait",
         [](S s) { return s.running("tmrCalOFF") && s.said("tmrCalOFF", "CA0"); },
         CALIBRATION "tap cmbManualCalibration\nuntil calibration.leave.wait 5000\n"},

        // ---- user mode
        {"usermode.way", [](S s) { return s.running("tmrGotoUserMode"); },
         CALIBRATION "tap cmbGoToUserMode\nuntil usermode.way 1000\n"},
        {"usermode.in",
         [](S s) {
             // Console mode 2 is also the mode of the idle screen; the link's user mode flag is
             // what tells the two apart.
             return userMode(s) && console(s).ConsoleMode == 2 && !s.running("tmrGotoUserMode");
         },
         USER_MODE},
        {"usermode.exposure",
         [](S s) {
             return userMode(s) && (generatorPhase(s) == 3 || generatorPhase(s) == 4) &&
                    console(s).ConsoleMode == 2;
         },
         USER_MODE "wait 2000\ngen expose\nuntil usermode.exposure 2000\n"},
        {"usermode.leave",
         [](S s) { return s.running("tmrCalON") && s.startedInUserMode("tmrCalON"); },
         USER_MODE "tap cmbManualCalibration\nuntil usermode.leave 1000\n"},

        // ---- auto calibration: the panels and the entry
        {"autocal.workstation", [](S s) { return s.panel("SelWSAutocal"); },
         IDLE "tap cmbAutocalibration\nuntil autocal.workstation 3000\n"},
        {"autocal.focus-or-location", [](S s) { return s.panel("AutocalSelFocusOrParameter"); },
         AUTOCAL_PANELS "until autocal.focus-or-location 1000\n"},
        {"autocal.warning", [](S s) { return s.panel("AutocalWarning"); },
         AUTOCAL_WARNING "until autocal.warning 1000\n"},
        {"autocal.entry.workstation",
         [](S s) { return autocalEntry(s) && !s.said("tmrAutocalON", "WS"); },
         AUTOCAL_ENTRY "until autocal.entry.workstation 1000\n"},
        {"autocal.entry.calibration",
         [](S s) {
             // The prefixes do not overlap: a frame beginning CAU1 does not begin with CA1, so the
             // start of the series cannot be mistaken for the switch to calibration.
             return autocalEntry(s) && s.said("tmrAutocalON", "WS") &&
                    !s.said("tmrAutocalON", "CA1");
         },
         AUTOCAL_ENTRY "until autocal.entry.calibration 5000\n"},
        {"autocal.entry.stepping",
         [](S s) {
             // The route looks again after 1200 ms, so the step is left in the middle of the
             // stepping and not at its first moment.
             return autocalEntry(s) && s.said("tmrAutocalON", "CA1") &&
                    !s.said("tmrAutocalON", "CAU1");
         },
         AUTOCAL_ENTRY "until autocal.entry.stepping 10000\nwait 1200\n"
                       "until autocal.entry.stepping 1000\n"},
        {"autocal.entry.start",
         [](S s) {
             // CAU1 has been said but the console has not yet taken in an auto calibration phase;
             // once LastPhase becomes 9, for instance, this step is over.
             return autocalEntry(s) && s.said("tmrAutocalON", "CAU1") &&
                    !autocalPhase(console(s).LastPhase);
         },
         AUTOCAL_ENTRY "until autocal.entry.start 120000\n"},
        {"autocal.entry.delay", [](S s) { return s.running("tmrDelayAutocal"); },
         AUTOCAL_ENTRY "until autocal.entry.delay 120000\n"},
        {"autocal.question",
         [](S s) { return console(s).LastPhase == 11 && !s.running("tmrIniAutocal") && !autocalLeave(s); },
         AUTOCAL_QUESTION "until autocal.question 1000\n"},
        {"autocal.confirm", [](S s) { return s.running("tmrIniAutocal"); },
         AUTOCAL_SERIES "until autocal.confirm 1000\n"},
        {"autocal.dismiss",
         [](S s) {
             return console(s).ConsoleMode == 9 && !autocalLeave(s) &&
                    s.helpStartsWith(caption(s, &ConsoleCaptions::sStopAutocal));
         },
         AUTOCAL_QUESTION "tap link/cmbAutocalDismiss\nuntil autocal.dismiss 1000\n"},

        // ---- auto calibration: the series, its results and the retry question
        {"autocal.series.preparation",
         [](S s) {
             return series(s) == sim::AutocalState::Stage::Exposing && generatorPhase(s) == 3;
         },
         AUTOCAL_SERIES "until autocal.series.preparation 20000\n"},
        {"autocal.series.exposure",
         [](S s) {
             return series(s) == sim::AutocalState::Stage::Exposing && generatorPhase(s) == 4;
         },
         AUTOCAL_SERIES "until autocal.series.exposure 20000\n"},
        {"autocal.series.between",
         [](S s) {
             // Both ends must be at phase 9, so the step does not hold while the report is still
             // travelling. The route waits for an exposure first, which makes this a pause that
             // follows one.
             return series(s) == sim::AutocalState::Stage::Exposing && generatorPhase(s) == 9 &&
                    console(s).LastPhase == 9;
         },
         AUTOCAL_SERIES "until autocal.series.exposure 20000\nuntil autocal.series.between "
                        "5000\n"},
        {"autocal.series.retry-question",
         [](S s) { return series(s) == sim::AutocalState::Stage::AskingRetry; },
         "set autocalOk 0\nset autocalAsksRetry 1\n" AUTOCAL_SERIES
         "until autocal.series.retry-question 60000\n"},
        {"autocal.series.question-held",
         [](S s) {
             // Stricter than the retry question above, which needs only the simulator's stage:
             // here the generator has reported phase 12 and the console has taken it in.
             return series(s) == sim::AutocalState::Stage::AskingRetry && generatorPhase(s) == 12 &&
                    console(s).LastPhase == 12;
         },
         // The question lost on the line, the generator holding Autocal error for the answer.
         "set autocalOk 0\nset autocalAsksRetry 1\nset autocalResultAfterExposure 1\n" AUTOCAL_SERIES
         "fault dropline CAR1\nuntil autocal.series.question-held 60000\n"},
        {"autocal.series.error", [](S s) { return console(s).LastPhase == 12; },
         "set autocalOk 0\n" AUTOCAL_SERIES "until autocal.series.error 60000\n"},
        {"autocal.series.ok", [](S s) { return console(s).LastPhase == 13; },
         "set autocalOk 1\n" AUTOCAL_SERIES "until autocal.series.ok 60000\n"},

        // ---- auto calibration: the leave
        {"autocal.leave.stop",
         [](S s) {
             // While the leave timer runs, exactly one of the four leave steps holds. CA0 said
             // means calibration-off; otherwise ST said means phase-asked; otherwise it is this
             // step or the wait. With phase 9 reported and no CAU0 it is this one; with CAU0 said,
             // or phase 6 reported, it is the wait. A change to one condition must be mirrored in
             // the others.
             return autocalLeave(s) && !s.said("tmrAutocalOFF", "CAU0") &&
                    !s.said("tmrAutocalOFF", "CA0") && !s.said("tmrAutocalOFF", "ST") &&
                    autocalPhase(generatorPhase(s));
         },
         AUTOCAL_SERIES "until cmbAutocalibration 30000\ntap cmbAutocalibration\n"
                        "until autocal.leave.stop 1000\n"},
        {"autocal.leave.wait",
         [](S s) {
             return autocalLeave(s) && !s.said("tmrAutocalOFF", "CA0") &&
                    !s.said("tmrAutocalOFF", "ST") &&
                    (s.said("tmrAutocalOFF", "CAU0") || !autocalPhase(generatorPhase(s)));
         },
         AUTOCAL_SERIES "until cmbAutocalibration 30000\ntap cmbAutocalibration\n"
                        "until autocal.leave.wait 3000\n"},
        {"autocal.leave.phase-asked",
         [](S s) {
             return autocalLeave(s) && s.said("tmrAutocalOFF", "ST") &&
                    !s.said("tmrAutocalOFF", "CA0");
         },
         // The generator's report that the stop took it to calibration is lost: the leave asks.
         AUTOCAL_SERIES "until cmbAutocalibration 30000\ntap cmbAutocalibration\n"
                        "until autocal.leave.stop 1000\nfault dropline ST6\n"
                        "until autocal.leave.phase-asked 30000\n"},
        {"autocal.leave.calibration-off",
         [](S s) { return autocalLeave(s) && s.said("tmrAutocalOFF", "CA0"); },
         AUTOCAL_SERIES "until cmbAutocalibration 30000\ntap cmbAutocalibration\n"
                        "until autocal.leave.calibration-off 30000\n"},

        // ---- the exposure counters
        {"counters.read.tube1",
         [](S s) { return counterReading(s) && !s.said("tmrReadExposureCounters", "TC0"); },
         COUNTERS "until counters.read.tube1 1000\n"},
        {"counters.read.tube2",
         [](S s) {
             // Each request the console writes closes one step and opens the next, so having said
             // TC0 and not TC1 places the reading at the second tube.
             return counterReading(s) && s.said("tmrReadExposureCounters", "TC0") &&
                    !s.said("tmrReadExposureCounters", "TC1");
         },
         COUNTERS "until counters.read.tube2 5000\n"},
        {"counters.read.tube3",
         [](S s) {
             return counterReading(s) && s.said("tmrReadExposureCounters", "TC1") &&
                    !s.said("tmrReadExposureCounters", "TC3") &&
                    !s.said("tmrReadExposureCounters", "TC2") && s.world().link().ThirdTube();
         },
         "set thirdTube 1\n" COUNTERS "until counters.read.tube3 8000\n"},
        {"counters.read.fluoro",
         [](S s) {
             // The last tube request depends on the equipment. With two tubes TC1 leads straight
             // here; with a third, TC1 leads to counters.read.tube3 and only TC3 leads here. TC2
             // then moves the reading to its end.
             const bool tubesDone = s.world().link().ThirdTube()
                                        ? s.said("tmrReadExposureCounters", "TC3")
                                        : s.said("tmrReadExposureCounters", "TC1");
             return counterReading(s) && tubesDone && !s.said("tmrReadExposureCounters", "TC2");
         },
         COUNTERS "until counters.read.fluoro 8000\n"},
        {"counters.read.end",
         [](S s) { return counterReading(s) && s.said("tmrReadExposureCounters", "TC2"); },
         COUNTERS "until counters.read.end 12000\n"},
        {"counters.screen",
         [](S s) {
             // The confirmation question and the held reset button appear while the counters are
             // open and have steps of their own, so they are excluded here.
             return s.shown("fraExposureCounters") && !counterReading(s) &&
                    !s.shown("fraResetCounterConfirm") && !s.running("tmrResetTubeCounter");
         },
         COUNTER_SCREEN},
        {"counters.reset.hold", [](S s) { return s.running("tmrResetTubeCounter"); },
         COUNTER_SCREEN "press cmdResetT1\nuntil counters.reset.hold 500\n"},
        {"counters.reset.question", [](S s) { return s.shown("fraResetCounterConfirm"); },
         COUNTER_SCREEN "hold cmdResetT2 10500\nuntil counters.reset.question 500\n"},
        {"counters.reset.answered",
         [](S s) {
             // sinceTouch() gives -1 for a control never touched, which would pass the upper limit
             // alone. A touch 2499 ms ago still counts, one 2500 ms ago does not.
             const qint64 since = s.sinceTouch("cmdResetCounterYes");
             return s.shown("fraExposureCounters") && since >= 0 && since < 2500;
         },
         COUNTER_SCREEN "hold cmdResetT1 10500\nuntil cmdResetCounterYes 500\n"
                        "tap cmdResetCounterYes\nuntil counters.reset.answered 500\n"},

        // ---- the positioner screens
        {"positioner.vexa.longitudinal", [](S s) { return vexaPage(s, 0); },
         "set positioner 1\n" IDLE "tap cmdVexa\nuntil positioner.vexa.longitudinal 1000\n"},
        {"positioner.vexa.tray", [](S s) { return vexaPage(s, 1); },
         "set positioner 1\n" IDLE "tap cmdVexa\nuntil cmdTrayPosition 1000\n"
         "tap cmdTrayPosition\nuntil positioner.vexa.tray 1000\n"},
        {"positioner.vexa.alfa", [](S s) { return vexaPage(s, 2); },
         "set positioner 1\n" IDLE "tap cmdVexa\nuntil cmdAlfaTubeAngle 1000\n"
         "tap cmdAlfaTubeAngle\nuntil positioner.vexa.alfa 1000\n"},
        {"positioner.vexa.beta", [](S s) { return vexaPage(s, 3); },
         "set positioner 1\n" IDLE "tap cmdVexa\nuntil cmdBetaTubeAngle 1000\n"
         "tap cmdBetaTubeAngle\nuntil positioner.vexa.beta 1000\n"},
        {"positioner.vexa.sid", [](S s) { return vexaPage(s, 4); },
         "set positioner 1\n" IDLE "tap cmdVexa\nuntil cmdSID 1000\n"
         "tap cmdSID\nuntil positioner.vexa.sid 1000\n"},
        {"positioner.remote",
         [](S s) { return s.world().console().positionerState().RemoteShown; },
         "set positioner 2\n" IDLE "tap cmdVedurEzid\nuntil positioner.remote 1000\n"},

        // ---- the closing
        {"closing.wait",
         [](S s) {
             // runningFor() gives -1 for a stopped timer, and that is below 1000 too, so running()
             // is asked as well. The grace step needs no such test, since -1 never reaches 1000.
             return s.running("tmrGoodbye") && s.runningFor("tmrGoodbye") < 1000 &&
                    s.world().link().PortOpen();
         },
         IDLE "tap cmbClose\nuntil closing.wait 500\n"},
        {"closing.grace",
         [](S s) { return s.runningFor("tmrGoodbye") >= 1000 && s.world().link().PortOpen(); },
         // The enable's acknowledgement is lost: it is sent again, and the port waits for it.
         IDLE "fault dropack\ntap cmbClose\nuntil closing.grace 3000\n"},
        {"closing.line-down",
         [](S s) { return s.running("tmrGoodbye") && !s.world().link().PortOpen(); },
         IDLE "fault unplug 3000\ntap cmbClose\nuntil closing.line-down 1000\n"},

        // ---- the generator's phases, as the generator last reported them
        {"phase.1", [](S s) { return generatorPhase(s) == 1; }, "until phase.1 10000\n"},
        {"phase.2", [](S s) { return generatorPhase(s) == 2; }, IDLE},
        {"phase.3", [](S s) { return generatorPhase(s) == 3; },
         IDLE "gen expose\nuntil phase.3 500\n"},
        {"phase.4", [](S s) { return generatorPhase(s) == 4; },
         IDLE "gen expose\nuntil phase.4 2000\n"},
        {"phase.5", [](S s) { return generatorPhase(s) == 5; },
         IDLE "gen fluoro 8000\nuntil phase.5 2000\n"},
        {"phase.6", [](S s) { return generatorPhase(s) == 6; }, CALIBRATION},
        {"phase.7", [](S s) { return generatorPhase(s) == 7; },
         IDLE "fault error 21\nuntil phase.7 1000\n"},
        {"phase.8", [](S s) { return generatorPhase(s) == 8; }, CONFIGURATION},
        {"phase.9", [](S s) { return generatorPhase(s) == 9; },
         AUTOCAL_ENTRY "until phase.9 120000\n"},
        {"phase.10", [](S s) { return generatorPhase(s) == 10; },
         IDLE "fault hot 20000\nuntil phase.10 1000\n"},
        {"phase.11", [](S s) { return generatorPhase(s) == 11; }, AUTOCAL_QUESTION},
        {"phase.12", [](S s) { return generatorPhase(s) == 12; },
         "set autocalOk 0\n" AUTOCAL_SERIES "until phase.12 60000\n"},
        {"phase.13", [](S s) { return generatorPhase(s) == 13; },
         "set autocalOk 1\n" AUTOCAL_SERIES "until phase.13 60000\n"},
        {"phase.14", [](S s) { return generatorPhase(s) == 14; },
         IDLE "fault phase 14\nuntil phase.14 1000\n"},
    };
    return steps;
}

#undef IDLE
#undef CONFIGURATION
#undef CALIBRATION
#undef USER_MODE
#undef AUTOCAL_PANELS
#undef AUTOCAL_WARNING
#undef AUTOCAL_ENTRY
#undef AUTOCAL_QUESTION
#undef AUTOCAL_SERIES
#undef COUNTERS
#undef COUNTER_SCREEN

// World::until() relies on the -1 to decide that its target is a control and not a step, so a step
// must not share its name with a control path.
int stepIndex(const QString& name) {
    const auto& steps = sequenceSteps();
    for (size_t i = 0; i < steps.size(); ++i)
        if (name == QLatin1String(steps[i].name))
            return static_cast<int>(i);
    return -1;
}

// ---- coverage ----------------------------------------------------------------------------------

Coverage::Coverage() : runs(sequenceSteps().size(), 0), faults(sequenceSteps().size(), 0) {}

// Both sides are sized from the same table, so one index serves for both. A control or kind seen
// only in the other coverage starts from zero here.
void Coverage::add(const Coverage& other) {
    for (size_t i = 0; i < runs.size(); ++i) {
        runs[i] += other.runs[i];
        faults[i] += other.faults[i];
    }
    for (auto it = other.touches.begin(); it != other.touches.end(); ++it)
        touches[it.key()] += it.value();
    for (auto it = other.kinds.begin(); it != other.kinds.end(); ++it)
        kinds[it.key()] += it.value();
}

QStringList Coverage::unfaulted() const {
    QStringList out;
    for (size_t i = 0; i < faults.size(); ++i)
        if (faults[i] == 0)
            out << QString::fromLatin1(sequenceSteps()[i].name);
    return out;
}

// Negative widths align the names to the left, positive ones the numbers to the right. The touch
// statistics are added only when something was touched.
QString Coverage::table() const {
    QString out = QStringLiteral("%1 %2 %3\n")
                      .arg(QStringLiteral("step"), -34)
                      .arg(QStringLiteral("runs"), 8)
                      .arg(QStringLiteral("faults"), 8);
    const auto& steps = sequenceSteps();
    for (size_t i = 0; i < steps.size(); ++i)
        out += QStringLiteral("%1 %2 %3%4\n")
                   .arg(QString::fromLatin1(steps[i].name), -34)
                   .arg(runs[i], 8)
                   .arg(faults[i], 8)
                   .arg(faults[i] == 0 ? QStringLiteral("   <- no fault landed") : QString());
    int total = 0;
    for (int n : touches)
        total += n;
    // Leaving here also keeps the percentages below from dividing by zero.
    if (total == 0)
        return out;
    QList<std::pair<int, QString>> byCount;
    for (auto it = touches.begin(); it != touches.end(); ++it)
        byCount.append({it.value(), it.key()});
    // The highest count comes first and equal counts go by name, so the same touches always give
    // the same table: 5 on b, 5 on a and 7 on c come out as c, a, b.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    out += QStringLiteral("\n%1 touches on %2 controls; the most touched:\n")
               .arg(total)
               .arg(byCount.size());
    // The share is taken of all touches, so 25 out of 200 prints as 12.5.
    const auto line = [&](const QString& what, int n) {
        out += QStringLiteral("  %1 %2 %3 %\n").arg(what, -40).arg(n, 7).arg(100.0 * n / total, 5, 'f', 1);
    };
    for (qsizetype i = 0; i < std::min<qsizetype>(byCount.size(), 8); ++i)
        line(byCount[i].second, byCount[i].first);
    out += QStringLiteral("by kind:\n");
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        line(it.key(), it.value());
    // These two are printed even when they miss the eight most touched, with a zero if they were
    // never touched, so an unanswered question shows.
    out += QStringLiteral("the generator panel's question:\n");
    for (const char* path : {"link/cmbAutocalConfirm", "link/cmbAutocalDismiss"})
        line(QString::fromLatin1(path), touches.value(QString::fromLatin1(path)));
    return out;
}

// ---- the survey --------------------------------------------------------------------------------

Survey::Survey(World& world)
    : world_(world), here_(sequenceSteps().size(), false),
      reached_(sequenceSteps().size(), false) {
    // The list of tracks is filled once and does not grow afterwards, which keeps the pointers
    // handed out by track() good.
    for (const char* t : TrackedTimers) {
        Track track;
        track.timer = t;
        tracks_.push_back(track);
    }
}

const Survey::Track* Survey::track(const char* timer) const {
    for (const Track& t : tracks_)
        if (qstrcmp(t.timer, timer) == 0)
            return &t;
    return nullptr;
}

// A start is noticed by comparing the timer now with how it was at the last look. Only then are
// the start time, the user mode and the list of frames renewed; when the timer stops they stay,
// but the readers ignore them because active is false.
void Survey::updateTracks() {
    const qint64 now = world_.now();
    for (Track& t : tracks_) {
        const Timer* timer = world_.console().timer(QString::fromLatin1(t.timer));
        const bool active = timer && timer->isActive();
        if (active && !t.active) {
            t.since = now;
            // The value from the previous look is used, since the step that started the timer may
            // have changed user mode already. For the same reason userModeSeen_ is renewed only
            // after the loop.
            t.userMode = userModeSeen_;
            t.said.clear();
        }
        t.active = active;
    }
    userModeSeen_ = world_.link().TempUserMode();
}

// The tracks are refreshed before the frame is stored, so a frame written by a timer that has just
// started goes to its new run and is not wiped by the next look. An empty frame still brings the
// refresh.
void Survey::frameWritten(const QByteArray& text) {
    updateTracks();
    if (text.isEmpty())
        return;
    // The first 64 frames of a run are kept and later ones are dropped, so the ones that mark how
    // a sequence began are not pushed out.
    for (Track& t : tracks_)
        if (t.active && t.said.size() < 64)
            t.said.append(text);
}

void Survey::observe() {
    updateTracks();
    const auto& steps = sequenceSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        here_[i] = steps[i].at(*this);
        if (here_[i] && !reached_[i]) {
            reached_[i] = true;
            // Set to 1 and not counted up: a run that returns to a step still counts as one run.
            // Adding the coverages together then gives the number of runs.
            coverage_.runs[i] = 1;
        }
    }
    for (Landing& l : landing_)
        land(l);
}

bool Survey::holdsNamed(const QString& name) const {
    const int i = stepIndex(name);
    return i >= 0 && here_[static_cast<size_t>(i)];
}

// The marks belong to the one fault, so however often it is observed it counts at most once for a
// step, while a fault that lasts through three steps counts once for each.
void Survey::land(Landing& l) {
    for (size_t i = 0; i < here_.size(); ++i) {
        if (here_[i] && !l.counted[i]) {
            l.counted[i] = true;
            ++coverage_.faults[i];
        }
    }
}

// Lands at once on the steps held at the last observation. A null pointer means a momentary fault,
// which is then forgotten; any other pointer serves as an identity to find the landing again and
// is not followed.
void Survey::faultBegins(const void* lasting) {
    Landing l{lasting, std::vector<bool>(here_.size(), false)};
    land(l);
    if (lasting)
        landing_.append(std::move(l));
}

void Survey::faultEnds(const void* lasting) {
    landing_.removeIf([lasting](const Landing& l) { return l.lasting == lasting; });
}

void Survey::touched(const QString& path, const QString& kind) {
    lastTouch_[path] = world_.now();
    ++coverage_.touches[path];
    ++coverage_.kinds[kind];
}

// Asks the console's timer directly, so it also works for timers that are not tracked, such as
// tmrDelayAutocal. A timer that does not exist counts as not running.
bool Survey::running(const char* timer) const {
    const Timer* t = world_.console().timer(QString::fromLatin1(timer));
    return t && t->isActive();
}

// For a timer that is not tracked or not active this is false, so a negated test passes then. The
// predicates therefore pair it with running().
bool Survey::said(const char* timer, const char* prefix) const {
    const Track* t = track(timer);
    if (!t || !t->active)
        return false;
    for (const QByteArray& text : t->said)
        if (text.startsWith(prefix))
            return true;
    return false;
}

// Both the last look and the timer itself must say it runs, so a timer stopped since then gives -1
// at once. The time counts from the look that first saw it active.
qint64 Survey::runningFor(const char* timer) const {
    const Track* t = track(timer);
    return t && t->active && running(timer) ? world_.now() - t->since : -1;
}

bool Survey::startedInUserMode(const char* timer) const {
    const Track* t = track(timer);
    return t && t->active && t->userMode;
}

// Only direct children of the console are searched, so a control of the same name deeper inside is
// not taken for the panel.
bool Survey::panel(const char* name) const {
    const QWidget* p = world_.console().findChild<QWidget*>(QString::fromLatin1(name),
                                                            Qt::FindDirectChildrenOnly);
    return p && p->isVisible();
}

bool Survey::shown(const char* name) const {
    const QWidget* w = world_.resolve(QString::fromLatin1(name));
    return w && w->isVisible();
}

bool Survey::helpIs(const QString& text) const {
    const QWidget* help = world_.resolve(QStringLiteral("lblHelp"));
    return help && help->isVisible() && ui::text(help) == text;
}

bool Survey::helpStartsWith(const QString& text) const {
    const QWidget* help = world_.resolve(QStringLiteral("lblHelp"));
    return help && help->isVisible() && ui::text(help).startsWith(text);
}

qint64 Survey::sinceTouch(const char* path) const {
    const auto it = lastTouch_.find(QString::fromLatin1(path));
    return it == lastTouch_.end() ? -1 : world_.now() - it.value();
}

} // namespace chaos
