#include "console/mendora_console.h"

#include "link/brontix_serial.h"

#include <QCoreApplication>

using C = console::Control;
using console::Paint;

// Configuration, manual calibration and the exposure counter screen. Entering and leaving a
// mode is a timed sequence: a command through the link control, a fixed wait, then a look at
// the phase the generator reported. Where a sequence fails, the screen is put back first and
// the error panel comes last, so that the panel's lock records (and gives back) the restored
// screen and nothing is enabled underneath it while it is shown.

namespace {

const QString CrLf = QStringLiteral("\r\n");
// Looked up when shown: the translation is installed after static initialisation.
QString exitCaption() {
    return QCoreApplication::translate("ctrMendoraConsole", "Exit");
}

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
    for (C b : {C::cmdResetT1, C::cmdResetT2, C::cmdResetFluoro})
        screen_->setShown(b, false);
    resetCounterEnable_ = true;
    // The tube-3 row appears when a tube-3 value arrives.
    screen_->setShown(C::lblT3RAD, false);
    screen_->setShown(C::lblTube3, false);
    screen_->setShown(C::cmdResetT3, false);
}

void ctrMendoraConsole::connectServiceModes() {
    tmrConfigON->onTick([this] { onConfigONTick(); });
    tmrConfigOFF->onTick([this] { onConfigOFFTick(); });
    tmrCalON->onTick([this] { onCalONTick(); });
    tmrCalOFF->onTick([this] { onCalOFFTick(); });
    tmrReadExposureCounters->onTick([this] { onReadExposureCountersTick(); });
    tmrResetTubeCounter->onTick([this] { onResetTubeCounterTick(); });

    connect(BrontixSerial_->events(), &BrontixSerialEvents::ExposureCounter, this,
            &ctrMendoraConsole::onExposureCounter);
}

void ctrMendoraConsole::showWaitText(const QString& modeText) {
    showHelp(modeText + CrLf + captions_.sPleaseWait);
}

void ctrMendoraConsole::setModeButtonsAndClose(bool enabled) {
    setModeButtons(enabled, false, false);
    screen_->setEnabled(C::cmbClose, enabled);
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
    console::ConsoleLink& link = *link_;
    screen_->setEnabled(C::fraBrontixSerial, false);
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
    link_->setStatusUpdateEnable(true);
    tmrConfigON->stop();
    const bool entered = state_.ConsoleMode == ConfigurationMode;
    if (entered) {
        screen_->paint(C::cmbConfiguration, Paint::On);
        screen_->setEnabled(C::cmbConfiguration, true);
        screen_->setEnabled(C::fraBrontixSerial, true);
    } else {
        setModeButtons(true, false, false);
        ConfigOffStep = 1;
    }
    clearHelp();
    screen_->setEnabled(C::cmbClose, true);
    emit Busy(0);
    if (!entered)
        ErrorMessage(state_.ProtocolErrorSeen ? 0 : 1);
}

