/*
 * Drives the console through whole calibration runs and checks what the technician sees together
 * with what the generator receives. A test usually answers the panels through choose(), advances
 * virtual time until the generator asks its question, then confirms, dismisses or leaves. The
 * fixture powers the rig up to idle and clears the command record first, so expected command lists
 * start with the test's own actions. Results are read from four sides: the help text and enabled
 * buttons, the Busy events, the commands sent and the phase of the simulated generator. Since time
 * moves only when a test advances it, delays are checked to the millisecond.
 */
#include "generator_rig.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

// Auto calibration of a focus or a memory location against the simulated generator: the three
// panels, the entry that steps the generator's calibration display, the Confirm/Dismiss wait,
// the generator's own end and the technician's leave, on the virtual clock.

namespace {

// These four are disabled together while a calibration is being set up and enabled together when
// the console is idle again, so tests loop over them.
const char* const ModeButtons[] = {"cmbReadExposureCounters", "cmbConfiguration",
                                   "cmbManualCalibration", "cmbAutocalibration"};

// Reduces the recorded signals to their first argument. A list of 1, 0 reads as one period of
// being busy that has ended; a trailing 1 means the console is still busy.
QList<qint16> busyEvents(const QSignalSpy& spy) {
    QList<qint16> out;
    for (const QList<QVariant>& args : spy)
        out.append(args.at(0).value<qint16>());
    return out;
}

// Drops RX0 and RX1 so that lists show just the commands that matter to a sequence. Order and
// repeats are kept, and so is an empty command, which the memory location test relies on.
QList<QByteArray> withoutRx(const QList<QByteArray>& commands) {
    QList<QByteArray> out;
    for (const QByteArray& c : commands)
        if (c != "RX0" && c != "RX1")
            out.append(c);
    return out;
}

// Builds a run of equal commands to join into an expected list: four times MA+ gives four separate
// entries.
QList<QByteArray> repeated(const QByteArray& command, int times) {
    return QList<QByteArray>(times, command);
}

// What the technician picks on the focus or location panel.
struct Choice {
    enum Kind { Small, Large, Location } kind;
    // Read for the kind Location alone; the focus choices ignore it.
    int location = 1;
};

// Base fixture, with a new rig for every test. The constructor takes options so that a derived
// fixture can change the rig's setup before it starts.
class Autocalibration : public testing::Test {
protected:
    explicit Autocalibration(GeneratorRig::Options o = {}) : rig(o) {}

    void SetUp() override {
        rig.start();
        rig.powerUpToIdle();
        ASSERT_TRUE(rig.idle());
        // Forgets the power-up traffic. Without this, the exact command lists in the tests would
        // begin with it.
        rig.clearCommands();
    }

    void TearDown() override {
        // Runs after every test of this fixture and those derived from it, so a violation recorded
        // by the rig fails a test whose own checks passed.
        EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
    }

    // Button, workstation, focus or location, and the warning's Yes.
    void choose(int workstation, Choice choice) {
        rig.click("cmbAutocalibration");
        ASSERT_NE(rig.panel("SelWSAutocal"), nullptr);
        // The panel opens at workstation 1, so the loop starts at 1: workstation 2 takes one press
        // and workstation 1 none.
        for (int i = 1; i < workstation; ++i)
            rig.click(rig.panelControl("SelWSAutocal", "cmbWSUp"));
        rig.click(rig.panelControl("SelWSAutocal", "cmdOK"));
        ASSERT_NE(rig.panel("AutocalSelFocusOrParameter"), nullptr);
        const char* const focus = "AutocalSelFocusOrParameter";
        switch (choice.kind) {
        case Choice::Small:
            rig.click(rig.panelControl(focus, "cmbAutocalSmallFocus"));
            rig.click(rig.panelControl(focus, "cmbOKFocus"));
            break;
        case Choice::Large:
            rig.click(rig.panelControl(focus, "cmbAutocalLargeFocus"));
            rig.click(rig.panelControl(focus, "cmbOKFocus"));
            break;
        case Choice::Location:
            // Counted the same way from location 1: location 5 takes four presses, location 25
            // takes 24.
            for (int i = 1; i < choice.location; ++i)
                rig.click(rig.panelControl(focus, "cmbParameterUp"));
            rig.click(rig.panelControl(focus, "cmbOKParameter"));
            break;
        }
        ASSERT_NE(rig.panel("AutocalWarning"), nullptr);
        rig.click(rig.panelControl("AutocalWarning", "cmbAutocalYes"));
        ASSERT_EQ(rig.panel("AutocalWarning"), nullptr);
    }

