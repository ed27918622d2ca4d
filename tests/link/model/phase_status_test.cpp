#include "model_test_support.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using Frame = LinkFixture::Frame;
using Frames = QList<Frame>;

struct PhaseStatus : ModelTest {};

// ---- phase reply ---------------------------------------------------------------------------

TEST_F(PhaseStatus, ThePhaseMaskFollowsThePhaseCode) {
    struct Case {
        const char* value;
        qint32 phase;
        qint32 mask;
    };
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
    for (const Case& c : cases) {
        f.reply(QByteArray("ST") + c.value);
        EXPECT_EQ(link.GeneratorPhase(), c.phase) << c.value;
        EXPECT_EQ(LinkTestAccess::phaseMask(link), c.mask) << c.value;
    }
}

TEST_F(PhaseStatus, APhaseWithoutA32BitMaskIsStoredButKeepsTheMaskAndRaisesNothing) {
    link.setEventEnabled(true);
    f.reply("ST2");
    QSignalSpy phase(f.events(), &BrontixSerialEvents::GeneratorPhaseChange);
    f.reply("ST32");
    EXPECT_EQ(link.GeneratorPhase(), 32);
    EXPECT_EQ(LinkTestAccess::phaseMask(link), 2);
    EXPECT_EQ(phase.size(), 0);
    // The status poll can still ask, so the next phase is learnt.
    link.GeneratorPhaseRequest();
    EXPECT_EQ(queuedOf(link).size(), 1);
}

TEST_F(PhaseStatus, BeforeTheFirstPhaseEveryCommandPassesAfterwardsOnlyItsPhases) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    link.Configuration(true);    // mask 130: Normal Operation and Configuration
    link.DefaultConfiguration(); // mask 128: Configuration only
    EXPECT_EQ(wrong.size(), 0);
    takeQueued();
    f.reply("ST2");
    takeQueued();
    link.Configuration(true);
    link.DefaultConfiguration();
    ASSERT_EQ(wrong.size(), 1);
    EXPECT_EQ(wrong.first().at(0).toString(), "CFD");
}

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
        EXPECT_EQ(text(p.txtPHASE), c.caption) << c.code;
        EXPECT_EQ(link.OperatingMode(), c.operatingMode) << c.code;
    }
}

TEST_F(PhaseStatus, ARepeatedPhaseOnlyResetsTheNoAnswerCountButErrorPhasesRunAgain) {
    link.setEventEnabled(true);
    QSignalSpy phase(f.events(), &BrontixSerialEvents::GeneratorPhaseChange);
    f.reply("ST2");
    LinkTestAccess::setNoAnswerCount(link, 12);
    link.fmessGeneratorPhase("2");
    EXPECT_EQ(LinkTestAccess::noAnswerCount(link), 0);
    EXPECT_EQ(phase.size(), 1);

    takeQueued();
    f.reply("ST7");
    f.reply("ST7");
    EXPECT_EQ(phase.size(), 3);
    EXPECT_EQ(phase.at(2).at(0).toInt(), 7);
    // The error code is asked for at each report; the queue keeps one request at a time.
    EXPECT_EQ(queuedOf(link), (QList<Queued>{{"ER?", AllPhases, 350, false}}));
    f.advance(400);
    f.reply("ST7");
    f.advance(400);
    EXPECT_EQ(f.writtenTexts(), (QList<QByteArray>{"ER?", "ER?"}));
    EXPECT_EQ(phase.size(), 4);
}

TEST_F(PhaseStatus, EventsOffThePhaseIsFollowedSilently) {
    QSignalSpy phase(f.events(), &BrontixSerialEvents::GeneratorPhaseChange);
    f.reply("ST2");
    EXPECT_EQ(link.GeneratorPhase(), 2);
    EXPECT_EQ(phase.size(), 0);
}

