#include "platform/memory_serial_pair.h"
#include "platform/qt_serial_port.h"
#include "platform/testing/virtual_clock.h"
#include "sim/trace_replay.h"
#include "support/wait_until.h"
#include "trace/trace_format.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The generator's side of a trace played back: each reply follows the console's frame before
// it by its recorded delay, and the console's frames are held against the recorded ones.

namespace {

// A short visit: the poll answered, a command acknowledged, a phase the generator reports on
// its own after a while.
const char* const Visit[] = {
    "1000 TX ST<CR><LF><ETX>",  "1010 RX ST2<CR><ETX>",
    "2350 TX CF1<CR><LF><ETX>", "2362 RX AK<CR><ETX>",
    "2364 RX ST8<CR><ETX>",     "2400 BUTTON press cmbClose Exit",
    "3000 TX CF0<CR><LF><ETX>", "3012 RX AK<CR><ETX>",
    "5000 RX ST2<CR><ETX>",     "6000 END",
};

std::vector<trace::Event> visit() {
    std::vector<trace::Event> out;
    int line = 6;
    for (const char* text : Visit) {
        trace::Event e;
        QString error;
        EXPECT_TRUE(trace::parseEvent(QByteArrayView(text), e, &error)) << error.toStdString();
        e.line = ++line;
        out.push_back(e);
    }
    return out;
}

// The console's end of the line, played by the test.
struct Line {
    explicit Line(double speed = 1.0, bool ended = true)
        : replay(&clock, pair.simulatorEnd(), visit(), speed) {
        replay.setTraceEnded(ended);
        console->setSettings(QStringLiteral("19200,n,8,1"));
        console->open();
        QObject::connect(console, &SerialPort::notification, console, [this](int) {
            heard.append({clock.now(), console->read(console->bytesWaiting())});
        });
        QObject::connect(&replay, &sim::TraceReplay::technician, &replay,
                         [this](const QString& what) { notes << what; });
        replay.start();
    }
    void sendAt(qint64 at, const QByteArray& text) {
        clock.advance(at - clock.now());
        console->write(text + "\r\n\x03");
    }
    // When the bytes that end with this text arrived, -1 if they did not.
    qint64 heardAt(const QByteArray& text) const {
        QByteArray all;
        for (const auto& [at, bytes] : heard) {
            all += bytes;
            if (all.contains(text))
                return at;
        }
        return -1;
    }
    QStringList differences() const {
        QStringList out;
        for (const sim::ReplayDifference& d : replay.differences())
            out << d.describe();
        return out;
    }

