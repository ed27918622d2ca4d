#include "console/flow/error_display.h"

#include "console/flow/console_flow.h"
#include "platform/clock.h"
#include "platform/trace_sink.h"

namespace console {

using C = Control;

namespace {

// The code the link control reports when the generator has stopped answering.
constexpr qint16 NoAnswerFromGenerator = 33;

} // namespace

ErrorDisplay::ErrorDisplay(ConsoleFlow& flow)
    : Sequence(flow), tmrError(makeTimer("tmrError", 500)) {
    tmrError->onTick([this] { onErrorTick(); });
}

ErrorDisplay::~ErrorDisplay() = default;

void ErrorDisplay::firstShow() {
    tmrError->stop();
}

void ErrorDisplay::clearForPreparation() {
    if (errorDisplayed()) {
        tmrError->stop();
        showCode(QString());
        paintResetError(false);
    }
}

void ErrorDisplay::showCode(const QString& code) {
    code_ = code;
    screen().setText(C::lblError, code);
}

void ErrorDisplay::showDescription(const QString& text) {
    description_ = text;
    screen().setText(C::lblErrorDescription, text);
}

void ErrorDisplay::paintResetError(bool lit) {
    resetErrorLit_ = lit;
    screen().paint(C::cmbResetError, lit ? Paint::On : Paint::Off);
}

bool ErrorDisplay::errorDisplayed() const {
    return !code_.isEmpty();
}

void ErrorDisplay::clearErrorDescription() {
    showDescription(QString());
    screen().setShown(C::lblErrorDescription, false);
}

void ErrorDisplay::onGeneratorERROR(qint16 Code, const QString& Description, qint16) {
    if (Code == NoAnswerFromGenerator) {
        if (state().LastPhase == 1)
            return;
        flow_.trace().communicationLost();
        state().LastPhase = 1;
        flow_.refresh().markDue();
        steps().showHelp(captions().sCommError);
        steps().setModeButtons(false, true, true);
        screen().setShown(C::cmbGoToUserMode, false);
        screen().setEnabled(C::cmbGoToUserMode, true);
        screen().paint(C::cmbGoToUserMode, Paint::Off);
        screen().setShown(C::fraActualExposureParameters, false);
        screen().setShown(C::fraBrontixSerial, false);
        steps().showSplash(true);
        screen().setEnabled(C::cmbClose, true);
        flow_.userMode().endUserMode();
        screen().setEnabled(C::cmbResetError, true);
        return;
    }
    if (Code == 0)
        return;
    // The generator repeats its error at every report of the error phase; it was shown once.
    const bool shownAlready = code_ == QString::number(Code) && description_ == Description;
    showCode(QString::number(Code));
    screen().setEnabled(C::cmbResetError, true);
    tmrError->start();
    showDescription(Description);
    screen().setShown(C::lblErrorDescription, !Description.isEmpty());
    if (!shownAlready)
        flow_.trace().errorShown(Code, Description);
}

void ErrorDisplay::onGeneratorWSInterlockERROR(qint16 error) {
    // A workstation interlock holds the generator in ERROR as any error does; shown as the
    // generator reports it ("L" and the workstation), it is reset the same way.
    showCode(QStringLiteral("L%1").arg(error, 2, 10, QLatin1Char('0')));
    screen().setEnabled(C::cmbResetError, true);
    tmrError->start();
    showDescription(captions().sWSInterlock);
    screen().setShown(C::lblErrorDescription, true);
}

void ErrorDisplay::onErrorTick() {
    paintResetError(!resetErrorLit_);
}

void ErrorDisplay::onGeneratorAECError(qint32 AECErrorCode) {
    switch (AECErrorCode) {
    case 0:
        clearErrorDescription();
        tmrError->stop();
        break;
    case 1:
        showDescription(captions().sAECBackUpTime);
        screen().setShown(C::lblErrorDescription, true);
        tmrError->start();
        break;
    case 2:
        showDescription(captions().sAECCompensationError);
        screen().setShown(C::lblErrorDescription, true);
        break;
    default:
        break;
    }
    if (AECErrorCode == 1 || AECErrorCode == 2)
        flow_.trace().aecErrorShown(AECErrorCode, description_);
}

void ErrorDisplay::cmbResetError_Click() {
    if (errorDisplayed()) {
        tmrError->stop();
        clearErrorDescription();
    }
    showCode(QString());
    paintResetError(false);
    // In configuration the generator takes no reset; the display is cleared all the same.
    if (state().LastPhase != 8) {
        link().ResetError();
        if (link().TempUserMode())
            link().setRXEnable(true);
    }
    screen().setShown(C::fraActualExposureParameters, false);
}

void ErrorDisplay::onGeneratorERRORResetAck() {
    tmrError->stop();
    paintResetError(false);
    showCode(QString());
    clearErrorDescription();
}

void ErrorDisplay::onMessageProtocolError() {
    state().ProtocolErrorSeen = true;
}

void ErrorDisplay::ErrorMessage(qint32 panelCode) {
    state().ProtocolErrorSeen = false;
    screen().setEnabled(C::cmbClose, true);
    // A sequence started from user mode (an auto calibration after a configuration the
    // generator took on the way) that fails leaves user mode on: Close then leads back into
    // calibration, and says so.
    screen().setText(C::cmbClose, steps().idleCloseCaption());
    screen().setShown(C::fraBrontixSerial, false);
    steps().clearHelp();
    flow_.positioners().ShowCalibrationButton(true);

    steps().openErrorPanel(panelCode);
}

void ErrorDisplay::onErrorPanelOK() {
    steps().closePanel(console::Panel::Error);
    steps().showSplash(true);
    flow_.refresh().startWait();
    screen().setEnabled(C::cmdExposure, true);
    screen().setEnabled(C::cmdPrep, true);
}

} // namespace console
