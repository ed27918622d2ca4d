#pragma once

#include "errors/generator_error.h"
#include "link/engine/link_engine.h"
#include "link/events.h"
#include "link/model/model_state.h"
#include "link/model/panel_input_state.h"
#include "link/model/panel_items.h"
#include "link/model/step_commands.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/trace_sink.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The generator model: what the generator reported, what the generator panel is to show (its
// PanelItems), the reply handlers, the commands, the panel's input behaviour and the model's
// timers. It knows no window and no widget. It owns the protocol engine (link/engine) and is its
// host: replies from the generator arrive through the serial component's notification, one
// handler at a time; the events of the link control are raised on events(), from inside the
// reply, tick or call that causes them.
//
// The link control (BrontixSerialV3_07_MDC1) is its face to the container; the generator panel
// (link/panel) shows its items and turns the technician's presses into its calls. The member
// functions are defined in one source file per subject in this folder.
class GeneratorModel : private LinkEngine::Host {
public:
    // The property set a container stores with its design: line settings and retry policy.
    using StoredProperties = LinkEngine::StoredProperties;
    // Reply handlers get the text after the mnemonic, valid for the duration of the call.
    using ReplyHandler = void (GeneratorModel::*)(QByteArrayView value);
    using ParentHandler = LinkEngine::ParentHandler;

    explicit GeneratorModel(const Platform& platform);
    ~GeneratorModel();
    GeneratorModel(const GeneratorModel&) = delete;
    GeneratorModel& operator=(const GeneratorModel&) = delete;

    BrontixSerialEvents* events() const { return events_.get(); }
    // What the generator panel is to show.
    PanelItems& items() { return items_; }
    const PanelItems& items() const { return items_; }
    LinkEngine& engine() { return engine_; }
    const LinkEngine& engine() const { return engine_; }

    // ---- Message catalogue and dispatch tables ------------------------------------------------
    void ControlMensajes() { engine_.ControlMensajes(); }
    // Registers a parent handler: fName names an invokable method of ParentObject taking one
    // QString. A key registered before stays; the call then returns false.
    bool AddParentMessage(QObject* ParentObject, const QString& fName, const QString& message);
    // The same with the callable given directly (fName is kept for the record).
    bool AddParentMessage(QObject* ParentObject, const QString& fName, const QString& message,
                          ParentHandler handler);
    const MessageCatalogue& catalogue() const { return engine_.catalogue(); }
    const DispatchTable<LinkEngine::ReplySlot>& ownTable() const { return engine_.ownTable(); }
    const DispatchTable<ParentHandler>& parentTable() const { return engine_.parentTable(); }

    // ---- Receiver ------------------------------------------------------------------------------
    void setReducedCommandCineAndDSI(bool on) { receive_.reducedCommandCineAndDSI = on; }
    // The receive notification of the serial component (kind 2: bytes arrived).
    void OnComm(int kind) { engine_.OnComm(kind); }

    // ---- Transmitter ---------------------------------------------------------------------------
    void SendMessage(const QString& newmessage, qint16 Phase, bool WithACK = false,
                     qint16 Timeout = 350, bool SendImmediately = false);
    void SendMessageWithDefaults(const QString& message, qint16 Phase);
    void Flush() { engine_.Flush(); }
    void ResendMessageWaitingACK() { engine_.ResendMessageWaitingACK(); }
    bool Handshaking() const { return transmit_.handshaking; }
    void setHandshaking(bool on) { transmit_.handshaking = on; }
    qint16 numretries() const { return transmit_.numretries; }
    void setNumretries(qint16 n) { transmit_.numretries = n; }
    qint16 RetriesInterval() const { return transmit_.retriesInterval; }
    void setRetriesInterval(qint16 ms) { transmit_.retriesInterval = ms; }
    bool FLKVPDoubleHandshaking() const { return transmit_.flkvpDoubleHandshaking; }
    void setFLKVPDoubleHandshaking(bool on) { transmit_.flkvpDoubleHandshaking = on; }
    int queuedMessages() const { return transmit_.queue.count; }
    void fmessMessageAcknowledge(QByteArrayView) { engine_.fmessMessageAcknowledge(); }