    // Until the generator asks Confirm/Dismiss, at most limitMs.
    void advanceToConfirmDismiss(qint64 limitMs = 60000) {
        // Looks at the phase every 10 ms, which makes at most 6000 steps with the default limit.
        // The loop also ends at the limit, hence the ASSERT after it.
        for (qint64 t = 0; t < limitMs && rig.generator().phase() != 11; t += 10)
            rig.advance(10);
        ASSERT_EQ(rig.generator().phase(), 11);
        // The phase is read from the simulator itself; the extra 50 ms let the console catch up
        // before a test looks at its texts and buttons.
        rig.advance(50);
    }

    // Checks before each millisecond, so a condition that already holds costs no time. Reaching
    // the limit is not reported: the caller has to check the condition again afterwards. The rig's
    // own function of the same name returns a result instead.
    void advanceUntil(const std::function<bool()>& done, qint64 limitMs) {
        for (qint64 t = 0; t < limitMs && !done(); ++t)
            rig.advance(1);
    }

    // Takes a pointer to a member of GeneratorPanel, so a test names the button and the lookup
    // happens on the panel of the running link.
    QPushButton* linkButton(QPushButton* GeneratorPanel::*button) {
        return rig.link().panel().*button;
    }

    GeneratorRig rig;
};

TEST_F(Autocalibration, ThePanelsComeInTurnAndCancelGivesTheConsoleBack) {
    QSignalSpy busy(&rig.console(), &ctrMendoraConsole::Busy);
    // Written before any panel opens, so the check on the small focus button below can tell the
    // console's colour from the panel's default.
    rig.console().setButtonOnColor(0x00FF00);
    rig.click("cmbAutocalibration");
    QWidget* ws = rig.panel("SelWSAutocal");
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(ui::place(ws), ui::place(rig.control("fraBrontixSerial")));
    EXPECT_EQ(ui::backColor(ws), ui::LightGrey);
    for (const char* b : ModeButtons)
        EXPECT_FALSE(rig.enabled(b)) << b;
    EXPECT_FALSE(rig.enabled("cmbClose"));
    // The status update is off while the questions are open and has to be on again after either
    // way of declining.
    EXPECT_FALSE(rig.link().StatusUpdateEnable());
    EXPECT_EQ(busyEvents(busy), QList<qint16>{1});

    rig.click(rig.panelControl("SelWSAutocal", "cmbWSUp"));
    rig.click(rig.panelControl("SelWSAutocal", "cmdOK"));
    EXPECT_EQ(rig.panel("SelWSAutocal"), nullptr);
    EXPECT_EQ(rig.console().state().SelectedWorkstation, 2);
    QWidget* focus = rig.panel("AutocalSelFocusOrParameter");
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(ui::place(focus), ui::place(rig.control("fraBrontixSerial")));
    // The generator's focus is offered, painted in the console's on colour.
    EXPECT_EQ(ui::backColor(rig.panelControl("AutocalSelFocusOrParameter", "cmbAutocalSmallFocus")),
              0x00FF00u);
    EXPECT_EQ(ui::backColor(rig.panelControl("AutocalSelFocusOrParameter", "cmbAutocalLargeFocus")),
              ui::ButtonFace);
    EXPECT_FALSE(rig.enabled("cmbClose"));

    rig.click(rig.panelControl("AutocalSelFocusOrParameter", "cmbCancel"));
    EXPECT_EQ(rig.panel("AutocalSelFocusOrParameter"), nullptr);
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
    for (const char* b : ModeButtons)
        EXPECT_TRUE(rig.enabled(b)) << b;
    EXPECT_TRUE(rig.enabled("cmbClose"));
    // A cancelled question leaves the generator watched as before.
    EXPECT_TRUE(rig.link().StatusUpdateEnable());

    // No on the warning is the other way back.
    rig.click("cmbAutocalibration");
    // The panels are answered with their defaults this time, to get as far as the warning quickly.
    rig.click(rig.panelControl("SelWSAutocal", "cmdOK"));
    rig.click(rig.panelControl("AutocalSelFocusOrParameter", "cmbOKFocus"));
    QWidget* warning = rig.panel("AutocalWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(ui::place(warning), ui::place(rig.control("fraBrontixSerial")));
    EXPECT_FALSE(rig.enabled("cmbClose"));
    rig.click(rig.panelControl("AutocalWarning", "cmbAutocalNo"));
    EXPECT_EQ(rig.panel("AutocalWarning"), nullptr);
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0, 1, 0}));
    EXPECT_TRUE(rig.enabled("cmbClose"));
    EXPECT_TRUE(rig.link().StatusUpdateEnable());
    // Ten more seconds show that nothing was merely delayed: until Yes is pressed on the warning,
    // no command may be recorded.
    rig.advance(10000);
    EXPECT_TRUE(rig.commands().isEmpty());
    EXPECT_TRUE(rig.idle());
}

