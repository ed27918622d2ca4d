/*
 * Puts a window around one generator model: calls made on the control are passed in a single step
 * to the model it owns, with the arguments in the same order and the model's result returned as it
 * is. Nothing is checked on the way, so ranges and failures are the model's affair. The rest
 * concerns the visible part: a panel built on demand from the model's items and then refreshed by
 * a callback that the items run when they change. Commands and replies need only the model, so
 * they can be used before the panel exists.
 */
#pragma once

#include "link/model/generator_model.h"
#include "link/panel/generator_panel.h"
#include "link/panel/panel_layout_state.h"

#include <QString>
#include <QWidget>

class SerialPort;

// The generator link control: the face its container (the service console) sees. It owns the
// generator model (link/model: what the generator reported, the reply handlers, the commands,
// the timers, and the protocol engine under them) and the generator panel that shows the model
// (link/panel). Every method and property below is the model's, called through; the events are
// the model's events(). Replies from the generator arrive through the serial component's
// notification, one handler at a time on the user-interface thread.
//
// What the control adds is the window: the panel's controls inside it, made only when the panel
// is first shown (most visits never show it), and their layout, with the iconized and minimized
// forms (panel/panel_layout.cpp). The panel shows what the model's items changed at once, and
// what a read of the line changed once the whole read is handled.
class BrontixSerialV3_07_MDC1 : public QWidget {
    Q_OBJECT
public:
    using StoredProperties = GeneratorModel::StoredProperties;
    using ReplyHandler = GeneratorModel::ReplyHandler;
    using ParentHandler = GeneratorModel::ParentHandler;

    // Makes the control and its model but none of the panel's controls. The widget takes the
    // panel's design size at once, so the container has a size to work with before anything is
    // built.
    explicit BrontixSerialV3_07_MDC1(const Platform& platform, QWidget* parent = nullptr);
    // The body detaches the items' change callback and then deletes the direct child widgets
    // itself. Left to QWidget, the children would go only after model_ and panel_, because C++
    // destroys members before the base class, and a held button would then end its hold on a model
    // that is gone.
    ~BrontixSerialV3_07_MDC1() override;

    // The control declares no signals of its own, so a container connects to the object returned
    // here. The pointer comes from the model, which lives and dies with the control.
    BrontixSerialEvents* events() const { return model_.events(); }
    // The generator panel's controls, for the container's and the tests' eyes: built when the
    // control is first shown or the panel first asked for, from what the model holds.
    const GeneratorPanel& panel() const;
    // Asking is enough to build: the first call makes the controls, connects them to the model,
    // lays them out and places them in the focus chain. Later calls find the panel built and only
    // return the reference. The const overload does the same by casting its const away.
    GeneratorPanel& panel();
    // Answers without building, unlike panel(), so use it where the question alone must not create
    // the controls.
    bool panelBuilt() const { return panel_.isBuilt(); }
    // The generator model behind the control.
    GeneratorModel& model() { return model_; }
    const GeneratorModel& model() const { return model_; }

    // ==== The generator model's methods and properties, described in link/model/generator_model.h.

    // ---- Message catalogue and dispatch tables ------------------------------------------------
    void ControlMensajes() { model_.ControlMensajes(); }
    // This form carries no handler: the container's function is given only by the name in fName.
    // The bool is the model's answer, and the control reports a false in no other way.
    bool AddParentMessage(QObject* ParentObject, const QString& fName, const QString& message) {
        return model_.AddParentMessage(ParentObject, fName, message);
    }
    bool AddParentMessage(QObject* ParentObject, const QString& fName, const QString& message,
                          ParentHandler handler) {
        // The handler is this call's own parameter, so it can be moved from: a caller that passed
        // a variable still holds its handler afterwards.
        return model_.AddParentMessage(ParentObject, fName, message, std::move(handler));
    }
    // The catalogue and the two tables are handed out as const references. A caller can look
    // things up in them but not alter them, and must not keep the reference beyond the control's
    // life.
    const MessageCatalogue& catalogue() const { return model_.catalogue(); }
    const DispatchTable<LinkEngine::ReplySlot>& ownTable() const { return model_.ownTable(); }
    const DispatchTable<ParentHandler>& parentTable() const { return model_.parentTable(); }

    // ---- Receiver ------------------------------------------------------------------------------
    void setReducedCommandCineAndDSI(bool on) { model_.setReducedCommandCineAndDSI(on); }
    void OnComm(int kind) { model_.OnComm(kind); }

    // ---- Transmitter ---------------------------------------------------------------------------
    void SendMessage(const QString& newmessage, qint16 Phase, bool WithACK = false,
                     qint16 Timeout = 350, bool SendImmediately = false) {
        // All five arguments are passed on, so the defaults that count for callers of the control
        // are the ones in this signature. SendMessage(text, 2) reaches the model as (text, 2,
        // false, 350, false), whatever defaults the model itself declares.
        model_.SendMessage(newmessage, Phase, WithACK, Timeout, SendImmediately);
    }
    void SendMessageWithDefaults(const QString& message, qint16 Phase) {
        // Only two arguments go on, so acknowledge, timeout and immediate sending are left to the
        // model. Do not take it for a short form of SendMessage() with the defaults declared
        // above.
        model_.SendMessageWithDefaults(message, Phase);
    }
    void Flush() { model_.Flush(); }
    void ResendMessageWaitingACK() { model_.ResendMessageWaitingACK(); }
    bool Handshaking() const { return model_.Handshaking(); }
    void setHandshaking(bool on) { model_.setHandshaking(on); }
    qint16 numretries() const { return model_.numretries(); }
    void setNumretries(qint16 n) { model_.setNumretries(n); }
    qint16 RetriesInterval() const { return model_.RetriesInterval(); }
    void setRetriesInterval(qint16 ms) { model_.setRetriesInterval(ms); }
    bool FLKVPDoubleHandshaking() const { return model_.FLKVPDoubleHandshaking(); }
    void setFLKVPDoubleHandshaking(bool on) { model_.setFLKVPDoubleHandshaking(on); }
    int queuedMessages() const { return model_.queuedMessages(); }
    // This and the other fmess methods take a QByteArrayView, which owns nothing: the bytes must
    // stay alive and unchanged until the call returns. The model's handler is called by name, with
    // no look-up in the dispatch tables here, so a caller can hand in the value of a reply
    // directly.
    void fmessMessageAcknowledge(QByteArrayView value0) { model_.fmessMessageAcknowledge(value0); }