TEST_F(PhaseStatus, InitialisationResetsTheModelAndThePanel) {
    link.setEventEnabled(true);
    replies({"ST2", "WS3", "HE40", "KV80", "MA200", "FO11", "WM6", "ER12"});
    p.SelectMainPage(3);
    items.cmbTM[1]->show();
    items.txtRotorWarning->show();
    LinkTestAccess::aec(link).fields = {true, true, true};
    LinkTestAccess::aec(link).digitalAec = true;
    LinkTestAccess::fluoro(link).contrast = 5;
    LinkTestAccess::fluoro(link).highDose = true;
    LinkTestAccess::service(link).autocalState = 4;
    LinkTestAccess::errors(link).currentErrorCode = 12;
    f.timer("timerStatusUpdate").start();

    f.reply("ST1");

    EXPECT_EQ(link.GeneratorPhase(), 1);
    EXPECT_EQ(link.OperatingMode(), 1);
    EXPECT_EQ(text(p.txtPHASE), "Initialization");
    EXPECT_FALSE(f.timer("timerStatusUpdate").isActive());
    EXPECT_EQ(link.KVPDisplay(), "");
    EXPECT_EQ(link.MADisplay(), "");
    EXPECT_EQ(link.KVP(), 80) << "the values stay";
    EXPECT_EQ(LinkTestAccess::technique(link).smallFocus, -1);
    EXPECT_EQ(LinkTestAccess::technique(link).largeFocus, -1);
    EXPECT_EQ(LinkTestAccess::aec(link).fields, (std::array<bool, 3>{}));
    EXPECT_FALSE(LinkTestAccess::aec(link).digitalAec);
    EXPECT_EQ(LinkTestAccess::fluoro(link).contrast, -1);
    EXPECT_FALSE(LinkTestAccess::fluoro(link).highDose);
    EXPECT_EQ(link.WorkingMode(), 0);
    EXPECT_EQ(link.AutocalState(), 0);
    EXPECT_EQ(LinkTestAccess::errors(link).currentErrorCode, 0);

    for (QWidget* t : p.textBoxes()) {
        if (t != p.txtPHASE) {
            EXPECT_EQ(text(t), "") << t->objectName().toStdString();
        }
    }
    EXPECT_EQ(color(p.cmbWS[2]), ui::ButtonFace);
    EXPECT_EQ(color(p.cmbMainMenu[0]), ui::PaleYellow);
    EXPECT_EQ(color(p.cmbMainMenu[3]), ui::ButtonFace);
    EXPECT_EQ(color(p.cmbServiceMenu[0]), ui::ButtonFace) << "the main menu is shown";
    EXPECT_EQ(color(p.cmbMinimize), ui::PaleYellow);
    EXPECT_FALSE(p.fraMainMenuItem[0]->isHidden());
    EXPECT_TRUE(p.fraMainMenuItem[3]->isHidden());
    EXPECT_FALSE(p.fraMainMenu->isHidden());
    EXPECT_TRUE(p.fraServiceMenu->isHidden());
    for (const auto& w : p.warnings())
        EXPECT_TRUE(w.label->isHidden());
    EXPECT_FALSE(ui::enabledFlag(p.cmbKVPCalUp));

    // The workstation was forgotten: the same one reported again is news.
    QSignalSpy ws(f.events(), &BrontixSerialEvents::WorkstationChange);
    f.reply("WS3");
    EXPECT_EQ(ws.size(), 1);
}

TEST_F(PhaseStatus, NormalOperationAfterInitialisationAsksForTheMaximumDensity) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    f.reply("ST1");
    takeQueued();
    f.reply("ST2");
    EXPECT_EQ(queuedOf(link), (QList<Queued>{{"MD?", 34, 350, false}}));
    EXPECT_EQ(wrong.size(), 0);
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
}

TEST_F(PhaseStatus, NormalOperationAfterCalibrationRestoresTheTechniqueControls) {
    replies({"ST2", "ST6", "KV70", "MA100", "FO11"});
    EXPECT_FALSE(ui::enabledFlag(p.cmbKVPUp));
    EXPECT_EQ(color(p.cmbCalibration), ui::PaleYellow);
    f.reply("ST2");
    EXPECT_TRUE(ui::enabledFlag(p.cmbKVPUp));
    EXPECT_TRUE(ui::enabledFlag(p.cmbDoseAccumulated));
    EXPECT_EQ(color(p.cmbCalibration), ui::ButtonFace);
    EXPECT_EQ(link.KVPDisplay(), "");
    EXPECT_EQ(link.MADisplay(), "");
    EXPECT_TRUE(link.SmallFocus());
    EXPECT_TRUE(link.LargeFocus()) << "both states -1: not reported";
}