TEST_F(Autocalibration, LargeFocusFromConfirmationToTheGeneratorsOwnEnd) {
    QSignalSpy busy(&rig.console(), &ctrMendoraConsole::Busy);
    choose(1, {Choice::Large});
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Entering Auto Calibration\r\nPlease Wait"));
    for (const char* b : ModeButtons)
        EXPECT_FALSE(rig.enabled(b)) << b;
    EXPECT_FALSE(rig.enabled("cmbClose"));

    advanceToConfirmDismiss();
    // The small focus of 100 mA on display: up the stations (125, 160, 200) until the large
    // focus shows at 100 mA.
    EXPECT_EQ(withoutRx(rig.commands()),
              (QList<QByteArray>{"WS1", "CA1"} + repeated("MA+", 4) + QList<QByteArray>{"CAU1"}));
    EXPECT_TRUE(rig.link().LargeFocus());
    EXPECT_TRUE(rig.enabled("fraBrontixSerial"));
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Press Confirm to Start\r\nOr Dismiss to Exit"));

    // The technician may take as long as needed.
    rig.advance(200000);
    EXPECT_EQ(rig.panel("Error"), nullptr);
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Press Confirm to Start\r\nOr Dismiss to Exit"));
    // While the question waits, the yellow button stays enabled, because pressing it again is a
    // way to leave. Busy has already gone back to 0 here.
    EXPECT_EQ(rig.color("cmbAutocalibration"), ui::PaleYellow);
    EXPECT_TRUE(rig.enabled("cmbAutocalibration"));
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));

    rig.click(linkButton(&GeneratorPanel::cmbAutocalConfirm));
    EXPECT_FALSE(rig.enabled("fraBrontixSerial"));
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Initializing Auto Calibration\r\nPlease Wait"));
    // The text blinks: shown at once, blank after 500 ms, shown again after 1000 ms.
    rig.advance(500);
    EXPECT_EQ(rig.text("lblHelp"), QString());
    rig.advance(500);
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Initializing Auto Calibration\r\nPlease Wait"));
    // The limit passes silently, so the condition is checked once more on the next line.
    advanceUntil([&] { return rig.enabled("fraBrontixSerial"); }, 6000);
    EXPECT_TRUE(rig.enabled("fraBrontixSerial"));
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Press Prep and Expose"));
    EXPECT_TRUE(rig.link().StatusUpdateEnable());

    advanceUntil([&] { return rig.generator().phase() == 13; }, 60000);
    rig.advance(100);
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Auto Calibration\r\nOK"));
    rig.clearCommands();

    // The generator ends on its own: one second to calibration off, one more to idle.
    advanceUntil([&] { return rig.generator().phase() == 6; }, 10000);
    rig.advance(50);
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Exiting Auto Calibration\r\nPlease Wait"));
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0, 1}));
    // With the 50 ms above, this is 1550 ms after the end was seen: past the first second, when
    // CA0 goes out, but before the second one. The further 1000 ms bring it to 2550 and to idle.
    rig.advance(1500);
    EXPECT_EQ(withoutRx(rig.commands()), QList<QByteArray>{"CA0"});
    rig.advance(1000);
    EXPECT_TRUE(rig.idle());
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0, 1, 0}));
    for (const char* b : ModeButtons)
        EXPECT_TRUE(rig.enabled(b)) << b;
    EXPECT_EQ(rig.color("cmbAutocalibration"), ui::ButtonFace);
    EXPECT_TRUE(rig.enabled("cmbClose"));
    EXPECT_FALSE(rig.shown("lblHelp"));
    EXPECT_FALSE(rig.shown("fraBrontixSerial"));
    EXPECT_TRUE(rig.link().StatusUpdateEnable());
}

