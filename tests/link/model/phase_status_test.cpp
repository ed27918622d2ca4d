/*
 * Feeds reply lines to the generator model over a fake serial line and checks what follows: phase,
 * operating mode, phase mask, panel items, raised signals and queued commands. PhaseStatus tests
 * begin with the poll timer stopped, though a phase reply may start it again; StatusPoll tests
 * leave it running and count its ticks in simulated time; SoftwareSync tests start the model with
 * a command line. State carries over from one reply to the next, so the order of replies is part
 * of each test. Tests that compare the queue first call takeQueued to drop what earlier replies
 * and commands left there.
 */
#include "model_test_support.h"

namespace {

using Frame = ModelFixture::Frame;
using Frames = QList<Frame>;

// Adds nothing to ModelTest, whose SetUp opens the port, stops the poll timer and forgets what was
// written. Events are still off here, so a test that expects a gated signal has to switch them on.
struct PhaseStatus : ModelTest {};

// ---- phase reply ---------------------------------------------------------------------------

TEST_F(PhaseStatus, ThePhaseMaskFollowsThePhaseCode) {
    // For phases 1 to 14 the mask has the single bit 1 << (phase - 1): phase 13 gives 1 << 12 =
    // 4096. Zero and negative phases give 0.
    struct Case {
        const char* value;
        qint32 phase;
        qint32 mask;
    };
    // The value is read as a number with blanks in front allowed and the fraction cut off, so "
    // 6.9" is phase 6 with mask 1 << 5 = 32.
    const Case cases[] = {
        {"2", 2, 2},
        {"13", 13, 4096},
        {"1", 1, 1},
        {"0", 0, 0},
        {"-3", -3, 0},
        {"14", 14, 8192},
        {" 6.9", 6, 32},
        {"-0", 0, 0},
        {"8", 8, 128},
        // Past the phase table (noise read as a phase): every message passes, the status
        // request among them, so the next report is heard.
        {"15", 15, 0},
        {"27", 27, 0},
        {"31", 31, 0},
    };
    // All rows run on one model. Neighbouring rows differ in phase, because a phase equal to the
    // current one is not worked again.
    for (const Case& c : cases) {
        f.reply(QByteArray("ST") + c.value);
        EXPECT_EQ(model.GeneratorPhase(), c.phase) << c.value;
        EXPECT_EQ(ModelTestAccess::phaseMask(model), c.mask) << c.value;
    }
}

// Phase 32 would need 1 << 31 = 2147483648, one more than a qint32 can hold. The phase number is
// stored, but the mask stays at the 2 that ST2 set, and commands go on being judged by it.
TEST_F(PhaseStatus, APhaseWithoutA32BitMaskIsStoredButKeepsTheMaskAndRaisesNothing) {
    model.setEventEnabled(true);
    f.reply("ST2");
    // The spy is attached after ST2, so that only ST32 could raise something here.
    QSignalSpy phase(f.events(), &BrontixSerialEvents::GeneratorPhaseChange);
    f.reply("ST32");
    EXPECT_EQ(model.GeneratorPhase(), 32);
    EXPECT_EQ(ModelTestAccess::phaseMask(model), 2);
    EXPECT_EQ(phase.size(), 0);
    // The status poll can still ask, so the next phase is learnt.
    model.GeneratorPhaseRequest();
    EXPECT_EQ(queuedOf(model).size(), 1);
}

// A command passes when its mask shares a bit with the current phase's mask. In phase 2 the phase
// mask is 2: 130 & 2 = 2 passes, while 128 & 2 = 0 is dropped and reported through WrongPhase.
TEST_F(PhaseStatus, BeforeTheFirstPhaseEveryCommandPassesAfterwardsOnlyItsPhases) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    model.Configuration(true);    // mask 130: Normal Operation and Configuration
    model.DefaultConfiguration(); // mask 128: Configuration only
    EXPECT_EQ(wrong.size(), 0);
    takeQueued();
    f.reply("ST2");
    takeQueued();
    model.Configuration(true);
    model.DefaultConfiguration();
    ASSERT_EQ(wrong.size(), 1);
    // The signal's argument is the text of the dropped command, which shows that
    // DefaultConfiguration was refused and Configuration was not.
    EXPECT_EQ(wrong.first().at(0).toString(), "CFD");
}

// Codes 1, 2, 6, 8 and 9 set the operating mode to themselves; the others in the table leave it as
// it was. The order of the rows therefore matters: 10 and 7 expect 6 only because they follow 6,
// and 11, 12, 13 and 20 expect 9 because they follow 9.
TEST_F(PhaseStatus, EachCodeShowsItsCaptionAndTheStablePhasesSetTheOperatingMode) {
    struct Case {
        qint32 code;
        const char* caption;
        qint32 operatingMode;
    };
    const Case cases[] = {
        {1, "Initialization", 1},   {2, "Normal Operation", 2},
        {3, "Preparation", 2},      {4, "RAD Exposure", 2},
        {5, "FL Exposure", 2},      {6, "Calibration", 6},
        {10, "Tube Too Hot", 6},    {7, "ERROR", 6},
        {8, "Configuration", 8},    {9, "Autocalibration", 9},
        {11, "Confirm/Dismiss", 9}, {12, "Autocal error", 9},
        {13, "Autocal OK", 9},      {20, "Autocal OK", 9},
    };
    for (const Case& c : cases) {
        f.reply("ST" + QByteArray::number(c.code));
        EXPECT_EQ(text(items.txtPHASE), c.caption) << c.code;
        EXPECT_EQ(model.OperatingMode(), c.operatingMode) << c.code;
    }
}

