#include "support/link_fixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using Frame = LinkFixture::Frame;
using Frames = QList<Frame>;

struct TransmitterTest : ::testing::Test {
    LinkFixture f;
    void SetUp() override {
        f.open();
        // Opening starts the status poll; its own requests are not the subject here.
        f.timer("timerStatusUpdate").stop();
        f.clearWritten();
    }
    qint64 t0 = 0;
    void mark() { t0 = f.clock().now(); }
    Frames since(const Frames& frames) const {
        Frames out;
        for (const Frame& fr : frames)
            out.append({fr.time - t0, fr.text});
        return out;
    }
};

TEST_F(TransmitterTest, MessagesWithoutAcknowledgementGoOutOneTimeOutApart) {
    mark();
    for (const char* text : {"KV+", "MA+", "MS+", "MX+", "RF"})
        f.link().SendMessage(text, AllPhases);
    f.advance(2000);
    EXPECT_EQ(since(f.written()),
              (Frames{{350, "KV+"}, {700, "MA+"}, {1050, "MS+"}, {1400, "MX+"}, {1750, "RF"}}));
    EXPECT_EQ(f.serial().writes().first().bytes, QByteArray("KV+\r\n\x03"));
    // The poll takes over again once the queue is empty.
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
    EXPECT_EQ(f.timer("timerStatusUpdate").interval(), 1000);
}

TEST_F(TransmitterTest, AnUnansweredAcknowledgedMessageIsSentFourTimesThenDropped) {
    mark();
    f.link().SendMessage("CA1", AllPhases, true, 400);
    f.link().SendMessage("WS3", AllPhases, false, 350);
    f.advance(4000);
    // The drop at 2000 keeps the timer running with the dropped message's time-out.
    EXPECT_EQ(since(f.written()),
              (Frames{{400, "CA1"}, {800, "CA1"}, {1200, "CA1"}, {1600, "CA1"}, {2400, "WS3"}}));
}

TEST_F(TransmitterTest, WithEverythingDroppedTheNextTickWritesOneEmptyFrame) {
    mark();
    f.link().SendMessage("CA1", AllPhases, true, 400);
    f.advance(3000);
    EXPECT_EQ(since(f.written()),
              (Frames{{400, "CA1"}, {800, "CA1"}, {1200, "CA1"}, {1600, "CA1"}, {2400, ""}}));
    EXPECT_FALSE(f.timer("tmrProtocolHandshaking").isActive());
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
}

// After the drop nothing awaits an "AK": a reply then must not hold the transmitter (stopped
// with the queue empty, it would never give the status poll back), and a late "AK" must not
// take the next message off the queue unsent.
TEST_F(TransmitterTest, AfterTheDropRepliesNeitherHoldTheTransmitterNorAcknowledgeTheNext) {
    mark();
    f.link().SendMessage("CA1", AllPhases, true, 400);
    f.advance(2100); // dropped at 2000
    f.reply("HE20");
    f.advance(1000);
    EXPECT_EQ(since(f.written()).last(), (Frame{2400, ""}));
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());

    f.clearWritten();
    mark();
    f.link().SendMessage("CA1", AllPhases, true, 400);
    f.link().SendMessage("WS3", AllPhases, true, 400);
    f.advance(2100);
    f.reply("AK"); // the generator's late answer to the dropped CA1
    f.advance(300);
    EXPECT_EQ(since(f.written()).last(), (Frame{2400, "WS3"}));
}

TEST_F(TransmitterTest, AnAcknowledgementReleasesTheNextMessageAfterTheHold) {
    mark();
    f.link().SendMessage("CA1", AllPhases, true, 350);
    f.link().SendMessage("WS3", AllPhases, true, 350);
    f.advance(350); // CA1 written at 350
    f.advance(50);
    f.reply("AK"); // at 400: CA1 done; the reply holds the transmitter for 400 ms
    f.reply("AK"); // a second AK for the same transmission changes nothing
    f.advance(2000);
    const Frames w = since(f.written());
    ASSERT_GE(w.size(), 2);
    EXPECT_EQ(w[0], (Frame{350, "CA1"}));
    // 400 ms hold, then the remainder of the head's time-out (350 is below 410: all of it).
    EXPECT_EQ(w[1], (Frame{400 + 400 + 350, "WS3"}));
}

TEST_F(TransmitterTest, RepliesDuringAWaitHoldTheTransmitterFourHundredMillisecondsEach) {
    mark();
    f.link().SendMessage("CA1", AllPhases, true, 1000);
    f.advance(1000); // first transmission
    f.advance(900);
    f.reply("HE20"); // at 1900, 100 ms before the retry was due
    f.advance(399);
    EXPECT_EQ(f.written().size(), 1);
    // After the hold the retry comes one time-out less 400 ms later: 1900 + 400 + 600.
    f.advance(2000);
    const Frames w = since(f.written());
    ASSERT_GE(w.size(), 2);
    EXPECT_EQ(w[1], (Frame{2900, "CA1"}));
}

TEST_F(TransmitterTest, SendImmediatelyDiscardsTheQueue) {
    mark();
    f.link().SendMessage("KV+", AllPhases);
    f.link().SendMessage("MA+", AllPhases);
    f.link().SendMessage("SA1", AllPhases, false, 800, true);
    f.advance(3000);
    EXPECT_EQ(since(f.written()), (Frames{{800, "SA1"}}));
}

