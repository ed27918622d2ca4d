#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One visit's trace: a header, then one event per line, each stamped with the milliseconds since
// the program started. The grammar is in trace_format.h; README.md shows an excerpt.
namespace trace {

inline constexpr int FormatVersion = 1;

enum class Kind {
    Tx,         // a frame written, bytes as they went out
    Rx,         // bytes read, up to and with the terminator that ended them
    Retry,      // the frame just written was transmission `number` of message `bytes`
    Drop,       // message `bytes` left the queue: "unanswered", "unsent", or "full" (never queued)
    Port,       // `word` opened, failed, lost, reopened, closed; port `number`, device `name`
    Phase,      // the generator reported phase `number`, caption `text`
    Screen,     // `word` enter or leave the screen `name`, titled `text`
    Button,     // `word` press or release of the button `name`, captioned `text`
    Error,      // generator error `number` shown with description `text`
    AecError,   // AEC message `number` shown as `text`
    ErrorPanel, // the console's error panel with `text`
    CommLost,   // the console shows that the generator stopped answering
    Lost,       // `number` events could not be written (the writer fell behind)
    End,        // the program closed the trace
};

struct Event {
    qint64 ms = 0;
    Kind kind = Kind::End;
    QString word;
    qint64 number = 0;
    QString name;
    QString settings;
    QString text;
    QByteArray bytes;
    // The line a reader found it on; 0 for an event recorded live.
    int line = 0;

    bool sameAs(const Event& o) const {
        return ms == o.ms && kind == o.kind && word == o.word && number == o.number &&
               name == o.name && settings == o.settings && text == o.text && bytes == o.bytes;
    }
};

// Who made the visit and where, as the technician gave it ([REPORT] in Mendora.ini, the options
// of mendora-report). Empty where not given.
struct VisitDetails {
    QString company;
    QString technician;
    QString customer;
    QString hospital;
    QString room;
    QString workOrder;
    bool operator==(const VisitDetails&) const = default;
};

struct Header {
    int format = FormatVersion;
    // When the program started, local time with its offset from UTC.
    QDateTime started;
    QString program;
    // The line as the first open of the port found it: number, device, settings.
    QString port;
    QString device;
    QString line;
    // A trace that outgrew its file goes on in a new one: part 2, 3, ... naming the one before.
    int part = 1;
    QString follows;
    // The console talked to the generator simulator, not to a generator.
    bool simulated = false;
    // The error description file the console was given, and whether it could be read.
    QString errorFile;
    bool errorFileLoaded = false;
    VisitDetails visit;
};

// The caption the console shows for a phase, "" for codes without one.
QString phaseCaption(qint64 code);

} // namespace trace
