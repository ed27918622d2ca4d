#include "console/mendora_console.h"

#include "dialogs/mendora_error.h"
#include "link/brontix_serial.h"
#include "platform/trace_sink.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The code the link control reports when the generator has stopped answering.
constexpr qint16 NoAnswerFromGenerator = 33;

const QString ErrorPanelName = QStringLiteral("Error");

} // namespace

bool ctrMendoraConsole::errorDisplayed() const {
    return !ui::text(lblError).isEmpty();
}

void ctrMendoraConsole::IniErrorDescription(const QString& fileName) {
    BrontixSerial_->setErrorInfoFile(fileName);
}

void ctrMendoraConsole::clearErrorDescription() {
    ui::setText(lblErrorDescription, QString());
    lblErrorDescription->hide();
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
        cmbGoToUserMode->hide();
        ui::setEnabled(cmbGoToUserMode, true);
        ui::setBackColor(cmbGoToUserMode, buttonOffColor_);
        fraActualExposureParameters->hide();
        fraBrontixSerial->hide();
        showSplash(true);
        ui::setEnabled(cmbClose, true);
        endUserMode();
        ui::setEnabled(cmbResetError, true);
        return;
    }
    if (Code == 0)
        return;
    // The generator repeats its error at every report of the error phase; it was shown once.
    const bool shownAlready =
        ui::text(lblError) == QString::number(Code) && ui::text(lblErrorDescription) == Description;
    ui::setText(lblError, QString::number(Code));
    ui::setEnabled(cmbResetError, true);
    tmrError->start();
    ui::setText(lblErrorDescription, Description);
    lblErrorDescription->setVisible(!Description.isEmpty());
    if (!shownAlready)
        platform_.traceSink().errorShown(Code, Description);
}

void ctrMendoraConsole::onGeneratorWSInterlockERROR(qint16 error) {
    // A workstation interlock holds the generator in ERROR as any error does; shown as the
    // generator reports it ("L" and the workstation), it is reset the same way.
    ui::setText(lblError, QStringLiteral("L%1").arg(error, 2, 10, QLatin1Char('0')));
    ui::setEnabled(cmbResetError, true);
    tmrError->start();
    ui::setText(lblErrorDescription, captions_.sWSInterlock);
    lblErrorDescription->show();
}

void ctrMendoraConsole::onErrorTick() {
    if (ui::backColor(cmbResetError) == buttonOnColor_)
        ui::setBackColor(cmbResetError, buttonOffColor_);
    else
        ui::setBackColor(cmbResetError, buttonOnColor_);
}

void ctrMendoraConsole::onGeneratorAECError(qint32 AECErrorCode) {
    switch (AECErrorCode) {
    case 0:
        clearErrorDescription();
        tmrError->stop();
        break;
    case 1:
        ui::setText(lblErrorDescription, captions_.sAECBackUpTime);
        lblErrorDescription->show();
        tmrError->start();
        break;
    case 2:
        ui::setText(lblErrorDescription, captions_.sAECCompensationError);
        lblErrorDescription->show();
        break;
    default:
        break;
    }
    if (AECErrorCode == 1 || AECErrorCode == 2)
        platform_.traceSink().aecErrorShown(AECErrorCode, ui::text(lblErrorDescription));
}

void ctrMendoraConsole::cmbResetError_Click() {
    if (errorDisplayed()) {
        tmrError->stop();
        clearErrorDescription();
    }
    ui::setText(lblError, QString());
    ui::setBackColor(cmbResetError, buttonOffColor_);
    // In configuration the generator takes no reset; the display is cleared all the same.
    if (state_.LastPhase != 8) {
        BrontixSerial_->ResetError();
        if (BrontixSerial_->TempUserMode())
            BrontixSerial_->setRXEnable(true);
    }
    fraActualExposureParameters->hide();
}

void ctrMendoraConsole::onGeneratorERRORResetAck() {
    tmrError->stop();
    ui::setBackColor(cmbResetError, buttonOffColor_);
    ui::setText(lblError, QString());
    clearErrorDescription();
}

void ctrMendoraConsole::onMessageProtocolError() {
    state_.ProtocolErrorSeen = true;
}

void ctrMendoraConsole::ErrorMessage(qint32 panelCode) {
    state_.ProtocolErrorSeen = false;
    ui::setEnabled(cmbClose, true);
    // A sequence started from user mode (an auto calibration after a configuration the
    // generator took on the way) that fails leaves user mode on: Close then leads back into
    // calibration, and says so.
    ui::setText(cmbClose, idleCloseCaption());
    fraBrontixSerial->hide();
    clearHelp();
    ShowCalibrationButton(true);

    // One panel of that name at a time: a second message reuses the one on screen.
    auto* panel = dialogs::findOrCreatePanel<dialogs::ctrMendoraError>(this, ErrorPanelName);
    if (!panel)
        return;
    connect(panel, &dialogs::ctrMendoraError::OK, this, &ctrMendoraConsole::onErrorPanelOK,
            Qt::UniqueConnection);

    const QRectF frame = ui::place(fraBrontixSerial);
    const QRectF own = ui::place(panel);
    const float top = static_cast<float>(frame.top()) + static_cast<float>(frame.height()) / 2.0f -
                      static_cast<float>(own.height()) / 2.0f;
    const float left = static_cast<float>(frame.left()) + static_cast<float>(frame.width()) / 2.0f -
                       static_cast<float>(own.width()) / 2.0f;
    ui::movePlace(panel, left, top);

    panel->setBackColor(consoleBackColor_);
    panel->setButtonOffColor(buttonOffColor_);
    if (panelCode == 0) {
        panel->setCaption(QStringLiteral("Protocol Error"));
        panel->setsMessage(QStringLiteral("Please check comunication\r\n"
                                          "between console and generator"));
    } else if (panelCode == 1) {
        panel->setCaption(QStringLiteral("ATP Calibration Dip Switch Error"));
        panel->setsMessage(QStringLiteral("Please check calibration dip switch \r\n"
                                          "and toggle with power off"));
    }
    panel->show();
    platform_.traceSink().errorPanelShown(
        ui::text(panel->findChild<QLabel*>(QStringLiteral("myCaption"))) + QStringLiteral(": ") +
        ui::text(panel->findChild<QLabel*>(QStringLiteral("lblError"))));
}

void ctrMendoraConsole::onErrorPanelOK() {
    dialogs::removePanel(this, ErrorPanelName);
    showSplash(true);
    tmrWaitRefresh->start();
    ui::setEnabled(cmdExposure, true);
    ui::setEnabled(cmdPrep, true);
}