    // ---- Serial port, line settings, debug window and log --------------------------------------
    qint16 port() const { return model_.port(); }
    void setPort(qint16 n) { model_.setPort(n); }
    qint16 baudrate() const { return model_.baudrate(); }
    // A qint16 ends at 32767: 19200 passes as it is, while 38400 would already be changed by the
    // conversion before the model sees it.
    void setBaudrate(qint16 baud) { model_.setBaudrate(baud); }
    qint32 Parity() const { return model_.Parity(); }
    void setParity(qint32 parity) { model_.setParity(parity); }
    QString parityLetter() const { return model_.parityLetter(); }
    // Parity has two ways in, a number and a letter, and both end in the same model. Neither form
    // is translated into the other here.
    void setParityLetter(const QString& letter) { model_.setParityLetter(letter); }
    qint16 DataBits() const { return model_.DataBits(); }
    void setDataBits(qint16 bits) { model_.setDataBits(bits); }
    qint16 StopBits() const { return model_.StopBits(); }
    void setStopBits(qint16 bits) { model_.setStopBits(bits); }
    QString lineSettings() const { return model_.lineSettings(); }
    bool PortOpen() const { return model_.PortOpen(); }
    quint32 PortLosses() const { return model_.PortLosses(); }
    bool PortReconnecting() const { return model_.PortReconnecting(); }
    // Returns nothing, so the call itself does not tell whether the port opened. Ask PortOpen()
    // for the state and lastPortError() for the text.
    void setPortOpen(bool open) { model_.setPortOpen(open); }
    bool DebugActive() const { return model_.DebugActive(); }
    void setDebugActive(bool on) { model_.setDebugActive(on); }
    bool LogActive() const { return model_.LogActive(); }
    void setLogActive(bool on) { model_.setLogActive(on); }
    QString debugText() const { return model_.debugText(); }
    QString lastPortError() const { return model_.lastPortError(); }
    QString portDevice() const { return model_.portDevice(); }

    // ---- Settings and persistence --------------------------------------------------------------
    static StoredProperties defaultStoredProperties() {
        // Static, so the defaults can be had before any control or model exists, for instance as a
        // starting point that is altered and then given to ReadProperties().
        return GeneratorModel::defaultStoredProperties();
    }
    // The direction is seen from the control: reading takes the values in stored into the model,
    // and WriteProperties() hands the model's values out as a new StoredProperties. No success
    // flag comes back from reading.
    void ReadProperties(const StoredProperties& stored) { model_.ReadProperties(stored); }
    StoredProperties WriteProperties() const { return model_.WriteProperties(); }
    void setRegistryKey(const QString& key) { model_.setRegistryKey(key); }
    QString RegistryKey() const { return model_.RegistryKey(); }
    void ReadConfiguration() { model_.ReadConfiguration(); }
    void SaveConfiguration() { model_.SaveConfiguration(); }
    void SaveDefaultConfiguration() { model_.SaveDefaultConfiguration(); }
    void ReadInitConfiguration() { model_.ReadInitConfiguration(); }
    bool EventEnabled() const { return model_.EventEnabled(); }
    void setEventEnabled(bool on) { model_.setEventEnabled(on); }
    bool fromGUI() const { return model_.fromGUI(); }
    void setFromGUI(bool on) { model_.setFromGUI(on); }
    QString SoftVersion() const { return model_.SoftVersion(); }
    bool ThirdTube() const { return model_.ThirdTube(); }
    void setThirdTube(bool on) { model_.setThirdTube(on); }
    bool SolapeFocos() const { return model_.SolapeFocos(); }
    void setSolapeFocos(bool on) { model_.setSolapeFocos(on); }
    bool AutocalibrationRetry() const { return model_.AutocalibrationRetry(); }
    void setAutocalibrationRetry(bool on) { model_.setAutocalibrationRetry(on); }
    qint16 KVPAutorepeatSlowInterval() const { return model_.KVPAutorepeatSlowInterval(); }
    // The autorepeat intervals are milliseconds in a qint16, so 32767, a little under 33 seconds,
    // is the longest that can be given. No lower limit is applied at this level, so 0 and negative
    // numbers go on to the model as they are.
    void setKVPAutorepeatSlowInterval(qint16 ms) { model_.setKVPAutorepeatSlowInterval(ms); }
    qint16 KVPAutorepeatFastInterval() const { return model_.KVPAutorepeatFastInterval(); }
    void setKVPAutorepeatFastInterval(qint16 ms) { model_.setKVPAutorepeatFastInterval(ms); }
    qint16 MAAutorepeatSlowInterval() const { return model_.MAAutorepeatSlowInterval(); }
    void setMAAutorepeatSlowInterval(qint16 ms) { model_.setMAAutorepeatSlowInterval(ms); }
    qint16 MASAutorepeatSlowInterval() const { return model_.MASAutorepeatSlowInterval(); }
    void setMASAutorepeatSlowInterval(qint16 ms) { model_.setMASAutorepeatSlowInterval(ms); }
    // The slow brightness interval has no reader beside it, while the fast one below has both. A
    // caller that wants to put the old value back later has to remember it.
    void setBrightnessSlowInterval(qint16 ms) { model_.setBrightnessSlowInterval(ms); }
    qint16 BrightnessFastInterval() const { return model_.BrightnessFastInterval(); }
    void setBrightnessFastInterval(qint16 ms) { model_.setBrightnessFastInterval(ms); }
    qint16 FLPPSSlowInterval() const { return model_.FLPPSSlowInterval(); }
    void setFLPPSSlowInterval(qint16 ms) { model_.setFLPPSSlowInterval(ms); }
    qint16 DensitySlowInterval() const { return model_.DensitySlowInterval(); }
    void setDensitySlowInterval(qint16 ms) { model_.setDensitySlowInterval(ms); }
    bool StatusRequestinFluoro() const { return model_.StatusRequestinFluoro(); }
    void setStatusRequestinFluoro(bool on) { model_.setStatusRequestinFluoro(on); }
    void setErrorInfoFile(const QString& sFile) { model_.setErrorInfoFile(sFile); }
    QString ErrorInfoFile() const { return model_.ErrorInfoFile(); }
    void DefaultErrorInfoFile() { model_.DefaultErrorInfoFile(); }
    // The const reference allows look-ups only; Setup() and setEnable() cannot be called through
    // it. With a line "21 = Rotor = 2" loaded, ErrorType(21) gives 2. A code without a line gives
    // 3, the same answer as code 0 or a disabled catalogue.
    const cGeneratorError& errorCatalogue() const { return model_.errorCatalogue(); }
    // A const reference and not a copy; take a copy to keep the list as it is now or to use it
    // after the control has gone.
    const QStringList& extendedPositions() const { return model_.extendedPositions(); }

    // ==== Generator model: the members below are defined in the files under link/model and

