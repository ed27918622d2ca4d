#include "console/mendora_console.h"

#include "link/brontix_serial.h"

#include <QCoreApplication>

using C = console::Control;
using console::Paint;

namespace {

const QString CrLf = QStringLiteral("\r\n");
// Looked up when shown: the translation is installed after static initialisation.
QString exitCaption() {
    return QCoreApplication::translate("ctrMendoraConsole", "Exit");
}

} // namespace

// ---- small screen steps shared by the phases ---------------------------------------------------

void ctrMendoraConsole::light(C indicator, Paint lit, bool tagOn) {
    screen_->paint(indicator, lit);
    if (tagOn)
        screen_->setTag(indicator, true);
}

void ctrMendoraConsole::unlight(C indicator, bool tagOff) {
    screen_->paint(indicator, Paint::Off);
    if (tagOff)
        screen_->setTag(indicator, false);
}

void ctrMendoraConsole::setModeButtons(bool enabled, bool paintOff, bool makeVisible) {
    // Under a positioner screen or a panel the buttons are held: what is set here is what they
    // get back when it closes (given back stale, they would stay disabled for good).
    for (C b : {C::cmbReadExposureCounters, C::cmbConfiguration, C::cmbManualCalibration,
                C::cmbAutocalibration}) {
        screen_->setEnabled(b, enabled);
        if (paintOff)
            screen_->paint(b, Paint::Off);
        if (makeVisible)
            screen_->setShown(b, true);
    }
}

void ctrMendoraConsole::clearActualValues() {
    for (C l : {C::lblActKVP, C::lblActMA, C::lblActMAS, C::lblActMS})
        screen_->setText(l, QString());
}

void ctrMendoraConsole::showSplash(bool withImage) {
    screen_->setShown(C::lblMendoraConsole, true);
    if (withImage)
        screen_->setShown(C::imgMendoraConsole, true);
}

void ctrMendoraConsole::hideSplash() {
    screen_->setShown(C::lblMendoraConsole, false);
    screen_->setShown(C::imgMendoraConsole, false);
}

void ctrMendoraConsole::showHelp(const QString& text) {
    screen_->setText(C::lblHelp, text);
    screen_->setShown(C::lblHelp, true);
}

QString ctrMendoraConsole::idleCloseCaption() const {
    // In user mode Close leads back into calibration, not out of the program: it says so.
    return link_->TempUserMode() ? exitCaption() : captions_.scmbClose;
}

void ctrMendoraConsole::clearHelp() {
    screen_->setText(C::lblHelp, QString());
    screen_->setShown(C::lblHelp, false);
}

// ---- the phase handler -------------------------------------------------------------------------

void ctrMendoraConsole::onGeneratorPhaseChange(qint32 newStatus) {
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
        screen_->setEnabled(C::cmbResetError, true);
        break;
    case 8:
        phaseConfiguration();
        break;
    case 9:
        phaseAutocalibration();
        break;
    case 11:
        screen_->setText(C::lblHelp, captions_.sPressConfirm + CrLf + captions_.sPressDismiss);
        break;
    case 12:
        showHelp(captions_.sAutocal + CrLf + captions_.sAutocalERROR);
        break;
    case 13:
        showHelp(captions_.sAutocal + CrLf + captions_.sAutocalOK);
        break;
    default:
        // Tube Too Hot, the reserved code and unknown codes change nothing on screen.
        break;
    }
    state_.LastPhase = newStatus;
}

void ctrMendoraConsole::phaseInitialization() {
    const QString text =
        captions_.sGenerator + CrLf + captions_.sPoweringUp + CrLf + captions_.sPleaseWait;
    if (screen_->text(C::lblHelp) != text)
        screen_->setText(C::lblHelp, text);
    unlight(C::cmdPrep, true);
    unlight(C::cmdExposure, true);
    screen_->setShown(C::BrontixSerial, false);
    screen_->setShown(C::fraBrontixSerial, false);
    screen_->setEnabled(C::fraBrontixSerial, false);
    setModeButtons(false, true, true);
    screen_->setShown(C::fraExposureCounters, false);
    dropCounterScreen();
    screen_->paint(C::cmbGoToUserMode, Paint::Off);
    screen_->setShown(C::cmbGoToUserMode, false);
    showSplash(true);
    state_.PowerUpSeen = true;
    refreshDue_ = true;
    // A generator that starts again has lost the calibration set-up user mode stands on.
    tmrGotoUserMode->stop();
    tmrFlRefresh->stop();
    tmrInitializationWatch->restart(InitializationWatchMs);
}

