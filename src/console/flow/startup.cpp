#include "console/flow/startup.h"

#include "console/flow/console_flow.h"
#include "platform/clock.h"

namespace console {

using C = Control;

Startup::Startup(ConsoleFlow& flow)
    : Sequence(flow), tmrDelayShow(makeTimer("tmrDelayShow", 3000)) {
    tmrDelayShow->onTick([this] { onDelayShowTick(); });
}

Startup::~Startup() = default;

void Startup::stopDelayShow() {
    tmrDelayShow->stop();
}

void Startup::firstShow() {
    if (state().LastPhase == 0)
        state().LastPhase = 1;
    state().ConsoleMode = 1;

    // Nothing of a sequence ticks into the first screen.
    flow_.phases().firstShow();
    flow_.closing().firstShow();
    flow_.configuration().firstShow();
    flow_.manualCalibration().firstShow();
    flow_.autocalibration().firstShow();
    flow_.counters().firstShow();
    flow_.errors().firstShow();

    steps().setModeButtons(false, false, false);
    screen().setEnabled(C::cmbGoToUserMode, false);
    screen().setShown(C::cmbGoToUserMode, false);
    screen().setBorder(false);

    link().setEventEnabled(true);
    link().setDebugActive(false);
    link().setHandshaking(true);
    screen().setShown(C::BrontixSerial, false);
    link().setFromGUI(true);
    state().ProtocolErrorSeen = false;

    screen().setShown(C::fraBrontixSerial, false);
    screen().setEnabled(C::fraBrontixSerial, false);

    state().AutocalActive = false;
    flow_.counters().showFrame(false);

    tmrDelayShow->start();
}

void Startup::onDelayShowTick() {
    tmrDelayShow->stop();
    screen().setShown(C::lblErrorDescription, false);
    steps().hideHelp();
    screen().setShown(C::cmbGoToUserMode, false);
    if (state().LastPhase != 2) {
        // A generator already reporting its power-up is not asked to be powered up.
        if (state().LastPhase == 1 && state().PowerUpSeen)
            steps().showHelp(captions().sGenerator + QStringLiteral("\r\n") +
                             captions().sPoweringUp + QStringLiteral("\r\n") +
                             captions().sPleaseWait);
        else
            steps().showHelp(captions().sPowerUpGenerator);
    }
    flow_.counters().showFrame(false);
}

void Startup::PortOpen(bool status) {
    link().setPortOpen(status);
    if (status && !link().PortOpen()) {
        flow_.counters().showFrame(false);
        emit flow_.CannotOpenPort();
        return;
    }
    state().LastPhase = 1;
    flow_.refresh().markDue();
    link().GeneratorPhaseRequest();
    link().setStatusUpdateEnable(true);
}

} // namespace console
