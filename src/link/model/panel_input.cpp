#include "link/model/generator_model.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Slow ticks before a held button changes to its fast form.
constexpr qint16 SlowTicks = 10;

// The auto calibration confirm and dismiss sequences.
constexpr int SequenceStartMs = 20;
constexpr int ConfirmWaitMs = 4000;
constexpr int ConfirmResendAfterMs = 2000;
constexpr qint16 UnansweredWaitsBeforeResend = 5;
// Five more unanswered waits after the resend and the confirmation is given up: the question
// is put again rather than the panel and the status poll being held for good.
constexpr qint16 UnansweredWaitsBeforeGivingUp = 10;
constexpr int DismissStepMs = 1000;
// A generator that has not answered the stop within ten seconds is not going to: the wait ends
// and the question is put again, so the panel and the status poll are not held for good.
constexpr qint16 DismissWaitsBeforeGivingUp = 10;

constexpr qint32 NormalOperation = 2;
constexpr qint32 CalibrationMode = 6;
constexpr qint32 ConfigurationMode = 8;
constexpr qint32 AutocalibrationMode = 9;
constexpr qint32 ConfirmDismissPhase = 11;
constexpr qint32 AutocalIdle = 0;
constexpr qint32 AutocalRequested = 1;
constexpr qint32 AutocalAnswerSent = 2;
constexpr qint32 AutocalRunning = 4;

} // namespace

void GeneratorModel::setUpPanelInput() {
    tmrConfirm = platform_.clock->createTimer(QStringLiteral("tmrConfirm"));
    tmrDismiss = platform_.clock->createTimer(QStringLiteral("tmrDismiss"));
    tmrAutoRepeat->onTick([this] { onAutoRepeatTick(); });
    tmrConfirm->onTick([this] { onConfirmTick(); });
    tmrDismiss->onTick([this] { onDismissTick(); });
}

// ---- press and hold ----------------------------------------------------------------------

