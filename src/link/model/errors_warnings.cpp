/*
 * Turns the generator's error and warning replies into events and into what the panel shows. A
 * reply handler parses its value, drops what does not parse, updates the error state and raises an
 * event, in several cases subject to the event switch. A technique warning also marks read-outs in
 * the shared blink flags; two timers then blank and restore those fields for three seconds, while
 * a third ends the warning itself. The error button follows a separate blink timer, which the
 * constructor has to create before the setup here attaches its tick.
 */
#include "link/model/generator_model.h"
#include "link/model/readout.h"

#include "platform/numeric.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr int WarningMs = 3000;
constexpr int BlinkHalfPeriodMs = 500;
// Six half periods of 500 ms fit in this time: the fields are blanked at 500, shown at 1000, and
// so on until they are shown again at 3000.
constexpr int BlinkingTimeMs = 3000;

// "ER" 99 is dropped whole: it neither replaces nor re-reports the current error.
constexpr qint16 IgnoredErrorCode = 99;
// The technique warning numbers end here; anything above is not a technique warning.
constexpr qint32 LastWarning = 21;
// Equal to LastWarning, so it passes the range check and must be handled before the table, where
// it would fall into the default row.
constexpr qint32 NoDigitalWarningNumber = 21;
constexpr qint32 LastRatingWarning = 9;
// The technique mode whose button ("3P") takes part in the blinking.
constexpr qint32 ThreePointMode = 3;

// Which read-outs a technique warning makes blink, and whether it ends by itself.
enum Blink : unsigned { KVp = 1, MAs = 2, MA = 4, Ms = 8, ThreeP = 16 };
struct WarningRow {
    unsigned blinks;
    bool timed;
};

// Maps a warning number to its row; 14, for example, gives 1 | 4 | 8 = 13, so kVp, mA and ms blink
// and the warning ends after three seconds. Numbers 15 and 18 are timed but blink nothing.
WarningRow warningRow(qint32 warning) {
    switch (warning) {
    case 1:
    case 9:
    case 10:
        return {MAs, true};
    case 2:
        return {KVp | MAs, true};
    case 3:
    case 4:
    case 12:
        return {KVp, true};
    case 5:
    case 6:
        return {MA, true};
    case 7:
    case 8:
        return {Ms, true};
    case 11:
    case 13:
        return {KVp | MA, true};
    case 14:
        return {KVp | MA | Ms, true};
    case 15:
    case 18:
        return {0, true};
    case 16:
        return {MAs | ThreeP, true};
    case 19:
    case 20:
        return {MA | Ms, true};
    default: // 17, the reset 0 and negative numbers
        return {0, false};
    }
}

// The order of ErrorState::blink: kVp, mAs, mA, ms, 3P.
constexpr std::array<unsigned, 5> BlinkOrder{KVp, MAs, MA, Ms, ThreeP};
// Positions in BlinkOrder and so in ErrorState::blink. The two lists must change together, and the
// first four must also match the read-out order in onBlinkingTick.
enum BlinkIndex { KVpIndex, MAsIndex, MAIndex, MsIndex, ThreePIndex };

} // namespace

void GeneratorModel::setUpErrorsWarnings() {
    Clock* clock = platform_.clock;
    tmrWarning = clock->createTimer(QStringLiteral("tmrWarning"));
    tmrWarning->setInterval(WarningMs);
    tmrWarning->stop();
    tmrWarning->onTick([this] { onWarningTick(); });
    tmrBlinking = clock->createTimer(QStringLiteral("tmrBlinking"));
    tmrBlinking->setInterval(BlinkHalfPeriodMs);
    tmrBlinking->onTick([this] { onBlinkingTick(); });
    tmrBlinkingOff = clock->createTimer(QStringLiteral("tmrBlinkingOff"));
    tmrBlinkingOff->setInterval(BlinkingTimeMs);
    tmrBlinkingOff->onTick([this] { onBlinkingOffTick(); });
    tmrBlink->onTick([this] { onBlinkTick(); });
}

// ---- Commands -------------------------------------------------------------------------------

void GeneratorModel::ResetError(bool WithACK) {
    // Cleared here without waiting for the generator's reply, so the next blink tick can already
    // return the button to its normal look.
    errors_.currentErrorCode = 0;
    sendCommand("AR", {}, withAck(WithACK), 350);
}

void GeneratorModel::ResetNoAnswerFromGeneratorError() {
    resetNoAnswerCount();
}

void GeneratorModel::RatingPercentage() {
    sendCommand("RP?", {}, transmit_.handshaking, 350);
}

qint16 GeneratorModel::currentErrorCode() const {
    return errors_.currentErrorCode;
}

// ---- Errors ---------------------------------------------------------------------------------

