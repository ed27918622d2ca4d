/*
 * Lets code written against ConsoleLink drive a BrontixSerialV3_07_MDC1 without knowing that
 * class. Calls go through synchronously, with arguments and results unchanged, and the adapter
 * keeps no copy of any setting. A value read back is therefore what the link control holds at that
 * moment, not what was last asked for.
 */
#pragma once

#include "console/flow/console_link.h"
#include "link/brontix_serial.h"

namespace console {

// The console's sequences' link: the link control itself, each call passed on as it is.
class LinkAdapter final : public ConsoleLink {
public:
    // The link control is borrowed, not owned: it must outlive the adapter.
    explicit LinkAdapter(BrontixSerialV3_07_MDC1& link) : link_(link) {}

    bool PortOpen() const override { return link_.PortOpen(); }
    // Returns nothing, so success shows only by reading PortOpen() afterwards; Startup::PortOpen
    // does so and starts its retry timer when the port stayed closed.
    void setPortOpen(bool open) override { link_.setPortOpen(open); }
    quint32 PortLosses() const override { return link_.PortLosses(); }
    // Startup puts this number into its text: 3 gives "COM3 ".
    qint16 port() const override { return link_.port(); }
    QString portDevice() const override { return link_.portDevice(); }
    // May be empty: Startup then hides the error description instead of showing a blank one.
    QString lastPortError() const override { return link_.lastPortError(); }
    bool PortReconnecting() const override { return link_.PortReconnecting(); }
    int queuedMessages() const override { return link_.queuedMessages(); }
    bool StatusUpdateEnable() const override { return link_.StatusUpdateEnable(); }
    void setStatusUpdateEnable(bool on) override { link_.setStatusUpdateEnable(on); }
    void setRXEnable(bool status) override { link_.setRXEnable(status); }
    // Startup::portReady asks for the phase first and switches the status updates on after it.
    void GeneratorPhaseRequest() override { link_.GeneratorPhaseRequest(); }
    void setEventEnabled(bool on) override { link_.setEventEnabled(on); }
    void setDebugActive(bool on) override { link_.setDebugActive(on); }
    void setHandshaking(bool on) override { link_.setHandshaking(on); }
    void setFromGUI(bool on) override { link_.setFromGUI(on); }
    void FlRefresh() override { link_.FlRefresh(); }
    void RADRefresh() override { link_.RADRefresh(); }
    void TMReq() override { link_.TMReq(); }
    void GeneratorSoftwareVersionRequest() override { link_.GeneratorSoftwareVersionRequest(); }
    bool TempUserMode() const override { return link_.TempUserMode(); }
    // A request that can be refused: UserMode::endUserMode passes false, then reads TempUserMode()
    // to learn whether the end is still pending. A remembered value here would hide the refusal.
    void setTempUserMode(bool on) override { link_.setTempUserMode(on); }
    void Configuration(bool status) override { link_.Configuration(status); }
    void calibration(bool status) override { link_.calibration(status); }
    void Autocalibration(bool status) override { link_.Autocalibration(status); }
    void Workstation(qint32 workstation) override { link_.Workstation(workstation); }
    void ToggleCalibrationFeature() override { link_.ToggleCalibrationFeature(); }
    void ToggleAutocalibrationFeature() override { link_.ToggleAutocalibrationFeature(); }
    void AutocalRetry(bool status) override { link_.AutocalRetry(status); }
    bool AutocalibrationRetry() const override { return link_.AutocalibrationRetry(); }
    void ResetError() override { link_.ResetError(); }
    void MAUp() override { link_.MAUp(); }
    void MADown() override { link_.MADown(); }
    void ToggleFocus() override { link_.ToggleFocus(); }
    void Flush() override { link_.Flush(); }
    // Small and large focus are two separate answers; nothing here makes one exclude the other.
    bool SmallFocus() const override { return link_.SmallFocus(); }
    bool LargeFocus() const override { return link_.LargeFocus(); }
    bool SolapeFocos() const override { return link_.SolapeFocos(); }
    qint32 CalibrationType() const override { return link_.CalibrationType(); }
    qint16 CalibrationParameter() const override { return link_.CalibrationParameter(); }
    // No default for withAck is declared here, so a call made through this class has to state it.
    void ReadExposureCounter(qint32 counter, bool withAck) override {
        link_.ReadExposureCounter(counter, withAck);
    }
    void ResetExposureCounter(qint32 counter) override { link_.ResetExposureCounter(counter); }
    bool ThirdTube() const override { return link_.ThirdTube(); }
    void SendMessage(const QString& message, qint16 phases, bool withAck) override {
        link_.SendMessage(message, phases, withAck);
    }
    // Takes a number where Configuration and calibration take a bool, and hands it on unconverted.
    void URSEnterServiceMode(qint16 status) override { link_.URSEnterServiceMode(status); }
    void URSCalibrationGet() override { link_.URSCalibrationGet(); }
    void URSADCRequest() override { link_.URSADCRequest(); }
    // The text is neither parsed nor checked on the way.
    void URSCalibrationSet(const QString& calibration) override {
        link_.URSCalibrationSet(calibration);
    }
    void URSSetNewRemoteSID(qint16 sid) override { link_.URSSetNewRemoteSID(sid); }
    void URSGetStoredSID() override { link_.URSGetStoredSID(); }

private:
    // A reference, so there is no null case to handle, and the adapter stays bound to one link
    // control for its whole life.
    BrontixSerialV3_07_MDC1& link_;
};

} // namespace console
