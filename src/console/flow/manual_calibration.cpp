#include "console/flow/manual_calibration.h"

#include "console/flow/console_flow.h"
#include "console/flow/phases.h"
#include "platform/clock.h"

// Manual calibration: the workstation asked, the calibration feature toggled on the
// generator, and the way back to Normal Operation, repeated until the generator is there.

namespace console {

using C = Control;
using namespace phases;

ManualCalibration::ManualCalibration(ConsoleFlow& flow)
    : Sequence(flow), tmrCalON(makeTimer("tmrCalON", 1000)),
      tmrCalOFF(makeTimer("tmrCalOFF", 1000)) {
    tmrCalON->onTick([this] { onCalONTick(); });
    tmrCalOFF->onTick([this] { onCalOFFTick(); });
}

ManualCalibration::~ManualCalibration() = default;

void ManualCalibration::firstShow() {
    tmrCalON->stop();
    tmrCalOFF->stop();
    CalOffStep = 2;
}

void ManualCalibration::stopForClosing() {
    tmrCalON->stop();
    tmrCalOFF->stop();
}

bool ManualCalibration::entering() const {
    return tmrCalON->isActive();
}

bool ManualCalibration::leaving() const {
    return tmrCalOFF->isActive();
}

void ManualCalibration::stopEntering() {
    tmrCalON->stop();
}

void ManualCalibration::cmbManualCalibration_MouseUp() {
    // Not blocked by a displayed error: calibration is where many errors are cured.
    state().ProtocolErrorSeen = false;
    ManualCalibrationToggle();
    flow_.userMode().endUserMode();
    screen().setShown(C::fraActualExposureParameters, false);
}

void ManualCalibration::ManualCalibrationToggle() {
    ConsoleLink& link = this->link();
    const qint32 mode = state().ConsoleMode;
    if (mode != NormalOperation && mode != CalibrationMode)
        return;
    screen().setEnabled(C::fraBrontixSerial, false);
    const auto lockButtons = [this] {
        for (C b : {C::cmbConfiguration, C::cmbManualCalibration, C::cmbGoToUserMode,
                    C::cmbAutocalibration, C::cmbReadExposureCounters, C::cmbClose})
            screen().setEnabled(b, false);
        screen().setEnabled(C::cmbResetError, true);
    };

    if (mode == CalibrationMode) {
        emitBusy(1);
        // A leave asked while the entry is still stepping (the generator came into calibration
        // before it was asked) ends that entry: left marked as starting, the next calibration
        // would keep every button off, Exit among them.
        tmrCalON->stop();
        state().CalibrationStarting = false;
        steps().showWaitText(captions().sExitCalibration);
        link.setStatusUpdateEnable(false);
        CalOffStep = 1;
        tmrCalOFF->restart(1000);
        // On the way to user mode the calibration screen's buttons stay as they are.
        if (!link.TempUserMode()) {
            screen().setShown(C::cmbConfiguration, true);
            screen().setShown(C::cmbAutocalibration, true);
            screen().setShown(C::cmbReadExposureCounters, true);
            screen().setShown(C::cmbGoToUserMode, false);
        }
        lockButtons();
        return;
    }

    emitBusy(1);
    tmrCalOFF->stop();
    flow_.arbiter().takeOver(Arbiter::Taker::CalibrationEntry);
    link.setStatusUpdateEnable(false);
    if (!link.TempUserMode()) {
        // The buttons are locked before the panel is shown: its lock gives back what it found,
        // and the entry must not be left open to Close or a second Manual Calibration.
        lockButtons();
        steps().openWorkstationPanel(console::Panel::SelWSCal);
        flow_.positioners().ShowCalibrationButton(false);
        return;
    }

    // Back from user mode: the workstation chosen before, without asking again.
    flow_.userMode().endUserMode();
    steps().showWaitText(captions().sEnterCalibration);
    link.Workstation(state().SelectedWorkstation);
    CalOnStep = 0;
    tmrCalON->restart(2000);
    state().CalibrationStarting = true;
    screen().setShown(C::cmbConfiguration, false);
    screen().setShown(C::cmbAutocalibration, false);
    screen().setShown(C::cmbReadExposureCounters, false);
    screen().setShown(C::cmbGoToUserMode, true);
    lockButtons();
}

void ManualCalibration::onSelWSCalOK(qint16 WorkstationSelected) {
    steps().closePanel(console::Panel::SelWSCal);
    state().SelectedWorkstation = WorkstationSelected;
    steps().showWaitText(captions().sEnterCalibration);
    link().setStatusUpdateEnable(false);
    CalOnStep = 0;
    tmrCalON->restart(1000);
    state().CalibrationStarting = true;
    screen().setShown(C::cmbConfiguration, false);
    screen().setShown(C::cmbAutocalibration, false);
    screen().setShown(C::cmbReadExposureCounters, false);
    screen().setShown(C::cmbGoToUserMode, true);
    screen().setEnabled(C::cmdExposure, true);
    screen().setEnabled(C::cmdPrep, true);
}

void ManualCalibration::onCalONTick() {
    ConsoleLink& link = this->link();
    switch (CalOnStep) {
    case 0:
        link.Workstation(state().SelectedWorkstation);
        CalOnStep = 1;
        tmrCalON->setInterval(1000);
        return;
    case 1:
        link.ToggleCalibrationFeature();
        CalOnStep = 2;
        tmrCalON->setInterval(2500);
        return;
    default:
        break;
    }

    link.setRXEnable(true);
    state().CalibrationStarting = false;
    link.setStatusUpdateEnable(true);
    tmrCalON->stop();
    if (state().ConsoleMode == CalibrationMode) {
        screen().paint(C::cmbManualCalibration, Paint::On);
        screen().setEnabled(C::cmbManualCalibration, true);
        screen().setEnabled(C::fraBrontixSerial, true);
        screen().paint(C::cmbAutocalibration, Paint::Off);
        screen().setEnabled(C::cmbGoToUserMode, true);
        screen().paint(C::cmbGoToUserMode, Paint::Off);
        screen().setShown(C::fraActualExposureParameters, false);
        screen().setEnabled(C::cmbClose, true);
        steps().clearHelp();
        emitBusy(0);
        return;
    }

    emitBusy(0);
    for (C b : {C::cmbConfiguration, C::cmbAutocalibration, C::cmbReadExposureCounters}) {
        screen().setEnabled(b, true);
        screen().setShown(b, true);
    }
    screen().setEnabled(C::cmbManualCalibration, true);
    screen().setShown(C::cmbGoToUserMode, false);
    CalOffStep = 2;
    state().AutocalActive = false;
    screen().setEnabled(C::cmbClose, true);
    steps().clearHelp();
    if (state().LastPhase == ErrorPhase) {
        // The generator's own error is on the error display; no panel on top of it.
        screen().setShown(C::fraBrontixSerial, false);
        flow_.positioners().ShowCalibrationButton(true);
        return;
    }
    flow_.errors().ErrorMessage(state().ProtocolErrorSeen ? 0 : 1);
}

void ManualCalibration::onCalOFFTick() {
    ConsoleLink& link = this->link();
    if (CalOffStep == 1) {
        link.calibration(false);
        CalOffStep = 2;
        tmrCalOFF->setInterval(4000);
        return;
    }
    // Repeats every 4 s until the generator is back in Normal Operation.
    link.setRXEnable(false);
    // A positioner screen opened meanwhile holds the buttons: they are given back enabled
    // when it closes.
    // What the technician started since (another mode, the counters) keeps the buttons until
    // it ends.
    if (flow_.arbiter().heldBesidesCalibrationLeave()) {
        link.setStatusUpdateEnable(true);
        if (state().ConsoleMode == NormalOperation) {
            tmrCalOFF->stop();
            emitBusy(0);
        }
        return;
    }
    screen().setEnabled(C::cmbAutocalibration, true);
    screen().paint(C::cmbAutocalibration, Paint::Off);
    // On the way to user mode the button waits for user mode; once that has not come (the
    // generator is still in calibration: the leave was lost on the way), it is the way to
    // leave again.
    if (!link.TempUserMode() || !flow_.userMode().onTheWay())
        screen().setEnabled(C::cmbManualCalibration, true);
    screen().paint(C::cmbManualCalibration, Paint::Off);
    for (C b : {C::cmbConfiguration, C::cmbReadExposureCounters}) {
        screen().setEnabled(b, true);
        screen().paint(b, Paint::Off);
    }
    link.setStatusUpdateEnable(true);
    if (state().ConsoleMode == NormalOperation) {
        tmrCalOFF->stop();
        emitBusy(0);
        return;
    }
    const bool reportProtocolError = state().ProtocolErrorSeen;
    emitBusy(0);
    if (reportProtocolError) {
        screen().setShown(C::fraBrontixSerial, false);
        flow_.positioners().ShowCalibrationButton(true);
        // Clears the flag, so later ticks do not raise the panel again.
        flow_.errors().ErrorMessage(0);
    }
}

} // namespace console
