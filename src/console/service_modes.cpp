#include "console/mendora_console.h"

#include "dialogs/popup_panel.h"
#include "dialogs/sel_ws.h"
#include "link/brontix_serial.h"
#include "ui/button_hold.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Configuration, manual calibration and the exposure counter screen. Entering and leaving a
// mode is a timed sequence: a command through the link control, a fixed wait, then a look at
// the phase the generator reported. Where a sequence fails, the screen is put back first and
// the error panel comes last, so that the panel's lock records (and gives back) the restored
// screen and nothing is enabled underneath it while it is shown.

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Exit = QStringLiteral("Exit");
const QString SelWSCal = QStringLiteral("SelWSCal");

constexpr qint32 NormalOperation = 2;
constexpr qint32 CalibrationMode = 6;
constexpr qint32 ErrorPhase = 7;
constexpr qint32 ConfigurationMode = 8;

// Exposure counter numbers on the line.
constexpr qint32 Tube1Counter = 0;
constexpr qint32 Tube2Counter = 1;
constexpr qint32 FluoroCounter = 2;
constexpr qint32 Tube3Counter = 3;

} // namespace

// ---- shared by the service modes ---------------------------------------------------------------

void ctrMendoraConsole::setUpExposureCounterScreen() {
    for (QPushButton* b : {cmdResetT1, cmdResetT2, cmdResetFluoro})
        b->hide();
    resetCounterEnable_ = true;
    // The tube-3 row appears when a tube-3 value arrives.
    lblT3RAD->hide();
    lblTube3->hide();
    cmdResetT3->hide();
}

void ctrMendoraConsole::connectServiceModes() {
    tmrConfigON->onTick([this] { onConfigONTick(); });
    tmrConfigOFF->onTick([this] { onConfigOFFTick(); });
    tmrCalON->onTick([this] { onCalONTick(); });
    tmrCalOFF->onTick([this] { onCalOFFTick(); });
    tmrReadExposureCounters->onTick([this] { onReadExposureCountersTick(); });
    tmrResetTubeCounter->onTick([this] { onResetTubeCounterTick(); });

    ui::onRelease(cmbConfiguration, this, [this] { cmbConfiguration_MouseUp(); });
    ui::onRelease(cmbManualCalibration, this, [this] { cmbManualCalibration_MouseUp(); });
    ui::onRelease(cmbReadExposureCounters, this, [this] { cmbReadExposureCounters_MouseUp(); });

    const std::pair<QPushButton*, qint32> resets[] = {{cmdResetT1, Tube1Counter},
                                                      {cmdResetT2, Tube2Counter},
                                                      {cmdResetFluoro, FluoroCounter},
                                                      {cmdResetT3, Tube3Counter}};
    for (const auto& [button, counter] : resets) {
        // A copy of its own: clang 14 (the fuzz build) cannot capture a structured binding.
        ui::onPress(button, this,
                    [this, counter = counter] { cmdResetCounter_MouseDown(counter); });
        // Let go before the ten seconds are up, or the button taken away: no question.
        ui::onPressEnd(button, this, [this] { tmrResetTubeCounter->stop(); });
    }
    ui::onPress(cmdResetCounterYes, this, [this] { cmdResetCounterYes_MouseDown(); });
    ui::onPress(cmdResetCounterNo, this, [this] { fraResetCounterConfirm->hide(); });

    connect(BrontixSerial_->events(), &BrontixSerialEvents::ExposureCounter, this,
            &ctrMendoraConsole::onExposureCounter);
}

void ctrMendoraConsole::showWaitText(const QString& modeText) {
    showHelp(modeText + CrLf + captions_.sPleaseWait);
}

void ctrMendoraConsole::placePanel(QWidget* panel) {
    ui::setPlace(panel, ui::place(fraBrontixSerial));
}

void ctrMendoraConsole::setModeButtonsAndClose(bool enabled) {
    setModeButtons(enabled, false, false);
    ui::setEnabled(cmbClose, enabled);
}

// ---- configuration -----------------------------------------------------------------------------

void ctrMendoraConsole::cmbConfiguration_MouseUp() {
    if (errorDisplayed())
        return;
    if (state_.ConsoleMode != ConfigurationMode)
        state_.ProtocolErrorSeen = false;
    ConfigurationToggle();
}

