/*
 * Forwards console calls one for one to a generator model, so the sequences can work against the
 * ConsoleLink interface without depending on the model's type. Arguments and results pass through
 * unchanged, and nothing is cached, checked or queued here. Order and timing are therefore up to
 * the callers: manual calibration, for example, spaces its calls with its own timers.
 */
#pragma once

#include "console/flow/console_link.h"
#include "link/model/generator_model.h"

namespace console {

// The console's sequences' link: the link control's generator model, each call passed on as the
// link control passes it.
class ModelLink final : public ConsoleLink {
public:
    // Keeps a reference and takes no ownership: the model must outlive this object.
    explicit ModelLink(GeneratorModel& model) : model_(model) {}

    bool PortOpen() const override { return model_.PortOpen(); }
    void setPortOpen(bool open) override { model_.setPortOpen(open); }
    quint32 PortLosses() const override { return model_.PortLosses(); }
    qint16 port() const override { return model_.port(); }
    QString portDevice() const override { return model_.portDevice(); }
    QString lastPortError() const override { return model_.lastPortError(); }
    bool PortReconnecting() const override { return model_.PortReconnecting(); }
    int queuedMessages() const override { return model_.queuedMessages(); }
    bool StatusUpdateEnable() const override { return model_.StatusUpdateEnable(); }
    // A plain on/off value with no nesting count at this level. Manual calibration turns it off
    // when an entry or leave begins and on again in the closing ticks, so an early return added
    // between the two must restore it.
    void setStatusUpdateEnable(bool on) override { model_.setStatusUpdateEnable(on); }
    void setRXEnable(bool status) override { model_.setRXEnable(status); }
    // Phase tracking repeats this from its watch timer for as long as the last reported phase is
    // 1, and stops the timer at another phase.
    void GeneratorPhaseRequest() override { model_.GeneratorPhaseRequest(); }
    void setEventEnabled(bool on) override { model_.setEventEnabled(on); }
    void setDebugActive(bool on) override { model_.setDebugActive(on); }
    void setHandshaking(bool on) override { model_.setHandshaking(on); }
    void setFromGUI(bool on) override { model_.setFromGUI(on); }
    void FlRefresh() override { model_.FlRefresh(); }
    void RADRefresh() override { model_.RADRefresh(); }
    void TMReq() override { model_.TMReq(); }
    void GeneratorSoftwareVersionRequest() override { model_.GeneratorSoftwareVersionRequest(); }
    bool TempUserMode() const override { return model_.TempUserMode(); }
    void setTempUserMode(bool on) override { model_.setTempUserMode(on); }
    void Configuration(bool status) override { model_.Configuration(status); }
    // Manual calibration sends false once per leave, on the first tick; the 4000 ms ticks after it
    // only check whether ConsoleMode is back to 2.
    void calibration(bool status) override { model_.calibration(status); }
    void Autocalibration(bool status) override { model_.Autocalibration(status); }
    void Workstation(qint32 workstation) override { model_.Workstation(workstation); }
    // Carries no target state, unlike calibration(bool), so a repeated call is not a harmless
    // resend. Manual calibration makes it once per entry, after Workstation: with the panel
    // confirmed at 0 ms, Workstation goes out at about 1000 ms, this at 2000 ms, and the result is
    // judged at 4500 ms.
    void ToggleCalibrationFeature() override { model_.ToggleCalibrationFeature(); }
    void ToggleAutocalibrationFeature() override { model_.ToggleAutocalibrationFeature(); }
    void AutocalRetry(bool status) override { model_.AutocalRetry(status); }
    bool AutocalibrationRetry() const override { return model_.AutocalibrationRetry(); }
    void ResetError() override { model_.ResetError(); }
    void MAUp() override { model_.MAUp(); }
    void MADown() override { model_.MADown(); }
    void ToggleFocus() override { model_.ToggleFocus(); }
    void Flush() override { model_.Flush(); }
    bool SmallFocus() const override { return model_.SmallFocus(); }
    bool LargeFocus() const override { return model_.LargeFocus(); }
    bool SolapeFocos() const override { return model_.SolapeFocos(); }
    qint32 CalibrationType() const override { return model_.CalibrationType(); }
    qint16 CalibrationParameter() const override { return model_.CalibrationParameter(); }
    void ReadExposureCounter(qint32 counter, bool withAck) override {
        model_.ReadExposureCounter(counter, withAck);
    }
    void ResetExposureCounter(qint32 counter) override { model_.ResetExposureCounter(counter); }
    bool ThirdTube() const override { return model_.ThirdTube(); }
    void SendMessage(const QString& message, qint16 phases, bool withAck) override {
        model_.SendMessage(message, phases, withAck);
    }
    void URSEnterServiceMode(qint16 status) override { model_.URSEnterServiceMode(status); }
    void URSCalibrationGet() override { model_.URSCalibrationGet(); }
    void URSADCRequest() override { model_.URSADCRequest(); }
    void URSCalibrationSet(const QString& calibration) override {
        model_.URSCalibrationSet(calibration);
    }
    void URSSetNewRemoteSID(qint16 sid) override { model_.URSSetNewRemoteSID(sid); }
    void URSGetStoredSID() override { model_.URSGetStoredSID(); }

private:
    // Being a reference, it cannot be reseated, which also rules out assigning one ModelLink to
    // another.
    GeneratorModel& model_;
};

} // namespace console
