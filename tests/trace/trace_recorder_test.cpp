/*
 * Calls the recorder as the port and the screens would, with a clock moved by hand, and checks
 * what comes out: the events told to a listener, and in one test also the file read back. Recorded
 * bundles clock, recorder and the list of events heard. The order of calls matters: a port event
 * releases bytes still waiting and starts the file, and finish() adds END, after which nothing
 * more is recorded.
 */
#include "trace/trace_reader.h"
#include "trace/trace_recorder.h"

#include "platform/testing/virtual_clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The recorder between the seam and the file: stamps on the console's clock, bytes read
// gathered into the receiver's chunks, the header from the first word of the port, the END
// line last, and a trace that cannot be written said once.

namespace {

struct Recorded {
    // The listener keeps a pointer to this object, so a Recorded has to stay where it was built.
    explicit Recorded(const QString& folder = QString()) : recorder(&clock, options(folder)) {
        recorder.addListener([this](const trace::Event& e) { events.push_back(e); });
    }
    // Static because the constructor calls it while the recorder is still being initialised.
    static trace::Recorder::Options options(const QString& folder) {
        trace::Recorder::Options o;
        o.folder = folder;
        o.about.program = "Mendora test";
        return o;
    }
    QList<QByteArray> reads() const {
        QList<QByteArray> out;
        for (const trace::Event& e : events)
            if (e.kind == trace::Kind::Rx)
                out << e.bytes;
        return out;
    }
    // Declared before the recorder, which holds its address: members are built in this order and
    // destroyed in reverse, so the clock outlives its user.
    VirtualClock clock;
    trace::Recorder recorder;
    std::vector<trace::Event> events;
};

TEST(TraceRecorder, BytesReadAreGatheredUpToTheTerminatorThatEndsThem) {
    struct Case {
        const char* name;
        QList<QByteArray> reads;
        QList<QByteArray> chunks;
    };
    // In the first row the CR arrives alone and must not close the chunk, since the ETX of the
    // same reply comes with the next read. In the last row 3000 bytes are not yet enough to be
    // told; with 1500 more, all 4500 come out as one chunk, not cut at the limit.
    const Case cases[] = {
        {"OneReplyInPieces", {"S", "T2", "\r", "\x03"}, {"ST2\r\x03"}},
        {"TwoRepliesInOneRead", {"ST2\r\x03HE5\r\x03"}, {"ST2\r\x03", "HE5\r\x03"}},
        {"TerminatorsTogetherCloseOneChunk",
         {"ST2\r\n\x03", "KV70\r\n"},
         {"ST2\r\n\x03", "KV70\r\n"}},
        {"NoiseWithoutTerminatorAtItsLimit",
         {QByteArray(3000, '\0'), QByteArray(1500, '\x7F')},
         {QByteArray(3000, '\0') + QByteArray(1500, '\x7F')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so that no bytes left waiting run into the next one.
        Recorded r;
        for (const QByteArray& bytes : c.reads)
            r.recorder.bytesRead(bytes);
        EXPECT_EQ(r.reads(), c.chunks);
    }
}

TEST(TraceRecorder, WhatWaitsForItsTerminatorIsToldBeforeThePortChanges) {
    Recorded r;
    // A lone CR leaves the chunk open, as another terminator may follow, so only the port event
    // brings it out. Told later, the reply would seem to have come after the port was lost.
    r.recorder.bytesRead("ST2\r");
    r.recorder.port(TraceSink::PortEvent::Lost, 1, "/dev/ttyUSB0", "19200,n,8,1", "gone");
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[0].bytes, QByteArray("ST2\r"));
    EXPECT_EQ(r.events[1].kind, trace::Kind::Port);
    EXPECT_EQ(r.events[1].text, "gone");
}

TEST(TraceRecorder, APortTriedAgainIsRecordedWhenItsFailureChangesOrItOpens) {
    Recorded r;
    using P = TraceSink::PortEvent;
    // Four tries with two different reasons leave two events. After the port has opened and been
    // lost, "Permission denied" is recorded again although it was also the last failure before:
    // seven calls, five events.
    for (const char* reason : {"No such file or directory", "No such file or directory",
                               "Permission denied", "Permission denied"})
        r.recorder.port(P::Failed, 1, "/dev/ttyUSB0", "19200,n,8,1", reason);
    r.recorder.port(P::Opened, 1, "/dev/ttyUSB0", "19200,n,8,1", QString());
    r.recorder.port(P::Lost, 1, "/dev/ttyUSB0", "19200,n,8,1", "gone");
    r.recorder.port(P::Failed, 1, "/dev/ttyUSB0", "19200,n,8,1", "Permission denied");
    QStringList seen;
    for (const trace::Event& e : r.events)
        seen << e.word + ' ' + e.text;
    EXPECT_EQ(seen, (QStringList{"failed No such file or directory", "failed Permission denied",
                                 "opened ", "lost gone", "failed Permission denied"}));
}

TEST(TraceRecorder, EventsAreStampedOnTheClockAndARetryFollowsItsFrame) {
    Recorded r;
    r.clock.advance(1350);
    r.recorder.frameWritten("CF1\r\n\x03", 1);
    r.clock.advance(350);
    // The second argument is the number of the try. The first try gives a TX alone, this one a TX
    // and then a RETRY with the same time, 1350 + 350 = 1700, and the message without its
    // terminators.
    r.recorder.frameWritten("CF1\r\n\x03", 2);
    r.recorder.phaseReported(8);
    ASSERT_EQ(r.events.size(), 4u);
    EXPECT_EQ(r.events[0].ms, 1350);
    EXPECT_EQ(r.events[1].kind, trace::Kind::Tx);
    EXPECT_EQ(r.events[2].kind, trace::Kind::Retry);
    EXPECT_EQ(r.events[2].number, 2);
    EXPECT_EQ(r.events[2].bytes, QByteArray("CF1"));
    EXPECT_EQ(r.events[2].ms, 1700);
    // The call passes only the number 8; the recorder adds the caption.
    EXPECT_EQ(r.events[3].text, "Configuration");
}

TEST(TraceRecorder, TheFileBeginsWithTheFirstWordOfThePortAndEndsWithEnd) {
    QTemporaryDir dir;
    Recorded r(dir.filePath("traces"));
    // No port has been named yet, so the header cannot be filled in and the event has to wait.
    r.recorder.screen("fraExposureCounters", "Exposure counters", true);
    r.clock.advance(20);
    r.recorder.port(TraceSink::PortEvent::Opened, 2, "/dev/ttyUSB0", "9600,e,7,1", QString());
    EXPECT_FALSE(r.recorder.traceFile().isEmpty());
    r.recorder.button("cmbClose", "Close", true);
    // Has to come before the file is read, as it writes the END that the reader reports as ended.
    r.recorder.finish();
    r.recorder.button("cmbClose", "Close", false); // after the end: not recorded

    QString error;
    const auto t = trace::readTraceFile(r.recorder.traceFile(), &error);
    ASSERT_TRUE(t) << error.toStdString();
    EXPECT_EQ(t->header.port, "2");
    EXPECT_EQ(t->header.device, "/dev/ttyUSB0");
    EXPECT_EQ(t->header.line, "9600,e,7,1");
    EXPECT_EQ(t->header.program, "Mendora test");
    ASSERT_EQ(t->events.size(), 4u);
    EXPECT_EQ(t->events[0].kind, trace::Kind::Screen); // kept until the file began
    EXPECT_EQ(t->events[3].kind, trace::Kind::End);
    EXPECT_TRUE(t->ended);
    // The listener hears the same four as the file: screen, port, button and END. The button after
    // finish() reaches neither.
    EXPECT_EQ(r.events.size(), 4u);
}

TEST(TraceRecorder, ATraceThatCannotBeWrittenIsSaidOnceOnTheRecordersThread) {
    QTemporaryDir dir;
    // A plain file takes the name of the folder, so the folder cannot be made.
    QFile inTheWay(dir.filePath("traces"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    Recorded r(dir.filePath("traces"));
    // Has to be listening before the first port call, which is where the trace fails.
    QSignalSpy failed(&r.recorder, &trace::Recorder::traceFailed);
    r.recorder.port(TraceSink::PortEvent::Opened, 1, "/dev/ttyS0", "19200,n,8,1", QString());
    r.recorder.port(TraceSink::PortEvent::Closed, 1, "/dev/ttyS0", "19200,n,8,1", QString());
    EXPECT_TRUE(failed.isEmpty()) << "said on the event loop, not inside the port's call";
    QCoreApplication::processEvents();
    // Finishing a failed trace must not report it again, so the events are processed once more
    // before the count.
    r.recorder.finish();
    QCoreApplication::processEvents();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0][0].toString().startsWith("No trace is written"));
    EXPECT_TRUE(r.recorder.failed());
    // The run goes on: the listeners still hear everything.
    EXPECT_EQ(r.events.size(), 3u);
}

} // namespace