// A phase equal to the current one normally ends early: the no-answer count goes back to 0 and no
// signal is raised. Phase 7 is worked in full at each report, signal and error code request
// included.
TEST_F(PhaseStatus, ARepeatedPhaseOnlyResetsTheNoAnswerCountButErrorPhasesRunAgain) {
    model.setEventEnabled(true);
    QSignalSpy phase(f.events(), &BrontixSerialEvents::GeneratorPhaseChange);
    f.reply("ST2");
    ModelTestAccess::setNoAnswerCount(model, 12);
    // Calls the handler itself, with the value and no key, so the reset to 0 is the handler's own
    // work and not that of the reception before it.
    model.fmessGeneratorPhase("2");
    EXPECT_EQ(ModelTestAccess::noAnswerCount(model), 0);
    EXPECT_EQ(phase.size(), 1);

    takeQueued();
    f.reply("ST7");
    f.reply("ST7");
    // One signal from ST2 and one from each of the two ST7 reports.
    EXPECT_EQ(phase.size(), 3);
    EXPECT_EQ(phase.at(2).at(0).toInt(), 7);
    // The error code is asked for at each report; the queue keeps one request at a time.
    EXPECT_EQ(queuedOf(model), (QList<Queued>{{"ER?", AllPhases, 350, false}}));
    // The request goes out after its 350 ms time-out, so 400 ms empties the queue. The next ST7
    // can then queue a second ER? instead of meeting one that still waits.
    f.advance(400);
    f.reply("ST7");
    f.advance(400);
    EXPECT_EQ(f.writtenTexts(), (QList<QByteArray>{"ER?", "ER?"}));
    EXPECT_EQ(phase.size(), 4);
}

// Switching events off holds back only the signal; the phase is stored all the same.
TEST_F(PhaseStatus, EventsOffThePhaseIsFollowedSilently) {
    QSignalSpy phase(f.events(), &BrontixSerialEvents::GeneratorPhaseChange);
    f.reply("ST2");
    EXPECT_EQ(model.GeneratorPhase(), 2);
    EXPECT_EQ(phase.size(), 0);
}

// Fills as much state as possible, partly through replies and partly by hand, then checks that a
// single ST1 puts it back. Anything new that initialisation must forget should be given a value
// before ST1 here, otherwise its check would pass without any reset.
TEST_F(PhaseStatus, InitialisationResetsTheModelAndThePanel) {
    model.setEventEnabled(true);
    replies({"ST2", "WS3", "HE40", "KV80", "MA200", "FO11", "WM6", "ER12"});
    items.SelectMainPage(3);
    items.cmbTM[1]->show();
    items.txtRotorWarning->show();
    ModelTestAccess::aec(model).fields = {true, true, true};
    ModelTestAccess::aec(model).digitalAec = true;
    ModelTestAccess::fluoro(model).contrast = 5;
    ModelTestAccess::fluoro(model).highDose = true;
    ModelTestAccess::service(model).autocalState = 4;
    ModelTestAccess::errors(model).currentErrorCode = 12;
    // Started by hand, so that the inactive timer below can only be the result of ST1.
    f.timer("timerStatusUpdate").start();

    f.reply("ST1");

    EXPECT_EQ(model.GeneratorPhase(), 1);
    EXPECT_EQ(model.OperatingMode(), 1);
    EXPECT_EQ(text(items.txtPHASE), "Initialization");
    EXPECT_FALSE(f.timer("timerStatusUpdate").isActive());
    // Only the read-outs are blanked. The value behind them survives, as the 80 from KV80 shows.
    EXPECT_EQ(model.KVPDisplay(), "");
    EXPECT_EQ(model.MADisplay(), "");
    EXPECT_EQ(model.KVP(), 80) << "the values stay";
    // The reset value is -1, which stands for a focus not yet reported and is different from a
    // reported 0. FO11 had set these before.
    EXPECT_EQ(ModelTestAccess::technique(model).smallFocus, -1);
    EXPECT_EQ(ModelTestAccess::technique(model).largeFocus, -1);
    EXPECT_EQ(ModelTestAccess::aec(model).fields, (std::array<bool, 3>{}));
    EXPECT_FALSE(ModelTestAccess::aec(model).digitalAec);
    EXPECT_EQ(ModelTestAccess::fluoro(model).contrast, -1);
    EXPECT_FALSE(ModelTestAccess::fluoro(model).highDose);
    EXPECT_EQ(model.WorkingMode(), 0);
    EXPECT_EQ(model.AutocalState(), 0);
    EXPECT_EQ(ModelTestAccess::errors(model).currentErrorCode, 0);

    for (PanelItem* t : items.textBoxes()) {
        // The phase box is the one text box that is not emptied, as it already shows the new
        // caption.
        if (t != items.txtPHASE) {
            EXPECT_EQ(text(t), "") << t;
        }
    }
    // Buttons count from 0 and workstations from 1, so index 2 is the workstation 3 reported
    // above.
    EXPECT_EQ(color(items.cmbWS[2]), ui::ButtonFace);
    EXPECT_EQ(color(items.cmbMainMenu[0]), ui::PaleYellow);
    EXPECT_EQ(color(items.cmbMainMenu[3]), ui::ButtonFace);
    EXPECT_EQ(color(items.cmbServiceMenu[0]), ui::ButtonFace) << "the main menu is shown";
    EXPECT_EQ(color(items.cmbMinimize), ui::PaleYellow);
    EXPECT_FALSE(items.fraMainMenuItem[0]->isHidden());
    EXPECT_TRUE(items.fraMainMenuItem[3]->isHidden());
    EXPECT_FALSE(items.fraMainMenu->isHidden());
    EXPECT_TRUE(items.fraServiceMenu->isHidden());
    for (const auto& w : items.warnings())
        EXPECT_TRUE(w.label->isHidden());
    EXPECT_FALSE(enabled(items.cmbKVPCalUp));

    // The workstation was forgotten: the same one reported again is news.
    QSignalSpy ws(f.events(), &BrontixSerialEvents::WorkstationChange);
    f.reply("WS3");
    EXPECT_EQ(ws.size(), 1);
}

// The request's mask 34 is 32 + 2, phases 6 and 2. It passes only if ST2 changes the phase mask
// before it queues the request: with phase 1's mask still in force, 34 & 1 = 0 would drop it and
// raise WrongPhase.
TEST_F(PhaseStatus, NormalOperationAfterInitialisationAsksForTheMaximumDensity) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    f.reply("ST1");
    takeQueued();
    f.reply("ST2");
    EXPECT_EQ(queuedOf(model), (QList<Queued>{{"MD?", 34, 350, false}}));
    EXPECT_EQ(wrong.size(), 0);
    // ST1 stops the poll, and the change to Normal Operation starts it again.
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
}