    // Members are built in this order, and the replay is given the clock and the simulator's end
    // of the pair, so both have to stand before it.
    VirtualClock clock;
    MemorySerialPair pair{&clock};
    MemorySerialPort* console = pair.consoleEnd();
    sim::TraceReplay replay;
    QList<std::pair<qint64, QByteArray>> heard;
    QStringList notes;
};

TEST(TraceReplay, RepliesFollowTheConsolesFramesByTheirRecordedDelays) {
    Line line;
    line.sendAt(1200, "ST");
    // The trace has 1350 ms between ST and CF1. The poll arrived at 1203 ms, so CF1 is due at 2553
    // and arrives at 2604: 51 ms late, which is not reported as a difference.
    line.sendAt(2600, "CF1");
    // 650 ms after CF1, as recorded. Times are held against the frame before, so the earlier delay
    // does not count again.
    line.sendAt(3250, "CF0");
    line.clock.advance(10000);
    // Sent 10 ms after the poll's arrival (the line takes 3 ms for it), here 3 more to come.
    EXPECT_NEAR(line.heardAt("ST2\r\x03"), 1200 + 3 + 10 + 3, 2);
    EXPECT_NEAR(line.heardAt("ST8\r\x03"), 2600 + 3 + 14 + 6, 3);
    // The phase the generator reported on its own, 2000 ms after the frame before it.
    EXPECT_NEAR(line.heardAt("AK\r\x03ST2\r\x03"), 3250 + 3 + 2000 + 3, 3);
    EXPECT_EQ(line.notes, QStringList{"press cmbClose (Exit)"});
    EXPECT_TRUE(line.replay.isFinished());
    EXPECT_TRUE(line.differences().isEmpty()) << line.differences().join('\n').toStdString();
}

TEST(TraceReplay, TellsWhereTheConsolesFramesDiffer) {
    struct Case {
        const char* name;
        QList<std::pair<qint64, QByteArray>> frames;
        QStringList differences;
    };
    // In the late case ST arrives at 1003 ms and CF1 is due 1350 ms later, at 2353, but comes at
    // 2604. CF0 then follows at its recorded distance and is not reported. In the missing case CF1
    // arrives at 2354, so CF0 is due 650 ms later, at 3004.
    const Case cases[] = {
        {"Late",
         {{1000, "ST"}, {2600, "CF1"}, {3250, "CF0"}},
         {"line 9: time: CF1<CR><LF><ETX> came at 2.604 s, 251 ms later than due (2.353 s)"}},
        {"DifferentValue",
         {{1000, "ST"}, {2350, "CF2"}, {3000, "CF0"}},
         {"line 9: different: the console sent CF2<CR><LF><ETX> at 2.354 s where the trace has "
          "CF1<CR><LF><ETX> (due at 2.354 s)"}},
        {"Extra",
         {{1000, "ST"}, {2000, "HU"}, {2350, "CF1"}, {3000, "CF0"}},
         {"extra: the console sent HU<CR><LF><ETX> at 2.003 s, which the trace does not have"}},
        {"MissingButTheGeneratorGoesOn",
         {{1000, "ST"}, {2350, "CF1"}},
         {"line 13: missing: the console did not send CF0<CR><LF><ETX> (due at 3.004 s)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line line;
        for (const auto& [at, text] : c.frames)
            line.sendAt(at, text);
        line.clock.advance(12000);
        // Joining the list into one string compares number, order and wording at once and prints
        // the full text on failure.
        EXPECT_EQ(line.differences().join('\n').toStdString(),
                  c.differences.join('\n').toStdString());
        // The literal is split because A is a hex digit: written together, \x03A would be read as
        // one escape.
        EXPECT_NE(line.heardAt("ST2\r\x03"
                               "AK"),
                  -1)
            << "the replies after it were still sent";
        EXPECT_TRUE(line.replay.isFinished());
    }
}

// A trace cut off (the program killed, a crash) says nothing of what the console did after its
// last event: what the console sends then is after the end of the trace, not a difference.
TEST(TraceReplay, FramesAfterTheEndOfATraceThatWasNotClosedAreNoDifferences) {
    for (const bool ended : {true, false}) {
        SCOPED_TRACE(ended ? "closed" : "cut off");
        Line line(1.0, ended);
        line.sendAt(1000, "ST");
        line.sendAt(2350, "CF1");
        line.sendAt(3000, "CF0");
        line.sendAt(5500, "ST");
        line.sendAt(6800, "HU");
        line.clock.advance(10000);
        EXPECT_TRUE(line.replay.isFinished());
        if (ended) {
            EXPECT_EQ(line.differences().size(), 2) << line.differences().join('\n').toStdString();
            EXPECT_EQ(line.replay.framesAfterTheEnd(), 0);
        } else {
            EXPECT_TRUE(line.differences().isEmpty())
                << line.differences().join('\n').toStdString();
            EXPECT_EQ(line.replay.framesAfterTheEnd(), 2);
        }
    }
}

TEST(TraceReplay, FasterReplaysShortenTheDelaysAndCompareNoTimes) {
    Line line(4.0);
    line.sendAt(100, "ST");
    line.sendAt(2000, "CF1"); // late by recorded times, but the console's timers do not speed up
    line.sendAt(2100, "CF0");
    line.clock.advance(3000);
    // At four times the speed the recorded 2000 ms before the generator's own report shrink to
    // 500. The 3 ms on the line at either end stay as they are.
    EXPECT_NEAR(line.heardAt("AK\r\x03ST2\r\x03"), 2100 + 3 + 500 + 3, 3);
    EXPECT_TRUE(line.differences().isEmpty()) << line.differences().join('\n').toStdString();
}

// ---- brontix-sim --replay ---------------------------------------------------------------------

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The file is closed when f goes out of scope, so the contents are on disk before a process opens
// it. Opening for writing empties an earlier file of the same name. The caller has to keep dir
// alive, as the file goes with it.
QString writeTrace(const QTemporaryDir& dir, const QByteArray& contents) {
    QFile f(dir.filePath("visit.trace"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
    return f.fileName();
}

QByteArray traceText() {
    QByteArray out = "MENDORA-TRACE 1\n# program: Mendora V6.18\n";
    for (const char* line : Visit)
        out += QByteArray(line) + '\n';
    return out;
}

TEST(BrontixSimReplay, ATraceItCannotReadStopsItWithTheLineAtFault) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray contents;
        const char* error;
    };
    const Case cases[] = {
        {"Truncated", traceText().chopped(4), "line 12: is cut off"},
        {"EditedByHand", traceText().replace("2364 RX", "2364 RX2"),
         "line 7: unknown event \"RX2\""},
        {"Binary", QByteArray("\0\x01\x02\xff", 4), "line 1: not a Mendora trace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeTrace(dir, c.contents);
        QStringList arguments = {"--replay", path};
#ifndef Q_OS_UNIX
        arguments << "--serve"
                  << "COM250"; // the trace is read before the port is opened
#endif
        QProcess p;
        p.start(QStringLiteral(BRONTIX_SIM_PATH), arguments);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("brontix-sim: %1: %2").arg(path, c.error)))
            << err.toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << "no line served";
    }
}

#ifdef Q_OS_UNIX
// Every wait is bounded; the test stays under 20 s even when all of them time out.
TEST(BrontixSimReplay, PlaysTheTraceToAConsoleOnAPseudoTerminalAndSaysItAgreed) {
    QTemporaryDir dir;
    QProcess p;
    // At another speed than 1 no times are compared: a loaded machine cannot fail the test.
    p.start(QStringLiteral(BRONTIX_SIM_PATH),
            {"--replay", writeTrace(dir, traceText()), "--speed", "2"});
    ASSERT_TRUE(p.waitForStarted(3000));
    QByteArray printed;
    auto collect = [&] { printed += p.readAllStandardOutput(); };
    ASSERT_TRUE(waitUntil(
        [&] {
            collect();
            return printed.contains('\n');
        },
        3000));
    const QString path = QString::fromLocal8Bit(printed.left(printed.indexOf('\n')));
    QtSerialPort port(nullptr, [path](int) { return path; });
    port.setSettings(QStringLiteral("19200,n,8,1"));
    port.open();
    ASSERT_TRUE(port.isOpen()) << port.lastError().toStdString();
    QByteArray answer;
    QObject::connect(&port, &SerialPort::notification, &port,
                     [&](int) { answer += port.read(port.bytesWaiting()); });
    auto pause = [](int ms) { waitUntil([] { return false; }, ms); };
    port.write("ST\r\n\x03");
    ASSERT_TRUE(waitUntil([&] { return answer.contains("ST2\r\x03"); }, 3000));
    pause(300);
    port.write("CF1\r\n\x03");
    ASSERT_TRUE(waitUntil([&] { return answer.contains("ST8\r\x03"); }, 3000));
    pause(300);
    port.write("CF0\r\n\x03");
    EXPECT_TRUE(waitUntil([&] { return p.state() == QProcess::NotRunning; }, 8000));
    collect();
    EXPECT_EQ(p.exitCode(), 0) << printed.toStdString() << p.readAllStandardError().toStdString();
    EXPECT_TRUE(printed.contains(" s the technician: press cmbClose (Exit)\n"))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains("== the trace is played: no difference (3 frames)"))
        << printed.toStdString();
    if (p.state() != QProcess::NotRunning)
        p.kill();
}
#endif

} // namespace
