/*
 * Checks the replies for errors, warnings, rating and beep, and the commands that reset an error
 * or ask for the rating. ErrorsWarnings gives the model a small error catalogue, opens the port,
 * stops the status poll and turns events on; a test then feeds replies and compares the event log
 * and the panel. Two timings run through the warning tests: blinking readouts change every 500 ms,
 * and a timed warning ends after 3 s. A test that compares all the readouts calls keepTechnique()
 * first, as it supplies the texts that blinking takes away and gives back.
 */
#include "model_test_support.h"
#include "support/event_log.h"

#include <gtest/gtest.h>

namespace {

using Frame = ModelFixture::Frame;
using Frames = QList<Frame>;

// Each line is code=description=type, so error 12 is reported with the text Filament fault and
// type 2.
const QByteArray Catalogue = "12=Filament fault=2\r\n"
                             "33=No answer from generator=1\r\n";

struct ErrorsWarnings : ::testing::Test {
    ModelFixture f{{{"error_info.txt", Catalogue}}};
    GeneratorModel& model = f.model();
    PanelItems& items = model.items();
    EventLog log{f.events()};

    void SetUp() override {
        model.setErrorInfoFile(f.home().file("error_info.txt"));
        f.open();
        // The status poll's own requests are not the subject here.
        f.timer("timerStatusUpdate").stop();
        f.clearWritten();
        model.setEventEnabled(true);
    }