// The technique values arrive while in calibration, so there is something to clear when phase 2
// returns.
TEST_F(PhaseStatus, NormalOperationAfterCalibrationRestoresTheTechniqueControls) {
    replies({"ST2", "ST6", "KV70", "MA100", "FO11"});
    EXPECT_FALSE(enabled(items.cmbKVPUp));
    EXPECT_EQ(color(items.cmbCalibration), ui::PaleYellow);
    f.reply("ST2");
    EXPECT_TRUE(enabled(items.cmbKVPUp));
    EXPECT_TRUE(enabled(items.cmbDoseAccumulated));
    EXPECT_EQ(color(items.cmbCalibration), ui::ButtonFace);
    EXPECT_EQ(model.KVPDisplay(), "");
    EXPECT_EQ(model.MADisplay(), "");
    // After the change both focus states are -1, and the getters report such an unknown focus as
    // true.
    EXPECT_TRUE(model.SmallFocus());
    EXPECT_TRUE(model.LargeFocus()) << "both states -1: not reported";
}

// Two of the read-outs are filled by hand and the rest by replies in phase 8, then ST2 must empty
// them.
TEST_F(PhaseStatus, NormalOperationAfterConfigurationClearsTheConfigurationReadOuts) {
    replies({"ST2", "ST8", "TU2", "WM4", "IC3", "WSI1"});
    items.txtCfgKVTracking->setText("5");
    items.txtRAD_RF->setText("RF");
    items.cmbAECFieldCenter[1]->highlight();
    items.cmbAECFieldCenter[0]->highlight();
    EXPECT_EQ(text(items.txtCfgTube), "2");
    f.reply("ST2");
    for (PanelItem* t : {items.txtCfgTube, items.txtCfgWorkingMode, items.txtCfgAECIC,
                         items.txtCfgKVTracking, items.txtRAD_RF})
        EXPECT_EQ(text(t), "") << t;
    // Not everything is wiped: the interlock read-out keeps the value from WSI1, and entry 0 of
    // the field buttons keeps its highlight.
    EXPECT_EQ(text(items.txtCfgWSInterlock), "1");
    EXPECT_EQ(color(items.cmbConfiguration), ui::ButtonFace);
    EXPECT_EQ(color(items.cmbAECFieldCenter[1]), ui::ButtonFace);
    EXPECT_EQ(color(items.cmbAECFieldCenter[0]), ui::PaleYellow);
}

// Entering calibration sets up the whole page, but only when the operating mode changes to 6.
// Preparation leaves the operating mode alone, so a return from it to phase 6 is not a new entry.
TEST_F(PhaseStatus, CalibrationShowsTheCalibrationPageWithItsControls) {
    replies({"ST2", "INFhello"});
    f.reply("ST6");
    EXPECT_EQ(model.OperatingMode(), 6);
    EXPECT_EQ(color(items.cmbCalibration), ui::PaleYellow);
    EXPECT_FALSE(items.fraServiceMenu->isHidden());
    EXPECT_TRUE(items.fraMainMenu->isHidden());
    EXPECT_FALSE(items.fraServiceMenuItem[1]->isHidden());
    EXPECT_EQ(color(items.cmbServiceMenu[1]), ui::PaleYellow);
    EXPECT_TRUE(enabled(items.cmbKVPCalUp));
    EXPECT_TRUE(enabled(items.cmbAutocalibration));
    EXPECT_FALSE(enabled(items.cmbKVPUp));
    EXPECT_TRUE(items.cmbToggleFocusConfirm->isHidden());
    EXPECT_TRUE(items.cmbAutocalConfirm->isHidden());
    // The text that INFhello had put there is cleared on entry.
    EXPECT_EQ(text(items.txtInfo), "");

    // Back from an exposure the calibration set-up stays as the technician left it.
    replies({"ST3", "KV70"});
    // Disabled as a marker: if the second ST6 ran the set-up again, this button would come back
    // enabled.
    items.cmbKVPCalUp->setEnabled(false);
    f.reply("ST6");
    EXPECT_FALSE(enabled(items.cmbKVPCalUp));
    // In calibration the tube voltage reply also fills the calibration page's own box.
    EXPECT_EQ(text(items.txtKVPCal), "70");
}

TEST_F(PhaseStatus, ConfigurationInTheConsoleLeavesOnlyWhatConfigurationNeeds) {
    // This setting makes the difference to the next test: with it, phase 8 hides the configuration
    // button and locks the service menu.
    model.setFromGUI(true);
    f.reply("ST2");
    // Disabled first, so that the check below shows phase 8 enabling them and not merely leaving
    // them enabled.
    for (PanelItem* b : items.cmbWS)
        b->setEnabled(false);
    f.reply("ST8");
    EXPECT_EQ(model.OperatingMode(), 8);
    // Although hidden, the button still gets its OFF caption and its highlight.
    EXPECT_TRUE(items.cmbConfiguration->isHidden());
    EXPECT_EQ(text(items.cmbConfiguration), "OFF");
    EXPECT_EQ(color(items.cmbConfiguration), ui::PaleYellow);
    for (PanelItem* b : items.cmbWS)
        EXPECT_TRUE(enabled(b));
    for (PanelItem* b : items.cmbServiceMenu)
        EXPECT_FALSE(enabled(b));
    EXPECT_FALSE(enabled(items.cmbGotoMainMenu));
    EXPECT_FALSE(enabled(items.fraServiceMenu));
    EXPECT_TRUE(items.cmbResetError->isHidden());
    // Configuration opens service page 0, whereas calibration opens page 1.
    EXPECT_FALSE(items.fraServiceMenuItem[0]->isHidden());
    EXPECT_TRUE(items.fraServiceMenuItem[1]->isHidden());
}

// Without setFromGUI the button stays visible with its OFF caption, and the service menu can still
// be used.
TEST_F(PhaseStatus, ConfigurationOnItsOwnKeepsThePanelWhole) {
    f.reply("ST2");
    f.reply("ST8");
    EXPECT_FALSE(items.cmbConfiguration->isHidden());
    EXPECT_EQ(text(items.cmbConfiguration), "OFF");
    EXPECT_TRUE(enabled(items.cmbServiceMenu[0]));
    EXPECT_FALSE(items.fraServiceMenuItem[0]->isHidden());
}