TEST_F(PhaseStatus, NormalOperationAfterConfigurationClearsTheConfigurationReadOuts) {
    replies({"ST2", "ST8", "TU2", "WM4", "IC3", "WSI1"});
    items.txtCfgKVTracking->setText("5");
    items.txtRAD_RF->setText("RF");
    items.cmbAECFieldCenter[1]->highlight();
    items.cmbAECFieldCenter[0]->highlight();
    EXPECT_EQ(text(p.txtCfgTube), "2");
    f.reply("ST2");
    for (QLabel* t :
         {p.txtCfgTube, p.txtCfgWorkingMode, p.txtCfgAECIC, p.txtCfgKVTracking, p.txtRAD_RF})
        EXPECT_EQ(text(t), "") << t->objectName().toStdString();
    EXPECT_EQ(text(p.txtCfgWSInterlock), "1");
    EXPECT_EQ(color(p.cmbConfiguration), ui::ButtonFace);
    EXPECT_EQ(color(p.cmbAECFieldCenter[1]), ui::ButtonFace);
    EXPECT_EQ(color(p.cmbAECFieldCenter[0]), ui::PaleYellow);
}

TEST_F(PhaseStatus, CalibrationShowsTheCalibrationPageWithItsControls) {
    replies({"ST2", "INFhello"});
    f.reply("ST6");
    EXPECT_EQ(link.OperatingMode(), 6);
    EXPECT_EQ(color(p.cmbCalibration), ui::PaleYellow);
    EXPECT_FALSE(p.fraServiceMenu->isHidden());
    EXPECT_TRUE(p.fraMainMenu->isHidden());
    EXPECT_FALSE(p.fraServiceMenuItem[1]->isHidden());
    EXPECT_EQ(color(p.cmbServiceMenu[1]), ui::PaleYellow);
    EXPECT_TRUE(ui::enabledFlag(p.cmbKVPCalUp));
    EXPECT_TRUE(ui::enabledFlag(p.cmbAutocalibration));
    EXPECT_FALSE(ui::enabledFlag(p.cmbKVPUp));
    EXPECT_TRUE(p.cmbToggleFocusConfirm->isHidden());
    EXPECT_TRUE(p.cmbAutocalConfirm->isHidden());
    EXPECT_EQ(text(p.txtInfo), "");

    // Back from an exposure the calibration set-up stays as the technician left it.
    replies({"ST3", "KV70"});
    items.cmbKVPCalUp->setEnabled(false);
    f.reply("ST6");
    EXPECT_FALSE(ui::enabledFlag(p.cmbKVPCalUp));
    EXPECT_EQ(text(p.txtKVPCal), "70");
}

TEST_F(PhaseStatus, ConfigurationInTheConsoleLeavesOnlyWhatConfigurationNeeds) {
    link.setFromGUI(true);
    f.reply("ST2");
    for (PanelItem* b : items.cmbWS)
        b->setEnabled(false);
    f.reply("ST8");
    EXPECT_EQ(link.OperatingMode(), 8);
    EXPECT_TRUE(p.cmbConfiguration->isHidden());
    EXPECT_EQ(text(p.cmbConfiguration), "OFF");
    EXPECT_EQ(color(p.cmbConfiguration), ui::PaleYellow);
    for (QPushButton* b : p.cmbWS)
        EXPECT_TRUE(ui::enabledFlag(b));
    for (QPushButton* b : p.cmbServiceMenu)
        EXPECT_FALSE(ui::enabledFlag(b));
    EXPECT_FALSE(ui::enabledFlag(p.cmbGotoMainMenu));
    EXPECT_FALSE(ui::enabledFlag(p.fraServiceMenu));
    EXPECT_TRUE(p.cmbResetError->isHidden());
    EXPECT_FALSE(p.fraServiceMenuItem[0]->isHidden());
    EXPECT_TRUE(p.fraServiceMenuItem[1]->isHidden());
}

TEST_F(PhaseStatus, ConfigurationOnItsOwnKeepsThePanelWhole) {
    f.reply("ST2");
    f.reply("ST8");
    EXPECT_FALSE(p.cmbConfiguration->isHidden());
    EXPECT_EQ(text(p.cmbConfiguration), "OFF");
    EXPECT_TRUE(ui::enabledFlag(p.cmbServiceMenu[0]));
    EXPECT_FALSE(p.fraServiceMenuItem[0]->isHidden());
}