void GeneratorModel::fmessERROR(QByteArrayView value) {
    if (numeric::isNumeric(value)) {
        const auto code = numeric::toInt16(value);
        if (!code || *code == IgnoredErrorCode)
            return;
        // Code 0 asks nothing new: the current error is reported again.
        if (*code != 0)
            errors_.currentErrorCode = *code;
        if (settings_.eventEnabled) {
            const qint16 current = errors_.currentErrorCode;
            emit events_->GeneratorERROR(current, errorCatalogue_->Description(current),
                                         errorCatalogue_->ErrorType(current));
        }
        return;
    }
    // A workstation interlock: "L" and two digits.
    if (value.size() < 3 || value.front() != 'L')
        return;
    // The size check above makes this slice valid; "L05" gives interlock 5, and characters after
    // the two digits are not looked at.
    const auto interlock = numeric::toInt16(value.sliced(1, 2));
    if (interlock && settings_.eventEnabled)
        emit events_->GeneratorWSInterlockERROR(*interlock);
}

void GeneratorModel::fmessERRORAEC(QByteArrayView value) {
    const auto code = numeric::toInt32(value);
    if (!code || !settings_.eventEnabled)
        return;
    if (*code != 0)
        emit events_->GeneratorAECError(*code);
    else
        emit events_->GeneratorERRORResetAck();
}

// ---- Warning labels -------------------------------------------------------------------------

void GeneratorModel::showWarningLabel(QByteArrayView value, int label,
                                               void (BrontixSerialEvents::*event)(bool)) {
    // Shared by the seven handlers below. The label number selects both the panel item and its
    // caption, so it must be valid in both lists; a non-zero value means the warning is on.
    const auto number = numeric::toDouble(value);
    if (!number)
        return;
    const bool status = *number != 0;
    if (settings_.eventEnabled)
        emit(events_.get()->*event)(status);
    PanelItem* shown = items_.warningLabel(label);
    // Hiding comes before the calibration check, so a warning that has ended disappears even while
    // that check would leave the label unchanged.
    if (!status) {
        shown->hide();
        return;
    }
    // While the auto calibration's confirm or dismiss is on its way the label is left as it is;
    // the container has the event.
    if (shown == items_.txtTubeOverloadWarning && service_.autocalState == 2)
        return;
    shown->setText(PanelItems::warningCaptions()[static_cast<std::size_t>(label)]);
    shown->show();
}

void GeneratorModel::fmessWARNINGDoorOpen(QByteArrayView value) {
    showWarningLabel(value, 0, &BrontixSerialEvents::WARNINGDoorOpen);
}

void GeneratorModel::fmessWARNINGGenOverload(QByteArrayView value) {
    showWarningLabel(value, 1, &BrontixSerialEvents::WARNINGGenOverload);
}

void GeneratorModel::fmessWARNINGTubeOverload(QByteArrayView value) {
    showWarningLabel(value, 2, &BrontixSerialEvents::WARNINGTubeOverload);
}

void GeneratorModel::fmessWARNINGRotor(QByteArrayView value) {
    showWarningLabel(value, 3, &BrontixSerialEvents::WARNINGRotor);
}

void GeneratorModel::fmessWARNINGOverheat(QByteArrayView value) {
    showWarningLabel(value, 4, &BrontixSerialEvents::WARNINGOverheat);
}

void GeneratorModel::fmessWARNINGTechnique(QByteArrayView value) {
    showWarningLabel(value, 5, &BrontixSerialEvents::WARNINGTechnique);
}

void GeneratorModel::fmessWARNINGCollimator(QByteArrayView value) {
    showWarningLabel(value, 6, &BrontixSerialEvents::WARNINGCollimator);
}

// ---- Technique warnings ---------------------------------------------------------------------

void GeneratorModel::restoreTechniqueReadouts() {
    // Puts back the stored texts, so a field that was blanked when the blinking was cut short does
    // not stay empty.
    readout::show(items_.txtKVp, technique_.kvpDisplay);
    readout::show(items_.txtMAS, technique_.masDisplay);
    readout::show(items_.txtMA, technique_.maDisplay);
    readout::show(items_.txtMS, technique_.msDisplay);
}

void GeneratorModel::highlightThreePointIfActive() {
    if (technique_.techniqueMode == ThreePointMode)
        items_.cmbTM[ThreePointMode]->highlight();
}