void ctrMendoraConsole::ConfigurationToggle() {
    BrontixSerialV3_07_MDC1& link = *BrontixSerial_;
    ui::setEnabled(fraBrontixSerial, false);
    if (state_.ConsoleMode == NormalOperation) {
        ConfigStarting = true;
        tmrConfigOFF->stop();
        showWaitText(captions_.sEnterConfiguration);
        link.setStatusUpdateEnable(false);
        link.Configuration(true);
        ConfigOnStep = 1;
        tmrConfigON->restart(3000);
    } else if (state_.ConsoleMode == ConfigurationMode) {
        tmrConfigON->stop();
        // An auto calibration leave that found the generator in configuration (entered unasked,
        // its report lost) has nothing left to lead out of: its end would give Close and the
        // poll back in the middle of this leave.
        dropAutocalLeave();
        showWaitText(captions_.sExitConfiguration);
        link.setStatusUpdateEnable(false);
        link.Configuration(false);
        ConfigOffStep = 1;
        tmrConfigOFF->restart(3000);
    } else {
        return;
    }
    emit Busy(1);
    setModeButtonsAndClose(false);
}

void ctrMendoraConsole::onConfigONTick() {
    ConfigStarting = false;
    BrontixSerial_->setStatusUpdateEnable(true);
    tmrConfigON->stop();
    const bool entered = state_.ConsoleMode == ConfigurationMode;
    if (entered) {
        ui::setBackColor(cmbConfiguration, buttonOnColor_);
        ui::setEnabled(cmbConfiguration, true);
        ui::setEnabled(fraBrontixSerial, true);
    } else {
        setModeButtons(true, false, false);
        ConfigOffStep = 1;
    }
    clearHelp();
    ui::setEnabled(cmbClose, true);
    emit Busy(0);
    if (!entered)
        ErrorMessage(state_.ProtocolErrorSeen ? 0 : 1);
}

void ctrMendoraConsole::onConfigOFFTick() {
    tmrConfigOFF->stop();
    BrontixSerial_->setStatusUpdateEnable(true);
    const bool failed = state_.LastPhase != NormalOperation && state_.ProtocolErrorSeen;
    // The generator panel and the splash follow the generator's Normal Operation report. What
    // the technician started since (a calibration, the counters) keeps the buttons.
    if (!modeButtonsHeld()) {
        setModeButtons(true, true, false);
        ui::setEnabled(cmbClose, true);
    }
    emit Busy(0);
    if (failed)
        ErrorMessage(0);
}

// ---- manual calibration ------------------------------------------------------------------------

void ctrMendoraConsole::cmbManualCalibration_MouseUp() {
    // Not blocked by a displayed error: calibration is where many errors are cured.
    state_.ProtocolErrorSeen = false;
    ManualCalibrationToggle();
    endUserMode();
    fraActualExposureParameters->hide();
}

void ctrMendoraConsole::ManualCalibrationToggle() {
    BrontixSerialV3_07_MDC1& link = *BrontixSerial_;
    const qint32 mode = state_.ConsoleMode;
    if (mode != NormalOperation && mode != CalibrationMode)
        return;
    ui::setEnabled(fraBrontixSerial, false);
    const auto lockButtons = [this] {
        for (QPushButton* b : {cmbConfiguration, cmbManualCalibration, cmbGoToUserMode,
                               cmbAutocalibration, cmbReadExposureCounters, cmbClose})
            ui::setEnabled(b, false);
        ui::setEnabled(cmbResetError, true);
    };

    if (mode == CalibrationMode) {
        emit Busy(1);
        // A leave asked while the entry is still stepping (the generator came into calibration
        // before it was asked) ends that entry: left marked as starting, the next calibration
        // would keep every button off, Exit among them.
        tmrCalON->stop();
        state_.CalibrationStarting = false;
        showWaitText(captions_.sExitCalibration);
        link.setStatusUpdateEnable(false);
        CalOffStep = 1;
        tmrCalOFF->restart(1000);
        // On the way to user mode the calibration screen's buttons stay as they are.
        if (!link.TempUserMode()) {
            cmbConfiguration->show();
            cmbAutocalibration->show();
            cmbReadExposureCounters->show();
            cmbGoToUserMode->hide();
        }
        lockButtons();
        return;
    }

    emit Busy(1);
    tmrCalOFF->stop();
    // An auto calibration leave whose generator is already back in Normal Operation has only
    // its last wait left (in user mode Exit and Manual Calibration are offered during it). It
    // ends here: its ticks would otherwise send the calibration off or the exposure disable
    // into the calibration entered now, and its end take the generator panel from that
    // calibration, or keep its screen once the generator has left it on its own.
    dropAutocalLeave();
    link.setStatusUpdateEnable(false);
    if (!link.TempUserMode()) {
        // The buttons are locked before the panel is shown: its lock gives back what it found,
        // and the entry must not be left open to Close or a second Manual Calibration.
        lockButtons();
        auto* panel = dialogs::findOrCreatePanel<dialogs::ctrSelWS>(this, SelWSCal);
        if (!panel)
            return;
        connect(panel, &dialogs::ctrSelWS::OK, this, &ctrMendoraConsole::onSelWSCalOK,
                Qt::UniqueConnection);
        panel->setConsoleBackColor(consoleBackColor_);
        panel->setButtonOffColor(buttonOffColor_);
        panel->setButtonOnColor(buttonOnColor_);
        placePanel(panel);
        panel->show();
        ShowCalibrationButton(false);
        return;
    }

    // Back from user mode: the workstation chosen before, without asking again.
    endUserMode();
    showWaitText(captions_.sEnterCalibration);
    link.Workstation(state_.SelectedWorkstation);
    CalOnStep = 0;
    tmrCalON->restart(2000);
    state_.CalibrationStarting = true;
    cmbConfiguration->hide();
    cmbAutocalibration->hide();
    cmbReadExposureCounters->hide();
    cmbGoToUserMode->show();
    lockButtons();
}

