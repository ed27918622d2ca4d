#include "console/console_fixture.h"
#include "console/flow/positioner_table.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

// The buttons a positioner screen disables while it is open and gives back on closing.
const char* const ModeButtons[] = {"cmbReadExposureCounters", "cmbConfiguration",
                                   "cmbManualCalibration", "cmbAutocalibration"};
// PageFrames and PageButtons run in parallel, and their index is the number kept in VexaPage:
// index 4 is fraSID, opened by cmdSID. A page added to one list needs its partner at the same
// place in the other.
const char* const PageFrames[] = {"fraLong", "fraTray", "fraAlfa", "fraBeta", "fraSID"};
const char* const PageButtons[] = {"cmdLongPosition", "cmdTrayPosition", "cmdAlfaTubeAngle",
                                   "cmdBetaTubeAngle", "cmdSID"};
// LblParam1, LblValue1, ... in the order of the table reply.
const char* const TableLabels[] = {"LblParam1", "LblValue1", "LblParam2", "LblValue2",
                                   "LblParam3", "lblValue3", "LblParam4", "LblValue4"};

// Order and duplicates are kept, so a result such as URSSO1, URSSO0, URSSO1 can be compared as a
// sequence.
QList<QByteArray> startingWith(const QList<QByteArray>& commands, const char* prefix) {
    QList<QByteArray> out;
    for (const QByteArray& c : commands)
        if (c.startsWith(prefix))
            out.append(c);
    return out;
}

// A console offering both positioner screens, idle with its mode buttons enabled and the
// generator acknowledging every command.
class Positioners : public ::testing::Test {
protected:
    // The order matters: the power-up phases 1 and 2 start a refresh that holds the mode buttons
    // disabled, and the 15 s of answered time lets it finish and enable them. The record is
    // cleared last, so that a test sees just the commands it caused itself.
    void SetUp() override {
        f.start();
        f.console().EnableVexa(true);
        f.console().EnableVedurEzid(true);
        f.advance(3000);
        f.phase(1);
        f.phase(2);
        f.advanceAnswering(15000);
        f.clearWritten();
    }

    const ctrMendoraConsole::PositionerState& state() { return f.console().positionerState(); }
    QLineEdit* box(const char* name) { return f.control<QLineEdit>(name); }
    void type(const char* name, const QString& text) { ui::setText(box(name), text); }
    // A box that was never marked has no "invalid" property; Qt then returns an empty QVariant,
    // which reads as false.
    bool invalid(const char* name) { return box(name)->property("invalid").toBool(); }
    // Lets the link send what is queued, acknowledged, and returns the commands sent, the
    // reading poll of the remote screen left out. The link sends one message per time-out.
    QList<QByteArray> sent(qint64 ms = 2000) {
        f.advanceAnswering(ms);
        QList<QByteArray> out;
        for (const QByteArray& c : f.commands())
            if (c != "URSRQ")
                out.append(c);
        // Reading the record also empties it, so a second call returns what was sent since the
        // first, and a bare sent() serves to drain the queue before the step under test. The polls
        // left out above are lost with it, which is why the polling test reads f.commands()
        // itself.
        f.clearWritten();
        return out;
    }
    void pressTimes(const char* name, int times) {
        for (int i = 0; i < times; ++i)
            f.click(name);
    }

    // GoogleTest makes a new Positioners object for each test, so no queue, clock or screen state
    // is carried from one test to the next.
    ConsoleFixture f;
};

// ---- autotracking screen -------------------------------------------------------------------

TEST_F(Positioners, TheAutotrackingScreenOpensOnItsFirstPageAndHoldsTheModeButtons) {
    EXPECT_FALSE(f.shown("fraVexa"));
    f.click("cmdVexa");
    EXPECT_TRUE(state().VexaShown);
    EXPECT_TRUE(f.shown("fraVexa"));
    EXPECT_EQ(ui::backColor(f.control("fraVexa")), ui::LightBlue);
    EXPECT_EQ(f.text("lblVexaTitle"),
              QStringLiteral("Vexa Autotracking Analog Signals Calibration"));
    EXPECT_EQ(state().VexaPage, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.shown(PageFrames[i]), i == 0) << PageFrames[i];
        EXPECT_EQ(f.color(PageButtons[i]), i == 0 ? ui::PaleYellow : ui::ButtonFace);
    }
    // Held: disabled, and enabled again when the screen closes.
    for (const char* b : ModeButtons) {
        EXPECT_FALSE(f.enabled(b)) << b;
        EXPECT_TRUE(ui::wantedEnabled(f.control(b))) << b;
    }

    // Another page, then the same page again: it stays shown and lit.
    for (int repeat = 0; repeat < 2; ++repeat) {
        f.click("cmdSID");
        EXPECT_EQ(state().VexaPage, 4);
        EXPECT_TRUE(f.shown("fraSID"));
        EXPECT_FALSE(f.shown("fraLong"));
        EXPECT_EQ(f.color("cmdSID"), ui::PaleYellow);
        EXPECT_EQ(f.color("cmdLongPosition"), ui::ButtonFace);
    }
    EXPECT_EQ(f.text("lblSIDTitle"), QStringLiteral("SID Calibration"));
    EXPECT_EQ(f.text("cmdLongPosition"),
              QStringLiteral("Ceiling Suspension Longitudinal Position"));

    f.click("cmdVexa");
    EXPECT_FALSE(state().VexaShown);
    EXPECT_FALSE(f.shown("fraVexa"));
    for (const char* b : ModeButtons)
        EXPECT_TRUE(f.enabled(b)) << b;
    // Closed on the first page, so the next opening shows it.
    EXPECT_EQ(state().VexaPage, 0);
    EXPECT_EQ(f.color("cmdSID"), ui::ButtonFace);
    EXPECT_TRUE(sent().isEmpty());
}

