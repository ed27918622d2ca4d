#pragma once

#include "errors/generator_error.h"
#include "link/catalogue.h"
#include "link/dispatch_table.h"
#include "link/events.h"
#include "link/link_state.h"
#include "platform/clock.h"
#include "platform/platform.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class SerialPort;

// The generator link control: the serial protocol engine, the generator model and the compact
// generator panel in one component. Its container calls its methods and properties and listens
// to its events (events()); replies from the generator arrive through the serial component's
// notification, one handler at a time on the user-interface thread.
//
// The member functions are defined in one source file per subject: catalogue.cpp,
// dispatch.cpp, receiver.cpp, transmitter.cpp, serial_line.cpp, settings.cpp, and the model and
// panel files below link/model and link/panel.
class BrontixSerialV3_07_MDC1 : public QWidget {
    Q_OBJECT
public:
    // The property set a container stores with its design: line settings and retry policy.
    using StoredProperties = QMap<QString, QString>;
    // Reply handlers get the text after the mnemonic, valid for the duration of the call.
    using ReplyHandler = void (BrontixSerialV3_07_MDC1::*)(QByteArrayView value);
    using ParentHandler = std::function<void(const QString& value)>;

    explicit BrontixSerialV3_07_MDC1(const Platform& platform, QWidget* parent = nullptr);
    ~BrontixSerialV3_07_MDC1() override;

    BrontixSerialEvents* events() const { return events_; }

    // ---- Message catalogue and dispatch tables ------------------------------------------------
    void ControlMensajes();
    // Registers a parent handler: fName names an invokable method of ParentObject taking one
    // QString. A key registered before stays; the call then returns false.
    bool AddParentMessage(QObject* ParentObject, const QString& fName, const QString& message);
    // The same with the callable given directly (fName is kept for the record).
    bool AddParentMessage(QObject* ParentObject, const QString& fName, const QString& message,
                          ParentHandler handler);
    const MessageCatalogue& catalogue() const { return catalogue_; }
    const DispatchTable<ReplyHandler>& ownTable() const { return ownTable_; }
    const DispatchTable<ParentHandler>& parentTable() const { return parentTable_; }

    // ---- Receiver ------------------------------------------------------------------------------
    void setReducedCommandCineAndDSI(bool on) { receive_.reducedCommandCineAndDSI = on; }
    // The receive notification of the serial component (kind 2: bytes arrived).
    void OnComm(int kind);

    // ---- Transmitter ---------------------------------------------------------------------------
    void SendMessage(const QString& newmessage, qint16 Phase, bool WithACK = false,
                     qint16 Timeout = 350, bool SendImmediately = false);
    void SendMessageWithDefaults(const QString& message, qint16 Phase);
    void Flush();
    void ResendMessageWaitingACK();
    bool Handshaking() const { return transmit_.handshaking; }
    void setHandshaking(bool on) { transmit_.handshaking = on; }
    qint16 numretries() const { return transmit_.numretries; }
    void setNumretries(qint16 n) { transmit_.numretries = n; }
    qint16 RetriesInterval() const { return transmit_.retriesInterval; }
    void setRetriesInterval(qint16 ms) { transmit_.retriesInterval = ms; }
    bool FLKVPDoubleHandshaking() const { return transmit_.flkvpDoubleHandshaking; }
    void setFLKVPDoubleHandshaking(bool on) { transmit_.flkvpDoubleHandshaking = on; }
    int queuedMessages() const { return transmit_.queue.count; }
    void fmessMessageAcknowledge(QByteArrayView value);

    // ---- Serial port, line settings, debug window and log --------------------------------------
    qint16 port() const { return line_.port; }
    void setPort(qint16 n) { line_.port = n; }
    qint16 baudrate() const { return line_.baudrate; }
    void setBaudrate(qint16 baud) { line_.baudrate = baud; }
    // 0 none, 1 odd, 2 even; stored as the letter "n", "o" or "e".
    qint32 Parity() const;
    void setParity(qint32 parity);
    QString parityLetter() const { return QString::fromLatin1(line_.parity); }
    void setParityLetter(const QString& letter);
    qint16 DataBits() const { return line_.dataBits; }
    void setDataBits(qint16 bits) { line_.dataBits = bits; }
    qint16 StopBits() const { return line_.stopBits; }
    void setStopBits(qint16 bits) { line_.stopBits = bits; }
    QString lineSettings() const;
    bool PortOpen() const { return line_.portOpen; }
    void setPortOpen(bool open);
    bool DebugActive() const { return line_.debugActive; }
    void setDebugActive(bool on);
    bool LogActive() const { return line_.logActive; }
    void setLogActive(bool on);
    QString debugText() const { return line_.debugText; }
    // The reason the last open failed, from the serial component ("" after a good open).
    QString lastPortError() const;
    QString portDevice() const;