    // ---- Serial port, line settings, debug window and log --------------------------------------
    qint16 port() const { return line_.port; }
    void setPort(qint16 n) { line_.port = n; }
    qint16 baudrate() const { return line_.baudrate; }
    void setBaudrate(qint16 baud) { line_.baudrate = baud; }
    // 0 none, 1 odd, 2 even; stored as the letter "n", "o" or "e".
    qint32 Parity() const { return engine_.Parity(); }
    void setParity(qint32 parity) { engine_.setParity(parity); }
    QString parityLetter() const { return QString::fromLatin1(line_.parity); }
    void setParityLetter(const QString& letter);
    qint16 DataBits() const { return line_.dataBits; }
    void setDataBits(qint16 bits) { line_.dataBits = bits; }
    qint16 StopBits() const { return line_.stopBits; }
    void setStopBits(qint16 bits) { line_.stopBits = bits; }
    QString lineSettings() const { return engine_.lineSettings(); }
    bool PortOpen() const { return line_.portOpen; }
    quint32 PortLosses() const { return line_.losses; }
    // Lost under the link (not closed on purpose) and tried again until it is back.
    bool PortReconnecting() const { return !line_.portOpen && !line_.closedOnPurpose; }
    void setPortOpen(bool open) { engine_.setPortOpen(open); }
    bool DebugActive() const { return line_.debugActive; }
    void setDebugActive(bool on);
    bool LogActive() const { return line_.logActive; }
    void setLogActive(bool on) { engine_.setLogActive(on); }
    QString debugText() const { return line_.debugText; }
    // The reason the last open failed, from the serial component ("" after a good open).
    QString lastPortError() const { return engine_.lastPortError(); }
    QString portDevice() const { return engine_.portDevice(); }

    // ---- Settings and persistence --------------------------------------------------------------
    static StoredProperties defaultStoredProperties() {
        return LinkEngine::defaultStoredProperties();
    }
    void ReadProperties(const StoredProperties& stored);
    StoredProperties WriteProperties() const { return engine_.WriteProperties(); }
    void setRegistryKey(const QString& key) { engine_.setRegistryKey(key); }
    QString RegistryKey() const { return settings_.registryKey; }
    void ReadConfiguration() { engine_.ReadConfiguration(); }
    void SaveConfiguration() { engine_.SaveConfiguration(); }
    void SaveDefaultConfiguration() { engine_.SaveDefaultConfiguration(); }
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

    // ==== The generator model: the members below are defined in the files named in each
    // heading. ==================================================================================

    // ---- Generator phase and status (phase_status.cpp) -----------------------------------
    void GeneratorPhaseRequest();
    void HURequest();
    void Workstation(qint32 newWS, bool WithACK = false);
    void SoftwareExposure(bool start);
    bool RXEnable() const;
    void setRXEnable(bool status);
    bool StatusUpdateEnable() const;
    void setStatusUpdateEnable(bool on);
    void setStatusUpdateInterval(qint16 ms);
    qint32 GeneratorType() const;
    void setGeneratorType(qint32 type);
    void setHURemaining(bool on);
    bool TempUserMode() const;
    void setTempUserMode(bool on);
    qint32 GeneratorPhase() const;
    qint32 OperatingMode() const;
    void fmessHU(QByteArrayView value);
    void fmessGeneratorPhase(QByteArrayView value);
    void fmessPrepSignalStatus(QByteArrayView value);
    void fmessPrepSpotFilmSignalStatus(QByteArrayView value);
    void fmessReadyStatus(QByteArrayView value);
    void fmessXRaySignalStatus(QByteArrayView value);
    void fmessXRayStatus(QByteArrayView value);
    void fmessExposureEnd(QByteArrayView value);
    void fmessHCFmode(QByteArrayView value);
    void fmessTomoAuto(QByteArrayView value);
    void fmessInfo(QByteArrayView value);
    void fmessRXEnableRequest(QByteArrayView value);
    void fmessRXEnable(QByteArrayView value);
    void fmessWorkstation(QByteArrayView value);
    void fmessWorkstationInterlock(QByteArrayView value);
    void fmessWorkstationFailSafe(QByteArrayView value);
    void fmessWorkstationDetectorSType(QByteArrayView value);

