/*
 * Drives the link control through a fixture on simulated time and compares what it reports to its
 * trace sink, word for word and in order. A recording sink turns each callback except the raw
 * bytes into one line of text, and a test joins those lines and compares them with the expected
 * list. The sink is declared before the fixture that gets its address, so it is destroyed after
 * it.
 */
#include "support/link_fixture.h"

#include "platform/trace_sink.h"

#include <gtest/gtest.h>

// What the link control tells its trace: the frames as written with their transmission, the
// bytes as read, the messages it gives up on, the port's fortunes and the generator's phases.

namespace {

// Joined into one std::string, a mismatch is printed by the test framework as readable text.
std::string lines(const QStringList& l) {
    return l.join('\n').toStdString();
}

class RecordingSink : public TraceSink {
public:
    QStringList said;
    // Kept apart from the lines and simply appended, so a test sees the bytes in order but not
    // where one read ended.
    QByteArray read;

    void frameWritten(QByteArrayView frame, int transmission) override {
        said << QStringLiteral("TX %1 #%2").arg(text(frame)).arg(transmission);
    }
    void bytesRead(QByteArrayView bytes) override { read += bytes; }
    void messageDropped(QByteArrayView t, DropReason why) override {
        said << QStringLiteral("DROP %1 %2")
                    .arg(why == DropReason::Unanswered  ? "unanswered"
                         : why == DropReason::QueueFull ? "full"
                                                        : "unsent",
                         text(t));
    }
    void port(PortEvent what, int number, const QString& device, const QString& settings,
              const QString& reason) override {
        // Indexed by the event's numeric value, so the order here must match that of PortEvent.
        static const char* const verbs[] = {"opened", "failed", "lost", "reopened", "closed"};
        // An event without a reason leaves a space at the end, which trimmed() removes.
        said << QStringLiteral("PORT %1 %2 %3 %4 %5")
                    .arg(verbs[static_cast<int>(what)])
                    .arg(number)
                    .arg(device, settings, reason)
                    .trimmed();
    }
    void phaseReported(int code) override { said << QStringLiteral("PHASE %1").arg(code); }

private:
    // The frame ending becomes a visible bar: "CF1\r\n\x03" reads "CF1|", and an empty frame is a
    // bar alone.
    static QString text(QByteArrayView bytes) {
        return QString::fromLatin1(bytes).replace("\r\n\x03", "|");
    }
};

TEST(TraceHooks, AnUnansweredMessageIsWrittenFourTimesThenDroppedAndTheEmptyFrameFollows) {
    RecordingSink sink;
    LinkFixture f({}, {}, &sink);
    f.open();
    // Opening the port has already been told; only what follows counts.
    sink.said.clear();
    f.link().SendMessage("CF1", 16383, true);
    f.advance(5000);
    EXPECT_EQ(lines(sink.said), lines({"TX CF1| #1", "TX CF1| #2", "TX CF1| #3", "TX CF1| #4",
                                       "DROP unanswered CF1", "TX | #1"}));
}

TEST(TraceHooks, BytesAreToldAsReadAndAPhaseOnlyWhenItChanges) {
    RecordingSink sink;
    LinkFixture f({}, {}, &sink);
    f.open();
    sink.said.clear();
    f.push("ST");
    // Completes the split "ST2", then repeats it: the second report changes no phase and adds no
    // line.
    f.push("2\r\x03ST2\r\x03");
    f.reply("ST6");
    EXPECT_EQ(sink.read, QByteArray("ST2\r\x03ST2\r\x03ST6\r\x03"));
    EXPECT_EQ(lines(sink.said), lines({"PHASE 2", "PHASE 6"}));
}

TEST(TraceHooks, ThePortIsToldOpenedFailedLostReopenedAndClosed) {
    RecordingSink sink;
    LinkFixture f({}, {}, &sink);
    f.serial().setOpenFails(true, "Permission denied");
    f.link().setPortOpen(true);
    f.serial().setOpenFails(false);
    f.link().setPortOpen(true);
    f.serial().setOpenFails(true);
    f.serial().pull();
    f.advance(1000); // a quiet attempt that fails is no news
    f.serial().setOpenFails(false);
    f.advance(1000);
    f.link().setPortOpen(false);
    f.link().setPortOpen(false); // closed already
    EXPECT_EQ(lines(sink.said),
              lines({"PORT failed 2 fake:2 19200,n,8,1 Permission denied",
                     "PORT opened 2 fake:2 19200,n,8,1",
                     "PORT lost 2 fake:2 19200,n,8,1 Device disappeared",
                     "PORT reopened 2 fake:2 19200,n,8,1", "PORT closed 2 fake:2 19200,n,8,1"}));
}

TEST(TraceHooks, AMessageQueuedWithThePortClosedIsToldUnsent) {
    RecordingSink sink;
    LinkFixture f({}, {}, &sink);
    f.link().SendMessage("TC0", 16383);
    f.advance(1000);
    EXPECT_EQ(lines(sink.said), lines({"DROP unsent TC0"}));
}

TEST(TraceHooks, AMessageAFullQueueCannotTakeIsToldDropped) {
    RecordingSink sink;
    LinkFixture f({}, {}, &sink);
    // The texts differ because an equal message would be refused as a duplicate. The clock stands
    // still, so TC0 to TC99 fill the hundred places and TC100 finds none.
    for (int i = 0; i < 101; ++i)
        f.link().SendMessage("TC" + QByteArray::number(i), 16383);
    EXPECT_EQ(lines(sink.said), lines({"DROP full TC100"}));
}

} // namespace
