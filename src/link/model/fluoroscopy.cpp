#include "link/brontix_serial.h"
#include "link/model/readout.h"
#include "link/model/wire_format.h"
#include "platform/numeric.h"
#include "ui/controls.h"

namespace {

constexpr int FlKVPResendMs = 750;
constexpr int FlKVPResends = 5;
constexpr int SlowPollMs = 10000;
constexpr qint32 NormalOperationMode = 2;
constexpr qint32 ConfigurationMode = 8;
constexpr qint32 LastTrackingFormula = 8;

void paint(PanelItem* button, bool on) {
    if (!button)
        return;
    if (on)
        button->highlight();
    else
        button->buttonFace();
}

QByteArrayView withoutLeadingSpaces(QByteArrayView value) {
    qsizetype i = 0;
    while (i < value.size() && value[i] == ' ')
        ++i;
    return value.sliced(i);
}

// A switch reply ("0" or non-zero), or nothing when the value is not a number.
std::optional<bool> switchValue(QByteArrayView value) {
    const std::optional<double> v = numeric::toDouble(value);
    if (!v)
        return std::nullopt;
    return *v != 0;
}

const char* contrastCaption(qint32 contrast) {
    switch (contrast) {
    case 0:
        return "Low";
    case 1:
        return "High";
    case 2:
        return "VeryHigh";
    default:
        return nullptr;
    }
}

} // namespace

void BrontixSerialV3_07_MDC1::setUpFluoroscopy() {
    tmrAutorepFlKVP = platform_.clock->createTimer(QStringLiteral("tmrAutorepFlKVP"));
    tmrAutorepFlKVP->setInterval(FlKVPResendMs);
    tmrAutorepFlKVP->onTick([this] { onAutorepFlKVPTick(); });
}

// ---- kVp step wait -----------------------------------------------------------------------------

void BrontixSerialV3_07_MDC1::startFlKVPStepWait(bool up) {
    FluoroState& f = fluoro_;
    bool& waiting = up ? f.stepUpWaiting : f.stepDownWaiting;
    if (waiting && tmrAutorepFlKVP->isActive())
        return;
    tmrAutorepFlKVP->restart(FlKVPResendMs);
    waiting = true;
    f.resendsLeft = FlKVPResends;
}

void BrontixSerialV3_07_MDC1::endFlKVPStepWait() {
    tmrAutorepFlKVP->stop();
    fluoro_.stepDownWaiting = fluoro_.stepUpWaiting = fluoro_.setWaiting = false;
}

void BrontixSerialV3_07_MDC1::onAutorepFlKVPTick() {
    FluoroState& f = fluoro_;
    if (f.resendsLeft <= 0) {
        // The generator never reported the new kVp; the wait is over, so the next single step
        // starts a wait of its own.
        endFlKVPStepWait();
        return;
    }
    --f.resendsLeft;
    if (f.stepDownWaiting)
        FlKVPOneDown();
    else if (f.stepUpWaiting)
        FlKVPOneUp();
    else if (f.setWaiting)
        setFlKVP(f.pendingKvp);
}

// ---- Replies -----------------------------------------------------------------------------------

void BrontixSerialV3_07_MDC1::fmessFlKVPValue(QByteArrayView value) {
    const std::optional<qint16> kvp = numeric::toInt16(value);
    if (!kvp)
        return;
    FluoroState& f = fluoro_;
    readout::store(f.kvpDisplay, withoutLeadingSpaces(value));
    f.kvp = *kvp;
    const QString shown = readout::show(items_.txtFlKVP, f.kvpDisplay);
    if (f.stepDownWaiting || f.stepUpWaiting || f.setWaiting)
        endFlKVPStepWait();
    if (settings_.eventEnabled)
        emit events_->FlKVPChangeValue(readout::sameOr(shown, value));
}

void BrontixSerialV3_07_MDC1::fmessFlKVPDisplay(QByteArrayView value) {
    FluoroState& f = fluoro_;
    if (value == f.kvpDisplay)
        return;
    readout::store(f.kvpDisplay, withoutLeadingSpaces(value));
    f.kvp = numeric::toInt16(f.kvpDisplay).value_or(0);
    const QString shown = readout::show(items_.txtFlKVP, f.kvpDisplay);
    if (settings_.eventEnabled)
        emit events_->FlKVPChangeDisplay(readout::sameOr(shown, value));
}

void BrontixSerialV3_07_MDC1::fmessFlTimeValue(QByteArrayView value) {
    const std::optional<qint16> time = numeric::toInt16(value);
    FluoroState& f = fluoro_;
    if (!time || value == f.timeDisplay)
        return;
    readout::store(f.timeDisplay, withoutLeadingSpaces(value));
    f.time = *time;
    const QString shown = readout::show(items_.txtFlTime, f.timeDisplay);
    if (settings_.eventEnabled)
        emit events_->FlTimeChangeValue(readout::sameOr(shown, value));
}

