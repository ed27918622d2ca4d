#include "console/mendora_console.h"

#include "link/brontix_serial.h"

using C = console::Control;
using console::Paint;
using console::Panel;

// Auto calibration of the mA stations of one focus or of one extended memory location. Three
// panels ask for the workstation, the focus or location and a last confirmation; then the
// console selects the workstation, enters calibration, steps the generator's calibration
// display to the choice, starts the generator's auto calibration and waits for it. The
// technician confirms or dismisses on the generator panel and makes the exposures. Every way
// out of the sequence hands the status poll back, so a generator lost afterwards is noticed.

namespace {

const QString CrLf = QStringLiteral("\r\n");

constexpr qint32 NormalOperation = 2;
constexpr qint32 CalibrationMode = 6;
constexpr qint32 ErrorPhase = 7;
constexpr qint32 ConfigurationMode = 8;
constexpr qint32 AutocalibrationMode = 9;
constexpr qint32 ConfirmDismiss = 11;
constexpr qint32 AutocalError = 12;
constexpr qint32 AutocalOK = 13;

// The phases of the generator's auto calibration, its question and its results included.
bool isAutocalPhase(qint32 phase) {
    return phase == AutocalibrationMode || phase == ConfirmDismiss || phase == AutocalError ||
           phase == AutocalOK;
}

} // namespace

void ctrMendoraConsole::connectAutocalibration() {
    tmrAutocalON->onTick([this] { onAutocalONTick(); });
    tmrAutocalOFF->onTick([this] { onAutocalOFFTick(); });
    tmrDelayAutocal->onTick([this] { onDelayAutocalTick(); });
    tmrIniAutocal->onTick([this] { onIniAutocalTick(); });

    const BrontixSerialEvents* e = BrontixSerial_->events();
    connect(e, &BrontixSerialEvents::AutocalConfirmDismiss, this,
            &ctrMendoraConsole::onAutocalConfirmDismiss);
    connect(e, &BrontixSerialEvents::AutocalibrationConfirm, this,
            &ctrMendoraConsole::onAutocalibrationConfirm);
    connect(e, &BrontixSerialEvents::AutocalibrationDismiss, this,
            &ctrMendoraConsole::onAutocalibrationDismiss);
    connect(e, &BrontixSerialEvents::AutocalibrationACK, this,
            &ctrMendoraConsole::onAutocalibrationACK);
    // A failed series may end in the generator asking whether to retry. Nothing on the screen
    // puts that question, and unanswered it holds the generator in auto calibration with every
    // button locked: it is answered with the auto calibration retry option of temp.ini.
    connect(e, &BrontixSerialEvents::AutocalRetry, this, [this](bool asked) {
        if (asked)
            link_->AutocalRetry(link_->AutocalibrationRetry());
    });
}

QString ctrMendoraConsole::autocalLeaveText() const {
    if (state_.LastPhase == AutocalOK)
        return captions_.sExitAutocal;
    // An mA calibration that did not finish is aborted; a location keeps what it has.
    return link_->CalibrationType() == 0 ? captions_.sStopAutocal : captions_.sExitAutocal;
}

// ---- the button and the three panels -----------------------------------------------------------

void ctrMendoraConsole::cmbAutocalibration_MouseUp() {
    if (errorDisplayed())
        return;
    state_.ProtocolErrorSeen = false;
    AutocalibrationToggle();
}

void ctrMendoraConsole::AutocalibrationToggle() {
    console::ConsoleLink& link = *link_;
    if (state_.ConsoleMode == NormalOperation) {
        link.setStatusUpdateEnable(false);
        screen_->setEnabled(C::fraBrontixSerial, false);
        // A new entry: the generator's end of an earlier run means nothing to the panels.
        AutocalOnStep = 0;
        emit Busy(1);
        screen_->openWorkstationPanel(Panel::SelWSAutocal);
        ShowCalibrationButton(false);
    } else if (state_.ConsoleMode == AutocalibrationMode) {
        screen_->setEnabled(C::fraBrontixSerial, false);
        showWaitText(autocalLeaveText());
        state_.CalibrationStarting = false;
        startAutocalLeave(0);
        setModeButtonsAndClose(false);
        emit Busy(1);
    }
}

void ctrMendoraConsole::onAutocalPanelAnswered() {
    screen_->setEnabled(C::cmdExposure, true);
    screen_->setEnabled(C::cmdPrep, true);
}

void ctrMendoraConsole::onSelWSAutocalOK(qint16 WorkstationSelected) {
    console::ConsoleLink& link = *link_;
    screen_->closePanel(Panel::SelWSAutocal);
    state_.SelectedWorkstation = WorkstationSelected;
    screen_->openFocusOrParameterPanel(link.SmallFocus(), link.LargeFocus());
    ShowCalibrationButton(false);
    onAutocalPanelAnswered();
}

void ctrMendoraConsole::onAutocalSelFocusOrParameterOK(
    const std::optional<console::AutocalChoice>& choice) {
    if (choice)
        autocalChoice_ = *choice;
    screen_->closePanel(Panel::AutocalSelFocusOrParameter);
    screen_->openAutocalWarning();
    onAutocalPanelAnswered();
}