// All four buttons are off at the opening and one is turned on behind the screen. Closing must
// turn that one off again, so neither enabling them all nor leaving them as they are would pass.
TEST_F(Positioners, ClosingGivesTheModeButtonsBackAsTheyWereAtOpening) {
    for (const char* b : ModeButtons)
        f.control(b)->setEnabled(false);
    f.click("cmdVexa");
    // Whatever happened meanwhile, closing restores the state from the opening.
    f.control("cmbConfiguration")->setEnabled(true);
    f.click("cmdVexa");
    for (const char* b : ModeButtons)
        EXPECT_FALSE(f.enabled(b)) << b;
}

// A positioner screen opened while a sequence still had to give the mode buttons back (the
// refresh after power-up, the end of a configuration or calibration leave, of an exposure): the
// sequence does not enable them under the screen, and closing the screen gives them back
// enabled.
TEST(PositionerScreens, ASequenceEndingUnderAnOpenScreenGivesTheButtonsBackOnClosing) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything; all they need
        // comes in through f.
        void (*before)(ConsoleFixture& f);              // up to the moment the screen is opened
        // Counted from the opening of the screen, or from the end of meanwhile where there is one.
        // It must be long enough for the sequence to reach the point where it would enable the
        // buttons.
        qint64 sequenceMs;                              // until the sequence has ended
        void (*meanwhile)(ConsoleFixture& f) = nullptr; // the generator, while the screen is open
    };
    const Case cases[] = {
        {"the refresh after power-up",
         [](ConsoleFixture& f) {
             f.advance(3000);
             f.phase(1);
             f.phase(2);
         },
         16000},
        {"the end of a configuration leave",
         [](ConsoleFixture& f) {
             f.advance(3000);
             f.phase(1);
             f.phase(2);
             f.advanceAnswering(16000);
             // The first press enters configuration, confirmed by ST8, and the second leaves it.
             // ST2 comes 500 ms after the second press, and the screen is opened right then, with
             // the rest of the leave still to run.
             f.click("cmbConfiguration");
             f.reply("ST8");
             f.advanceAnswering(3500);
             f.click("cmbConfiguration");
             f.advanceAnswering(500);
             f.reply("ST2");
         },
         3000},
        {"the end of a manual calibration leave",
         [](ConsoleFixture& f) {
             f.advance(3000);
             f.phase(1);
             f.phase(2);
             f.advanceAnswering(16000);
             f.reply("ST6");
             f.advanceAnswering(1000);
             f.click("cmbManualCalibration");
             f.advanceAnswering(1500);
             f.reply("ST2");
         },
         4000},
        {"the end of an exposure",
         [](ConsoleFixture& f) {
             f.advance(3000);
             f.phase(1);
             f.phase(2);
             f.advanceAnswering(16000);
             // ST3 leaves the console in the exposure when the screen opens. The return through
             // ST4 to ST2 is played by meanwhile, because the buttons would be given back on ST2,
             // which has to arrive with the screen already open.
             f.reply("ST3");
         },
         500,
         [](ConsoleFixture& f) {
             f.reply("ST4");
             f.reply("ST2");
         }},
    };
    for (const Case& c : cases) {
        // Each sequence runs once with each screen, on a console of its own, which makes eight
        // runs.
        for (const char* screen : {"cmdVexa", "cmdVedurEzid"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + screen);
            ConsoleFixture f;
            f.start();
            f.console().EnableVexa(true);
            f.console().EnableVedurEzid(true);
            c.before(f);
            // The case has a meaning only if the sequence still holds the buttons at this moment.
            // Had it already ended, this would be an ordinary opening and closing.
            ASSERT_FALSE(f.enabled("cmbConfiguration"));
            f.click(screen);
            if (c.meanwhile)
                c.meanwhile(f);
            f.advanceAnswering(c.sequenceMs);
            for (const char* b : ModeButtons)
                EXPECT_FALSE(f.enabled(b)) << b;
            // The buttons were disabled at the opening, yet they must come back enabled: the
            // sequence that ended meanwhile changes what the closing gives back. This is the
            // counterpart of ClosingGivesTheModeButtonsBackAsTheyWereAtOpening, where no sequence
            // was running.
            f.click(screen);
            for (const char* b : ModeButtons)
                EXPECT_TRUE(f.enabled(b)) << b;
        }
    }
}