void ctrMendoraConsole::onConfigOFFTick() {
    tmrConfigOFF->stop();
    link_->setStatusUpdateEnable(true);
    const bool failed = state_.LastPhase != NormalOperation && state_.ProtocolErrorSeen;
    // The generator panel and the splash follow the generator's Normal Operation report. What
    // the technician started since (a calibration, the counters) keeps the buttons.
    if (!modeButtonsHeld()) {
        setModeButtons(true, true, false);
        screen_->setEnabled(C::cmbClose, true);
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
    screen_->setShown(C::fraActualExposureParameters, false);
}

void ctrMendoraConsole::ManualCalibrationToggle() {
    console::ConsoleLink& link = *link_;
    const qint32 mode = state_.ConsoleMode;
    if (mode != NormalOperation && mode != CalibrationMode)
        return;
    screen_->setEnabled(C::fraBrontixSerial, false);
    const auto lockButtons = [this] {
        for (C b : {C::cmbConfiguration, C::cmbManualCalibration, C::cmbGoToUserMode,
                    C::cmbAutocalibration, C::cmbReadExposureCounters, C::cmbClose})
            screen_->setEnabled(b, false);
        screen_->setEnabled(C::cmbResetError, true);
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
            screen_->setShown(C::cmbConfiguration, true);
            screen_->setShown(C::cmbAutocalibration, true);
            screen_->setShown(C::cmbReadExposureCounters, true);
            screen_->setShown(C::cmbGoToUserMode, false);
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
        screen_->openWorkstationPanel(console::Panel::SelWSCal);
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
    screen_->setShown(C::cmbConfiguration, false);
    screen_->setShown(C::cmbAutocalibration, false);
    screen_->setShown(C::cmbReadExposureCounters, false);
    screen_->setShown(C::cmbGoToUserMode, true);
    lockButtons();
}

void ctrMendoraConsole::onSelWSCalOK(qint16 WorkstationSelected) {
    screen_->closePanel(console::Panel::SelWSCal);
    state_.SelectedWorkstation = WorkstationSelected;
    showWaitText(captions_.sEnterCalibration);
    link_->setStatusUpdateEnable(false);
    CalOnStep = 0;
    tmrCalON->restart(1000);
    state_.CalibrationStarting = true;
    screen_->setShown(C::cmbConfiguration, false);
    screen_->setShown(C::cmbAutocalibration, false);
    screen_->setShown(C::cmbReadExposureCounters, false);
    screen_->setShown(C::cmbGoToUserMode, true);
    screen_->setEnabled(C::cmdExposure, true);
    screen_->setEnabled(C::cmdPrep, true);
}

void ctrMendoraConsole::onCalONTick() {
    console::ConsoleLink& link = *link_;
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
        screen_->paint(C::cmbManualCalibration, Paint::On);
        screen_->setEnabled(C::cmbManualCalibration, true);
        screen_->setEnabled(C::fraBrontixSerial, true);
        screen_->paint(C::cmbAutocalibration, Paint::Off);
        screen_->setEnabled(C::cmbGoToUserMode, true);
        screen_->paint(C::cmbGoToUserMode, Paint::Off);
        screen_->setShown(C::fraActualExposureParameters, false);
        screen_->setEnabled(C::cmbClose, true);
        clearHelp();
        emit Busy(0);
        return;
    }

    emit Busy(0);
    for (C b : {C::cmbConfiguration, C::cmbAutocalibration, C::cmbReadExposureCounters}) {
        screen_->setEnabled(b, true);
        screen_->setShown(b, true);
    }
    screen_->setEnabled(C::cmbManualCalibration, true);
    screen_->setShown(C::cmbGoToUserMode, false);
    CalOffStep = 2;
    state_.AutocalActive = false;
    screen_->setEnabled(C::cmbClose, true);
    clearHelp();
    if (state_.LastPhase == ErrorPhase) {
        // The generator's own error is on the error display; no panel on top of it.
        screen_->setShown(C::fraBrontixSerial, false);
        ShowCalibrationButton(true);
        return;
    }
    ErrorMessage(state_.ProtocolErrorSeen ? 0 : 1);
}

void ctrMendoraConsole::onCalOFFTick() {
    console::ConsoleLink& link = *link_;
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
    screen_->setEnabled(C::cmbAutocalibration, true);
    screen_->paint(C::cmbAutocalibration, Paint::Off);
    // On the way to user mode the button waits for user mode; once that has not come (the
    // generator is still in calibration: the leave was lost on the way), it is the way to
    // leave again.
    if (!link.TempUserMode() || !tmrGotoUserMode->isActive())
        screen_->setEnabled(C::cmbManualCalibration, true);
    screen_->paint(C::cmbManualCalibration, Paint::Off);
    for (C b : {C::cmbConfiguration, C::cmbReadExposureCounters}) {
        screen_->setEnabled(b, true);
        screen_->paint(b, Paint::Off);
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
        screen_->setShown(C::fraBrontixSerial, false);
        ShowCalibrationButton(true);
        // Clears the flag, so later ticks do not raise the panel again.
        ErrorMessage(0);
    }
}

// ---- exposure counters -------------------------------------------------------------------------

void ctrMendoraConsole::cmbReadExposureCounters_MouseUp() {
    if (errorDisplayed())
        return;
    screen_->setShown(C::fraResetCounterConfirm, false);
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
            screen_->setShown(C::cmdResetT1, true);
            screen_->setShown(C::cmdResetT2, true);
            screen_->setShown(C::cmdResetFluoro, true);
        }
        setModeButtonsAndClose(false);
        CountersComplete = false;
        CountersShown = true;
        link_->setStatusUpdateEnable(false);
        showWaitText(captions_.sReadingExpCounters);
        tmrReadExposureCounters->restart(2000);
        CounterReadStep = 1;
        screen_->setText(C::cmbClose, exitCaption());
        emit Busy(1);
        // The screen itself appears with the last counter.
        return;
    }
    CountersShown = false;
    setModeButtons(true, false, false);
    screen_->paint(C::cmbReadExposureCounters, Paint::Off);
    ShowCalibrationButton(true);
    screen_->setShown(C::fraExposureCounters, false);
    screen_->setText(C::cmbClose, idleCloseCaption());
    screen_->setEnabled(C::cmbClose, true);
    for (C l : {C::lblTube1, C::lblTube2, C::lblTube3, C::lblFluoro})
        screen_->setText(l, QString());
}

