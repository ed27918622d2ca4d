/*
 * Drives the console's service modes end to end: a test clicks controls through GeneratorRig,
 * advances the virtual clock, then checks the widgets, the Busy signal and the commands that
 * reached the simulated generator. ServiceModes starts from an idle console with an empty command
 * list, and CounterReset builds on it with the counters screen already open. ExposureCounters
 * makes its own rig, because its cases need different start options. Time passes when a test
 * advances the clock, so several checks come in pairs, one millisecond before a step and exactly
 * on it. Arrivals adds the times that the rig's plain command list does not carry.
 */
#include "generator_rig.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// Configuration, manual calibration with user mode, and the exposure counters, against the
// simulated generator on the virtual clock.

namespace {

// Locked together while a mode is being entered, and expected back together, enabled and in the
// plain button colour, once the console is idle again.
const char* const ModeButtons[] = {"cmbReadExposureCounters", "cmbConfiguration",
                                   "cmbManualCalibration", "cmbAutocalibration"};

// Takes the first argument of each Busy signal in order, so {1, 0} is one finished busy period.
// Comparing the whole list also catches a signal that is repeated or comes too early.
QList<qint16> busyEvents(const QSignalSpy& spy) {
    QList<qint16> out;
    for (const QList<QVariant>& args : spy)
        out.append(args.at(0).value<qint16>());
    return out;
}

// The commands without the exposure enables, which the console sends around every step.
QList<QByteArray> withoutRx(const QList<QByteArray>& commands) {
    // Order and duplicates survive, so a workstation command that is sent twice still shows up
    // twice in the result.
    QList<QByteArray> out;
    for (const QByteArray& c : commands)
        if (c != "RX0" && c != "RX1")
            out.append(c);
    return out;
}

// When each command reached the generator (polls left out), in virtual milliseconds.
struct Arrivals {
    // The slot captures this, and its context object is the rig's host, so the connection does not
    // end with this object. Keep the object in place, uncopied, for as long as the clock is
    // advanced.
    explicit Arrivals(GeneratorRig& rig) : rig_(rig) {
        QObject::connect(&rig.generator(), &sim::GeneratorSimulator::received, &rig.host(),
                         [this](const QByteArray& text) {
                             if (text != "ST" && text != "HU")
                                 list.append({rig_.clock().now(), text});
                         });
    }
    // The time the first such command arrived at or after from, -1 if none did.
    qint64 first(const QByteArray& text, qint64 from = 0) const {
        // The list is in order of arrival, so the first match is the earliest. Passing an earlier
        // result plus 1 as from finds the next one. The -1 fails a lower bound but passes an upper
        // one, so a window needs both checks.
        for (const auto& [time, t] : list)
            if (t == text && time >= from)
                return time;
        return -1;
    }
    // Virtual time and text, collected from construction on; GeneratorRig::clearCommands does not
    // empty it, which is why later parts of a test search with a from time.
    QList<std::pair<qint64, QByteArray>> list;

private:
    GeneratorRig& rig_;
};

// A command queued at a tick leaves with the link's next transmit tick, a time-out later.
constexpr qint64 TransmitDelay = 500;

// GoogleTest builds a new fixture, and with it a new rig and clock, for each test, so no mode or
// counter carries over from one test to the next.
class ServiceModes : public testing::Test {
protected:
    void SetUp() override { startIdle(rig); }

    // Returns void because ASSERT_TRUE needs that. The clear comes last so that the start-up
    // traffic does not count as commands of the test.
    static void startIdle(GeneratorRig& r) {
        r.start();
        r.powerUpToIdle();
        ASSERT_TRUE(r.idle());
        r.clearCommands();
    }

    // Runs after the body of each test here and in CounterReset, so a protocol violation fails a
    // test even if its own checks all passed.
    void TearDown() override {
        EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
    }

