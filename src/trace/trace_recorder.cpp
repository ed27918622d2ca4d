/*
 * Reports about the link and the screens are built into stamped events and go through record(),
 * which hands them to the listeners at once and then to the writer, or to early_ until begin() has
 * run. begin() takes effect once: at the first port report, when early_ fills, or in finish().
 * Received bytes wait in read_ until a terminator, a length limit, a port report or finish() turns
 * them into an event, so their time is that of the cut, not of arrival. The recorder's own state
 * has no lock; a failure on the writer's thread is therefore queued to this one.
 */
#include "trace/trace_recorder.h"

#include "platform/clock.h"

#include <QMetaObject>

namespace trace {

namespace {

// Bytes that never meet a terminator (noise on a broken line) are written out at this length.
constexpr qsizetype MaxReadChunk = 4096;
constexpr size_t MaxEarlyEvents = 10000;

bool isTerminator(char c) {
    return c == '\x03' || c == '\n';
}

// Only the exact CR LF ETX ending is cut, so "AB" with that ending gives "AB"; a frame ending
// otherwise is kept whole.
QByteArray withoutFraming(QByteArrayView frame) {
    return frame.endsWith("\r\n\x03") ? frame.chopped(3).toByteArray() : frame.toByteArray();
}

} // namespace

Recorder::Recorder(Clock* clock, Options options, QObject* parent)
    : QObject(parent), clock_(clock), options_(std::move(options)), origin_(clock->now()) {
    header_ = options_.about;
    // The writer also names the first file from this time, while event times count from origin_ on
    // the other clock.
    header_.started = options_.wallClock ? options_.wallClock() : QDateTime::currentDateTime();
}

Recorder::~Recorder() {
    // Whoever listened may be gone before the recorder; the file still gets its END.
    listeners_.clear();
    finish();
}

void Recorder::addListener(std::function<void(const Event&)> listener) {
    listeners_.push_back(std::move(listener));
}

QString Recorder::traceFile() const {
    return writer_ ? writer_->firstFile() : QString();
}

Event Recorder::stamped(Kind kind) const {
    Event e;
    // The clamp keeps a clock reading behind origin_ from giving a negative time, which the
    // trace's digits-only time field cannot hold.
    e.ms = std::max<qint64>(clock_->now() - origin_, 0);
    e.kind = kind;
    return e;
}

void Recorder::record(const Event& event) {
    if (finished_)
        return;
    for (const auto& listener : listeners_)
        listener(event);
    if (begun_) {
        if (writer_)
            writer_->add(event);
    } else {
        early_.push_back(event);
        // A port that is never opened must not keep everything in memory.
        if (early_.size() >= MaxEarlyEvents)
            begin();
    }
}

void Recorder::begin() {
    if (begun_)
        return;
    begun_ = true;
    if (!options_.folder.isEmpty()) {
        writer_ = std::make_unique<Writer>(options_.folder, options_.limits, options_.wallClock,
                                           options_.opener);
        // The writer's thread reports; the message is handed to this thread.
        writer_->onFailure([this](const QString& why) {
            // With this as context, a call still queued when the recorder is destroyed is dropped.
            // failed() turns true only once the event loop has run it, even when begin() itself
            // failed.
            QMetaObject::invokeMethod(
                this,
                [this, why] {
                    failed_ = true;
                    emit traceFailed(why);
                },
                Qt::QueuedConnection);
        });
        // The listeners had these events when they were recorded, so they go straight to the
        // writer and not through record() again.
        if (writer_->begin(header_))
            for (const Event& e : early_)
                writer_->add(e);
    }
    early_.clear();
}

// Does nothing until begin() has made a writer; bytes still gathering in read_ are not yet an
// event and are not included.
void Recorder::flush() {
    if (writer_)
        writer_->flush();
}

void Recorder::finish() {
    if (finished_)
        return;
    // The order matters: leftover bytes must come before END, begin() gives even a run without a
    // port its file, and finished_ is set last because record() refuses events after it.
    flushRead();
    begin();
    record(stamped(Kind::End));
    finished_ = true;
    if (writer_)
        writer_->close();
}

void Recorder::flushRead() {
    if (read_.isEmpty())
        return;
    Event e = stamped(Kind::Rx);
    e.bytes = read_;
    read_.clear();
    record(e);
}

void Recorder::frameWritten(QByteArrayView frame, int transmission) {
    Event e = stamped(Kind::Tx);
    e.bytes = frame.toByteArray();
    record(e);
    // A second transmission gives TX with the whole frame, then RETRY 2 with the unframed text.
    if (transmission > 1) {
        Event r = stamped(Kind::Retry);
        r.number = transmission;
        r.bytes = withoutFraming(frame);
        record(r);
    }
}

// With "AB", LF, ETX, "CD" in read_, the LF at index 2 draws in the ETX, four bytes become one
// event and "CD" waits for the next call. If the ETX arrives in a later call, it becomes an event
// of its own.
void Recorder::bytesRead(QByteArrayView bytes) {
    read_.append(bytes);
    qsizetype start = 0;
    for (qsizetype i = 0; i < read_.size(); ++i) {
        if (!isTerminator(read_[i]))
            continue;
        // A run of terminators (CR LF and ETX after one another) closes one chunk.
        while (i + 1 < read_.size() && isTerminator(read_[i + 1]))
            ++i;
        Event e = stamped(Kind::Rx);
        e.bytes = read_.mid(start, i + 1 - start);
        record(e);
        start = i + 1;
    }
    read_.remove(0, start);
    if (read_.size() >= MaxReadChunk)
        flushRead();
}

void Recorder::messageDropped(QByteArrayView text, DropReason why) {
    Event e = stamped(Kind::Drop);
    e.word = why == DropReason::Unanswered  ? QStringLiteral("unanswered")
             : why == DropReason::QueueFull ? QStringLiteral("full")
                                             : QStringLiteral("unsent");
    e.bytes = text.toByteArray();
    record(e);
}

void Recorder::port(PortEvent what, int number, const QString& device, const QString& settings,
                    const QString& reason) {
    // Bytes from before the port's change must not join those read after it.
    flushRead();
    // Indexed by the value of PortEvent, so the order here must follow the enumerators.
    static const char* const verbs[] = {"opened", "failed", "lost", "reopened", "closed"};
    // begin() gives the writer its own copy of the header, so later changes here would not reach
    // the file.
    if (!begun_) {
        header_.port = QString::number(number);
        header_.device = device;
        header_.line = settings;
    }
    Event e = stamped(Kind::Port);
    e.word = QString::fromLatin1(verbs[static_cast<int>(what)]);
    e.number = number;
    e.name = device;
    e.settings = settings;
    if (what == PortEvent::Failed || what == PortEvent::Lost)
        e.text = reason;
    // A port that cannot be opened is tried again every few seconds: the same failure once is
    // the news, its repeats until something changes are not.
    const bool repeated = what == PortEvent::Failed && lastPort_.word == e.word &&
                          lastPort_.number == e.number && lastPort_.name == e.name &&
                          lastPort_.settings == e.settings && lastPort_.text == e.text;
    // Stored even for a repeat, and the time is not compared. Any different port event in between
    // makes the same failure news again.
    lastPort_ = e;
    if (repeated)
        return;
    begin();
    record(e);
}

void Recorder::phaseReported(int code) {
    Event e = stamped(Kind::Phase);
    e.number = code;
    e.text = phaseCaption(code);
    record(e);
}

void Recorder::screen(const QString& name, const QString& title, bool entered) {
    Event e = stamped(Kind::Screen);
    e.word = entered ? QStringLiteral("enter") : QStringLiteral("leave");
    e.name = name;
    e.text = title;
    record(e);
}

void Recorder::button(const QString& objectName, const QString& caption, bool pressed) {
    Event e = stamped(Kind::Button);
    e.word = pressed ? QStringLiteral("press") : QStringLiteral("release");
    e.name = objectName;
    e.text = caption;
    record(e);
}

void Recorder::errorShown(int code, const QString& description) {
    Event e = stamped(Kind::Error);
    e.number = code;
    e.text = description;
    record(e);
}

void Recorder::aecErrorShown(int code, const QString& text) {
    Event e = stamped(Kind::AecError);
    e.number = code;
    e.text = text;
    record(e);
}

void Recorder::errorPanelShown(const QString& text) {
    Event e = stamped(Kind::ErrorPanel);
    e.text = text;
    record(e);
}

void Recorder::communicationLost() {
    record(stamped(Kind::CommLost));
}

} // namespace trace
