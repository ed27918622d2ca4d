#include "console/flow/autocalibration.h"

#include "console/flow/console_flow.h"
#include "console/flow/phases.h"
#include "platform/clock.h"

// Auto calibration of the mA stations of one focus or of one extended memory location. Three
// panels ask for the workstation, the focus or location and a last confirmation; then the
// console selects the workstation, enters calibration, steps the generator's calibration
// display to the choice, starts the generator's auto calibration and waits for it. The
// technician confirms or dismisses on the generator panel and makes the exposures. Every way
// out of the sequence hands the status poll back, so a generator lost afterwards is noticed.

namespace console {

using C = Control;
using namespace phases;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The phases of the generator's auto calibration, its question and its results included.
bool isAutocalPhase(qint32 phase) {
    return phase == AutocalibrationMode || phase == ConfirmDismiss || phase == AutocalError ||
           phase == AutocalOK;
}

} // namespace

AutoCalibration::AutoCalibration(ConsoleFlow& flow)
    : Sequence(flow), tmrAutocalON(makeTimer("tmrAutocalON", 500)),
      tmrAutocalOFF(makeTimer("tmrAutocalOFF", 1000)),
      tmrDelayAutocal(makeTimer("tmrDelayAutocal", 4500)),
      tmrIniAutocal(makeTimer("tmrIniAutocal", 500)) {
    tmrAutocalON->onTick([this] { onAutocalONTick(); });
    tmrAutocalOFF->onTick([this] { onAutocalOFFTick(); });
    tmrDelayAutocal->onTick([this] { onDelayAutocalTick(); });
    tmrIniAutocal->onTick([this] { onIniAutocalTick(); });
}

AutoCalibration::~AutoCalibration() = default;

void AutoCalibration::firstShow() {
    tmrAutocalON->stop();
    tmrAutocalOFF->stop();
    tmrDelayAutocal->stop();
    AutocalOffStep = 2;
}

void AutoCalibration::stopForClosing() {
    tmrAutocalON->stop();
    tmrAutocalOFF->stop();
    tmrDelayAutocal->stop();
    tmrIniAutocal->stop();
}

bool AutoCalibration::entering() const {
    return tmrAutocalON->isActive();
}

bool AutoCalibration::leaving() const {
    return tmrAutocalOFF->isActive();
}

bool AutoCalibration::delaying() const {
    return tmrDelayAutocal->isActive();
}

void AutoCalibration::startDelay() {
    tmrDelayAutocal->start();
}

void AutoCalibration::dropDelay() {
    tmrDelayAutocal->stop();
}

void AutoCalibration::onAutocalRetry(bool asked) {
    // A failed series may end in the generator asking whether to retry. Nothing on the screen
    // puts that question, and unanswered it holds the generator in auto calibration with every
    // button locked: it is answered with the auto calibration retry option of temp.ini.
    if (asked)
        link().AutocalRetry(link().AutocalibrationRetry());
}

QString AutoCalibration::autocalLeaveText() const {
    if (state().LastPhase == AutocalOK)
        return captions().sExitAutocal;
    // An mA calibration that did not finish is aborted; a location keeps what it has.
    return link().CalibrationType() == 0 ? captions().sStopAutocal : captions().sExitAutocal;
}

// ---- the button and the three panels -----------------------------------------------------------

void AutoCalibration::cmbAutocalibration_MouseUp() {
    if (flow_.errors().errorDisplayed())
        return;
    state().ProtocolErrorSeen = false;
    AutocalibrationToggle();
}

void AutoCalibration::AutocalibrationToggle() {
    ConsoleLink& link = this->link();
    if (state().ConsoleMode == NormalOperation) {
        link.setStatusUpdateEnable(false);
        screen().setEnabled(C::fraBrontixSerial, false);
        // A new entry: the generator's end of an earlier run means nothing to the panels.
        AutocalOnStep = 0;
        emitBusy(1);
        steps().openWorkstationPanel(Panel::SelWSAutocal);
        flow_.positioners().ShowCalibrationButton(false);
    } else if (state().ConsoleMode == AutocalibrationMode) {
        screen().setEnabled(C::fraBrontixSerial, false);
        steps().showWaitText(autocalLeaveText());
        state().CalibrationStarting = false;
        startAutocalLeave(0);
        steps().setModeButtonsAndClose(false);
        emitBusy(1);
    }
}

void AutoCalibration::onAutocalPanelAnswered() {
    screen().setEnabled(C::cmdExposure, true);
    screen().setEnabled(C::cmdPrep, true);
}

