#include "console/flow/phase_tracking.h"

#include "console/flow/console_flow.h"
#include "platform/clock.h"

#include <QCoreApplication>

// What each phase the generator reports does to the screen and to the sequences under way.

namespace console {

using C = Control;

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

PhaseTracking::PhaseTracking(ConsoleFlow& flow)
    : Sequence(flow), tmrDelay(makeTimer("tmrDelay", 500)),
      tmrInitializationWatch(makeTimer("tmrInitializationWatch", InitializationWatchMs)) {
    tmrDelay->onTick([this] { onDelayTick(); });
    tmrInitializationWatch->onTick([this] {
        // The generator's own last report, not the console's last phase: a refresh whose wait
        // began before the generator started again takes that for Normal Operation, while the
        // link still waits for it with its poll stopped.
        if (lastReported_ == 1)
            link().GeneratorPhaseRequest();
        else
            tmrInitializationWatch->stop();
    });
}

PhaseTracking::~PhaseTracking() = default;

void PhaseTracking::firstShow() {
    tmrDelay->stop();
}

void PhaseTracking::onKVPChangeValue(const QString& NewValue) {
    state().LastKVP = NewValue;
}

void PhaseTracking::onMASChangeDisplay() {
    // A technique display arriving means the generator talks again: polling may resume.
    link().setStatusUpdateEnable(true);
}

// ---- the phase handler -------------------------------------------------------------------------

void PhaseTracking::onGeneratorPhaseChange(qint32 newStatus) {
    lastReported_ = newStatus;
    if (newStatus != 1)
        tmrInitializationWatch->stop();
    switch (newStatus) {
    case 1:
        phaseInitialization();
        break;
    case 2:
        phaseNormalOperation();
        break;
    case 3:
        phasePreparation();
        break;
    case 4:
    case 5:
        phaseExposure();
        break;
    case 6:
        phaseCalibration();
        break;
    case 7:
        screen().setEnabled(C::cmbResetError, true);
        break;
    case 8:
        phaseConfiguration();
        break;
    case 9:
        phaseAutocalibration();
        break;
    case 11:
        steps().setHelpText(captions().sPressConfirm + CrLf + captions().sPressDismiss);
        break;
    case 12:
        steps().showHelp(captions().sAutocal + CrLf + captions().sAutocalERROR);
        autocalExposureEnded();
        break;
    case 13:
        steps().showHelp(captions().sAutocal + CrLf + captions().sAutocalOK);
        autocalExposureEnded();
        break;
    default:
        // Tube Too Hot, the reserved code and unknown codes change nothing on screen.
        break;
    }
    state().LastPhase = newStatus;
}

void PhaseTracking::phaseInitialization() {
    const QString text =
        captions().sGenerator + CrLf + captions().sPoweringUp + CrLf + captions().sPleaseWait;
    if (steps().helpText() != text)
        steps().setHelpText(text);
    steps().unlight(C::cmdPrep, true);
    steps().unlight(C::cmdExposure, true);
    screen().setShown(C::BrontixSerial, false);
    screen().setShown(C::fraBrontixSerial, false);
    screen().setEnabled(C::fraBrontixSerial, false);
    steps().setModeButtons(false, true, true);
    flow_.counters().showFrame(false);
    flow_.arbiter().takeOver(Arbiter::Taker::PanelPhase);
    screen().paint(C::cmbGoToUserMode, Paint::Off);
    screen().setShown(C::cmbGoToUserMode, false);
    steps().showSplash(true);
    state().PowerUpSeen = true;
    flow_.refresh().markDue();
    // A generator that starts again has lost the calibration set-up user mode stands on.
    flow_.userMode().stop();
    tmrInitializationWatch->restart(InitializationWatchMs);
}

void PhaseTracking::phaseNormalOperation() {
    ConsoleLink& link = this->link();
    const qint32 last = state().LastPhase;
    // After a power-up or a lost communication user mode is over, and so is a user mode the
    // console ended in another phase: the link takes the end of it only in Normal Operation,
    // so it is told here.
    UserMode& userMode = flow_.userMode();
    if ((last == 1 || userMode.endPending()) && link.TempUserMode())
        link.setTempUserMode(false);
    userMode.clearEndPending();
    // A service mode the generator left without the console's own sequence (an error reset
    // there, its own switch, a phase change nobody asked for): no leave will give back the
    // idle screen, so the return to Normal Operation does, below.
    const qint32 mode = state().ConsoleMode;
    // (An entry still under way ends by its own wait; one the generator began itself, or a
    // report of auto calibration read wrong, has only this delay left, and ends here.)
    if (mode == 9)
        flow_.autocalibration().dropDelay();
    const bool leftOnItsOwn =
        (mode == 6 || mode == 8 || mode == 9) && !link.TempUserMode() &&
        !flow_.configuration().entering() && !flow_.configuration().leaving() &&
        !flow_.manualCalibration().entering() && !flow_.manualCalibration().leaving() &&
        !flow_.autocalibration().entering() && !flow_.autocalibration().leaving() &&
        !flow_.autocalibration().delaying();

    Refresh& refresh = flow_.refresh();
    if (flow_.closing().active()) {
        // The program is ending: a refresh would only send behind the closing's enable.
    } else if (last == 1 || last == 7 || (refresh.due() && !refresh.waiting())) {
        if (state().PowerUpSeen)
            refresh.waitForGenerator();
        else
            refresh.RefreshConsole();
    } else if (!refresh.waiting() && !flow_.configuration().leaving() &&
               !flow_.manualCalibration().leaving() && !flow_.autocalibration().leaving() &&
               !flow_.counters().frameShown() && !link.TempUserMode() && !flow_.arbiter().held()) {
        // (An entry under way, an open question or the counters hold the buttons too: an
        // exposure made meanwhile must not hand them out in the middle of it.)
        // Preparation took all four mode buttons away; back in the idle screen after the
        // exposure nothing else would ever give the other three back (no refresh follows an
        // exposure), so they return with it. A positioner screen open meanwhile holds them and
        // gives them back, enabled, when it closes. A generator too hot for the exposure
        // answers Preparation with Tube Too Hot and comes back from there.
        if (preparationTookButtons_ || last == 3 || last == 4 || last == 5 || last == 10)
            steps().setModeButtons(true, false, false);
        else
            screen().setEnabled(C::cmbManualCalibration, true);
    }
    preparationTookButtons_ = false;

    if (link.TempUserMode() && state().ConsoleMode == 6) {
        if (!userMode.onTheWay()) {
            screen().setEnabled(C::fraBrontixSerial, true);
            screen().paint(C::cmbGoToUserMode, Paint::On);
            screen().setShown(C::fraActualExposureParameters, true);
            steps().clearActualValues();
        }
    } else if (link.TempUserMode()) {
        screen().setEnabled(C::cmbManualCalibration, true);
    }

    if (steps().helpShown())
        steps().clearHelp();

    if (steps().litByPhase(C::cmdPrep))
        steps().unlight(C::cmdPrep, true);
    if (steps().litByPhase(C::cmdExposure))
        steps().unlight(C::cmdExposure, true);

    if (last == 6 || last == 8 || last == 9) {
        if (!link.TempUserMode()) {
            screen().setShown(C::BrontixSerial, false);
            screen().setShown(C::fraBrontixSerial, false);
            screen().setEnabled(C::fraBrontixSerial, false);
            flow_.positioners().ShowCalibrationButton(true);
            // The idle screen's own buttons: a service mode left another way than the one it
            // was entered by (an auto calibration reported in manual calibration, then left)
            // would leave manual calibration's set, and no way to the counters, configuration
            // or auto calibration.
            for (Control b : {C::cmbReadExposureCounters, C::cmbConfiguration,
                              C::cmbManualCalibration, C::cmbAutocalibration})
                screen().setShown(b, true);
            screen().setShown(C::cmbGoToUserMode, false);
        }
        steps().showSplash(state().GeneratorVisible);
        steps().clearHelp();
    }

    if (leftOnItsOwn) {
        screen().setShown(C::BrontixSerial, false);
        screen().setShown(C::fraBrontixSerial, false);
        screen().setEnabled(C::fraBrontixSerial, false);
        steps().showSplash(state().GeneratorVisible);
        steps().clearHelp();
        screen().setShown(C::cmbGoToUserMode, false);
        // After a power-up or an error the refresh enables the mode buttons; otherwise
        // nothing else would.
        steps().setModeButtons(last != 1 && last != 7, true, true);
        flow_.positioners().ShowCalibrationButton(true);
    }

    state().ConsoleMode = 2;

    // On the way to user mode Close waits for it: its set-up gives Close back into calibration.
    // A user mode the generator refused (asked in an error) or that ended on the way leaves
    // nothing to wait for, and a question opened before that set-up would hold Close off.
    // An entry under way gives Close back at its end, as it does the mode buttons: handed out
    // by an exposure in its middle, it led into a calibration leave under the auto calibration
    // entry, which ended with Close doing nothing and every mode button off.
    const bool entering = flow_.configuration().entering() ||
                          flow_.manualCalibration().entering() ||
                          flow_.autocalibration().entering();
    if (!entering && (!userMode.onTheWay() || !link.TempUserMode())) {
        screen().setEnabled(C::cmbClose, true);
        screen().setText(C::cmbClose, steps().idleCloseCaption());
    }
}

void PhaseTracking::phasePreparation() {
    flow_.errors().clearForPreparation();
    if (state().LastPhase == 2) {
        screen().setShown(C::fraActualExposureParameters, false);
        if (link().TempUserMode())
            steps().clearActualValues();
    }
    steps().light(C::cmdPrep, Paint::PrepLit, true);
    for (C b : {C::cmbManualCalibration, C::cmbGoToUserMode, C::cmbAutocalibration,
                C::cmbConfiguration, C::cmbReadExposureCounters, C::cmbClose})
        screen().setEnabled(b, false);
    preparationTookButtons_ = true;
}

void PhaseTracking::phaseExposure() {
    steps().light(C::cmdExposure, Paint::ExposureLit, true);
}

void PhaseTracking::phaseCalibration() {
    if (!state().AutocalActive) {
        steps().unlight(C::cmdPrep, true);
        if (!state().CalibrationStarting && !flow_.autocalibration().leaving()) {
            screen().setEnabled(C::cmbManualCalibration, true);
            screen().setEnabled(C::cmbGoToUserMode, true);
            screen().setEnabled(C::cmbClose, true);
            screen().paint(C::cmbReadExposureCounters, Paint::Off);
            screen().setEnabled(C::cmbReadExposureCounters, false);
            screen().paint(C::cmbManualCalibration, Paint::On);
            screen().setEnabled(C::fraBrontixSerial, true);
            screen().paint(C::cmbAutocalibration, Paint::Off);
            screen().paint(C::cmbGoToUserMode, Paint::Off);
            flow_.manualCalibration().stopEntering();
            screen().setShown(C::fraActualExposureParameters, false);
            flow_.counters().showFrame(false);
            flow_.arbiter().takeOver(Arbiter::Taker::PanelPhase);
        }
    }
    if (state().ConsoleMode != 9) {
        steps().hideSplash();
        tmrDelay->start();
    }
    if (state().ConsoleMode == 2) {
        screen().paint(C::cmbGoToUserMode, Paint::Off);
        screen().setShown(C::fraActualExposureParameters, false);
    }
    state().ConsoleMode = 6;
    screen().setText(C::cmbClose, steps().exitCaption());
}

void PhaseTracking::phaseConfiguration() {
    flow_.startup().stopDelayShow();
    // The generator panel takes the screen, as in calibration: the counter screen ends.
    flow_.counters().showFrame(false);
    flow_.arbiter().takeOver(Arbiter::Taker::PanelPhase);
    screen().setEnabled(C::fraBrontixSerial, true);
    screen().setEnabled(C::cmbConfiguration, true);
    screen().setShown(C::cmbConfiguration, true);
    screen().paint(C::cmbConfiguration, Paint::On);
    for (C b : {C::cmbManualCalibration, C::cmbAutocalibration, C::cmbReadExposureCounters}) {
        screen().setEnabled(b, false);
        screen().paint(b, Paint::Off);
        screen().setShown(b, true);
    }
    screen().setShown(C::cmbGoToUserMode, false);
    screen().setEnabled(C::cmbGoToUserMode, true);
    screen().paint(C::cmbGoToUserMode, Paint::Off);
    screen().setShown(C::lblErrorDescription, false);
    steps().clearHelp();
    screen().setShown(C::fraActualExposureParameters, false);
    steps().hideSplash();
    tmrDelay->start();
    state().ConsoleMode = 8;
    screen().setText(C::cmbClose, steps().exitCaption());
}

void PhaseTracking::phaseAutocalibration() {
    if (state().ConsoleMode == 6) {
        flow_.autocalibration().startDelay();
        steps().hideSplash();
    }
    autocalExposureEnded();
    state().ConsoleMode = 9;
    screen().setText(C::cmbClose, steps().exitCaption());
}

void PhaseTracking::autocalExposureEnded() {
    // Preparation took the buttons that leave auto calibration away; they come back with the
    // end of the exposure, whether the generator reports Autocalibration right after Preparation
    // or after the exposure phase itself, or its result straight away (otherwise they stayed
    // off until the generator ended the series, and for good if it never did: a result held
    // for an answer to a retry question lost on the line).
    const qint32 last = state().LastPhase;
    if (last == 3 || last == 4 || last == 5) {
        screen().setEnabled(C::cmbAutocalibration, true);
        if (!state().AutocalActive)
            screen().setEnabled(C::cmbClose, true);
    }
}

void PhaseTracking::onDelayTick() {
    screen().setShown(C::BrontixSerial, true);
    screen().setShown(C::fraBrontixSerial, true);
    tmrDelay->stop();
    flow_.positioners().ShowCalibrationButton(false);
}

// ---- indicators and values from the link control -----------------------------------------------

void PhaseTracking::onReadyStatusChange(bool newStatus) {
    // The tag stays as it is: the phase handler unlights only what it lit itself.
    if (newStatus)
        steps().light(C::cmdPrep, Paint::PrepLit, false);
    else
        steps().unlight(C::cmdPrep, false);
}

void PhaseTracking::onExposureStatusChange(bool newStatus) {
    if (newStatus)
        steps().light(C::cmdExposure, Paint::ExposureLit, true);
    else
        steps().unlight(C::cmdExposure, true);
}

void PhaseTracking::onPostDisplay(const QString& mA, const QString& ms, const QString& MAS) {
    if (!link().TempUserMode())
        return;
    screen().setShown(C::fraActualExposureParameters, true);
    screen().setText(C::lblActKVP, state().LastKVP);
    screen().setText(C::lblActMA, mA);
    screen().setText(C::lblActMS, ms);
    screen().setText(C::lblActMAS, MAS);
}

void PhaseTracking::onGeneratorSoftwareVersion(const QString& Version) {
    QString text =
        CrLf + QCoreApplication::translate("ctrMendoraConsole", "SOFTWARE VERSIONS") + CrLf + CrLf;
    if (!state().TouchPanelVersion.isEmpty())
        text += QStringLiteral("Mendora ") + state().TouchPanelVersion + CrLf + CrLf;
    // The version itself is the generator's own text.
    text += QCoreApplication::translate("ctrMendoraConsole", "Generator %1").arg(Version);
    screen().setText(C::lblSoftwareVersion, text);
}

} // namespace console