TEST_F(PhaseStatus, AutocalibrationAndTheConfirmDismissPhase) {
    replies({"ST2", "ST6"});
    // Moves away from service page 1 and back to the main menu, so that ST9 has to select page 1
    // itself.
    items.SelectServicePage(2);
    items.ShowMainMenu();
    f.reply("ST9");
    EXPECT_EQ(model.OperatingMode(), 9);
    EXPECT_FALSE(items.fraServiceMenuItem[1]->isHidden());
    EXPECT_TRUE(items.fraServiceMenuItem[2]->isHidden());
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());

    QSignalSpy confirm(f.events(), &BrontixSerialEvents::AutocalConfirmDismiss);
    // Both items are shown by hand, because hidden ones would pass the checks below even if ST11
    // did nothing to them.
    items.cmbToggleFocusConfirm->show();
    items.fraResetExposureCounter->show();
    f.reply("ST11");
    EXPECT_EQ(confirm.size(), 1) << "raised with events off";
    EXPECT_TRUE(items.cmbToggleFocusConfirm->isHidden());
    EXPECT_FALSE(items.cmbAutocalConfirm->isHidden());
    EXPECT_FALSE(items.cmbAutocalDismiss->isHidden());
    EXPECT_EQ(color(items.cmbAutocalConfirm), ui::PaleYellow);
    EXPECT_EQ(color(items.cmbAutocalDismiss), ui::PaleYellow);
    EXPECT_TRUE(items.fraResetExposureCounter->isHidden());
    EXPECT_EQ(model.OperatingMode(), 9);

    f.reply("INFrunning");
    // ST13 empties the information box; the text before it was received in phase 11.
    f.reply("ST13");
    EXPECT_EQ(text(items.txtInfo), "");
}

// ---- start-up --------------------------------------------------------------------------------

TEST(PhaseStatusStartUp, ThePanelStartsOnTheRadPageWithEverythingEmpty) {
    // Uses the bare fixture and never opens the port, so these are the values the model has from
    // its construction, before any reply or initialisation.
    ModelFixture f;
    PanelItems& items = f.model().items();
    EXPECT_FALSE(items.fraMainMenu->isHidden());
    EXPECT_TRUE(items.fraServiceMenu->isHidden());
    // Only page 0 of the main menu is visible, while all service pages are hidden until a phase
    // selects one.
    for (int i = 0; i < PanelItems::MainPageCount; ++i)
        EXPECT_EQ(items.fraMainMenuItem[i]->isHidden(), i != 0) << i;
    for (PanelItem* page : items.fraServiceMenuItem)
        EXPECT_TRUE(page->isHidden());
    for (PanelItem* b : items.buttons()) {
        // Three buttons start highlighted, the first service button among them even though its
        // menu is hidden. After ST1 that one is plain.
        const bool selected =
            b == items.cmbMainMenu[0] || b == items.cmbServiceMenu[0] || b == items.cmbMinimize;
        EXPECT_EQ(color(b), selected ? ui::PaleYellow : ui::ButtonFace) << b;
    }
    for (PanelItem* t : items.textBoxes())
        EXPECT_EQ(text(t), "") << t;
    for (PanelItem* b : items.cmbTM)
        EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(items.lblWarning->isHidden());
    for (const auto& w : items.warnings())
        EXPECT_TRUE(w.label->isHidden());
    EXPECT_TRUE(items.cmdSWExposure->isHidden());
    EXPECT_FALSE(enabled(items.cmbKVPCalUp));
    EXPECT_FALSE(enabled(items.cmbAutocalibration));
    EXPECT_TRUE(items.fraResetExposureCounter->isHidden());
    EXPECT_EQ(items.comboReadExposureCounter->currentIndex(), 0);
    EXPECT_EQ(items.comboResetExposureCounter->currentIndex(), 0);

    // Here -1 means that no phase has been reported yet. It has to differ from 0, which the
    // generator can send as ST0.
    EXPECT_EQ(f.model().GeneratorPhase(), -1);
    EXPECT_EQ(f.model().OperatingMode(), -1);
    EXPECT_TRUE(f.model().RXEnable());
    EXPECT_FALSE(f.model().StatusUpdateEnable());
    EXPECT_FALSE(f.timer("timerStatusUpdate").isActive());
    EXPECT_EQ(f.timer("timerStatusUpdate").interval(), 1000);
}

// ---- status poll ---------------------------------------------------------------------------

struct StatusPoll : ModelTest {
    // Leaves out ModelTest::SetUp on purpose, since that would stop the timer these tests depend
    // on.
    void SetUp() override {
        f.open(); // the poll runs and will ask for the heat first
        f.clearWritten();
        model.setStatusUpdateEnable(true);
    }
    // Each request goes out one time-out after its tick, and an empty queue gives the poll a
    // fresh second: the poll ticks every 1350 ms while nothing else is sent.
    static constexpr int Period = 1350;
};

// The first tick comes at 1000 and its frame at 1350. The next tick is a second later at 2350,
// with its frame at 2700. The advance adds up to 1000 + 4050 + 350 = 5400, just enough for the
// fourth frame.
TEST_F(StatusPoll, AlternatesHeatAndPhaseStartingWithTheHeatAfterOpening) {
    f.advance(1000 + 3 * Period + 350);
    EXPECT_EQ(f.written(), (Frames{{1350, "HU"}, {2700, "ST"}, {4050, "HU"}, {5400, "ST"}}));
    EXPECT_EQ(f.timer("timerStatusUpdate").interval(), 1000);
}