void ctrMendoraConsole::phaseNormalOperation() {
    console::ConsoleLink& link = *link_;
    const qint32 last = state_.LastPhase;
    // After a power-up or a lost communication user mode is over, and so is a user mode the
    // console ended in another phase: the link takes the end of it only in Normal Operation,
    // so it is told here.
    if ((last == 1 || userModeEndPending_) && link.TempUserMode())
        link.setTempUserMode(false);
    userModeEndPending_ = false;
    // A service mode the generator left without the console's own sequence (an error reset
    // there, its own switch, a phase change nobody asked for): no leave will give back the
    // idle screen, so the return to Normal Operation does, below.
    const qint32 mode = state_.ConsoleMode;
    const bool leftOnItsOwn =
        (mode == 6 || mode == 8 || mode == 9) && !link.TempUserMode() && !tmrConfigON->isActive() &&
        !tmrConfigOFF->isActive() && !tmrCalON->isActive() && !tmrCalOFF->isActive() &&
        !tmrAutocalON->isActive() && !tmrAutocalOFF->isActive() && !tmrDelayAutocal->isActive();

    if (closing_ || shuttingDown_) {
        // The program is ending: a refresh would only send behind the closing's enable.
    } else if (last == 1 || last == 7 || (refreshDue_ && !tmrWaitRefresh->isActive())) {
        if (state_.PowerUpSeen)
            tmrWaitStartGenerator->start();
        else
            RefreshConsole();
    } else if (!tmrWaitRefresh->isActive() && !tmrConfigOFF->isActive() && !tmrCalOFF->isActive() &&
               !tmrAutocalOFF->isActive() && !screen_->isShown(C::fraExposureCounters) &&
               !link.TempUserMode() && !modeButtonsHeld()) {
        // (An entry under way, an open question or the counters hold the buttons too: an
        // exposure made meanwhile must not hand them out in the middle of it.)
        // Preparation took all four mode buttons away; back in the idle screen after the
        // exposure nothing else would ever give the other three back (no refresh follows an
        // exposure), so they return with it. A positioner screen open meanwhile holds them and
        // gives them back, enabled, when it closes. A generator too hot for the exposure
        // answers Preparation with Tube Too Hot and comes back from there.
        if (last == 3 || last == 4 || last == 5 || last == 10)
            setModeButtons(true, false, false);
        else
            screen_->setEnabled(C::cmbManualCalibration, true);
    }

    if (link.TempUserMode() && state_.ConsoleMode == 6) {
        if (!tmrGotoUserMode->isActive()) {
            screen_->setEnabled(C::fraBrontixSerial, true);
            screen_->paint(C::cmbGoToUserMode, Paint::On);
            screen_->setShown(C::fraActualExposureParameters, true);
            clearActualValues();
        }
    } else if (link.TempUserMode()) {
        screen_->setEnabled(C::cmbManualCalibration, true);
    }

    if (screen_->isShown(C::lblHelp))
        clearHelp();

    if (screen_->tagOn(C::cmdPrep))
        unlight(C::cmdPrep, true);
    if (screen_->tagOn(C::cmdExposure))
        unlight(C::cmdExposure, true);

    if (last == 6 || last == 8 || last == 9) {
        if (!link.TempUserMode()) {
            screen_->setShown(C::BrontixSerial, false);
            screen_->setShown(C::fraBrontixSerial, false);
            screen_->setEnabled(C::fraBrontixSerial, false);
            ShowCalibrationButton(true);
        }
        showSplash(state_.GeneratorVisible);
        clearHelp();
    }

    if (leftOnItsOwn) {
        screen_->setShown(C::BrontixSerial, false);
        screen_->setShown(C::fraBrontixSerial, false);
        screen_->setEnabled(C::fraBrontixSerial, false);
        showSplash(state_.GeneratorVisible);
        clearHelp();
        screen_->setShown(C::cmbGoToUserMode, false);
        // After a power-up or an error the refresh enables the mode buttons; otherwise
        // nothing else would.
        setModeButtons(last != 1 && last != 7, true, true);
        ShowCalibrationButton(true);
    }

    state_.ConsoleMode = 2;

    // On the way to user mode Close waits for it: its set-up gives Close back into calibration.
    // A user mode the generator refused (asked in an error) or that ended on the way leaves
    // nothing to wait for, and a question opened before that set-up would hold Close off.
    if (!tmrGotoUserMode->isActive() || !link.TempUserMode()) {
        screen_->setEnabled(C::cmbClose, true);
        screen_->setText(C::cmbClose, idleCloseCaption());
    }
}