TEST_F(PhaseStatus, AutocalibrationAndTheConfirmDismissPhase) {
    replies({"ST2", "ST6"});
    p.SelectServicePage(2);
    p.ShowMainMenu();
    f.reply("ST9");
    EXPECT_EQ(link.OperatingMode(), 9);
    EXPECT_FALSE(p.fraServiceMenuItem[1]->isHidden());
    EXPECT_TRUE(p.fraServiceMenuItem[2]->isHidden());
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());

    QSignalSpy confirm(f.events(), &BrontixSerialEvents::AutocalConfirmDismiss);
    items.cmbToggleFocusConfirm->show();
    items.fraResetExposureCounter->show();
    f.reply("ST11");
    EXPECT_EQ(confirm.size(), 1) << "raised with events off";
    EXPECT_TRUE(p.cmbToggleFocusConfirm->isHidden());
    EXPECT_FALSE(p.cmbAutocalConfirm->isHidden());
    EXPECT_FALSE(p.cmbAutocalDismiss->isHidden());
    EXPECT_EQ(color(p.cmbAutocalConfirm), ui::PaleYellow);
    EXPECT_EQ(color(p.cmbAutocalDismiss), ui::PaleYellow);
    EXPECT_TRUE(p.fraResetExposureCounter->isHidden());
    EXPECT_EQ(link.OperatingMode(), 9);

    f.reply("INFrunning");
    f.reply("ST13");
    EXPECT_EQ(text(p.txtInfo), "");
}

// ---- start-up --------------------------------------------------------------------------------

TEST(PhaseStatusStartUp, ThePanelStartsOnTheRadPageWithEverythingEmpty) {
    LinkFixture f;
    GeneratorPanel& p = f.link().panel();
    EXPECT_FALSE(p.fraMainMenu->isHidden());
    EXPECT_TRUE(p.fraServiceMenu->isHidden());
    for (int i = 0; i < GeneratorPanel::MainPageCount; ++i)
        EXPECT_EQ(p.fraMainMenuItem[i]->isHidden(), i != 0) << i;
    for (QGroupBox* page : p.fraServiceMenuItem)
        EXPECT_TRUE(page->isHidden());
    for (QWidget* b : p.buttons()) {
        const bool selected =
            b == p.cmbMainMenu[0] || b == p.cmbServiceMenu[0] || b == p.cmbMinimize;
        EXPECT_EQ(ui::backColor(b), selected ? ui::PaleYellow : ui::ButtonFace)
            << b->objectName().toStdString();
    }
    for (QWidget* t : p.textBoxes())
        EXPECT_EQ(ui::text(t), "") << t->objectName().toStdString();
    for (QPushButton* b : p.cmbTM)
        EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(p.lblWarning->isHidden());
    for (const auto& w : p.warnings())
        EXPECT_TRUE(w.label->isHidden());
    EXPECT_TRUE(p.cmdSWExposure->isHidden());
    EXPECT_FALSE(ui::enabledFlag(p.cmbKVPCalUp));
    EXPECT_FALSE(ui::enabledFlag(p.cmbAutocalibration));
    EXPECT_TRUE(p.fraResetExposureCounter->isHidden());
    EXPECT_EQ(p.comboReadExposureCounter->currentIndex(), 0);
    EXPECT_EQ(p.comboResetExposureCounter->currentIndex(), 0);

    EXPECT_EQ(f.link().GeneratorPhase(), -1);
    EXPECT_EQ(f.link().OperatingMode(), -1);
    EXPECT_TRUE(f.link().RXEnable());
    EXPECT_FALSE(f.link().StatusUpdateEnable());
    EXPECT_FALSE(f.timer("timerStatusUpdate").isActive());
    EXPECT_EQ(f.timer("timerStatusUpdate").interval(), 1000);
}

// ---- status poll ---------------------------------------------------------------------------

struct StatusPoll : ModelTest {
    void SetUp() override {
        f.open(); // the poll runs and will ask for the heat first
        f.clearWritten();
        link.setStatusUpdateEnable(true);
    }
    // Each request goes out one time-out after its tick, and an empty queue gives the poll a
    // fresh second: the poll ticks every 1350 ms while nothing else is sent.
    static constexpr int Period = 1350;
};

TEST_F(StatusPoll, AlternatesHeatAndPhaseStartingWithTheHeatAfterOpening) {
    f.advance(1000 + 3 * Period + 350);
    EXPECT_EQ(f.written(), (Frames{{1350, "HU"}, {2700, "ST"}, {4050, "HU"}, {5400, "ST"}}));
    EXPECT_EQ(f.timer("timerStatusUpdate").interval(), 1000);
}