void ctrMendoraConsole::onSelWSCalOK(qint16 WorkstationSelected) {
    dialogs::removePanel(this, SelWSCal);
    state_.SelectedWorkstation = WorkstationSelected;
    showWaitText(captions_.sEnterCalibration);
    BrontixSerial_->setStatusUpdateEnable(false);
    CalOnStep = 0;
    tmrCalON->restart(1000);
    state_.CalibrationStarting = true;
    cmbConfiguration->hide();
    cmbAutocalibration->hide();
    cmbReadExposureCounters->hide();
    cmbGoToUserMode->show();
    ui::setEnabled(cmdExposure, true);
    ui::setEnabled(cmdPrep, true);
}

void ctrMendoraConsole::onCalONTick() {
    BrontixSerialV3_07_MDC1& link = *BrontixSerial_;
    switch (CalOnStep) {
    case 0:
        link.Workstation(state_.SelectedWorkstation);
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
    state_.CalibrationStarting = false;
    link.setStatusUpdateEnable(true);
    tmrCalON->stop();
    if (state_.ConsoleMode == CalibrationMode) {
        ui::setBackColor(cmbManualCalibration, buttonOnColor_);
        ui::setEnabled(cmbManualCalibration, true);
        ui::setEnabled(fraBrontixSerial, true);
        ui::setBackColor(cmbAutocalibration, buttonOffColor_);
        ui::setEnabled(cmbGoToUserMode, true);
        ui::setBackColor(cmbGoToUserMode, buttonOffColor_);
        fraActualExposureParameters->hide();
        ui::setEnabled(cmbClose, true);
        clearHelp();
        emit Busy(0);
        return;
    }

    emit Busy(0);
    for (QPushButton* b : {cmbConfiguration, cmbAutocalibration, cmbReadExposureCounters}) {
        ui::setEnabled(b, true);
        b->show();
    }
    ui::setEnabled(cmbManualCalibration, true);
    cmbGoToUserMode->hide();
    CalOffStep = 2;
    state_.AutocalActive = false;
    ui::setEnabled(cmbClose, true);
    clearHelp();
    if (state_.LastPhase == ErrorPhase) {
        // The generator's own error is on the error display; no panel on top of it.
        fraBrontixSerial->hide();
        ShowCalibrationButton(true);
        return;
    }
    ErrorMessage(state_.ProtocolErrorSeen ? 0 : 1);
}

void ctrMendoraConsole::onCalOFFTick() {
    BrontixSerialV3_07_MDC1& link = *BrontixSerial_;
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
    if (modeButtonsHeld(tmrCalOFF.get())) {
        link.setStatusUpdateEnable(true);
        if (state_.ConsoleMode == NormalOperation) {
            tmrCalOFF->stop();
            emit Busy(0);
        }
        return;
    }
    ui::setEnabled(cmbAutocalibration, true);
    ui::setBackColor(cmbAutocalibration, buttonOffColor_);
    // On the way to user mode the button waits for user mode; once that has not come (the
    // generator is still in calibration: the leave was lost on the way), it is the way to
    // leave again.
    if (!link.TempUserMode() || !tmrGotoUserMode->isActive())
        ui::setEnabled(cmbManualCalibration, true);
    ui::setBackColor(cmbManualCalibration, buttonOffColor_);
    for (QPushButton* b : {cmbConfiguration, cmbReadExposureCounters}) {
        ui::setEnabled(b, true);
        ui::setBackColor(b, buttonOffColor_);
    }
    link.setStatusUpdateEnable(true);
    if (state_.ConsoleMode == NormalOperation) {
        tmrCalOFF->stop();
        emit Busy(0);
        return;
    }
    const bool reportProtocolError = state_.ProtocolErrorSeen;
    emit Busy(0);
    if (reportProtocolError) {
        fraBrontixSerial->hide();
        ShowCalibrationButton(true);
        // Clears the flag, so later ticks do not raise the panel again.
        ErrorMessage(0);
    }
}

// ---- exposure counters -------------------------------------------------------------------------

void ctrMendoraConsole::cmbReadExposureCounters_MouseUp() {
    if (errorDisplayed())
        return;
    fraResetCounterConfirm->hide();
    state_.ProtocolErrorSeen = false;
    ExposureCounterToggle();
}

void ctrMendoraConsole::ExposureCounterToggle() {
    if (!CountersShown) {
        // The counters are read in Normal Operation: in a service mode (a leave the generator
        // did not take leaves the mode buttons to the technician) every request would be
        // refused, and the screen would stand over the mode's own way out.
        if (state_.ConsoleMode != NormalOperation)
            return;
        if (resetCounterEnable_) {
            cmdResetT1->show();
            cmdResetT2->show();
            cmdResetFluoro->show();
        }
        setModeButtonsAndClose(false);
        CountersComplete = false;
        CountersShown = true;
        BrontixSerial_->setStatusUpdateEnable(false);
        showWaitText(captions_.sReadingExpCounters);
        tmrReadExposureCounters->restart(2000);
        CounterReadStep = 1;
        ui::setText(cmbClose, Exit);
        emit Busy(1);
        // The screen itself appears with the last counter.
        return;
    }
    CountersShown = false;
    setModeButtons(true, false, false);
    ui::setBackColor(cmbReadExposureCounters, buttonOffColor_);
    ShowCalibrationButton(true);
    fraExposureCounters->hide();
    ui::setText(cmbClose, idleCloseCaption());
    ui::setEnabled(cmbClose, true);
    for (QLabel* l : {lblTube1, lblTube2, lblTube3, lblFluoro})
        ui::setText(l, QString());
}

void ctrMendoraConsole::onReadExposureCountersTick() {
    BrontixSerialV3_07_MDC1& link = *BrontixSerial_;
    if (state_.ProtocolErrorSeen) {
        state_.ProtocolErrorSeen = false;
        setModeButtons(true, false, false);
        ui::setBackColor(cmbReadExposureCounters, buttonOffColor_);
        CountersComplete = true;
        tmrReadExposureCounters->stop();
        CountersShown = false;
        ui::setText(lblFluoro, fluoroCounter_);
        fraExposureCounters->hide();
        clearHelp();
        ui::setEnabled(cmbClose, true);
        // A reading that ends here has ended for the host too.
        emit Busy(0);
        ErrorMessage(0);
        return;
    }
    switch (CounterReadStep) {
    case 1:
        link.ReadExposureCounter(Tube1Counter, true);
        CounterReadStep = 2;
        break;
    case 2:
        link.ReadExposureCounter(Tube2Counter, true);
        CounterReadStep = link.ThirdTube() ? 3 : 4;
        break;
    case 3:
        link.ReadExposureCounter(Tube3Counter, true);
        CounterReadStep = 4;
        break;
    case 4:
        // The last one asked for: its answer opens the screen.
        link.ReadExposureCounter(FluoroCounter, true);
        CounterReadStep = 5;
        break;
    default:
        tmrReadExposureCounters->stop();
        if (CountersShown && !CountersComplete) {
            // The fluoroscopy value never came (refused in the generator's phase, lost on the
            // line): the screen shows what did come, so that the screen left open is seen and
            // closed, and Close does not close an unseen screen instead of the program. As a
            // complete screen, it is closed with its own button or Exit before another mode.
            ui::setEnabled(cmbReadExposureCounters, true);
            fraExposureCounters->show();
            ShowCalibrationButton(false);
            ui::setText(cmbClose, Exit);
            ui::setEnabled(cmbClose, true);
            clearHelp();
            emit Busy(0);
        }
        link.setStatusUpdateEnable(true);
        break;
    }
}

void ctrMendoraConsole::dropCounterScreen() {
    if (!CountersShown)
        return;
    const bool reading = tmrReadExposureCounters->isActive();
    CountersShown = false;
    tmrReadExposureCounters->stop();
    tmrResetTubeCounter->stop();
    fraResetCounterConfirm->hide();
    ui::setBackColor(cmbReadExposureCounters, buttonOffColor_);
    for (QLabel* l : {lblTube1, lblTube2, lblTube3, lblFluoro})
        ui::setText(l, QString());
    ui::setText(cmbClose, idleCloseCaption());
    // What the end of the reading would have done: the poll back, and the host told.
    if (reading)
        BrontixSerial_->setStatusUpdateEnable(true);
    if (reading && !CountersComplete)
        emit Busy(0);
}

void ctrMendoraConsole::showTube3Row() {
    lblT3RAD->show();
    lblTube3->show();
    if (resetCounterEnable_)
        cmdResetT3->show();
}

void ctrMendoraConsole::onExposureCounter(qint32 counter, const QString& value) {
    if (!CountersShown)
        return;
    switch (counter) {
    case Tube1Counter:
        tube1Counter_ = value;
        ui::setText(lblTube1, tube1Counter_);
        break;
    case Tube2Counter: {
        // A generator with a third tube may report both in one: "tube 2 - tube 3".
        QString compact = value;
        compact.remove(QLatin1Char(' '));
        const qsizetype dash = compact.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            tube2Counter_ = compact;
            ui::setText(lblTube2, tube2Counter_);
            break;
        }
        tube2Counter_ = compact.left(dash);
        tube3Counter_ = compact.mid(dash + 1).section(QLatin1Char('-'), 0, 0);
        ui::setText(lblTube2, tube2Counter_);
        ui::setText(lblTube3, tube3Counter_);
        showTube3Row();
        break;
    }
    case FluoroCounter:
        fluoroCounter_ = value;
        ui::setBackColor(cmbReadExposureCounters, buttonOnColor_);
        ui::setEnabled(cmbReadExposureCounters, true);
        CountersComplete = true;
        ui::setText(lblFluoro, fluoroCounter_);
        fraExposureCounters->show();
        ShowCalibrationButton(false);
        ui::setEnabled(cmbClose, true);
        clearHelp();
        emit Busy(0);
        break;
    case Tube3Counter:
        showTube3Row();
        tube3Counter_ = value;
        ui::setText(lblTube3, tube3Counter_);
        break;
    default:
        break;
    }
}