    // ---- RAD technique (rad_technique.cpp)
    void MaxDensityRequest();
    void KVPUp();
    void KVPUpUp();
    void KVPDown();
    void KVPDownDown();
    void KVPOneUp();
    void KVPOneDown();
    void KVPRequest();
    void MAUp();
    void MADown();
    void MAOneUp();
    void MAOneDown();
    void MARequest();
    void MSUp();
    void MSDown();
    void MSOneUp();
    void MSOneDown();
    void MSRequest();
    void MASUp();
    void MASDown();
    void MASOneUp();
    void MASOneDown();
    void MASRequest();
    void RADRefresh();
    void ToggleFocus();
    void SetFocalSpot(qint32 newFocus, bool WithACK = false);
    void FocusRequest();
    void TMReq();
    void GetLastExposureParameters(bool WithACK = false);
    qint16 KVP() const;
    void setKVP(qint16 value);
    double mA() const;
    void setMA(double value);
    double ms() const;
    void setMs(double value);
    double MAS() const;
    void setMAS(double value);
    QString KVPDisplay() const;
    QString MADisplay() const;
    QString MSDisplay() const;
    QString MASDisplay() const;
    qint32 TechniqueMode() const;
    void setTechniqueMode(qint32 mode);
    bool SmallFocus() const;
    bool LargeFocus() const;
    void setFocus(qint32 newFocus);
    qint32 CalibrationType() const;
    qint16 CalibrationParameter() const;
    void fmessKVPValue(QByteArrayView value);
    void fmessKVPDisplay(QByteArrayView value);
    void fmessMAValue(QByteArrayView value);
    void fmessMADisplay(QByteArrayView value);
    void fmessMSValue(QByteArrayView value);
    void fmessMSDisplay(QByteArrayView value);
    void fmessMASValue(QByteArrayView value);
    void fmessMASDisplay(QByteArrayView value);
    void fmessTM(QByteArrayView value);
    void fmessSmallFocus(QByteArrayView value);
    void fmessLargeFocus(QByteArrayView value);
    void fmessPostDisplay(QByteArrayView value);
    void fmessMaxDensity(QByteArrayView value);

    // ---- Errors and warnings (errors_warnings.cpp)
    void ResetError(bool WithACK = false);
    void ResetNoAnswerFromGeneratorError();
    void RatingPercentage();
    qint16 currentErrorCode() const;
    void fmessERROR(QByteArrayView value);
    void fmessERRORAEC(QByteArrayView value);
    void fmessWARNINGDoorOpen(QByteArrayView value);
    void fmessWARNINGGenOverload(QByteArrayView value);
    void fmessWARNINGTubeOverload(QByteArrayView value);
    void fmessWARNINGRotor(QByteArrayView value);
    void fmessWARNINGOverheat(QByteArrayView value);
    void fmessWARNINGTechnique(QByteArrayView value);
    void fmessWARNINGCollimator(QByteArrayView value);
    void fmessWarningMessage(QByteArrayView value);
    void fmessWarningRatingPercentage(QByteArrayView value);
    void fmessBeep(QByteArrayView value);

    // ---- Configuration, calibration and auto calibration (service_modes.cpp) -------------
    void Configuration(bool status, bool WithACK = false);
    void DefaultConfiguration(bool WithACK = false);
    void ConfTubeUp();
    void ConfTubeDown();
    void ConfWorkingModeUp();
    void ConfWorkingModeDown();
    void ConfICUp();
    void ConfICDown();
    void ConfKVTrackingUp();
    void ConfKVTrackingDown();
    void calibration(bool status, bool WithACK = false);
    void Autocalibration(bool status, bool WithACK = false);
    void AutocalRetry(bool status);
    void CalibrationValueUp();
    void CalibrationValueUpUp();
    void CalibrationValueDown();
    void CalibrationValueDownDown();
    void CalibrationValueStore(bool WithACK = false);
    void CalibrationValueRead();
    void CalibrationSetFocus(bool WithACK = false);
    void setCalibrationDataSize(qint32 bits);
    qint32 AutocalState() const;
    qint32 WorkingMode() const;
    void fmessConfTube(QByteArrayView value);
    void fmessConfWM(QByteArrayView value);
    void fmessConfIC(QByteArrayView value);
    void fmessCalibrationValue(QByteArrayView value);
    void fmessAutocalibration(QByteArrayView value);
    void fmessAutocalRetry(QByteArrayView value);

    // ---- Counters, dose, software version, remote positioner (counters_dose.cpp) --------
    void ReadExposureCounter(qint32 counter, bool WithACK = false);
    void ResetExposureCounter(qint32 counter, bool WithACK = false);
    void LastExposureDose();
    void AccumulatedDose();
    void DosemeterReset(bool WithACK = false);
    void GeneratorSoftwareVersionRequest();
    QString GeneratorSoftwareVersion() const;
    void URSEnterServiceMode(qint16 status);
    void URSCalibrationGet();
    void URSADCRequest();
    void URSCalibrationSet(const QString& calibration);
    void URSSetNewRemoteSID(qint16 NewValue);
    void URSGetStoredSID();
    void fmessExposureCounter(QByteArrayView value);
    void fmessLastExposureDose(QByteArrayView value);
    void fmessAccumulatedDose(QByteArrayView value);
    void fmessDosemeterReset(QByteArrayView value);
    void fmessGeneratorSoftwareVersion(QByteArrayView value);
    void fmessURS(QByteArrayView value);