TEST_F(StatusPoll, ThirtySilentTicksRaiseNothingTheThirtyFirstRaisesTheNoAnswerErrorOnce) {
    f.reply("ST2");
    const qint32 mask = LinkTestAccess::phaseMask(link);
    QSignalSpy error(f.events(), &BrontixSerialEvents::GeneratorERROR);
    // The reply came at 0; tick n falls at 1000 + (n - 1) * 1350.
    f.advance(1000 + 29 * Period);
    EXPECT_EQ(LinkTestAccess::noAnswerCount(link), 30);
    EXPECT_EQ(error.size(), 0);
    EXPECT_EQ(link.GeneratorPhase(), 2);

    f.advance(Period);
    ASSERT_EQ(error.size(), 1) << "not gated: events are off";
    EXPECT_EQ(error.first().at(0).value<qint16>(), 33);
    EXPECT_EQ(error.first().at(1).toString(), "");
    EXPECT_EQ(error.first().at(2).value<qint16>(), 2);
    EXPECT_EQ(link.GeneratorPhase(), 7);
    EXPECT_EQ(LinkTestAccess::phaseMask(link), mask);

    f.advance(20 * Period);
    EXPECT_EQ(error.size(), 1);
    EXPECT_EQ(LinkTestAccess::noAnswerCount(link), 31);
    EXPECT_EQ(f.writtenTexts().size(), 50) << "the poll goes on asking";
}

TEST_F(StatusPoll, AfterTheNoAnswerErrorNormalOperationIsWorkedAgain) {
    link.setEventEnabled(true);
    f.reply("ST2");
    f.advance(1000 + 30 * Period);
    ASSERT_EQ(link.GeneratorPhase(), 7);
    QSignalSpy phase(f.events(), &BrontixSerialEvents::GeneratorPhaseChange);
    QSignalSpy error(f.events(), &BrontixSerialEvents::GeneratorERROR);
    f.timer("timerStatusUpdate").stop();
    f.reply("ST2");
    ASSERT_EQ(phase.size(), 1);
    EXPECT_EQ(phase.first().at(0).toInt(), 2);
    EXPECT_EQ(text(p.txtPHASE), "Normal Operation");
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
    EXPECT_EQ(error.size(), 0);
    EXPECT_EQ(LinkTestAccess::noAnswerCount(link), 0);
}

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
    link.setStatusRequestinFluoro(false);
    f.advance(60000);
    EXPECT_TRUE(f.writtenTexts().isEmpty());
    EXPECT_EQ(LinkTestAccess::noAnswerCount(link), 0);

    link.setStatusRequestinFluoro(true);
    f.advance(Period);
    EXPECT_EQ(f.writtenTexts().size(), 1);
    EXPECT_EQ(LinkTestAccess::noAnswerCount(link), 1);
}

TEST_F(StatusPoll, SendsOnlyWhileEnabledAndReleased) {
    struct Case {
        bool enabled;
        bool released;
        int frames;
    };
    for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        link.setStatusUpdateEnable(c.enabled);
        LinkTestAccess::setPollRelease(link, c.released);
        LinkTestAccess::setNoAnswerCount(link, 0);
        f.clearWritten();
        f.timer("timerStatusUpdate").restart(1000);
        f.advance(1000 + 350);
        EXPECT_EQ(f.writtenTexts().size(), c.frames) << c.enabled << c.released;
        EXPECT_EQ(LinkTestAccess::noAnswerCount(link), c.frames) << c.enabled << c.released;
    }
    link.setStatusUpdateEnable(false);
    EXPECT_FALSE(LinkTestAccess::pollRelease(link));
    link.setStatusUpdateEnable(true);
    EXPECT_TRUE(LinkTestAccess::pollRelease(link));
}

TEST_F(StatusPoll, TheFirstTickIntervalIsTheConfiguredOneThenOneSecond) {
    LinkFixture g;
    g.link().setStatusUpdateInterval(3000);
    EXPECT_EQ(g.timer("timerStatusUpdate").interval(), 1000) << "setting only stores it";
    // A port opened behind the control's back never set the heat request first.
    g.serial().open();
    g.link().setStatusUpdateEnable(true);
    g.reply("ST2");
    g.advance(1000 + 350);
    EXPECT_EQ(g.written(), (Frames{{1350, "ST"}}));
}

// ---- status replies ------------------------------------------------------------------------

TEST_F(PhaseStatus, TubeHeatIsShownUsedOrRemaining) {
    link.setEventEnabled(true);
    QSignalSpy heat(f.events(), &BrontixSerialEvents::HUUpdate);
    f.reply("HE30");
    EXPECT_EQ(text(p.txtHU), "HU 30%");
    link.setHURemaining(true);
    EXPECT_EQ(text(p.txtHU), "HU 30%") << "only the next reply shows it";
    f.reply("HE30");
    EXPECT_EQ(text(p.txtHU), "HU 70%");
    f.reply("HE x");
    ASSERT_EQ(heat.size(), 2);
    EXPECT_EQ(heat.at(0).at(0).value<qint16>(), 30);
    EXPECT_EQ(heat.at(1).at(0).value<qint16>(), 70);

    link.setEventEnabled(false);
    f.reply("HE 5");
    EXPECT_EQ(text(p.txtHU), "HU 95%");
    EXPECT_EQ(heat.size(), 2);
}