void BrontixSerialV3_07_MDC1::fmessFlTimeDisplay(QByteArrayView value) {
    FluoroState& f = fluoro_;
    if (value == f.timeDisplay)
        return;
    readout::store(f.timeDisplay, withoutLeadingSpaces(value));
    f.time = numeric::toInt16(f.timeDisplay).value_or(0);
    const QString shown = readout::show(items_.txtFlTime, f.timeDisplay);
    if (settings_.eventEnabled)
        emit events_->FlTimeChangeDisplay(readout::sameOr(shown, value));
}

void BrontixSerialV3_07_MDC1::fmessFlPPSValue(QByteArrayView value) {
    const std::optional<qint16> pps = numeric::toInt16(value);
    if (!pps)
        return;
    FluoroState& f = fluoro_;
    readout::store(f.ppsDisplay, value);
    f.pps = *pps;
    f.continuous = *pps == 0;
    paint(items_.cmbFlContinuous, f.continuous);
    const QString shown = readout::show(items_.txtFlPPS, f.ppsDisplay);
    if (settings_.eventEnabled)
        emit events_->FLPPSChangeValue(shown);
}

void BrontixSerialV3_07_MDC1::fmessFlPPSDisplay(QByteArrayView value) {
    FluoroState& f = fluoro_;
    readout::store(f.ppsDisplay, value);
    const std::optional<qint16> pps = numeric::toInt16(value);
    f.pps = pps.value_or(0);
    f.continuous = pps && *pps == 0;
    paint(items_.cmbFlContinuous, f.continuous);
    const QString shown = readout::show(items_.txtFlPPS, f.ppsDisplay);
    if (settings_.eventEnabled)
        emit events_->FlPPSChangeDisplay(shown);
}

void BrontixSerialV3_07_MDC1::fmessFlMA(QByteArrayView value) {
    // The generator reports tenths of a milliampere; the panel shows whole ones.
    const std::optional<double> tenths = numeric::toDouble(value);
    if (!tenths)
        return;
    const std::optional<qint16> mA = numeric::roundToInt16(*tenths / 10.0);
    if (!mA)
        return;
    fluoro_.mA = *mA;
    readout::show(items_.txtFlMA, readout::ShortText() << *mA);
    if (settings_.eventEnabled)
        emit events_->FlMAChangeValue(QString::fromLatin1(value));
}

void BrontixSerialV3_07_MDC1::fmessFlMADisplay(QByteArrayView value) {
    fluoro_.mA = numeric::toInt16(value).value_or(0);
    readout::show(items_.txtFlMA, readout::ShortText() << fluoro_.mA);
    if (settings_.eventEnabled)
        emit events_->FlMAChangeDisplay(QString::fromLatin1(value));
}

void BrontixSerialV3_07_MDC1::fmessFlABS(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    if (!on || *on == fluoro_.abs)
        return;
    fluoro_.abs = *on;
    if (settings_.eventEnabled)
        emit events_->FlABSChange(*on);
    paint(items_.cmbToggleABS, *on);
}

void BrontixSerialV3_07_MDC1::fmessFlMAG(QByteArrayView value) {
    if (!numeric::isNumeric(value))
        return;
    const std::optional<int> mag = wire::digitAt(value, 0);
    if (!mag || *mag >= static_cast<int>(fluoro_.magnification.size()))
        return;
    const auto at = static_cast<size_t>(*mag);
    const bool on = wire::onAt(value, 1);
    if (fluoro_.magnification[at] == on)
        return;
    fluoro_.magnification[at] = on;
    if (settings_.eventEnabled)
        emit events_->FlMagChange(*mag, on);
    // The last magnification state has no button.
    if (at < items_.cmbFlMag.size())
        paint(items_.cmbFlMag[at], on);
}

void BrontixSerialV3_07_MDC1::fmessFlHighDose(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    if (!on || *on == fluoro_.highDose)
        return;
    fluoro_.highDose = *on;
    if (settings_.eventEnabled)
        emit events_->FlHighDoseChange(*on);
    paint(items_.cmbFlHighDose, *on);
}

void BrontixSerialV3_07_MDC1::fmessFlAlarm(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    if (!on || *on == fluoro_.alarm)
        return;
    fluoro_.alarm = *on;
    if (settings_.eventEnabled)
        emit events_->FlAlarmChange(*on);
    // The reset button lights up while there is no alarm to reset.
    paint(items_.cmbFluoroAlarmReset, !*on);
}