    // Advances in steps of 1 ms until the condition holds or the limit is reached; the time
    // taken.
    qint64 advanceUntil(const std::function<bool()>& done, qint64 limitMs) {
        // The condition is tested before the first step, so one that already holds gives 0. A
        // time-out returns the limit, as a hit on the last step does; the caller has to check the
        // condition itself to tell them apart.
        const qint64 t0 = rig.clock().now();
        while (!done() && rig.clock().now() - t0 < limitMs)
            rig.advance(1);
        return rig.clock().now() - t0;
    }

    GeneratorRig rig;
};

// Entry and exit both take 3000 ms from the press. The generator reports the new phase earlier,
// but the buttons and the end of Busy wait for the full time.
TEST_F(ServiceModes, ConfigurationIsEnteredWhenTheGeneratorReportsItAndLeftTheSameWay) {
    QSignalSpy busy(&rig.console(), &ctrMendoraConsole::Busy);
    rig.click("cmbConfiguration");
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Entering Configuration\r\nPlease Wait"));
    EXPECT_TRUE(rig.shown("lblHelp"));
    for (const char* b : ModeButtons)
        EXPECT_FALSE(rig.enabled(b)) << b;
    EXPECT_FALSE(rig.enabled("cmbClose"));
    EXPECT_EQ(busyEvents(busy), QList<qint16>{1});

    // One millisecond short: generator and console both stand at phase 8 already, yet Busy has not
    // ended.
    rig.advance(2999);
    EXPECT_EQ(rig.generator().phase(), 8);
    EXPECT_EQ(rig.console().state().ConsoleMode, 8);
    EXPECT_EQ(busyEvents(busy), QList<qint16>{1});
    rig.advance(1);
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
    EXPECT_EQ(rig.color("cmbConfiguration"), ui::PaleYellow);
    EXPECT_TRUE(rig.enabled("cmbConfiguration"));
    EXPECT_TRUE(rig.shown("fraBrontixSerial"));
    EXPECT_TRUE(rig.enabled("fraBrontixSerial"));
    EXPECT_EQ(rig.link().panel().servicePageIndex(), 0);
    EXPECT_FALSE(rig.shown("lblHelp"));
    EXPECT_TRUE(rig.enabled("cmbClose"));
    EXPECT_EQ(rig.text("cmbClose"), QStringLiteral("Exit"));
    EXPECT_FALSE(rig.enabled("cmbManualCalibration"));
    // Compared without filtering, so entering configuration sends CF1 and no exposure enable; the
    // exit below does need withoutRx.
    EXPECT_EQ(rig.commands(), QList<QByteArray>{"CF1"});
    EXPECT_TRUE(rig.link().StatusUpdateEnable());

    // Exit leaves it.
    rig.clearCommands();
    // The same button that closes the program while idle serves as Exit inside a mode.
    rig.click("cmbClose");
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Exiting Configuration\r\nPlease Wait"));
    EXPECT_FALSE(rig.enabled("fraBrontixSerial"));
    rig.advance(2999);
    EXPECT_EQ(rig.generator().phase(), 2);
    // The service frame has already given way to the console label here, while the mode buttons
    // are released with the last millisecond.
    EXPECT_FALSE(rig.shown("fraBrontixSerial"));
    EXPECT_TRUE(rig.shown("lblMendoraConsole"));
    EXPECT_FALSE(rig.enabled("cmbConfiguration"));
    rig.advance(1);
    for (const char* b : ModeButtons) {
        EXPECT_TRUE(rig.enabled(b)) << b;
        EXPECT_EQ(rig.color(b), ui::ButtonFace) << b;
    }
    EXPECT_EQ(rig.text("cmbClose"), QStringLiteral("Close"));
    // The spy is not reset between entry and exit, so the list holds both busy periods.
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0, 1, 0}));
    EXPECT_EQ(withoutRx(rig.commands()), QList<QByteArray>{"CF0"});
}