namespace {

using M = GeneratorModel;
using S = SettingsState;

constexpr HoldInterval setting(qint16 S::*interval) {
    return {interval, 0};
}

constexpr HoldInterval fixed(int ms) {
    return {nullptr, ms};
}

// Each Hold: the step at the press, the slow step and its interval, the fast step and its.
namespace holds {

constexpr Hold KVpUp{&M::KVPOneUp, &M::KVPUp, setting(&S::kvpAutorepeatSlowInterval), &M::KVPUpUp,
                     setting(&S::kvpAutorepeatFastInterval)};
constexpr Hold KVpDown{&M::KVPOneDown, &M::KVPDown, setting(&S::kvpAutorepeatSlowInterval),
                       &M::KVPDownDown, setting(&S::kvpAutorepeatFastInterval)};
constexpr Hold MAUp{&M::MAOneUp, &M::MAUp, setting(&S::maAutorepeatSlowInterval), &M::MAUp,
                    setting(&S::maAutorepeatSlowInterval)};
constexpr Hold MADown{&M::MAOneDown, &M::MADown, setting(&S::maAutorepeatSlowInterval), &M::MADown,
                      setting(&S::maAutorepeatSlowInterval)};
constexpr Hold MAsUp{&M::MASOneUp, &M::MASUp, setting(&S::masAutorepeatSlowInterval), &M::MASUp,
                     setting(&S::masAutorepeatSlowInterval)};
// The mAs down buttons have always repeated at the mA interval.
constexpr Hold MAsDown{&M::MASOneDown, &M::MASDown, setting(&S::maAutorepeatSlowInterval),
                       &M::MASDown, setting(&S::maAutorepeatSlowInterval)};
constexpr Hold MsUp{&M::MSOneUp, &M::MSUp, fixed(400), &M::MSUp, fixed(400)};
constexpr Hold MsDown{&M::MSOneDown, &M::MSDown, fixed(400), &M::MSDown, fixed(400)};
// Fluoroscopy kVp: in Normal Operation quick steps and a fast form; elsewhere the generator
// takes only single steps, and more slowly.
constexpr Hold FlKVpUp{&M::FlKVPOneUp, &M::FlKVPUp, fixed(200), &M::FlKVPUpUp, fixed(500)};
constexpr Hold FlKVpDown{&M::FlKVPOneDown, &M::FlKVPDown, fixed(200), &M::FlKVPDownDown,
                         fixed(500)};
constexpr Hold FlKVpSingleUp{&M::FlKVPOneUp, &M::FlKVPOneUp, fixed(400), &M::FlKVPOneUp,
                             fixed(400)};
constexpr Hold FlKVpSingleDown{&M::FlKVPOneDown, &M::FlKVPOneDown, fixed(400), &M::FlKVPOneDown,
                               fixed(400)};
constexpr Hold FlPPSUp{&M::FlPPSOneUp, &M::FlPPSUp, setting(&S::flppsSlowInterval), &M::FlPPSUp,
                       setting(&S::flppsSlowInterval)};
constexpr Hold FlPPSDown{&M::FlPPSOneDown, &M::FlPPSDown, setting(&S::flppsSlowInterval),
                         &M::FlPPSDown, setting(&S::flppsSlowInterval)};
constexpr Hold BrightnessUp{&M::BrightnessOneUp, &M::BrightnessUp,
                            setting(&S::brightnessSlowInterval), &M::BrightnessUpUp,
                            setting(&S::brightnessFastInterval)};
constexpr Hold BrightnessDown{&M::BrightnessOneDown, &M::BrightnessDown,
                              setting(&S::brightnessSlowInterval), &M::BrightnessDownDown,
                              setting(&S::brightnessFastInterval)};
// Density steps are local while held (AECDensityChange, nothing sent); the release sends the
// density reached.
constexpr Hold DensityUp{&M::AECDensityUpLocal, &M::AECDensityUpLocal,
                         setting(&S::densitySlowInterval), &M::AECDensityUpLocal,
                         setting(&S::densitySlowInterval)};
constexpr Hold DensityDown{&M::AECDensityDownLocal, &M::AECDensityDownLocal,
                           setting(&S::densitySlowInterval), &M::AECDensityDownLocal,
                           setting(&S::densitySlowInterval)};
// The calibration value repeats its one step, faster for the mA calibration.
constexpr Hold CalValueUp{&M::CalibrationValueUp, &M::CalibrationValueUp, fixed(400),
                          &M::CalibrationValueUp, fixed(400)};
constexpr Hold CalValueDown{&M::CalibrationValueDown, &M::CalibrationValueDown, fixed(400),
                            &M::CalibrationValueDown, fixed(400)};
constexpr Hold CalValueUpForMA{&M::CalibrationValueUp, &M::CalibrationValueUp, fixed(400),
                               &M::CalibrationValueUp, fixed(350)};
constexpr Hold CalValueDownForMA{&M::CalibrationValueDown, &M::CalibrationValueDown, fixed(400),
                                 &M::CalibrationValueDown, fixed(350)};

} // namespace holds

} // namespace

void GeneratorModel::startAutoRepeat(PanelStep immediate, PanelStep slow, int slowInterval,
                                     PanelStep fast, int fastInterval) {
    // Sent before the repeat runs, so it may still ask for an acknowledgement.
    (this->*immediate)();
    // A second press while one is held replaces the steps and counts from now.
    tmrAutoRepeat->restart(slowInterval);
    autoRepeat_.fastInterval = static_cast<qint16>(fastInterval);
    autoRepeat_.repeatCount = 0;
    autoRepeat_.slowStep = slow;
    autoRepeat_.fastStep = fast;
    phase_.pollRelease = false;
}

void GeneratorModel::hold(const Hold& h) {
    startAutoRepeat(h.immediate, h.slow, h.slowInterval.ms(settings_), h.fast,
                    h.fastInterval.ms(settings_));
}

