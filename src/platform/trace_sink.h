#pragma once

#include <QByteArrayView>
#include <QString>

// Where the link control and the console say what happens during a visit, as it happens: the
// bytes on the line, the port, the generator's phase, the technician's screens and buttons and
// the errors shown. Every call is made on the user-interface thread and returns at once; an
// implementation that writes anything does so elsewhere. The default does nothing, so a
// component without a trace needs no special case.
class TraceSink {
public:
    enum class PortEvent { Opened, Failed, Lost, Reopened, Closed };
    enum class DropReason { Unanswered, PortClosed, QueueFull };

    virtual ~TraceSink() = default;

    // ---- the link control
    // A whole frame as written (text, CR, LF, ETX); transmission 1 for the first time, 2 and on
    // for the retries of a message waiting for its acknowledgement.
    virtual void frameWritten(QByteArrayView /*frame*/, int /*transmission*/) {}
    // Bytes as one read returned them.
    virtual void bytesRead(QByteArrayView /*bytes*/) {}
    // A message taken out of the send queue without an answer, unsent with the port closed, or
    // never queued because the queue was full.
    virtual void messageDropped(QByteArrayView /*text*/, DropReason /*why*/) {}
    virtual void port(PortEvent /*what*/, int /*number*/, const QString& /*device*/,
                      const QString& /*settings*/, const QString& /*reason*/) {}
    // The generator reported a phase other than the one it was in.
    virtual void phaseReported(int /*code*/) {}

    // ---- the console
    virtual void screen(const QString& /*name*/, const QString& /*title*/, bool /*entered*/) {}
    virtual void button(const QString& /*objectName*/, const QString& /*caption*/,
                        bool /*pressed*/) {}
    virtual void errorShown(int /*code*/, const QString& /*description*/) {}
    virtual void aecErrorShown(int /*code*/, const QString& /*text*/) {}
    virtual void errorPanelShown(const QString& /*text*/) {}
    // The console put up its communications error: the generator stopped answering.
    virtual void communicationLost() {}
};