    // ---- AEC and digital AEC (aec.cpp) ----------------------------------------------------
    void AECFieldRequest();
    void AECRefresh(bool WithACK = false);
    void ToggleAECFieldLeft();
    void ToggleAECFieldCenter();
    void ToggleAECFieldRight();
    void SetAECFieldLeft(bool NewValue);
    void SetAECFieldCenter(bool NewValue);
    void SetAECFieldRight(bool NewValue);
    void SetAECFilmScreen(qint32 FilmScreen, bool WithACK = false);
    // Sends nothing for a density below 0 or above the maximum density.
    void SetAECDensity(qint32 Density);
    void AECDensityUp();
    void AECDensityDown();
    // The maximum density becomes 2 x value - 8; nothing is sent.
    void setMaxAECDensity(qint32 value);
    // Density is a density button element (0 to 8); it is replaced by the generator's density
    // step that was sent. FilmScreen and Density both 1000 send the fields alone.
    void AECCommand(qint16 fieldLeft, qint16 fieldCenter, qint16 fieldRight, qint16 FilmScreen,
                    qint16& Density);
    void AECCommandWithDefaults(qint16 fieldLeft, qint16 fieldCenter, qint16 fieldRight);
    void ToggleDAEC();
    void SetDAEC(bool NewValue, bool WithACK = false);
    void TogglePhotomultiplier();
    void SetPhotomultiplier(bool NewValue, bool WithACK = false);
    void SetRoadMapping(bool bValRequest, bool WithACK = false);
    void BrightnessUp();
    void BrightnessUpUp();
    void BrightnessDown();
    void BrightnessDownDown();
    void BrightnessOneUp();
    void BrightnessOneDown();
    void SetBrightness(qint16 newBrightness);
    bool AECFieldLeft() const;
    bool AECFieldCenter() const;
    bool AECFieldRight() const;
    qint32 AECDensity() const;
    // The highest film-screen number whose flag is set, 0 when none is.
    qint32 AECFilmScreen() const;
    bool Roadmapping() const;
    void fmessAECCommand(QByteArrayView value);
    void fmessAECField(QByteArrayView value);
    void fmessAECDensity(QByteArrayView value);
    void fmessAECFilmScreen(QByteArrayView value);
    void fmessPhotomultiplier(QByteArrayView value);
    void fmessDigitalAEC(QByteArrayView value);
    void fmessBrightness(QByteArrayView value);
    void fmessRoadMapping(QByteArrayView value);

    // ---- Fluoroscopy (fluoroscopy.cpp) ----------------------------------------------------
    void FlRefresh(bool WithACK = false);
    void FlKVPUp();
    void FlKVPUpUp();
    void FlKVPDown();
    void FlKVPDownDown();
    void FlKVPOneUp();
    void FlKVPOneDown();
    void FlKVPRequest();
    void FlMAUp();
    void FlMADown();
    void FlMAOneUp();
    void FlMAOneDown();
    void FlTimeRequest();
    void FlTimeReset(bool WithACK = false);
    void FlAlarmReset(bool WithACK = false);
    void FlPPSNext();
    void FlPPSUp();
    void FlPPSDown();
    void FlPPSOneUp();
    void FlPPSOneDown();
    void FlPPSReq();
    void SetFlPPS(qint16 newPPS);
    void FlContinuousToggle();
    void FlABSToggle();
    void SetFlABS(bool NewValue, bool WithACK = false);
    void FlABSReq();
    void FlMagnification(qint32 Mag, bool WithACK = false);
    void FlHighDose(bool WithACK = false);
    void SetFlHighDose(bool NewValue, bool WithACK = false);
    void FlContrastUp();
    void FlContrastDown();
    void FlContrast(qint32 Contrast, bool WithACK = false);
    // 0 switches kVp tracking off.
    void FlKVPTracking(qint32 Tracking, bool WithACK = false);
    void FlKVPToggleKVPTracking();
    void FlKVPTrackingUp();
    void FlKVPTrackingDown();
    void KVPTrackingFormula(qint32 formula, qint16 a, qint16 b, qint16 mA, qint16 ms);
    qint16 FlKVP() const;
    void setFlKVP(qint16 value);
    QString FlKVPDisplay() const;
    qint16 FlTime() const;
    QString FlTimeDisplay() const;
    qint16 FlPPS() const;
    QString FlPPSDisplay() const;
    // 0 while tracking is on, otherwise the formula that FlKVPToggleKVPTracking would switch on.
    qint32 FlKVPTrackingActive() const;
    void fmessFlKVPValue(QByteArrayView value);
    void fmessFlKVPDisplay(QByteArrayView value);
    void fmessFlTimeValue(QByteArrayView value);
    void fmessFlTimeDisplay(QByteArrayView value);
    void fmessFlPPSValue(QByteArrayView value);
    void fmessFlPPSDisplay(QByteArrayView value);
    void fmessFlExposureStatus(QByteArrayView value);
    void fmessFlABS(QByteArrayView value);
    void fmessFlMAG(QByteArrayView value);
    void fmessFlHighDose(QByteArrayView value);
    void fmessFlAlarm(QByteArrayView value);
    void fmessFlMA(QByteArrayView value);
    void fmessFlMADisplay(QByteArrayView value);
    void fmessFlContrast(QByteArrayView value);
    void fmessFLKVPTracking(QByteArrayView value);
    void fmessFlDetected(QByteArrayView value);

