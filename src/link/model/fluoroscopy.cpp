/*
 * Keeps the fluoroscopy state in step with the generator. Replies are parsed, stored in the shared
 * FluoroState, shown on the panel and raised as events when these are enabled. Commands go out
 * through sendCommand or the shared step function, and apart from a few values set at once the
 * state follows the replies. A single kVp step can add a wait, in which a timer repeats the step
 * until a kVp value reply arrives, the resends run out or the command is refused. The setup must
 * run before such a step or reply, since both use that timer.
 */
#include "link/model/generator_model.h"
#include "link/model/readout.h"
#include "link/model/wire_format.h"
#include "platform/numeric.h"

namespace {

constexpr int FlKVPResendMs = 750;
// Five resends at 750 ms reach 3750 ms; the sixth tick, at 4500 ms, finds none left and ends the
// wait.
constexpr int FlKVPResends = 5;
constexpr int SlowPollMs = 10000;
constexpr qint32 NormalOperationMode = 2;
constexpr qint32 ConfigurationMode = 8;
constexpr qint32 LastTrackingFormula = 8;

// A null button is accepted, so a handler can paint a control that the panel does not have.
void paint(PanelItem* button, bool on) {
    if (!button)
        return;
    if (on)
        button->highlight();
    else
        button->buttonFace();
}

// Returns a view into the caller's bytes, so it is valid only as long as they are. " 75" gives
// "75", and a value made of spaces gives an empty view.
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

// Null stands for a contrast without a caption, so the result must be tested before use.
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

void GeneratorModel::setUpFluoroscopy() {
    tmrAutorepFlKVP = platform_.clock->createTimer(QStringLiteral("tmrAutorepFlKVP"));
    tmrAutorepFlKVP->setInterval(FlKVPResendMs);
    tmrAutorepFlKVP->onTick([this] { onAutorepFlKVPTick(); });
}

// ---- kVp step wait -----------------------------------------------------------------------------

void GeneratorModel::startFlKVPStepWait(bool up) {
    FluoroState& f = fluoro_;
    bool& waiting = up ? f.stepUpWaiting : f.stepDownWaiting;
    // Each resend comes back here through FlKVPOneUp or FlKVPOneDown. Returning while the same
    // direction is waiting lets the count run down; otherwise it would be refilled to five at each
    // tick and the resends would not end.
    if (waiting && tmrAutorepFlKVP->isActive())
        return;
    tmrAutorepFlKVP->restart(FlKVPResendMs);
    waiting = true;
    f.resendsLeft = FlKVPResends;
}

void GeneratorModel::endFlKVPStepWait() {
    tmrAutorepFlKVP->stop();
    // The flags are cleared together with the timer, because the tick picks its command from them
    // and a later kVp value reply tests them.
    fluoro_.stepDownWaiting = fluoro_.stepUpWaiting = fluoro_.setWaiting = false;
}

void GeneratorModel::onAutorepFlKVPTick() {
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

void GeneratorModel::fmessFlKVPValue(QByteArrayView value) {
    const std::optional<qint16> kvp = numeric::toInt16(value);
    if (!kvp)
        return;
    FluoroState& f = fluoro_;
    readout::store(f.kvpDisplay, withoutLeadingSpaces(value));
    f.kvp = *kvp;
    const QString& shown = readout::show(items_.txtFlKVP, f.kvpDisplay);
    // This reply confirms the step. The display reply below leaves the wait running.
    if (f.stepDownWaiting || f.stepUpWaiting || f.setWaiting)
        endFlKVPStepWait();
    if (settings_.eventEnabled)
        emit events_->FlKVPChangeValue(readout::sameOr(shown, value));
}

void GeneratorModel::fmessFlKVPDisplay(QByteArrayView value) {
    FluoroState& f = fluoro_;
    // A repeated text ends here, without repainting the read-out or raising a second event.
    if (readout::same(f.kvpDisplay, value))
        return;
    readout::store(f.kvpDisplay, withoutLeadingSpaces(value));
    // Text that is not a number is still displayed, and the numeric value then becomes 0.
    f.kvp = numeric::toInt16(f.kvpDisplay).value_or(0);
    const QString& shown = readout::show(items_.txtFlKVP, f.kvpDisplay);
    if (settings_.eventEnabled)
        emit events_->FlKVPChangeDisplay(readout::sameOr(shown, value));
}

void GeneratorModel::fmessFlTimeValue(QByteArrayView value) {
    const std::optional<qint16> time = numeric::toInt16(value);
    FluoroState& f = fluoro_;
    // A time equal to the stored text is dropped. The kVp value above is processed even when
    // repeated, because it must also end a step wait.
    if (!time || value == f.timeDisplay)
        return;
    readout::store(f.timeDisplay, withoutLeadingSpaces(value));
    f.time = *time;
    const QString& shown = readout::show(items_.txtFlTime, f.timeDisplay);
    if (settings_.eventEnabled)
        emit events_->FlTimeChangeValue(readout::sameOr(shown, value));
}

void GeneratorModel::fmessFlTimeDisplay(QByteArrayView value) {
    FluoroState& f = fluoro_;
    if (readout::same(f.timeDisplay, value))
        return;
    readout::store(f.timeDisplay, withoutLeadingSpaces(value));
    f.time = numeric::toInt16(f.timeDisplay).value_or(0);
    const QString& shown = readout::show(items_.txtFlTime, f.timeDisplay);
    if (settings_.eventEnabled)
        emit events_->FlTimeChangeDisplay(readout::sameOr(shown, value));
}

void GeneratorModel::fmessFlPPSValue(QByteArrayView value) {
    const std::optional<qint16> pps = numeric::toInt16(value);
    if (!pps)
        return;
    FluoroState& f = fluoro_;
    readout::store(f.ppsDisplay, value);
    f.pps = *pps;
    // Rate 0 means continuous fluoroscopy, so one reply drives both the button and the rate
    // read-out.
    f.continuous = *pps == 0;
    paint(items_.cmbFlContinuous, f.continuous);
    const QString& shown = readout::show(items_.txtFlPPS, f.ppsDisplay);
    if (settings_.eventEnabled)
        emit events_->FLPPSChangeValue(QString(shown));
}

void GeneratorModel::fmessFlPPSDisplay(QByteArrayView value) {
    FluoroState& f = fluoro_;
    readout::store(f.ppsDisplay, value);
    const std::optional<qint16> pps = numeric::toInt16(value);
    f.pps = pps.value_or(0);
    // A text that is no number also leaves the rate at 0, so continuous is decided from the parse
    // result: "0" turns it on, such a text turns it off.
    f.continuous = pps && *pps == 0;
    paint(items_.cmbFlContinuous, f.continuous);
    const QString& shown = readout::show(items_.txtFlPPS, f.ppsDisplay);
    if (settings_.eventEnabled)
        emit events_->FlPPSChangeDisplay(QString(shown));
}

void GeneratorModel::fmessFlMA(QByteArrayView value) {
    // The generator reports tenths of a milliampere; the panel shows whole ones.
    const std::optional<double> tenths = numeric::toDouble(value);
    if (!tenths)
        return;
    // "32" becomes 3.2 and is stored and shown as 3, while the event below still carries the text
    // in tenths, "32". A result that does not fit 16 bits is dropped.
    const std::optional<qint16> mA = numeric::roundToInt16(*tenths / 10.0);
    if (!mA)
        return;
    fluoro_.mA = *mA;
    readout::show(items_.txtFlMA, readout::ShortText() << *mA);
    if (settings_.eventEnabled)
        emit events_->FlMAChangeValue(QString::fromLatin1(value));
}

void GeneratorModel::fmessFlMADisplay(QByteArrayView value) {
    // There is no division by ten here, unlike in fmessFlMA: "32" is stored and shown as 32. Text
    // that is not a number gives 0.
    fluoro_.mA = numeric::toInt16(value).value_or(0);
    readout::show(items_.txtFlMA, readout::ShortText() << fluoro_.mA);
    if (settings_.eventEnabled)
        emit events_->FlMAChangeDisplay(QString::fromLatin1(value));
}

void GeneratorModel::fmessFlABS(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    // Repeats stop here, so the event marks a change of state and is not raised for each reply.
    if (!on || *on == fluoro_.abs)
        return;
    fluoro_.abs = *on;
    if (settings_.eventEnabled)
        emit events_->FlABSChange(*on);
    paint(items_.cmbToggleABS, *on);
}

void GeneratorModel::fmessFlMAG(QByteArrayView value) {
    if (!numeric::isNumeric(value))
        return;
    // The first digit selects the magnification and the second character its state: "21" addresses
    // entry 2 and switches it on. The bound check protects the array index below.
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

void GeneratorModel::fmessFlHighDose(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    if (!on || *on == fluoro_.highDose)
        return;
    fluoro_.highDose = *on;
    if (settings_.eventEnabled)
        emit events_->FlHighDoseChange(*on);
    paint(items_.cmbFlHighDose, *on);
}

void GeneratorModel::fmessFlAlarm(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    if (!on || *on == fluoro_.alarm)
        return;
    fluoro_.alarm = *on;
    if (settings_.eventEnabled)
        emit events_->FlAlarmChange(*on);
    // The reset button lights up while there is no alarm to reset.
    paint(items_.cmbFluoroAlarmReset, !*on);
}

void GeneratorModel::fmessFlContrast(QByteArrayView value) {
    const std::optional<int> contrast = wire::digitAt(value, 0);
    if (!contrast)
        return;
    // The first character is the contrast and the rest its status: "21" is contrast 2 with status
    // 1 and shows "VeryHigh". The digit found above guarantees that there is a character to slice
    // off.
    const std::optional<double> status = numeric::toDouble(value.sliced(1));
    if (!status)
        return;
    if (*contrast == fluoro_.contrast)
        return;
    fluoro_.contrast = *contrast;
    if (*status == 0)
        return;
    const char* caption = contrastCaption(*contrast);
    // Digits 3 to 9 have been stored above but raise no event and leave the read-out unchanged.
    if (!caption)
        return;
    if (settings_.eventEnabled)
        emit events_->FlContrastChange(*contrast);
    readout::show(items_.txtFlContrast, QLatin1StringView(caption));
}

void GeneratorModel::fmessFLKVPTracking(QByteArrayView value) {
    const std::optional<qint16> formula = numeric::toInt16(value);
    if (!formula)
        return;
    const qint16 t = *formula;
    FluoroState& f = fluoro_;
    // The operating mode decides what the reply is for: in mode 2 it updates the running tracking
    // state, in mode 8 it fills just the configuration field, and in other modes it is ignored.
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
        // Stays empty for 0, so the configuration field is cleared instead of showing a zero.
        readout::ShortText shown;
        if (t != 0)
            shown << t;
        readout::show(items_.txtCfgKVTracking, shown);
    }
}

void GeneratorModel::fmessFlExposureStatus(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    if (!on)
        return;
    if (settings_.eventEnabled)
        emit events_->FlExposureStatusChange(*on);
}

void GeneratorModel::fmessFlDetected(QByteArrayView value) {
    const std::optional<bool> on = switchValue(value);
    if (!on)
        return;
    // Stored as 1 for "RF" and 0 for "RAD" whatever the mode; the text field is written just in
    // configuration mode.
    settings_.generatorType = *on ? 1 : 0;
    if (phase_.operatingMode == ConfigurationMode)
        items_.txtRAD_RF->setText(*on ? QStringLiteral("RF") : QStringLiteral("RAD"));
    if (settings_.eventEnabled)
        emit events_->GeneratorTypeChange(settings_.generatorType);
}

// ---- Commands ----------------------------------------------------------------------------------

void GeneratorModel::FlKVPUp() {
    // The other kVp steps go through the shared step function. FlKVPOneUp and FlKVPOneDown send
    // their own commands, because they may need the resend wait.
    step(steps::FlKVp, StepKind::Up);
}

void GeneratorModel::FlKVPUpUp() {
    step(steps::FlKVp, StepKind::UpUp);
}

void GeneratorModel::FlKVPDown() {
    step(steps::FlKVp, StepKind::Down);
}

void GeneratorModel::FlKVPDownDown() {
    step(steps::FlKVp, StepKind::DownDown);
}

void GeneratorModel::FlKVPOneUp() {
    // Without handshaking the step is sent once and nothing waits for it. With it, a different
    // command is sent with acknowledgement, and double handshaking adds the wait for the new kVp
    // value.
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

void GeneratorModel::FlKVPOneDown() {
    if (!transmit_.handshaking) {
        sendCommand("FLK-");
        return;
    }
    // As in FlKVPOneUp; the false passed below selects the down flag, which makes the timer repeat
    // this method.
    if (!sendCommand("FLKD", {}, true))
        endFlKVPStepWait();
    else if (transmit_.flkvpDoubleHandshaking)
        startFlKVPStepWait(false);
}

void GeneratorModel::FlKVPRequest() {
    step(steps::FlKVp, StepKind::Request);
}

void GeneratorModel::setFlKVP(qint16 value) {
    // Stored before the reply, so FlKVP() returns the requested value at once; the next numeric
    // kVp value reply replaces it with the reported one.
    fluoro_.kvp = value;
    sendCommand("FLK", wire::padded(value, 3), withAck(false));
}

void GeneratorModel::FlRefresh(bool WithACK) {
    sendCommand("FLF", {}, withAck(WithACK));
}

void GeneratorModel::FlTimeRequest() {
    sendCommand("FLT?", {}, withAck(false));
}

void GeneratorModel::FlTimeReset(bool WithACK) {
    sendCommand("FLR", {}, withAck(WithACK));
}

void GeneratorModel::FlAlarmReset(bool WithACK) {
    sendCommand("FLAR", {}, withAck(WithACK));
}

void GeneratorModel::FlPPSNext() {
    // The bare command carries no rate; SetFlPPS sends the same letters with a rate padded to two
    // places.
    sendCommand("FLP", {}, withAck(false));
}

void GeneratorModel::FlPPSUp() {
    step(steps::FlPPS, StepKind::Up);
}

void GeneratorModel::FlPPSDown() {
    step(steps::FlPPS, StepKind::Down);
}

void GeneratorModel::FlPPSOneUp() {
    step(steps::FlPPS, StepKind::OneUp);
}

void GeneratorModel::FlPPSOneDown() {
    step(steps::FlPPS, StepKind::OneDown);
}

void GeneratorModel::FlPPSReq() {
    step(steps::FlPPS, StepKind::Request);
}

void GeneratorModel::SetFlPPS(qint16 newPPS) {
    sendCommand("FLP", wire::padded(newPPS, 2), withAck(false));
}

void GeneratorModel::FlContinuousToggle() {
    const FluoroState& f = fluoro_;
    // Rate 0 requests continuous. If that is on already and the stored rate is 0, there is no rate
    // to go back to, so the next one is requested.
    if (!f.continuous)
        SetFlPPS(0);
    else if (f.pps != 0)
        SetFlPPS(f.pps);
    else
        FlPPSNext();
}

void GeneratorModel::FlABSToggle() {
    // Without a value the command names no target state; SetFlABS sends the same letters with an
    // explicit one.
    sendCommand("FLA");
}

void GeneratorModel::SetFlABS(bool NewValue, bool WithACK) {
    sendCommand("FLA", wire::flag(NewValue), withAck(WithACK));
}

void GeneratorModel::FlABSReq() {
    sendCommand("FLA?", {}, withAck(false));
}

void GeneratorModel::FlMagnification(qint32 Mag, bool WithACK) {
    sendCommand("FLM", QByteArray::number(Mag), withAck(WithACK));
}

void GeneratorModel::FlMAUp() {
    step(steps::FlMA, StepKind::Up);
}

void GeneratorModel::FlMADown() {
    step(steps::FlMA, StepKind::Down);
}

void GeneratorModel::FlMAOneUp() {
    step(steps::FlMA, StepKind::OneUp);
}

void GeneratorModel::FlMAOneDown() {
    step(steps::FlMA, StepKind::OneDown);
}

void GeneratorModel::FlHighDose(bool WithACK) {
    sendCommand("FLHD", {}, withAck(WithACK));
}

void GeneratorModel::SetFlHighDose(bool NewValue, bool WithACK) {
    sendCommand("FLHD", wire::flag(NewValue), withAck(WithACK));
}

void GeneratorModel::FlContrastUp() {
    sendCommand("FLC+", {}, withAck(false));
}

void GeneratorModel::FlContrastDown() {
    sendCommand("FLC-", {}, withAck(false));
}

void GeneratorModel::FlContrast(qint32 Contrast, bool WithACK) {
    sendCommand("FLC", QByteArray::number(Contrast), withAck(WithACK));
}

void GeneratorModel::FlKVPTracking(qint32 Tracking, bool WithACK) {
    sendCommand("KVT", QByteArray::number(Tracking), withAck(WithACK));
}

void GeneratorModel::FlKVPToggleKVPTracking() {
    // With formula 3 running this sends 0; the reply to that keeps 3 in the state, so the next
    // call sends 3 again.
    FlKVPTracking(fluoro_.trackingOn ? 0 : fluoro_.trackingFormula, false);
}

void GeneratorModel::FlKVPTrackingUp() {
    FluoroState& f = fluoro_;
    // While tracking runs the generator does the stepping, and the formula kept here changes with
    // its reply.
    if (f.trackingOn) {
        sendCommand("KVT+", {}, withAck(false));
        return;
    }
    // While tracking is off the formula is only chosen here, for the toggle to switch on.
    if (f.trackingFormula >= LastTrackingFormula)
        return;
    // The check above makes 8 the highest choice: 7 becomes 8, and 8 has already returned.
    ++f.trackingFormula;
    readout::show(items_.txtFlKVPTracking, readout::ShortText() << f.trackingFormula);
}

void GeneratorModel::FlKVPTrackingDown() {
    FluoroState& f = fluoro_;
    if (f.trackingOn) {
        sendCommand("KVT-", {}, withAck(false));
        return;
    }
    // Formula 1 is the lowest choice, because 0 is the value that switches tracking off.
    if (f.trackingFormula < 2)
        return;
    --f.trackingFormula;
    readout::show(items_.txtFlKVPTracking, readout::ShortText() << f.trackingFormula);
}

void GeneratorModel::KVPTrackingFormula(qint32 formula, qint16 a, qint16 b, qint16 mA,
                                                 qint16 ms) {
    // The download takes the generator a while; the status poll waits meanwhile.
    timerStatusUpdate->restart(SlowPollMs);
    // The formula number comes first, then each value after its own marker, padded to 3, 2, 5 and
    // 5 places. A changed order or width would alter the command the generator receives.
    const QByteArray value = QByteArray::number(formula) + "A" + wire::padded(a, 3) + "B" +
                             wire::padded(b, 2) + "MA" + wire::padded(mA, 5) + "MS" +
                             wire::padded(ms, 5);
    sendCommand("KVTF", value, withAck(false));
}

// ---- State -------------------------------------------------------------------------------------

qint16 GeneratorModel::FlKVP() const {
    return fluoro_.kvp;
}

QString GeneratorModel::FlKVPDisplay() const {
    return latin1(fluoro_.kvpDisplay);
}

qint16 GeneratorModel::FlTime() const {
    return fluoro_.time;
}

QString GeneratorModel::FlTimeDisplay() const {
    return latin1(fluoro_.timeDisplay);
}

qint16 GeneratorModel::FlPPS() const {
    // A result of 0 covers both continuous fluoroscopy and a display text that was not a number.
    return fluoro_.pps;
}

QString GeneratorModel::FlPPSDisplay() const {
    return latin1(fluoro_.ppsDisplay);
}

qint32 GeneratorModel::FlKVPTrackingActive() const {
    return fluoro_.trackingOn ? 0 : fluoro_.trackingFormula;
}