void ctrMendoraConsole::onAutocalSelFocusOrParameterCancel() {
    emit Busy(0);
    screen_->closePanel(Panel::AutocalSelFocusOrParameter);
    ShowCalibrationButton(true);
    link_->setStatusUpdateEnable(true);
    giveBackIdleButtons();
    onAutocalPanelAnswered();
}

void ctrMendoraConsole::onAutocalWarningCancel() {
    emit Busy(0);
    screen_->closePanel(Panel::AutocalWarning);
    ShowCalibrationButton(true);
    link_->setStatusUpdateEnable(true);
    giveBackIdleButtons();
    onAutocalPanelAnswered();
}

void ctrMendoraConsole::giveBackIdleButtons() {
    // The questions get the idle screen back as they found it, unless the generator went
    // through a power-up meanwhile: its refresh ended under them and left the mode buttons to
    // them. Still on the way (the refresh or its wait to come), the refresh gives them.
    if (state_.ConsoleMode == NormalOperation && state_.LastPhase == NormalOperation &&
        !tmrWaitStartGenerator->isActive() && !tmrWaitRefresh->isActive() && !modeButtonsHeld())
        setModeButtons(true, false, false);
}

void ctrMendoraConsole::onAutocalWarningOK() {
    screen_->closePanel(Panel::AutocalWarning);
    screen_->setEnabled(C::fraBrontixSerial, false);
    showWaitText(captions_.sEnterAutocal);
    link_->setStatusUpdateEnable(false);
    state_.AutocalActive = true;
    AutocalOnStep = 1;
    autocalMoves_ = 0;
    autocalPhaseAsked_ = false;
    tmrAutocalON->restart(500);
    setModeButtonsAndClose(false);
    onAutocalPanelAnswered();
}

// ---- the entry ---------------------------------------------------------------------------------