void AutoCalibration::onSelWSAutocalOK(qint16 WorkstationSelected) {
    ConsoleLink& link = this->link();
    steps().closePanel(Panel::SelWSAutocal);
    state().SelectedWorkstation = WorkstationSelected;
    steps().openFocusOrParameterPanel(link.SmallFocus(), link.LargeFocus());
    flow_.positioners().ShowCalibrationButton(false);
    onAutocalPanelAnswered();
}

void AutoCalibration::onAutocalSelFocusOrParameterOK(const std::optional<AutocalChoice>& choice) {
    if (choice)
        autocalChoice_ = *choice;
    steps().closePanel(Panel::AutocalSelFocusOrParameter);
    steps().openAutocalWarning();
    onAutocalPanelAnswered();
}

void AutoCalibration::onAutocalSelFocusOrParameterCancel() {
    questionCancelled(Panel::AutocalSelFocusOrParameter);
}

void AutoCalibration::onAutocalWarningCancel() {
    questionCancelled(Panel::AutocalWarning);
}

void AutoCalibration::questionCancelled(Panel question) {
    emitBusy(0);
    steps().closePanel(question);
    flow_.positioners().ShowCalibrationButton(true);
    link().setStatusUpdateEnable(true);
    giveBackIdleButtons();
    onAutocalPanelAnswered();
}

void AutoCalibration::giveBackIdleButtons() {
    // The questions get the idle screen back as they found it, unless the generator went
    // through a power-up meanwhile: its refresh ended under them and left the mode buttons to
    // them. Still on the way (the refresh or its wait to come), the refresh gives them.
    if (state().ConsoleMode == NormalOperation && state().LastPhase == NormalOperation &&
        !flow_.refresh().waitingForGenerator() && !flow_.refresh().waiting() &&
        !flow_.arbiter().held())
        steps().setModeButtons(true, false, false);
}

void AutoCalibration::onAutocalWarningOK() {
    steps().closePanel(Panel::AutocalWarning);
    screen().setEnabled(C::fraBrontixSerial, false);
    steps().showWaitText(captions().sEnterAutocal);
    link().setStatusUpdateEnable(false);
    state().AutocalActive = true;
    AutocalOnStep = 1;
    autocalMoves_ = 0;
    autocalPhaseAsked_ = false;
    tmrAutocalON->restart(500);
    steps().setModeButtonsAndClose(false);
    onAutocalPanelAnswered();
}

// ---- the entry ---------------------------------------------------------------------------------

void AutoCalibration::onAutocalONTick() {
    ConsoleLink& link = this->link();
    switch (AutocalOnStep) {
    case 1:
        link.Workstation(state().SelectedWorkstation);
        AutocalOnStep = 2;
        tmrAutocalON->restart(3000);
        return;
    case 2:
        link.ToggleCalibrationFeature();
        AutocalOnStep = 3;
        tmrAutocalON->restart(3000);
        return;
    case 3:
        if (state().ConsoleMode != CalibrationMode)
            return autocalEntryFailed();
        return stepToAutocalChoice();
    case 4:
        link.ToggleAutocalibrationFeature();
        tmrAutocalON->setInterval(5000);
        AutocalWaitTicks = 1;
        AutocalOnStep = 5;
        return;
    case 5:
        break;
    default:
        tmrAutocalON->stop();
        return;
    }

    link.setRXEnable(true);
    ++AutocalWaitTicks;
    // The technician decides on the generator panel, as long as it takes.
    if (state().LastPhase == ConfirmDismiss) {
        AutocalWaitTicks = 0;
        return;
    }
    const bool mode9 = state().ConsoleMode == AutocalibrationMode;
    // Back in Normal Operation (calibration left, after an error reset or on the generator's
    // own switch) the generator will not reach Autocalibration: waiting out the ticks would
    // keep every button locked for nothing.
    const bool calibrationLeft = state().ConsoleMode == NormalOperation;
    if ((!mode9 && state().ProtocolErrorSeen) || AutocalWaitTicks >= AutocalMaxWaitTicks ||
        calibrationLeft)
        return autocalWaitFailed();
    if (!mode9) {
        // The entry runs with the poll off, so a phase report lost meanwhile (an unplugged
        // line, a dropped reply) leaves the console on the phase it knew, and a generator back
        // in Normal Operation would be waited for to the last tick. A generator on its way
        // reports Autocalibration well before the first tick; past it the poll asks again.
        if (!link.StatusUpdateEnable())
            link.setStatusUpdateEnable(true);
        return;
    }
    tmrIniAutocal->stop();
    link.setStatusUpdateEnable(true);
    tmrAutocalON->stop();
    screen().setEnabled(C::fraBrontixSerial, true);
    // The blinking ends; once the delay after reaching Autocalibration is over, the
    // instruction takes its place.
    if (!state().AutocalActive && !tmrDelayAutocal->isActive())
        showPressPrepExpose();
}

