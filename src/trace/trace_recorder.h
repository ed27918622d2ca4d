#pragma once

#include "platform/trace_sink.h"
#include "trace/trace_event.h"
#include "trace/trace_writer.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class Clock;

namespace trace {

// The trace of one run: what the link control and the console report through the TraceSink
// seam becomes events stamped with the milliseconds since the recorder was made, handed to the
// file writer and to whoever listens here (the live service report). Bytes read are gathered
// into chunks, each up to the terminator that ends it, as the receiver cuts them.
//
// The file begins at the first report of the port, which brings what its header names; a
// folder that cannot take it leaves the run without a trace, said once by failed().
class Recorder : public QObject, public TraceSink {
    Q_OBJECT
public:
    struct Options {
        // Where the trace files go; empty: no file, the listeners only.
        QString folder;
        // What the header says of the run besides the start and the port: the program, the
        // simulator, the error descriptions, who made the visit and where.
        Header about;
        WriterLimits limits;
        Writer::Clock wallClock;
        Writer::Opener opener;
    };

    Recorder(Clock* clock, Options options, QObject* parent = nullptr);
    ~Recorder() override;

    void addListener(std::function<void(const Event&)> listener);
    const Header& header() const { return header_; }
    // The first file of the trace ("" while there is none).
    QString traceFile() const;
    bool failed() const { return failed_; }
    // Everything recorded so far is on disk when this returns.
    void flush();
    // The last bytes read, END, and the file closed. Nothing is recorded after it.
    void finish();

    // ---- TraceSink
    void frameWritten(QByteArrayView frame, int transmission) override;
    void bytesRead(QByteArrayView bytes) override;
    void messageDropped(QByteArrayView text, DropReason why) override;
    void port(PortEvent what, int number, const QString& device, const QString& settings,
              const QString& reason) override;
    void phaseReported(int code) override;
    void screen(const QString& name, const QString& title, bool entered) override;
    void button(const QString& objectName, const QString& caption, bool pressed) override;
    void errorShown(int code, const QString& description) override;
    void aecErrorShown(int code, const QString& text) override;
    void errorPanelShown(const QString& text) override;
    void communicationLost() override;

signals:
    // Once, on this object's thread: the trace has stopped (or never started) and why.
    void traceFailed(const QString& message);

private:
    Event stamped(Kind kind) const;
    void record(const Event& event);
    void flushRead();
    void begin();

    Clock* clock_;
    Options options_;
    qint64 origin_;
    Header header_;
    std::unique_ptr<Writer> writer_;
    bool begun_ = false;
    bool finished_ = false;
    bool failed_ = false;
    QByteArray read_;
    Event lastPort_;
    std::vector<Event> early_;
    std::vector<std::function<void(const Event&)>> listeners_;
};

} // namespace trace