    // ---- APR transactions (apr.cpp) -------------------------------------------------------
    // A whole technique in one message. The text members send their texts as given (kVp, mA,
    // ms, brightness, fluoroscopy kVp and pulse rate widened with leading zeros) and only in
    // Normal Operation; the number members leave the phase test to SendMessage. AECDensity is
    // a density button element (0 to 8, "-4" to "+4").
    void SendAPRRAD(const QString& ws, const QString& KVP, const QString& mA, const QString& ms,
                    const QString& Focus, const QString& AECFieldLeft,
                    const QString& AECFieldCenter, const QString& AECFieldRight,
                    const QString& AECFilmScreen, const QString& AECDensity);
    void APRRAD(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus, qint32 AECFieldLeft,
                qint32 AECFieldCenter, qint32 AECFieldRight, qint32 AECFilmScreen,
                qint32 AECDensity);
    void SendAPRDigital(const QString& ws, const QString& KVP, const QString& mA, const QString& ms,
                        const QString& Focus, const QString& AEC, const QString& Brightness,
                        const QString& Roadmapping);
    void APRDigital(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus, qint32 AEC,
                    qint32 Brightness, qint32 Roadmapping);
    void SendAPRFluoro(const QString& ws, const QString& FlKVP, const QString& PPS,
                       const QString& ABC, const QString& HighDose, const QString& Contrast,
                       const QString& Tracking);
    void APRFluoro(qint32 ws, qint32 FlKVP, qint32 PPS, qint32 ABC, qint32 HighDose,
                   qint32 Contrast, qint32 Tracking);
    void SendAPRRADFluoro(const QString& ws, const QString& KVP, const QString& mA,
                          const QString& ms, const QString& Focus, const QString& AECFieldLeft,
                          const QString& AECFieldCenter, const QString& AECFieldRight,
                          const QString& AECFilmScreen, const QString& AECDensity,
                          const QString& FlKVP, const QString& PPS, const QString& ABC,
                          const QString& HighDose, const QString& Contrast,
                          const QString& Tracking);
    void APRRADFluoro(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus,
                      qint32 AECFieldLeft, qint32 AECFieldCenter, qint32 AECFieldRight,
                      qint32 AECFilmScreen, qint32 AECDensity, qint32 FlKVP, qint32 PPS, qint32 ABC,
                      qint32 HighDose, qint32 Contrast, qint32 Tracking);
    void SendAPRDigitalFluoro(const QString& ws, const QString& KVP, const QString& mA,
                              const QString& ms, const QString& Focus, const QString& AEC,
                              const QString& Brightness, const QString& Roadmapping,
                              const QString& FlKVP, const QString& PPS, const QString& ABC,
                              const QString& HighDose, const QString& Contrast,
                              const QString& Tracking);
    void APRRADDigitalFluoro(qint32 ws, qint32 KVP, qint32 mA, qint32 ms, qint32 Focus, qint32 AEC,
                             qint32 Brightness, qint32 Roadmapping, qint32 FlKVP, qint32 PPS,
                             qint32 ABC, qint32 HighDose, qint32 Contrast, qint32 Tracking);
    void fmessAcknowledgeAPRRAD(QByteArrayView value);
    void fmessAcknowledgeAPRDigital(QByteArrayView value);
    void fmessAcknowledgeAPRFluoro(QByteArrayView value);
    void fmessAcknowledgeAPRRADFluoro(QByteArrayView value);
    void fmessAcknowledgeAPRDigitalFluoro(QByteArrayView value);
    void fmessAPRTechniqueWarning(QByteArrayView value);