// Same fixture with a settings file that turns SolapeFocos on, which changes how the console gets
// from one focus to the other.
class OverlappingFoci : public Autocalibration {
protected:
    OverlappingFoci() : Autocalibration(options()) {}
    // Has to be static: it is called to build the base class argument, before this object exists.
    static GeneratorRig::Options options() {
        GeneratorRig::Options o;
        o.files = {{QStringLiteral("temp.ini"), QByteArray("[SolapeFocos]\r\nSolapeFocos=1\r\n")}};
        return o;
    }
};

TEST_F(OverlappingFoci, TheFocusIsToggledAndLeavingAnUnfinishedCalibrationAborts) {
    ASSERT_TRUE(rig.link().SolapeFocos());
    choose(2, {Choice::Large});
    advanceToConfirmDismiss();
    // One FO replaces the four MA+ steps that the same choice takes without this setting.
    EXPECT_EQ(withoutRx(rig.commands()), (QList<QByteArray>{"WS2", "CA1", "FO", "CAU1"}));
    EXPECT_EQ(rig.generator().state().workstation, 2);

    // Auto Calibration again, once offered, leaves: 15 s before calibration off for an mA
    // calibration, 15 s more before the idle screen.
    advanceUntil([&] { return rig.enabled("cmbAutocalibration"); }, 6000);
    // Created only now, so the events of the entry are not in its list and the leave starts it
    // with a 1.
    QSignalSpy busy(&rig.console(), &ctrMendoraConsole::Busy);
    rig.clearCommands();
    rig.click("cmbAutocalibration");
    const qint64 t0 = rig.clock().now();
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Aborting Auto Calibration\r\nPlease Wait"));
    EXPECT_EQ(busyEvents(busy), QList<qint16>{1});
    // The stop is queued after a second and leaves with its own time-out of a second.
    rig.advance(2500);
    EXPECT_EQ(withoutRx(rig.commands()), QList<QByteArray>{"CAU0"});
    EXPECT_EQ(rig.generator().phase(), 6);
    // Goes to one millisecond before t0 + 16000, that is one second for the stop plus 15 s. With
    // 2500 ms already gone this advances 13499, and CA0 must not have been sent yet.
    rig.advance(t0 + 16000 - 1 - rig.clock().now());
    EXPECT_EQ(withoutRx(rig.commands()), QList<QByteArray>{"CAU0"});
    rig.advance(1500);
    EXPECT_EQ(withoutRx(rig.commands()), (QList<QByteArray>{"CAU0", "CA0"}));
    EXPECT_EQ(rig.generator().phase(), 2);
    // The same again for the second wait: 1000 + 15000 + 15000 gives 31000. At 30999 the console
    // is still busy, and the single millisecond below makes it idle.
    rig.advance(t0 + 31000 - 1 - rig.clock().now());
    EXPECT_FALSE(rig.enabled("cmbConfiguration"));
    EXPECT_EQ(busyEvents(busy), QList<qint16>{1});
    rig.advance(1);
    EXPECT_TRUE(rig.idle());
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
}

TEST_F(Autocalibration, DismissAbortsAndLeavesAfterASecondAndAnother) {
    choose(1, {Choice::Small});
    advanceToConfirmDismiss();
    // The small focus is on display already: no move at all.
    EXPECT_EQ(withoutRx(rig.commands()), (QList<QByteArray>{"WS1", "CA1", "CAU1"}));
    QSignalSpy busy(&rig.console(), &ctrMendoraConsole::Busy);
    rig.clearCommands();
    rig.click(linkButton(&GeneratorPanel::cmbAutocalDismiss));
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Aborting Auto Calibration\r\nPlease Wait"));
    EXPECT_FALSE(rig.enabled("fraBrontixSerial"));
    // Three seconds are enough here, against 31 when leaving through the Auto Calibration button.
    rig.advance(3000);
    EXPECT_TRUE(rig.idle());
    EXPECT_EQ(rig.generator().phase(), 2);
    // Checks that the stop comes first and that calibration off is among the commands, without
    // fixing the exact list.
    EXPECT_EQ(withoutRx(rig.commands()).first(), "CAU0");
    EXPECT_TRUE(withoutRx(rig.commands()).contains("CA0"));
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
    EXPECT_FALSE(rig.shown("lblHelp"));
    // Nothing of the entry ticks in afterwards: no instruction to expose, no second end.
    rig.advance(10000);
    EXPECT_FALSE(rig.shown("lblHelp"));
    EXPECT_EQ(rig.color("cmbAutocalibration"), ui::ButtonFace);
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
}