void ctrMendoraConsole::phasePreparation() {
    if (errorDisplayed()) {
        tmrError->stop();
        screen_->setText(C::lblError, QString());
        screen_->paint(C::cmbResetError, Paint::Off);
    }
    if (state_.LastPhase == 2) {
        screen_->setShown(C::fraActualExposureParameters, false);
        if (link_->TempUserMode())
            clearActualValues();
    }
    light(C::cmdPrep, Paint::PrepLit, true);
    for (C b : {C::cmbManualCalibration, C::cmbGoToUserMode, C::cmbAutocalibration,
                C::cmbConfiguration, C::cmbReadExposureCounters, C::cmbClose})
        screen_->setEnabled(b, false);
}

void ctrMendoraConsole::phaseExposure() {
    light(C::cmdExposure, Paint::ExposureLit, true);
}

void ctrMendoraConsole::phaseCalibration() {
    if (!state_.AutocalActive) {
        unlight(C::cmdPrep, true);
        if (!state_.CalibrationStarting && !tmrAutocalOFF->isActive()) {
            screen_->setEnabled(C::cmbManualCalibration, true);
            screen_->setEnabled(C::cmbGoToUserMode, true);
            screen_->setEnabled(C::cmbClose, true);
            screen_->paint(C::cmbReadExposureCounters, Paint::Off);
            screen_->setEnabled(C::cmbReadExposureCounters, false);
            screen_->paint(C::cmbManualCalibration, Paint::On);
            screen_->setEnabled(C::fraBrontixSerial, true);
            screen_->paint(C::cmbAutocalibration, Paint::Off);
            screen_->paint(C::cmbGoToUserMode, Paint::Off);
            tmrCalON->stop();
            screen_->setShown(C::fraActualExposureParameters, false);
            screen_->setShown(C::fraExposureCounters, false);
            dropCounterScreen();
        }
    }
    if (state_.ConsoleMode != 9) {
        hideSplash();
        tmrDelay->start();
    }
    if (state_.ConsoleMode == 2) {
        screen_->paint(C::cmbGoToUserMode, Paint::Off);
        screen_->setShown(C::fraActualExposureParameters, false);
    }
    state_.ConsoleMode = 6;
    screen_->setText(C::cmbClose, exitCaption());
}

void ctrMendoraConsole::phaseConfiguration() {
    tmrDelayShow->stop();
    // The generator panel takes the screen, as in calibration: the counter screen ends.
    screen_->setShown(C::fraExposureCounters, false);
    dropCounterScreen();
    screen_->setEnabled(C::fraBrontixSerial, true);
    screen_->setEnabled(C::cmbConfiguration, true);
    screen_->setShown(C::cmbConfiguration, true);
    screen_->paint(C::cmbConfiguration, Paint::On);
    for (C b : {C::cmbManualCalibration, C::cmbAutocalibration, C::cmbReadExposureCounters}) {
        screen_->setEnabled(b, false);
        screen_->paint(b, Paint::Off);
        screen_->setShown(b, true);
    }
    screen_->setShown(C::cmbGoToUserMode, false);
    screen_->setEnabled(C::cmbGoToUserMode, true);
    screen_->paint(C::cmbGoToUserMode, Paint::Off);
    screen_->setShown(C::lblErrorDescription, false);
    clearHelp();
    screen_->setShown(C::fraActualExposureParameters, false);
    hideSplash();
    tmrDelay->start();
    state_.ConsoleMode = 8;
    screen_->setText(C::cmbClose, exitCaption());
}

