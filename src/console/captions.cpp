/*
 * Keeps the caption record held by flow_ and the texts shown on the form in step. The setters that
 * write a record entry write its control in the same call, so neither has to be refreshed from the
 * other afterwards. setCaptionDefaults replaces the whole record and then copies its entries out
 * to their controls. No text is checked here: an empty one is passed on like any other.
 */
#include "console/mendora_console.h"

// The host's texts: each caption property stores its text, and those shown on a control as they
// are (the buttons, the counter screen's headings) put it there too.

using C = console::Control;

// ---- captions ----------------------------------------------------------------------------------

void ctrMendoraConsole::setCaptionDefaults() {
    // Replacing the whole record also resets any caption that has no setText line below, so a host
    // that wants its own texts has to set them again after this call. The lines that follow read
    // from the new record and therefore have to come after it.
    flow_->captions() = ConsoleCaptions{};
    form_->setText(C::cmbClose, flow_->captions().scmbClose);
    form_->setText(C::cmbReadExposureCounters, flow_->captions().scmbReadExposureCounters);
    form_->setText(C::cmbConfiguration, flow_->captions().scmbConfiguration);
    form_->setText(C::cmbManualCalibration, flow_->captions().scmbManualCalibration);
    form_->setText(C::cmbAutocalibration, flow_->captions().scmbAutocalibration);
    form_->setText(C::cmbResetError, flow_->captions().scmbResetError);
    form_->setText(C::lblExposureCounters, flow_->captions().sExposureCounters);
    form_->setText(C::lblT1RAD, flow_->captions().sTube1RADCounter);
    form_->setText(C::lblT2RAD, flow_->captions().sTube2RADCounter);
    form_->setText(C::lblTFluoro, flow_->captions().sTubeFluoroCounter);
}

void ctrMendoraConsole::setscmbClose(const QString& text) {
    flow_->captions().scmbClose = text;
    form_->setText(C::cmbClose, text);
}

void ctrMendoraConsole::setscmbReadExposureCounters(const QString& text) {
    flow_->captions().scmbReadExposureCounters = text;
    form_->setText(C::cmbReadExposureCounters, text);
}

void ctrMendoraConsole::setscmbConfiguration(const QString& text) {
    flow_->captions().scmbConfiguration = text;
    form_->setText(C::cmbConfiguration, text);
}

void ctrMendoraConsole::setscmbManualCalibration(const QString& text) {
    flow_->captions().scmbManualCalibration = text;
    form_->setText(C::cmbManualCalibration, text);
}

void ctrMendoraConsole::setscmbAutocalibration(const QString& text) {
    flow_->captions().scmbAutocalibration = text;
    form_->setText(C::cmbAutocalibration, text);
}

void ctrMendoraConsole::setscmbResetError(const QString& text) {
    flow_->captions().scmbResetError = text;
    form_->setText(C::cmbResetError, text);
}

void ctrMendoraConsole::setsExposureCounters(const QString& text) {
    flow_->captions().sExposureCounters = text;
    form_->setText(C::lblExposureCounters, text);
}

void ctrMendoraConsole::setsTube1RADCounter(const QString& text) {
    flow_->captions().sTube1RADCounter = text;
    form_->setText(C::lblT1RAD, text);
}

void ctrMendoraConsole::setsTube2RADCounter(const QString& text) {
    flow_->captions().sTube2RADCounter = text;
    form_->setText(C::lblT2RAD, text);
}

void ctrMendoraConsole::setsTubeFluoroCounter(const QString& text) {
    flow_->captions().sTubeFluoroCounter = text;
    form_->setText(C::lblTFluoro, text);
}

void ctrMendoraConsole::setsResetTubeCounter(const QString& text) {
    // One text goes to the four buttons alike. What tells them apart is the description buildForm
    // gives to each, which this leaves as it is.
    for (C b : {C::cmdResetT1, C::cmdResetT2, C::cmdResetFluoro, C::cmdResetT3})
        form_->setText(b, text);
}