// The count rises by one at each tick and any reply clears it. Tick 30 at 40150 ms brings it to 30
// without an error; tick 31 at 41500 ms passes the limit.
TEST_F(StatusPoll, ThirtySilentTicksRaiseNothingTheThirtyFirstRaisesTheNoAnswerErrorOnce) {
    f.reply("ST2");
    // Kept for comparison, because the error changes the phase but must not touch the mask.
    const qint32 mask = ModelTestAccess::phaseMask(model);
    QSignalSpy error(f.events(), &BrontixSerialEvents::GeneratorERROR);
    // The reply came at 0; tick n falls at 1000 + (n - 1) * 1350.
    f.advance(1000 + 29 * Period);
    EXPECT_EQ(ModelTestAccess::noAnswerCount(model), 30);
    EXPECT_EQ(error.size(), 0);
    EXPECT_EQ(model.GeneratorPhase(), 2);

    f.advance(Period);
    ASSERT_EQ(error.size(), 1) << "not gated: events are off";
    EXPECT_EQ(error.first().at(0).value<qint16>(), 33);
    EXPECT_EQ(error.first().at(1).toString(), "");
    EXPECT_EQ(error.first().at(2).value<qint16>(), 2);
    // The model sets phase 7 by itself; no ST7 came. The mask stays at phase 2's value 2 instead
    // of phase 7's 64, so the commands of Normal Operation still pass.
    EXPECT_EQ(model.GeneratorPhase(), 7);
    EXPECT_EQ(ModelTestAccess::phaseMask(model), mask);

    // The count stops at 31, which is why the error is not raised again however long the silence
    // lasts.
    f.advance(20 * Period);
    EXPECT_EQ(error.size(), 1);
    EXPECT_EQ(ModelTestAccess::noAnswerCount(model), 31);
    // 51 ticks have passed, but the last falls exactly at the end of the advance and its frame
    // would go out 350 ms later, which leaves 50 frames.
    EXPECT_EQ(f.writtenTexts().size(), 50) << "the poll goes on asking";
}

// The no-answer error left the model in phase 7, so ST2 is a change of phase again and not a
// repeat. Without that the panel would go on showing the error.
TEST_F(StatusPoll, AfterTheNoAnswerErrorNormalOperationIsWorkedAgain) {
    model.setEventEnabled(true);
    f.reply("ST2");
    f.advance(1000 + 30 * Period);
    ASSERT_EQ(model.GeneratorPhase(), 7);
    QSignalSpy phase(f.events(), &BrontixSerialEvents::GeneratorPhaseChange);
    QSignalSpy error(f.events(), &BrontixSerialEvents::GeneratorERROR);
    // Stopped by hand, so that the active timer below shows ST2 starting it.
    f.timer("timerStatusUpdate").stop();
    f.reply("ST2");
    ASSERT_EQ(phase.size(), 1);
    EXPECT_EQ(phase.first().at(0).toInt(), 2);
    EXPECT_EQ(text(items.txtPHASE), "Normal Operation");
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
    EXPECT_EQ(error.size(), 0);
    EXPECT_EQ(ModelTestAccess::noAnswerCount(model), 0);
}

// The spy is attached after the no-answer error, so the one signal it sees belongs to ST0. It is
// raised although events are off.
TEST_F(StatusPoll, AfterTheNoAnswerErrorAnUnknownPhaseRaisesTheCommunicationError) {
    f.reply("ST2");
    f.advance(1000 + 30 * Period);
    QSignalSpy error(f.events(), &BrontixSerialEvents::GeneratorERROR);
    f.reply("ST0");
    ASSERT_EQ(error.size(), 1);
    EXPECT_EQ(error.first().at(0).value<qint16>(), 0);
    EXPECT_EQ(error.first().at(1).toString(), "");
    EXPECT_EQ(error.first().at(2).value<qint16>(), 2);
    // Any reply is a sign of life: the next one raises nothing.
    f.reply("ST0");
    EXPECT_EQ(error.size(), 1);
}

TEST_F(StatusPoll, DuringFluoroscopyWithoutStatusRequestsThePollIsSilentAndDoesNotCount) {
    f.reply("ST5");
    model.setStatusRequestinFluoro(false);
    // Sixty seconds is well beyond the 31 ticks that raise the no-answer error. The count must
    // stay at 0, or a long exposure would end in that error.
    f.advance(60000);
    EXPECT_TRUE(f.writtenTexts().isEmpty());
    EXPECT_EQ(ModelTestAccess::noAnswerCount(model), 0);

    model.setStatusRequestinFluoro(true);
    // One period covers the next tick and the 350 ms its frame needs, hence exactly one frame and
    // a count of one.
    f.advance(Period);
    EXPECT_EQ(f.writtenTexts().size(), 1);
    EXPECT_EQ(ModelTestAccess::noAnswerCount(model), 1);
}

// Both flags must be set for a tick to send. A tick that sends nothing does not count as
// unanswered either, so the frame number serves for both checks.
TEST_F(StatusPoll, SendsOnlyWhileEnabledAndReleased) {
    struct Case {
        bool enabled;
        bool released;
        int frames;
    };
    for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        model.setStatusUpdateEnable(c.enabled);
        // Must come after setStatusUpdateEnable, which sets the release flag to its own value and
        // would overwrite this one. The end of the test checks that coupling.
        ModelTestAccess::setPollRelease(model, c.released);
        ModelTestAccess::setNoAnswerCount(model, 0);
        f.clearWritten();
        // Gives each row a full second from here, whatever was left of the previous row's
        // interval.
        f.timer("timerStatusUpdate").restart(1000);
        f.advance(1000 + 350);
        EXPECT_EQ(f.writtenTexts().size(), c.frames) << c.enabled << c.released;
        EXPECT_EQ(ModelTestAccess::noAnswerCount(model), c.frames) << c.enabled << c.released;
    }
    model.setStatusUpdateEnable(false);
    EXPECT_FALSE(ModelTestAccess::pollRelease(model));
    model.setStatusUpdateEnable(true);
    EXPECT_TRUE(ModelTestAccess::pollRelease(model));
}

TEST_F(StatusPoll, TheFirstTickIntervalIsTheConfiguredOneThenOneSecond) {
    ModelFixture g;
    g.model().setStatusUpdateInterval(3000);
    EXPECT_EQ(g.timer("timerStatusUpdate").interval(), 1000) << "setting only stores it";
    // A port opened behind the control's back never set the heat request first.
    g.serial().open();
    g.model().setStatusUpdateEnable(true);
    g.reply("ST2");
    g.advance(1000 + 350);
    // The frame at 1350 puts the tick at 1000; a tick after the stored 3000 would have given 3350.
    // It asks for the phase, not the heat, because the fixture's open was not used.
    EXPECT_EQ(g.written(), (Frames{{1350, "ST"}}));
}