TEST_F(Positioners, SetChecksTheEntryAndSendsThePoint) {
    struct Case {
        const char* page;
        const char* row; // the row's box; its button is cmdSet + the name without "txt"
        const char* entry;
        const char* message; // nullptr: nothing sent
        const char* boxAfter;
    };
    // A command is the page's code, the row's sign and three digits. The range is checked on the
    // number as typed and rounding comes after: 0 is refused, but 0.4 passes and goes out as 000;
    // 12.6 goes out as 013; 999.5 is refused, and rounded up it would need a fourth digit. A
    // number out of range empties the box, while text that is no number stays in it, and an
    // accepted entry is left as typed, blanks included.
    const Case cases[] = {
        {"cmdLongPosition", "txtOTCLongPlus", "5", "URSPS+005", "5"},
        {"cmdLongPosition", "txtOTCLongPlus", "999", "URSPS+999", "999"},
        {"cmdLongPosition", "txtOTCLongPlus", "1000", nullptr, ""},
        {"cmdLongPosition", "txtOTCLongPlus", "0", nullptr, ""},
        {"cmdLongPosition", "txtOTCLongMinus", "-20", nullptr, ""},
        {"cmdLongPosition", "txtOTCLongPlus", "abc", nullptr, "abc"},
        {"cmdLongPosition", "txtOTCLongPlus", "", nullptr, ""},
        {"cmdLongPosition", "txtOTCLongPlus", "12.6", "URSPS+013", "12.6"},
        {"cmdLongPosition", "txtOTCLongPlus", "0.4", "URSPS+000", "0.4"},
        {"cmdLongPosition", "txtOTCLongMinus", "50", "URSPS-050", "50"},
        {"cmdTrayPosition", "txtOTCTrayPlus", " 7 ", "URSPB+007", " 7 "},
        {"cmdAlfaTubeAngle", "txtTubeAlfaMinus", "120", "URSAA-120", "120"},
        {"cmdBetaTubeAngle", "txtTubeBetaPlus", "45", "URSAB+045", "45"},
        {"cmdSID", "txtSIDPlus", "180", "URSSI+180", "180"},
        {"cmdSID", "txtSIDMinus", "120", "URSSI-120", "120"},
        {"cmdSID", "txtSIDMinus", "999.5", nullptr, ""},
    };
    f.click("cmdVexa");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row + std::string(" ") + c.entry);
        f.click(c.page);
        type(c.row, QString::fromLatin1(c.entry));
        // For example, "txtOTCLongPlus" without its first three letters gives the button
        // "cmdSetOTCLongPlus".
        const QByteArray button = "cmdSet" + QByteArray(c.row).mid(3);
        f.click(button.constData());
        // The whole list is compared, so a refused entry must send nothing at all and an accepted
        // one must send its command exactly once.
        const QList<QByteArray> expected =
            c.message ? QList<QByteArray>{c.message} : QList<QByteArray>{};
        EXPECT_EQ(sent(), expected);
        EXPECT_EQ(f.text(c.row), QString::fromLatin1(c.boxAfter));
    }
}

TEST_F(Positioners, TheZeroRowsSendTheirZeroPoint) {
    f.click("cmdVexa");
    // Each name yields three controls: for "OTCLongZero" these are txtOTCLongZero with the fixed
    // 000, txtOTCLongZeroADC for the reading and the button cmdSetOTCLongZero. The boxes are
    // disabled, since a zero point has nothing to type.
    const std::pair<const char*, const char*> rows[] = {{"cmdLongPosition", "OTCLongZero"},
                                                        {"cmdTrayPosition", "OTCTrayZero"},
                                                        {"cmdAlfaTubeAngle", "TubeAlfaZero"},
                                                        {"cmdBetaTubeAngle", "TubeBetaZero"}};
    QList<QByteArray> all;
    for (const auto& [page, row] : rows) {
        f.click(page);
        const QByteArray name(row);
        EXPECT_EQ(f.text(("txt" + name).constData()), QStringLiteral("000"));
        EXPECT_FALSE(f.enabled(("txt" + name).constData()));
        EXPECT_FALSE(f.enabled(("txt" + name + "ADC").constData()));
        f.click(("cmdSet" + name).constData());
        all += sent();
    }
    EXPECT_EQ(all, (QList<QByteArray>{"URSPS+000", "URSPB+000", "URSAA+000", "URSAB+000"}));
    // The SID page has no zero row, which is also why a SID reading at +000 goes to the Plus
    // readout in the reading test below.
    EXPECT_EQ(f.control("txtSIDZero"), nullptr);
}

TEST_F(Positioners, APointIsSentInEveryPhaseAndRepeatedUntilAcknowledged) {
    f.reply("ST4");
    f.advance(100);
    f.clearWritten();
    f.click("cmdVexa");
    type("txtOTCLongPlus", QStringLiteral("5"));
    f.click("cmdSetOTCLongPlus");
    // Time moves here without acknowledgements; sent() would answer the first message and hide the
    // repeats. The four copies expected are the first sending and three repeats.
    f.advance(3000);
    // Nobody answers: the link sends it again until its retries are used up.
    EXPECT_EQ(f.commands(), QList<QByteArray>(4, "URSPS+005"));
}

TEST_F(Positioners, AReadingFromTheLineLandsInTheReadoutOfItsPoint) {
    struct Case {
        const char* reply;
        const char* readout;
        const char* shown;
    };
    // After the page's code and sign come three digits for the point and four for the reading:
    // "URSPB-1200345" is the minus point at 120 with the reading 0345. A point of 000 belongs to
    // the zero row, any other to the row of its sign.
    const Case cases[] = {
        {"URSPS+0000512", "txtOTCLongZeroADC", "0512"},
        {"URSPS+1000513", "txtOTCLongPlusADC", "0513"},
        {"URSPB-1200345", "txtOTCTrayMinusADC", "0345"},
        {"URSAA+0000001", "txtTubeAlfaZeroADC", "0001"},
        {"URSAB-0400077", "txtTubeBetaMinusADC", "0077"},
        // The SID has no zero point: "+" at 000 is its maximum.
        {"URSSI+0001023", "txtSIDPlusADC", "1023"},
        {"URSSI-0900044", "txtSIDMinusADC", "0044"},
    };
    for (const Case& c : cases) {
        f.reply(c.reply);
        EXPECT_EQ(f.text(c.readout), QString::fromLatin1(c.shown)) << c.reply;
    }
    // Unknown codes and signs, and replies cut short, change nothing.
    for (const char* junk : {"URSXX+0009999", "URSPS*0009999", "URSPS+000", "URSP", "URS"})
        f.reply(junk);
    // The good readings are all checked again after the junk, so a bad reply that overwrote or
    // emptied a readout would be noticed.
    for (const Case& c : cases)
        EXPECT_EQ(f.text(c.readout), QString::fromLatin1(c.shown)) << c.readout;
    // No reply above was meant for this readout, so text in it would mean that a reading had
    // landed in the wrong row.
    EXPECT_TRUE(f.text("txtOTCLongMinusADC").isEmpty());
}