    // ---- Generator phase and status (model/phase_status.cpp) -----------------------------------
    void GeneratorPhaseRequest() { model_.GeneratorPhaseRequest(); }
    void HURequest() { model_.HURequest(); }
    // WithACK is passed on even when the caller leaves it out, so the false declared here decides,
    // as it does for the other commands of this class with that parameter. The qint16 that
    // ctrSelWS delivers widens to newWS without loss.
    void Workstation(qint32 newWS, bool WithACK = false) { model_.Workstation(newWS, WithACK); }
    void SoftwareExposure(bool start) { model_.SoftwareExposure(start); }
    bool RXEnable() const { return model_.RXEnable(); }
    void setRXEnable(bool status) { model_.setRXEnable(status); }
    bool StatusUpdateEnable() const { return model_.StatusUpdateEnable(); }
    void setStatusUpdateEnable(bool on) { model_.setStatusUpdateEnable(on); }
    // There is no reader for this interval here, so a caller that changes it for a while cannot
    // ask the control for the earlier value.
    void setStatusUpdateInterval(qint16 ms) { model_.setStatusUpdateInterval(ms); }
    qint32 GeneratorType() const { return model_.GeneratorType(); }
    void setGeneratorType(qint32 type) { model_.setGeneratorType(type); }
    void setHURemaining(bool on) { model_.setHURemaining(on); }
    bool TempUserMode() const { return model_.TempUserMode(); }
    void setTempUserMode(bool on) { model_.setTempUserMode(on); }
    // Gives what the model holds at this moment. Replies come in through a notification on the
    // user-interface thread, so a read placed straight after GeneratorPhaseRequest() can still
    // give the former phase; react to the reply instead of polling in the same function.
    qint32 GeneratorPhase() const { return model_.GeneratorPhase(); }
    qint32 OperatingMode() const { return model_.OperatingMode(); }
    void fmessHU(QByteArrayView value) { model_.fmessHU(value); }
    void fmessGeneratorPhase(QByteArrayView value) { model_.fmessGeneratorPhase(value); }
    void fmessPrepSignalStatus(QByteArrayView value) { model_.fmessPrepSignalStatus(value); }
    void fmessPrepSpotFilmSignalStatus(QByteArrayView value) {
        model_.fmessPrepSpotFilmSignalStatus(value);
    }
    void fmessReadyStatus(QByteArrayView value) { model_.fmessReadyStatus(value); }
    void fmessXRaySignalStatus(QByteArrayView value) { model_.fmessXRaySignalStatus(value); }
    void fmessXRayStatus(QByteArrayView value) { model_.fmessXRayStatus(value); }
    void fmessExposureEnd(QByteArrayView value) { model_.fmessExposureEnd(value); }
    void fmessHCFmode(QByteArrayView value) { model_.fmessHCFmode(value); }
    void fmessTomoAuto(QByteArrayView value) { model_.fmessTomoAuto(value); }
    void fmessInfo(QByteArrayView value) { model_.fmessInfo(value); }
    void fmessRXEnableRequest(QByteArrayView value) { model_.fmessRXEnableRequest(value); }
    void fmessRXEnable(QByteArrayView value) { model_.fmessRXEnable(value); }
    void fmessWorkstation(QByteArrayView value) { model_.fmessWorkstation(value); }
    void fmessWorkstationInterlock(QByteArrayView value) {
        model_.fmessWorkstationInterlock(value);
    }
    void fmessWorkstationFailSafe(QByteArrayView value) { model_.fmessWorkstationFailSafe(value); }
    void fmessWorkstationDetectorSType(QByteArrayView value) {
        model_.fmessWorkstationDetectorSType(value);
    }

    // ---- RAD technique (model/rad_technique.cpp)
    void MaxDensityRequest() { model_.MaxDensityRequest(); }
    void KVPUp() { model_.KVPUp(); }
    // The plain, the doubled and the One forms each call a model method of their own. Nothing here
    // says that two calls of KVPUp() equal one of KVPUpUp(), so do not swap them.
    void KVPUpUp() { model_.KVPUpUp(); }
    void KVPDown() { model_.KVPDown(); }
    void KVPDownDown() { model_.KVPDownDown(); }
    void KVPOneUp() { model_.KVPOneUp(); }
    void KVPOneDown() { model_.KVPOneDown(); }
    void KVPRequest() { model_.KVPRequest(); }
    void MAUp() { model_.MAUp(); }
    void MADown() { model_.MADown(); }
    void MAOneUp() { model_.MAOneUp(); }
    void MAOneDown() { model_.MAOneDown(); }
    void MARequest() { model_.MARequest(); }
    void MSUp() { model_.MSUp(); }
    void MSDown() { model_.MSDown(); }
    void MSOneUp() { model_.MSOneUp(); }
    void MSOneDown() { model_.MSOneDown(); }
    void MSRequest() { model_.MSRequest(); }
    void MASUp() { model_.MASUp(); }
    void MASDown() { model_.MASDown(); }
    void MASOneUp() { model_.MASOneUp(); }
    void MASOneDown() { model_.MASOneDown(); }
    void MASRequest() { model_.MASRequest(); }
    void RADRefresh() { model_.RADRefresh(); }
    void ToggleFocus() { model_.ToggleFocus(); }
    void SetFocalSpot(qint32 newFocus, bool WithACK = false) {
        // SetFocalSpot() and setFocus() further down lead to two different model methods, although
        // both take newFocus as a qint32. Only this one carries WithACK.
        model_.SetFocalSpot(newFocus, WithACK);
    }
    void FocusRequest() { model_.FocusRequest(); }
    void TMReq() { model_.TMReq(); }
    void GetLastExposureParameters(bool WithACK = false) {
        model_.GetLastExposureParameters(WithACK);
    }
    qint16 KVP() const { return model_.KVP(); }
    // KVP is a whole number here, while mA, ms and MAS are double: setKVP(70.5) arrives at the
    // model as 70 because the conversion drops the fraction, whereas setMA(12.5) keeps it.
    void setKVP(qint16 value) { model_.setKVP(value); }
    double mA() const { return model_.mA(); }
    void setMA(double value) { model_.setMA(value); }
    double ms() const { return model_.ms(); }
    void setMs(double value) { model_.setMs(value); }
    double MAS() const { return model_.MAS(); }
    void setMAS(double value) { model_.setMAS(value); }
    // The Display readers return text from the model, and nothing here derives it from the numbers
    // above. Use the numbers for arithmetic and the text for showing.
    QString KVPDisplay() const { return model_.KVPDisplay(); }
    QString MADisplay() const { return model_.MADisplay(); }
    QString MSDisplay() const { return model_.MSDisplay(); }
    QString MASDisplay() const { return model_.MASDisplay(); }
    qint32 TechniqueMode() const { return model_.TechniqueMode(); }
    void setTechniqueMode(qint32 mode) { model_.setTechniqueMode(mode); }
    bool SmallFocus() const { return model_.SmallFocus(); }
    // SmallFocus() and LargeFocus() are two separate reads, and nothing at this level makes them
    // opposites. Ask for the focus that is meant instead of negating the other one.
    bool LargeFocus() const { return model_.LargeFocus(); }
    // Hides QWidget's own setFocus() overloads for calls made on this class. To give the control
    // the keyboard focus, write QWidget::setFocus() with its qualifier; a Qt::FocusReason passed
    // without it would convert to an integer and be taken as newFocus.
    void setFocus(qint32 newFocus) { model_.setFocus(newFocus); }
    qint32 CalibrationType() const { return model_.CalibrationType(); }
    qint16 CalibrationParameter() const { return model_.CalibrationParameter(); }
    void fmessKVPValue(QByteArrayView value) { model_.fmessKVPValue(value); }
    void fmessKVPDisplay(QByteArrayView value) { model_.fmessKVPDisplay(value); }
    void fmessMAValue(QByteArrayView value) { model_.fmessMAValue(value); }
    void fmessMADisplay(QByteArrayView value) { model_.fmessMADisplay(value); }
    void fmessMSValue(QByteArrayView value) { model_.fmessMSValue(value); }
    void fmessMSDisplay(QByteArrayView value) { model_.fmessMSDisplay(value); }
    void fmessMASValue(QByteArrayView value) { model_.fmessMASValue(value); }
    void fmessMASDisplay(QByteArrayView value) { model_.fmessMASDisplay(value); }
    void fmessTM(QByteArrayView value) { model_.fmessTM(value); }
    void fmessSmallFocus(QByteArrayView value) { model_.fmessSmallFocus(value); }
    void fmessLargeFocus(QByteArrayView value) { model_.fmessLargeFocus(value); }
    void fmessPostDisplay(QByteArrayView value) { model_.fmessPostDisplay(value); }
    void fmessMaxDensity(QByteArrayView value) { model_.fmessMaxDensity(value); }