    // ---- Panel input behaviour (panel_input.cpp) --------------------------------------------
    // The panel's press-and-hold buttons: a press sends one step at once and repeats while the
    // button is held (the status poll pauses meanwhile); the release ends it. A host may call
    // them as the buttons do. What each sends is its Hold in one table (panel_input.cpp).
    void KVPUpMouseDown();
    void KVPUpMouseUp();
    void KVPDownMouseDown();
    void KVPDownMouseUp();
    void MAUpMouseDown();
    void MAUpMouseUp();
    void MADownMouseDown();
    void MADownMouseUp();
    void MASUpMouseDown();
    void MASUpMouseUp();
    void MASDownMouseDown();
    void MASDownMouseUp();
    void MSUpMouseDown();
    void MSUpMouseUp();
    void MSDownMouseDown();
    void MSDownMouseUp();
    // The AEC, DAEC and Fluoro pages.
    void FlKVPUpMouseDown();
    void FLKVPUpMouseUp();
    void FlKVPDownMouseDown();
    void FLKVPDownMouseUp();
    void FLPPSUpMouseDown();
    void FLPPSUpMouseUp();
    void FLPPSDownMouseDown();
    void FLPPSDownMouseUp();
    void BrightnessUpMouseDown();
    void BrightnessUpMouseUp();
    void BrightnessDownMouseDown();
    void BrightnessDownMouseUp();
    // Density steps are local while held (AECDensityChange, nothing sent); the release sends the
    // density reached.
    void AECDensityUpMouseDown();
    void AECDensityUpMouseUp();
    void AECDensityDownMouseDown();
    void AECDensityDownMouseUp();
    void AECDensityUpLocal();
    void AECDensityDownLocal();
    // Enter or leave manual calibration (Normal Operation or Calibration only).
    void ToggleCalibrationFeature();
    // Start auto calibration from Calibration or Autocalibration, or stop a running one.
    void ToggleAutocalibrationFeature();

    // ---- What the panel's other controls ask (panel_input.cpp, panel_input_aec_fluoro.cpp,
    // comm_page.cpp) -----------------------------------------------------------------------------
    // RAD page.
    void toggleFocusReleased();
    void techniqueModeClicked(int mode);
    void readExposureCounterReleased();
    void exposureCounterChosen(int counter);
    // Configuration page: the selected workstation's interlock ("WSI"), fail-safe ("WSF") and
    // sync type ("WSS"), one step in direction "+" or "-".
    void workstationSettingClicked(const char* mnemonic, const char* direction);
    void configurationReleased();
    // Calibration page.
    void calibrationKVPPressed(bool up);
    void calibrationMAPressed(bool up);
    void calibrationValuePressed(bool up);
    void calibrationValueReleased();
    void calibrationSliderMoved(int value);
    void calibrationSliderReleased(int value);
    void resetExposureCounterReleased();
    void resetExposureCounterChosen(int counter);
    void focusChangeClicked();
    void focusSetReleased();
    void focusChangeConfirmed();
    void focusChangeDismissed();
    void calibrationButtonReleased();
    void autocalConfirmClicked();
    void autocalDismissClicked();
    // Workstation row and status strip.
    void workstationReleased(int index);
    void resetErrorReleased();
    // AEC and DAEC pages.
    void aecFieldClicked(int field);
    void aecDensityReleased(int button);
    void daecDensityReleased(int button);
    void daecDensityPressed(bool up);
    void digitalAecReleased();
    void photomultiplierReleased();
    // Fluoro page.
    void fluoroMAReleased(bool up);
    void absReleased();
    void highDoseReleased();
    void alarmResetClicked();
    // Comm page: a choice of the drop-down of that name, the port switch and the debug window.
    void commSettingChosen(const QString& dropDown, int index);
    void commOnOffClicked();
    void debugWindowClicked();
    void clearDebugText();
    // The panel shrunk to its Iconized button by its container, or back.
    void setIconized(bool on);

private:
    friend class ModelTestAccess;