void GeneratorModel::onAutoRepeatTick() {
    AutoRepeatState& r = autoRepeat_;
    // Copies: a step may press another button (a host's handler) and replace the steps.
    if (r.repeatCount < SlowTicks) {
        ++r.repeatCount;
        if (const PanelStep step = r.slowStep)
            (this->*step)();
    } else if (r.repeatCount == SlowTicks) {
        r.repeatCount = SlowTicks + 1;
        tmrAutoRepeat->restart(r.fastInterval);
        if (const PanelStep step = r.fastStep)
            (this->*step)();
    } else {
        if (const PanelStep step = r.fastStep)
            (this->*step)();
    }
    // A full queue ends the repeat; the poll stays paused until the button comes up.
    if (transmit_.queue.full())
        tmrAutoRepeat->stop();
}

void GeneratorModel::stopAutoRepeat() {
    tmrAutoRepeat->stop();
    phase_.pollRelease = true;
}

// ---- the press-and-hold entry points -------------------------------------------------------

void GeneratorModel::KVPUpMouseDown() {
    hold(holds::KVpUp);
}

void GeneratorModel::KVPDownMouseDown() {
    hold(holds::KVpDown);
}

void GeneratorModel::MAUpMouseDown() {
    hold(holds::MAUp);
}

void GeneratorModel::MADownMouseDown() {
    hold(holds::MADown);
}

void GeneratorModel::MASUpMouseDown() {
    hold(holds::MAsUp);
}

void GeneratorModel::MASDownMouseDown() {
    hold(holds::MAsDown);
}

void GeneratorModel::MSUpMouseDown() {
    hold(holds::MsUp);
}

void GeneratorModel::MSDownMouseDown() {
    hold(holds::MsDown);
}

void GeneratorModel::FlKVPUpMouseDown() {
    hold(phase_.currentPhase == NormalOperation ? holds::FlKVpUp : holds::FlKVpSingleUp);
}

void GeneratorModel::FlKVPDownMouseDown() {
    hold(phase_.currentPhase == NormalOperation ? holds::FlKVpDown : holds::FlKVpSingleDown);
}

void GeneratorModel::FLPPSUpMouseDown() {
    hold(holds::FlPPSUp);
}

void GeneratorModel::FLPPSDownMouseDown() {
    hold(holds::FlPPSDown);
}

void GeneratorModel::BrightnessUpMouseDown() {
    if (digitalWorkingMode())
        hold(holds::BrightnessUp);
}

void GeneratorModel::BrightnessDownMouseDown() {
    if (digitalWorkingMode())
        hold(holds::BrightnessDown);
}

void GeneratorModel::AECDensityUpMouseDown() {
    if (anyAecFieldOn())
        hold(holds::DensityUp);
}

void GeneratorModel::AECDensityDownMouseDown() {
    if (anyAecFieldOn())
        hold(holds::DensityDown);
}

// Every release ends the hold; the density's also sends what the hold reached.
void GeneratorModel::KVPUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::KVPDownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::MAUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::MADownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::MASUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::MASDownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::MSUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::MSDownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::FLKVPUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::FLKVPDownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::FLPPSUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::FLPPSDownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::BrightnessUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::BrightnessDownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::AECDensityUpMouseUp() {
    stopAutoRepeat();
    SetAECDensity(aec_.density);
}

void GeneratorModel::AECDensityDownMouseUp() {
    stopAutoRepeat();
    SetAECDensity(aec_.density);
}

// ---- RAD page --------------------------------------------------------------------------------

void GeneratorModel::toggleFocusReleased() {
    if (!transmit_.handshaking)
        ToggleFocus();
    else if (technique_.smallFocus == 1)
        SetFocalSpot(1, false);
    else if (technique_.largeFocus == 1)
        SetFocalSpot(0, false);
}

void GeneratorModel::techniqueModeClicked(int mode) {
    sendCommand("TM", QByteArray::number(mode), transmit_.handshaking, 350, false);
}

void GeneratorModel::readExposureCounterReleased() {
    ReadExposureCounter(items_.comboReadExposureCounter->currentIndex(), false);
}

void GeneratorModel::exposureCounterChosen(int counter) {
    items_.comboReadExposureCounter->takeChosenIndex(counter);
    // The count shown was another counter's.
    items_.txtExposureCounter->setText(QString());
}

// ---- Configuration page ----------------------------------------------------------------------

