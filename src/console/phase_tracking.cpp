#include "console/mendora_console.h"

#include "console/pictures.h"
#include "link/brontix_serial.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString On = QStringLiteral("ON");
const QString Off = QStringLiteral("OFF");
const QString CrLf = QStringLiteral("\r\n");
const QString Exit = QStringLiteral("Exit");

} // namespace

// ---- small screen steps shared by the phases ---------------------------------------------------

void ctrMendoraConsole::light(QPushButton* indicator, ui::ColorValue litColor, bool tagOn) {
    ui::setBackColor(indicator, litColor);
    if (tagOn)
        ui::setTag(indicator, On);
}

void ctrMendoraConsole::unlight(QPushButton* indicator, bool tagOff) {
    ui::setBackColor(indicator, buttonOffColor_);
    if (tagOff)
        ui::setTag(indicator, Off);
}

void ctrMendoraConsole::setModeButtons(bool enabled, bool paintOff, bool makeVisible) {
    // Under a positioner screen or a panel the buttons are held: what is set here is what they
    // get back when it closes (given back stale, they would stay disabled for good).
    for (QPushButton* b :
         {cmbReadExposureCounters, cmbConfiguration, cmbManualCalibration, cmbAutocalibration}) {
        ui::setEnabled(b, enabled);
        if (paintOff)
            ui::setBackColor(b, buttonOffColor_);
        if (makeVisible)
            b->show();
    }
}

void ctrMendoraConsole::clearActualValues() {
    for (QLabel* l : {lblActKVP, lblActMA, lblActMAS, lblActMS})
        ui::setText(l, QString());
}

void ctrMendoraConsole::showSplash(bool withImage) {
    lblMendoraConsole->show();
    if (withImage)
        imgMendoraConsole->show();
}

void ctrMendoraConsole::hideSplash() {
    lblMendoraConsole->hide();
    imgMendoraConsole->hide();
}

void ctrMendoraConsole::showHelp(const QString& text) {
    ui::setText(lblHelp, text);
    lblHelp->show();
}

QString ctrMendoraConsole::idleCloseCaption() const {
    // In user mode Close leads back into calibration, not out of the program: it says so.
    return BrontixSerial_->TempUserMode() ? Exit : captions_.scmbClose;
}

void ctrMendoraConsole::clearHelp() {
    ui::setText(lblHelp, QString());
    lblHelp->hide();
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
        ui::setEnabled(cmbResetError, true);
        break;
    case 8:
        phaseConfiguration();
        break;
    case 9:
        phaseAutocalibration();
        break;
    case 11:
        ui::setText(lblHelp, captions_.sPressConfirm + CrLf + captions_.sPressDismiss);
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
    if (ui::text(lblHelp) != text)
        ui::setText(lblHelp, text);
    unlight(cmdPrep, true);
    unlight(cmdExposure, true);
    BrontixSerial_->hide();
    fraBrontixSerial->hide();
    ui::setEnabled(fraBrontixSerial, false);
    setModeButtons(false, true, true);
    fraExposureCounters->hide();
    dropCounterScreen();
    ui::setBackColor(cmbGoToUserMode, buttonOffColor_);
    cmbGoToUserMode->hide();
    showSplash(true);
    state_.PowerUpSeen = true;
    refreshDue_ = true;
    // A generator that starts again has lost the calibration set-up user mode stands on.
    tmrGotoUserMode->stop();
    tmrFlRefresh->stop();
    tmrInitializationWatch->restart(InitializationWatchMs);
}