    // ---- Shared by the model files ------------------------------------------------------------
    // Sends a catalogue entry's text followed by value, with the entry's mask. False when the
    // generator's phase refused it.
    bool sendCommand(QByteArrayView mnemonic, QByteArrayView value = {}, bool withAck = false,
                     qint16 timeout = 350, bool sendImmediately = false) {
        return engine_.sendCommand(mnemonic, value, withAck, timeout, sendImmediately);
    }
    // What every command that takes WithACK asks for: Handshaking overrides the caller.
    bool withAck(bool WithACK) const { return transmit_.handshaking || WithACK; }
    // Queues a message; the text is sent as bytes, exactly as given. False when the phase test
    // refused it (WrongPhase raised); a duplicate or a full queue still counts as passed.
    bool queueMessage(const QByteArray& text, qint16 mask, bool WithACK, qint16 Timeout,
                      bool SendImmediately, bool evenIfQueued = false) {
        return engine_.queueMessage(text, mask, WithACK, Timeout, SendImmediately, evenIfQueued);
    }
    // The phase test: the generator's current phase lets a message of this mask go out.
    bool phaseAllows(qint16 mask) const { return engine_.phaseAllows(mask); }
    QString latin1(const QByteArray& value) const { return QString::fromLatin1(value); }

    // Model hooks the engine calls; the generator model fills them.
    void resetNoAnswerCount() { noAnswerCount_ = 0; }
    qint32 currentPhaseMask() const { return currentPhaseMask_; }


    // ---- LinkEngine::Host (engine_host.cpp)
    void reply(LinkEngine::ReplySlot slot, QByteArrayView value) override;
    void lineHeard() override { resetNoAnswerCount(); }
    qint32 phaseMask() const override { return currentPhaseMask_; }
    bool autoRepeatRunning() const override;
    void wrongPhase(QByteArrayView text) override;
    void cineKvpChanged(int kvp) override;
    void dsiMsChanged(int ms) override;
    void restartStatusPoll() override;
    void enableStatusPoll(bool on) override;
    void lineSettingsChanged() override { showLineSettingsOnCommPage(); }
    void portOpened() override;
    void portOpenFailed(bool failureReported) override;
    void portClosed() override;
    void portLost() override { showPortClosedOnCommPage(); }
    void debugTextChanged() override { showDebugText(); }
    // The panel is told once about what a whole read of the line changed.
    void receiveBegins() override { items_.holdChanges(); }
    void receiveEnds() override { items_.releaseChanges(); }

    const Platform platform_;
    // The command line's "-SWSync": the panel may offer the software exposure button.
    const bool softwareSyncSwitch_;
    // The focus read-out's names, translated once as the model is made, like every caption (the
    // language of the run is chosen before): a generator repeats its focus every second.
    const QString smallFocusName_;
    const QString largeFocusName_;
    std::unique_ptr<BrontixSerialEvents> events_;
    // What the panel shows, item by item; declared before everything that writes it.
    PanelItems items_;
    LinkEngine engine_;
    // The engine's catalogue, tables and state, under the names the model files use.
    const MessageCatalogue& catalogue_;
    const DispatchTable<ParentHandler>& parentTable_;
    ReceiveState& receive_;
    TransmitState& transmit_;
    LineState& line_;
    SettingsState& settings_;
    // The own table's handlers, by the table's slots.
    std::vector<ReplyHandler> replyHandlers_;
    std::unique_ptr<cGeneratorError> errorCatalogue_;
    QString softVersion_;

    // Generator model state the engine reads or resets.
    qint32 currentPhaseMask_ = 0;
    qint32 noAnswerCount_ = 0;
    bool pollNextIsHU_ = false;
    PhaseState phase_;
    TechniqueState technique_;
    ErrorState errors_;
    ServiceState service_;
    CounterState counters_;
    AecState aec_;
    FluoroState fluoro_;

    std::unique_ptr<Timer> timerStatusUpdate;
    std::unique_ptr<Timer> tmrBlink;
    std::unique_ptr<Timer> tmrAutoRepeat;

    // Binds every handler name of the own table to its member function.
    void bindReplyHandlers();
    void applyStartupDefaults();

    // The Comm page and debug window of the panel.
    void setCommDropDownsEnabled(bool on);
    void showLineSettingsOnCommPage();
    void showPortOpenOnCommPage();
    void showPortClosedOnCommPage();
    void showDebugWindow(bool on);
    void showDebugText();
    void showExtendedPositions();
    void showFromGUI(bool on);

    // ==== Private members of the model files, one section per file.