TEST_F(PhaseStatus, ExposureSignalsAreReportedAsBooleans) {
    link.setEventEnabled(true);
    struct Case {
        const char* key;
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
        for (const char* v : {"1", "0", "2.5", "", "on", "-0"})
            f.reply(QByteArray(c.key) + v);
        ASSERT_EQ(spy.size(), 4) << c.key;
        EXPECT_EQ(spy.at(0).at(0).toBool(), true) << c.key;
        EXPECT_EQ(spy.at(1).at(0).toBool(), false) << c.key;
        EXPECT_EQ(spy.at(2).at(0).toBool(), true) << c.key;
        EXPECT_EQ(spy.at(3).at(0).toBool(), false) << c.key;
        link.setEventEnabled(false);
        f.reply(QByteArray(c.key) + "1");
        EXPECT_EQ(spy.size(), 4) << c.key;
        link.setEventEnabled(true);
    }
}

TEST_F(PhaseStatus, ExposureEndCarriesTheValue) {
    link.setEventEnabled(true);
    QSignalSpy end(f.events(), &BrontixSerialEvents::ExposureEnd);
    for (const char* v : {"3", "40000", "x", " -2"})
        f.reply(QByteArray("XE") + v);
    ASSERT_EQ(end.size(), 2);
    EXPECT_EQ(end.at(0).at(0).value<qint16>(), 3);
    EXPECT_EQ(end.at(1).at(0).value<qint16>(), -2);
}

TEST_F(PhaseStatus, OnlyTheExactTextZeroSwitchesHcfAndTomoAutoOff) {
    link.setEventEnabled(true);
    QSignalSpy hcf(f.events(), &BrontixSerialEvents::HCFmodeChange);
    QSignalSpy tomo(f.events(), &BrontixSerialEvents::TomoAutoChange);
    for (const char* v : {"00", "0", "", " 0", "1"}) {
        f.reply(QByteArray("HCF") + v);
        f.reply(QByteArray("TA") + v);
    }
    const QList<bool> expected{true, false, true, true, true};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hcf.at(i).at(0).toBool(), expected[i]) << i;
        EXPECT_EQ(tomo.at(i).at(0).toBool(), expected[i]) << i;
    }
}

TEST_F(PhaseStatus, InformationTextIsShownAsReceived) {
    f.reply("INF  Tube <b>2</b> ready ");
    EXPECT_EQ(text(p.txtInfo), "  Tube <b>2</b> ready ");
    f.reply("INF");
    EXPECT_EQ(text(p.txtInfo), "");
}

TEST_F(PhaseStatus, TheExposureEnableIsAnsweredAndFollowed) {
    QSignalSpy rx(f.events(), &BrontixSerialEvents::RXEnable);
    f.reply("ST6");
    takeQueued();
    f.reply("RX?");
    EXPECT_EQ(queuedOf(link), (QList<Queued>{{"RX1", AllPhases, 350, false}}));
    takeQueued();

    f.reply("RX0");
    EXPECT_FALSE(link.RXEnable());
    f.reply("RXyes");
    link.setHandshaking(true);
    f.reply("RX?");
    EXPECT_EQ(queuedOf(link), (QList<Queued>{{"RX0", AllPhases, 350, true}}));
    takeQueued();
    f.reply("RX 3");
    EXPECT_TRUE(link.RXEnable());
    ASSERT_EQ(rx.size(), 2) << "not gated";
    EXPECT_FALSE(rx.at(0).at(0).toBool());
    EXPECT_TRUE(rx.at(1).at(0).toBool());

    link.setRXEnable(false);
    EXPECT_FALSE(link.RXEnable()) << "kept at once";
    EXPECT_EQ(queuedOf(link), (QList<Queued>{{"RX0", 9190, 350, true}}));
    // The same again while it waits is one request; after the opposite one it is a new one,
    // so that the generator ends as asked last.
    link.setRXEnable(false);
    link.setRXEnable(true);
    link.setRXEnable(false);
    EXPECT_EQ(queuedOf(link),
              (QList<Queued>{
                  {"RX0", 9190, 350, true}, {"RX1", 9190, 350, true}, {"RX0", 9190, 350, true}}));
}

