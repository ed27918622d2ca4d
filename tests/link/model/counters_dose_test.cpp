/*
 * Checks the commands and replies for exposure counters, dose, software version and the
 * positioner's URS messages. Command tests call a model method, let simulated time pass and
 * compare the frames written; a frame that waits in vain for an answer is expected a second time.
 * Reply tests feed text through the fixture and compare the readouts and the event log. Counters
 * opens the port, silences the status poll and turns events on; Positioner builds on it, adds a
 * handler for URS replies and turns events off again. The last test sends odd values through many
 * reply keys and checks that a normal reply still works.
 */
#include "model_test_support.h"
#include "support/event_log.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Frame = ModelFixture::Frame;
using Frames = QList<Frame>;
using L = GeneratorModel;

// A fixture whose port is open, with the status poll out of the way and events on.
struct Counters : ::testing::Test {
    // The order of these members matters: model is taken from f, items from model, and log from
    // the events of f, and C++ initializes members in the order they are declared.
    ModelFixture f;
    GeneratorModel& model = f.model();
    PanelItems& items = model.items();
    EventLog log{f.events()};

    void SetUp() override {
        f.open();
        f.timer("timerStatusUpdate").stop();
        // Comes after the open and the stop, so that what was written until then is not counted by
        // a test.
        f.clearWritten();
        model.setEventEnabled(true);
    }
};

// ---- Commands --------------------------------------------------------------------------------