TEST_F(TransmitterTest, DuplicatesAreQueuedOnlyOnceExceptDuringPressAndHold) {
    f.link().SendMessage("KV+", AllPhases);
    f.link().SendMessage("KV+", AllPhases);
    f.link().SendMessage("KV+", AllPhases, false, 300); // another time-out: not a duplicate
    f.advance(2000);
    EXPECT_EQ(f.writtenTexts(), (QList<QByteArray>{"KV+", "KV+"}));

    f.clearWritten();
    f.timer("tmrAutoRepeat").setInterval(100000);
    f.timer("tmrAutoRepeat").start();
    f.link().SendMessage("KVU", AllPhases, true);
    f.link().SendMessage("KVU", AllPhases, true);
    f.advance(1000);
    // Both queued, and neither waits for an acknowledgement (each goes out once).
    EXPECT_EQ(f.writtenTexts(), (QList<QByteArray>{"KVU", "KVU"}));
}

TEST_F(TransmitterTest, AZeroTimeOutMeansTheRetryInterval) {
    mark();
    f.link().setRetriesInterval(250);
    f.link().SendMessage("KV+", AllPhases, false, 0);
    f.advance(1000);
    EXPECT_EQ(since(f.written()), (Frames{{250, "KV+"}}));
}

TEST_F(TransmitterTest, FlushWritesOneEmptyFrame) {
    f.link().Flush();
    f.advance(400);
    ASSERT_EQ(f.serial().writes().size(), 1);
    EXPECT_EQ(f.serial().writes().first().bytes, QByteArray("\r\n\x03"));
}

TEST_F(TransmitterTest, TheQueueHoldsAHundredMessages) {
    for (int i = 0; i < 150; ++i)
        f.link().SendMessage(QStringLiteral("TC%1").arg(i), AllPhases);
    EXPECT_EQ(f.link().queuedMessages(), 100);
    f.advance(100 * 350 + 10);
    EXPECT_EQ(f.written().size(), 100);
    EXPECT_EQ(f.written().last().text, "TC99");
}

TEST_F(TransmitterTest, APhaseOutsideTheMaskRefusesTheMessage) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    LinkTestAccess::setPhaseMask(f.link(), 1 << 7); // Configuration
    f.link().SendMessage("TC0", 2);
    f.link().SendMessage("TU+", 128);
    f.link().SendMessage("ST", AllPhases);
    f.advance(2000);
    ASSERT_EQ(wrong.size(), 1);
    EXPECT_EQ(wrong.first().at(0).toString(), "TC0");
    EXPECT_EQ(f.writtenTexts(), (QList<QByteArray>{"TU+", "ST"}));
}

TEST_F(TransmitterTest, APhaseReportedWhileAMessageWaitsIsTestedAgainOnTheWire) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    f.reply("ST2");
    f.link().SendMessage("CA1", 2, true, 400); // acknowledged: sent, then retried
    f.link().SendMessage("KV+", 2);
    f.link().SendMessage("WS3", 130); // Normal Operation and Configuration
    f.advance(400);
    ASSERT_EQ(f.writtenTexts(), (QList<QByteArray>{"CA1"}));
    // The generator moves to Configuration unasked: the retry and the Normal Operation step
    // are refused where they stand, and the message Configuration allows takes the retry's
    // turn (the reply held the tick at 800).
    f.reply("ST8");
    ASSERT_TRUE(wrong.isEmpty());
    f.advance(1200);
    ASSERT_EQ(f.written(), (Frames{{400, "CA1"}, {1200, "WS3"}}));
    ASSERT_EQ(wrong.size(), 2);
    EXPECT_EQ(wrong.at(0).at(0).toString(), "CA1");
    EXPECT_EQ(wrong.at(1).at(0).toString(), "KV+");
    EXPECT_EQ(f.link().queuedMessages(), 0);
}

TEST_F(TransmitterTest, ARefusedLastMessageLeavesNothingOnTheWireAndGivesThePollBack) {
    QSignalSpy wrong(f.events(), &BrontixSerialEvents::WrongPhase);
    f.reply("ST2");
    f.timer("timerStatusUpdate").stop();
    f.link().SendMessage("KV+", 2);
    f.reply("ST1"); // a power cycle
    f.advance(350);
    EXPECT_TRUE(f.writtenTexts().isEmpty()); // not even an empty frame
    EXPECT_EQ(wrong.size(), 1);
    EXPECT_FALSE(f.timer("tmrProtocolHandshaking").isActive());
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
}

TEST_F(TransmitterTest, WithThePortClosedMessagesAreQueuedAndDroppedUnsent) {
    f.link().setPortOpen(false);
    f.link().SendMessage("CA1", AllPhases, true);
    f.link().SendMessage("KV+", AllPhases);
    EXPECT_EQ(f.link().queuedMessages(), 2);
    f.advance(700);
    EXPECT_EQ(f.link().queuedMessages(), 0);
    EXPECT_TRUE(f.writtenTexts().isEmpty());
}

TEST_F(TransmitterTest, ResendQueuesTheMessageStillWaitingForItsAcknowledgement) {
    f.link().ResendMessageWaitingACK(); // nothing waits: nothing is queued
    EXPECT_EQ(f.link().queuedMessages(), 0);
    f.link().SendMessage("CA1", AllPhases, true, 1000);
    f.advance(1000);
    f.link().ResendMessageWaitingACK();
    EXPECT_EQ(f.link().queuedMessages(), 2);
}

} // namespace
