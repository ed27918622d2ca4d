/*
 * Checks the engine's outgoing message queue by the virtual time and text of the frames that reach
 * the simulated port. A table of scenarios covers waiting, acknowledgement, retries, discarding,
 * folding and phase masks. Each scenario gets a newly opened rig, plays its sends and replies,
 * then runs to a fixed time before its frames, poll calls and refusals are compared. Separate
 * tests cover the frame bytes, the queue limit and a closed port.
 */
#include "engine_rig.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Frame = EngineRig::Frame;

struct Scenario {
    const char* what;
    std::function<void(EngineRig&)> play;
    // Expected transmissions, as milliseconds since the start and the text without its terminator.
    QList<Frame> frames;
    // The status poll calls the engine made, in order.
    QStringList poll;
    QStringList refused = {};
};

QStringList pollCalls(const RecordingHost& host) {
    QStringList out;
    for (const QString& c : host.calls)
        if (c.startsWith(u"poll"))
            out << c;
    return out;
}

TEST(EngineTransmitter, SendsAcknowledgesRetriesAndHoldsOnTheVirtualClock) {
    const Scenario scenarios[] = {
        {"without acknowledgement, one time-out apart",
         [](EngineRig& r) {
             for (const char* t : {"A1", "B2", "C3", "D4", "E5"})
                 r.send(t);
         },
         {{350, "A1"}, {700, "B2"}, {1050, "C3"}, {1400, "D4"}, {1750, "E5"}},
         {"poll restart"}},
        {"unanswered: four transmissions, dropped, then the next",
         [](EngineRig& r) {
             // CF1 asks for an acknowledgement, so it goes out at 350 and three more times; the
             // time-out ending at 1750 drops it and ST goes one later, at 2100.
             r.send("CF1", true);
             r.send("ST");
         },
         {{350, "CF1"}, {700, "CF1"}, {1050, "CF1"}, {1400, "CF1"}, {2100, "ST"}},
         {"poll restart"}},
        {"answered: the next one time-out after the 400 ms hold",
         [](EngineRig& r) {
             r.send("CF1", true);
             r.send("ST");
             // CF1 left at 350, so a reply at 400 answers it; 400 + 400 hold + 350 time-out puts
             // ST at 1150.
             r.clock.advance(400);
             r.push("AK\r\x03");
         },
         {{350, "CF1"}, {1150, "ST"}},
         {"poll off", "poll restart"}},
        {"a second AK for one transmission changes nothing; all dropped, one empty frame",
         [](EngineRig& r) {
             r.send("CF1", true);
             r.send("CF2", true);
             r.clock.advance(400);
             r.push("AK\r\x03");
             // CF2 is queued but not yet sent, so this reply must not count for it: CF2 still gets
             // its four transmissions from 1150 on.
             r.push("AK\r\x03");
         },
         {{350, "CF1"}, {1150, "CF2"}, {1500, "CF2"}, {1850, "CF2"}, {2200, "CF2"}, {2900, ""}},
         {"poll off", "poll restart"}},
        {"at once: the queue is discarded, the new one a time-out later",
         [](EngineRig& r) {
             r.send("A1");
             r.send("B2");
             r.clock.advance(100);
             r.send("C3", false, 350, true);
         },
         {{450, "C3"}},
         {"poll restart"}},
        {"a time-out of 0 is the retry interval",
         [](EngineRig& r) { r.send("A1", false, 0); },
         {{200, "A1"}},
         {"poll restart"}},
        {"an identical send folds into the queued one",
         [](EngineRig& r) {
             r.send("A1", true);
             r.send("A1", true);
             r.clock.advance(400);
             r.push("AK\r\x03");
         },
         {{350, "A1"}},
         {"poll on"}},
        {"during a press-and-hold repeat: both queued, neither acknowledged",
         [](EngineRig& r) {
             r.host.repeating = true;
             r.send("A1", true);
             r.send("A1", true);
         },
         {{350, "A1"}, {700, "A1"}},
         {"poll restart"}},
        {"before the first phase reply every mask passes",
         [](EngineRig& r) { r.send("TM1", false, 350, false, 2); },
         {{350, "TM1"}},
         {"poll restart"}},
        {"a phase outside the mask refuses the message",
         [](EngineRig& r) {
             // Bit 7 is 128, which shares nothing with the message's mask of 2, so the send is
             // refused before anything is queued.
             r.host.mask = 1 << 7;
             r.send("TM1", false, 350, false, 2);
         },
         {},
         {},
         {"TM1"}},
        {"a phase reported while it waits refuses it on its turn",
         [](EngineRig& r) {
             r.host.mask = 1 << 1;
             r.send("TM1", false, 350, false, 2);
             // The mask is tested again on the message's turn at 350; it matched when queued, so
             // only this second test can refuse it.
             r.host.mask = 1 << 7;
         },
         {},
         {"poll restart"},
         {"TM1"}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.what);
        EngineRig r;
        r.open();
        s.play(r);
        // Ends every scenario at 6000 whatever play used up, well past the last expected frame at
        // 2900, so an extra frame would show.
        r.clock.advance(6000 - r.clock.now());
        EXPECT_EQ(r.written(), s.frames);
        EXPECT_EQ(pollCalls(r.host), s.poll);
        EXPECT_EQ(r.host.refused, s.refused);
        EXPECT_TRUE(r.engine.transmitState().queue.empty());
    }
}

TEST(EngineTransmitter, AFrameIsTheTextThenCarriageReturnLineFeedAndETX) {
    EngineRig r;
    r.open();
    r.send("KV+");
    r.engine.Flush();
    r.clock.advance(700);
    ASSERT_EQ(r.serial.writes().size(), 2);
    EXPECT_EQ(r.serial.writes()[0].bytes, QByteArray("KV+\r\n\x03"));
    EXPECT_EQ(r.serial.writes()[1].bytes, QByteArray("\r\n\x03"));
}

TEST(EngineTransmitter, TheQueueHoldsAHundredMessagesAndDropsTheRestSilently) {
    EngineRig r;
    r.open();
    for (int i = 0; i < 101; ++i)
        r.send("M" + QByteArray::number(i));
    EXPECT_EQ(r.engine.transmitState().queue.count, 100);
    // One turn more than the hundred expected frames, so a hundred and first would be seen.
    r.clock.advance(101 * 350);
    const QList<Frame> frames = r.written();
    ASSERT_EQ(frames.size(), 100);
    EXPECT_EQ(frames.last().text, "M99");
}

TEST(EngineTransmitter, WithThePortClosedMessagesLeaveTheQueueUnsent) {
    EngineRig r;
    r.send("A1", true);
    r.send("B2");
    // Two turns empty the queue even though A1 asked for an acknowledgement: with the port closed
    // it is not retried.
    r.clock.advance(700);
    EXPECT_TRUE(r.serial.writes().isEmpty());
    EXPECT_TRUE(r.engine.transmitState().queue.empty());
    EXPECT_EQ(pollCalls(r.host), QStringList{"poll restart"});
}

} // namespace