    // ---- Errors and warnings (model/errors_warnings.cpp)
    void ResetError(bool WithACK = false) { model_.ResetError(WithACK); }
    void ResetNoAnswerFromGeneratorError() { model_.ResetNoAnswerFromGeneratorError(); }
    void RatingPercentage() { model_.RatingPercentage(); }
    // Has the type that the error catalogue takes, so
    // errorCatalogue().Description(currentErrorCode()) needs no cast. For code 0 that gives an
    // empty text, and ErrorType() gives 3.
    qint16 currentErrorCode() const { return model_.currentErrorCode(); }
    void fmessERROR(QByteArrayView value) { model_.fmessERROR(value); }
    void fmessERRORAEC(QByteArrayView value) { model_.fmessERRORAEC(value); }
    void fmessWARNINGDoorOpen(QByteArrayView value) { model_.fmessWARNINGDoorOpen(value); }
    void fmessWARNINGGenOverload(QByteArrayView value) { model_.fmessWARNINGGenOverload(value); }
    void fmessWARNINGTubeOverload(QByteArrayView value) { model_.fmessWARNINGTubeOverload(value); }
    void fmessWARNINGRotor(QByteArrayView value) { model_.fmessWARNINGRotor(value); }
    void fmessWARNINGOverheat(QByteArrayView value) { model_.fmessWARNINGOverheat(value); }
    void fmessWARNINGTechnique(QByteArrayView value) { model_.fmessWARNINGTechnique(value); }
    void fmessWARNINGCollimator(QByteArrayView value) { model_.fmessWARNINGCollimator(value); }
    void fmessWarningMessage(QByteArrayView value) { model_.fmessWarningMessage(value); }
    void fmessWarningRatingPercentage(QByteArrayView value) {
        model_.fmessWarningRatingPercentage(value);
    }
    void fmessBeep(QByteArrayView value) { model_.fmessBeep(value); }

    // ---- Configuration, calibration and auto calibration (model/service_modes.cpp) -------------
    void Configuration(bool status, bool WithACK = false) { model_.Configuration(status, WithACK); }
    // The single bool is WithACK and no on or off state: DefaultConfiguration(true) asks for an
    // acknowledge, whereas the first bool of Configuration(true) is the status.
    void DefaultConfiguration(bool WithACK = false) { model_.DefaultConfiguration(WithACK); }
    void ConfTubeUp() { model_.ConfTubeUp(); }
    void ConfTubeDown() { model_.ConfTubeDown(); }
    void ConfWorkingModeUp() { model_.ConfWorkingModeUp(); }
    void ConfWorkingModeDown() { model_.ConfWorkingModeDown(); }
    void ConfICUp() { model_.ConfICUp(); }
    void ConfICDown() { model_.ConfICDown(); }
    void ConfKVTrackingUp() { model_.ConfKVTrackingUp(); }
    void ConfKVTrackingDown() { model_.ConfKVTrackingDown(); }
    void calibration(bool status, bool WithACK = false) { model_.calibration(status, WithACK); }
    void Autocalibration(bool status, bool WithACK = false) {
        // Both parameters are bool, so the compiler accepts them in either order.
        // Autocalibration(true) is status on without acknowledge; Autocalibration(false, true) is
        // status off with one.
        model_.Autocalibration(status, WithACK);
    }
    void AutocalRetry(bool status) { model_.AutocalRetry(status); }
    void CalibrationValueUp() { model_.CalibrationValueUp(); }
    void CalibrationValueUpUp() { model_.CalibrationValueUpUp(); }
    void CalibrationValueDown() { model_.CalibrationValueDown(); }
    void CalibrationValueDownDown() { model_.CalibrationValueDownDown(); }
    void CalibrationValueStore(bool WithACK = false) { model_.CalibrationValueStore(WithACK); }
    void CalibrationValueRead() { model_.CalibrationValueRead(); }
    // Takes no focus, in spite of its name: the bool is WithACK, so CalibrationSetFocus(true) does
    // not mean the small or the large one.
    void CalibrationSetFocus(bool WithACK = false) { model_.CalibrationSetFocus(WithACK); }
    void setCalibrationDataSize(qint32 bits) { model_.setCalibrationDataSize(bits); }
    qint32 AutocalState() const { return model_.AutocalState(); }
    qint32 WorkingMode() const { return model_.WorkingMode(); }
    void fmessConfTube(QByteArrayView value) { model_.fmessConfTube(value); }
    void fmessConfWM(QByteArrayView value) { model_.fmessConfWM(value); }
    void fmessConfIC(QByteArrayView value) { model_.fmessConfIC(value); }
    void fmessCalibrationValue(QByteArrayView value) { model_.fmessCalibrationValue(value); }
    void fmessAutocalibration(QByteArrayView value) { model_.fmessAutocalibration(value); }
    void fmessAutocalRetry(QByteArrayView value) { model_.fmessAutocalRetry(value); }