// ---- status replies ------------------------------------------------------------------------

TEST_F(PhaseStatus, TubeHeatIsShownUsedOrRemaining) {
    // The signal carries the same figure as the panel, so with the remaining heat chosen HE30 is
    // shown and reported as 100 - 30 = 70.
    model.setEventEnabled(true);
    QSignalSpy heat(f.events(), &BrontixSerialEvents::HUUpdate);
    f.reply("HE30");
    EXPECT_EQ(text(items.txtHU), "HU 30%");
    model.setHURemaining(true);
    EXPECT_EQ(text(items.txtHU), "HU 30%") << "only the next reply shows it";
    f.reply("HE30");
    EXPECT_EQ(text(items.txtHU), "HU 70%");
    // Not a number, so it is ignored: the signal count stays at two.
    f.reply("HE x");
    ASSERT_EQ(heat.size(), 2);
    EXPECT_EQ(heat.at(0).at(0).value<qint16>(), 30);
    EXPECT_EQ(heat.at(1).at(0).value<qint16>(), 70);

    model.setEventEnabled(false);
    f.reply("HE 5");
    // A blank before the number is accepted, and 100 - 5 = 95 is shown even with events off; only
    // the signal is held back.
    EXPECT_EQ(text(items.txtHU), "HU 95%");
    EXPECT_EQ(heat.size(), 2);
}

TEST_F(PhaseStatus, ExposureSignalsAreReportedAsBooleans) {
    model.setEventEnabled(true);
    struct Case {
        const char* key;
        // A pointer to the signal lets one loop check all five keys, which share the same rules.
        void (BrontixSerialEvents::*signal)(bool);
    };
    const Case cases[] = {
        {"PS", &BrontixSerialEvents::PrepSignalStatusChange},
        {"SF", &BrontixSerialEvents::PrepSpotFilmSignalStatusChange},
        {"PR", &BrontixSerialEvents::ReadyStatusChange},
        {"XS", &BrontixSerialEvents::XRaySignalStatusChange},
        {"XR", &BrontixSerialEvents::XRayStatusChange},
    };
    for (const Case& c : cases) {
        QSignalSpy spy(f.events(), c.signal);
        // Six values give four signals: the empty text and "on" are no numbers and are ignored,
        // 2.5 counts as true because it is not zero, and -0 is false.
        for (const char* v : {"1", "0", "2.5", "", "on", "-0"})
            f.reply(QByteArray(c.key) + v);
        ASSERT_EQ(spy.size(), 4) << c.key;
        EXPECT_EQ(spy.at(0).at(0).toBool(), true) << c.key;
        EXPECT_EQ(spy.at(1).at(0).toBool(), false) << c.key;
        EXPECT_EQ(spy.at(2).at(0).toBool(), true) << c.key;
        EXPECT_EQ(spy.at(3).at(0).toBool(), false) << c.key;
        model.setEventEnabled(false);
        f.reply(QByteArray(c.key) + "1");
        EXPECT_EQ(spy.size(), 4) << c.key;
        model.setEventEnabled(true);
    }
}

// The value has to fit a qint16. 40000 is above 32767 and is dropped like the text x, leaving two
// signals from four replies.
TEST_F(PhaseStatus, ExposureEndCarriesTheValue) {
    model.setEventEnabled(true);
    QSignalSpy end(f.events(), &BrontixSerialEvents::ExposureEnd);
    for (const char* v : {"3", "40000", "x", " -2"})
        f.reply(QByteArray("XE") + v);
    ASSERT_EQ(end.size(), 2);
    EXPECT_EQ(end.at(0).at(0).value<qint16>(), 3);
    EXPECT_EQ(end.at(1).at(0).value<qint16>(), -2);
}

// These two keys compare text and do not read a number: 00, a blank before the 0 and even an empty
// value all mean on. The exposure signals above treat an empty value differently and ignore it.
TEST_F(PhaseStatus, OnlyTheExactTextZeroSwitchesHcfAndTomoAutoOff) {
    model.setEventEnabled(true);
    QSignalSpy hcf(f.events(), &BrontixSerialEvents::HCFmodeChange);
    QSignalSpy tomo(f.events(), &BrontixSerialEvents::TomoAutoChange);
    for (const char* v : {"00", "0", "", " 0", "1"}) {
        f.reply(QByteArray("HCF") + v);
        f.reply(QByteArray("TA") + v);
    }
    // One entry for each value above, in the same order. Repeats are not filtered out, so the
    // index of the signal is the index of the value.
    const QList<bool> expected{true, false, true, true, true};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hcf.at(i).at(0).toBool(), expected[i]) << i;
        EXPECT_EQ(tomo.at(i).at(0).toBool(), expected[i]) << i;
    }
}

// Blanks at both ends and the angle brackets must survive unchanged, and an empty value clears the
// box.
TEST_F(PhaseStatus, InformationTextIsShownAsReceived) {
    f.reply("INF  Tube <b>2</b> ready ");
    EXPECT_EQ(text(items.txtInfo), "  Tube <b>2</b> ready ");
    f.reply("INF");
    EXPECT_EQ(text(items.txtInfo), "");
}