void ctrMendoraConsole::phaseNormalOperation() {
    BrontixSerialV3_07_MDC1& link = *BrontixSerial_;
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
               !tmrAutocalOFF->isActive() && fraExposureCounters->isHidden() &&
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
            ui::setEnabled(cmbManualCalibration, true);
    }

    if (link.TempUserMode() && state_.ConsoleMode == 6) {
        if (!tmrGotoUserMode->isActive()) {
            ui::setEnabled(fraBrontixSerial, true);
            ui::setBackColor(cmbGoToUserMode, buttonOnColor_);
            fraActualExposureParameters->show();
            clearActualValues();
        }
    } else if (link.TempUserMode()) {
        ui::setEnabled(cmbManualCalibration, true);
    }

    if (!lblHelp->isHidden())
        clearHelp();

    if (ui::tag(cmdPrep) == On)
        unlight(cmdPrep, true);
    if (ui::tag(cmdExposure) == On)
        unlight(cmdExposure, true);

    if (last == 6 || last == 8 || last == 9) {
        if (!link.TempUserMode()) {
            link.hide();
            fraBrontixSerial->hide();
            ui::setEnabled(fraBrontixSerial, false);
            ShowCalibrationButton(true);
        }
        showSplash(state_.GeneratorVisible);
        clearHelp();
    }

    if (leftOnItsOwn) {
        link.hide();
        fraBrontixSerial->hide();
        ui::setEnabled(fraBrontixSerial, false);
        showSplash(state_.GeneratorVisible);
        clearHelp();
        cmbGoToUserMode->hide();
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
        ui::setEnabled(cmbClose, true);
        ui::setText(cmbClose, idleCloseCaption());
    }
}

void ctrMendoraConsole::phasePreparation() {
    if (errorDisplayed()) {
        tmrError->stop();
        ui::setText(lblError, QString());
        ui::setBackColor(cmbResetError, buttonOffColor_);
    }
    if (state_.LastPhase == 2) {
        fraActualExposureParameters->hide();
        if (BrontixSerial_->TempUserMode())
            clearActualValues();
    }
    light(cmdPrep, PrepLitColor, true);
    for (QPushButton* b : {cmbManualCalibration, cmbGoToUserMode, cmbAutocalibration,
                           cmbConfiguration, cmbReadExposureCounters, cmbClose})
        ui::setEnabled(b, false);
}

void ctrMendoraConsole::phaseExposure() {
    light(cmdExposure, ExposureLitColor, true);
}

void ctrMendoraConsole::phaseCalibration() {
    if (!state_.AutocalActive) {
        unlight(cmdPrep, true);
        if (!state_.CalibrationStarting && !tmrAutocalOFF->isActive()) {
            ui::setEnabled(cmbManualCalibration, true);
            ui::setEnabled(cmbGoToUserMode, true);
            ui::setEnabled(cmbClose, true);
            ui::setBackColor(cmbReadExposureCounters, buttonOffColor_);
            ui::setEnabled(cmbReadExposureCounters, false);
            ui::setBackColor(cmbManualCalibration, buttonOnColor_);
            ui::setEnabled(fraBrontixSerial, true);
            ui::setBackColor(cmbAutocalibration, buttonOffColor_);
            ui::setBackColor(cmbGoToUserMode, buttonOffColor_);
            tmrCalON->stop();
            fraActualExposureParameters->hide();
            fraExposureCounters->hide();
            dropCounterScreen();
        }
    }
    if (state_.ConsoleMode != 9) {
        hideSplash();
        tmrDelay->start();
    }
    if (state_.ConsoleMode == 2) {
        ui::setBackColor(cmbGoToUserMode, buttonOffColor_);
        fraActualExposureParameters->hide();
    }
    state_.ConsoleMode = 6;
    ui::setText(cmbClose, Exit);
}

void ctrMendoraConsole::phaseConfiguration() {
    tmrDelayShow->stop();
    // The generator panel takes the screen, as in calibration: the counter screen ends.
    fraExposureCounters->hide();
    dropCounterScreen();
    ui::setEnabled(fraBrontixSerial, true);
    ui::setEnabled(cmbConfiguration, true);
    cmbConfiguration->show();
    ui::setBackColor(cmbConfiguration, buttonOnColor_);
    for (QPushButton* b : {cmbManualCalibration, cmbAutocalibration, cmbReadExposureCounters}) {
        ui::setEnabled(b, false);
        ui::setBackColor(b, buttonOffColor_);
        b->show();
    }
    cmbGoToUserMode->hide();
    ui::setEnabled(cmbGoToUserMode, true);
    ui::setBackColor(cmbGoToUserMode, buttonOffColor_);
    lblErrorDescription->hide();
    clearHelp();
    fraActualExposureParameters->hide();
    hideSplash();
    tmrDelay->start();
    state_.ConsoleMode = 8;
    ui::setText(cmbClose, Exit);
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
        ui::setEnabled(cmbAutocalibration, true);
        if (!state_.AutocalActive)
            ui::setEnabled(cmbClose, true);
    }
    state_.ConsoleMode = 9;
    ui::setText(cmbClose, Exit);
}

