#pragma once

#include "trace/trace_event.h"

#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QIODevice;

namespace trace {

struct WriterLimits {
    // A file is closed before it grows past this and the trace goes on in a new one.
    qint64 maxFileBytes = 16LL * 1024 * 1024;
    // The oldest traces in the folder are deleted to keep it below this.
    qint64 maxFolderBytes = 200LL * 1024 * 1024;
    // What waits for the disk is written at least this often.
    int flushIntervalMs = 500;
    // A writer that falls this far behind drops events (and says how many) rather than grow.
    qint64 maxPendingBytes = 8LL * 1024 * 1024;
};

// Writes a trace into a folder on a thread of its own: add() only queues the event under a
// short lock; the thread formats, writes and flushes at least every flushIntervalMs, so a crash
// loses at most that much. Files are named after the time they were started,
// "mendora-YYYYMMDD-HHMMSS.trace". A folder or file that cannot be written, or a write that
// fails (a full disk), ends the trace for the rest of the run and is reported once.
class Writer {
public:
    using Opener = std::function<std::unique_ptr<QIODevice>(const QString& path)>;
    using Clock = std::function<QDateTime()>;

    explicit Writer(QString folder, WriterLimits limits = {}, Clock wallClock = {},
                    Opener opener = {});
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Creates the folder and the first file and starts the thread; false when it cannot.
    bool begin(const Header& header);
    // Any thread; returns at once.
    void add(const Event& event);
    // Waits until everything added so far has been written and flushed.
    void flush();
    // Writes what is left and stops the thread; the writer takes nothing after it.
    void close();

    // Called once, on the writer's thread (or in begin()), when the trace has to stop.
    void onFailure(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }
    bool failed() const;
    QString failure() const;
    QString firstFile() const;
    QString currentFile() const;

    static QString fileNameFor(const QDateTime& started);

private:
    void run();
    bool openFile(const QDateTime& stamp);
    bool writeBytes(const QByteArray& bytes);
    void writeBatch(const std::vector<Event>& batch, qint64 lost);
    void prune();
    void fail(const QString& why);

    const QString folder_;
    const WriterLimits limits_;
    Clock wallClock_;
    Opener opener_;
    std::function<void(const QString&)> onFailure_;

    // Shared with the thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::vector<Event> pending_;
    qint64 pendingBytes_ = 0;
    qint64 lost_ = 0;
    quint64 added_ = 0;
    quint64 done_ = 0;
    bool flushAsked_ = false;
    bool stop_ = false;
    bool running_ = false;
    bool failed_ = false;
    QString failure_;
    QString firstFile_;
    QString currentFile_;

    // The thread's own.
    std::unique_ptr<QIODevice> file_;
    qint64 fileBytes_ = 0;
    qint64 headerBytes_ = 0;
    Header header_;
    qint64 lastMs_ = 0;
    std::thread thread_;
};

} // namespace trace