void BrontixSerialV3_07_MDC1::fmessFlContrast(QByteArrayView value) {
    const std::optional<int> contrast = wire::digitAt(value, 0);
    if (!contrast)
        return;
    const std::optional<double> status = numeric::toDouble(value.sliced(1));
    if (!status)
        return;
    if (*contrast == fluoro_.contrast)
        return;
    fluoro_.contrast = *contrast;
    if (*status == 0)
        return;
    const char* caption = contrastCaption(*contrast);
    if (!caption)
        return;
    if (settings_.eventEnabled)
        emit events_->FlContrastChange(*contrast);
    readout::show(items_.txtFlContrast, QLatin1StringView(caption));
}

void BrontixSerialV3_07_MDC1::fmessFLKVPTracking(QByteArrayView value) {
    const std::optional<qint16> formula = numeric::toInt16(value);
    if (!formula)
        return;
    const qint16 t = *formula;
    FluoroState& f = fluoro_;
    if (phase_.operatingMode == NormalOperationMode) {
        if (t != 0) {
            readout::show(items_.txtFlKVPTracking, readout::ShortText() << t);
            paint(items_.cmbFlKVPTracking, true);
            f.trackingOn = true;
            f.trackingFormula = t;
        } else {
            // Switching off keeps the formula, so that the toggle can switch it on again.
            paint(items_.cmbFlKVPTracking, false);
            items_.txtFlKVPTracking->setText(QString());
            f.trackingOn = false;
        }
        if (settings_.eventEnabled)
            emit events_->FlKVPTracking(t);
    } else if (phase_.operatingMode == ConfigurationMode) {
        readout::ShortText shown;
        if (t != 0)
            shown << t;
        readout::show(items_.txtCfgKVTracking, shown);
    }
}

void BrontixSerialV3_07_MDC1::fmessFlExposureStatus(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    if (!on)
        return;
    if (settings_.eventEnabled)
        emit events_->FlExposureStatusChange(*on);
}

void BrontixSerialV3_07_MDC1::fmessFlDetected(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    if (!on)
        return;
    settings_.generatorType = *on ? 1 : 0;
    if (phase_.operatingMode == ConfigurationMode)
        items_.txtRAD_RF->setText(*on ? QStringLiteral("RF") : QStringLiteral("RAD"));
    if (settings_.eventEnabled)
        emit events_->GeneratorTypeChange(settings_.generatorType);
}

// ---- Commands ----------------------------------------------------------------------------------

void BrontixSerialV3_07_MDC1::FlKVPUp() {
    sendCommand("FLK+");
}

void BrontixSerialV3_07_MDC1::FlKVPUpUp() {
    sendCommand("FLK++");
}

void BrontixSerialV3_07_MDC1::FlKVPDown() {
    sendCommand("FLK-");
}

void BrontixSerialV3_07_MDC1::FlKVPDownDown() {
    sendCommand("FLK--");
}

void BrontixSerialV3_07_MDC1::FlKVPOneUp() {
    if (!transmit_.handshaking) {
        sendCommand("FLK+");
        return;
    }
    // A step the phase refuses is refused again at every resend: no wait for its answer.
    if (!sendCommand("FLKU", {}, true))
        endFlKVPStepWait();
    else if (transmit_.flkvpDoubleHandshaking)
        startFlKVPStepWait(true);
}

void BrontixSerialV3_07_MDC1::FlKVPOneDown() {
    if (!transmit_.handshaking) {
        sendCommand("FLK-");
        return;
    }
    if (!sendCommand("FLKD", {}, true))
        endFlKVPStepWait();
    else if (transmit_.flkvpDoubleHandshaking)
        startFlKVPStepWait(false);
}