// ---- refresh after power-up --------------------------------------------------------------------

void ctrMendoraConsole::RefreshConsole() {
    state_.LastPhase = 2;
    BrontixSerial_->FlRefresh();
    BrontixSerial_->RADRefresh();
    BrontixSerial_->TMReq();
    BrontixSerial_->GeneratorSoftwareVersionRequest();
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
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ui::kindOf(child) == ui::Kind::Panel && !child->objectName().isEmpty())
            return true;
    return false;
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
    BrontixSerial_->show();
    fraBrontixSerial->show();
    tmrDelay->stop();
    ShowCalibrationButton(false);
}

void ctrMendoraConsole::ShowCalibrationButton(bool status) {
    switch (state_.PositionerToCalibrate) {
    case 0:
        cmdVexa->hide();
        cmdVedurEzid->hide();
        break;
    case 1:
        cmdVexa->setVisible(status);
        cmdVedurEzid->hide();
        break;
    case 2:
        cmdVexa->hide();
        cmdVedurEzid->setVisible(status);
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
        light(cmdPrep, PrepLitColor, false);
    else
        unlight(cmdPrep, false);
}

void ctrMendoraConsole::onExposureStatusChange(bool newStatus) {
    if (newStatus)
        light(cmdExposure, ExposureLitColor, true);
    else
        unlight(cmdExposure, true);
}

void ctrMendoraConsole::onPostDisplay(const QString& mA, const QString& ms, const QString& MAS) {
    if (!BrontixSerial_->TempUserMode())
        return;
    fraActualExposureParameters->show();
    ui::setText(lblActKVP, state_.LastKVP);
    ui::setText(lblActMA, mA);
    ui::setText(lblActMS, ms);
    ui::setText(lblActMAS, MAS);
}

void ctrMendoraConsole::onGeneratorSoftwareVersion(const QString& Version) {
    QString text = CrLf + QStringLiteral("SOFTWARE VERSIONS") + CrLf + CrLf;
    if (!state_.TouchPanelVersion.isEmpty())
        text += QStringLiteral("Mendora ") + state_.TouchPanelVersion + CrLf + CrLf;
    text += QStringLiteral("Generator ") + Version;
    ui::setText(lblSoftwareVersion, text);
}

// ---- temporary user mode -----------------------------------------------------------------------

void ctrMendoraConsole::cmbGoToUserMode_Click() {
    if (errorDisplayed())
        return;
    BrontixSerial_->setRXEnable(true);
    userModeEndPending_ = false;
    BrontixSerial_->setTempUserMode(true);
    ManualCalibrationToggle();
    tmrFlRefresh->start();
    tmrGotoUserMode->start();
    ui::setEnabled(cmbManualCalibration, false);
    fraActualExposureParameters->hide();
}

void ctrMendoraConsole::endUserMode() {
    BrontixSerial_->setTempUserMode(false);
    // In user mode proper a generator that has left Normal Operation meanwhile (an error)
    // refuses the end; the next Normal Operation ends it, whatever phases come between (an
    // end asked again in calibration on the way must not cancel it). On the way to user mode
    // the calibration phase refuses it too, and there user mode must go on.
    userModeEndPending_ = BrontixSerial_->TempUserMode() &&
                          (userModeEndPending_ || state_.ConsoleMode == 2);
}

void ctrMendoraConsole::onFlRefreshTick() {
    tmrFlRefresh->stop();
    BrontixSerial_->FlRefresh();
}

void ctrMendoraConsole::onGotoUserModeTick() {
    tmrGotoUserMode->stop();
    if (!BrontixSerial_->TempUserMode() || state_.ConsoleMode != 2) {
        // User mode ended on the way (an error there): Normal Operation held Close back for
        // it, and nothing else would give it.
        if (state_.ConsoleMode == 2 && !BrontixSerial_->TempUserMode() && !modeButtonsHeld()) {
            ui::setEnabled(cmbClose, true);
            ui::setText(cmbClose, idleCloseCaption());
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
    ui::setEnabled(fraBrontixSerial, true);
    BrontixSerial_->setRXEnable(true);
    ui::setBackColor(cmbGoToUserMode, buttonOnColor_);
    clearActualValues();
    ui::setText(cmbClose, Exit);
    ui::setEnabled(cmbClose, true);
    ui::setEnabled(cmbManualCalibration, true);
}
