/*
 * Checks the messages that send a whole technique to the generator as one transaction. Each kind
 * has a member that takes texts and one that takes numbers, and both build the same layout but
 * differ in rounding, in time-out and in how a wrong phase is reported. Most tests call a member,
 * let the virtual clock run and compare the frames written with their times. Others look at the
 * queue, at the pace of the status timer and at the signals for the generator's answers.
 */
#include "model_fixture.h"

#include <functional>

namespace {

using Frame = ModelFixture::Frame;
using Frames = QList<Frame>;
using Texts = QList<QByteArray>;
using L = GeneratorModel;

struct AprTest : LiveModelTest {
    // Phase 2 is the one the transactions' mask allows. With maximum 6 the density button 4
    // becomes step 4 - (8 - 6) / 2 = 3, hence the "FN3" in the texts below.
    void SetUp() override {
        LiveModelTest::SetUp();
        phase(2);
        maxDensity(6);
    }
    // The frames written from now on, with times from now.
    Frames framesAfter(qint64 ms) {
        // Times count from the call, so one test can check several transactions in turn without
        // adding up the clock.
        const qint64 t0 = f.clock().now();
        f.clearWritten();
        f.advance(ms);
        Frames out;
        // Empty frames and the "ST" and "HU" messages are left out, so that the lists hold the
        // transactions alone.
        for (const Frame& fr : f.written())
            if (!fr.text.isEmpty() && fr.text != "ST" && fr.text != "HU")
                out.append({fr.time - t0, fr.text});
        return out;
    }
    // Fixes every argument but the density. After the first four come the "FO" value, the three
    // fields sent together as "FI101", and the film screen; "ET0" stems from no argument.
    void sendRad(const QString& density) {
        model.SendAPRRAD("1", "81", "200", "100", "1", "1", "0", "1", "2", density);
    }
};

TEST_F(AprTest, RadiographyTextsGoOutInOneMessageAfterFourRetryIntervals) {
    sendRad("4");
    // The retry interval is 200 ms here, and the members that take texts wait four of them: 800
    // ms.
    EXPECT_EQ(framesAfter(1000), (Frames{{800, "SAWS1FO1ET0FI101FS2FN3KV081MA00200MS00100"}}));
}

// With maximum 5 a button loses 1.5, so button 4 is step 2.5. The member that takes texts sends
// "2.5" as it is, while the one that takes numbers rounds a half to the even step, here 2.
TEST_F(AprTest, AHalfDensityStepIsSentWithItsPointAsTextAndToEvenAsNumber) {
    maxDensity(5);
    sendRad("4");
    EXPECT_EQ(framesAfter(1000), (Frames{{800, "SAWS1FO1ET0FI101FS2FN2.5KV081MA00200MS00100"}}));
    model.APRRAD(1, 81, 200, 100, 1, 1, 0, 1, 2, 4);
    EXPECT_EQ(framesAfter(1000), (Frames{{200, "SAWS1FO1ET0FI101FS2FN2KV081MA00200MS00100"}}));
    // 5.5 goes to 6, -0.5 to 0; the text keeps its point.
    sendRad("1");
    EXPECT_EQ(framesAfter(1000), (Frames{{800, "SAWS1FO1ET0FI101FS2FN-0.5KV081MA00200MS00100"}}));
    model.APRRAD(1, 81, 200, 100, 1, 1, 0, 1, 2, 7);
    EXPECT_EQ(framesAfter(1000), (Frames{{200, "SAWS1FO1ET0FI101FS2FN6KV081MA00200MS00100"}}));
    model.APRRAD(1, 81, 200, 100, 1, 1, 0, 1, 2, 1);
    EXPECT_EQ(framesAfter(1000), (Frames{{200, "SAWS1FO1ET0FI101FS2FN0KV081MA00200MS00100"}}));
}

struct AprCase {
    const char* name;
    std::function<void(L&)> call;
    // Milliseconds from the call to the write: one or four retry intervals of 200.
    qint64 time;
    const char* text;
};

// The number members wait one interval, except APRDigital, which waits four like its text twin.
// Numbers are padded to a least width, such as three digits for "KV" and five for "MA" and "MS",
// but a wider one is sent whole, as "MS100000" shows. The combined kinds put the fluoro part after
// the radiography part and name the workstation value "WS" once.
const AprCase AprCases[] = {
    {"SendAPRDigital", [](L& l) { l.SendAPRDigital("2", "70", "50", "16", "0", "1", "5", "1"); },
     800, "SCWS2FO0AEC1BR005RM1KV070MA00050MS00016"},
    {"APRDigital", [](L& l) { l.APRDigital(2, 70, 50, 16, 0, 1, 5, 1); }, 800,
     "SCWS2FO0AEC1BR005RM1KV070MA00050MS00016"},
    {"SendAPRFluoro", [](L& l) { l.SendAPRFluoro("3", "65", "8", "1", "0", "2", "4"); }, 800,
     "SBWS3FLK065FLP08ABC1FLHD0FLC2KVT4"},
    {"APRFluoro", [](L& l) { l.APRFluoro(3, 65, 8, 1, 0, 2, 4); }, 200,
     "SBWS3FLK065FLP08ABC1FLHD0FLC2KVT4"},
    {"SendAPRRADFluoro",
     [](L& l) {
         l.SendAPRRADFluoro("1", "81", "200", "100", "1", "1", "0", "1", "2", "4", "65", "15", "0",
                            "1", "0", "0");
     },
     800, "SDWS1FO1ET0FI101FS2FN3KV081MA00200MS00100FLK065FLP15ABC0FLHD1FLC0KVT0"},
    {"APRRADFluoro",
     [](L& l) { l.APRRADFluoro(1, 81, 200, 100, 1, 1, 0, 1, 2, 4, 65, 15, 0, 1, 0, 0); }, 200,
     "SDWS1FO1ET0FI101FS2FN3KV081MA00200MS00100FLK065FLP15ABC0FLHD1FLC0KVT0"},
    {"SendAPRDigitalFluoro",
     [](L& l) {
         l.SendAPRDigitalFluoro("2", "125", "12345", "100000", "0", "0", "250", "0", "110", "30",
                                "1", "1", "1", "8");
     },
     800, "SEWS2FO0AEC0BR250RM0KV125MA12345MS100000FLK110FLP30ABC1FLHD1FLC1KVT8"},
    {"APRRADDigitalFluoro",
     [](L& l) { l.APRRADDigitalFluoro(2, 125, 12345, 100000, 0, 0, 250, 0, 110, 30, 1, 1, 1, 8); },
     200, "SEWS2FO0AEC0BR250RM0KV125MA12345MS100000FLK110FLP30ABC1FLHD1FLC1KVT8"},
};

TEST_F(AprTest, EveryKindHasItsLayoutAndTimeOut) {
    for (const AprCase& c : AprCases) {
        c.call(model);
        EXPECT_EQ(framesAfter(1000), (Frames{{c.time, c.text}})) << c.name;
    }
}

TEST_F(AprTest, TheTimeOutFollowsTheRetryInterval) {
    // An interval other than the default shows that the time-outs are worked out from it: 300 and
    // 4 * 300 = 1200. The clock therefore runs 2000 ms, since 1000 would end before the second
    // write.
    model.setRetriesInterval(300);
    model.APRFluoro(1, 60, 5, 0, 0, 0, 0);
    EXPECT_EQ(framesAfter(2000), (Frames{{300, "SBWS1FLK060FLP05ABC0FLHD0FLC0KVT0"}}));
    model.SendAPRFluoro("1", "60", "5", "0", "0", "0", "0");
    EXPECT_EQ(framesAfter(2000), (Frames{{1200, "SBWS1FLK060FLP05ABC0FLHD0FLC0KVT0"}}));
}

TEST_F(AprTest, ATransactionDiscardsWhatWaitsInTheQueueAndSlowsThePoll) {
    model.SendMessage("KV+", AllPhases);
    model.SendMessage("MA+", AllPhases);
    f.timer("timerStatusUpdate").restart(1000);
    sendRad("4");
    // The two messages queued before are gone, and the transaction is the single entry left. The
    // status timer goes on running, but at 10000 ms instead of the 1000 set above.
    EXPECT_EQ(model.queuedMessages(), 1);
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
    EXPECT_EQ(f.timer("timerStatusUpdate").interval(), 10000);
    EXPECT_EQ(framesAfter(1000), (Frames{{800, "SAWS1FO1ET0FI101FS2FN3KV081MA00200MS00100"}}));
}

TEST_F(AprTest, TheTransactionIsAcknowledgedExactlyWhenHandshaking) {
    const QByteArray text = "SBWS1FLK060FLP05ABC0FLHD0FLC0KVT0";
    model.APRFluoro(1, 60, 5, 0, 0, 0, 0);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{text, 2, 200, false}}));
    model.setHandshaking(true);
    model.APRFluoro(1, 60, 5, 0, 0, 0, 0);
    EXPECT_EQ(takeQueued(), (QList<Queued>{{text, 2, 200, true}}));
    model.SendAPRFluoro("1", "60", "5", "0", "0", "0", "0");
    EXPECT_EQ(takeQueued(), (QList<Queued>{{text, 2, 800, true}}));
}