void GeneratorModel::workstationSettingClicked(const char* mnemonic, const char* direction) {
    // Never acknowledged.
    sendCommand(mnemonic, direction, false, 350, false);
}

void GeneratorModel::configurationReleased() {
    PanelItems& q = items_;
    if (phase_.operatingMode == NormalOperation) {
        Configuration(true, false);
    } else if (phase_.operatingMode == ConfigurationMode) {
        Configuration(false, false);
        q.cmbConfiguration->buttonFace();
        q.cmbConfiguration->setText(QCoreApplication::translate("GeneratorPanel", "ON"));
        for (PanelItem* w :
             {q.txtCfgTube, q.txtCfgWorkingMode, q.txtCfgAECIC, q.txtCfgKVTracking, q.txtRAD_RF})
            w->setText(QString());
        for (PanelItem* b : {q.cmbAECFieldLeft[1], q.cmbAECFieldCenter[1], q.cmbAECFieldRight[1]})
            b->buttonFace();
    }
}

// ---- Calibration page ------------------------------------------------------------------------

void GeneratorModel::calibrationKVPPressed(bool up) {
    // Single kVp steps: calibrating, or auto calibrating an extended-memory parameter.
    const qint32 mode = phase_.operatingMode;
    if (mode == CalibrationMode || (mode == AutocalibrationMode && technique_.calibrationType != 0))
        up ? KVPOneUp() : KVPOneDown();
}

void GeneratorModel::calibrationMAPressed(bool up) {
    if (phase_.operatingMode != CalibrationMode)
        return;
    // A new mA makes the calibration value shown so far meaningless.
    items_.txtCalValue->setText(QString());
    items_.sldCalValue->setValue(0);
    items_.sldCalValue->setSelectionLength(0);
    up ? MAUpMouseDown() : MADownMouseDown();
}

void GeneratorModel::calibrationValuePressed(bool up) {
    const qint32 mode = phase_.operatingMode;
    if (mode != CalibrationMode && mode != AutocalibrationMode)
        return;
    const qint32 type = technique_.calibrationType;
    if (type == 1 || type == 2)
        hold(up ? holds::CalValueUp : holds::CalValueDown);
    else
        hold(up ? holds::CalValueUpForMA : holds::CalValueDownForMA);
}

void GeneratorModel::calibrationValueReleased() {
    stopAutoRepeat();
}

void GeneratorModel::calibrationSliderMoved(int value) {
    items_.sldCalValue->takeChosenValue(value);
    items_.sldCalValue->setSelectionLength(value);
}

void GeneratorModel::calibrationSliderReleased(int value) {
    sendCommand("CV", QByteArray::number(value).rightJustified(4, '0'), transmit_.handshaking, 350,
                false);
}

void GeneratorModel::resetExposureCounterReleased() {
    const int counter = items_.comboResetExposureCounter->currentIndex();
    counters_.counterResetPending = true;
    ResetExposureCounter(counter, false);
    ReadExposureCounter(counter, false);
}

void GeneratorModel::resetExposureCounterChosen(int counter) {
    items_.comboResetExposureCounter->takeChosenIndex(counter);
}

void GeneratorModel::focusChangeClicked() {
    for (PanelItem* b : {items_.cmbToggleFocusConfirm, items_.cmbToggleFocusDismiss}) {
        b->show();
        b->highlight();
    }
}

void GeneratorModel::focusSetReleased() {
    items_.cmbCalFocusSet->highlight();
    focusChangeClicked();
}

void GeneratorModel::focusChangeConfirmed() {
    CalibrationSetFocus(false);
    focusChangeDismissed();
}

void GeneratorModel::focusChangeDismissed() {
    items_.cmbCalFocusSet->buttonFace();
    for (PanelItem* b : {items_.cmbToggleFocusConfirm, items_.cmbToggleFocusDismiss}) {
        b->hide();
        b->buttonFace();
    }
}

