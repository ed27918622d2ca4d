#pragma once

#include "link/engine/catalogue.h"
#include "link/engine/dispatch_table.h"
#include "link/engine/link_state.h"
#include "platform/platform.h"
#include "platform/trace_sink.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class Timer;

// The generator link's protocol engine: the outgoing message catalogue, the two dispatch tables,
// the receiver and dispatcher, the send queue with its acknowledgements and retries, the serial
// line and the control's stored settings. It knows no window: what it hears that belongs to the
// generator model or to the panel goes to its Host, which the link control is.
//
// The member functions are defined in one source file per subject: catalogue.cpp, dispatch.cpp,
// receiver.cpp, transmitter.cpp, serial_line.cpp, settings.cpp.
class LinkEngine {
public:
    // The handler a reply of the own table goes to: its place in the table's construction order
    // (the reply's handler name is the item's name).
    using ReplySlot = int;
    using ParentHandler = std::function<void(const QString& value)>;
    using StoredProperties = QMap<QString, QString>;

    // What the engine needs from the generator model and the panel, and what it tells them.
    class Host {
    public:
        // A reply of the own table other than the acknowledgement, with the text after its key
        // (valid for the duration of the call).
        virtual void reply(ReplySlot slot, QByteArrayView value) = 0;
        // Any line from the generator, known or not: a sign of life.
        virtual void lineHeard() = 0;
        // The current phase mask: 0 before the first phase reply.
        virtual qint32 phaseMask() const = 0;
        // The panel's press-and-hold repeat is running: sends neither wait for an acknowledgement
        // nor fold into an identical queued one.
        virtual bool autoRepeatRunning() const = 0;
        virtual void wrongPhase(QByteArrayView text) = 0;
        virtual void cineKvpChanged(int kvp) = 0;
        virtual void dsiMsChanged(int ms) = 0;
        // The send queue ran empty after a transmission: the status poll counts from now.
        virtual void restartStatusPoll() = 0;
        // An acknowledgement took the head message: the poll runs only while nothing waits.
        virtual void enableStatusPoll(bool on) = 0;
        // The line settings changed behind the Comm page's back.
        virtual void lineSettingsChanged() = 0;
        virtual void portOpened() = 0;
        // failureReported: the open was asked for (not a quiet retry of a lost device).
        virtual void portOpenFailed(bool failureReported) = 0;
        virtual void portClosed() = 0;
        virtual void portLost() = 0;
        virtual void debugTextChanged() = 0;
        // A notification's bytes are being read and dispatched: whatever the replies change,
        // between these two, comes from one read of the line.
        virtual void receiveBegins() {}
        virtual void receiveEnds() {}

    protected:
        ~Host() = default;
    };

    // The slot of the acknowledgement "AK": the engine's own handler, never the host's.
    static constexpr ReplySlot OwnAcknowledgement = -1;

    LinkEngine(const Platform& platform, Host& host);
    ~LinkEngine();
    LinkEngine(const LinkEngine&) = delete;
    LinkEngine& operator=(const LinkEngine&) = delete;

    const Platform& platform() const { return platform_; }
    SerialPort* serial() const { return serial_; }

    // ---- Message catalogue and dispatch tables ------------------------------------------------
    void ControlMensajes() { catalogue_.fill(); }
    const MessageCatalogue& catalogue() const { return catalogue_; }
    // The own table without "URS", then "URS" alone: the control adds it last of all.
    void buildOwnTable();
    void addURSEntry();
    const DispatchTable<ReplySlot>& ownTable() const { return ownTable_; }
    void clearParentTable() { parentTable_.clear(); }
    const DispatchTable<ParentHandler>& parentTable() const { return parentTable_; }
    bool AddParentMessage(QObject* ParentObject, const QString& fName, const QString& message);
    bool AddParentMessage(QObject* ParentObject, const QString& fName, const QString& message,
                          ParentHandler handler);

