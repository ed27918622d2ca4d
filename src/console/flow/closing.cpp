#include "console/flow/closing.h"

#include "console/flow/console_flow.h"
#include "platform/clock.h"

#include <algorithm>

namespace console {

using C = Control;

Closing::Closing(ConsoleFlow& flow)
    : Sequence(flow), tmrGoodbye(makeTimer("tmrGoodbye", GoodbyeDelayMs)),
      tmrShutDown(makeTimer("tmrShutDown", ShutDownTickMs)) {
    tmrGoodbye->onTick([this] { onGoodbyeTick(); });
    tmrShutDown->onTick([this] { onShutDownTick(); });
}

Closing::~Closing() = default;

void Closing::firstShow() {
    tmrGoodbye->stop();
}

void Closing::phaseReported() {
    ++phaseChangesSeen_;
}

void Closing::onWrongPhase(const QString& message) {
    if (closing_ && message == QLatin1String("RX1")) {
        goodbyeEnableRefused_ = true;
        phaseChangesAtRefusal_ = phaseChangesSeen_;
    }
}

void Closing::cmbClose_MouseDown() {
    link().setRXEnable(false);
}

void Closing::cmbClose_MouseUp() {
    if (flow_.errors().errorDisplayed())
        return;
    switch (state().ConsoleMode) {
    case 8:
        flow_.configuration().ConfigurationToggle();
        return;
    case 6:
        flow_.manualCalibration().ManualCalibrationToggle();
        flow_.userMode().endUserMode();
        return;
    case 9:
        flow_.autocalibration().AutocalibrationToggle();
        return;
    default:
        break;
    }
    if (flow_.counters().shown()) {
        flow_.counters().ExposureCounterToggle();
        return;
    }
    if (!link().TempUserMode()) {
        if (state().AutocalActive)
            return;
        steps().showHelp(captions().sClosing);
        flow_.userMode().endUserMode();
        screen().setShown(C::cmbReadExposureCounters, false);
        screen().setShown(C::cmbConfiguration, true);
        screen().setShown(C::cmbManualCalibration, true);
        screen().setShown(C::cmbAutocalibration, true);
        screen().setShown(C::cmbGoToUserMode, false);
        startClosing();
        return;
    }
    // From user mode, Exit goes back into manual calibration with the same workstation.
    state().ProtocolErrorSeen = false;
    flow_.manualCalibration().ManualCalibrationToggle();
    flow_.userMode().endUserMode();
}

void Closing::startClosing() {
    // The exposure enable is the last word to the generator: every other sequence ends first.
    flow_.arbiter().takeOver(Arbiter::Taker::Closing);
    closing_ = true;
    goodbyeEnableRefused_ = false;
    // Nothing more is started once the program is ending: a mode entered or a positioner put
    // in service now would be left so when the port closes, and a second Close would only
    // draw the closing out. Held, not only disabled: a phase report meanwhile (an error and back
    // to Normal Operation) would otherwise give Close back.
    holdForClosing();
    // Requests queued ahead of the exposure enable (a refresh, the answer to a question), beyond
    // the press's own disable, go out before it: the port waits for them too.
    const int ahead = std::max(0, link().queuedMessages() - 1);
    goodbyeGraceLimit_ =
        std::min(GoodbyeGraceMaxTicks, GoodbyeGraceTicks + GoodbyeGraceTicksPerQueued * ahead);
    portLossesAtGoodbyeEnable_ = link().PortLosses();
    goodbyeEnableLineDown_ = link().PortReconnecting();
    link().setRXEnable(true);
    link().setStatusUpdateEnable(false);
    goodbyeGraceTicks_ = 0;
    goodbyeQueueSeen_ = link().queuedMessages();
    if (!tmrGoodbye->isActive())
        tmrGoodbye->restart(GoodbyeDelayMs);
}

void Closing::holdForClosing() {
    if (!buttonsHeld_) {
        buttonsHeld_ = true;
        screen().hold(Hold::Closing, {C::cmbReadExposureCounters, C::cmbConfiguration,
                                      C::cmbManualCalibration, C::cmbAutocalibration, C::cmbClose,
                                      C::cmbGoToUserMode, C::cmdVexa, C::cmdVedurEzid});
    }
}

void Closing::waitOneGoodbyeTickMore() {
    ++goodbyeGraceTicks_;
    if (tmrGoodbye->interval() != GoodbyeGraceMs)
        tmrGoodbye->restart(GoodbyeGraceMs);
}

void Closing::keepGoodbyeGraceAhead() {
    goodbyeGraceLimit_ = std::min(
        GoodbyeGraceMaxTicks, std::max(goodbyeGraceLimit_, goodbyeGraceTicks_ + GoodbyeGraceTicks));
}

void Closing::onGoodbyeTick() {
    // The exposure enable of the closing sequence must reach the generator before the port
    // closes, or the generator is left with exposures disabled. On a line with acknowledgements
    // it can still be queued after the second: give it a little longer, never for good.
    // A request ahead of it that the generator leaves unanswered (a phase the console has not
    // seen, a lost acknowledgement) takes all its tries, longer than the second counted for it:
    // while the queue still moves toward the enable, the wait goes on, within the same bound.
    const int queued = link().queuedMessages();
    if (queued > 0 && queued < goodbyeQueueSeen_)
        keepGoodbyeGraceAhead();
    goodbyeQueueSeen_ = queued;
    if ((goodbyeEnableLineDown_ || link().PortLosses() != portLossesAtGoodbyeEnable_) &&
        goodbyeGraceTicks_ < GoodbyeLineDownMaxTicks) {
        // The line was down when the enable was asked, or went away since: the enable may have
        // gone nowhere. The link tries the port again meanwhile; once it is back the enable is
        // said again.
        waitOneGoodbyeTickMore();
        keepGoodbyeGraceAhead();
        if (link().PortOpen()) {
            portLossesAtGoodbyeEnable_ = link().PortLosses();
            goodbyeEnableLineDown_ = false;
            link().setRXEnable(true);
        }
        return;
    }
    if (goodbyeEnableRefused_ && goodbyeGraceTicks_ < GoodbyeGraceMaxTicks) {
        // Refused for the phase: asked again once the generator is in another one, and its
        // phase asked about once a second, since the status poll is off and a lost report
        // would otherwise keep the port open for the whole wait.
        waitOneGoodbyeTickMore();
        keepGoodbyeGraceAhead();
        if (phaseChangesSeen_ != phaseChangesAtRefusal_) {
            goodbyeEnableRefused_ = false;
            link().setRXEnable(true);
        } else if (goodbyeGraceTicks_ % 4 == 0 && link().queuedMessages() == 0) {
            link().GeneratorPhaseRequest();
        }
        return;
    }
    if (link().queuedMessages() > 0 && goodbyeGraceTicks_ < goodbyeGraceLimit_) {
        waitOneGoodbyeTickMore();
        return;
    }
    finishClosing();
}

void Closing::finishClosing() {
    closing_ = false;
    tmrGoodbye->stop();
    tmrGoodbye->setInterval(GoodbyeDelayMs);
    tmrShutDown->stop();
    link().setPortOpen(false);
    saidGoodbye_ = true;
    emit flow_.Goodbye();
}

// ---- the end of the session, from wherever the console is --------------------------------------

namespace {

bool inServicePhase(qint32 phase) {
    return phase == 6 || phase == 8 || phase == 9 || phase == 11 || phase == 12 || phase == 13;
}

} // namespace

void Closing::shutDown() {
    if (shuttingDown_ || saidGoodbye_)
        return;
    shuttingDown_ = true;
    shutDownTicks_ = 0;
    tmrShutDown->restart(ShutDownTickMs);
    if (closing_)
        return;
    // Nothing the technician was in the middle of is finished: its steps would reach the
    // generator behind the way out, and a question nobody answers would hold it.
    flow_.startup().stopForClosing();
    flow_.arbiter().takeOver(Arbiter::Taker::Closing);
    for (const Panel panel : {Panel::SelWSAutocal, Panel::AutocalWarning,
                              Panel::AutocalSelFocusOrParameter, Panel::SelWSCal, Panel::Error})
        screen().closePanel(panel);
    flow_.positioners().closeScreens();
    flow_.counters().showFrame(false);
    flow_.counters().dropCounterScreen();
    flow_.userMode().endUserMode();
    state().AutocalActive = false;
    state().CalibrationStarting = false;
    holdForClosing();
    steps().showHelp(captions().sClosing);

    switch (state().LastPhase) {
    case 8:
        link().Configuration(false);
        break;
    case 6:
        link().calibration(false);
        break;
    case 9:
    case 11:
    case 12:
    case 13:
        link().Autocalibration(false);
        shutDownLeavesCalibration_ = true;
        break;
    default:
        startClosing();
        return;
    }
}

void Closing::onShutDownTick() {
    const int elapsed = ++shutDownTicks_ * ShutDownTickMs;
    if (closing_) {
        // The closing's own waits may take half a minute; the session will not.
        if (elapsed >= ShutDownMaxMs)
            finishClosing();
        return;
    }
    if (shutDownLeavesCalibration_ && state().LastPhase == 6) {
        shutDownLeavesCalibration_ = false;
        link().calibration(false);
    }
    if (!inServicePhase(state().LastPhase) || elapsed >= ShutDownLeaveMs) {
        startClosing();
        return;
    }
    // The poll may be off for the mode: the generator's way out is asked about once a second.
    if (elapsed % 1000 < ShutDownTickMs && link().queuedMessages() == 0)
        link().GeneratorPhaseRequest();
}

} // namespace console