void AutoCalibration::stepToAutocalChoice() {
    ConsoleLink& link = this->link();
    const AutocalChoice& choice = autocalChoice_;
    const bool locationShown = link.CalibrationType() != 0;
    if (choice.SelAutocalmA) {
        if ((link.LargeFocus() && choice.LargeFocus) || (link.SmallFocus() && choice.SmallFocus)) {
            tmrAutocalON->setInterval(2000);
            AutocalOnStep = 4;
            return;
        }
    } else if (link.CalibrationParameter() == choice.AutocalParameter && locationShown) {
        tmrAutocalON->setInterval(4000);
        link.Flush();
        AutocalOnStep = 4;
        return;
    }

    // The display is stepped with the poll off: a generator that left calibration unseen (a
    // power cycle or a phase report lost on the line) would take every step as a change of its
    // technique in Normal Operation. Its phase is asked before the first move and every few
    // moves, on a tick of its own (queued with a move, the request would make the next move a
    // duplicate of one still waiting); the tick after the answer finds the console out of
    // calibration and ends the entry.
    tmrAutocalON->setInterval(500);
    if (autocalMoves_ % AutocalMovesPerPhaseRequest == 0 && !autocalPhaseAsked_) {
        autocalPhaseAsked_ = true;
        link.GeneratorPhaseRequest();
        return;
    }
    autocalPhaseAsked_ = false;
    // A display that never gets there (a location the generator does not have, a focus it
    // cannot switch to) must not keep the console stepping with every button locked.
    if (++autocalMoves_ > AutocalMaxMoves)
        return autocalWaitFailed();
    if (choice.SelAutocalmA) {
        if (locationShown)
            link.MADown();
        else if (link.SolapeFocos())
            link.ToggleFocus();
        else if (choice.LargeFocus)
            link.MAUp();
        else
            link.MADown();
        return;
    }
    if (!locationShown || link.CalibrationParameter() < choice.AutocalParameter)
        link.MAUp();
    else
        link.MADown();
}

void AutoCalibration::autocalEntryFailed() {
    emitBusy(0);
    state().AutocalActive = false;
    steps().setModeButtonsAndClose(true);
    AutocalOffStep = 2;
    tmrAutocalON->stop();
    steps().clearHelp();
    link().setStatusUpdateEnable(true);
    flow_.errors().ErrorMessage(state().ProtocolErrorSeen ? 0 : 1);
}

void AutoCalibration::autocalWaitFailed() {
    tmrAutocalON->stop();
    tmrIniAutocal->stop();
    emitBusy(0);
    state().AutocalActive = false;
    steps().setModeButtonsAndClose(true);
    AutocalOffStep = 2;
    steps().clearHelp();
    screen().setShown(C::fraBrontixSerial, false);
    flow_.positioners().ShowCalibrationButton(true);
    link().setStatusUpdateEnable(true);
    flow_.errors().ErrorMessage(0);
}

// ---- what the generator and its panel report during the entry ----------------------------------

void AutoCalibration::onAutocalConfirmDismiss() {
    // The technician answers on the generator panel's Confirm and Dismiss.
    screen().setEnabled(C::fraBrontixSerial, true);
    const QString question = captions().sPressConfirm + CrLf + captions().sPressDismiss;
    // Asked again while the generator still waits for the answer: the one given went unanswered
    // (the link has stopped waiting for it), which the technician must see before answering.
    if (state().LastPhase == ConfirmDismiss) {
        tmrIniAutocal->stop();
        steps().showHelp(captions().sNoAnswer + CrLf + question);
        return;
    }
    steps().showHelp(question);
}

void AutoCalibration::onAutocalibrationConfirm() {
    screen().setEnabled(C::fraBrontixSerial, false);
    steps().showHelp(captions().sInitAutocal + CrLf + captions().sPleaseWait);
    tmrIniAutocal->start();
}

void AutoCalibration::onIniAutocalTick() {
    if (steps().helpText().isEmpty())
        steps().setHelpText(captions().sInitAutocal + CrLf + captions().sPleaseWait);
    else
        steps().setHelpText(QString());
}

void AutoCalibration::onAutocalibrationDismiss() {
    screen().setEnabled(C::fraBrontixSerial, false);
    steps().showWaitText(captions().sStopAutocal);
}

void AutoCalibration::onDelayAutocalTick() {
    state().AutocalActive = false;
    tmrDelayAutocal->stop();
    screen().paint(C::cmbAutocalibration, Paint::On);
    // From here on the button leaves auto calibration.
    screen().setEnabled(C::cmbAutocalibration, true);
    screen().setEnabled(C::cmbClose, true);
    link().setStatusUpdateEnable(true);
    showPressPrepExpose();
    emitBusy(0);
}

