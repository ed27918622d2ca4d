#include "link/brontix_serial.h"
#include "link/model/readout.h"

#include "platform/numeric.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

QByteArray flag(bool on) {
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

const std::array<QString, 8>& workingModeNames() {
    static const std::array<QString, 8> names{QStringLiteral("Direct"),  QStringLiteral("Bucky 1"),
                                              QStringLiteral("Bucky 2"), QStringLiteral("STD Tomo"),
                                              QStringLiteral("STD RF"),  QStringLiteral("DSI"),
                                              QStringLiteral("CINE"),    QStringLiteral("DSA")};
    return names;
}

// From "STD Tomo" on, the working modes use fluoroscopy; from "DSI" on, digital AEC.
constexpr qint32 FirstFluoroWorkingMode = 3;
constexpr qint32 FirstDigitalWorkingMode = 5;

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

void BrontixSerialV3_07_MDC1::Configuration(bool status, bool WithACK) {
    sendCommand("CF", flag(status), withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::DefaultConfiguration(bool WithACK) {
    sendCommand("CFD", {}, withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::ConfTubeUp() {
    sendCommand("TU+", {}, transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::ConfTubeDown() {
    sendCommand("TU-", {}, transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::ConfWorkingModeUp() {
    sendCommand("WM+", {}, transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::ConfWorkingModeDown() {
    sendCommand("WM-", {}, transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::ConfICUp() {
    sendCommand("IC+", {}, transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::ConfICDown() {
    sendCommand("IC-", {}, transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::ConfKVTrackingUp() {
    sendCommand("KVT+", {}, transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::ConfKVTrackingDown() {
    sendCommand("KVT-", {}, transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::calibration(bool status, bool WithACK) {
    // Entering or leaving calibration takes the generator longer than an ordinary command.
    const int timeout = std::clamp(2 * static_cast<int>(transmit_.retriesInterval), 0, 32767);
    sendCommand("CA", flag(status), withAck(WithACK), static_cast<qint16>(timeout));
    if (status) {
        items_.ShowServiceMenu();
        items_.SelectServicePage(1);
    }
}

void BrontixSerialV3_07_MDC1::Autocalibration(bool status, bool WithACK) {
    // Start and stop go ahead of anything still queued.
    sendCommand("CAU", flag(status), withAck(WithACK), 1000, true);
}

void BrontixSerialV3_07_MDC1::AutocalRetry(bool status) {
    sendCommand("CAR", flag(status), transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::CalibrationValueUp() {
    sendCommand("C+");
}

void BrontixSerialV3_07_MDC1::CalibrationValueUpUp() {
    sendCommand("C++");
}

void BrontixSerialV3_07_MDC1::CalibrationValueDown() {
    sendCommand("C-");
}

void BrontixSerialV3_07_MDC1::CalibrationValueDownDown() {
    sendCommand("C--");
}

void BrontixSerialV3_07_MDC1::CalibrationValueStore(bool WithACK) {
    sendCommand("CS", {}, withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::CalibrationValueRead() {
    sendCommand("CR", {}, transmit_.handshaking);
}

void BrontixSerialV3_07_MDC1::CalibrationSetFocus(bool WithACK) {
    sendCommand("CO", {}, withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::setCalibrationDataSize(qint32 bits) {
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

qint32 BrontixSerialV3_07_MDC1::AutocalState() const {
    return service_.autocalState;
}

qint32 BrontixSerialV3_07_MDC1::WorkingMode() const {
    return service_.workingMode;
}

// ---- replies -------------------------------------------------------------------------------

void BrontixSerialV3_07_MDC1::fmessConfTube(QByteArrayView value) {
    const auto tube = numeric::toDouble(value);
    if (tube && phase_.operatingMode == 8)
        items_.txtCfgTube->setText(shortestDecimal(*tube));
}

void BrontixSerialV3_07_MDC1::fmessConfWM(QByteArrayView value) {
    const auto wm = numeric::toInt16(value);
    if (!wm)
        return;
    if (settings_.eventEnabled)
        emit events_->WorkingModeChange(*wm);
    PanelItems& p = items_;
    if (phase_.operatingMode == 8) {
        p.txtWorkingMode->setText(QString());
        if (hasName(*wm))
            p.txtCfgWorkingMode->setText(workingModeNames()[*wm]);
    } else if (hasName(*wm)) {
        p.txtWorkingMode->setText(workingModeNames()[*wm]);
        enableFluoroControls(*wm >= FirstFluoroWorkingMode);
    }
    // Leaving the digital modes leaves no digital AEC selection behind.
    if (*wm < FirstDigitalWorkingMode && service_.workingMode >= FirstDigitalWorkingMode)
        resetDigitalAEC();
    service_.workingMode = *wm;
}

void BrontixSerialV3_07_MDC1::fmessConfIC(QByteArrayView value) {
    const auto ic = numeric::toDouble(value);
    if (ic && phase_.operatingMode == 8)
        items_.txtCfgAECIC->setText(shortestDecimal(*ic));
}

void BrontixSerialV3_07_MDC1::fmessCalibrationValue(QByteArrayView value) {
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

void BrontixSerialV3_07_MDC1::fmessAutocalibration(QByteArrayView value) {
    const auto v = numeric::toDouble(value);
    if (!v)
        return;
    const bool running = *v != 0;
    PanelItems& p = items_;
    if (running) {
        p.cmbAutocalibration->highlight();
        service_.autocalState = 4;
    } else {
        p.cmbAutocalibration->buttonFace();
        service_.autocalState = 0;
    }
    for (PanelItem* b : {p.cmbAutocalConfirm, p.cmbAutocalDismiss}) {
        b->setEnabled(true);
        b->hide();
    }
    service_.autocalAcknowledged = true;
    emit events_->AutocalibrationACK(running);
}

void BrontixSerialV3_07_MDC1::fmessAutocalRetry(QByteArrayView value) {
    if (const auto v = numeric::toDouble(value))
        emit events_->AutocalRetry(*v != 0);
}

// ---- control groups ------------------------------------------------------------------------

void BrontixSerialV3_07_MDC1::enableTechniqueControls(bool on) {
    PanelItems& p = items_;
    enableAll({p.cmbKVPUp, p.cmbKVPDown, p.cmbMAUp, p.cmbMADown, p.cmbMASUp, p.cmbMASDown,
               p.cmbMSUp, p.cmbMSDown, p.cmbToggleFocus, p.comboReadExposureCounter,
               p.cmbReadExposureCounter, p.cmbDoseReset, p.cmbDoseLastExposure,
               p.cmbDoseAccumulated},
              on);
    clearTexts({p.txtKVp, p.txtMA, p.txtMAS, p.txtMS, p.txtFocus, p.txtExposureCounter});
}

void BrontixSerialV3_07_MDC1::enableFluoroControls(bool on) {
    PanelItems& p = items_;
    enableAll({p.cmbFlPPSUp, p.cmbFlPPSDown, p.cmbFlKVPUp, p.cmbFlKVPDown, p.cmbToggleABS,
               p.cmbFlHighDose, p.cmbFlMAUp, p.cmbFlMADown, p.cmbContrastUp, p.cmbContrastDown,
               p.cmbFlKVPTracking, p.cmbKVPTrackingUp, p.cmbKVPTrackingDown},
              on);
    for (PanelItem* b : p.cmbFlMag)
        b->setEnabled(on);
    if (!on)
        clearTexts(
            {p.txtFlPPS, p.txtFlKVP, p.txtFlMA, p.txtFlTime, p.txtFlContrast, p.txtFlKVPTracking});
}

void BrontixSerialV3_07_MDC1::enableCalibrationControls(bool on) {
    PanelItems& p = items_;
    p.sldCalValue->setValue(0);
    p.sldCalValue->setSelectionLength(0);
    enableAll({p.cmbKVPCalUp, p.cmbKVPCalDown, p.cmbMACalUp, p.cmbMACalDown, p.cmbMSCalUp,
               p.cmbMSCalDown, p.cmbMASCalUp, p.cmbMASCalDown, p.cmbToggleFocusCal,
               p.cmbStoreCalValue, p.cmbCalValueUp, p.cmbCalValueDown, p.cmbAutocalibration,
               p.comboResetExposureCounter, p.cmbResetExposureCounter},
              on);
    for (PanelItem* b : {p.cmbAutocalConfirm, p.cmbAutocalDismiss, p.cmbToggleFocusConfirm,
                           p.cmbToggleFocusDismiss})
        b->hide();
    if (!on)
        clearTexts(
            {p.txtKVPCal, p.txtMACal, p.txtMASCal, p.txtMSCal, p.txtCalValue, p.txtFocusCal});

    if (!settings_.fromGUI) {
        p.fraResetExposureCounter->hide();
        return;
    }
    // Embedded in the console, which runs calibration from its own screen.
    p.cmbCalibration->hide();
    p.cmbAutocalibration->hide();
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

void BrontixSerialV3_07_MDC1::resetDigitalAEC() {
    aec_.photomultiplier = false;
    aec_.digitalAec = false;
    PanelItems& p = items_;
    p.cmbPhotomultiplier->buttonFace();
    for (PanelItem* b : p.cmbDAECDensity)
        b->buttonFace();
    p.cmbDigitalAEC->buttonFace();
}