TEST_F(PhaseStatus, TheExposureEnableIsAnsweredAndFollowed) {
    QSignalSpy rx(f.events(), &BrontixSerialEvents::RXEnable);
    f.reply("ST6");
    takeQueued();
    f.reply("RX?");
    // The answer is the model's current state and may go out in any phase, unlike a request made
    // through setRXEnable.
    EXPECT_EQ(queuedOf(model), (QList<Queued>{{"RX1", AllPhases, 350, false}}));
    takeQueued();

    f.reply("RX0");
    EXPECT_FALSE(model.RXEnable());
    // Not a number, so the state stays false and no signal is raised; the next answer is therefore
    // RX0.
    f.reply("RXyes");
    model.setHandshaking(true);
    f.reply("RX?");
    EXPECT_EQ(queuedOf(model), (QList<Queued>{{"RX0", AllPhases, 350, true}}));
    takeQueued();
    f.reply("RX 3");
    EXPECT_TRUE(model.RXEnable());
    ASSERT_EQ(rx.size(), 2) << "not gated";
    EXPECT_FALSE(rx.at(0).at(0).toBool());
    EXPECT_TRUE(rx.at(1).at(0).toBool());

    model.setRXEnable(false);
    EXPECT_FALSE(model.RXEnable()) << "kept at once";
    // Mask 9190 is 2 + 4 + 32 + 64 + 128 + 256 + 512 + 8192, that is phases 2, 3, 6, 7, 8, 9, 10
    // and 14. The current phase 6 with its bit 32 is among them.
    EXPECT_EQ(queuedOf(model), (QList<Queued>{{"RX0", 9190, 350, true}}));
    // The same again while it waits is one request; after the opposite one it is a new one,
    // so that the generator ends as asked last.
    model.setRXEnable(false);
    model.setRXEnable(true);
    model.setRXEnable(false);
    // A new request is compared with the latest one waiting, not with the whole queue. Otherwise
    // the last RX0 would be merged with the first, and the generator would end with RX1.
    EXPECT_EQ(queuedOf(model),
              (QList<Queued>{
                  {"RX0", 9190, 350, true}, {"RX1", 9190, 350, true}, {"RX0", 9190, 350, true}}));
}

TEST_F(PhaseStatus, TheExposureQuestionIsAnsweredWithTheRequestStillQueued) {
    // Close's disable has gone out and been echoed; the closing's enable still waits. The
    // answer must not be the echo, or it would undo the enable once the program has gone.
    f.reply("ST2");
    model.setHandshaking(true);
    takeQueued();
    // Queues RX1, which is still waiting when the late RX0 arrives.
    model.setRXEnable(true);
    f.reply("RX0");
    f.reply("RX?");
    // Both entries say RX1 but their masks differ: the first is the request, the second the answer
    // to RX?. Equal text must not cause the answer to be left out.
    EXPECT_EQ(queuedOf(model),
              (QList<Queued>{{"RX1", 9190, 350, true}, {"RX1", AllPhases, 350, true}}));
}

// A workstation equal to the current one raises nothing; a new one first takes the highlight off
// the old button.
TEST_F(PhaseStatus, TheWorkstationReplyMovesTheHighlight) {
    model.setEventEnabled(true);
    QSignalSpy ws(f.events(), &BrontixSerialEvents::WorkstationChange);
    f.reply("WS3");
    f.reply("WS3");
    EXPECT_EQ(ws.size(), 1);
    EXPECT_EQ(color(items.cmbWS[2]), ui::PaleYellow);
    f.reply("WS 5");
    EXPECT_EQ(color(items.cmbWS[2]), ui::ButtonFace);
    EXPECT_EQ(color(items.cmbWS[4]), ui::PaleYellow);
    // A workstation without a button is kept and reported, nothing highlighted.
    f.reply("WS9");
    EXPECT_EQ(color(items.cmbWS[4]), ui::ButtonFace);
    for (PanelItem* b : items.cmbWS)
        EXPECT_EQ(color(b), ui::ButtonFace);
    // Neither of these two is taken: x is no number and 70000 does not fit in 16 bits. That leaves
    // four signals, for 3, 5, 9 and 1.
    f.reply("WSx");
    f.reply("WS70000");
    f.reply("WS1");
    EXPECT_EQ(color(items.cmbWS[0]), ui::PaleYellow);
    ASSERT_EQ(ws.size(), 4);
    EXPECT_EQ(ws.at(1).at(0).toInt(), 5);
    EXPECT_EQ(ws.at(2).at(0).toInt(), 9);
    EXPECT_EQ(ws.at(3).at(0).toInt(), 1);
}

TEST_F(PhaseStatus, WorkstationConfigurationReadOuts) {
    // The number is shown, not the text received: 02 becomes 2, and 1.6 is rounded to 2, whereas a
    // phase value has its fraction cut off.
    replies({"WSI 02", "WSF1.6", "WSS1"});
    EXPECT_EQ(text(items.txtCfgWSInterlock), "2");
    EXPECT_EQ(text(items.txtCfgFailSafe), "2");
    EXPECT_EQ(text(items.txtCfgSyncType), "SW");
    // A value that is missing or no number leaves the old read-out in place, while WSS0 is valid
    // and changes the type to HW.
    replies({"WSIx", "WSF", "WSS0"});
    EXPECT_EQ(text(items.txtCfgWSInterlock), "2");
    EXPECT_EQ(text(items.txtCfgFailSafe), "2");
    EXPECT_EQ(text(items.txtCfgSyncType), "HW");
    f.reply("WSSx");
    EXPECT_EQ(text(items.txtCfgSyncType), "HW");
}

// ---- temporary user view -------------------------------------------------------------------