// Follows one generator through four changes: into calibration, out to user mode, back into
// calibration and out to idle. Each part takes its own start time (t0 to t3) and measures its
// steps from there.
TEST_F(ServiceModes, ManualCalibrationOnTheChosenWorkstationThenUserModeAndBack) {
    QSignalSpy busy(&rig.console(), &ctrMendoraConsole::Busy);
    rig.click("cmbManualCalibration");
    QWidget* panel = rig.panel("SelWSCal");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The workstation question covers the place of the service frame. Busy is already 1 and Close
    // locked while it is open, so one busy period spans both the question and the entry.
    EXPECT_EQ(ui::place(panel), ui::place(rig.control("fraBrontixSerial")));
    EXPECT_EQ(ui::backColor(panel), ui::LightGrey);
    EXPECT_FALSE(rig.enabled("cmbClose"));
    EXPECT_EQ(busyEvents(busy), QList<qint16>{1});

    // Two presses end on 3, and the test follows this number through the label, the console's
    // state, the WS3 command and the generator's own workstation.
    rig.click(rig.panelControl("SelWSCal", "cmbWSUp"));
    rig.click(rig.panelControl("SelWSCal", "cmbWSUp"));
    EXPECT_EQ(ui::text(rig.panelControl("SelWSCal", "lblWS")), QStringLiteral("3"));
    rig.click(rig.panelControl("SelWSCal", "cmdOK"));
    // OK removes the panel altogether, so the rig finds none, rather than a hidden one.
    EXPECT_EQ(rig.panel("SelWSCal"), nullptr);
    EXPECT_EQ(rig.console().state().SelectedWorkstation, 3);
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Entering Calibration\r\nPlease Wait"));
    EXPECT_FALSE(rig.shown("cmbConfiguration"));
    EXPECT_FALSE(rig.shown("cmbAutocalibration"));
    EXPECT_FALSE(rig.shown("cmbReadExposureCounters"));
    EXPECT_TRUE(rig.shown("cmbGoToUserMode"));
    // Nothing may start or close while the entry runs.
    EXPECT_FALSE(rig.enabled("cmbManualCalibration"));
    EXPECT_FALSE(rig.enabled("cmbGoToUserMode"));
    EXPECT_FALSE(rig.enabled("cmbClose"));

    qint64 calibrationReported = -1;
    // Keeps the time of the first report of phase 6 only; calibration is entered again later in
    // the test, and the guard stops that from overwriting it. The local is captured by reference,
    // so it has to live while the clock runs.
    QObject::connect(&rig.events(), &BrontixSerialEvents::GeneratorPhaseChange, &rig.host(),
                     [&](qint32 phase) {
                         if (phase == 6 && calibrationReported < 0)
                             calibrationReported = rig.clock().now();
                     });
    const qint64 t0 = rig.clock().now();
    // Created at the same virtual time as t0, before the first step can send anything.
    Arrivals arrivals(rig);
    advanceUntil([&] { return calibrationReported >= 0; }, 4000);
    EXPECT_EQ(rig.commands(), (QList<QByteArray>{"WS3", "CA1"}));
    // WS3 belongs to the step at 1000 ms and CA1 to the one at 2000 ms. With up to 500 ms for the
    // transmit tick they arrive within 1000 to 1499 and 2000 to 2499.
    EXPECT_GE(arrivals.first("WS3"), t0 + 1000);
    EXPECT_LT(arrivals.first("WS3"), t0 + 1000 + TransmitDelay);
    EXPECT_GE(arrivals.first("CA1"), t0 + 2000);
    EXPECT_LT(arrivals.first("CA1"), t0 + 2000 + TransmitDelay);
    ASSERT_GE(calibrationReported, 0);
    EXPECT_EQ(rig.link().panel().servicePageIndex(), 1);
    // The frame appears 500 ms after the phase report, not at a fixed time after the press, hence
    // the recorded report time.
    rig.advance(499);
    EXPECT_FALSE(rig.shown("fraBrontixSerial"));
    rig.advance(1);
    EXPECT_TRUE(rig.shown("fraBrontixSerial"));
    EXPECT_FALSE(rig.shown("lblMendoraConsole"));

    // Goes to one millisecond before t0 + 4500 wherever the clock stands. Had the report come at
    // t0 + 2600, the clock would be at t0 + 3100 and this would advance 1399 ms.
    rig.advance(t0 + 4500 - 1 - rig.clock().now());
    EXPECT_EQ(busyEvents(busy), QList<qint16>{1});
    rig.advance(1);
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
    EXPECT_EQ(rig.color("cmbManualCalibration"), ui::PaleYellow);
    EXPECT_TRUE(rig.enabled("cmbManualCalibration"));
    EXPECT_TRUE(rig.enabled("cmbGoToUserMode"));
    EXPECT_TRUE(rig.enabled("fraBrontixSerial"));
    EXPECT_TRUE(rig.enabled("cmbClose"));
    EXPECT_EQ(rig.text("cmbClose"), QStringLiteral("Exit"));
    EXPECT_FALSE(rig.shown("lblHelp"));
    EXPECT_EQ(rig.generator().state().workstation, 3);
    EXPECT_TRUE(rig.link().RXEnable());

    // Go to User Mode hands the generator back for test exposures, keeping the calibration
    // screen's buttons.
    rig.clearCommands();
    rig.click("cmbGoToUserMode");
    const qint64 t1 = rig.clock().now();
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Exiting Calibration\r\nPlease Wait"));
    EXPECT_TRUE(rig.shown("cmbGoToUserMode"));
    EXPECT_FALSE(rig.shown("cmbConfiguration"));
    // The last step falls at 9000 ms, and the RX1 it queues needs up to one transmit tick more
    // before the generator's rxEnabled can be checked.
    rig.advance(9000 + TransmitDelay);
    EXPECT_EQ(rig.generator().phase(), 2);
    EXPECT_EQ(withoutRx(rig.commands()), (QList<QByteArray>{"CA0", "FLF"}));
    // The generator is in phase 2 here just as when idle, so this flag and the Exit caption are
    // what set user mode apart from Normal Operation.
    EXPECT_TRUE(rig.link().TempUserMode());
    EXPECT_TRUE(rig.enabled("fraBrontixSerial"));
    EXPECT_TRUE(rig.shown("fraBrontixSerial"));
    EXPECT_EQ(rig.color("cmbGoToUserMode"), ui::PaleYellow);
    EXPECT_EQ(rig.text("cmbClose"), QStringLiteral("Exit"));
    EXPECT_TRUE(rig.enabled("cmbClose"));
    EXPECT_TRUE(rig.generator().state().rxEnabled);
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0, 1, 0}));
    // Exposures off when calibration is left, on again when user mode opens.
    EXPECT_GE(arrivals.first("RX0", t1), t1 + 5000);
    // Searching from t1 + 5000 skips any enable sent before the exposures were switched off.
    EXPECT_GE(arrivals.first("RX1", t1 + 5000), t1 + 9000);

    // A test exposure in user mode, then Exit goes back into calibration on the same
    // workstation, without asking for it again.
    ASSERT_TRUE(rig.generator().makeExposure());
    // Leaves the exposure time to run and its values time to reach the screen.
    rig.advance(3000);
    EXPECT_TRUE(rig.shown("fraActualExposureParameters"));
    rig.clearCommands();
    rig.click("cmbClose");
    const qint64 t2 = rig.clock().now();
    // The workstation chosen earlier is kept, so no question opens and WS3 goes out again by
    // itself.
    EXPECT_EQ(rig.panel("SelWSCal"), nullptr);
    EXPECT_FALSE(rig.link().TempUserMode());
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Entering Calibration\r\nPlease Wait"));
    rig.advance(5500);
    EXPECT_EQ(withoutRx(rig.commands()), (QList<QByteArray>{"WS3", "WS3", "CA1"}));
    // Once at once (behind the exposure disable of the Close press), once at the first step.
    const qint64 firstWs = arrivals.first("WS3", t2);
    // The search from firstWs + 1 steps past the first WS3 to reach the second. This entry runs
    // one second later than the one from idle: WS3 at 2000 instead of 1000 ms, CA1 at 3000 instead
    // of 2000.
    EXPECT_LT(firstWs, t2 + 2000);
    EXPECT_GE(arrivals.first("WS3", firstWs + 1), t2 + 2000);
    EXPECT_GE(arrivals.first("CA1", t2), t2 + 3000);
    EXPECT_LT(arrivals.first("CA1", t2), t2 + 3000 + TransmitDelay);
    EXPECT_EQ(rig.console().state().ConsoleMode, 6);
    EXPECT_EQ(rig.color("cmbManualCalibration"), ui::PaleYellow);
    EXPECT_EQ(rig.generator().state().workstation, 3);
    EXPECT_FALSE(rig.shown("fraActualExposureParameters"));

    // Manual Calibration leaves: calibration off, then every 4 s until Normal Operation.
    rig.clearCommands();
    // Pressing the lit mode button leaves the mode too, as Exit does in configuration.
    rig.click("cmbManualCalibration");
    // The hidden mode buttons return with the press, but they stay disabled until the generator is
    // back in Normal Operation.
    EXPECT_TRUE(rig.shown("cmbConfiguration"));
    EXPECT_FALSE(rig.shown("cmbGoToUserMode"));
    const qint64 t3 = rig.clock().now();
    rig.advance(1000 + TransmitDelay);
    EXPECT_EQ(withoutRx(rig.commands()), QList<QByteArray>{"CA0"});
    EXPECT_GE(arrivals.first("CA0", t3), t3 + 1000);
    // CA0 goes out at the 1000 ms step and the next look at the phase is 4000 ms later, at t3 +
    // 5000. The clock stands at t3 + 1500, so this advances 3499 ms.
    rig.advance(t3 + 5000 - 1 - rig.clock().now());
    EXPECT_FALSE(rig.enabled("cmbConfiguration"));
    rig.advance(1);
    ASSERT_TRUE(rig.idle());
    for (const char* b : ModeButtons)
        EXPECT_TRUE(rig.enabled(b)) << b;
    EXPECT_EQ(rig.text("cmbClose"), QStringLiteral("Close"));
    EXPECT_FALSE(rig.shown("fraBrontixSerial"));
    // The timer has to stop once idle is reached, or it would go on ticking in Normal Operation.
    EXPECT_FALSE(rig.console().timer(QStringLiteral("tmrCalOFF"))->isActive());
    // One pair for each of the four changes.
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0, 1, 0, 1, 0, 1, 0}));
}

