#include "trace/trace_reader.h"
#include "trace/trace_writer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>

// The trace file on disk: written on the writer's own thread and flushed within a second,
// cut into parts at the size limit, the folder kept below its limit by deleting the oldest
// traces, and a folder or disk that fails ends the trace with one message.

namespace {

trace::Header header(const QDateTime& started) {
    trace::Header h;
    h.started = started;
    h.program = "Mendora test";
    h.port = "1";
    h.device = "/dev/ttyS0";
    h.line = "19200,n,8,1";
    return h;
}

trace::Event rx(qint64 ms, const QByteArray& bytes) {
    trace::Event e;
    e.ms = ms;
    e.kind = trace::Kind::Rx;
    e.bytes = bytes;
    return e;
}

const QDateTime Start(QDate(2025, 3, 4), QTime(10, 15, 2), Qt::UTC);

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(TraceWriter, WhatIsAddedReachesTheDiskWithoutBeingAskedTo) {
    QTemporaryDir dir;
    trace::Writer writer(dir.filePath("traces"));
    ASSERT_TRUE(writer.begin(header(Start)));
    EXPECT_EQ(QFileInfo(writer.firstFile()).fileName(), "mendora-20250304-101502.trace");
    writer.add(rx(12, "ST2\r\x03"));
    // Real I/O on the writer's own thread, which flushes by itself: the file is looked at for a
    // bounded while (how soon is the writer's interval, not something a test can time).
    QDeadlineTimer deadline(5000);
    while (!contents(writer.firstFile()).contains("12 RX ST2<CR><ETX>\n") && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(contents(writer.firstFile()).contains("12 RX ST2<CR><ETX>\n"));
}

TEST(TraceWriter, AFileThatWouldOutgrowItsLimitGoesOnInTheNextPart) {
    QTemporaryDir dir;
    trace::WriterLimits limits;
    limits.maxFileBytes = 2000;
    int part = 0;
    trace::Writer writer(dir.filePath("traces"), limits, [&] { return Start.addSecs(++part); });
    ASSERT_TRUE(writer.begin(header(Start)));
    for (int i = 0; i < 200; ++i)
        writer.add(rx(i, QByteArray("TC0") + QByteArray::number(100000 + i) + "\r\x03"));
    writer.close();

    const QFileInfoList files =
        QDir(dir.filePath("traces")).entryInfoList({"*.trace"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 3);
    qint64 next = 0;
    QString follows;
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].fileName().toStdString());
        EXPECT_LE(files[i].size(), limits.maxFileBytes);
        QString error;
        const auto t = trace::readTraceFile(files[i].filePath(), &error);
        ASSERT_TRUE(t) << error.toStdString();
        EXPECT_EQ(t->header.part, i + 1);
        EXPECT_EQ(t->header.follows, follows);
        EXPECT_EQ(t->header.device, "/dev/ttyS0");
        follows = files[i].fileName();
        for (const trace::Event& e : t->events)
            EXPECT_EQ(e.ms, next++);
    }
    EXPECT_EQ(next, 200);
}

TEST(TraceWriter, TheOldestTracesGoSoThatTheFolderStaysBelowItsLimit) {
    QTemporaryDir dir;
    QDir traces(dir.path());
    traces.mkdir("traces");
    traces.cd("traces");
    // Five old traces of 1000 bytes, oldest first, and a file that is no trace.
    for (int i = 0; i < 5; ++i) {
        QFile f(traces.filePath(QStringLiteral("mendora-2024010%1-000000.trace").arg(i + 1)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'x'));
        f.close();
        f.setFileTime(Start.addDays(-10 + i), QFileDevice::FileModificationTime);
    }
    {
        QFile notes(traces.filePath("notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write(QByteArray(5000, 'n'));
    }
    trace::WriterLimits limits;
    limits.maxFileBytes = 1000;
    limits.maxFolderBytes = 3500;
    trace::Writer writer(traces.path(), limits);
    ASSERT_TRUE(writer.begin(header(Start)));
    writer.close();
    EXPECT_EQ(traces.entryList({"*.trace"}, QDir::Files, QDir::Name),
              (QStringList{"mendora-20240104-000000.trace", "mendora-20240105-000000.trace",
                           "mendora-20250304-101502.trace"}));
    EXPECT_TRUE(traces.exists("notes.txt"));
}

TEST(TraceWriter, AFolderThatCannotBeMadeEndsTheTraceWithOneMessage) {
    QTemporaryDir dir;
    QFile inTheWay(dir.filePath("traces"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly)); // a file where the folder should be
    inTheWay.close();
    trace::Writer writer(dir.filePath("traces"));
    QStringList said;
    writer.onFailure([&](const QString& why) { said << why; });
    EXPECT_FALSE(writer.begin(header(Start)));
    writer.add(rx(1, "ST2\r\x03"));
    writer.flush();
    writer.close();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("No trace is written: the folder")) << said[0].toStdString();
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ(QFileInfo(dir.filePath("traces")).size(), 0);
}

// A disk with room for a few hundred bytes: then every write fails, as on a full disk.
class SmallDisk : public QIODevice {
public:
    explicit SmallDisk(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override {
        if (n > room_) {
            setErrorString("No space left on device");
            return -1;
        }
        room_ -= n;
        return n;
    }

private:
    qint64 room_;
};

TEST(TraceWriter, AWriteThatFailsOnAFullDiskEndsTheTraceWithOneMessage) {
    QTemporaryDir dir;
    trace::Writer writer(dir.filePath("traces"), {}, {},
                         [](const QString&) { return std::make_unique<SmallDisk>(600); });
    std::atomic<int> said = 0;
    QString why;
    writer.onFailure([&](const QString& w) {
        why = w;
        ++said;
    });
    ASSERT_TRUE(writer.begin(header(Start)));
    for (int i = 0; i < 100; ++i) {
        writer.add(rx(i, "ST2\r\x03"));
        writer.flush();
    }
    writer.close();
    EXPECT_EQ(said.load(), 1);
    EXPECT_TRUE(writer.failed());
    EXPECT_TRUE(why.startsWith("The trace stopped: writing")) << why.toStdString();
    EXPECT_TRUE(why.contains("No space left on device")) << why.toStdString();
}

} // namespace