    // ---- Receiver ------------------------------------------------------------------------------
    void setReducedCommandCineAndDSI(bool on) { receive_.reducedCommandCineAndDSI = on; }
    void OnComm(int kind);
    ReceiveState& receiveState() { return receive_; }
    const ReceiveState& receiveState() const { return receive_; }

    // ---- Transmitter ---------------------------------------------------------------------------
    // Queues a message; the text goes on the line exactly as given. False when the phase test
    // refused it (wrongPhase told); a duplicate or a full queue still counts as passed.
    bool queueMessage(const QByteArray& text, qint16 mask, bool WithACK, qint16 Timeout,
                      bool SendImmediately, bool evenIfQueued = false);
    // A catalogue entry's text followed by value, with the entry's mask.
    bool sendCommand(QByteArrayView mnemonic, QByteArrayView value = {}, bool withAck = false,
                     qint16 timeout = 350, bool sendImmediately = false);
    void Flush();
    void ResendMessageWaitingACK();
    bool phaseAllows(qint16 mask) const;
    void fmessMessageAcknowledge();
    TransmitState& transmitState() { return transmit_; }
    const TransmitState& transmitState() const { return transmit_; }

    // ---- Serial port, line settings, debug window and log --------------------------------------
    LineState& lineState() { return line_; }
    const LineState& lineState() const { return line_; }
    qint32 Parity() const;
    void setParity(qint32 parity);
    QString lineSettings() const;
    void setPortOpen(bool open);
    void setLogActive(bool on);
    bool tracingTraffic() const { return line_.debugActive || line_.logActive; }
    // Puts an entry in front of the debug window's text and into the traffic log.
    void addTrafficEntry(QByteArrayView direction, QByteArrayView text);
    QString lastPortError() const;
    QString portDevice() const;

    // ---- Settings and persistence --------------------------------------------------------------
    SettingsState& settingsState() { return settings_; }
    const SettingsState& settingsState() const { return settings_; }
    static StoredProperties defaultStoredProperties();
    void ReadProperties(const StoredProperties& stored);
    StoredProperties WriteProperties() const;
    void setRegistryKey(const QString& key);
    void ReadConfiguration();
    void SaveConfiguration();
    void SaveDefaultConfiguration();
    void ReadInitConfiguration();

    // ---- Timers, for the control's tests -------------------------------------------------------
    Timer& transmitTimer() { return *tmrProtocolHandshaking; }
    Timer& waitAfterRxTimer() { return *tmrWaitAfterRx; }
    Timer& reopenTimer() { return *tmrReopenPort; }

private:
    void receive(const char* p, const char* end);
    qsizetype plainRun(const char* p, const char* end) const;
    void processByte(quint8 b);
    bool reducedCommandConsumes(quint8 b);
    void chunkComplete(QByteArrayView chunk);
    void dispatchChunk(QByteArrayView chunk);
    void dispatchLine(QByteArrayView line);
    bool dispatchLongKey(QByteArrayView line);
    void handleOwnReply(ReplySlot slot, QByteArrayView value);
    void handleParentReply(const ParentHandler& handler, QByteArrayView value);
    void ownReplyHandled();
    void onWaitAfterRxTick();
    void onTransmitTick();
    void openPort(bool reportFailure);
    void tracePort(TraceSink::PortEvent what) const;
    void prependDebugEntry(QByteArrayView direction, QByteArrayView text);
    void onSerialLost();
    void onReopenTick();

    const Platform platform_;
    Host& host_;
    SerialPort* serial_;
    MessageCatalogue catalogue_;
    DispatchTable<ReplySlot> ownTable_;
    DispatchTable<ParentHandler> parentTable_;
    QObject* parentObject_ = nullptr;

    ReceiveState receive_;
    TransmitState transmit_;
    LineState line_;
    SettingsState settings_;

    std::unique_ptr<Timer> tmrProtocolHandshaking;
    std::unique_ptr<Timer> tmrWaitAfterRx;
    // Tries the port again while a device that went away stays lost.
    std::unique_ptr<Timer> tmrReopenPort;
    QMetaObject::Connection notificationConnection_;
    QMetaObject::Connection lostConnection_;
};
