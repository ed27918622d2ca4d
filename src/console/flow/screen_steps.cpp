/*
 * Carries out the small display steps that the sequences reach through steps(), and remembers what
 * they later ask about. Each step goes straight to the screen; the help text, its visibility, the
 * open panels and the two indicator tags are also kept here, so questions about them are answered
 * without asking the screen. That memory holds only while changes to these things come through
 * these methods.
 */
#include "console/flow/screen_steps.h"

#include "console/flow/console_link.h"
#include "console/flow/console_state.h"

#include <QCoreApplication>

namespace console {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

// With tagOn false the tag keeps its former value: an indicator already tagged by the phase stays
// tagged through a mere repaint.
void ScreenSteps::light(Control indicator, Paint lit, bool tagOn) {
    screen().paint(indicator, lit);
    if (tagOn)
        tag(indicator, true);
}

void ScreenSteps::unlight(Control indicator, bool tagOff) {
    screen().paint(indicator, Paint::Off);
    if (tagOff)
        tag(indicator, false);
}

// Anything other than cmdPrep lands in the exposure flag, so only the two indicators may be
// passed.
void ScreenSteps::tag(Control indicator, bool on) {
    (indicator == Control::cmdPrep ? prepLitByPhase_ : exposureLitByPhase_) = on;
    screen().setTag(indicator, on);
}

bool ScreenSteps::litByPhase(Control indicator) const {
    return indicator == Control::cmdPrep ? prepLitByPhase_ : exposureLitByPhase_;
}

// False for paintOff or makeVisible means "leave as it is"; this method never hides a button.
void ScreenSteps::setModeButtons(bool enabled, bool paintOff, bool makeVisible) {
    // Under a positioner screen or a panel the buttons are held: what is set here is what they
    // get back when it closes (given back stale, they would stay disabled for good).
    for (Control b : {Control::cmbReadExposureCounters, Control::cmbConfiguration,
                      Control::cmbManualCalibration, Control::cmbAutocalibration}) {
        screen().setEnabled(b, enabled);
        if (paintOff)
            screen().paint(b, Paint::Off);
        if (makeVisible)
            screen().setShown(b, true);
    }
}

void ScreenSteps::setModeButtonsAndClose(bool enabled) {
    setModeButtons(enabled, false, false);
    screen().setEnabled(Control::cmbClose, enabled);
}

void ScreenSteps::clearActualValues() {
    for (Control l : {Control::lblActKVP, Control::lblActMA, Control::lblActMAS, Control::lblActMS})
        screen().setText(l, QString());
}

// Without withImage the picture is left as it was, not hidden.
void ScreenSteps::showSplash(bool withImage) {
    screen().setShown(Control::lblMendoraConsole, true);
    if (withImage)
        screen().setShown(Control::imgMendoraConsole, true);
}

void ScreenSteps::hideSplash() {
    screen().setShown(Control::lblMendoraConsole, false);
    screen().setShown(Control::imgMendoraConsole, false);
}

void ScreenSteps::showHelp(const QString& text) {
    setHelpText(text);
    helpShown_ = true;
    screen().setShown(Control::lblHelp, true);
}

// Leaves the visibility alone, so a text can be set while the label is hidden.
void ScreenSteps::setHelpText(const QString& text) {
    helpText_ = text;
    screen().setText(Control::lblHelp, text);
}

// The text stays in helpText_, so a caller asking what the technician reads must check helpShown()
// too, as Startup::onPortRetryTick does.
void ScreenSteps::hideHelp() {
    helpShown_ = false;
    screen().setShown(Control::lblHelp, false);
}

void ScreenSteps::clearHelp() {
    setHelpText(QString());
    hideHelp();
}

// The panels form a set: one opened twice counts once, and a single closePanel clears it.
void ScreenSteps::openWorkstationPanel(Panel panel) {
    openPanels_.insert(panel);
    screen().openWorkstationPanel(panel);
}

void ScreenSteps::openFocusOrParameterPanel(bool smallFocus, bool largeFocus) {
    openPanels_.insert(Panel::AutocalSelFocusOrParameter);
    screen().openFocusOrParameterPanel(smallFocus, largeFocus);
}

void ScreenSteps::openAutocalWarning() {
    openPanels_.insert(Panel::AutocalWarning);
    screen().openAutocalWarning();
}

void ScreenSteps::openErrorPanel(qint32 panelCode) {
    openPanels_.insert(Panel::Error);
    screen().openErrorPanel(panelCode);
}

// Closing a panel that is not in the set changes nothing there, but the screen is still told.
void ScreenSteps::closePanel(Panel panel) {
    openPanels_.remove(panel);
    screen().closePanel(panel);
}

void ScreenSteps::showWaitText(const QString& modeText) {
    showHelp(modeText + CrLf + captions().sPleaseWait);
}

QString ScreenSteps::exitCaption() {
    return QCoreApplication::translate("ctrMendoraConsole", "Exit");
}

// Worked out at each call and not stored, so Close must be given its text again after user mode
// changes, as UserMode::onGotoUserModeTick does.
QString ScreenSteps::idleCloseCaption() const {
    // In user mode Close leads back into calibration, not out of the program: it says so.
    return link().TempUserMode() ? exitCaption() : captions().scmbClose;
}

} // namespace console