// ---- remote positioner screen --------------------------------------------------------------

TEST_F(Positioners, TheRemoteScreenEntersServiceModeAndPollsTheReadingWhileOpen) {
    // Before the first opening the controls show their design texts: "PT1" here, against "PT1
    // Parameter" once a point has been chosen with Next.
    EXPECT_EQ(f.text("lblURSWHCalib1lbl"), QStringLiteral("PT1"));
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("40"));
    EXPECT_EQ(f.text("txtRemoteSID"), QStringLiteral("1000"));
    for (const char* l : TableLabels)
        EXPECT_EQ(f.text(l), QStringLiteral("---")) << l;

    f.click("cmdVedurEzid");
    EXPECT_TRUE(state().RemoteShown);
    EXPECT_TRUE(f.shown("fraRemote"));
    EXPECT_EQ(ui::backColor(f.control("fraRemote")), ui::LightBlue);
    EXPECT_EQ(f.text("lblTitleWBCalib"), QStringLiteral("REMOTE POSITIONER CONFIGURATION"));
    for (const char* b : ModeButtons)
        EXPECT_FALSE(f.enabled(b)) << b;
    // Opening on PT1 leaves the design texts alone.
    EXPECT_EQ(f.text("lblURSWHCalib1lbl"), QStringLiteral("PT1"));

    // The reading is asked for every 1500 ms, and goes out at the link's next turn.
    const Timer& poll = f.timer("tmrRequestADC");
    EXPECT_TRUE(poll.isActive());
    EXPECT_EQ(poll.interval(), 1500);
    // Counted from the opening, polls fall due at 1500, 3000 and so on. At 1499 ms none is due,
    // and only the three opening commands are out; at 2499 ms the first has gone. At 15000 ms the
    // tenth has just been queued but not sent, hence nine, and a second later it is out, before
    // the eleventh falls due at 16500.
    f.advanceAnswering(1499);
    EXPECT_EQ(f.commands(), (QList<QByteArray>{"URSSO1", "URSCG", "URSSG"}));
    f.advanceAnswering(1000);
    EXPECT_EQ(f.commands().count("URSRQ"), 1);
    f.advanceAnswering(15000 - 2499);
    EXPECT_EQ(f.commands().count("URSRQ"), 9);
    f.advanceAnswering(1000);
    EXPECT_EQ(f.commands().count("URSRQ"), 10);

    f.clearWritten();
    f.click("cmdVedurEzid");
    EXPECT_FALSE(state().RemoteShown);
    EXPECT_FALSE(f.shown("fraRemote"));
    EXPECT_FALSE(poll.isActive());
    for (const char* b : ModeButtons)
        EXPECT_TRUE(f.enabled(b)) << b;
    // Six seconds would hold four more polls, so a timer left running after the closing would show
    // up in the list.
    f.advanceAnswering(6000);
    EXPECT_EQ(f.commands(), QList<QByteArray>{"URSSO0"});
}

TEST_F(Positioners, AQuickCloseAndReopenLeavesThePositionerInTheModeOfTheScreen) {
    // Each press comes before the link has sent the first "URSSO1"; the positioner must end in
    // the service mode of the screen as the last press left it.
    const struct {
        int presses;
        bool open;
        QList<QByteArray> serviceMode;
    } cases[] = {{3, true, {"URSSO1", "URSSO0", "URSSO1"}},
                 {4, false, {"URSSO1", "URSSO0", "URSSO1", "URSSO0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        for (int i = 0; i < c.presses; ++i) {
            f.click("cmdVedurEzid");
            f.advanceAnswering(50);
        }
        EXPECT_EQ(state().RemoteShown, c.open);
        // The longer time is needed because the link sends one message per time-out, and each
        // opening also queues the table and SID requests, which are filtered out here. The
        // switches must all go out in the order of the presses, so that the last one sent agrees
        // with the screen.
        EXPECT_EQ(startingWith(sent(4000), "URSSO"), c.serviceMode);
        // An odd number of presses leaves the screen open. It is closed, and its URSSO0 drained,
        // so that the next case starts from a closed screen and an empty queue.
        if (state().RemoteShown)
            f.click("cmdVedurEzid");
        sent();
    }
}

TEST_F(Positioners, RepliesFillTheReadingTheTableAndTheStoredSid) {
    f.click("cmdVedurEzid");
    sent();
    f.reply("URSRQ0512");
    EXPECT_EQ(f.text("TxtADCValueCalib"), QStringLiteral("0512"));

    // Six fields: PT1 to PT3 only.
    f.reply("URSCG401,11,1105,22,1555,33,");
    // The fields alternate between parameter and reading, point by point. With six fields the
    // labels of PT4 keep their dashes.
    const char* const shown[] = {"401", "11", "1105", "22", "1555", "33", "---", "---"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.text(TableLabels[i]), QString::fromLatin1(shown[i])) << TableLabels[i];
    // RemotePoints counts from 0, so index 2 is PT3. Index 3 was not in the reply and keeps the
    // values it had.
    EXPECT_EQ(state().RemotePoints[2].parameter, 1555);
    EXPECT_EQ(state().RemotePoints[2].reading, 33);
    EXPECT_EQ(state().RemotePoints[3].parameter, 1800);
    EXPECT_EQ(state().RemotePoints[3].reading, 0);
    // The parameter being edited is not touched by a table.
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("40"));
    EXPECT_EQ(state().RemoteParameter, 40);

    // A field out of the 16-bit range keeps what was known; one without its "," is ignored.
    f.reply("URSCG99999,12,");
    // 99999 does not fit, so the 401 from the reply before stays, while the 12 behind it still
    // goes to PT1's reading: a refused field keeps its place and does not shift the others.
    EXPECT_EQ(f.text("LblParam1"), QStringLiteral("401"));
    EXPECT_EQ(f.text("LblValue1"), QStringLiteral("12"));
    f.reply("URSCG1,2,3,4,5,6,7,8,9,");
    // The table has eight fields, so the ninth is dropped and PT4's reading is 8.
    EXPECT_EQ(f.text("LblValue4"), QStringLiteral("8"));
    f.reply("URSCG10,20,30");
    EXPECT_EQ(f.text("LblValue1"), QStringLiteral("20"));
    // The 30 has no comma behind it and is ignored, which leaves the 3 from the previous reply.
    EXPECT_EQ(f.text("LblParam2"), QStringLiteral("3"));

    f.clearWritten();
    f.click("cmdRequestSID");
    f.click("cmdCalibrationGet");
    EXPECT_EQ(sent(), (QList<QByteArray>{"URSSG", "URSCG"}));
    f.reply("URSSG1500");
    EXPECT_EQ(f.text("txtRemoteSID"), QStringLiteral("1500"));
    EXPECT_EQ(f.text("TxtStoredSID"), QStringLiteral("1500"));
    EXPECT_FALSE(f.enabled("TxtStoredSID"));
    EXPECT_EQ(state().RemoteSID, 1500);
}