TEST(CountersCommands, TextsAcknowledgementAndTimeOut) {
    // The command is held as a function because the methods take different arguments. The
    // acknowledged flag marks commands expected twice, as no reply is ever fed here.
    struct Case {
        const char* name;
        std::function<void(L&)> send;
        const char* text;
        bool acknowledged;
    };
    // The SID is filled with zeros to at least four digits: 85 gives 0085, -5 gives -0005, and
    // 12345 keeps all five.
    const Case cases[] = {
        {"read", [](L& l) { l.ReadExposureCounter(2, false); }, "TC2", false},
        {"read acked", [](L& l) { l.ReadExposureCounter(3, true); }, "TC3", true},
        {"reset", [](L& l) { l.ResetExposureCounter(1); }, "TCR1", false},
        {"reset acked", [](L& l) { l.ResetExposureCounter(0, true); }, "TCR0", true},
        {"last dose", [](L& l) { l.LastExposureDose(); }, "DO?", false},
        {"accumulated", [](L& l) { l.AccumulatedDose(); }, "DOA?", false},
        {"dose reset", [](L& l) { l.DosemeterReset(); }, "DOR", false},
        {"dose reset acked", [](L& l) { l.DosemeterReset(true); }, "DOR", true},
        {"version", [](L& l) { l.GeneratorSoftwareVersionRequest(); }, "VR?", false},
        {"service mode", [](L& l) { l.URSEnterServiceMode(1); }, "URSSO1", false},
        {"table", [](L& l) { l.URSCalibrationGet(); }, "URSCG", false},
        {"reading", [](L& l) { l.URSADCRequest(); }, "URSRQ", false},
        {"point", [](L& l) { l.URSCalibrationSet("3,1250,0512"); }, "URSCD3,1250,0512", false},
        {"SID", [](L& l) { l.URSSetNewRemoteSID(85); }, "URSCF0085", false},
        {"long SID", [](L& l) { l.URSSetNewRemoteSID(12345); }, "URSCF12345", false},
        {"negative SID", [](L& l) { l.URSSetNewRemoteSID(-5); }, "URSCF-0005", false},
        {"stored SID", [](L& l) { l.URSGetStoredSID(); }, "URSSG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case makes the frame times below the same for each command and
        // leaves no frame waiting from the case before.
        ModelFixture f;
        f.open();
        f.timer("timerStatusUpdate").stop();
        f.clearWritten();
        c.send(f.model());
        // 800 ms covers the sending slots at 350 and 700 but ends before a third at 1050.
        f.advance(800);
        const Frames once{{350, c.text}};
        const Frames resent{{350, c.text}, {700, c.text}};
        EXPECT_EQ(f.written(), c.acknowledged ? resent : once);
    }
}

TEST(CountersCommands, HandshakingAsksForAcknowledgementExceptFromThePositioner) {
    struct Case {
        std::function<void(L&)> send;
        const char* text;
        bool acknowledged;
    };
    // With handshaking on, ReadExposureCounter() waits for an answer even though false is passed;
    // the URS request is still sent once.
    const Case cases[] = {
        {[](L& l) { l.ReadExposureCounter(0, false); }, "TC0", true},
        {[](L& l) { l.LastExposureDose(); }, "DO?", true},
        {[](L& l) { l.GeneratorSoftwareVersionRequest(); }, "VR?", true},
        {[](L& l) { l.URSGetStoredSID(); }, "URSSG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ModelFixture f;
        f.open();
        f.timer("timerStatusUpdate").stop();
        f.clearWritten();
        f.model().setHandshaking(true);
        c.send(f.model());
        f.advance(800);
        EXPECT_EQ(f.written().count(), c.acknowledged ? 2 : 1);
    }
}

TEST_F(Counters, PhaseMasks) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    ModelTestAccess::setPhaseMask(model, 1 << 3); // RAD exposure
    model.DosemeterReset();
    model.LastExposureDose();
    // Each phase's commands go out before the next phase: the mask is tested again on the wire.
    f.advance(1000);
    ModelTestAccess::setPhaseMask(model, 1 << 5); // calibration
    model.ReadExposureCounter(0);
    model.ResetExposureCounter(1);
    model.GeneratorSoftwareVersionRequest(); // allowed in calibration
    f.advance(1000);
    ModelTestAccess::setPhaseMask(model, 1 << 0); // initialization
    model.GeneratorSoftwareVersionRequest();
    ModelTestAccess::setPhaseMask(model, 1 << 13); // the positioner knows no phases
    model.URSEnterServiceMode(0);
    f.advance(2000);
    // Of the seven calls, four reach the wire and three are reported by WrongPhase with the text
    // of the refused command. VR? is in both lists: calibration lets it through, initialization
    // does not.
    EXPECT_EQ(f.writtenTexts(), (QList<QByteArray>{"DOR", "DO?", "VR?", "URSSO0"}));
    ASSERT_EQ(wrong.count(), 3);
    EXPECT_EQ(wrong.at(0).at(0).toString(), "TC0");
    EXPECT_EQ(wrong.at(1).at(0).toString(), "TCR1");
    EXPECT_EQ(wrong.at(2).at(0).toString(), "VR?");
}

// ---- "TC" --------------------------------------------------------------------------------------

TEST_F(Counters, ACounterReplyOutsideCalibrationShowsTheCount) {
    ModelTestAccess::phase(model).operatingMode = 2;
    // The first character after TC is the counter number and the rest is the count, kept as text:
    // TC2123456 is counter 2 with 123456.
    f.reply("TC2123456");
    EXPECT_EQ(text(items.txtExposureCounter), "123456");
    EXPECT_EQ(log.raised(), (QStringList{R"(ExposureCounter(2, "123456"))"}));

    log.clear();
    model.setEventEnabled(false);
    f.reply("TC0000042");
    EXPECT_EQ(text(items.txtExposureCounter), "000042");
    EXPECT_TRUE(log.raised().isEmpty());
}

TEST_F(Counters, ACounterReplyInCalibrationStopsTheResetBlinkAndLeavesTheReadout) {
    ModelTestAccess::phase(model).operatingMode = 6;
    ModelTestAccess::counters(model).counterResetPending = true;
    items.txtExposureCounter->setText("000042");
    f.advance(500); // the blink lights the reset button
    ASSERT_EQ(color(items.cmbResetExposureCounter), ui::PaleYellow);

    // The button goes back while the reply is handled, not at the next blink. The event still
    // carries the new count 000000, although the readout keeps 000042.
    f.reply("TC0000000");
    EXPECT_EQ(color(items.cmbResetExposureCounter), ui::ButtonFace);
    EXPECT_FALSE(ModelTestAccess::counters(model).counterResetPending);
    EXPECT_EQ(text(items.txtExposureCounter), "000042");
    EXPECT_EQ(log.raised(), (QStringList{R"(ExposureCounter(0, "000000"))"}));
    f.advance(2000);
    EXPECT_EQ(color(items.cmbResetExposureCounter), ui::ButtonFace);
}

TEST_F(Counters, ACounterReplyWithoutACounterNumberShowsTheRestAndRaisesNothing) {
    ModelTestAccess::phase(model).operatingMode = 2;
    struct Case {
        const char* value;
        const char* shown;
    };
    // The first character is cut off whatever it is, so X123 shows 123 and -5 shows 5.
    const Case cases[] = {{"", ""}, {"X123", "123"}, {"-5", "5"}, {" 7", "7"}, {"2", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        log.clear();
        f.reply(QByteArray("TC") + c.value);
        EXPECT_EQ(text(items.txtExposureCounter), c.shown);
        // Only a digit counts as a counter number; "2" alone is counter 2 with no count.
        EXPECT_EQ(log.raised(), QByteArray(c.value) == "2"
                                    ? QStringList{R"(ExposureCounter(2, ""))"}
                                    : QStringList{});
    }
}

// ---- Dose ------------------------------------------------------------------------------------

TEST_F(Counters, DoseRepliesAreMantissaAndExponentShownWithOneDecimal) {
    struct Case {
        const char* value;
        const char* dose; // nullptr: not a number, nothing shown, nothing raised
    };
    // A value is a three-character mantissa, a sign and a two-digit exponent: 123-02 is 123 / 100
    // = 1.23, shown as 1.2. A half goes to the even digit, so 1.25 gives 1.2 and 1.35 gives 1.4. A
    // tiny negative such as -01-03, which is -0.001, loses its minus sign. 123456 fails for want
    // of a sign in fourth place.
    const Case cases[] = {
        {"123+01", "1230.0"}, {"123-02", "1.2"},   {"123+00", "123.0"},
        {"125-02", "1.2"},    {"135-02", "1.4"},   {"000+00", "0.0"},
        {"-12-01", "-1.2"},   {"-01-03", "0.0"},   {"999+10", "9990000000000.0"},
        {"1.5+01", "15.0"},   {" 12+01", "120.0"}, {"123456", nullptr},
        {"abc+01", nullptr},  {"123E01", nullptr}, {"12345", nullptr},
        {"", nullptr},        {"999999", nullptr}, {"1e400+00", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        log.clear();
        // The old readout makes it visible that a bad value empties the field and does not just
        // leave it alone.
        items.txtDose->setText(" 7.0 ");
        f.reply(QByteArray("DO") + c.value);
        if (c.dose) {
            EXPECT_EQ(text(items.txtDose), QStringLiteral(" %1 ").arg(c.dose));
            EXPECT_EQ(log.raised(),
                      QStringList{QStringLiteral("LastExposureDose(\"%1\")").arg(c.dose)});
        } else {
            EXPECT_EQ(text(items.txtDose), "");
            EXPECT_TRUE(log.raised().isEmpty());
        }
    }
}

TEST_F(Counters, AccumulatedDoseAndEventsOff) {
    // DOA has to be told from DO by the longer key; read as DO, the value would be A250+02, which
    // is no number. Here 250 x 100 gives 25000.0.
    f.reply("DOA250+02");
    EXPECT_EQ(text(items.txtDose), " 25000.0 ");
    EXPECT_EQ(log.raised(), (QStringList{R"(AccumulatedDose("25000.0"))"}));
    log.clear();
    model.setEventEnabled(false);
    f.reply("DOA100-01");
    f.reply("DO200-01");
    EXPECT_EQ(text(items.txtDose), " 20.0 ");
    EXPECT_TRUE(log.raised().isEmpty());
}

TEST_F(Counters, DoseResetEmptiesTheReadoutOnlyWithEventsOn) {
    items.txtDose->setText(" 1.2 ");
    model.setEventEnabled(false);
    f.reply("DOR");
    EXPECT_EQ(text(items.txtDose), " 1.2 ");
    EXPECT_TRUE(log.raised().isEmpty());
    model.setEventEnabled(true);
    f.reply("DORanything");
    EXPECT_EQ(text(items.txtDose), "");
    EXPECT_EQ(log.raised(), (QStringList{"DoseResetAck()"}));
}

// ---- Software version ------------------------------------------------------------------------

TEST_F(Counters, TheSoftwareVersionIsKeptAsReceivedAndAlwaysReported) {
    EXPECT_EQ(model.GeneratorSoftwareVersion(), "");
    model.setEventEnabled(false);
    f.reply("VR 3.07b rev 2 ");
    EXPECT_EQ(model.GeneratorSoftwareVersion(), " 3.07b rev 2 ");
    // An empty reply replaces the kept version and is reported like any other.
    f.reply("VR");
    EXPECT_EQ(model.GeneratorSoftwareVersion(), "");
    EXPECT_EQ(log.raised(), (QStringList{R"(GeneratorSoftwareVersion(" 3.07b rev 2 "))",
                                         R"(GeneratorSoftwareVersion(""))"}));
}

// ---- "URS" -----------------------------------------------------------------------------------

struct Positioner : Counters {
    // Keeps the URS values handed to the console's handler, so that a test can tell them from
    // replies the control reads itself.
    ParentRecorder console;
    void SetUp() override {
        // The base comes first because it turns events on; switched off before it, they would be
        // on again.
        Counters::SetUp();
        ASSERT_TRUE(model.AddParentMessage(&console, "handle", "URS"));
        model.setEventEnabled(false); // the positioner's events are not gated
    }
};

TEST_F(Positioner, RepliesTheControlReadsItself) {
    struct Case {
        const char* value;
        const char* event;
    };
    // SG and RQ use at most four characters after the two letters: SG01234 reads 0123 and gives
    // 123, and RQ0512999 gives 0512 as text. CG passes on everything after it. A SID that is not a
    // number is reported as 0, but one too large for 16 bits is not reported.
    const Case cases[] = {
        {"SG0150", "URSSidGetResponse(150)"},
        {"SG12.5", "URSSidGetResponse(12)"}, // half to even
        {"SG13.5", "URSSidGetResponse(14)"},
        {"SG150abc", "URSSidGetResponse(150)"}, // only characters 3 to 6 count
        {"SG01234", "URSSidGetResponse(123)"},
        {"SGabc", "URSSidGetResponse(0)"},
        {"SG", "URSSidGetResponse(0)"},
        {"SG-7", "URSSidGetResponse(-7)"},
        {"SG9e99", nullptr}, // beyond 16 bits: no number to report
        {"RQ0512", R"(URSRequestADC("0512"))"},
        {"RQ0512999", R"(URSRequestADC("0512"))"},
        {"RQ05", R"(URSRequestADC("05"))"},
        {"RQ", R"(URSRequestADC(""))"},
        {"CG1000,512,2000,1024,", R"(URSCalibrationGet("1000,512,2000,1024,"))"},
        {"CG", R"(URSCalibrationGet(""))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        log.clear();
        f.reply(QByteArray("URS") + c.value);
        EXPECT_EQ(log.raised(), c.event ? QStringList{c.event} : QStringList{});
    }
    EXPECT_TRUE(console.calls.isEmpty());
}

TEST_F(Positioner, OtherRepliesGoToTheConsolesHandlerAndRaiseNothing) {
    // The handler gets the value without URS in front. Upper and lower case differ, so sg0150 is
    // not taken as SG.
    for (const char* value : {"PS+0500512", "SI-1200300", "S", "", "sg0150", "CF0085"})
        f.reply(QByteArray("URS") + value);
    EXPECT_EQ(console.calls,
              (QStringList{"PS+0500512", "SI-1200300", "S", "", "sg0150", "CF0085"}));
    EXPECT_TRUE(log.raised().isEmpty());
}

TEST_F(Counters, WithoutAConsoleHandlerOtherPositionerRepliesAreDropped) {
    f.reply("URSPS+0500512");
    EXPECT_TRUE(log.raised().isEmpty());
}

// ---- Bad input through every handler ---------------------------------------------------------

TEST(CountersAndErrorsBadInput, NoValueCrashesOrReadsOutOfRange) {
    const QByteArray keys[] = {"ER", "AR", "DL",   "GL", "TL", "RL",  "HL",  "EL", "CL",
                               "WN", "RP", "BEEP", "TC", "DO", "DOA", "DOR", "VR", "URS"};
    // The last value states its length because a plain C string would end at its first byte, the
    // zero.
    const QByteArray values[] = {
        "",
        "a",
        "L",
        "LL",
        "E",
        "-",
        "+",
        ".",
        "-0",
        "  12",
        "12  ",
        "1e400",
        "-1e400",
        QByteArray(200, '9'),
        "-" + QByteArray(200, '9'),
        QByteArray(3000, 'x'),
        "\xff\xfe",
        "SG",
        "RQ",
        "CG",
        "S",
        "12",
        "123",
        "12345",
        "123+",
        "+01",
        "0x1F",
        "1,5",
        "nan",
        "inf",
        QByteArray("\x00\x01", 2),
    };
    // Both modes are run because a TC reply takes another path in calibration, which is mode 6.
    for (const qint32 mode : {2, 6}) {
        ModelFixture f;
        f.model().AddParentMessage(nullptr, "fmessVexa", "URS", [](const QString&) {});
        f.model().setEventEnabled(true);
        ModelTestAccess::phase(f.model()).operatingMode = mode;
        f.open();
        for (const QByteArray& key : keys)
            for (const QByteArray& value : values)
                f.reply(key + value);
        // Ten seconds let the three-second warning time started by the WN values run out before
        // the last check.
        f.advance(10000);
        // Still listening: a good reply after all that is handled as ever.
        QSignalSpy beep(f.events(), &BrontixSerialEvents::Beep);
        f.reply("BEEP1");
        EXPECT_EQ(beep.count(), 1);
    }
}

} // namespace
