#pragma once

#include <QString>
#include <QtGlobal>

// What the console's sequences ask of the generator link: its commands (each goes on the line
// as the link control sends it) and the few states they read back. The link's events reach the
// sequences as calls from the console, which connects them.
namespace console {

class ConsoleLink {
public:
    virtual ~ConsoleLink() = default;

    // ---- the line and the poll ------------------------------------------------------------------
    virtual bool PortOpen() const = 0;
    virtual void setPortOpen(bool open) = 0;
    virtual quint32 PortLosses() const = 0;
    // The port's number, the device behind it and why it last failed to open ("" after a
    // good open).
    virtual qint16 port() const = 0;
    virtual QString portDevice() const = 0;
    virtual QString lastPortError() const = 0;
    // The device went away and is tried again.
    virtual bool PortReconnecting() const = 0;
    virtual int queuedMessages() const = 0;
    virtual bool StatusUpdateEnable() const = 0;
    virtual void setStatusUpdateEnable(bool on) = 0;
    // The exposure enable (true) or disable (false).
    virtual void setRXEnable(bool status) = 0;
    virtual void GeneratorPhaseRequest() = 0;
    virtual void setEventEnabled(bool on) = 0;
    virtual void setDebugActive(bool on) = 0;
    virtual void setHandshaking(bool on) = 0;
    virtual void setFromGUI(bool on) = 0;

    // ---- the refresh ----------------------------------------------------------------------------
    virtual void FlRefresh() = 0;
    virtual void RADRefresh() = 0;
    virtual void TMReq() = 0;
    virtual void GeneratorSoftwareVersionRequest() = 0;

    // ---- the service modes ----------------------------------------------------------------------
    virtual bool TempUserMode() const = 0;
    virtual void setTempUserMode(bool on) = 0;
    virtual void Configuration(bool status) = 0;
    virtual void calibration(bool status) = 0;
    virtual void Autocalibration(bool status) = 0;
    virtual void Workstation(qint32 workstation) = 0;
    virtual void ToggleCalibrationFeature() = 0;
    virtual void ToggleAutocalibrationFeature() = 0;
    virtual void AutocalRetry(bool status) = 0;
    // The auto calibration retry option of temp.ini.
    virtual bool AutocalibrationRetry() const = 0;
    virtual void ResetError() = 0;

    // ---- the calibration display ----------------------------------------------------------------
    virtual void MAUp() = 0;
    virtual void MADown() = 0;
    virtual void ToggleFocus() = 0;
    virtual void Flush() = 0;
    virtual bool SmallFocus() const = 0;
    virtual bool LargeFocus() const = 0;
    // The focus overlap option of temp.ini.
    virtual bool SolapeFocos() const = 0;
    // 0 the mA stations, otherwise an extended memory location.
    virtual qint32 CalibrationType() const = 0;
    virtual qint16 CalibrationParameter() const = 0;

    // ---- the exposure counters ------------------------------------------------------------------
    virtual void ReadExposureCounter(qint32 counter, bool withAck) = 0;
    virtual void ResetExposureCounter(qint32 counter) = 0;
    // The third tube option of temp.ini.
    virtual bool ThirdTube() const = 0;

    // ---- the positioners ------------------------------------------------------------------------
    virtual void SendMessage(const QString& message, qint16 phases, bool withAck) = 0;
    virtual void URSEnterServiceMode(qint16 status) = 0;
    virtual void URSCalibrationGet() = 0;
    virtual void URSADCRequest() = 0;
    virtual void URSCalibrationSet(const QString& calibration) = 0;
    virtual void URSSetNewRemoteSID(qint16 sid) = 0;
    virtual void URSGetStoredSID() = 0;
};

} // namespace console