    // ---- Counters, dose, software version, remote positioner (model/counters_dose.cpp) --------
    void ReadExposureCounter(qint32 counter, bool WithACK = false) {
        // The counter is picked by a plain number that is not checked here. The call returns
        // nothing, so the count is not its result; fmessExposureCounter() is where the value of a
        // reply enters.
        model_.ReadExposureCounter(counter, WithACK);
    }
    void ResetExposureCounter(qint32 counter, bool WithACK = false) {
        model_.ResetExposureCounter(counter, WithACK);
    }
    void LastExposureDose() { model_.LastExposureDose(); }
    void AccumulatedDose() { model_.AccumulatedDose(); }
    void DosemeterReset(bool WithACK = false) { model_.DosemeterReset(WithACK); }
    void GeneratorSoftwareVersionRequest() { model_.GeneratorSoftwareVersionRequest(); }
    QString GeneratorSoftwareVersion() const { return model_.GeneratorSoftwareVersion(); }
    // The status is a qint16, unlike the bool of Configuration(). A bool still converts, true to 1
    // and false to 0, but other numbers pass as well.
    void URSEnterServiceMode(qint16 status) { model_.URSEnterServiceMode(status); }
    void URSCalibrationGet() { model_.URSCalibrationGet(); }
    void URSADCRequest() { model_.URSADCRequest(); }
    void URSCalibrationSet(const QString& calibration) { model_.URSCalibrationSet(calibration); }
    void URSSetNewRemoteSID(qint16 NewValue) { model_.URSSetNewRemoteSID(NewValue); }
    void URSGetStoredSID() { model_.URSGetStoredSID(); }
    void fmessExposureCounter(QByteArrayView value) { model_.fmessExposureCounter(value); }
    void fmessLastExposureDose(QByteArrayView value) { model_.fmessLastExposureDose(value); }
    void fmessAccumulatedDose(QByteArrayView value) { model_.fmessAccumulatedDose(value); }
    void fmessDosemeterReset(QByteArrayView value) { model_.fmessDosemeterReset(value); }
    void fmessGeneratorSoftwareVersion(QByteArrayView value) {
        model_.fmessGeneratorSoftwareVersion(value);
    }
    void fmessURS(QByteArrayView value) { model_.fmessURS(value); }

    // ---- AEC and digital AEC (model/aec.cpp) ----------------------------------------------------
    void AECFieldRequest() { model_.AECFieldRequest(); }
    void AECRefresh(bool WithACK = false) { model_.AECRefresh(WithACK); }
    void ToggleAECFieldLeft() { model_.ToggleAECFieldLeft(); }
    void ToggleAECFieldCenter() { model_.ToggleAECFieldCenter(); }
    void ToggleAECFieldRight() { model_.ToggleAECFieldRight(); }
    // The Set forms name the wanted state, so a second SetAECFieldLeft(true) asks for nothing new,
    // while a second toggle asks for the opposite of the first. Use Set where a call may be
    // repeated.
    void SetAECFieldLeft(bool NewValue) { model_.SetAECFieldLeft(NewValue); }
    void SetAECFieldCenter(bool NewValue) { model_.SetAECFieldCenter(NewValue); }
    void SetAECFieldRight(bool NewValue) { model_.SetAECFieldRight(NewValue); }
    void SetAECFilmScreen(qint32 FilmScreen, bool WithACK = false) {
        model_.SetAECFilmScreen(FilmScreen, WithACK);
    }
    void SetAECDensity(qint32 Density) { model_.SetAECDensity(Density); }
    void AECDensityUp() { model_.AECDensityUp(); }
    void AECDensityDown() { model_.AECDensityDown(); }
    void setMaxAECDensity(qint32 value) { model_.setMaxAECDensity(value); }
    void AECCommand(qint16 fieldLeft, qint16 fieldCenter, qint16 fieldRight, qint16 FilmScreen,
                    qint16& Density) {
        // Density is a non-const reference: the caller needs a qint16 variable, since a literal or
        // a qint32 does not bind to it. With qint16 d = 1, AECCommand(1, 0, 1, 2, d) compiles and
        // AECCommand(1, 0, 1, 2, 1) does not. The model is able to write to it, so read d again
        // after the call before relying on it.
        model_.AECCommand(fieldLeft, fieldCenter, fieldRight, FilmScreen, Density);
    }
    void AECCommandWithDefaults(qint16 fieldLeft, qint16 fieldCenter, qint16 fieldRight) {
        // Passes the three fields only; the film screen and the density are then the model's
        // choice, and no density comes back to the caller.
        model_.AECCommandWithDefaults(fieldLeft, fieldCenter, fieldRight);
    }
    void ToggleDAEC() { model_.ToggleDAEC(); }
    void SetDAEC(bool NewValue, bool WithACK = false) { model_.SetDAEC(NewValue, WithACK); }
    void TogglePhotomultiplier() { model_.TogglePhotomultiplier(); }
    void SetPhotomultiplier(bool NewValue, bool WithACK = false) {
        model_.SetPhotomultiplier(NewValue, WithACK);
    }
    void SetRoadMapping(bool bValRequest, bool WithACK = false) {
        // The setter is spelled RoadMapping and the reader Roadmapping(). C++ tells the two apart,
        // so ignore case when searching for uses.
        model_.SetRoadMapping(bValRequest, WithACK);
    }
    void BrightnessUp() { model_.BrightnessUp(); }
    void BrightnessUpUp() { model_.BrightnessUpUp(); }
    void BrightnessDown() { model_.BrightnessDown(); }
    void BrightnessDownDown() { model_.BrightnessDownDown(); }
    void BrightnessOneUp() { model_.BrightnessOneUp(); }
    void BrightnessOneDown() { model_.BrightnessOneDown(); }
    void SetBrightness(qint16 newBrightness) { model_.SetBrightness(newBrightness); }
    bool AECFieldLeft() const { return model_.AECFieldLeft(); }
    bool AECFieldCenter() const { return model_.AECFieldCenter(); }
    bool AECFieldRight() const { return model_.AECFieldRight(); }
    qint32 AECDensity() const { return model_.AECDensity(); }
    qint32 AECFilmScreen() const { return model_.AECFilmScreen(); }
    bool Roadmapping() const { return model_.Roadmapping(); }
    void fmessAECCommand(QByteArrayView value) { model_.fmessAECCommand(value); }
    void fmessAECField(QByteArrayView value) { model_.fmessAECField(value); }
    void fmessAECDensity(QByteArrayView value) { model_.fmessAECDensity(value); }
    void fmessAECFilmScreen(QByteArrayView value) { model_.fmessAECFilmScreen(value); }
    void fmessPhotomultiplier(QByteArrayView value) { model_.fmessPhotomultiplier(value); }
    void fmessDigitalAEC(QByteArrayView value) { model_.fmessDigitalAEC(value); }
    void fmessBrightness(QByteArrayView value) { model_.fmessBrightness(value); }
    void fmessRoadMapping(QByteArrayView value) { model_.fmessRoadMapping(value); }