// ---- exposure counters -------------------------------------------------------------------------

struct CounterCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Applied to both sides, the console's temp.ini and the simulator, which have to agree.
    bool thirdTube;
    // Changes only how the simulator answers; the expected requests and display stay those of the
    // plain third tube.
    bool tube3InTube2Reply;
    // In the order expected on the line; their number also sets how long the test waits.
    QList<QByteArray> requests;
    // The six-digit text expected for tube 3, or null when its label, value and reset button have
    // to stay hidden.
    const char* tube3;
};

// Not derived from ServiceModes, whose rig is built before a test could pass options to it.
class ExposureCounters : public testing::TestWithParam<CounterCase> {};

TEST_P(ExposureCounters, AreReadOneEveryTwoSecondsAndShownWithTheLast) {
    const CounterCase& c = GetParam();
    GeneratorRig::Options o;
    // The file has to be in the options before the rig is constructed from them.
    if (c.thirdTube)
        o.files = {{QStringLiteral("temp.ini"), QByteArray("[ThirdTube]\r\nThirdTube=1\r\n")}};
    GeneratorRig rig(o);
    rig.generator().setThirdTube(c.thirdTube, c.tube3InTube2Reply);
    // The index is the digit of the TC request: 0 and 1 are tubes 1 and 2, 3 is the third tube and
    // 2 the fluoro time. Four different values make a mixed-up reply visible.
    rig.generator().setCounter(0, 1234);
    rig.generator().setCounter(1, 567);
    rig.generator().setCounter(3, 89);
    rig.generator().setCounter(2, 3600);
    rig.start();
    rig.powerUpToIdle();
    ASSERT_TRUE(rig.idle());
    rig.clearCommands();
    QSignalSpy busy(&rig.console(), &ctrMendoraConsole::Busy);

    rig.click("cmbReadExposureCounters");
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Reading Exposure Counters\r\nPlease Wait"));
    EXPECT_EQ(rig.text("cmbClose"), QStringLiteral("Exit"));
    EXPECT_FALSE(rig.enabled("cmbClose"));
    for (const char* b : ModeButtons)
        EXPECT_FALSE(rig.enabled(b)) << b;
    EXPECT_EQ(busyEvents(busy), QList<qint16>{1});

    Arrivals arrivals(rig);
    const qint64 t0 = rig.clock().now();
    // One request for each pass, so 6000 ms with two tubes and 8000 ms with three. The frame has
    // to stay hidden at the start of each pass, the last one included.
    for (int i = 0; i < c.requests.size(); ++i) {
        EXPECT_FALSE(rig.shown("fraExposureCounters"));
        rig.advance(2000);
    }
    // The last request may leave almost 500 ms after its step.
    rig.advance(TransmitDelay);
    EXPECT_EQ(rig.commands(), c.requests);
    ASSERT_EQ(arrivals.list.size(), c.requests.size());
    // Request 0 has to arrive from 2000 to 2499 ms, request 2 from 6000 to 6499.
    for (int i = 0; i < arrivals.list.size(); ++i) {
        EXPECT_GE(arrivals.list[i].first, t0 + 2000 * (i + 1));
        EXPECT_LT(arrivals.list[i].first, t0 + 2000 * (i + 1) + TransmitDelay);
    }

    EXPECT_TRUE(rig.shown("fraExposureCounters"));
    EXPECT_EQ(rig.text("lblTube1"), QStringLiteral("001234"));
    EXPECT_EQ(rig.text("lblTube2"), QStringLiteral("000567"));
    EXPECT_EQ(rig.text("lblFluoro"), QStringLiteral("003600"));
    EXPECT_EQ(rig.shown("lblT3RAD"), c.tube3 != nullptr);
    EXPECT_EQ(rig.shown("lblTube3"), c.tube3 != nullptr);
    EXPECT_EQ(rig.shown("cmdResetT3"), c.tube3 != nullptr);
    if (c.tube3) {
        EXPECT_EQ(rig.text("lblTube3"), QString::fromLatin1(c.tube3));
    }
    for (const char* reset : {"cmdResetT1", "cmdResetT2", "cmdResetFluoro"})
        EXPECT_TRUE(rig.shown(reset)) << reset;
    EXPECT_EQ(rig.color("cmbReadExposureCounters"), ui::PaleYellow);
    EXPECT_TRUE(rig.enabled("cmbReadExposureCounters"));
    EXPECT_FALSE(rig.enabled("cmbConfiguration"));
    EXPECT_TRUE(rig.enabled("cmbClose"));
    EXPECT_FALSE(rig.shown("lblHelp"));
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));

    // The last request is followed by polling again.
    rig.advance(2000);
    EXPECT_TRUE(rig.link().StatusUpdateEnable());

    // Exit closes the screen.
    rig.click("cmbClose");
    // Checked without advancing the clock: unlike the exits from configuration and calibration,
    // this one has nothing to wait for. The labels are emptied, so old numbers cannot pass for a
    // new reading.
    EXPECT_FALSE(rig.shown("fraExposureCounters"));
    EXPECT_EQ(rig.text("lblTube1"), QString());
    EXPECT_EQ(rig.text("lblFluoro"), QString());
    EXPECT_EQ(rig.text("cmbClose"), QStringLiteral("Close"));
    EXPECT_EQ(rig.color("cmbReadExposureCounters"), ui::ButtonFace);
    for (const char* b : ModeButtons)
        EXPECT_TRUE(rig.enabled(b)) << b;
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