    // ---- phase_status.cpp
    // Creates the status poll's tick and puts the generator model and panel at their start.
    void setUpPhaseStatus();
    void onStatusPollTick();
    // What a phase reply changes on the model and panel, previous being the phase before it.
    void runPhaseActions(qint32 code, qint32 previous);
    // The initialisation phase: the model back to its start and the panel with it.
    void resetModelAndPanel();
    // Empty texts, button-face buttons, the selected menu buttons highlighted.
    void resetPanelControls();
    void preparePanelForConfiguration();
    void showSoftwareExposureButton();

    // ---- rad_technique.cpp
    void setUpTechnique();
    // One step command of a technique value: what every Up, Down, OneUp... of a value sends.
    void step(const StepCommands& commands, StepKind kind);
    // A number in the shortest decimal text that reads back as the same number, no exponent.
    static QString shortestDecimal(double value);
    // Whether an "MX" or "MXS" value (mas, read from it) is an mAs to show; keeps it when it is.
    bool acceptMAS(QByteArrayView value, std::optional<double> mas);
    // The calibration page for the extended-memory parameter nn of an "E" report; false when
    // nn is no parameter number.
    bool selectExtendedParameter(QByteArrayView nn);
    void fmessFocus(QByteArrayView value, bool large);

    // ---- errors_warnings.cpp
    void setUpErrorsWarnings();
    // One handler for the seven warning labels: which label, which event.
    void showWarningLabel(QByteArrayView value, int label,
                          void (BrontixSerialEvents::*event)(bool));
    // The four technique read-outs back to their kept texts.
    void restoreTechniqueReadouts();
    void highlightThreePointIfActive();
    void onWarningTick();
    void onBlinkingTick();
    void onBlinkingOffTick();
    void onBlinkTick();
    std::unique_ptr<Timer> tmrWarning;
    std::unique_ptr<Timer> tmrBlinking;
    std::unique_ptr<Timer> tmrBlinkingOff;

    // ---- service_modes.cpp
    // The control groups switched together when a service mode starts or ends.
    void enableTechniqueControls(bool on);
    void enableFluoroControls(bool on);
    void enableCalibrationControls(bool on);
    void resetDigitalAEC();

    // ---- counters_dose.cpp
    void showDose(QByteArrayView value, void (BrontixSerialEvents::*event)(const QString&));
    void sendRemotePositioner(const QByteArray& subcodeAndData);

    // ---- aec.cpp
    // The density button element that shows generator density step d, and the step that a
    // button element stands for: the generator's steps are centred on "0", halves go to even.
    qint64 densityButtonFor(qint64 d) const;
    qint64 densityStepFor(qint64 button) const;
    // A field's button on the page that shows it now: configuration or AEC page.
    PanelItem* aecFieldButton(int field) const;
    void setAecField(int field, bool on);

    // ---- fluoroscopy.cpp
    void setUpFluoroscopy();
    // Resends a fluoroscopy kVp single step until the generator reports the new kVp.
    std::unique_ptr<Timer> tmrAutorepFlKVP;
    void onAutorepFlKVPTick();
    void startFlKVPStepWait(bool up);
    void endFlKVPStepWait();

    // ---- apr.cpp
    // The density a text member sends: the button element moved onto the generator's scale,
    // a half kept as it is.
    double aprDensity(double button) const;
    void sendAPR(const QByteArray& message, QByteArrayView entry, bool textMember,
                 bool longTimeout);

    // ---- panel_input.cpp
    // Creates the confirm and dismiss timers.
    void setUpPanelInput();
    // A press-and-hold whose condition has been met: the immediate step now, then the slow step
    // ten times and the fast step until the release. What each held button sends is a Hold of
    // the table in panel_input.cpp.
    void startAutoRepeat(PanelStep immediate, PanelStep slow, int slowInterval, PanelStep fast,
                         int fastInterval);
    void hold(const Hold& h);
    void onAutoRepeatTick();
    // What every release does: the repeat stops and the status poll may send again.
    void stopAutoRepeat();
    // panel_input_aec_fluoro.cpp
    bool anyAecFieldOn() const;
    // "DSI", "CINE" and "DSA": the working modes of the digital AEC controls.
    bool digitalWorkingMode() const;
    void prepareCalibrationPageForAutocal();
    void onConfirmTick();
    void onDismissTick();
    void endDismiss();
    void askAutocalAnswerAgain();

    AutoRepeatState autoRepeat_;
    AutocalSequenceState autocalSequence_;
    std::unique_ptr<Timer> tmrConfirm;
    std::unique_ptr<Timer> tmrDismiss;
};