TEST_F(Positioners, NextPointShowsTheStoredParameterAndTheButtonsKeepItsRange) {
    f.click("cmdVedurEzid");
    // PT1 keeps 0 to 50.
    pressTimes("cmdUpParameter", 15);
    // From 40, ten presses reach 50 and the other five change nothing; the 60 presses down then
    // stop at 0 in the same way.
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("50"));
    pressTimes("cmdDownParameter", 60);
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("0"));

    // PT2's stored 1100 shows 110, above its highest value.
    f.click("cmdNextCalibPoint");
    EXPECT_EQ(state().RemotePoint, 2);
    EXPECT_EQ(f.text("lblURSWHCalib1lbl"), QStringLiteral("PT2 Parameter"));
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("110"));
    f.click("cmdUpParameter");
    // "+" brings a value above the range back to the highest allowed, so here it lowers 110 to 100
    // instead of raising it to 111.
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("100"));

    // Round the four points back to PT2: "-" only steps down from above the range.
    f.click("cmdNextCalibPoint");
    EXPECT_EQ(f.text("lblURSWHCalib1lbl"), QStringLiteral("PT3 Parameter"));
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("156"));
    f.click("cmdNextCalibPoint");
    EXPECT_EQ(f.text("lblURSWHCalib1lbl"), QStringLiteral("PT4 Parameter"));
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("180"));
    f.click("cmdNextCalibPoint");
    EXPECT_EQ(state().RemotePoint, 1);
    EXPECT_EQ(f.text("lblURSWHCalib1lbl"), QStringLiteral("PT1 Parameter"));
    // PT1 was left at 0 by the presses above but shows 40 again: an edited value that is not
    // stored is dropped when another point is chosen.
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("40"));
    f.click("cmdNextCalibPoint");
    f.click("cmdDownParameter");
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("109"));

    // A stored parameter is divided by ten and rounded half to even.
    f.reply("URSCG400,0,1105,0,1515,0,");
    f.click("cmdNextCalibPoint");
    // 1515 gives 151.5, which goes to the even 152. PT2's 1105 gives 110.5 and goes down to 110
    // below, where rounding half up would show 111.
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("152"));
    // Three steps from PT3 pass PT4 and PT1 and arrive at PT2.
    pressTimes("cmdNextCalibPoint", 3);
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("110"));
    EXPECT_TRUE(startingWith(sent(), "URSCD").isEmpty());
}

TEST_F(Positioners, StoreSendsThePointRecordWithTheReadingShown) {
    f.click("cmdVedurEzid");
    sent();
    pressTimes("cmdNextCalibPoint", 2);
    pressTimes("cmdDownParameter", 31);
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("125"));
    f.reply("URSRQ0512");
    sent();
    f.click("cmdStoreCalibPoint");
    // The record is the point counted from 0, the shown parameter times ten in four digits, and
    // the reading in four digits. PT3 showing 156 was lowered by 31 to 125, so the parts are 2,
    // 1250 and 0512.
    EXPECT_EQ(sent(), QList<QByteArray>{"URSCD212500512"});
    EXPECT_EQ(state().RemotePoints[2].parameter, 1250);
    // The table shows what was last read until it is read again.
    EXPECT_EQ(f.text("LblParam3"), QStringLiteral("---"));
}