void GeneratorModel::calibrationButtonReleased() {
    if (service_.autocalState != AutocalIdle)
        return;
    const auto forgetTechnique = [this] {
        technique_.smallFocus = 0;
        technique_.largeFocus = 0;
        technique_.kvpDisplay.clear();
        technique_.masDisplay.clear();
        technique_.maDisplay.clear();
        technique_.msDisplay.clear();
    };
    if (phase_.operatingMode == CalibrationMode) {
        forgetTechnique();
        enableCalibrationControls(false);
        enableTechniqueControls(true);
        calibration(false, false);
    } else {
        enableTechniqueControls(false);
        enableCalibrationControls(true);
        forgetTechnique();
        calibration(true, false);
    }
}

void GeneratorModel::ToggleCalibrationFeature() {
    if (phase_.operatingMode == NormalOperation) {
        calibration(true, false);
        enableCalibrationControls(true);
    } else if (phase_.operatingMode == CalibrationMode) {
        calibration(false, false);
        enableCalibrationControls(false);
    }
}

void GeneratorModel::ToggleAutocalibrationFeature() {
    items_.txtInfo->setText(QString());
    const qint32 mode = phase_.operatingMode;
    if (mode != CalibrationMode && mode != AutocalibrationMode)
        return;
    if (service_.autocalState == AutocalIdle) {
        service_.autocalState = AutocalRequested;
        Autocalibration(true, false);
        items_.cmbAutocalConfirm->setEnabled(true);
        items_.cmbAutocalDismiss->setEnabled(true);
        if (settings_.fromGUI)
            prepareCalibrationPageForAutocal();
    } else if (service_.autocalState == AutocalRunning) {
        Autocalibration(false, false);
    }
}

void GeneratorModel::prepareCalibrationPageForAutocal() {
    PanelItems& p = items_;
    p.fraResetExposureCounter->hide();
    const QList<PanelItem*> techniqueSteps{p.cmbKVPCalUp,   p.cmbKVPCalDown, p.cmbMASCalUp,
                                           p.cmbMASCalDown, p.cmbMACalUp,    p.cmbMACalDown,
                                           p.cmbMSCalUp,    p.cmbMSCalDown};
    if (technique_.calibrationType != 0) {
        // An extended-memory parameter: the technique is the technician's to set.
        for (PanelItem* b : techniqueSteps)
            b->setEnabled(true);
        p.cmbToggleFocusCal->setEnabled(true);
        p.cmbCalFocusSet->hide();
        p.txtFocusCal->hide();
        p.lblFocusCal->hide();
    } else {
        // The mA calibration runs on its own: only the focus question remains.
        for (PanelItem* b : techniqueSteps)
            b->setEnabled(false);
        p.cmbCalFocusSet->setEnabled(false);
        p.cmbToggleFocusCal->setEnabled(false);
        p.txtFocusCal->show();
        p.lblFocusCal->show();
        p.fraCalValue->setEnabled(false);
        p.cmbToggleFocusConfirm->show();
        p.cmbToggleFocusDismiss->show();
    }
    p.fraResetExposureCounter->setEnabled(false);
    p.cmbResetExposureCounter->setEnabled(false);
    p.comboResetExposureCounter->setEnabled(false);
    p.txtInfo->setText(QString());
    p.cmbGotoMainMenu->setEnabled(false);
    for (PanelItem* b : p.cmbServiceMenu)
        b->setEnabled(false);
    for (PanelItem* b : p.cmbWS)
        b->setEnabled(false);
}

// ---- auto calibration confirm and dismiss ----------------------------------------------------

void GeneratorModel::autocalConfirmClicked() {
    timerStatusUpdate->stop();
    autocalSequence_.confirmStep = 0;
    autocalSequence_.dismissStep = 3;
    // Each confirmation deserves its own resend of the start.
    autocalSequence_.unansweredWaits = 0;
    phase_.pollRelease = false;
    tmrConfirm->restart(SequenceStartMs);
    service_.autocalAcknowledged = false;
    emit events_->AutocalibrationConfirm();
    items_.cmbAutocalConfirm->setEnabled(false);
    items_.cmbAutocalDismiss->setEnabled(false);
}

