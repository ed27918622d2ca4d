#include "console/flow/configuration.h"

#include "console/flow/console_flow.h"
#include "console/flow/phases.h"
#include "platform/clock.h"

// Configuration: entering and leaving it is a timed sequence, a command through the link, a
// fixed wait, then a look at the phase the generator reported. Where it fails, the screen is put
// back first and the error panel comes last, so that the panel's lock records (and gives back)
// the restored screen and nothing is enabled underneath it while it is shown.

namespace console {

using C = Control;
using namespace phases;

Configuration::Configuration(ConsoleFlow& flow)
    : Sequence(flow), tmrConfigON(makeTimer("tmrConfigON", 3000)),
      tmrConfigOFF(makeTimer("tmrConfigOFF", 3000)) {
    tmrConfigON->onTick([this] { onConfigONTick(); });
    tmrConfigOFF->onTick([this] { onConfigOFFTick(); });
}

Configuration::~Configuration() = default;

void Configuration::firstShow() {
    tmrConfigON->stop();
    tmrConfigOFF->stop();
    ConfigOffStep = 1;
}

void Configuration::stopForClosing() {
    tmrConfigON->stop();
    tmrConfigOFF->stop();
}

bool Configuration::entering() const {
    return tmrConfigON->isActive();
}

bool Configuration::leaving() const {
    return tmrConfigOFF->isActive();
}

void Configuration::cmbConfiguration_MouseUp() {
    if (flow_.errors().errorDisplayed())
        return;
    if (state().ConsoleMode != ConfigurationMode)
        state().ProtocolErrorSeen = false;
    ConfigurationToggle();
}

void Configuration::ConfigurationToggle() {
    ConsoleLink& link = this->link();
    screen().setEnabled(C::fraBrontixSerial, false);
    if (state().ConsoleMode == NormalOperation) {
        ConfigStarting = true;
        tmrConfigOFF->stop();
        steps().showWaitText(captions().sEnterConfiguration);
        link.setStatusUpdateEnable(false);
        link.Configuration(true);
        ConfigOnStep = 1;
        tmrConfigON->restart(3000);
    } else if (state().ConsoleMode == ConfigurationMode) {
        tmrConfigON->stop();
        flow_.arbiter().takeOver(Arbiter::Taker::ConfigurationLeave);
        steps().showWaitText(captions().sExitConfiguration);
        link.setStatusUpdateEnable(false);
        link.Configuration(false);
        ConfigOffStep = 1;
        tmrConfigOFF->restart(3000);
    } else {
        return;
    }
    emitBusy(1);
    steps().setModeButtonsAndClose(false);
}

void Configuration::onConfigONTick() {
    ConfigStarting = false;
    link().setStatusUpdateEnable(true);
    tmrConfigON->stop();
    const bool entered = state().ConsoleMode == ConfigurationMode;
    if (entered) {
        screen().paint(C::cmbConfiguration, Paint::On);
        screen().setEnabled(C::cmbConfiguration, true);
        screen().setEnabled(C::fraBrontixSerial, true);
    } else {
        steps().setModeButtons(true, false, false);
        ConfigOffStep = 1;
    }
    steps().clearHelp();
    screen().setEnabled(C::cmbClose, true);
    emitBusy(0);
    if (!entered)
        flow_.errors().ErrorMessage(state().ProtocolErrorSeen ? 0 : 1);
}

void Configuration::onConfigOFFTick() {
    tmrConfigOFF->stop();
    link().setStatusUpdateEnable(true);
    const bool failed = state().LastPhase != NormalOperation && state().ProtocolErrorSeen;
    // The generator panel and the splash follow the generator's Normal Operation report. What
    // the technician started since (a calibration, the counters) keeps the buttons.
    if (!flow_.arbiter().held()) {
        steps().setModeButtons(true, true, false);
        screen().setEnabled(C::cmbClose, true);
    }
    emitBusy(0);
    if (failed)
        flow_.errors().ErrorMessage(0);
}

} // namespace console