    // ---- Fluoroscopy (model/fluoroscopy.cpp) ----------------------------------------------------
    void FlRefresh(bool WithACK = false) { model_.FlRefresh(WithACK); }
    void FlKVPUp() { model_.FlKVPUp(); }
    void FlKVPUpUp() { model_.FlKVPUpUp(); }
    void FlKVPDown() { model_.FlKVPDown(); }
    void FlKVPDownDown() { model_.FlKVPDownDown(); }
    void FlKVPOneUp() { model_.FlKVPOneUp(); }
    void FlKVPOneDown() { model_.FlKVPOneDown(); }
    void FlKVPRequest() { model_.FlKVPRequest(); }
    void FlMAUp() { model_.FlMAUp(); }
    void FlMADown() { model_.FlMADown(); }
    void FlMAOneUp() { model_.FlMAOneUp(); }
    void FlMAOneDown() { model_.FlMAOneDown(); }
    void FlTimeRequest() { model_.FlTimeRequest(); }
    void FlTimeReset(bool WithACK = false) { model_.FlTimeReset(WithACK); }
    void FlAlarmReset(bool WithACK = false) { model_.FlAlarmReset(WithACK); }
    void FlPPSNext() { model_.FlPPSNext(); }
    void FlPPSUp() { model_.FlPPSUp(); }
    void FlPPSDown() { model_.FlPPSDown(); }
    void FlPPSOneUp() { model_.FlPPSOneUp(); }
    void FlPPSOneDown() { model_.FlPPSOneDown(); }
    void FlPPSReq() { model_.FlPPSReq(); }
    void SetFlPPS(qint16 newPPS) { model_.SetFlPPS(newPPS); }
    void FlContinuousToggle() { model_.FlContinuousToggle(); }
    void FlABSToggle() { model_.FlABSToggle(); }
    void SetFlABS(bool NewValue, bool WithACK = false) { model_.SetFlABS(NewValue, WithACK); }
    void FlABSReq() { model_.FlABSReq(); }
    void FlMagnification(qint32 Mag, bool WithACK = false) { model_.FlMagnification(Mag, WithACK); }
    // The bool is WithACK and not the wanted state: FlHighDose(true) does not mean high dose on.
    // To name the state use SetFlHighDose(), whose first bool is the state and whose second is
    // WithACK.
    void FlHighDose(bool WithACK = false) { model_.FlHighDose(WithACK); }
    void SetFlHighDose(bool NewValue, bool WithACK = false) {
        model_.SetFlHighDose(NewValue, WithACK);
    }
    void FlContrastUp() { model_.FlContrastUp(); }
    void FlContrastDown() { model_.FlContrastDown(); }
    // A command in spite of its noun: it returns nothing, and this class offers no reader for the
    // contrast.
    void FlContrast(qint32 Contrast, bool WithACK = false) { model_.FlContrast(Contrast, WithACK); }
    void FlKVPTracking(qint32 Tracking, bool WithACK = false) {
        // Also a command. The matching reader is FlKVPTrackingActive() further down.
        model_.FlKVPTracking(Tracking, WithACK);
    }
    void FlKVPToggleKVPTracking() { model_.FlKVPToggleKVPTracking(); }
    void FlKVPTrackingUp() { model_.FlKVPTrackingUp(); }
    void FlKVPTrackingDown() { model_.FlKVPTrackingDown(); }
    void KVPTrackingFormula(qint32 formula, qint16 a, qint16 b, qint16 mA, qint16 ms) {
        // Here mA and ms are qint16, although setMA() and setMs() take double, so 2.5 would arrive
        // as 2. The last four arguments share one type, and the compiler does not notice a swapped
        // pair: the order is a, b, mA, ms.
        model_.KVPTrackingFormula(formula, a, b, mA, ms);
    }
    qint16 FlKVP() const { return model_.FlKVP(); }
    // Separate from setKVP(): the fluoroscopy and the RAD value are set and read through different
    // model methods, and writing one here does not write the other.
    void setFlKVP(qint16 value) { model_.setFlKVP(value); }
    QString FlKVPDisplay() const { return model_.FlKVPDisplay(); }
    qint16 FlTime() const { return model_.FlTime(); }
    QString FlTimeDisplay() const { return model_.FlTimeDisplay(); }
    qint16 FlPPS() const { return model_.FlPPS(); }
    QString FlPPSDisplay() const { return model_.FlPPSDisplay(); }
    // A number and not a bool, whatever the name suggests: comparing it with true matches 1 alone.
    // Compare with the value that is meant.
    qint32 FlKVPTrackingActive() const { return model_.FlKVPTrackingActive(); }
    void fmessFlKVPValue(QByteArrayView value) { model_.fmessFlKVPValue(value); }
    void fmessFlKVPDisplay(QByteArrayView value) { model_.fmessFlKVPDisplay(value); }
    void fmessFlTimeValue(QByteArrayView value) { model_.fmessFlTimeValue(value); }
    void fmessFlTimeDisplay(QByteArrayView value) { model_.fmessFlTimeDisplay(value); }
    void fmessFlPPSValue(QByteArrayView value) { model_.fmessFlPPSValue(value); }
    void fmessFlPPSDisplay(QByteArrayView value) { model_.fmessFlPPSDisplay(value); }
    void fmessFlExposureStatus(QByteArrayView value) { model_.fmessFlExposureStatus(value); }
    void fmessFlABS(QByteArrayView value) { model_.fmessFlABS(value); }
    void fmessFlMAG(QByteArrayView value) { model_.fmessFlMAG(value); }
    void fmessFlHighDose(QByteArrayView value) { model_.fmessFlHighDose(value); }
    void fmessFlAlarm(QByteArrayView value) { model_.fmessFlAlarm(value); }
    void fmessFlMA(QByteArrayView value) { model_.fmessFlMA(value); }
    void fmessFlMADisplay(QByteArrayView value) { model_.fmessFlMADisplay(value); }
    void fmessFlContrast(QByteArrayView value) { model_.fmessFlContrast(value); }
    void fmessFLKVPTracking(QByteArrayView value) { model_.fmessFLKVPTracking(value); }
    void fmessFlDetected(QByteArrayView value) { model_.fmessFlDetected(value); }