// These members test the phase themselves and report just the two letters that open the message.
// Nothing is queued, and the slowed status timer must be set back, as no transaction follows that
// would do it.
TEST_F(AprTest, TextMembersOutsideNormalOperationRaiseWrongPhaseWithTheEntry) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    const struct {
        std::function<void(L&)> call;
        const char* entry;
    } cases[] = {
        {[](L& l) { l.SendAPRFluoro("1", "60", "5", "0", "0", "0", "0"); }, "SB"},
        {[](L& l) { l.SendAPRRAD("1", "81", "200", "100", "1", "1", "0", "1", "2", "4"); }, "SA"},
        {[](L& l) { l.SendAPRDigital("1", "81", "200", "100", "1", "1", "5", "0"); }, "SC"},
        {[](L& l) {
             l.SendAPRRADFluoro("1", "81", "200", "100", "1", "1", "0", "1", "2", "4", "60", "5",
                                "0", "0", "0", "0");
         },
         "SD"},
        {[](L& l) {
             l.SendAPRDigitalFluoro("1", "81", "200", "100", "1", "1", "5", "0", "60", "5", "0",
                                    "0", "0", "0");
         },
         "SE"},
    };
    phase(5);
    for (const auto& c : cases) {
        wrong.clear();
        c.call(model);
        ASSERT_EQ(wrong.count(), 1) << c.entry;
        EXPECT_EQ(wrong.at(0).at(0).toString(), QString::fromLatin1(c.entry));
        EXPECT_EQ(model.queuedMessages(), 0);
        // The poll is back at its normal pace.
        EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
        EXPECT_EQ(f.timer("timerStatusUpdate").interval(), 1000);
    }
    EXPECT_EQ(framesAfter(2000), Frames{});
}

