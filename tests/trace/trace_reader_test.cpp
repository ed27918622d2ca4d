/*
 * Writes byte strings to files in a temporary folder and reads them back with readTraceFile. Good
 * is the sound sample, and several faulty ones are made from it by cutting, replacing or
 * appending, so the line number in the expected message follows from its layout. A successful read
 * gives the header, the events and whether END was seen; a failed one gives an empty result and a
 * reason in the error string.
 */
#include "trace/trace_reader.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Reading a trace back: one the program wrote reads whole; one that was cut, edited, is binary,
// huge or of another format stops at the first fault with a message that names its line.

namespace {

const QByteArray Good = "MENDORA-TRACE 1\n"
                        "# started: 2025-03-04T10:15:02.123+01:00\n"
                        "# program: Mendora V6.18\n"
                        "# port: 2\n"
                        "# device: /dev/ttyUSB0\n"
                        "# line: 19200,n,8,1\n"
                        "0 PORT opened 2 /dev/ttyUSB0 19200,n,8,1\n"
                        "374 TX ST<CR><LF><ETX>\n"
                        "# a note added by hand\n"
                        "\n"
                        "386 RX ST2<CR><ETX>\n"
                        "386 PHASE 2 Normal Operation\n"
                        "900 END\n";

class TraceFile : public testing::Test {
protected:
    // Each call takes a new name, t1.trace, t2.trace and so on, within the folder of the one test.
    // The file is closed when f goes out of scope, so the contents are on disk before the caller
    // reads them. ASSERT cannot be used in a function that returns a value.
    QString write(const QByteArray& contents) {
        const QString path = dir.filePath(QStringLiteral("t%1.trace").arg(++n));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
        return path;
    }
    QTemporaryDir dir;
    int n = 0;
};

TEST_F(TraceFile, OneAsWrittenReadsWholeAlsoWithWindowsLineEnds) {
    QByteArray crlf = Good;
    crlf.replace("\n", "\r\n");
    for (const QByteArray& contents : {Good, crlf}) {
        QString error;
        const auto t = trace::readTraceFile(write(contents), &error);
        ASSERT_TRUE(t) << error.toStdString();
        EXPECT_TRUE(t->ended);
        EXPECT_EQ(t->header.device, QStringLiteral("/dev/ttyUSB0"));
        EXPECT_EQ(t->header.started.offsetFromUtc(), 3600);
        ASSERT_EQ(t->events.size(), 5u);
        EXPECT_EQ(t->events[1].bytes, QByteArray("ST\r\n\x03"));
        EXPECT_EQ(t->events[1].line, 8);
        EXPECT_EQ(t->events[2].line, 11);
        EXPECT_EQ(t->events[3].text, QStringLiteral("Normal Operation"));
    }
}

TEST_F(TraceFile, ATraceWithoutItsEndLineStillReads) {
    QString error;
    // The cut falls just behind a line end, so the last line is whole and only END is missing. A
    // cut within a line is a fault, as the table below shows.
    const auto t = trace::readTraceFile(write(Good.left(Good.indexOf("900 END"))), &error);
    ASSERT_TRUE(t) << error.toStdString();
    EXPECT_FALSE(t->ended);
    EXPECT_EQ(t->events.size(), 4u);
}

TEST_F(TraceFile, AFaultStopsTheReadingWithAMessageNamingItsLine) {
    QByteArray binary(4096, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char& c : binary)
        c = static_cast<char>(random.bounded(256));
    QByteArray endless = Good.left(Good.indexOf("900"));
    endless += "901 RX " + QByteArray(70000, 'A') + "\n900 END\n";
    struct Case {
        const char* name;
        QByteArray contents;
        const char* error;
    };
    const Case cases[] = {
        {"Empty", "", "line 1: the file is empty"},
        {"Binary", binary, "line 1: not a Mendora trace"},
        {"AnotherProgram", "# not a trace\n1 TX ST\n", "line 1: not a Mendora trace"},
        {"AnotherFormat", "MENDORA-TRACE 7\n0 END\n",
         "line 1: the trace is in format 7, written by another version of the program"},
        {"CutInTheMiddleOfALine", Good.left(Good.indexOf("386 PHASE") + 8),
         "line 12: is cut off: the trace ends in the middle of the line"},
        {"EditedEvent", QByteArray(Good).replace("386 RX", "386 XR"),
         "line 11: unknown event \"XR\""},
        {"EditedEscape", QByteArray(Good).replace("<CR><ETX>", "<CR><EXT>"),
         "line 11: unknown escape <EXT>"},
        {"TimeGoingBack", QByteArray(Good).replace("386 PHASE", "385 PHASE"),
         "line 12: has the time 385 ms, before the 386 ms of the line above it"},
        {"AfterTheEnd", Good + "901 COMMLOST\n", "line 14: follows the END line"},
        {"ALineTooLong", endless, "line 13: is longer than 65536 characters"},
        {"ANulByte",
         QByteArray(Good).replace("ST2", QByteArray("S\0"
                                                    "2",
                                                    3)),
         "line 11: holds the raw control byte 0x00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(trace::readTraceFile(write(c.contents), &error));
        EXPECT_TRUE(error.startsWith(QString::fromLatin1(c.error))) << error.toStdString();
    }
}

TEST_F(TraceFile, AHugeFileIsRefusedBeforeItIsRead) {
    const QString path = write(Good);
    QFile f(path);
    // One byte above the limit is enough. The file still begins as a good trace, so nothing but
    // its size can be the reason for the refusal.
    ASSERT_TRUE(f.resize(trace::MaxFileBytes + 1)); // sparse: no disk is filled
    QString error;
    EXPECT_FALSE(trace::readTraceFile(path, &error));
    EXPECT_TRUE(error.contains("the file has 24 MiB")) << error.toStdString();
}

// No line has been read in either case, so the whole message is compared and it names no line.
TEST_F(TraceFile, AFolderOrAMissingFileIsNoTrace) {
    QString error;
    EXPECT_FALSE(trace::readTraceFile(dir.path(), &error));
    EXPECT_EQ(error, QStringLiteral("is a folder, not a trace"));
    EXPECT_FALSE(trace::readTraceFile(dir.filePath("none.trace"), &error));
    EXPECT_EQ(error, QStringLiteral("no such file"));
}

} // namespace
