#include "trace/trace_writer.h"

#include "trace/trace_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace trace {

namespace {

// The device is returned even when it did not open, so that openFile() can quote its
// errorString(). Unbuffered hands each write straight to the system, so a full disk shows in the
// result of write().
std::unique_ptr<QIODevice> openForWriting(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    // A name taken already (two starts in one second) is never written over.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return file;
    return file;
}

// An estimate for the queue limit, not the length on disk: 5 raw bytes and no text count as 53.
qint64 eventBytes(const Event& e) {
    return 48 + e.bytes.size() + 2 * (e.text.size() + e.name.size() + e.settings.size());
}

} // namespace

Writer::Writer(QString folder, WriterLimits limits, Clock wallClock, Opener opener)
    : folder_(std::move(folder)), limits_(limits), wallClock_(std::move(wallClock)),
      opener_(std::move(opener)) {
    if (!wallClock_)
        wallClock_ = [] { return QDateTime::currentDateTime(); };
    if (!opener_)
        opener_ = openForWriting;
}

Writer::~Writer() {
    close();
}

QString Writer::fileNameFor(const QDateTime& started) {
    return QStringLiteral("mendora-%1.trace")
        .arg(started.toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

bool Writer::failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

QString Writer::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

QString Writer::firstFile() const {
    std::lock_guard lock(mutex_);
    return firstFile_;
}

QString Writer::currentFile() const {
    std::lock_guard lock(mutex_);
    return currentFile_;
}

void Writer::fail(const QString& why) {
    {
        std::lock_guard lock(mutex_);
        if (failed_)
            return;
        failed_ = true;
        failure_ = why;
        pending_.clear();
        pendingBytes_ = 0;
    }
    file_.reset();
    // Called with the mutex released, so the handler may use failed() or failure(), which lock it.
    if (onFailure_)
        onFailure_(why);
}

bool Writer::begin(const Header& header) {
    header_ = header;
    // Only the trace folder itself is made: a program directory that is not there stays so.
    const QFileInfo where(folder_);
    if (!where.isDir() && !(where.dir().exists() && where.dir().mkdir(where.fileName()))) {
        fail(QStringLiteral("No trace is written: the folder %1 cannot be created.")
                 .arg(QDir::toNativeSeparators(folder_)));
        return false;
    }
    if (!openFile(header.started))
        return false;
    {
        std::lock_guard lock(mutex_);
        firstFile_ = currentFile_;
        // Set before the thread exists, so that a flush() right after begin() waits for it.
        running_ = true;
    }
    thread_ = std::thread([this] { run(); });
    return true;
}

bool Writer::openFile(const QDateTime& stamp) {
    const QString base = fileNameFor(stamp);
    QString path;
    std::unique_ptr<QIODevice> file;
    // chopped(6) takes off ".trace", so a second file in the same second ends in "-2.trace". Only
    // the first free name is tried; with all 99 taken, file stays null and the message has no
    // system error to add.
    for (int n = 1; n <= 99; ++n) {
        const QString name = n == 1 ? base : base.chopped(6) + QStringLiteral("-%1.trace").arg(n);
        path = QDir(folder_).filePath(name);
        if (QFileInfo::exists(path))
            continue;
        file = opener_(path);
        break;
    }
    if (!file || !file->isOpen()) {
        fail(QStringLiteral("No trace is written: %1 cannot be created%2.")
                 .arg(QDir::toNativeSeparators(path),
                      file ? QStringLiteral(" (%1)").arg(file->errorString()) : QString()));
        return false;
    }
    file_ = std::move(file);
    fileBytes_ = 0;
    {
        std::lock_guard lock(mutex_);
        currentFile_ = path;
    }
    const QByteArray head = formatHeader(header_);
    if (!writeBytes(head))
        return false;
    headerBytes_ = head.size();
    return true;
}

bool Writer::writeBytes(const QByteArray& bytes) {
    if (!file_)
        return false;
    // A short write counts as a failure too. currentFile() and fail() lock the mutex, so it must
    // not be held here.
    if (file_->write(bytes) != bytes.size()) {
        fail(QStringLiteral("The trace stopped: writing %1 failed (%2).")
                 .arg(QDir::toNativeSeparators(currentFile()), file_->errorString()));
        return false;
    }
    fileBytes_ += bytes.size();
    return true;
}

void Writer::add(const Event& event) {
    {
        std::lock_guard lock(mutex_);
        if (failed_ || stop_)
            return;
        // Checked before the event is counted, so the queue can pass the limit by one event.
        // Dropped events are left out of added_, and flush() does not wait for them.
        if (pendingBytes_ > limits_.maxPendingBytes) {
            ++lost_;
            return;
        }
        pending_.push_back(event);
        pendingBytes_ += eventBytes(event);
        ++added_;
    }
}

void Writer::flush() {
    std::unique_lock lock(mutex_);
    if (!running_)
        return;
    // Only events queued by now set the target; a failure or the thread's end releases the wait as
    // well.
    const quint64 target = added_;
    flushAsked_ = true;
    wake_.notify_one();
    written_.wait(lock, [&] { return done_ >= target || failed_ || !running_; });
}

void Writer::close() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
    file_.reset();
}

void Writer::run() {
    // The folder of a console used for years holds a thousand traces and more: looking through
    // them is the writer's business, not something the program's start waits for.
    prune();
    const auto interval = std::chrono::milliseconds(std::max(limits_.flushIntervalMs, 1));
    for (;;) {
        std::vector<Event> batch;
        qint64 lost = 0;
        bool stopping = false;
        quint64 upTo = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, interval, [&] { return stop_ || flushAsked_; });
            // The queue, stop_ and added_ are read under one lock. As add() refuses events once
            // stop_ is set, the batch taken with stopping true is the last.
            batch.swap(pending_);
            pendingBytes_ = 0;
            lost = std::exchange(lost_, 0);
            flushAsked_ = false;
            stopping = stop_;
            upTo = added_;
        }
        if (!batch.empty() || lost > 0)
            writeBatch(batch, lost);
        {
            std::lock_guard lock(mutex_);
            done_ = upTo;
            if (stopping)
                running_ = false;
        }
        written_.notify_all();
        if (stopping)
            return;
    }
}