    // The kept display texts another subject's replies would leave.
    void keepTechnique(qint32 mode = 1) {
        TechniqueState& t = ModelTestAccess::technique(model);
        t.kvpDisplay = "70";
        t.masDisplay = "20.0";
        t.maDisplay = "200";
        t.msDisplay = "100";
        t.techniqueMode = mode;
        // The readouts get the same texts as the kept state, so that one given back after a blink
        // matches what was there before.
        items.txtKVp->setText("70");
        items.txtMAS->setText("20.0");
        items.txtMA->setText("200");
        items.txtMS->setText("100");
    }
    // The order is kVp, mAs, mA, ms, and the expected lists below rely on it.
    QStringList readouts() const {
        return {text(items.txtKVp), text(items.txtMAS), text(items.txtMA), text(items.txtMS)};
    }
};

// ---- "ER" and the error catalogue -------------------------------------------------------------

TEST_F(ErrorsWarnings, ErrorRepliesReportTheCurrentErrorWithItsDescription) {
    // 99 is dropped: it raises no event here and, further down, does not replace the standing
    // error 12.
    f.reply("ER99");
    EXPECT_TRUE(log.raised().isEmpty());

    f.reply("ER12");
    f.reply("ER0"); // asks again: the standing error is reported once more
    EXPECT_EQ(log.raised(), (QStringList{R"(GeneratorERROR(12, "Filament fault", 2))",
                                         R"(GeneratorERROR(12, "Filament fault", 2))"}));
    EXPECT_EQ(model.currentErrorCode(), 12);

    log.clear();
    f.reply("ER99");
    EXPECT_TRUE(log.raised().isEmpty());
    EXPECT_EQ(model.currentErrorCode(), 12);

    // The code goes to 0 in the call itself, before any answer, so the next ER0 has no standing
    // error to repeat and reports code 0.
    model.ResetError();
    EXPECT_EQ(model.currentErrorCode(), 0);
    f.reply("ER0");
    // Code 0 is in no catalogue: empty description, type 3.
    EXPECT_EQ(log.raised(), (QStringList{R"(GeneratorERROR(0, "", 3))"}));
}

TEST(ErrorReply, ValuesAreReadByTheNumberRule) {
    struct Case {
        const char* value;
        qint16 current; // the current error code afterwards (0 before)
        const char* event;
    };
    // The value is read as a number first and then compared, so 99.0 is dropped just like 99, and
    // -0 acts as 0. Leading blanks are allowed, trailing letters are not.
    const Case cases[] = {
        {"  12", 12, R"(GeneratorERROR(12, "Filament fault", 2))"},
        {"12.5", 12, R"(GeneratorERROR(12, "Filament fault", 2))"}, // half to even
        {"-0", 0, R"(GeneratorERROR(0, "", 3))"},
        {"77", 77, R"(GeneratorERROR(77, "", 3))"}, // not in the catalogue: still reported
        {"99.0", 0, nullptr},
        {"40000", 0, nullptr}, // beyond 16 bits: no code at all, not a wrapped one
        {"1e400", 0, nullptr},
        {"12abc", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A new fixture for each case, since a code left by the case before would hide that a
        // value sets none.
        ModelFixture g{{{"error_info.txt", Catalogue}}};
        g.model().setErrorInfoFile(g.home().file("error_info.txt"));
        g.model().setEventEnabled(true);
        g.open();
        EventLog events(g.events());
        g.reply(QByteArray("ER") + c.value);
        EXPECT_EQ(g.model().currentErrorCode(), c.current);
        EXPECT_EQ(events.raised(), c.event ? QStringList{c.event} : QStringList{});
    }
}

TEST_F(ErrorsWarnings, WithEventsOffAnErrorIsKeptButNotReported) {
    model.setEventEnabled(false);
    f.reply("ER12");
    EXPECT_EQ(model.currentErrorCode(), 12);
    EXPECT_TRUE(log.raised().isEmpty());
}

TEST_F(ErrorsWarnings, WorkstationInterlockIsLAndTwoDigits) {
    // Sets a standing error, so that the test can show later that an interlock leaves it alone.
    f.reply("ER12");
    log.clear();
    // None of these is a capital L with two digits: LAB has letters, L5 has one digit, and a small
    // l does not count.
    for (const char* value : {"LAB", "L5", "L", "l05", "X05"})
        f.reply(QByteArray("ER") + value);
    EXPECT_TRUE(log.raised().isEmpty());

    f.reply("ERL05");
    f.reply("ERL123"); // only characters 2 and 3 count
    EXPECT_EQ(log.raised(),
              (QStringList{"GeneratorWSInterlockERROR(5)", "GeneratorWSInterlockERROR(12)"}));
    EXPECT_EQ(model.currentErrorCode(), 12); // an interlock is not the generator's error

    log.clear();
    model.setEventEnabled(false);
    f.reply("ERL05");
    EXPECT_TRUE(log.raised().isEmpty());
}

TEST_F(ErrorsWarnings, AecErrorsAndTheResetAcknowledgement) {
    // Zero, also written -0, acknowledges a reset, and 7 is an AEC error; text and numbers out of
    // range give nothing. That leaves three events from seven values.
    for (const char* value : {"7", "0", "-0", "abc", "", "1e400", "99999999999"})
        f.reply(QByteArray("AR") + value);
    EXPECT_EQ(log.raised(), (QStringList{"GeneratorAECError(7)", "GeneratorERRORResetAck()",
                                         "GeneratorERRORResetAck()"}));
    log.clear();
    model.setEventEnabled(false);
    f.reply("AR7");
    f.reply("AR0");
    EXPECT_TRUE(log.raised().isEmpty());
}

// ---- Commands ------------------------------------------------------------------------------

TEST_F(ErrorsWarnings, ResetErrorAndRatingRequestOnTheWire) {
    f.reply("ER12");
    ModelTestAccess::setPhaseMask(model, 1 << 3); // RAD exposure: both go out in every phase
    model.ResetError(false);
    model.RatingPercentage();
    f.advance(1000);
    // AR went out without waiting for an answer, so it is not repeated and RP? gets the very next
    // slot, 350 ms later.
    EXPECT_EQ(f.written(), (Frames{{350, "AR"}, {700, "RP?"}}));
    EXPECT_EQ(model.currentErrorCode(), 0);
}

TEST(ResetErrorCommand, WaitsForItsAcknowledgementWhenAskedOrWithHandshaking) {
    for (const bool handshaking : {false, true}) {
        SCOPED_TRACE(handshaking);
        ModelFixture f;
        f.open();
        f.timer("timerStatusUpdate").stop();
        f.clearWritten();
        f.model().setHandshaking(handshaking);
        // The argument is the opposite of the handshaking setting, so each round has just one of
        // the two reasons to wait, and either must be enough to repeat AR.
        f.model().ResetError(!handshaking);
        f.advance(800);
        EXPECT_EQ(f.written(), (Frames{{350, "AR"}, {700, "AR"}}));
    }
}

TEST_F(ErrorsWarnings, RatingRequestFollowsHandshaking) {
    model.setHandshaking(true);
    // The call passes no wish for an acknowledgement; the handshaking setting is what makes the
    // request go out again at 700.
    model.RatingPercentage();
    f.advance(800);
    EXPECT_EQ(f.written(), (Frames{{350, "RP?"}, {700, "RP?"}}));
}

TEST_F(ErrorsWarnings, ResetNoAnswerFromGeneratorErrorClearsTheCount) {
    ModelTestAccess::setNoAnswerCount(model, 29);
    model.ResetNoAnswerFromGeneratorError();
    EXPECT_EQ(ModelTestAccess::noAnswerCount(model), 0);
    EXPECT_TRUE(f.written().isEmpty());
}

// ---- Warning labels --------------------------------------------------------------------------

TEST_F(ErrorsWarnings, WarningLabelsFollowTheirReplies) {
    struct Case {
        const char* key;
        PanelItem* label;
        const char* caption;
        const char* event;
    };
    const Case cases[] = {
        {"DL", items.txtDoorOpenWarning, "Door", "WARNINGDoorOpen"},
        {"GL", items.txtGeneratorOverloadWarning, "Gen. Over.", "WARNINGGenOverload"},
        {"TL", items.txtTubeOverloadWarning, "Tube Over.", "WARNINGTubeOverload"},
        {"RL", items.txtRotorWarning, "Rotor", "WARNINGRotor"},
        {"HL", items.txtOverheatWarning, "Overheat", "WARNINGOverheat"},
        {"EL", items.txtTechniqueWarning, "Technique", "WARNINGTechnique"},
        {"CL", items.txtCollimatorWarning, "Collimator", "WARNINGCollimator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QByteArray key(c.key);
        log.clear();
        EXPECT_TRUE(c.label->isHidden());
        f.reply(key + "1");
        EXPECT_FALSE(c.label->isHidden());
        EXPECT_EQ(text(c.label), c.caption);
        f.reply(key + "abc"); // not a number: nothing changes
        EXPECT_FALSE(c.label->isHidden());
        f.reply(key + "-0");
        EXPECT_TRUE(c.label->isHidden());
        // A number other than 0 shows the label, and blanks around it are allowed.
        f.reply(key + " 2.5 ");
        EXPECT_FALSE(c.label->isHidden());
        f.reply(key + "0");
        EXPECT_TRUE(c.label->isHidden());
        const QString name = QString::fromLatin1(c.event);
        // Five replies but four events, as abc raises none.
        EXPECT_EQ(log.raised(), (QStringList{name + "(true)", name + "(false)", name + "(true)",
                                             name + "(false)"}));
    }
}

TEST_F(ErrorsWarnings, WarningLabelsFollowTheRepliesAlsoWithEventsOff) {
    model.setEventEnabled(false);
    f.reply("DL1");
    EXPECT_FALSE(items.txtDoorOpenWarning->isHidden());
    EXPECT_TRUE(log.raised().isEmpty());
}

TEST_F(ErrorsWarnings, TubeOverloadStaysHiddenWhileAutoCalibrationConfirmOrDismissIsSent) {
    // State 2 holds back the label only; the event is raised all the same. In state 4 the same
    // reply shows the label.
    ModelTestAccess::service(model).autocalState = 2;
    f.reply("TL1");
    EXPECT_EQ(log.raised(), (QStringList{"WARNINGTubeOverload(true)"}));
    EXPECT_TRUE(items.txtTubeOverloadWarning->isHidden());
    f.reply("GL1"); // the exception is the tube overload's only
    EXPECT_FALSE(items.txtGeneratorOverloadWarning->isHidden());

    ModelTestAccess::service(model).autocalState = 4;
    f.reply("TL1");
    EXPECT_FALSE(items.txtTubeOverloadWarning->isHidden());
}

// ---- Technique warnings ----------------------------------------------------------------------

TEST_F(ErrorsWarnings, Warning14BlinksKvpMaAndMsForThreeSecondsThenResets) {
    keepTechnique();
    items.lblWarning->setText("Technique limit");
    f.clock().advance(100); // the reply comes at some time after the port opened
    // Samples are counted from the warning, not from the opening, because the blink starts anew
    // with the reply.
    const qint64 t0 = f.clock().now();
    f.reply("WN14");
    // The numbers are the warning, then the flags for kVp, mAs, mA, ms and the three-point button.
    EXPECT_EQ(log.raised(), (QStringList{"WarningMessage(14, 1, 0, 1, 1, 0)"}));

    const QStringList shown{"70", "20.0", "200", "100"};
    const QStringList blank{"", "20.0", "", ""};
    // Sampled between the half-period edges: blank from 500, shown from 1000, ...
    const struct {
        qint64 at;
        bool blanked;
    } samples[] = {{250, false},  {750, true},  {1250, false}, {1750, true},
                   {2250, false}, {2750, true}, {3250, false}, {4250, false}};
    for (const auto& s : samples) {
        // Advances by what is left to the sample: the first step is 250 ms, the next ones 500 ms,
        // the last 1000 ms.
        f.advance(t0 + s.at - f.clock().now());
        SCOPED_TRACE(s.at);
        EXPECT_EQ(readouts(), s.blanked ? blank : shown);
    }
    EXPECT_FALSE(f.timer("tmrBlinking").isActive());
    EXPECT_FALSE(f.timer("tmrBlinkingOff").isActive());
    EXPECT_FALSE(f.timer("tmrWarning").isActive());
    EXPECT_EQ(text(items.lblWarning), "");
    EXPECT_EQ(log.raised(),
              (QStringList{"WarningMessage(14, 1, 0, 1, 1, 0)", "WarningMessageReset()"}));
}

TEST_F(ErrorsWarnings, TheWarningResetComesThreeSecondsAfterTheWarning) {
    f.reply("WN3");
    // One millisecond short of the three seconds, so that the next step pins the exact end.
    f.advance(2999);
    EXPECT_EQ(log.raised(), (QStringList{"WarningMessage(3, 1, 0, 0, 0, 0)"}));
    f.advance(1);
    EXPECT_EQ(log.raised(),
              (QStringList{"WarningMessage(3, 1, 0, 0, 0, 0)", "WarningMessageReset()"}));
}

TEST_F(ErrorsWarnings, ANewWarningRestoresTheReadoutsAndStartsAgain) {
    keepTechnique();
    f.reply("WN3");
    f.advance(600); // kVp blanked
    EXPECT_EQ(text(items.txtKVp), "");
    // WN5 comes 600 ms after WN3, while kVp is blank. kVp is back at once, and from here mA is the
    // one that blinks.
    f.reply("WN5");
    EXPECT_EQ(readouts(), (QStringList{"70", "20.0", "200", "100"}));
    f.advance(500);
    EXPECT_EQ(readouts(), (QStringList{"70", "20.0", "", "100"}));
    // This is 500 + 2499 = 2999 ms after WN5 but 3599 ms after WN3: had the first warning's time
    // kept running, a reset would already be in the log.
    f.advance(2499); // 3 s after the second warning, not the first
    EXPECT_TRUE(f.timer("tmrBlinkingOff").isActive());
    EXPECT_EQ(log.raised(), (QStringList{"WarningMessage(3, 1, 0, 0, 0, 0)",
                                         "WarningMessage(5, 0, 0, 1, 0, 0)"}));
    f.advance(1);
    EXPECT_EQ(readouts(), (QStringList{"70", "20.0", "200", "100"}));
    EXPECT_EQ(log.raised().count(), 3);
}

TEST_F(ErrorsWarnings, Warning16BlinksMasAndTheThreePointButtonInModeThree) {
    keepTechnique(3);
    // In mode 3 the button starts lit, so a blink takes it to the plain face and back.
    items.cmbTM[3]->highlight();
    f.reply("WN16");
    EXPECT_EQ(log.raised(), (QStringList{"WarningMessage(16, 0, 1, 0, 0, 1)"}));
    f.advance(500);
    EXPECT_EQ(readouts(), (QStringList{"70", "", "200", "100"}));
    EXPECT_EQ(color(items.cmbTM[3]), ui::ButtonFace);
    f.advance(500);
    EXPECT_EQ(text(items.txtMAS), "20.0");
    EXPECT_EQ(color(items.cmbTM[3]), ui::PaleYellow);
    f.advance(1500); // blanked again at 2500
    EXPECT_EQ(color(items.cmbTM[3]), ui::ButtonFace);
    // Now 3000 ms after the warning, whose end gives both the button and the readout back.
    f.advance(500);
    EXPECT_EQ(color(items.cmbTM[3]), ui::PaleYellow);
    EXPECT_EQ(text(items.txtMAS), "20.0");
}

TEST_F(ErrorsWarnings, TheThreePointButtonBlinksOnlyInModeThree) {
    // In mode 2 the mAs readout still blinks for the same warning, but the button stays plain in
    // both halves.
    keepTechnique(2);
    f.reply("WN16");
    f.advance(500);
    EXPECT_EQ(color(items.cmbTM[3]), ui::ButtonFace);
    EXPECT_EQ(text(items.txtMAS), "");
    f.advance(500);
    EXPECT_EQ(color(items.cmbTM[3]), ui::ButtonFace);
}

TEST_F(ErrorsWarnings, WarningBlinkTable) {
    struct Case {
        qint32 warning;
        const char* flags; // kVp, mAs, mA, ms, 3P
        bool timed;
    };
    // Timing and blinking are separate: 15 and 18 blink nothing but still run the three seconds,
    // while 17 and -3 start no timer at all.
    const Case cases[] = {
        {1, "0, 1, 0, 0, 0", true},   {2, "1, 1, 0, 0, 0", true},  {4, "1, 0, 0, 0, 0", true},
        {6, "0, 0, 1, 0, 0", true},   {8, "0, 0, 0, 1, 0", true},  {9, "0, 1, 0, 0, 0", true},
        {10, "0, 1, 0, 0, 0", true},  {11, "1, 0, 1, 0, 0", true}, {12, "1, 0, 0, 0, 0", true},
        {13, "1, 0, 1, 0, 0", true},  {15, "0, 0, 0, 0, 0", true}, {18, "0, 0, 0, 0, 0", true},
        {17, "0, 0, 0, 0, 0", false}, {19, "0, 0, 1, 1, 0", true}, {20, "0, 0, 1, 1, 0", true},
        {-3, "0, 0, 0, 0, 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        log.clear();
        f.reply("WN" + QByteArray::number(c.warning));
        EXPECT_EQ(
            log.raised(),
            (QStringList{QStringLiteral("WarningMessage(%1, %2)").arg(c.warning).arg(c.flags)}));
        EXPECT_EQ(f.timer("tmrWarning").isActive(), c.timed);
        // The blink timer is expected just when at least one flag is 1.
        EXPECT_EQ(f.timer("tmrBlinking").isActive(), QString(c.flags).contains('1'));
        // Lets the warning end before the next case; its reset event is then removed by
        // log.clear().
        f.advance(3000);
    }
}

TEST_F(ErrorsWarnings, Warning17EndsWithoutTimerOrReset) {
    keepTechnique();
    f.reply("WN17");
    f.advance(10000);
    EXPECT_EQ(log.raised(), (QStringList{"WarningMessage(17, 0, 0, 0, 0, 0)"}));
    EXPECT_EQ(readouts(), (QStringList{"70", "20.0", "200", "100"}));
}

TEST_F(ErrorsWarnings, Warning21IsOnlyTheNoDigitalWarningEvenWithEventsOff) {
    keepTechnique();
    f.reply("WN14");
    f.advance(600); // kVp, mA and ms blanked
    model.setEventEnabled(false);
    f.reply("WN21");
    // The list is not in order of arrival, as WN14 came first. There is no WarningMessage for 21.
    EXPECT_EQ(log.raised(),
              (QStringList{"NoDigitalWarning(true)", "WarningMessage(14, 1, 0, 1, 1, 0)"}));
    // The running warning is cleared and its read-outs restored; nothing more follows, since
    // the blink flags are gone.
    EXPECT_EQ(readouts(), (QStringList{"70", "20.0", "200", "100"}));
    EXPECT_FALSE(f.timer("tmrWarning").isActive());
    f.advance(500);
    EXPECT_EQ(readouts(), (QStringList{"70", "20.0", "200", "100"}));
}

TEST_F(ErrorsWarnings, WarningsFrom22UpAndNonNumbersAreIgnoredCompletely) {
    keepTechnique();
    f.reply("WN14");
    f.advance(600);
    log.clear();
    // 21.5 is halfway and goes to the even 22, so it is ignored as well and not taken as 21.
    for (const char* value : {"25", "22", "21.5", "abc", "", "1e400", "99999999999"})
        f.reply(QByteArray("WN") + value);
    EXPECT_TRUE(log.raised().isEmpty());
    EXPECT_EQ(readouts(), (QStringList{"", "20.0", "", ""})); // still blanked, still blinking
    EXPECT_TRUE(f.timer("tmrWarning").isActive());
    // 1100 ms after WN14 the readouts are in their shown half. Had an ignored value restarted the
    // blink at 600, they would be blank now.
    f.advance(500);
    EXPECT_EQ(readouts(), (QStringList{"70", "20.0", "200", "100"}));
}

TEST_F(ErrorsWarnings, WarningZeroResetsAtOnce) {
    keepTechnique();
    f.reply("WN14");
    f.advance(600);
    log.clear();
    // WN0 raises no WarningMessage of its own, just the reset, and stops the timer well before the
    // three seconds are over.
    f.reply("WN0");
    EXPECT_EQ(log.raised(), (QStringList{"WarningMessageReset()"}));
    EXPECT_EQ(readouts(), (QStringList{"70", "20.0", "200", "100"}));
    EXPECT_FALSE(f.timer("tmrWarning").isActive());
}

TEST_F(ErrorsWarnings, AnIconizedPanelDoesNotBlink) {
    keepTechnique();
    // With the Iconized item shown, the warning is still reported and timed, but the blink timer
    // is not started.
    items.Iconized->show();
    f.reply("WN14");
    EXPECT_EQ(log.raised(), (QStringList{"WarningMessage(14, 1, 0, 1, 1, 0)"}));
    EXPECT_FALSE(f.timer("tmrBlinking").isActive());
    f.advance(600);
    EXPECT_EQ(readouts(), (QStringList{"70", "20.0", "200", "100"}));
    f.advance(2400);
    EXPECT_EQ(log.raised().count(), 2); // the warning time still ends with its reset
}

// ---- Rating and beep -------------------------------------------------------------------------

TEST_F(ErrorsWarnings, RatingWarningsUpToNine) {
    // 9.5 goes to the even 10 and is too high. Zero is no lower limit, as -2 is reported.
    for (const char* value : {"12", "3", "9", "9.5", "10", "-2", "abc", "", "40000"})
        f.reply(QByteArray("RP") + value);
    EXPECT_EQ(log.raised(),
              (QStringList{"WarningMessageRP(3)", "WarningMessageRP(9)", "WarningMessageRP(-2)"}));
    log.clear();
    model.setEventEnabled(false);
    f.reply("RP3");
    EXPECT_TRUE(log.raised().isEmpty());
}

TEST_F(ErrorsWarnings, BeepPassesItsNumberAsReceivedWhateverEventEnabledSays) {
    model.setEventEnabled(false);
    // The text must read as a number but is passed on unchanged, so the blank in front of 2 stays.
    for (const char* value : {"1", " 2", "x", "", "1e400"})
        f.reply(QByteArray("BEEP") + value);
    EXPECT_EQ(log.raised(), (QStringList{R"(Beep("1"))", R"(Beep(" 2"))"}));
}

// ---- The error and counter-reset buttons -----------------------------------------------------

TEST_F(ErrorsWarnings, TheErrorButtonBlinksWhileAnErrorStands) {
    f.reply("ER12");
    const qint64 t0 = f.clock().now();
    ASSERT_EQ(t0 % 500, 0); // the blink ticks every 500 ms from the port's opening
    // The look changes with each tick: error at 500, normal at 1000 and error again at 1500 ms
    // after the reply.
    f.advance(500);
    EXPECT_EQ(color(items.cmbResetError), ui::Yellow);
    EXPECT_EQ(text(items.cmbResetError), "ERROR 12");
    f.advance(500);
    EXPECT_EQ(color(items.cmbResetError), ui::ButtonFace);
    EXPECT_EQ(text(items.cmbResetError), "Reset Error");
    f.advance(500);
    EXPECT_EQ(text(items.cmbResetError), "ERROR 12");

    // Reset while the error look is up: the next tick gives the normal look back for good.
    model.ResetError();
    f.advance(500);
    EXPECT_EQ(color(items.cmbResetError), ui::ButtonFace);
    EXPECT_EQ(text(items.cmbResetError), "Reset Error");
    f.advance(1000);
    EXPECT_EQ(color(items.cmbResetError), ui::ButtonFace);
    EXPECT_EQ(text(items.cmbResetError), "Reset Error");
}

TEST_F(ErrorsWarnings, APendingCounterResetBlinksTheResetButton) {
    ModelTestAccess::counters(model).counterResetPending = true;
    // Starts from a known colour, so that the first tick is seen to light the button.
    items.cmbResetExposureCounter->buttonFace();
    f.advance(500);
    EXPECT_EQ(color(items.cmbResetExposureCounter), ui::PaleYellow);
    f.advance(500);
    EXPECT_EQ(color(items.cmbResetExposureCounter), ui::ButtonFace);
    f.advance(500);
    EXPECT_EQ(color(items.cmbResetExposureCounter), ui::PaleYellow);
    // Clearing the flag only ends the blinking. The button is lit at this moment and stays lit, as
    // the ticks do not put it back once nothing is pending.
    ModelTestAccess::counters(model).counterResetPending = false;
    f.advance(1000);
    EXPECT_EQ(color(items.cmbResetExposureCounter), ui::PaleYellow);
    // No error: the error button rests, its caption as built.
    EXPECT_FALSE(items.cmbResetError->hasText());
}

} // namespace