void BrontixSerialV3_07_MDC1::FlKVPRequest() {
    sendCommand("FLK?", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::setFlKVP(qint16 value) {
    fluoro_.kvp = value;
    sendCommand("FLK", wire::padded(value, 3), withAck(false));
}

void BrontixSerialV3_07_MDC1::FlRefresh(bool WithACK) {
    sendCommand("FLF", {}, withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::FlTimeRequest() {
    sendCommand("FLT?", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlTimeReset(bool WithACK) {
    sendCommand("FLR", {}, withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::FlAlarmReset(bool WithACK) {
    sendCommand("FLAR", {}, withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::FlPPSNext() {
    sendCommand("FLP", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlPPSUp() {
    sendCommand("FLP+", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlPPSDown() {
    sendCommand("FLP-", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlPPSOneUp() {
    sendCommand(transmit_.handshaking ? "FLPU" : "FLP+", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlPPSOneDown() {
    sendCommand(transmit_.handshaking ? "FLPD" : "FLP-", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlPPSReq() {
    sendCommand("FLP?", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::SetFlPPS(qint16 newPPS) {
    sendCommand("FLP", wire::padded(newPPS, 2), withAck(false));
}

void BrontixSerialV3_07_MDC1::FlContinuousToggle() {
    const FluoroState& f = fluoro_;
    if (!f.continuous)
        SetFlPPS(0);
    else if (f.pps != 0)
        SetFlPPS(f.pps);
    else
        FlPPSNext();
}

void BrontixSerialV3_07_MDC1::FlABSToggle() {
    sendCommand("FLA");
}

void BrontixSerialV3_07_MDC1::SetFlABS(bool NewValue, bool WithACK) {
    sendCommand("FLA", wire::flag(NewValue), withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::FlABSReq() {
    sendCommand("FLA?", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlMagnification(qint32 Mag, bool WithACK) {
    sendCommand("FLM", QByteArray::number(Mag), withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::FlMAUp() {
    sendCommand("FLMA+");
}

void BrontixSerialV3_07_MDC1::FlMADown() {
    sendCommand("FLMA-");
}

void BrontixSerialV3_07_MDC1::FlMAOneUp() {
    sendCommand(transmit_.handshaking ? "FLMAU" : "FLMA+", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlMAOneDown() {
    // The generator takes the single-step form downwards with or without handshaking.
    sendCommand("FLMAD", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlHighDose(bool WithACK) {
    sendCommand("FLHD", {}, withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::SetFlHighDose(bool NewValue, bool WithACK) {
    sendCommand("FLHD", wire::flag(NewValue), withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::FlContrastUp() {
    sendCommand("FLC+", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlContrastDown() {
    sendCommand("FLC-", {}, withAck(false));
}

void BrontixSerialV3_07_MDC1::FlContrast(qint32 Contrast, bool WithACK) {
    sendCommand("FLC", QByteArray::number(Contrast), withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::FlKVPTracking(qint32 Tracking, bool WithACK) {
    sendCommand("KVT", QByteArray::number(Tracking), withAck(WithACK));
}

void BrontixSerialV3_07_MDC1::FlKVPToggleKVPTracking() {
    FlKVPTracking(fluoro_.trackingOn ? 0 : fluoro_.trackingFormula, false);
}

void BrontixSerialV3_07_MDC1::FlKVPTrackingUp() {
    FluoroState& f = fluoro_;
    if (f.trackingOn) {
        sendCommand("KVT+", {}, withAck(false));
        return;
    }
    // While tracking is off the formula is only chosen here, for the toggle to switch on.
    if (f.trackingFormula >= LastTrackingFormula)
        return;
    ++f.trackingFormula;
    readout::show(items_.txtFlKVPTracking, readout::ShortText() << f.trackingFormula);
}

void BrontixSerialV3_07_MDC1::FlKVPTrackingDown() {
    FluoroState& f = fluoro_;
    if (f.trackingOn) {
        sendCommand("KVT-", {}, withAck(false));
        return;
    }
    if (f.trackingFormula < 2)
        return;
    --f.trackingFormula;
    readout::show(items_.txtFlKVPTracking, readout::ShortText() << f.trackingFormula);
}

void BrontixSerialV3_07_MDC1::KVPTrackingFormula(qint32 formula, qint16 a, qint16 b, qint16 mA,
                                                 qint16 ms) {
    // The download takes the generator a while; the status poll waits meanwhile.
    timerStatusUpdate->restart(SlowPollMs);
    const QByteArray value = QByteArray::number(formula) + "A" + wire::padded(a, 3) + "B" +
                             wire::padded(b, 2) + "MA" + wire::padded(mA, 5) + "MS" +
                             wire::padded(ms, 5);
    sendCommand("KVTF", value, withAck(false));
}

// ---- State -------------------------------------------------------------------------------------

qint16 BrontixSerialV3_07_MDC1::FlKVP() const {
    return fluoro_.kvp;
}

QString BrontixSerialV3_07_MDC1::FlKVPDisplay() const {
    return latin1(fluoro_.kvpDisplay);
}

qint16 BrontixSerialV3_07_MDC1::FlTime() const {
    return fluoro_.time;
}

QString BrontixSerialV3_07_MDC1::FlTimeDisplay() const {
    return latin1(fluoro_.timeDisplay);
}

qint16 BrontixSerialV3_07_MDC1::FlPPS() const {
    return fluoro_.pps;
}

QString BrontixSerialV3_07_MDC1::FlPPSDisplay() const {
    return latin1(fluoro_.ppsDisplay);
}

qint32 BrontixSerialV3_07_MDC1::FlKVPTrackingActive() const {
    return fluoro_.trackingOn ? 0 : fluoro_.trackingFormula;
}