void GeneratorModel::onConfirmTick() {
    AutocalSequenceState& s = autocalSequence_;
    switch (s.confirmStep) {
    case 0:
        Autocalibration(true, false);
        service_.autocalState = AutocalAnswerSent;
        technique_.kvp = 0;
        technique_.kvpDisplay.clear();
        s.confirmStep = 1;
        tmrConfirm->setInterval(ConfirmWaitMs);
        break;
    case 1:
        if (service_.autocalAcknowledged) {
            tmrConfirm->stop();
            phase_.pollRelease = true;
            s.confirmStep = 2;
            service_.autocalAcknowledged = false;
        } else if (++s.unansweredWaits == UnansweredWaitsBeforeResend) {
            s.confirmStep = 0;
            tmrConfirm->setInterval(ConfirmResendAfterMs);
        } else if (s.unansweredWaits >= UnansweredWaitsBeforeGivingUp) {
            tmrConfirm->stop();
            s.confirmStep = 2;
            phase_.pollRelease = true;
            timerStatusUpdate->start();
            askAutocalAnswerAgain();
        }
        break;
    default:
        break;
    }
}

void GeneratorModel::autocalDismissClicked() {
    timerStatusUpdate->stop();
    autocalSequence_.dismissStep = 1;
    autocalSequence_.confirmStep = 2;
    autocalSequence_.unansweredDismissWaits = 0;
    phase_.pollRelease = false;
    tmrDismiss->restart(SequenceStartMs);
    service_.autocalAcknowledged = false;
    emit events_->AutocalibrationDismiss();
    items_.cmbAutocalConfirm->setEnabled(false);
    items_.cmbAutocalDismiss->setEnabled(false);
}

void GeneratorModel::onDismissTick() {
    AutocalSequenceState& s = autocalSequence_;
    switch (s.dismissStep) {
    case 1:
        Autocalibration(false, false);
        service_.autocalState = AutocalIdle;
        technique_.kvp = 0;
        technique_.kvpDisplay.clear();
        s.dismissStep = 2;
        tmrDismiss->setInterval(DismissStepMs);
        break;
    case 2:
        if (service_.autocalAcknowledged) {
            calibration(false, false);
            s.dismissStep = 3;
        } else if (++s.unansweredDismissWaits >= DismissWaitsBeforeGivingUp) {
            endDismiss();
            // The phase kept is as old as the silence. The poll may be held off by the console
            // (its own leave waits), so the phase is asked here: a generator that went into an
            // error meanwhile is seen there, and its error shown, instead of the question being
            // put and answered into a stop it refuses, one wait after another.
            GeneratorPhaseRequest();
            askAutocalAnswerAgain();
        }
        break;
    case 3:
        endDismiss();
        break;
    default:
        break;
    }
}

void GeneratorModel::endDismiss() {
    autocalSequence_.dismissStep = 3;
    items_.cmbAutocalibration->buttonFace();
    timerStatusUpdate->start();
    tmrDismiss->stop();
    phase_.pollRelease = true;
}

void GeneratorModel::askAutocalAnswerAgain() {
    // Unanswered, the generator last said it waits for Confirm or Dismiss: the question stands
    // and the technician may answer again. Had it moved on, the poll now running reports where.
    if (phase_.currentPhase != ConfirmDismissPhase)
        return;
    PanelItems& p = items_;
    for (PanelItem* b : {p.cmbAutocalConfirm, p.cmbAutocalDismiss}) {
        b->show();
        b->setEnabled(true);
        b->highlight();
    }
    emit events_->AutocalConfirmDismiss();
}

// ---- workstation row and status strip --------------------------------------------------------

void GeneratorModel::workstationReleased(int index) {
    Workstation(index + 1, false);
    // Taking the buttons away and back drops the pressed look and the focus frame; the panel
    // does that on its own buttons. They are all enabled afterwards.
    for (PanelItem* b : items_.cmbWS)
        b->setEnabled(true);
}

void GeneratorModel::resetErrorReleased() {
    items_.cmbResetError->setText(QCoreApplication::translate("GeneratorPanel", "Reset Error"));
    items_.cmbResetError->buttonFace();
    ResetError(false);
}