// TC2 comes last in each row, behind TC3 where there is a third tube, so the fluoro answer
// completes the screen.
const CounterCase counterCases[] = {
    {"TwoTubes", false, false, {"TC0", "TC1", "TC2"}, nullptr},
    {"ThirdTube", true, false, {"TC0", "TC1", "TC3", "TC2"}, "000089"},
    {"ThirdTubeInTheTube2Reply", true, true, {"TC0", "TC1", "TC3", "TC2"}, "000089"},
};

INSTANTIATE_TEST_SUITE_P(Generators, ExposureCounters, testing::ValuesIn(counterCases),
                         [](const testing::TestParamInfo<CounterCase>& info) {
                             // Gives names ending in /TwoTubes instead of a running index.
                             return std::string(info.param.name);
                         });

// Starts each test on the counters screen, with tube 2 at 567 so that a reset can be told from a
// counter left alone.
class CounterReset : public ServiceModes {
protected:
    void SetUp() override {
        ServiceModes::SetUp();
        rig.generator().setCounter(1, 567);
        rig.click("cmbReadExposureCounters");
        // Three requests at 2000, 4000 and 6000 ms, the last leaving by 6500, are done within this
        // time.
        rig.advance(7000);
        ASSERT_TRUE(rig.shown("fraExposureCounters"));
        rig.clearCommands();
    }
};