void ctrMendoraConsole::phaseAutocalibration() {
    if (state_.ConsoleMode == 6) {
        tmrDelayAutocal->start();
        hideSplash();
    }
    // Preparation took the buttons that leave auto calibration away; they come back with the
    // end of the exposure, whether the generator reports Autocalibration right after Preparation
    // or after the exposure phase itself (otherwise they stayed off until the generator ended
    // the series, and for good if it never did).
    const qint32 last = state_.LastPhase;
    if (last == 3 || last == 4 || last == 5) {
        screen_->setEnabled(C::cmbAutocalibration, true);
        if (!state_.AutocalActive)
            screen_->setEnabled(C::cmbClose, true);
    }
    state_.ConsoleMode = 9;
    screen_->setText(C::cmbClose, exitCaption());
}

// ---- refresh after power-up --------------------------------------------------------------------

void ctrMendoraConsole::RefreshConsole() {
    state_.LastPhase = 2;
    link_->FlRefresh();
    link_->RADRefresh();
    link_->TMReq();
    link_->GeneratorSoftwareVersionRequest();
    tmrWaitRefresh->restart(10000);
}

void ctrMendoraConsole::onWaitStartGeneratorTick() {
    RefreshConsole();
    tmrWaitStartGenerator->stop();
}

bool ctrMendoraConsole::modeButtonsHeld(const Timer* except) const {
    if (CountersShown || state_.AutocalActive)
        return true;
    for (const Timer* t : {tmrConfigON.get(), tmrConfigOFF.get(), tmrCalON.get(), tmrCalOFF.get(),
                           tmrAutocalON.get(), tmrAutocalOFF.get()})
        if (t != except && t->isActive())
            return true;
    return screen_->anyPanelOpen();
}

void ctrMendoraConsole::onWaitRefreshTick() {
    // The wait also follows the error panel's OK, and ends whatever the technician has started
    // since: a mode, the counter reading or a question then holds the buttons, and gives them
    // back itself when it ends.
    // The refresh is done once its wait ends in Normal Operation; ended in another phase (the
    // tube too hot, an error), what it asked for may have been refused there, and the next
    // Normal Operation refreshes again.
    if (state_.LastPhase == 2)
        refreshDue_ = false;
    if (state_.LastPhase == 2 && !modeButtonsHeld())
        setModeButtons(true, true, false);
    tmrWaitRefresh->stop();
    // On the way to user mode its wait is cut short here, and the screen it would have given
    // (Close back into calibration among it) comes now: stopped unseen, it never came, and user
    // mode stayed with no way back. Not yet in Normal Operation, the phase handling gives it.
    const bool toUserMode = tmrGotoUserMode->isActive();
    tmrGotoUserMode->stop();
    if (toUserMode)
        onGotoUserModeTick();
}

// ---- the generator panel and the positioner buttons --------------------------------------------

void ctrMendoraConsole::onDelayTick() {
    screen_->setShown(C::BrontixSerial, true);
    screen_->setShown(C::fraBrontixSerial, true);
    tmrDelay->stop();
    ShowCalibrationButton(false);
}

void ctrMendoraConsole::ShowCalibrationButton(bool status) {
    switch (state_.PositionerToCalibrate) {
    case 0:
        screen_->setShown(C::cmdVexa, false);
        screen_->setShown(C::cmdVedurEzid, false);
        break;
    case 1:
        screen_->setShown(C::cmdVexa, status);
        screen_->setShown(C::cmdVedurEzid, false);
        break;
    case 2:
        screen_->setShown(C::cmdVexa, false);
        screen_->setShown(C::cmdVedurEzid, status);
        break;
    default:
        break;
    }
    closeScreensOfHiddenButtons();
}