TEST_F(Positioners, StoreWithoutAReadingSendsNothingAndMarksTheBox) {
    f.click("cmdVedurEzid");
    sent();
    // The reading must be a complete number from 0 up that fits in 16 signed bits. "12a" is
    // refused here, although the table parser would take 12 from such a field.
    for (const char* reading : {"", "12a", "40000", "-3"}) {
        SCOPED_TRACE(reading);
        type("TxtADCValueCalib", QString::fromLatin1(reading));
        // From the second round on, the box still carries the mark of the round before, so this
        // also shows that typing clears it.
        EXPECT_FALSE(invalid("TxtADCValueCalib"));
        f.click("cmdStoreCalibPoint");
        EXPECT_TRUE(invalid("TxtADCValueCalib"));
        EXPECT_FALSE(box("TxtADCValueCalib")->toolTip().isEmpty());
        EXPECT_TRUE(startingWith(sent(), "URSCD").isEmpty());
        EXPECT_EQ(state().RemotePoints[0].parameter, 400);
    }
    // The next reading clears the mark.
    f.reply("URSRQ0007");
    EXPECT_FALSE(invalid("TxtADCValueCalib"));
    EXPECT_TRUE(box("TxtADCValueCalib")->toolTip().isEmpty());
    f.click("cmdStoreCalibPoint");
    EXPECT_EQ(startingWith(sent(), "URSCD"), QList<QByteArray>{"URSCD004000007"});
}

TEST_F(Positioners, TheSidButtonsKeepTheirLimitsAndStoreNewSidSendsWhatIsTyped) {
    f.click("cmdVedurEzid");
    sent();
    f.reply("URSSG0105");
    // The buttons step by 10 and stop at the limits: 105 would become 95 and is held at 100, and
    // 1995 would become 2005 and is held at 2000.
    f.click("cmdDownSID");
    EXPECT_EQ(f.text("txtRemoteSID"), QStringLiteral("100"));
    f.click("cmdDownSID");
    EXPECT_EQ(f.text("txtRemoteSID"), QStringLiteral("100"));
    f.reply("URSSG1995");
    f.click("cmdUPSid");
    EXPECT_EQ(f.text("txtRemoteSID"), QStringLiteral("2000"));
    f.click("cmdUPSid");
    EXPECT_EQ(f.text("txtRemoteSID"), QStringLiteral("2000"));
    f.click("cmdDownSID");
    EXPECT_EQ(f.text("txtRemoteSID"), QStringLiteral("1990"));
    sent();

    // Typed and stored as typed; "+" starts again from the SID the buttons keep.
    type("txtRemoteSID", QStringLiteral("1234"));
    f.click("cmdSetNewSID");
    EXPECT_EQ(sent(), QList<QByteArray>{"URSCF1234"});
    // Storing a typed value does not change the SID the buttons count from. The next "+" therefore
    // goes from 1990 to 2000, not from 1234 to 1244.
    EXPECT_EQ(state().RemoteSID, 1990);
    f.click("cmdUPSid");
    EXPECT_EQ(f.text("txtRemoteSID"), QStringLiteral("2000"));
    type("txtRemoteSID", QStringLiteral("85"));
    f.click("cmdSetNewSID");
    // 85 lies below the 100 at which the buttons stop, but is still sent, filled up to four
    // digits: those limits hold for the buttons, not for typing.
    EXPECT_EQ(sent(), QList<QByteArray>{"URSCF0085"});

    for (const char* typed : {"abc", "40000", "", "-3"}) {
        SCOPED_TRACE(typed);
        type("txtRemoteSID", QString::fromLatin1(typed));
        f.click("cmdSetNewSID");
        EXPECT_TRUE(invalid("txtRemoteSID"));
        EXPECT_TRUE(startingWith(sent(), "URSCF").isEmpty());
    }
    type("txtRemoteSID", QStringLiteral("900"));
    EXPECT_FALSE(invalid("txtRemoteSID"));
}

TEST_F(Positioners, EditingStartsAgainAtPointOneWhenTheScreenOpens) {
    f.click("cmdVedurEzid");
    pressTimes("cmdNextCalibPoint", 2);
    f.click("cmdVedurEzid");
    // The closing command goes out after the three from the opening, in the order queued.
    // Reopening below asks for the table and the SID again.
    EXPECT_EQ(sent(), (QList<QByteArray>{"URSSO1", "URSCG", "URSSG", "URSSO0"}));
    f.click("cmdVedurEzid");
    EXPECT_EQ(sent(), (QList<QByteArray>{"URSSO1", "URSCG", "URSSG"}));
    EXPECT_EQ(state().RemotePoint, 1);
    // The screen names the point Store writes.
    EXPECT_EQ(f.text("lblURSWHCalib1lbl"), QStringLiteral("PT1 Parameter"));
    EXPECT_EQ(f.text("TxtParamCalib"), QStringLiteral("40"));
    type("TxtADCValueCalib", QStringLiteral("300"));
    sent();
    f.click("cmdStoreCalibPoint");
    // The leading 0 is PT1, followed by its 40 as 0400 and the typed 300. If the screen still
    // edited PT3 from before the closing, the record would begin with 2.
    EXPECT_EQ(startingWith(sent(), "URSCD"), QList<QByteArray>{"URSCD004000300"});
}

// ---- both screens and the phases -----------------------------------------------------------