TEST_F(CounterReset, TheQuestionComesOnlyAfterTenSecondsOfHolding) {
    // Released a second early. The clock then runs to 14 seconds after the press, so a count that
    // survived the release would show the question.
    rig.press("cmdResetT2");
    rig.advance(9000);
    rig.release("cmdResetT2");
    rig.advance(5000);
    EXPECT_FALSE(rig.shown("fraResetCounterConfirm"));

    // The new press counts from zero; the nine seconds held before add nothing, so the question
    // comes at 10000 ms and not at 1000.
    rig.press("cmdResetT2");
    rig.advance(9999);
    EXPECT_FALSE(rig.shown("fraResetCounterConfirm"));
    rig.advance(1);
    EXPECT_TRUE(rig.shown("fraResetCounterConfirm"));
    EXPECT_EQ(rig.text("lblResetRADCounter"),
              QStringLiteral("Do you really want to reset RAD exposure counter for tube 2?"));
    rig.release("cmdResetT2");
    // Holding the button and seeing the question send nothing; a command needs the answer Yes.
    EXPECT_TRUE(rig.commands().isEmpty());

    // No keeps the counter.
    rig.press("cmdResetCounterNo");
    rig.release("cmdResetCounterNo");
    EXPECT_FALSE(rig.shown("fraResetCounterConfirm"));
    rig.advance(1000);
    EXPECT_TRUE(rig.commands().isEmpty());
    EXPECT_EQ(rig.generator().state().counters.tube[1], 567u);
}

