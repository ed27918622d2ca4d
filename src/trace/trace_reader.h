#pragma once

#include "trace/trace_event.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace trace {

// The program never writes a file above MaxFileBytes (a part is cut at 16 MiB) nor a line above
// MaxLineBytes; anything larger did not come from it whole.
inline constexpr qint64 MaxFileBytes = 24LL * 1024 * 1024;
inline constexpr qsizetype MaxLineBytes = 64 * 1024;

// Reads a trace line by line, checking every line against the grammar. The first fault stops
// it, with a message that names the line.
class Reader {
public:
    explicit Reader(QIODevice& in);

    // The magic line and the header lines before the first event.
    bool start();
    // The next event; false at the end of the trace or at a fault (error() is then set).
    bool next(Event& event);

    const Header& header() const { return header_; }
    const QString& error() const { return error_; }
    // The trace was closed by the program (its END line was read).
    bool ended() const { return ended_; }
    int lineNumber() const { return lineNumber_; }

private:
    // The next line without its LF (and a CR before it); false at the end or at a fault.
    bool readLine(QByteArray& line);
    bool fail(const QString& why);

    QIODevice& in_;
    Header header_;
    QString error_;
    int lineNumber_ = 0;
    qint64 lastMs_ = 0;
    bool ended_ = false;
    // An event line read ahead while the header was still being looked for.
    QByteArray pending_;
    bool hasPending_ = false;
};

struct Trace {
    Header header;
    std::vector<Event> events;
    bool ended = false;
};

// A whole trace file in memory; on a fault, nothing and a message naming the file's line.
std::optional<Trace> readTraceFile(const QString& path, QString* error);
// The same, one event at a time, for readers that keep only what they need.
bool readTraceFile(const QString& path, const std::function<void(const Header&)>& onHeader,
                   const std::function<void(const Event&)>& onEvent, bool* ended, QString* error);

} // namespace trace