void ctrMendoraConsole::onReadExposureCountersTick() {
    console::ConsoleLink& link = *link_;
    if (state_.ProtocolErrorSeen) {
        state_.ProtocolErrorSeen = false;
        setModeButtons(true, false, false);
        screen_->paint(C::cmbReadExposureCounters, Paint::Off);
        CountersComplete = true;
        tmrReadExposureCounters->stop();
        CountersShown = false;
        screen_->setText(C::lblFluoro, fluoroCounter_);
        screen_->setShown(C::fraExposureCounters, false);
        clearHelp();
        screen_->setEnabled(C::cmbClose, true);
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
            screen_->setEnabled(C::cmbReadExposureCounters, true);
            screen_->setShown(C::fraExposureCounters, true);
            ShowCalibrationButton(false);
            screen_->setText(C::cmbClose, exitCaption());
            screen_->setEnabled(C::cmbClose, true);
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
    screen_->setShown(C::fraResetCounterConfirm, false);
    screen_->paint(C::cmbReadExposureCounters, Paint::Off);
    for (C l : {C::lblTube1, C::lblTube2, C::lblTube3, C::lblFluoro})
        screen_->setText(l, QString());
    screen_->setText(C::cmbClose, idleCloseCaption());
    // What the end of the reading would have done: the poll back, and the host told.
    if (reading)
        link_->setStatusUpdateEnable(true);
    if (reading && !CountersComplete)
        emit Busy(0);
}

void ctrMendoraConsole::showTube3Row() {
    screen_->setShown(C::lblT3RAD, true);
    screen_->setShown(C::lblTube3, true);
    if (resetCounterEnable_)
        screen_->setShown(C::cmdResetT3, true);
}

void ctrMendoraConsole::onExposureCounter(qint32 counter, const QString& value) {
    if (!CountersShown)
        return;
    switch (counter) {
    case Tube1Counter:
        tube1Counter_ = value;
        screen_->setText(C::lblTube1, tube1Counter_);
        break;
    case Tube2Counter: {
        // A generator with a third tube may report both in one: "tube 2 - tube 3".
        QString compact = value;
        compact.remove(QLatin1Char(' '));
        const qsizetype dash = compact.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            tube2Counter_ = compact;
            screen_->setText(C::lblTube2, tube2Counter_);
            break;
        }
        tube2Counter_ = compact.left(dash);
        tube3Counter_ = compact.mid(dash + 1).section(QLatin1Char('-'), 0, 0);
        screen_->setText(C::lblTube2, tube2Counter_);
        screen_->setText(C::lblTube3, tube3Counter_);
        showTube3Row();
        break;
    }
    case FluoroCounter:
        fluoroCounter_ = value;
        screen_->paint(C::cmbReadExposureCounters, Paint::On);
        screen_->setEnabled(C::cmbReadExposureCounters, true);
        CountersComplete = true;
        screen_->setText(C::lblFluoro, fluoroCounter_);
        screen_->setShown(C::fraExposureCounters, true);
        ShowCalibrationButton(false);
        screen_->setEnabled(C::cmbClose, true);
        clearHelp();
        emit Busy(0);
        break;
    case Tube3Counter:
        showTube3Row();
        tube3Counter_ = value;
        screen_->setText(C::lblTube3, tube3Counter_);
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
    screen_->setText(C::lblResetRADCounter, *question);
    screen_->setShown(C::fraResetCounterConfirm, true);
}

void ctrMendoraConsole::cmdResetCounterYes_MouseDown() {
    const qint32 counter = CounterToReset;
    if (counter >= Tube1Counter && counter <= Tube3Counter) {
        // The link's queue sends in order, each acknowledged before the next: the reset is on
        // the line before the read that shows its result.
        link_->ResetExposureCounter(counter);
        link_->ReadExposureCounter(counter, false);
    }
    screen_->setShown(C::fraResetCounterConfirm, false);
}
