/*
 * Turns a trace back into events, one line at a time, and stops at the first fault. start() must
 * come first: it checks the magic line, gathers the header and holds back the first event line for
 * next(), which then hands out one event per call. Once error_ is set, nothing more is read. The
 * file functions put checks of the path and size in front of this and either pass the events on or
 * collect them.
 */
#include "trace/trace_reader.h"

#include "trace/trace_format.h"

#include <QFile>
#include <QFileInfo>

namespace trace {

Reader::Reader(QIODevice& in) : in_(in) {}

bool Reader::fail(const QString& why) {
    error_ = QStringLiteral("line %1: %2").arg(lineNumber_).arg(why);
    return false;
}

bool Reader::readLine(QByteArray& line) {
    if (!error_.isEmpty() || in_.atEnd())
        return false;
    ++lineNumber_;
    // Room for the longest line with its CR and LF. A line of 65537 characters and LF still fits
    // in here and is caught by the size check further down.
    line = in_.readLine(MaxLineBytes + 2);
    if (!line.endsWith('\n')) {
        if (!in_.atEnd())
            return fail(QStringLiteral("is longer than %1 characters; the program writes none "
                                       "that long")
                            .arg(MaxLineBytes));
        return fail(QStringLiteral("is cut off: the trace ends in the middle of the line"));
    }
    line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > MaxLineBytes)
        return fail(QStringLiteral("is longer than %1 characters; the program writes none "
                                   "that long")
                        .arg(MaxLineBytes));
    return true;
}

bool Reader::start() {
    QByteArray line;
    if (!readLine(line)) {
        if (error_.isEmpty()) {
            lineNumber_ = 1;
            return fail(QStringLiteral("the file is empty"));
        }
        // A first line that is not one (binary data, no line end) is no trace at all.
        QString why;
        if (!parseMagic(line, &why))
            error_ = QStringLiteral("line 1: %1").arg(why);
        return false;
    }
    QString why;
    if (!parseMagic(line, &why))
        return fail(why);
    while (readLine(line)) {
        if (line.startsWith('#')) {
            parseHeaderLine(line, header_);
            continue;
        }
        if (line.isEmpty())
            continue;
        // The header's end shows only at the first event, whose line is used up by then. next()
        // takes it from pending_, and lineNumber_ still names it.
        pending_ = line;
        hasPending_ = true;
        break;
    }
    return error_.isEmpty();
}

bool Reader::next(Event& event) {
    QByteArray line;
    for (;;) {
        if (hasPending_) {
            line = pending_;
            hasPending_ = false;
        } else if (!readLine(line)) {
            return false;
        }
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        break;
    }
    QString why;
    Event e;
    if (!parseEvent(line, e, &why))
        return fail(why);
    // Only events are refused after END; blank lines and comments were skipped above.
    if (ended_)
        return fail(QStringLiteral("follows the END line that closed the trace"));
    // Equal times pass: 5, 5, 7 is accepted, 5, 4 is a fault.
    if (e.ms < lastMs_)
        return fail(QStringLiteral("has the time %1 ms, before the %2 ms of the line above it")
                        .arg(e.ms)
                        .arg(lastMs_));
    lastMs_ = e.ms;
    e.line = lineNumber_;
    if (e.kind == Kind::End)
        ended_ = true;
    event = e;
    return true;
}

// Events before a fault have already reached onEvent when this returns false, so a caller must be
// ready to discard them. ended is written only on success and may be null, and either callback may
// be empty; error must point to a string.
bool readTraceFile(const QString& path, const std::function<void(const Header&)>& onHeader,
                   const std::function<void(const Event&)>& onEvent, bool* ended, QString* error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = QStringLiteral("no such file");
        return false;
    }
    if (info.isDir()) {
        *error = QStringLiteral("is a folder, not a trace");
        return false;
    }
    if (info.size() > MaxFileBytes) {
        *error = QStringLiteral("the file has %1 MiB; the program writes traces of at most 16 MiB "
                                "a file, so this is no trace of it")
                     .arg(info.size() / (1024 * 1024));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return false;
    }
    Reader reader(file);
    if (!reader.start()) {
        *error = reader.error();
        return false;
    }
    if (onHeader)
        onHeader(reader.header());
    Event e;
    while (reader.next(e))
        if (onEvent)
            onEvent(e);
    if (!reader.error().isEmpty()) {
        *error = reader.error();
        return false;
    }
    if (ended)
        *ended = reader.ended();
    return true;
}

// A trace without END is still returned, with its ended left false.
std::optional<Trace> readTraceFile(const QString& path, QString* error) {
    Trace t;
    if (!readTraceFile(
            path, [&](const Header& h) { t.header = h; },
            [&](const Event& e) { t.events.push_back(e); }, &t.ended, error))
        return std::nullopt;
    return t;
}

} // namespace trace