    // ---- Settings and persistence --------------------------------------------------------------
    static StoredProperties defaultStoredProperties();
    void ReadProperties(const StoredProperties& stored);
    StoredProperties WriteProperties() const;
    void setRegistryKey(const QString& key);
    QString RegistryKey() const { return settings_.registryKey; }
    void ReadConfiguration();
    void SaveConfiguration();
    void SaveDefaultConfiguration();
    void ReadInitConfiguration();
    bool EventEnabled() const { return settings_.eventEnabled; }
    void setEventEnabled(bool on) { settings_.eventEnabled = on; }
    bool fromGUI() const { return settings_.fromGUI; }
    void setFromGUI(bool on);
    QString SoftVersion() const { return softVersion_; }
    bool ThirdTube() const { return settings_.thirdTube; }
    void setThirdTube(bool on) { settings_.thirdTube = on; }
    bool SolapeFocos() const { return settings_.solapeFocos; }
    void setSolapeFocos(bool on) { settings_.solapeFocos = on; }
    bool AutocalibrationRetry() const { return settings_.autocalibrationRetry; }
    void setAutocalibrationRetry(bool on) { settings_.autocalibrationRetry = on; }
    qint16 KVPAutorepeatSlowInterval() const { return settings_.kvpAutorepeatSlowInterval; }
    void setKVPAutorepeatSlowInterval(qint16 ms) { settings_.kvpAutorepeatSlowInterval = ms; }
    qint16 KVPAutorepeatFastInterval() const { return settings_.kvpAutorepeatFastInterval; }
    void setKVPAutorepeatFastInterval(qint16 ms) { settings_.kvpAutorepeatFastInterval = ms; }
    qint16 MAAutorepeatSlowInterval() const { return settings_.maAutorepeatSlowInterval; }
    void setMAAutorepeatSlowInterval(qint16 ms) { settings_.maAutorepeatSlowInterval = ms; }
    qint16 MASAutorepeatSlowInterval() const { return settings_.masAutorepeatSlowInterval; }
    void setMASAutorepeatSlowInterval(qint16 ms) { settings_.masAutorepeatSlowInterval = ms; }
    void setBrightnessSlowInterval(qint16 ms) { settings_.brightnessSlowInterval = ms; }
    qint16 BrightnessFastInterval() const { return settings_.brightnessFastInterval; }
    void setBrightnessFastInterval(qint16 ms) { settings_.brightnessFastInterval = ms; }
    qint16 FLPPSSlowInterval() const { return settings_.flppsSlowInterval; }
    void setFLPPSSlowInterval(qint16 ms) { settings_.flppsSlowInterval = ms; }
    qint16 DensitySlowInterval() const { return settings_.densitySlowInterval; }
    void setDensitySlowInterval(qint16 ms) { settings_.densitySlowInterval = ms; }
    bool StatusRequestinFluoro() const { return settings_.statusRequestInFluoro; }
    void setStatusRequestinFluoro(bool on) { settings_.statusRequestInFluoro = on; }
    void setErrorInfoFile(const QString& sFile);
    QString ErrorInfoFile() const { return settings_.errorInfoFile; }
    void DefaultErrorInfoFile();
    const cGeneratorError& errorCatalogue() const { return *errorCatalogue_; }
    const QStringList& extendedPositions() const { return settings_.extendedPositions; }

private:
    friend class LinkTestAccess;

    // ---- Shared by the model and panel files ---------------------------------------------------
    // Sends a catalogue entry's text followed by value, with the entry's mask.
    void sendCommand(QByteArrayView mnemonic, QByteArrayView value = {}, bool withAck = false,
                     qint16 timeout = 350, bool sendImmediately = false);
    // What every command that takes WithACK asks for: Handshaking overrides the caller.
    bool withAck(bool WithACK) const { return transmit_.handshaking || WithACK; }
    // Queues a message; the text is sent as bytes, exactly as given.
    void queueMessage(const QByteArray& text, qint16 mask, bool WithACK, qint16 Timeout,
                      bool SendImmediately);
    bool autoRepeatRunning() const;
    QString latin1(const QByteArray& value) const { return QString::fromLatin1(value); }

    // Model hooks the engine calls; the generator model fills them.
    void resetNoAnswerCount() { noAnswerCount_ = 0; }
    qint32 currentPhaseMask() const { return currentPhaseMask_; }

    const Platform platform_;
    BrontixSerialEvents* events_;
    SerialPort* serial_;
    MessageCatalogue catalogue_;
    DispatchTable<ReplyHandler> ownTable_;
    DispatchTable<ParentHandler> parentTable_;
    QObject* parentObject_ = nullptr;
    std::unique_ptr<cGeneratorError> errorCatalogue_;
    QString softVersion_;

    ReceiveState receive_;
    TransmitState transmit_;
    LineState line_;
    SettingsState settings_;

    // Generator model state the engine reads or resets.
    qint32 currentPhaseMask_ = 0;
    qint32 noAnswerCount_ = 0;
    bool pollNextIsHU_ = false;

    std::unique_ptr<Timer> tmrProtocolHandshaking;
    std::unique_ptr<Timer> tmrWaitAfterRx;
    std::unique_ptr<Timer> timerStatusUpdate;
    std::unique_ptr<Timer> tmrBlink;
    std::unique_ptr<Timer> tmrAutoRepeat;

    void buildOwnTable();
    void addURSEntry();
    void processByte(quint8 b);
    bool reducedCommandConsumes(quint8 b);
    void dispatchChunk(QByteArrayView chunk);
    void dispatchLine(QByteArrayView line);
    void onWaitAfterRxTick();
    void onTransmitTick();
    void addTrafficEntry(const QString& entry);
    bool tracingTraffic() const { return line_.debugActive || line_.logActive; }
    void onSerialLost();
    void applyStartupDefaults();

    // The Comm page and debug window of the panel.
    void showLineSettingsOnCommPage();
    void showPortOpenOnCommPage();
    void showPortClosedOnCommPage();
    void showDebugWindow(bool on);
    void showDebugText();
    void clearDebugText();
    void showExtendedPositions();
    void showFromGUI(bool on);
};