TEST_F(Positioners, AServicePhaseClosesTheScreenItsButtonNoLongerOffers) {
    f.console().setPositionerToCalibrate(2);
    f.click("cmdVedurEzid");
    sent();
    f.phase(6);
    f.advance(500);
    EXPECT_FALSE(f.shown("cmdVedurEzid"));
    EXPECT_FALSE(state().RemoteShown);
    EXPECT_FALSE(f.shown("fraRemote"));
    EXPECT_FALSE(f.timer("tmrRequestADC").isActive());
    EXPECT_EQ(sent(3000), QList<QByteArray>{"URSSO0"});
    // The calibration phase's buttons are left as it set them.
    EXPECT_TRUE(f.enabled("cmbManualCalibration"));

    f.console().setPositionerToCalibrate(1);
    f.phase(2);
    f.click("cmdVexa");
    f.phase(8);
    f.advance(500);
    EXPECT_FALSE(state().VexaShown);
    EXPECT_FALSE(f.shown("fraVexa"));
    EXPECT_TRUE(f.enabled("cmbConfiguration"));

    // Opened just after the phase change, before the generator panel takes the screen: the
    // buttons come back as the phase set them, not as they were in the idle screen.
    f.phase(2);
    f.advance(500);
    f.phase(8);
    f.click("cmdVexa");
    ASSERT_TRUE(state().VexaShown);
    f.advance(500);
    EXPECT_FALSE(state().VexaShown);
    EXPECT_TRUE(f.enabled("cmbConfiguration"));
    for (const char* b : {"cmbManualCalibration", "cmbAutocalibration", "cmbReadExposureCounters"})
        EXPECT_FALSE(f.enabled(b)) << b;
}

// The second screen opens when the first has already disabled the buttons. If it took that for
// their original state, the last closing would give them back disabled.
TEST_F(Positioners, WithBothScreensOpenTheModeButtonsComeBackAfterTheLast) {
    f.click("cmdVexa");
    f.click("cmdVedurEzid");
    f.click("cmdVexa");
    for (const char* b : ModeButtons)
        EXPECT_FALSE(f.enabled(b)) << b;
    f.click("cmdVedurEzid");
    for (const char* b : ModeButtons)
        EXPECT_TRUE(f.enabled(b)) << b;
}

// ---- the table reply on its own -------------------------------------------------------------

TEST(RemoteCalibrationTable, FieldsEndedByACommaReadAsLeadingNumbers) {
    using Fields = QList<std::optional<qint16>>;
    // A field that is no number reads as 0, whereas one outside 16 bits reads as nullopt, so that
    // the caller can tell "keep the old value" from a zero. The nullopt holds its place in the
    // list. Halves go to the even number: 2.5 gives 2 and 3.5 gives 4. What follows the last comma
    // is left out, and the list ends after eight fields, two for each of four points.
    const std::pair<const char*, Fields> cases[] = {
        {"", {}},
        {"400", {}},
        {"400,12", {400}},
        {"400,12,", {400, 12}},
        {",,", {0, 0}},
        {"abc,12x, 7 ,", {0, 12, 7}},
        {"2.5,3.5,-1.5,", {2, 4, -2}},
        {"32767,-32768,32768,-32769,1e9,",
         {32767, -32768, std::nullopt, std::nullopt, std::nullopt}},
        {"1,2,3,4,5,6,7,8,9,10,", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& [reply, expected] : cases)
        EXPECT_EQ(console::parseRemoteCalibrationTable(QString::fromLatin1(reply)), expected)
            << reply;
}

} // namespace

// ---- screens built when first needed --------------------------------------------------------

namespace lazy {

// What a control shows and how: enough to tell a screen built late from one built with the
// console.
struct Look {
    QString name;
    QRect place;
    // Tenths as a whole number, so that the comparison does not depend on tiny floating-point
    // differences: a size of 8.25 becomes 83.
    int fontTenths;
    QString text;
    bool enabled;
    // Taken from isHidden(), the control's own flag. A control in a closed frame does not count as
    // hidden unless it was hidden itself, so differences inside closed screens are seen too.
    bool hidden;
    quint32 color;
    QString tag;
    // The default comparison takes in each field, including ones added later; PrintTo has to be
    // extended by hand to show them.
    bool operator==(const Look&) const = default;
};

// GoogleTest finds this printer through the namespace of its argument, so it has to stay in the
// same namespace as Look.
void PrintTo(const Look& l, std::ostream* os) {
    *os << l.name.toStdString() << " " << l.place.x() << "," << l.place.y() << " "
        << l.place.width() << "x" << l.place.height() << " font " << l.fontTenths << " '"
        << l.text.toStdString() << "' " << (l.enabled ? "enabled" : "disabled")
        << (l.hidden ? " hidden" : "") << " colour " << l.color << " tag " << l.tag.toStdString();
}

QList<Look> looks(ctrMendoraConsole& console) {
    QList<Look> out;
    for (QWidget* w : ui::controlsOf(&console)) {
        const QRectF p = ui::place(w);
        out.append({w->objectName(), p.toRect(),
                    static_cast<int>(std::lround(ui::fontSize(w) * 10)), ui::text(w),
                    ui::enabledFlag(w), w->isHidden(), ui::backColor(w), ui::tag(w)});
    }
    return out;
}

// The same steps as Positioners::SetUp, as a free function, because the comparison below has to
// bring up two consoles in one test. The record of commands is not cleared.
void bringUp(ConsoleFixture& f) {
    f.start();
    f.console().EnableVexa(true);
    f.console().EnableVedurEzid(true);
    f.advance(3000);
    f.phase(1);
    f.phase(2);
    f.advanceAnswering(15000);
}

} // namespace lazy

// A console that never needs the positioner screens never builds them: not for its start, not
// for a day's work in the idle screen.
TEST(PositionerScreensOnDemand, AStartDoesNotBuildThem) {
    ConsoleFixture f;
    lazy::bringUp(f);
    // Withdrawing the two screens again must not build them either.
    f.console().EnableVexa(false);
    f.console().EnableVedurEzid(false);
    EXPECT_FALSE(f.console().positionerScreensBuilt());
    EXPECT_EQ(f.console().findChild<QWidget*>(QStringLiteral("TxtParamCalib")), nullptr);
    EXPECT_EQ(f.console().findChild<QWidget*>(QStringLiteral("fraLong")), nullptr);
    // The screens' frames are there for whoever asks whether a screen is shown.
    EXPECT_FALSE(f.console().findChild<QWidget*>(QStringLiteral("fraVexa"))->isVisible());
}

