/*
 * Runs the configuration and calibration side of the generator: it sends the commands, applies the
 * replies and switches groups of panel controls. Most commands change no state here; the reply
 * handlers do, in service_, on the panel and through events. The working-mode reply does the most,
 * as it can switch the fluoroscopy controls and drop the digital AEC selection. The auto
 * calibration state kept here also tells the kVp handlers how to treat their values.
 */
#include "link/model/generator_model.h"
#include "link/model/readout.h"

#include "platform/numeric.h"


#include <algorithm>
#include <array>

namespace {

QByteArray flag(bool on) {
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

const std::array<QString, 8>& workingModeNames() {
    // The index is the working mode number the generator reports, so the order must not change;
    // the two limits below count on it too. The array is built on first use and shared after that.
    static const std::array<QString, 8> names{QStringLiteral("Direct"),  QStringLiteral("Bucky 1"),
                                              QStringLiteral("Bucky 2"), QStringLiteral("STD Tomo"),
                                              QStringLiteral("STD RF"),  QStringLiteral("DSI"),
                                              QStringLiteral("CINE"),    QStringLiteral("DSA")};
    return names;
}

// From "STD Tomo" on, the working modes use fluoroscopy; from "DSI" on, digital AEC.
constexpr qint32 FirstFluoroWorkingMode = 3;
constexpr qint32 FirstDigitalWorkingMode = 5;

// Must be true before workingModeNames() is indexed with a reported number: 0 to 7 have names, 8
// and negative numbers do not.
bool hasName(qint32 wm) {
    return wm >= 0 && wm < static_cast<qint32>(workingModeNames().size());
}

void enableAll(std::initializer_list<PanelItem*> controls, bool on) {
    for (PanelItem* w : controls)
        w->setEnabled(on);
}

void clearTexts(std::initializer_list<PanelItem*> controls) {
    for (PanelItem* w : controls)
        w->setText(QString());
}

} // namespace

// ---- commands ------------------------------------------------------------------------------

void GeneratorModel::Configuration(bool status, bool WithACK) {
    sendCommand("CF", flag(status), withAck(WithACK));
}

void GeneratorModel::DefaultConfiguration(bool WithACK) {
    sendCommand("CFD", {}, withAck(WithACK));
}

void GeneratorModel::ConfTubeUp() {
    sendCommand("TU+", {}, transmit_.handshaking);
}

void GeneratorModel::ConfTubeDown() {
    sendCommand("TU-", {}, transmit_.handshaking);
}

void GeneratorModel::ConfWorkingModeUp() {
    sendCommand("WM+", {}, transmit_.handshaking);
}

void GeneratorModel::ConfWorkingModeDown() {
    sendCommand("WM-", {}, transmit_.handshaking);
}

void GeneratorModel::ConfICUp() {
    sendCommand("IC+", {}, transmit_.handshaking);
}

void GeneratorModel::ConfICDown() {
    sendCommand("IC-", {}, transmit_.handshaking);
}

void GeneratorModel::ConfKVTrackingUp() {
    sendCommand("KVT+", {}, transmit_.handshaking);
}

void GeneratorModel::ConfKVTrackingDown() {
    sendCommand("KVT-", {}, transmit_.handshaking);
}

// The timeout is twice the retry interval, so 1000 gives 2000. It is limited to 32767 because it
// is passed on as a qint16. On entry the service menu opens right after the command is handed
// over, without waiting for a reply; leaving closes nothing here.
void GeneratorModel::calibration(bool status, bool WithACK) {
    // Entering or leaving calibration takes the generator longer than an ordinary command.
    const int timeout = std::clamp(2 * static_cast<int>(transmit_.retriesInterval), 0, 32767);
    sendCommand("CA", flag(status), withAck(WithACK), static_cast<qint16>(timeout));
    if (status) {
        items_.ShowServiceMenu();
        items_.SelectServicePage(1);
    }
}

// autocalState does not change here; fmessAutocalibration sets it when the generator answers.
void GeneratorModel::Autocalibration(bool status, bool WithACK) {
    // Start and stop go ahead of anything still queued.
    sendCommand("CAU", flag(status), withAck(WithACK), 1000, true);
}

void GeneratorModel::AutocalRetry(bool status) {
    sendCommand("CAR", flag(status), transmit_.handshaking);
}

// The four value steps pass no acknowledgement choice, so the defaults of sendCommand apply even
// with handshaking on.
void GeneratorModel::CalibrationValueUp() {
    sendCommand("C+");
}

void GeneratorModel::CalibrationValueUpUp() {
    sendCommand("C++");
}

void GeneratorModel::CalibrationValueDown() {
    sendCommand("C-");
}

void GeneratorModel::CalibrationValueDownDown() {
    sendCommand("C--");
}

void GeneratorModel::CalibrationValueStore(bool WithACK) {
    sendCommand("CS", {}, withAck(WithACK));
}

void GeneratorModel::CalibrationValueRead() {
    sendCommand("CR", {}, transmit_.handshaking);
}

void GeneratorModel::CalibrationSetFocus(bool WithACK) {
    sendCommand("CO", {}, withAck(WithACK));
}

// The maximum is the largest number the given bits can hold, 1023 for 10 bits. Other sizes keep
// the present range. Selecting an extended parameter sets the same maximum, so the later call
// wins.
void GeneratorModel::setCalibrationDataSize(qint32 bits) {
    switch (bits) {
    case 8:
        items_.sldCalValue->setMaximum(255);
        break;
    case 10:
        items_.sldCalValue->setMaximum(1023);
        break;
    case 12:
        items_.sldCalValue->setMaximum(4095);
        break;
    default:
        break;
    }
}

qint32 GeneratorModel::AutocalState() const {
    return service_.autocalState;
}

qint32 GeneratorModel::WorkingMode() const {
    return service_.workingMode;
}

// ---- replies -------------------------------------------------------------------------------

void GeneratorModel::fmessConfTube(QByteArrayView value) {
    const auto tube = numeric::toDouble(value);
    // Shown in mode 8 only; in other modes the reply has no effect. The number is written back in
    // its shortest form, so "1.0" appears as "1".
    if (tube && phase_.operatingMode == 8)
        items_.txtCfgTube->setText(shortestDecimal(*tube));
}

void GeneratorModel::fmessConfWM(QByteArrayView value) {
    const auto wm = numeric::toInt16(value);
    if (!wm)
        return;
    // The event goes out for every number that can be read, including one without a name.
    if (settings_.eventEnabled)
        emit events_->WorkingModeChange(*wm);
    PanelItems& p = items_;
    if (phase_.operatingMode == 8) {
        // In mode 8 the name belongs to the configuration read-out, so the ordinary one is
        // emptied. The fluoroscopy controls are left as they are there.
        p.txtWorkingMode->setText(QString());
        if (hasName(*wm))
            p.txtCfgWorkingMode->setText(workingModeNames()[*wm]);
    } else if (hasName(*wm)) {
        p.txtWorkingMode->setText(workingModeNames()[*wm]);
        // Mode 4, "STD RF", enables the fluoroscopy controls; mode 2, "Bucky 2", disables them and
        // empties their read-outs. A number without a name touches neither.
        enableFluoroControls(*wm >= FirstFluoroWorkingMode);
    }
    // Leaving the digital modes leaves no digital AEC selection behind.
    if (*wm < FirstDigitalWorkingMode && service_.workingMode >= FirstDigitalWorkingMode)
        resetDigitalAEC();
    // Stored last, because the test above needs the former mode to notice the change: 7 to 2
    // resets the digital AEC, 2 to 1 does not.
    service_.workingMode = *wm;
}

void GeneratorModel::fmessConfIC(QByteArrayView value) {
    const auto ic = numeric::toDouble(value);
    if (ic && phase_.operatingMode == 8)
        items_.txtCfgAECIC->setText(shortestDecimal(*ic));
}

void GeneratorModel::fmessCalibrationValue(QByteArrayView value) {
    // Text that is not numeric leaves both read-out and slider alone. A numeric value that gives
    // no qint32 is shown, but the slider stays where it was.
    if (!numeric::isNumeric(value))
        return;
    readout::show(items_.txtCalValue, value);
    const auto v = numeric::toInt32(value);
    if (!v)
        return;
    // The slider keeps both within its range.
    items_.sldCalValue->setValue(*v);
    items_.sldCalValue->setSelectionLength(*v);
}

void GeneratorModel::fmessAutocalibration(QByteArrayView value) {
    const auto v = numeric::toDouble(value);
    if (!v)
        return;
    const bool running = *v != 0;
    PanelItems& p = items_;
    if (running) {
        p.cmbAutocalibration->highlight();
        // With state 4 fmessKVPDisplay takes kVp replies during mA calibration as progress and no
        // longer as kVp values.
        service_.autocalState = 4;
    } else {
        p.cmbAutocalibration->buttonFace();
        service_.autocalState = 0;
    }
    // The answer settles any open question, so both buttons go. They are enabled while hidden, so
    // they can be used when next shown.
    for (PanelItem* b : {p.cmbAutocalConfirm, p.cmbAutocalDismiss}) {
        b->setEnabled(true);
        b->hide();
    }
    // State, buttons and this flag are all up to date before the event, so a slot that runs at
    // once sees the new situation. The event does not depend on settings_.eventEnabled.
    service_.autocalAcknowledged = true;
    emit events_->AutocalibrationACK(running);
}

void GeneratorModel::fmessAutocalRetry(QByteArrayView value) {
    if (const auto v = numeric::toDouble(value))
        emit events_->AutocalRetry(*v != 0);
}

// ---- control groups ------------------------------------------------------------------------

void GeneratorModel::enableTechniqueControls(bool on) {
    PanelItems& p = items_;
    enableAll({p.cmbKVPUp, p.cmbKVPDown, p.cmbMAUp, p.cmbMADown, p.cmbMASUp, p.cmbMASDown,
               p.cmbMSUp, p.cmbMSDown, p.cmbToggleFocus, p.comboReadExposureCounter,
               p.cmbReadExposureCounter, p.cmbDoseReset, p.cmbDoseLastExposure,
               p.cmbDoseAccumulated},
              on);
    // The read-outs are emptied when enabling as well as when disabling; the values in technique_
    // are not touched.
    clearTexts({p.txtKVp, p.txtMA, p.txtMAS, p.txtMS, p.txtFocus, p.txtExposureCounter});
}

void GeneratorModel::enableFluoroControls(bool on) {
    PanelItems& p = items_;
    enableAll({p.cmbFlPPSUp, p.cmbFlPPSDown, p.cmbFlKVPUp, p.cmbFlKVPDown, p.cmbToggleABS,
               p.cmbFlHighDose, p.cmbFlMAUp, p.cmbFlMADown, p.cmbContrastUp, p.cmbContrastDown,
               p.cmbFlKVPTracking, p.cmbKVPTrackingUp, p.cmbKVPTrackingDown},
              on);
    for (PanelItem* b : p.cmbFlMag)
        b->setEnabled(on);
    // Here the read-outs are emptied only when disabling, so a repeated enable from fmessConfWM
    // leaves the shown values in place.
    if (!on)
        clearTexts(
            {p.txtFlPPS, p.txtFlKVP, p.txtFlMA, p.txtFlTime, p.txtFlContrast, p.txtFlKVPTracking});
}

void GeneratorModel::enableCalibrationControls(bool on) {
    PanelItems& p = items_;
    // Slider position and selection go back to 0 together, whether the controls are switched on or
    // off, just as fmessCalibrationValue moves both together.
    p.sldCalValue->setValue(0);
    p.sldCalValue->setSelectionLength(0);
    enableAll({p.cmbKVPCalUp, p.cmbKVPCalDown, p.cmbMACalUp, p.cmbMACalDown, p.cmbMSCalUp,
               p.cmbMSCalDown, p.cmbMASCalUp, p.cmbMASCalDown, p.cmbToggleFocusCal,
               p.cmbStoreCalValue, p.cmbCalValueUp, p.cmbCalValueDown, p.cmbAutocalibration,
               p.comboResetExposureCounter, p.cmbResetExposureCounter},
              on);
    // Open confirmations are withdrawn in either direction, so none outlasts a change of state.
    for (PanelItem* b : {p.cmbAutocalConfirm, p.cmbAutocalDismiss, p.cmbToggleFocusConfirm,
                           p.cmbToggleFocusDismiss})
        b->hide();
    if (!on)
        clearTexts(
            {p.txtKVPCal, p.txtMACal, p.txtMASCal, p.txtMSCal, p.txtCalValue, p.txtFocusCal});

    // Running on its own, only the frame for resetting the exposure counter is hidden. The rest of
    // the method is for the embedded case.
    if (!settings_.fromGUI) {
        p.fraResetExposureCounter->hide();
        return;
    }
    // Embedded in the console, which runs calibration from its own screen.
    p.cmbCalibration->hide();
    // Has to come after the enabling above, which treats this button like the others. From here on
    // the settings no longer depend on the argument.
    p.cmbAutocalibration->hide();
    // Of the service page only the calibration value and the exposure counter reset stay usable;
    // the buttons that lead to other pages are disabled.
    p.fraServiceMenu->setEnabled(false);
    p.fraCalValue->setEnabled(true);
    p.fraResetExposureCounter->setEnabled(true);
    for (PanelItem* b : p.cmbServiceMenu)
        b->setEnabled(false);
    p.cmbGotoMainMenu->setEnabled(false);
    for (PanelItem* b : p.cmbWS)
        b->setEnabled(false);
    p.cmbMinimize->hide();
    p.cmbResetError->hide();
}

void GeneratorModel::resetDigitalAEC() {
    // Flags and buttons are reset together so that the panel cannot show a selection the model no
    // longer holds. No command is sent.
    aec_.photomultiplier = false;
    aec_.digitalAec = false;
    PanelItems& p = items_;
    p.cmbPhotomultiplier->buttonFace();
    for (PanelItem* b : p.cmbDAECDensity)
        b->buttonFace();
    p.cmbDigitalAEC->buttonFace();
}