TEST_F(Autocalibration, ADismissTheGeneratorNeverHearsPutsTheQuestionAgainAfterTenSeconds) {
    choose(1, {Choice::Small});
    advanceToConfirmDismiss();
    rig.generator().setSilent(true); // the stop is lost on the line
    rig.click(linkButton(&GeneratorPanel::cmbAutocalDismiss));
    rig.advance(9000);
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Aborting Auto Calibration\r\nPlease Wait"));
    EXPECT_FALSE(rig.enabled("fraBrontixSerial"));

    // The line works again one second before the question returns. The generator still stays in
    // phase 11 afterwards, so the lost stop is not sent again by itself; it takes a new Dismiss.
    rig.generator().setSilent(false);
    // Attached after the silence, so an ST found in it was received once the line was back.
    QSignalSpy heard(&rig.generator(), &sim::GeneratorSimulator::received);
    // 9000 + 1100 is 10100 ms, just past the ten seconds after which the console gives up.
    rig.advance(1100);
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("No Answer from the Generator\r\n"
                                                  "Press Confirm to Start\r\nOr Dismiss to Exit"));
    EXPECT_TRUE(rig.enabled("fraBrontixSerial"));
    QPushButton* dismiss = linkButton(&GeneratorPanel::cmbAutocalDismiss);
    EXPECT_TRUE(dismiss->isVisible());
    EXPECT_TRUE(dismiss->isEnabled());
    // The status poll is back on the line.
    rig.advance(2000);
    EXPECT_TRUE(heard.contains(QList<QVariant>{QByteArray("ST")}));
    EXPECT_EQ(rig.generator().phase(), 11);

    // Answered again on a line that works, the Dismiss leaves as it always has.
    rig.clearCommands();
    rig.click(dismiss);
    EXPECT_TRUE(rig.advanceUntil([this] { return rig.idle(); }, 5000));
    EXPECT_EQ(rig.generator().phase(), 2);
    EXPECT_EQ(withoutRx(rig.commands()), (QList<QByteArray>{"CAU0", "CA0"}));
}

TEST_F(Autocalibration, AConfirmationTheGeneratorNeverHearsPutsTheQuestionAgainStill) {
    choose(1, {Choice::Small});
    advanceToConfirmDismiss();
    rig.generator().setSilent(true);
    QPushButton* confirm = linkButton(&GeneratorPanel::cmbAutocalConfirm);
    rig.click(confirm);
    rig.advance(40000);
    rig.generator().setSilent(false);
    // 40000 + 2100 is 42100 ms, 80 ms after the point of giving up. A confirmation is waited for
    // far longer than the ten seconds of a dismiss.
    rig.advance(2100); // given up at 42020
    const QString again = QStringLiteral("No Answer from the Generator\r\n"
                                         "Press Confirm to Start\r\nOr Dismiss to Exit");
    EXPECT_EQ(rig.text("lblHelp"), again);
    // The initializing text no longer blinks over it.
    rig.advance(500);
    EXPECT_EQ(rig.text("lblHelp"), again);
    EXPECT_TRUE(rig.enabled("fraBrontixSerial"));
    EXPECT_TRUE(confirm->isEnabled());

    // The question put again must be a working one: this second Confirm reaches the generator and
    // moves it on.
    rig.click(confirm);
    EXPECT_TRUE(rig.advanceUntil([this] { return rig.generator().phase() == 9; }, 5000));
}

struct LocationCase {
    const char* name;
    int displayStart; // 0 an mA station, n the location En
    // The steps expected between CA1 and the flush, in the order they are sent.
    QList<QByteArray> moves;
};

