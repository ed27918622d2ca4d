#include "console/mendora_console.h"

#include "link/brontix_serial.h"
#include "platform/trace_sink.h"

using C = console::Control;
using console::Paint;

namespace {

// The code the link control reports when the generator has stopped answering.
constexpr qint16 NoAnswerFromGenerator = 33;

} // namespace

bool ctrMendoraConsole::errorDisplayed() const {
    return !screen_->text(C::lblError).isEmpty();
}

void ctrMendoraConsole::IniErrorDescription(const QString& fileName) {
    BrontixSerial_->setErrorInfoFile(fileName);
}

void ctrMendoraConsole::clearErrorDescription() {
    screen_->setText(C::lblErrorDescription, QString());
    screen_->setShown(C::lblErrorDescription, false);
}

void ctrMendoraConsole::onGeneratorERROR(qint16 Code, const QString& Description, qint16) {
    if (Code == NoAnswerFromGenerator) {
        if (state_.LastPhase == 1)
            return;
        platform_.traceSink().communicationLost();
        state_.LastPhase = 1;
        refreshDue_ = true;
        showHelp(captions_.sCommError);
        setModeButtons(false, true, true);
        screen_->setShown(C::cmbGoToUserMode, false);
        screen_->setEnabled(C::cmbGoToUserMode, true);
        screen_->paint(C::cmbGoToUserMode, Paint::Off);
        screen_->setShown(C::fraActualExposureParameters, false);
        screen_->setShown(C::fraBrontixSerial, false);
        showSplash(true);
        screen_->setEnabled(C::cmbClose, true);
        endUserMode();
        screen_->setEnabled(C::cmbResetError, true);
        return;
    }
    if (Code == 0)
        return;
    // The generator repeats its error at every report of the error phase; it was shown once.
    const bool shownAlready = screen_->text(C::lblError) == QString::number(Code) &&
                              screen_->text(C::lblErrorDescription) == Description;
    screen_->setText(C::lblError, QString::number(Code));
    screen_->setEnabled(C::cmbResetError, true);
    tmrError->start();
    screen_->setText(C::lblErrorDescription, Description);
    screen_->setShown(C::lblErrorDescription, !Description.isEmpty());
    if (!shownAlready)
        platform_.traceSink().errorShown(Code, Description);
}

void ctrMendoraConsole::onGeneratorWSInterlockERROR(qint16 error) {
    // A workstation interlock holds the generator in ERROR as any error does; shown as the
    // generator reports it ("L" and the workstation), it is reset the same way.
    screen_->setText(C::lblError, QStringLiteral("L%1").arg(error, 2, 10, QLatin1Char('0')));
    screen_->setEnabled(C::cmbResetError, true);
    tmrError->start();
    screen_->setText(C::lblErrorDescription, captions_.sWSInterlock);
    screen_->setShown(C::lblErrorDescription, true);
}

void ctrMendoraConsole::onErrorTick() {
    if (screen_->isPainted(C::cmbResetError, Paint::On))
        screen_->paint(C::cmbResetError, Paint::Off);
    else
        screen_->paint(C::cmbResetError, Paint::On);
}

void ctrMendoraConsole::onGeneratorAECError(qint32 AECErrorCode) {
    switch (AECErrorCode) {
    case 0:
        clearErrorDescription();
        tmrError->stop();
        break;
    case 1:
        screen_->setText(C::lblErrorDescription, captions_.sAECBackUpTime);
        screen_->setShown(C::lblErrorDescription, true);
        tmrError->start();
        break;
    case 2:
        screen_->setText(C::lblErrorDescription, captions_.sAECCompensationError);
        screen_->setShown(C::lblErrorDescription, true);
        break;
    default:
        break;
    }
    if (AECErrorCode == 1 || AECErrorCode == 2)
        platform_.traceSink().aecErrorShown(AECErrorCode, screen_->text(C::lblErrorDescription));
}

void ctrMendoraConsole::cmbResetError_Click() {
    if (errorDisplayed()) {
        tmrError->stop();
        clearErrorDescription();
    }
    screen_->setText(C::lblError, QString());
    screen_->paint(C::cmbResetError, Paint::Off);
    // In configuration the generator takes no reset; the display is cleared all the same.
    if (state_.LastPhase != 8) {
        link_->ResetError();
        if (link_->TempUserMode())
            link_->setRXEnable(true);
    }
    screen_->setShown(C::fraActualExposureParameters, false);
}

void ctrMendoraConsole::onGeneratorERRORResetAck() {
    tmrError->stop();
    screen_->paint(C::cmbResetError, Paint::Off);
    screen_->setText(C::lblError, QString());
    clearErrorDescription();
}

// Only sets the flag; the screen does not change until ErrorMessage is called, which lowers the
// flag again.
void ctrMendoraConsole::onMessageProtocolError() {
    state_.ProtocolErrorSeen = true;
}

void ctrMendoraConsole::ErrorMessage(qint32 panelCode) {
    state_.ProtocolErrorSeen = false;
    screen_->setEnabled(C::cmbClose, true);
    // A sequence started from user mode (an auto calibration after a configuration the
    // generator took on the way) that fails leaves user mode on: Close then leads back into
    // calibration, and says so.
    screen_->setText(C::cmbClose, idleCloseCaption());
    screen_->setShown(C::fraBrontixSerial, false);
    clearHelp();
    ShowCalibrationButton(true);

    screen_->openErrorPanel(panelCode);
}

void ctrMendoraConsole::onErrorPanelOK() {
    screen_->closePanel(console::Panel::Error);
    showSplash(true);
    tmrWaitRefresh->start();
    screen_->setEnabled(C::cmdExposure, true);
    screen_->setEnabled(C::cmdPrep, true);
}