TEST_F(PhaseStatus, TheExposureQuestionIsAnsweredWithTheRequestStillQueued) {
    // Close's disable has gone out and been echoed; the closing's enable still waits. The
    // answer must not be the echo, or it would undo the enable once the program has gone.
    f.reply("ST2");
    link.setHandshaking(true);
    takeQueued();
    link.setRXEnable(true);
    f.reply("RX0");
    f.reply("RX?");
    EXPECT_EQ(queuedOf(link),
              (QList<Queued>{{"RX1", 9190, 350, true}, {"RX1", AllPhases, 350, true}}));
}

TEST_F(PhaseStatus, TheWorkstationReplyMovesTheHighlight) {
    link.setEventEnabled(true);
    QSignalSpy ws(f.events(), &BrontixSerialEvents::WorkstationChange);
    f.reply("WS3");
    f.reply("WS3");
    EXPECT_EQ(ws.size(), 1);
    EXPECT_EQ(color(p.cmbWS[2]), ui::PaleYellow);
    f.reply("WS 5");
    EXPECT_EQ(color(p.cmbWS[2]), ui::ButtonFace);
    EXPECT_EQ(color(p.cmbWS[4]), ui::PaleYellow);
    // A workstation without a button is kept and reported, nothing highlighted.
    f.reply("WS9");
    EXPECT_EQ(color(p.cmbWS[4]), ui::ButtonFace);
    for (QPushButton* b : p.cmbWS)
        EXPECT_EQ(color(b), ui::ButtonFace);
    f.reply("WSx");
    f.reply("WS70000");
    f.reply("WS1");
    EXPECT_EQ(color(p.cmbWS[0]), ui::PaleYellow);
    ASSERT_EQ(ws.size(), 4);
    EXPECT_EQ(ws.at(1).at(0).toInt(), 5);
    EXPECT_EQ(ws.at(2).at(0).toInt(), 9);
    EXPECT_EQ(ws.at(3).at(0).toInt(), 1);
}

TEST_F(PhaseStatus, WorkstationConfigurationReadOuts) {
    replies({"WSI 02", "WSF1.6", "WSS1"});
    EXPECT_EQ(text(p.txtCfgWSInterlock), "2");
    EXPECT_EQ(text(p.txtCfgFailSafe), "2");
    EXPECT_EQ(text(p.txtCfgSyncType), "SW");
    replies({"WSIx", "WSF", "WSS0"});
    EXPECT_EQ(text(p.txtCfgWSInterlock), "2");
    EXPECT_EQ(text(p.txtCfgFailSafe), "2");
    EXPECT_EQ(text(p.txtCfgSyncType), "HW");
    f.reply("WSSx");
    EXPECT_EQ(text(p.txtCfgSyncType), "HW");
}

// ---- temporary user view -------------------------------------------------------------------

TEST_F(PhaseStatus, TheUserViewOpensOnlyInCalibrationAndClosesOnlyInNormalOperation) {
    f.reply("ST2");
    p.SelectMainPage(1);
    link.setTempUserMode(true);
    EXPECT_FALSE(link.TempUserMode());
    EXPECT_FALSE(p.fraMainMenuItem[1]->isHidden());
    EXPECT_TRUE(ui::enabledFlag(p.cmbGotoServiceMenu));

    f.reply("ST6");
    items.cmbTM[0]->show();
    link.setTempUserMode(true);
    EXPECT_TRUE(link.TempUserMode());
    EXPECT_FALSE(p.fraMainMenu->isHidden());
    EXPECT_TRUE(p.fraServiceMenu->isHidden());
    EXPECT_FALSE(p.fraMainMenuItem[0]->isHidden());
    EXPECT_TRUE(p.fraMainMenuItem[1]->isHidden());
    EXPECT_EQ(color(p.cmbMainMenu[0]), ui::PaleYellow);
    EXPECT_EQ(color(p.cmbMainMenu[1]), ui::ButtonFace);
    EXPECT_TRUE(p.cmbTM[0]->isHidden());
    EXPECT_TRUE(p.lblWarning->isHidden());
    EXPECT_TRUE(p.fraReadExposureCounter->isHidden());
    EXPECT_TRUE(p.fraDosemeter->isHidden());
    EXPECT_FALSE(ui::enabledFlag(p.cmbGotoServiceMenu));
    EXPECT_FALSE(ui::enabledFlag(p.cmbMainMenu[2]));

    link.setTempUserMode(false);
    EXPECT_TRUE(link.TempUserMode()) << "only Normal Operation ends it";

    f.reply("ST2");
    link.setTempUserMode(false);
    EXPECT_FALSE(link.TempUserMode());
    EXPECT_TRUE(p.cmbTM[0]->isHidden()) << "technique mode 4: no technique mode buttons";
    EXPECT_FALSE(p.fraServiceMenu->isHidden());
    EXPECT_FALSE(p.fraServiceMenuItem[1]->isHidden());
    EXPECT_FALSE(p.fraReadExposureCounter->isHidden());
    EXPECT_FALSE(p.fraDosemeter->isHidden());
    EXPECT_TRUE(ui::enabledFlag(p.cmbGotoServiceMenu));
    EXPECT_TRUE(ui::enabledFlag(p.cmbMainMenu[2]));
}