class MemoryLocation : public Autocalibration, public testing::WithParamInterface<LocationCase> {};

TEST_P(MemoryLocation, IsReachedFromEitherSideAndLeftAfterTwentySecondsAndTwenty) {
    const LocationCase& c = GetParam();
    // Must come before choose(), because it sets what the display shows when the generator enters
    // calibration.
    rig.generator().setCalibrationStart(c.displayStart);
    choose(1, {Choice::Location, 5});
    advanceToConfirmDismiss();
    // The location reached, the queue is flushed before auto calibration starts.
    EXPECT_EQ(withoutRx(rig.commands()),
              (QList<QByteArray>{"WS1", "CA1"} + c.moves + QList<QByteArray>{"", "CAU1"}));
    EXPECT_EQ(rig.link().CalibrationParameter(), 5);

    advanceUntil([&] { return rig.enabled("cmbAutocalibration"); }, 6000);
    rig.clearCommands();
    rig.click("cmbAutocalibration");
    const qint64 t0 = rig.clock().now();
    EXPECT_EQ(rig.text("lblHelp"), QStringLiteral("Exiting Auto Calibration\r\nPlease Wait"));
    // A location waits 20 s where an mA calibration waits 15: one second for the stop plus 20
    // makes 21000, and 20 more make 41000. Both ends are checked from one millisecond before, as
    // in the overlapping foci test.
    rig.advance(t0 + 21000 - 1 - rig.clock().now());
    EXPECT_EQ(withoutRx(rig.commands()), QList<QByteArray>{"CAU0"});
    rig.advance(1500);
    EXPECT_EQ(withoutRx(rig.commands()), (QList<QByteArray>{"CAU0", "CA0"}));
    rig.advance(t0 + 41000 - 1 - rig.clock().now());
    EXPECT_FALSE(rig.idle());
    rig.advance(1);
    EXPECT_TRUE(rig.idle());
}

// From E08 down to E05 is three steps; from the mA stations it is 13 and then five more, 18 in
// all.
const LocationCase locationCases[] = {
    // From the station of 100 mA on the small focus: up through the stations of both foci
    // (13 steps), then E01 to E05.
    {"FromBelow", 0, repeated("MA+", 18)},
    {"FromAbove", 8, repeated("MA-", 3)},
};

// Uses the name of the case as the suffix of the test name. GoogleTest requires such names to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Displays, MemoryLocation, testing::ValuesIn(locationCases),
                         [](const testing::TestParamInfo<LocationCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Autocalibration, ALocationTheGeneratorDoesNotHaveEndsWithAProtocolError) {
    // The simulated generator has E01 to E20.
    QSignalSpy busy(&rig.console(), &ctrMendoraConsole::Busy);
    choose(1, {Choice::Location, 25});
    // The display cannot get beyond E20, so the console keeps stepping towards 25 until its limit
    // of moves is used up; the long time limit leaves room for that.
    advanceUntil([&] { return rig.panel("Error") != nullptr; }, 200000);
    ASSERT_NE(rig.panel("Error"), nullptr);
    EXPECT_EQ(ui::text(rig.panelControl("Error", "myCaption")), QStringLiteral("Protocol Error"));
    // The number of steps must match the console's constant exactly, and CAU1 must be absent: auto
    // calibration is not started at a wrong location.
    EXPECT_EQ(withoutRx(rig.commands()).count("MA+"), ctrMendoraConsole::AutocalMaxMoves);
    EXPECT_FALSE(withoutRx(rig.commands()).contains("CAU1"));
    EXPECT_EQ(busyEvents(busy), (QList<qint16>{1, 0}));
    EXPECT_FALSE(rig.shown("fraBrontixSerial"));
    EXPECT_TRUE(rig.link().StatusUpdateEnable());

    // The generator is still in calibration: OK, then Close leaves it.
    rig.click(rig.panelControl("Error", "cmbOK"));
    EXPECT_TRUE(rig.enabled("cmbClose"));
    // The error has freed the console but not the generator, so Close is what brings the generator
    // out of calibration, within the six seconds below.
    rig.click("cmbClose");
    rig.advance(6000);
    EXPECT_EQ(rig.generator().phase(), 2);
    EXPECT_TRUE(rig.idle());
}

} // namespace