void GeneratorModel::fmessWarningMessage(QByteArrayView value) {
    const auto warning = numeric::toInt32(value);
    if (!warning || *warning > LastWarning)
        return;

    // The previous warning is wiped first: with the flags cleared, a blink timer still running
    // from it touches no field, and its fields are filled again before the new flags are set.
    errors_.blink.fill(false);
    tmrWarning->stop();
    restoreTechniqueReadouts();
    highlightThreePointIfActive();

    if (*warning == NoDigitalWarningNumber) {
        emit events_->NoDigitalWarning(true);
        return;
    }

    const WarningRow row = warningRow(*warning);
    for (std::size_t i = 0; i < BlinkOrder.size(); ++i)
        errors_.blink[i] = (row.blinks & BlinkOrder[i]) != 0;
    // Warning 17, the reset 0 and negative numbers start no timer, so no later tick announces
    // their end.
    if (row.timed)
        tmrWarning->start();

    if (settings_.eventEnabled) {
        const auto& b = errors_.blink;
        if (*warning != 0)
            emit events_->WarningMessage(*warning, b[KVpIndex], b[MAsIndex], b[MAIndex], b[MsIndex],
                                         b[ThreePIndex]);
        else
            emit events_->WarningMessageReset();
    }

    // While the Iconized item is visible the read-outs do not start blinking; the event above does
    // not depend on it.
    const bool iconized = !items_.Iconized->isHidden();
    if (!iconized && row.blinks != 0) {
        // Starting from false makes the first tick blank the fields. Both timers are restarted, so
        // a warning that arrives during an earlier one gets its full three seconds.
        errors_.blankedHalfPeriod = false;
        tmrBlinking->restart(BlinkHalfPeriodMs);
        tmrBlinkingOff->restart(BlinkingTimeMs);
    }
}

void GeneratorModel::onWarningTick() {
    tmrWarning->stop();
    if (settings_.eventEnabled)
        emit events_->WarningMessageReset();
    items_.lblWarning->setText(QString());
}

void GeneratorModel::onBlinkingTick() {
    const auto& b = errors_.blink;
    const std::array<std::pair<PanelItem*, const QByteArray*>, 4> readouts{{
        {items_.txtKVp, &technique_.kvpDisplay},
        {items_.txtMAS, &technique_.masDisplay},
        {items_.txtMA, &technique_.maDisplay},
        {items_.txtMS, &technique_.msDisplay},
    }};
    // The previous half period decides this one: after a blanked half the stored texts are shown
    // as they are now, so a value that changed meanwhile appears then.
    const bool show = errors_.blankedHalfPeriod;
    for (std::size_t i = 0; i < readouts.size(); ++i)
        if (b[i])
            readouts[i].first->setText(show ? latin1(*readouts[i].second) : QString());
    if (b[ThreePIndex] && technique_.techniqueMode == ThreePointMode) {
        if (show)
            items_.cmbTM[ThreePointMode]->highlight();
        else
            items_.cmbTM[ThreePointMode]->buttonFace();
    }
    errors_.blankedHalfPeriod = !show;
}

void GeneratorModel::onBlinkingOffTick() {
    tmrBlinking->stop();
    tmrBlinkingOff->stop();
    restoreTechniqueReadouts();
    errors_.blink.fill(false);
    highlightThreePointIfActive();
}

// ---- Rating and beep ------------------------------------------------------------------------

void GeneratorModel::fmessWarningRatingPercentage(QByteArrayView value) {
    const auto rating = numeric::toInt16(value);
    // Only an upper limit is checked, so 0 and negative ratings are passed on, while 10 and above
    // are dropped.
    if (rating && *rating <= LastRatingWarning && settings_.eventEnabled)
        emit events_->WarningMessageRP(*rating);
}

void GeneratorModel::fmessBeep(QByteArrayView value) {
    if (numeric::isNumeric(value))
        emit events_->Beep(QString::fromLatin1(value));
}

// ---- The error and counter-reset buttons ----------------------------------------------------

void GeneratorModel::onBlinkTick() {
    // No separate flag holds the blink phase: the button's present colour decides the next one.
    if (counters_.counterResetPending) {
        PanelItem* reset = items_.cmbResetExposureCounter;
        if (reset->backColor() == ui::PaleYellow)
            reset->buttonFace();
        else
            reset->highlight();
    }

    PanelItem* error = items_.cmbResetError;
    // With code 12 standing, the ticks alternate between a yellow "ERROR 12" and the plain "Reset
    // Error". With code 0 a yellow button is restored once and then left alone.
    const bool errorLook = error->backColor() == ui::Yellow;
    if (errors_.currentErrorCode != 0 && !errorLook) {
        error->setBackColor(ui::Yellow);
        error->setText(QCoreApplication::translate("GeneratorPanel", "ERROR %1")
                           .arg(errors_.currentErrorCode));
    } else if (errorLook) {
        // Also when the error was reset between two blinks: the button must not stay stuck on
        // an error that no longer stands.
        error->buttonFace();
        error->setText(QCoreApplication::translate("GeneratorPanel", "Reset Error"));
    }
}