    // ---- APR transactions (model/apr.cpp) -------------------------------------------------------
    void SendAPRRAD(const QString& ws, const QString& KVP, const QString& mA, const QString& ms,
                    const QString& Focus, const QString& AECFieldLeft,
                    const QString& AECFieldCenter, const QString& AECFieldRight,
                    const QString& AECFilmScreen, const QString& AECDensity) {
        // Ten parameters of one type, so the compiler cannot notice two that are swapped; only the
        // order counts. First come ws, KVP, mA, ms and Focus, then the five AEC fields: left,
        // center, right, film screen and density.
        model_.SendAPRRAD(ws, KVP, mA, ms, Focus, AECFieldLeft, AECFieldCenter, AECFieldRight,
                          AECFilmScreen, AECDensity);
    }
    void APRRAD(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus, qint32 AECFieldLeft,
                qint32 AECFieldCenter, qint32 AECFieldRight, qint32 AECFilmScreen,
                qint32 AECDensity) {
        // The numeric form has the same ten fields in the same order. They are whole numbers, so
        // an mA of 12.5 would arrive as 12; the text form takes whatever the caller wrote.
        model_.APRRAD(ws, KVP, mA, ms, Focus, AECFieldLeft, AECFieldCenter, AECFieldRight,
                      AECFilmScreen, AECDensity);
    }
    void SendAPRDigital(const QString& ws, const QString& KVP, const QString& mA, const QString& ms,
                        const QString& Focus, const QString& AEC, const QString& Brightness,
                        const QString& Roadmapping) {
        // Eight fields: the first five are those of SendAPRRAD(), and a single AEC field,
        // Brightness and Roadmapping stand in place of its five AEC fields.
        model_.SendAPRDigital(ws, KVP, mA, ms, Focus, AEC, Brightness, Roadmapping);
    }
    void APRDigital(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus, qint32 AEC,
                    qint32 Brightness, qint32 Roadmapping) {
        // Passes the eight fields in the order of the text form above, so the sixth number is AEC
        // here and not the left field as in APRRAD().
        model_.APRDigital(ws, KVP, mA, ms, Focus, AEC, Brightness, Roadmapping);
    }
    void SendAPRFluoro(const QString& ws, const QString& FlKVP, const QString& PPS,
                       const QString& ABC, const QString& HighDose, const QString& Contrast,
                       const QString& Tracking) {
        // Seven fields: ws and six of fluoroscopy. The second is FlKVP and not KVP, and there is
        // no mA, ms or Focus, so an argument list cannot be carried over from the RAD forms.
        model_.SendAPRFluoro(ws, FlKVP, PPS, ABC, HighDose, Contrast, Tracking);
    }
    void APRFluoro(qint32 ws, qint32 FlKVP, qint32 PPS, qint32 ABC, qint32 HighDose,
                   qint32 Contrast, qint32 Tracking) {
        model_.APRFluoro(ws, FlKVP, PPS, ABC, HighDose, Contrast, Tracking);
    }
    void SendAPRRADFluoro(const QString& ws, const QString& KVP, const QString& mA,
                          const QString& ms, const QString& Focus, const QString& AECFieldLeft,
                          const QString& AECFieldCenter, const QString& AECFieldRight,
                          const QString& AECFilmScreen, const QString& AECDensity,
                          const QString& FlKVP, const QString& PPS, const QString& ABC,
                          const QString& HighDose, const QString& Contrast,
                          const QString& Tracking) {
        // Sixteen fields in one call: the ten of SendAPRRAD() followed by the six of
        // SendAPRFluoro() that come after its ws. The workstation is given once, at the front, for
        // both parts.
        model_.SendAPRRADFluoro(ws, KVP, mA, ms, Focus, AECFieldLeft, AECFieldCenter, AECFieldRight,
                                AECFilmScreen, AECDensity, FlKVP, PPS, ABC, HighDose, Contrast,
                                Tracking);
    }
    void APRRADFluoro(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus,
                      qint32 AECFieldLeft, qint32 AECFieldCenter, qint32 AECFieldRight,
                      qint32 AECFilmScreen, qint32 AECDensity, qint32 FlKVP, qint32 PPS, qint32 ABC,
                      qint32 HighDose, qint32 Contrast, qint32 Tracking) {
        // The numeric twin of the sixteen-field form. A field added to one has to be added at the
        // same place in the other, and in the model's method, or the later arguments shift by one.
        model_.APRRADFluoro(ws, KVP, mA, ms, Focus, AECFieldLeft, AECFieldCenter, AECFieldRight,
                            AECFilmScreen, AECDensity, FlKVP, PPS, ABC, HighDose, Contrast,
                            Tracking);
    }
    void SendAPRDigitalFluoro(const QString& ws, const QString& KVP, const QString& mA,
                              const QString& ms, const QString& Focus, const QString& AEC,
                              const QString& Brightness, const QString& Roadmapping,
                              const QString& FlKVP, const QString& PPS, const QString& ABC,
                              const QString& HighDose, const QString& Contrast,
                              const QString& Tracking) {
        // Fourteen fields: the eight of SendAPRDigital() and then the six fluoroscopy fields,
        // again with ws only at the front.
        model_.SendAPRDigitalFluoro(ws, KVP, mA, ms, Focus, AEC, Brightness, Roadmapping, FlKVP,
                                    PPS, ABC, HighDose, Contrast, Tracking);
    }
    void APRRADDigitalFluoro(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus, qint32 AEC,
                             qint32 Brightness, qint32 Roadmapping, qint32 FlKVP, qint32 PPS,
                             qint32 ABC, qint32 HighDose, qint32 Contrast, qint32 Tracking) {
        // The numeric twin of SendAPRDigitalFluoro() despite the extra RAD in its name: both take
        // the same fourteen fields in the same order.
        model_.APRRADDigitalFluoro(ws, KVP, mA, ms, Focus, AEC, Brightness, Roadmapping, FlKVP, PPS,
                                   ABC, HighDose, Contrast, Tracking);
    }
    // There is one acknowledge handler for each of the five field sets. The text and the numeric
    // form of a set have no separate ones, so a handler call does not tell which form was used.
    void fmessAcknowledgeAPRRAD(QByteArrayView value) { model_.fmessAcknowledgeAPRRAD(value); }
    void fmessAcknowledgeAPRDigital(QByteArrayView value) {
        model_.fmessAcknowledgeAPRDigital(value);
    }
    void fmessAcknowledgeAPRFluoro(QByteArrayView value) {
        model_.fmessAcknowledgeAPRFluoro(value);
    }
    void fmessAcknowledgeAPRRADFluoro(QByteArrayView value) {
        model_.fmessAcknowledgeAPRRADFluoro(value);
    }
    void fmessAcknowledgeAPRDigitalFluoro(QByteArrayView value) {
        model_.fmessAcknowledgeAPRDigitalFluoro(value);
    }
    void fmessAPRTechniqueWarning(QByteArrayView value) { model_.fmessAPRTechniqueWarning(value); }