void ctrMendoraConsole::onAutocalONTick() {
    console::ConsoleLink& link = *link_;
    switch (AutocalOnStep) {
    case 1:
        link.Workstation(state_.SelectedWorkstation);
        AutocalOnStep = 2;
        tmrAutocalON->restart(3000);
        return;
    case 2:
        link.ToggleCalibrationFeature();
        AutocalOnStep = 3;
        tmrAutocalON->restart(3000);
        return;
    case 3:
        if (state_.ConsoleMode != CalibrationMode)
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
    if (state_.LastPhase == ConfirmDismiss) {
        AutocalWaitTicks = 0;
        return;
    }
    const bool mode9 = state_.ConsoleMode == AutocalibrationMode;
    // Back in Normal Operation (calibration left, after an error reset or on the generator's
    // own switch) the generator will not reach Autocalibration: waiting out the ticks would
    // keep every button locked for nothing.
    const bool calibrationLeft = state_.ConsoleMode == NormalOperation;
    if ((!mode9 && state_.ProtocolErrorSeen) || AutocalWaitTicks >= AutocalMaxWaitTicks ||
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
    screen_->setEnabled(C::fraBrontixSerial, true);
    // The blinking ends; once the delay after reaching Autocalibration is over, the
    // instruction takes its place.
    if (!state_.AutocalActive && !tmrDelayAutocal->isActive())
        showPressPrepExpose();
}

void ctrMendoraConsole::stepToAutocalChoice() {
    console::ConsoleLink& link = *link_;
    const console::AutocalChoice& choice = autocalChoice_;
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

void ctrMendoraConsole::autocalEntryFailed() {
    emit Busy(0);
    state_.AutocalActive = false;
    setModeButtonsAndClose(true);
    AutocalOffStep = 2;
    tmrAutocalON->stop();
    clearHelp();
    link_->setStatusUpdateEnable(true);
    ErrorMessage(state_.ProtocolErrorSeen ? 0 : 1);
}

void ctrMendoraConsole::autocalWaitFailed() {
    tmrAutocalON->stop();
    tmrIniAutocal->stop();
    emit Busy(0);
    state_.AutocalActive = false;
    setModeButtonsAndClose(true);
    AutocalOffStep = 2;
    clearHelp();
    screen_->setShown(C::fraBrontixSerial, false);
    ShowCalibrationButton(true);
    link_->setStatusUpdateEnable(true);
    ErrorMessage(0);
}

// ---- what the generator and its panel report during the entry ----------------------------------

void ctrMendoraConsole::onAutocalConfirmDismiss() {
    // The technician answers on the generator panel's Confirm and Dismiss.
    screen_->setEnabled(C::fraBrontixSerial, true);
    const QString question = captions_.sPressConfirm + CrLf + captions_.sPressDismiss;
    // Asked again while the generator still waits for the answer: the one given went unanswered
    // (the link has stopped waiting for it), which the technician must see before answering.
    if (state_.LastPhase == ConfirmDismiss) {
        tmrIniAutocal->stop();
        showHelp(captions_.sNoAnswer + CrLf + question);
        return;
    }
    showHelp(question);
}

void ctrMendoraConsole::onAutocalibrationConfirm() {
    screen_->setEnabled(C::fraBrontixSerial, false);
    showHelp(captions_.sInitAutocal + CrLf + captions_.sPleaseWait);
    tmrIniAutocal->start();
}

void ctrMendoraConsole::onIniAutocalTick() {
    if (screen_->text(C::lblHelp).isEmpty())
        screen_->setText(C::lblHelp, captions_.sInitAutocal + CrLf + captions_.sPleaseWait);
    else
        screen_->setText(C::lblHelp, QString());
}

void ctrMendoraConsole::onAutocalibrationDismiss() {
    screen_->setEnabled(C::fraBrontixSerial, false);
    showWaitText(captions_.sStopAutocal);
}

void ctrMendoraConsole::onDelayAutocalTick() {
    state_.AutocalActive = false;
    tmrDelayAutocal->stop();
    screen_->paint(C::cmbAutocalibration, Paint::On);
    // From here on the button leaves auto calibration.
    screen_->setEnabled(C::cmbAutocalibration, true);
    screen_->setEnabled(C::cmbClose, true);
    link_->setStatusUpdateEnable(true);
    showPressPrepExpose();
    emit Busy(0);
}

void ctrMendoraConsole::showPressPrepExpose() {
    // Not over the Confirm/Dismiss question, the blinking initialization or the result.
    const qint32 phase = state_.LastPhase;
    if (phase == ConfirmDismiss || phase == AutocalError || phase == AutocalOK ||
        tmrIniAutocal->isActive())
        return;
    showHelp(captions_.sPressPrepExpose);
}

void ctrMendoraConsole::onAutocalibrationACK(bool status) {
    // The generator's own end of the auto calibration. The answer to the console's own stop
    // comes while its leave is already under way, which keeps its waits.
    if (status || AutocalOnStep != 5 || tmrAutocalOFF->isActive())
        return;
    screen_->setEnabled(C::fraBrontixSerial, false);
    showWaitText(autocalLeaveText());
    startAutocalLeave(1);
    // A leave like any other for the host, whoever started it.
    emit Busy(1);
}

// ---- the leave ---------------------------------------------------------------------------------

void ctrMendoraConsole::startAutocalLeave(qint32 step) {
    state_.AutocalActive = false;
    link_->setStatusUpdateEnable(false);
    // Nothing of the entry may tick into the leave's screen.
    tmrAutocalON->stop();
    tmrIniAutocal->stop();
    tmrDelayAutocal->stop();
    AutocalOffStep = step;
    tmrAutocalOFF->restart(1000);
}

int ctrMendoraConsole::autocalLeaveWaitMs() const {
    return autocalChoice_.SelAutocalmA ? 15000 : 20000;
}

void ctrMendoraConsole::onAutocalOFFTick() {
    console::ConsoleLink& link = *link_;
    switch (AutocalOffStep) {
    case 0:
        link.Autocalibration(false);
        AutocalOffStep = 1;
        tmrAutocalOFF->restart(autocalLeaveWaitMs());
        return;
    case 1:
    case 3:
        if (state_.LastPhase == CalibrationMode || state_.LastPhase == ErrorPhase) {
            link.calibration(false);
            if (AutocalOffStep == 3)
                tmrAutocalOFF->restart(autocalLeaveWaitMs());
            AutocalOffStep = 2;
            return;
        }
        if (AutocalOffStep == 1 && isAutocalPhase(state_.LastPhase)) {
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
        emit Busy(0);
        state_.AutocalActive = false;
        // In configuration (entered unasked meanwhile) its own screen stays: its button and
        // Close lead out of it.
        if (state_.ConsoleMode != ConfigurationMode)
            setModeButtons(true, false, false);
        screen_->paint(C::cmbAutocalibration, Paint::Off);
        screen_->setEnabled(C::cmbClose, true);
        tmrAutocalOFF->stop();
        AutocalOffStep = 2;
        clearHelp();
        link.setStatusUpdateEnable(true);
        if (state_.ProtocolErrorSeen)
            ErrorMessage(0);
        return;
    default:
        endAutocalLeave();
        return;
    }
}

void ctrMendoraConsole::dropAutocalLeave() {
    if (!tmrAutocalOFF->isActive())
        return;
    tmrAutocalOFF->stop();
    AutocalOffStep = 2;
    screen_->paint(C::cmbAutocalibration, Paint::Off);
}

void ctrMendoraConsole::endAutocalLeave() {
    console::ConsoleLink& link = *link_;
    link.setRXEnable(false);
    tmrAutocalOFF->stop();
    emit Busy(0);
    screen_->paint(C::cmbAutocalibration, Paint::Off);
    state_.AutocalActive = false;
    AutocalOffStep = 2;
    tmrAutocalON->stop();
    if (!modeButtonsHeld())
        setModeButtonsAndClose(true);
    clearHelp();
    link.setStatusUpdateEnable(true);
    if (state_.LastPhase == NormalOperation)
        return;
    screen_->setShown(C::fraBrontixSerial, false);
    ShowCalibrationButton(true);
    if (state_.ProtocolErrorSeen)
        ErrorMessage(0);
}