void AutoCalibration::showPressPrepExpose() {
    // Not over the Confirm/Dismiss question, the blinking initialization or the result.
    const qint32 phase = state().LastPhase;
    if (phase == ConfirmDismiss || phase == AutocalError || phase == AutocalOK ||
        tmrIniAutocal->isActive())
        return;
    steps().showHelp(captions().sPressPrepExpose);
}

void AutoCalibration::onAutocalibrationACK(bool status) {
    // The generator's own end of the auto calibration. The answer to the console's own stop
    // comes while its leave is already under way, which keeps its waits.
    if (status || AutocalOnStep != 5 || tmrAutocalOFF->isActive())
        return;
    screen().setEnabled(C::fraBrontixSerial, false);
    steps().showWaitText(autocalLeaveText());
    startAutocalLeave(1);
    // A leave like any other for the host, whoever started it.
    emitBusy(1);
}

// ---- the leave ---------------------------------------------------------------------------------

void AutoCalibration::startAutocalLeave(qint32 step) {
    state().AutocalActive = false;
    link().setStatusUpdateEnable(false);
    // Nothing of the entry may tick into the leave's screen.
    tmrAutocalON->stop();
    tmrIniAutocal->stop();
    tmrDelayAutocal->stop();
    AutocalOffStep = step;
    tmrAutocalOFF->restart(1000);
}

int AutoCalibration::autocalLeaveWaitMs() const {
    return autocalChoice_.SelAutocalmA ? 15000 : 20000;
}

void AutoCalibration::onAutocalOFFTick() {
    ConsoleLink& link = this->link();
    switch (AutocalOffStep) {
    case 0:
        link.Autocalibration(false);
        AutocalOffStep = 1;
        tmrAutocalOFF->restart(autocalLeaveWaitMs());
        return;
    case 1:
    case 3:
        if (state().LastPhase == CalibrationMode || state().LastPhase == ErrorPhase) {
            link.calibration(false);
            if (AutocalOffStep == 3)
                tmrAutocalOFF->restart(autocalLeaveWaitMs());
            AutocalOffStep = 2;
            return;
        }
        if (AutocalOffStep == 1 && isAutocalPhase(state().LastPhase)) {
            // The stop took the generator nowhere, as far as the console knows: it went
            // unanswered, or the report of where it led was lost with the poll off for the
            // leave (an unplugged line). Ended on that phase, the leave would leave the console
            // in auto calibration whatever the generator is in, with nothing on the screen
            // leading back from there. The phase is asked once, and the answer decides.
            link.GeneratorPhaseRequest();
            AutocalOffStep = 3;
            tmrAutocalOFF->restart(AutocalLeavePhaseAnswerMs);
            return;
        }
        // Already out of calibration: the leave ends here.
        emitBusy(0);
        state().AutocalActive = false;
        // In configuration (entered unasked meanwhile) its own screen stays: its button and
        // Close lead out of it.
        if (state().ConsoleMode != ConfigurationMode)
            steps().setModeButtons(true, false, false);
        screen().paint(C::cmbAutocalibration, Paint::Off);
        screen().setEnabled(C::cmbClose, true);
        tmrAutocalOFF->stop();
        AutocalOffStep = 2;
        steps().clearHelp();
        link.setStatusUpdateEnable(true);
        if (state().ProtocolErrorSeen)
            flow_.errors().ErrorMessage(0);
        return;
    default:
        endAutocalLeave();
        return;
    }
}

void AutoCalibration::dropAutocalLeave() {
    if (!tmrAutocalOFF->isActive())
        return;
    tmrAutocalOFF->stop();
    AutocalOffStep = 2;
    screen().paint(C::cmbAutocalibration, Paint::Off);
}

void AutoCalibration::endAutocalLeave() {
    ConsoleLink& link = this->link();
    link.setRXEnable(false);
    tmrAutocalOFF->stop();
    emitBusy(0);
    screen().paint(C::cmbAutocalibration, Paint::Off);
    state().AutocalActive = false;
    AutocalOffStep = 2;
    tmrAutocalON->stop();
    if (!flow_.arbiter().held())
        steps().setModeButtonsAndClose(true);
    steps().clearHelp();
    link.setStatusUpdateEnable(true);
    if (state().LastPhase == NormalOperation)
        return;
    screen().setShown(C::fraBrontixSerial, false);
    flow_.positioners().ShowCalibrationButton(true);
    if (state().ProtocolErrorSeen)
        flow_.errors().ErrorMessage(0);
}

} // namespace console