// Goes through the three resets on one rig, each with its full hold, so the screen also has to be
// ready for the next reset after the last.
TEST_F(CounterReset, YesResetsThenReadsTheCounterAgain) {
    struct Case {
        const char* button;
        const char* question;
        // The reset followed by a fresh read of that counter alone.
        QList<QByteArray> commands;
    };
    const Case cases[] = {
        {"cmdResetT1",
         "Do you really want to reset RAD exposure counter for tube 1?",
         {"TCR0", "TC0"}},
        {"cmdResetT2",
         "Do you really want to reset RAD exposure counter for tube 2?",
         {"TCR1", "TC1"}},
        {"cmdResetFluoro",
         "Do you really want to reset fluoro time exposure counter?",
         {"TCR2", "TC2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        rig.clearCommands();
        rig.press(c.button);
        rig.advance(10000);
        rig.release(c.button);
        EXPECT_EQ(rig.text("lblResetRADCounter"), QString::fromLatin1(c.question));
        rig.press("cmdResetCounterYes");
        // Yes acts on the press, so the question is gone before the release.
        EXPECT_FALSE(rig.shown("fraResetCounterConfirm"));
        rig.release("cmdResetCounterYes");
        rig.advance(3000);
        EXPECT_EQ(rig.commands(), c.commands);
    }
    EXPECT_EQ(rig.text("lblTube1"), QStringLiteral("000000"));
    // Tube 2 started at 567, so these zeros show that the answer to the second read reached the
    // screen.
    EXPECT_EQ(rig.text("lblTube2"), QStringLiteral("000000"));
    EXPECT_EQ(rig.text("lblFluoro"), QStringLiteral("000000"));
    EXPECT_EQ(rig.generator().state().counters.tube[1], 0u);
}

} // namespace
