#include "console/flow/startup.h"

#include "console/flow/console_flow.h"
#include "platform/clock.h"

namespace console {

using C = Control;

Startup::Startup(ConsoleFlow& flow)
    : Sequence(flow), tmrDelayShow(makeTimer("tmrDelayShow", 3000)),
      tmrPortRetry(makeTimer("tmrPortRetry", PortRetryMs)) {
    tmrDelayShow->onTick([this] { onDelayShowTick(); });
    tmrPortRetry->onTick([this] { onPortRetryTick(); });
}

Startup::~Startup() = default;

void Startup::stopDelayShow() {
    tmrDelayShow->stop();
}

void Startup::stopForClosing() {
    tmrDelayShow->stop();
    tmrPortRetry->stop();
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
    if (tmrPortRetry->isActive()) {
        // Asked to power up, the technician would look for the fault at the generator.
        showPortNotOpen();
    } else if (state().LastPhase != 2) {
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
        showPortNotOpen();
        tmrPortRetry->start();
        emit flow_.CannotOpenPort();
        return;
    }
    tmrPortRetry->stop();
    portReady();
}

void Startup::portReady() {
    state().LastPhase = 1;
    flow_.refresh().markDue();
    link().GeneratorPhaseRequest();
    link().setStatusUpdateEnable(true);
}

QString Startup::portNotOpenText() const {
    return QStringLiteral("COM%1 ").arg(link().port()) + captions().sPortNotOpen +
           QStringLiteral("\r\n") + captions().sTryingAgain;
}

void Startup::showPortNotOpen() {
    // Two short lines in the help label, the reason under the error code where a generator's
    // error description would stand; the device's own path is in the message box and the trace.
    steps().showHelp(portNotOpenText());
    const QString reason = link().lastPortError();
    screen().setText(C::lblErrorDescription, reason);
    screen().setShown(C::lblErrorDescription, !reason.isEmpty());
}

void Startup::onPortRetryTick() {
    if (flow_.closing().active()) {
        // The program is ending: a port opened now would only take the closing's words.
        tmrPortRetry->stop();
        return;
    }
    link().setPortOpen(true);
    const bool onScreen = steps().helpShown() && steps().helpText() == portNotOpenText();
    if (!link().PortOpen()) {
        // The reason may have changed (the adapter plugged in, but not allowed).
        if (onScreen)
            showPortNotOpen();
        return;
    }
    tmrPortRetry->stop();
    portReady();
    if (onScreen) {
        screen().setText(C::lblErrorDescription, QString());
        screen().setShown(C::lblErrorDescription, false);
        steps().showHelp(captions().sPowerUpGenerator);
    }
}

} // namespace console