void ctrMendoraConsole::cmdResetCounter_MouseDown(qint32 counter) {
    CounterToReset = counter;
    // A reset must be meant: the question comes only after ten seconds of holding.
    tmrResetTubeCounter->restart(10000);
}

void ctrMendoraConsole::onResetTubeCounterTick() {
    tmrResetTubeCounter->stop();
    const QString* question = nullptr;
    switch (CounterToReset) {
    case Tube1Counter:
        question = &captions_.sResetExposureCounterTube1;
        break;
    case Tube2Counter:
        question = &captions_.sResetExposureCounterTube2;
        break;
    case FluoroCounter:
        question = &captions_.sResetExposureCounterFluoro;
        break;
    case Tube3Counter:
        question = &captions_.sResetExposureCounterTube3;
        break;
    default:
        return;
    }
    ui::setText(lblResetRADCounter, *question);
    fraResetCounterConfirm->show();
}

void ctrMendoraConsole::cmdResetCounterYes_MouseDown() {
    const qint32 counter = CounterToReset;
    if (counter >= Tube1Counter && counter <= Tube3Counter) {
        // The link's queue sends in order, each acknowledged before the next: the reset is on
        // the line before the read that shows its result.
        BrontixSerial_->ResetExposureCounter(counter);
        BrontixSerial_->ReadExposureCounter(counter);
    }
    fraResetCounterConfirm->hide();
}