void Writer::writeBatch(const std::vector<Event>& batch, qint64 lost) {
    if (!file_)
        return;
    QByteArray out;
    // With a limit of 1000, 900 bytes in the file, 60 in out and a line of 50, out is written and
    // the line goes into the next part. A file with only its header takes a line of whatever
    // length, or it would be left behind without events.
    auto put = [&](const QByteArray& line) {
        // A file that would grow past its limit is closed; the trace goes on in the next one.
        if (fileBytes_ + out.size() + line.size() > limits_.maxFileBytes &&
            fileBytes_ + out.size() > headerBytes_) {
            if (!writeBytes(out))
                return false;
            out.clear();
            header_.part += 1;
            header_.follows = QFileInfo(currentFile()).fileName();
            file_.reset();
            if (!openFile(wallClock_()))
                return false;
            prune();
        }
        out += line;
        return true;
    };
    for (const Event& e : batch) {
        // Later parts name the line as it stands when they begin.
        if (e.kind == Kind::Port &&
            (e.word == QLatin1String("opened") || e.word == QLatin1String("reopened"))) {
            // Set ahead of put(), so a part that starts with this very event names the new port.
            header_.port = QString::number(e.number);
            header_.device = e.name;
            header_.line = e.settings;
        }
        lastMs_ = e.ms;
        if (!put(formatEvent(e)))
            return;
    }
    if (lost > 0) {
        Event e;
        // Drops begin only once the queue is full, so they come after the batch's events; the last
        // event's time keeps the times from decreasing.
        e.ms = lastMs_;
        e.kind = Kind::Lost;
        e.number = lost;
        if (!put(formatEvent(e)))
            return;
    }
    if (!writeBytes(out))
        return;
}

void Writer::prune() {
    const QString current = QFileInfo(currentFile()).fileName();
    struct Trace {
        QFileInfo file;
        qint64 modified;
    };
    std::vector<Trace> traces;
    // The names are matched here, not by a name filter: that is a regular expression, and with
    // MinGW a thread that has matched one crashes as it ends (the thread-local stack Qt keeps
    // for regular expressions is destroyed after its storage is freed).
    for (const QFileInfo& f : QDir(folder_).entryInfoList(QDir::Files, QDir::Name)) {
        const QString name = f.fileName();
        if (name.startsWith(QLatin1String("mendora-")) && name.endsWith(QLatin1String(".trace")) &&
            name != current)
            traces.push_back({f, f.lastModified().toMSecsSinceEpoch()});
    }
    // Each time taken once: read in the sort, it would be converted to local time at every
    // comparison.
    std::stable_sort(traces.begin(), traces.end(),
                     [](const Trace& a, const Trace& b) { return a.modified < b.modified; });
    qint64 total = 0;
    for (const Trace& t : traces)
        total += t.file.size();
    // Room for the file being written at its largest.
    for (const Trace& t : traces) {
        if (total + limits_.maxFileBytes <= limits_.maxFolderBytes)
            break;
        if (QFile::remove(t.file.absoluteFilePath()))
            total -= t.file.size();
    }
}

} // namespace trace