void ctrMendoraConsole::PostdisplayKVP(const QString&) {}

// ---- indicators and values from the link control -----------------------------------------------

void ctrMendoraConsole::onReadyStatusChange(bool newStatus) {
    // The tag stays as it is: the phase handler unlights only what it lit itself.
    if (newStatus)
        light(C::cmdPrep, Paint::PrepLit, false);
    else
        unlight(C::cmdPrep, false);
}

void ctrMendoraConsole::onExposureStatusChange(bool newStatus) {
    if (newStatus)
        light(C::cmdExposure, Paint::ExposureLit, true);
    else
        unlight(C::cmdExposure, true);
}

void ctrMendoraConsole::onPostDisplay(const QString& mA, const QString& ms, const QString& MAS) {
    if (!link_->TempUserMode())
        return;
    screen_->setShown(C::fraActualExposureParameters, true);
    screen_->setText(C::lblActKVP, state_.LastKVP);
    screen_->setText(C::lblActMA, mA);
    screen_->setText(C::lblActMS, ms);
    screen_->setText(C::lblActMAS, MAS);
}

void ctrMendoraConsole::onGeneratorSoftwareVersion(const QString& Version) {
    QString text = CrLf + QStringLiteral("SOFTWARE VERSIONS") + CrLf + CrLf;
    if (!state_.TouchPanelVersion.isEmpty())
        text += QStringLiteral("Mendora ") + state_.TouchPanelVersion + CrLf + CrLf;
    text += QStringLiteral("Generator ") + Version;
    screen_->setText(C::lblSoftwareVersion, text);
}

// ---- temporary user mode -----------------------------------------------------------------------

void ctrMendoraConsole::cmbGoToUserMode_Click() {
    if (errorDisplayed())
        return;
    link_->setRXEnable(true);
    userModeEndPending_ = false;
    link_->setTempUserMode(true);
    ManualCalibrationToggle();
    tmrFlRefresh->start();
    tmrGotoUserMode->start();
    screen_->setEnabled(C::cmbManualCalibration, false);
    screen_->setShown(C::fraActualExposureParameters, false);
}

void ctrMendoraConsole::endUserMode() {
    link_->setTempUserMode(false);
    // In user mode proper a generator that has left Normal Operation meanwhile (an error)
    // refuses the end; the next Normal Operation ends it, whatever phases come between (an
    // end asked again in calibration on the way must not cancel it). On the way to user mode
    // the calibration phase refuses it too, and there user mode must go on.
    userModeEndPending_ = link_->TempUserMode() && (userModeEndPending_ || state_.ConsoleMode == 2);
}

void ctrMendoraConsole::onFlRefreshTick() {
    tmrFlRefresh->stop();
    link_->FlRefresh();
}

void ctrMendoraConsole::onGotoUserModeTick() {
    tmrGotoUserMode->stop();
    if (!link_->TempUserMode() || state_.ConsoleMode != 2) {
        // User mode ended on the way (an error there): Normal Operation held Close back for
        // it, and nothing else would give it.
        if (state_.ConsoleMode == 2 && !link_->TempUserMode() && !modeButtonsHeld()) {
            screen_->setEnabled(C::cmbClose, true);
            screen_->setText(C::cmbClose, idleCloseCaption());
        }
        return;
    }
    // What the technician started since (an auto calibration after a configuration the
    // generator took on the way, its questions, the counters) holds the buttons and the
    // generator panel, and gives them back when it ends: Exit and Manual Calibration handed
    // out in the middle of an entry would leave its calibration with user mode kept on for the
    // idle screen after it. The way's own calibration leave, still repeating, holds nothing.
    if (modeButtonsHeld(tmrCalOFF.get()))
        return;
    screen_->setEnabled(C::fraBrontixSerial, true);
    link_->setRXEnable(true);
    screen_->paint(C::cmbGoToUserMode, Paint::On);
    clearActualValues();
    screen_->setText(C::cmbClose, exitCaption());
    screen_->setEnabled(C::cmbClose, true);
    screen_->setEnabled(C::cmbManualCalibration, true);
}