// Whatever happened before a screen was first needed, built then it looks exactly as it would
// had it been built with the console: replies that arrived, the console's size, the colours the
// host chose before the first show, a panel's lock over the console.
TEST(PositionerScreensOnDemand, BuiltLateTheyLookAsIfBuiltWithTheConsole) {
    struct Case {
        const char* what;
        // Runs after the console has been brought up and before the screen is opened; it may be
        // empty.
        std::function<void(ConsoleFixture&)> before;
        const char* open;
    };
    const Case cases[] = {
        {"replies before the first opening",
         [](ConsoleFixture& f) {
             f.reply("URSPS+0000512");
             f.reply("URSAB-0400077");
             emit f.events().URSCalibrationGet(QStringLiteral("400,0123,1100,0456,"));
             emit f.events().URSRequestADC(QStringLiteral("0777"));
             emit f.events().URSSidGetResponse(1234);
         },
         "cmdVedurEzid"},
        {"the console at another size",
         [](ConsoleFixture& f) {
             // The early screens go through both sizes, while the late ones are built straight at
             // the second. Their places must still agree, so scaling must not depend on the sizes
             // passed through on the way.
             f.resize(1024, 768);
             f.resize(640, 480);
         },
         "cmdVexa"},
        {"the host's button colour before the first show", nullptr, "cmdVexa"},
        {"an error panel up when a reply builds the screens",
         [](ConsoleFixture& f) {
             // Disabled before the panel goes up, so that the panel's OK has to give back a
             // mixture of enabled and disabled controls in both consoles.
             f.control("cmbConfiguration")->setEnabled(false);
             f.console().ErrorMessage(1);
             f.reply("URSSI+0001023");
             auto* panel = f.console().findChild<QWidget*>(QStringLiteral("Error"),
                                                           Qt::FindDirectChildrenOnly);
             // ASSERT_NE returns from this lambda alone, not from the test, and it compiles here
             // because the lambda returns nothing.
             ASSERT_NE(panel, nullptr);
             QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("cmbOK")),
                               Qt::LeftButton);
         },
         "cmdVexa"},
    };
    for (const Case& c : cases) {
        ConsoleFixture early;
        early.console().buildPositionerScreens();
        ConsoleFixture late;
        ASSERT_FALSE(late.console().positionerScreensBuilt());
        for (ConsoleFixture* f : {&early, &late}) {
            // The colour must be set before the console is first shown, but the before step runs
            // after bringUp, so this case is picked out by its text. The string here must stay
            // equal to the one in the table, or the case would run without its colour.
            if (std::string_view(c.what) == "the host's button colour before the first show")
                f->console().setButtonOffColor(0x00FF8080);
            lazy::bringUp(*f);
            if (c.before)
                c.before(*f);
            f->click(c.open);
        }
        EXPECT_TRUE(late.console().positionerScreensBuilt()) << c.what;
        const QList<lazy::Look> expected = lazy::looks(early.console());
        const QList<lazy::Look> seen = lazy::looks(late.console());
        // The sizes are asserted first because the loop uses one index for both lists.
        ASSERT_EQ(seen.size(), expected.size()) << c.what;
        for (qsizetype i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], expected[i]) << c.what;
    }
}

// The focus moves through the screens where they lie: after the generator panel and before the
// right column, in the order they were designed in.
TEST(PositionerScreensOnDemand, TheFocusChainTakesThemWhereTheyLie) {
    ConsoleFixture f;
    lazy::bringUp(f);
    // The generator panel's controls are made when it is first shown or asked for.
    f.link().panel();
    f.click("cmdVedurEzid");
    QWidget* console = &f.console();
    QWidget* link = &f.link();
    QWidget* vexa = f.control("fraVexa");
    QWidget* remote = f.control("fraRemote");
    QStringList chain;
    QList<char> where; // 'l' link, 'p' positioner screen, 'c' the console's own
    QWidget* w = console->window();
    do {
        if (w->focusPolicy() & Qt::TabFocus && console->isAncestorOf(w)) {
            chain << w->objectName();
            where << (link->isAncestorOf(w)                              ? 'l'
                      : vexa->isAncestorOf(w) || remote->isAncestorOf(w) ? 'p'
                                                                         : 'c');
        }
        w = w->nextInFocusChain();
    } while (w != console->window());

    const qsizetype firstScreen = where.indexOf('p');
    const qsizetype lastScreen = where.lastIndexOf('p');
    ASSERT_GE(firstScreen, 0);
    EXPECT_EQ(where.lastIndexOf('l'), firstScreen - 1);
    EXPECT_EQ(chain.value(lastScreen + 1), QStringLiteral("cmdPrep"));
    EXPECT_EQ(where.mid(firstScreen, lastScreen - firstScreen + 1).count('p'),
              lastScreen - firstScreen + 1);
    // In their own order: the autotracking screen's title buttons first, the remote screen's
    // Request stored SID last.
    EXPECT_EQ(chain[firstScreen], QStringLiteral("cmdLongPosition"));
    EXPECT_EQ(chain[lastScreen], QStringLiteral("cmdRequestSID"));
    EXPECT_LT(chain.indexOf("txtOTCLongPlus"), chain.indexOf("cmdSetOTCLongPlus"));
    EXPECT_LT(chain.indexOf("TxtParamCalib"), chain.indexOf("cmdUpParameter"));
}
