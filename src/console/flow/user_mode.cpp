#include "console/flow/user_mode.h"

#include "console/flow/console_flow.h"
#include "platform/clock.h"

namespace console {

using C = Control;

UserMode::UserMode(ConsoleFlow& flow)
    : Sequence(flow), tmrGotoUserMode(makeTimer("tmrGotoUserMode", 9000)),
      tmrFlRefresh(makeTimer("tmrFlRefresh", 5000)) {
    tmrGotoUserMode->onTick([this] { onGotoUserModeTick(); });
    tmrFlRefresh->onTick([this] { onFlRefreshTick(); });
}

UserMode::~UserMode() = default;

bool UserMode::onTheWay() const {
    return tmrGotoUserMode->isActive();
}

void UserMode::arriveNow() {
    const bool toUserMode = tmrGotoUserMode->isActive();
    tmrGotoUserMode->stop();
    if (toUserMode)
        onGotoUserModeTick();
}

void UserMode::stop() {
    tmrGotoUserMode->stop();
    tmrFlRefresh->stop();
}

void UserMode::cmbGoToUserMode_Click() {
    if (flow_.errors().errorDisplayed())
        return;
    link().setRXEnable(true);
    userModeEndPending_ = false;
    link().setTempUserMode(true);
    flow_.manualCalibration().ManualCalibrationToggle();
    tmrFlRefresh->start();
    tmrGotoUserMode->start();
    screen().setEnabled(C::cmbManualCalibration, false);
    screen().setShown(C::fraActualExposureParameters, false);
}

void UserMode::endUserMode() {
    link().setTempUserMode(false);
    // In user mode proper a generator that has left Normal Operation meanwhile (an error)
    // refuses the end; the next Normal Operation ends it, whatever phases come between (an
    // end asked again in calibration on the way must not cancel it). On the way to user mode
    // the calibration phase refuses it too, and there user mode must go on.
    userModeEndPending_ =
        link().TempUserMode() && (userModeEndPending_ || state().ConsoleMode == 2);
}

void UserMode::onFlRefreshTick() {
    tmrFlRefresh->stop();
    link().FlRefresh();
}

void UserMode::onGotoUserModeTick() {
    tmrGotoUserMode->stop();
    if (!link().TempUserMode() || state().ConsoleMode != 2) {
        // User mode ended on the way (an error there): Normal Operation held Close back for
        // it, and nothing else would give it.
        if (state().ConsoleMode == 2 && !link().TempUserMode() && !flow_.arbiter().held()) {
            screen().setEnabled(C::cmbClose, true);
            screen().setText(C::cmbClose, steps().idleCloseCaption());
        }
        return;
    }
    // What the technician started since (an auto calibration after a configuration the
    // generator took on the way, its questions, the counters) holds the buttons and the
    // generator panel, and gives them back when it ends: Exit and Manual Calibration handed
    // out in the middle of an entry would leave its calibration with user mode kept on for the
    // idle screen after it. The way's own calibration leave, still repeating, holds nothing.
    if (flow_.arbiter().heldBesidesCalibrationLeave())
        return;
    screen().setEnabled(C::fraBrontixSerial, true);
    link().setRXEnable(true);
    screen().paint(C::cmbGoToUserMode, Paint::On);
    steps().clearActualValues();
    screen().setText(C::cmbClose, steps().exitCaption());
    screen().setEnabled(C::cmbClose, true);
    screen().setEnabled(C::cmbManualCalibration, true);
}

} // namespace console