TEST(PhaseStatusUserView, ClosingTheUserViewShowsTheTechniqueModesTheGeneratorHas) {
    LinkFixture f(LinkFixture::Files{{"temp.ini", "[TM]\nTM=1\n"}});
    f.open();
    GeneratorPanel& p = f.link().panel();
    f.reply("ST6");
    f.link().setTempUserMode(true);
    f.reply("ST2");
    f.link().setTempUserMode(false);
    for (QPushButton* b : p.cmbTM)
        EXPECT_FALSE(b->isHidden());
    EXPECT_FALSE(p.lblWarning->isHidden());
}

// ---- software exposure ---------------------------------------------------------------------

struct SoftwareSync : ModelTest {
    SoftwareSync() : ModelTest({}, QStringLiteral("-P2 -SWSync")) {}
};

TEST_F(SoftwareSync, TheExposeButtonShowsInPreparationWithBuckyAndSoftwareSync) {
    replies({"ST2", "WM1"});
    EXPECT_TRUE(p.cmdSWExposure->isHidden());
    f.reply("ST3");
    EXPECT_FALSE(p.cmdSWExposure->isHidden());

    takeQueued();
    p.cmdSWExposure->click();
    EXPECT_EQ(queuedOf(link), (QList<Queued>{{"XR1", 12, 350, false}}));

    f.reply("ST4");
    EXPECT_TRUE(p.cmdSWExposure->isHidden());
    replies({"ST2", "WSS0", "ST3"});
    EXPECT_TRUE(p.cmdSWExposure->isHidden()) << "hardware sync";
    replies({"ST2", "WSS1", "WM3", "ST3"});
    EXPECT_TRUE(p.cmdSWExposure->isHidden()) << "tomography";
    replies({"ST2", "WM2", "ST3"});
    EXPECT_FALSE(p.cmdSWExposure->isHidden());
}

TEST_F(PhaseStatus, WithoutTheSwitchTheExposeButtonIsLeftAlone) {
    replies({"ST2", "WM1", "ST3"});
    EXPECT_TRUE(p.cmdSWExposure->isHidden());
    items.cmdSWExposure->show();
    f.reply("ST2");
    EXPECT_FALSE(p.cmdSWExposure->isHidden());
}

// ---- commands ------------------------------------------------------------------------------

TEST_F(PhaseStatus, CommandsGoOutWithTheirMasksAcknowledgementsAndTimeOuts) {
    link.GeneratorPhaseRequest();
    link.HURequest();
    link.Workstation(3);
    link.SoftwareExposure(false);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"ST", AllPhases, 350, false},
                                           {"HU", AllPhases, 350, false},
                                           {"WS3", 130, 350, false},
                                           {"XR0", 12, 350, false}}));
    link.Workstation(12, true);
    link.setHandshaking(true);
    link.Workstation(4);
    link.SoftwareExposure(true);
    link.GeneratorPhaseRequest();
    EXPECT_EQ(takeQueued(), (QList<Queued>{{"WS12", 130, 350, true},
                                           {"WS4", 130, 350, true},
                                           {"XR1", 12, 350, true},
                                           {"ST", AllPhases, 350, false}}));
}

TEST_F(PhaseStatus, GeneratorTypeIsAPlainProperty) {
    EXPECT_EQ(link.GeneratorType(), 0);
    link.setGeneratorType(1);
    EXPECT_EQ(link.GeneratorType(), 1);
    EXPECT_TRUE(queuedOf(link).isEmpty());
    link.SaveConfiguration();
    EXPECT_EQ(f.store().read("Mendora", "BrontixSerial", "RadRF", ""), "1");
}

} // namespace