    // ---- Panel input behaviour ------------------------------------------------------------------
    void KVPUpMouseDown() { model_.KVPUpMouseDown(); }
    // A press and its release are two calls. The hold that a press begins is ended by the release,
    // so code that drives these methods itself has to pair each MouseDown with the MouseUp of the
    // same button, also when it breaks off early.
    void KVPUpMouseUp() { model_.KVPUpMouseUp(); }
    void KVPDownMouseDown() { model_.KVPDownMouseDown(); }
    void KVPDownMouseUp() { model_.KVPDownMouseUp(); }
    void MAUpMouseDown() { model_.MAUpMouseDown(); }
    void MAUpMouseUp() { model_.MAUpMouseUp(); }
    void MADownMouseDown() { model_.MADownMouseDown(); }
    void MADownMouseUp() { model_.MADownMouseUp(); }
    void MASUpMouseDown() { model_.MASUpMouseDown(); }
    void MASUpMouseUp() { model_.MASUpMouseUp(); }
    void MASDownMouseDown() { model_.MASDownMouseDown(); }
    void MASDownMouseUp() { model_.MASDownMouseUp(); }
    void MSUpMouseDown() { model_.MSUpMouseDown(); }
    void MSUpMouseUp() { model_.MSUpMouseUp(); }
    void MSDownMouseDown() { model_.MSDownMouseDown(); }
    void MSDownMouseUp() { model_.MSDownMouseUp(); }
    void FlKVPUpMouseDown() { model_.FlKVPUpMouseDown(); }
    // The release is spelled FLKVP while the press is FlKVP, and the Down pair below differs in
    // the same way. Connecting by a name built from the press would not compile.
    void FLKVPUpMouseUp() { model_.FLKVPUpMouseUp(); }
    void FlKVPDownMouseDown() { model_.FlKVPDownMouseDown(); }
    void FLKVPDownMouseUp() { model_.FLKVPDownMouseUp(); }
    void FLPPSUpMouseDown() { model_.FLPPSUpMouseDown(); }
    void FLPPSUpMouseUp() { model_.FLPPSUpMouseUp(); }
    void FLPPSDownMouseDown() { model_.FLPPSDownMouseDown(); }
    void FLPPSDownMouseUp() { model_.FLPPSDownMouseUp(); }
    void BrightnessUpMouseDown() { model_.BrightnessUpMouseDown(); }
    void BrightnessUpMouseUp() { model_.BrightnessUpMouseUp(); }
    void BrightnessDownMouseDown() { model_.BrightnessDownMouseDown(); }
    void BrightnessDownMouseUp() { model_.BrightnessDownMouseUp(); }
    void AECDensityUpMouseDown() { model_.AECDensityUpMouseDown(); }
    void AECDensityUpMouseUp() { model_.AECDensityUpMouseUp(); }
    void AECDensityDownMouseDown() { model_.AECDensityDownMouseDown(); }
    void AECDensityDownMouseUp() { model_.AECDensityDownMouseUp(); }
    // A third route beside AECDensityUp() and the mouse pair, with its own model method; which one
    // a button is connected to therefore matters.
    void AECDensityUpLocal() { model_.AECDensityUpLocal(); }
    void AECDensityDownLocal() { model_.AECDensityDownLocal(); }
    // No argument names the wanted state, so the outcome depends on the one the model is in. Where
    // a definite state is needed, calibration() and Autocalibration() take it as status.
    void ToggleCalibrationFeature() { model_.ToggleCalibrationFeature(); }
    void ToggleAutocalibrationFeature() { model_.ToggleAutocalibrationFeature(); }

    // ---- Panel layout and iconized mode (panel/panel_layout.cpp) --------------------------------
    // The iconized form: the panel shrunk to its pale yellow Iconized button, because its
    // container made it too small. Warning read-outs do not blink then.
    bool panelIconized() const;
    // The minimized form: the panel reduced to its cmbMinimize button by the technician.
    bool panelMinimized() const { return layout_.minimized; }
    // 0 no border (as at start-up and while minimized), 1 a single line.
    qint16 BorderStyle() const { return layout_.borderStyle; }
    // 0 transparent (while minimized), 1 opaque.
    qint16 BackStyle() const { return layout_.backStyle; }
    // Public here although QWidget declares it protected, so other code can call it directly as
    // well as Qt. Showing is one of the two ways to the panel's controls; the other is panel().
    void showEvent(QShowEvent* event) override;
    // Qt delivers the resize event of a hidden widget before it is shown, so this can run while
    // panelBuilt() is still false. Code in it must not count on the panel's controls being there.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Gives that class access to the private members, so renaming or removing one of them can
    // break it even though nothing public has changed.
    friend class LinkTestAccess;

    // Makes the panel's controls, showing what the model holds, where a panel made with the
    // control would have them: in its layout, its focus chain, its look.
    void buildPanel();
    // Takes only the controls made by this build, found by comparing the child widgets before and
    // after. With the chain A, this, B and new controls X and Y added at the end, the result is A,
    // X, Y, this, B: each is placed behind the one before it. If no earlier control takes the
    // focus, the chain stays as it is.
    void placeInFocusChain(const QList<QWidget*>& built);

    // ---- panel/panel_layout.cpp
    // Records the design place of every control of the panel and lays the controls out for the
    // control's last layout.
    void setUpPanelLayout();
    // Const and returned by value, so a caller gets a set of options of its own and may alter it
    // without touching the control.
    ui::ProportionalLayout::Options layoutOptions() const;
    void ArrangePanel();
    void toggleMinimized();
    void minimizePanel();
    void restorePanel();
    void showBorderAndBackStyle();

    // Declared before panel_, so it is made first and destroyed last. The panel is built on the
    // model's items and its buttons call the model; changing the order of the two members would
    // reverse that.
    GeneratorModel model_;
    // Exists from the start but has no controls until build() has run. Inside the class go through
    // panel() or check isBuilt() before using them.
    GeneratorPanel panel_;
    // Holds what panelMinimized(), BorderStyle() and BackStyle() return, so those three answer
    // without the panel having been built.
    PanelLayoutState layout_;
    // Null at first, unlike the members above it, so test it before use on a path that can run
    // early, such as a resize before the first show.
    QWidget* panelBorder_ = nullptr;
};