TEST_F(PhaseStatus, TheUserViewOpensOnlyInCalibrationAndClosesOnlyInNormalOperation) {
    // In phase 2 the request to open is ignored without a trace: the flag, the selected page and
    // the service menu button stay as they were.
    f.reply("ST2");
    items.SelectMainPage(1);
    model.setTempUserMode(true);
    EXPECT_FALSE(model.TempUserMode());
    EXPECT_FALSE(items.fraMainMenuItem[1]->isHidden());
    EXPECT_TRUE(enabled(items.cmbGotoServiceMenu));

    f.reply("ST6");
    // Shown by hand, so that its hiding by the user view can be seen.
    items.cmbTM[0]->show();
    model.setTempUserMode(true);
    EXPECT_TRUE(model.TempUserMode());
    EXPECT_FALSE(items.fraMainMenu->isHidden());
    EXPECT_TRUE(items.fraServiceMenu->isHidden());
    EXPECT_FALSE(items.fraMainMenuItem[0]->isHidden());
    EXPECT_TRUE(items.fraMainMenuItem[1]->isHidden());
    EXPECT_EQ(color(items.cmbMainMenu[0]), ui::PaleYellow);
    EXPECT_EQ(color(items.cmbMainMenu[1]), ui::ButtonFace);
    EXPECT_TRUE(items.cmbTM[0]->isHidden());
    EXPECT_TRUE(items.lblWarning->isHidden());
    EXPECT_TRUE(items.fraReadExposureCounter->isHidden());
    EXPECT_TRUE(items.fraDosemeter->isHidden());
    EXPECT_FALSE(enabled(items.cmbGotoServiceMenu));
    EXPECT_FALSE(enabled(items.cmbMainMenu[2]));

    // The phase is still 6, so closing is refused. It takes ST2 first and then a second call, as
    // below.
    model.setTempUserMode(false);
    EXPECT_TRUE(model.TempUserMode()) << "only Normal Operation ends it";

    f.reply("ST2");
    model.setTempUserMode(false);
    EXPECT_FALSE(model.TempUserMode());
    EXPECT_TRUE(items.cmbTM[0]->isHidden()) << "technique mode 4: no technique mode buttons";
    EXPECT_FALSE(items.fraServiceMenu->isHidden());
    // Closing goes back to the service menu with page 1, the page that calibration had opened.
    EXPECT_FALSE(items.fraServiceMenuItem[1]->isHidden());
    EXPECT_FALSE(items.fraReadExposureCounter->isHidden());
    EXPECT_FALSE(items.fraDosemeter->isHidden());
    EXPECT_TRUE(enabled(items.cmbGotoServiceMenu));
    EXPECT_TRUE(enabled(items.cmbMainMenu[2]));
}

TEST(PhaseStatusUserView, ClosingTheUserViewShowsTheTechniqueModesTheGeneratorHas) {
    // The file sets the technique mode to 1 in place of the 4 met in the test above, and in that
    // mode closing brings the technique mode buttons and the warning label back.
    ModelFixture f(ModelFixture::Files{{"temp.ini", "[TM]\nTM=1\n"}});
    f.open();
    PanelItems& items = f.model().items();
    f.reply("ST6");
    f.model().setTempUserMode(true);
    f.reply("ST2");
    f.model().setTempUserMode(false);
    for (PanelItem* b : items.cmbTM)
        EXPECT_FALSE(b->isHidden());
    EXPECT_FALSE(items.lblWarning->isHidden());
}

// ---- software exposure ---------------------------------------------------------------------

struct SoftwareSync : ModelTest {
    // The command line must be given at construction, as the fixture builds the model from it.
    SoftwareSync() : ModelTest({}, QStringLiteral("-P2 -SWSync")) {}
};

// Three things are needed at once: phase 3, working mode 1 or 2, and software sync. Each later
// group of replies changes one of them.
TEST_F(SoftwareSync, TheExposeButtonShowsInPreparationWithBuckyAndSoftwareSync) {
    replies({"ST2", "WM1"});
    EXPECT_TRUE(items.cmdSWExposure->isHidden());
    f.reply("ST3");
    EXPECT_FALSE(items.cmdSWExposure->isHidden());

    takeQueued();
    model.SoftwareExposure(true); // what the button does
    // Mask 12 is 4 + 8, phases 3 and 4, so the command passes in Preparation and during the
    // exposure.
    EXPECT_EQ(queuedOf(model), (QList<Queued>{{"XR1", 12, 350, false}}));

    f.reply("ST4");
    EXPECT_TRUE(items.cmdSWExposure->isHidden());
    // WSS0 from the generator overrides the command line switch. ST2 comes before each ST3 because
    // a repeated phase 3 would not be worked again.
    replies({"ST2", "WSS0", "ST3"});
    EXPECT_TRUE(items.cmdSWExposure->isHidden()) << "hardware sync";
    replies({"ST2", "WSS1", "WM3", "ST3"});
    EXPECT_TRUE(items.cmdSWExposure->isHidden()) << "tomography";
    replies({"ST2", "WM2", "ST3"});
    EXPECT_FALSE(items.cmdSWExposure->isHidden());
}

TEST_F(PhaseStatus, WithoutTheSwitchTheExposeButtonIsLeftAlone) {
    replies({"ST2", "WM1", "ST3"});
    EXPECT_TRUE(items.cmdSWExposure->isHidden());
    // Shown by hand to prove that without the switch the model does not hide the button either:
    // ST2 leaves it visible.
    items.cmdSWExposure->show();
    f.reply("ST2");
    EXPECT_FALSE(items.cmdSWExposure->isHidden());
}

// ---- commands ------------------------------------------------------------------------------

TEST_F(PhaseStatus, CommandsGoOutWithTheirMasksAcknowledgementsAndTimeOuts) {
    // No phase has been reported yet, so all of these pass whatever their masks.
    model.GeneratorPhaseRequest();
    model.HURequest();
    model.Workstation(3);
    model.SoftwareExposure(false);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"ST", AllPhases, 350, false},
                                           {"HU", AllPhases, 350, false},
                                           {"WS3", 130, 350, false},
                                           {"XR0", 12, 350, false}}));
    // The second argument asks for an acknowledgement for this one command. With handshaking on,
    // the later commands wait for one without it, except the phase request, which never does here.
    model.Workstation(12, true);
    model.setHandshaking(true);
    model.Workstation(4);
    model.SoftwareExposure(true);
    model.GeneratorPhaseRequest();
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"WS12", 130, 350, true},
                                           {"WS4", 130, 350, true},
                                           {"XR1", 12, 350, true},
                                           {"ST", AllPhases, 350, false}}));
}

// Setting the type sends nothing to the generator. It reaches the settings store only through
// SaveConfiguration, as the text "1" under RadRF.
TEST_F(PhaseStatus, GeneratorTypeIsAPlainProperty) {
    EXPECT_EQ(model.GeneratorType(), 0);
    model.setGeneratorType(1);
    EXPECT_EQ(model.GeneratorType(), 1);
    EXPECT_TRUE(queuedOf(model).isEmpty());
    model.SaveConfiguration();
    EXPECT_EQ(f.store().read("Mendora", "BrontixSerial", "RadRF", ""), "1");
}

} // namespace