// Here the refusal comes after the whole message has been built, so the signal carries its full
// text, and the status timer has already been slowed.
TEST_F(AprTest, NumberMembersLeaveThePhaseTestToTheTransmitter) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    phase(5);
    model.APRFluoro(1, 60, 5, 0, 0, 0, 0);
    ASSERT_EQ(wrong.count(), 1);
    EXPECT_EQ(wrong.at(0).at(0).toString(), QStringLiteral("SBWS1FLK060FLP05ABC0FLHD0FLC0KVT0"));
    // The slowed poll stays slow until the queue next runs empty.
    EXPECT_EQ(f.timer("timerStatusUpdate").interval(), 10000);
    EXPECT_EQ(framesAfter(2000), Frames{});
}

TEST_F(AprTest, AcknowledgementsAndTechniqueWarningsAreRaisedEvenWithEventsDisabled) {
    model.setEventEnabled(false);
    QSignalSpy rad(f.events(), &BrontixSerialEvents::AcknowledgeAPRRAD);
    QSignalSpy fluoro(f.events(), &BrontixSerialEvents::AcknowledgeAPRFluoro);
    QSignalSpy digital(f.events(), &BrontixSerialEvents::AcknowledgeAPRDigital);
    QSignalSpy radFluoro(f.events(), &BrontixSerialEvents::AcknowledgeAPRRADFluoro);
    QSignalSpy digitalFluoro(f.events(), &BrontixSerialEvents::AcknowledgeAPRDigitalFluoro);
    QSignalSpy warning(f.events(), &BrontixSerialEvents::APRTechniqueWarning);
    // "SAxyz" still counts as an acknowledgement, which makes two for "SA". A warning needs a
    // number: "ATab" and "AT" raise none, while "AT 3" is passed on with its blank.
    for (const char* line : {"SA", "SB", "SC", "SD", "SE", "SAxyz", "AT12", "ATab", "AT", "AT 3"})
        f.reply(line);
    EXPECT_EQ(rad.count(), 2);
    EXPECT_EQ(fluoro.count(), 1);
    EXPECT_EQ(digital.count(), 1);
    EXPECT_EQ(radFluoro.count(), 1);
    EXPECT_EQ(digitalFluoro.count(), 1);
    ASSERT_EQ(warning.count(), 2);
    EXPECT_EQ(warning.at(0).at(0).toString(), QStringLiteral("12"));
    EXPECT_EQ(warning.at(1).at(0).toString(), QStringLiteral(" 3"));
}

} // namespace
