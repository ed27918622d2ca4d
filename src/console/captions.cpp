#include "console/mendora_console.h"

// The host's texts: each caption property stores its text, and those shown on a control as they
// are (the buttons, the counter screen's headings) put it there too.

using C = console::Control;

// ---- captions ----------------------------------------------------------------------------------

void ctrMendoraConsole::setCaptionDefaults() {
    captions_ = ConsoleCaptions{};
    screen_->setText(C::cmbClose, captions_.scmbClose);
    screen_->setText(C::cmbReadExposureCounters, captions_.scmbReadExposureCounters);
    screen_->setText(C::cmbConfiguration, captions_.scmbConfiguration);
    screen_->setText(C::cmbManualCalibration, captions_.scmbManualCalibration);
    screen_->setText(C::cmbAutocalibration, captions_.scmbAutocalibration);
    screen_->setText(C::cmbResetError, captions_.scmbResetError);
    screen_->setText(C::lblExposureCounters, captions_.sExposureCounters);
    screen_->setText(C::lblT1RAD, captions_.sTube1RADCounter);
    screen_->setText(C::lblT2RAD, captions_.sTube2RADCounter);
    screen_->setText(C::lblTFluoro, captions_.sTubeFluoroCounter);
    // Put on the buttons once: a later change is only stored.
    screen_->setText(C::cmdResetCounterYes, captions_.sResetCounterYes);
    screen_->setText(C::cmdResetCounterNo, captions_.sResetCounterNo);
}

void ctrMendoraConsole::setscmbClose(const QString& text) {
    captions_.scmbClose = text;
    screen_->setText(C::cmbClose, text);
}

void ctrMendoraConsole::setscmbReadExposureCounters(const QString& text) {
    captions_.scmbReadExposureCounters = text;
    screen_->setText(C::cmbReadExposureCounters, text);
}

void ctrMendoraConsole::setscmbConfiguration(const QString& text) {
    captions_.scmbConfiguration = text;
    screen_->setText(C::cmbConfiguration, text);
}

void ctrMendoraConsole::setscmbManualCalibration(const QString& text) {
    captions_.scmbManualCalibration = text;
    screen_->setText(C::cmbManualCalibration, text);
}

void ctrMendoraConsole::setscmbAutocalibration(const QString& text) {
    captions_.scmbAutocalibration = text;
    screen_->setText(C::cmbAutocalibration, text);
}

void ctrMendoraConsole::setscmbResetError(const QString& text) {
    captions_.scmbResetError = text;
    screen_->setText(C::cmbResetError, text);
}

void ctrMendoraConsole::setsExposureCounters(const QString& text) {
    captions_.sExposureCounters = text;
    screen_->setText(C::lblExposureCounters, text);
}

void ctrMendoraConsole::setsTube1RADCounter(const QString& text) {
    captions_.sTube1RADCounter = text;
    screen_->setText(C::lblT1RAD, text);
}

void ctrMendoraConsole::setsTube2RADCounter(const QString& text) {
    captions_.sTube2RADCounter = text;
    screen_->setText(C::lblT2RAD, text);
}

void ctrMendoraConsole::setsTubeFluoroCounter(const QString& text) {
    captions_.sTubeFluoroCounter = text;
    screen_->setText(C::lblTFluoro, text);
}

void ctrMendoraConsole::setsResetTubeCounter(const QString& text) {
    for (C b : {C::cmdResetT1, C::cmdResetT2, C::cmdResetFluoro, C::cmdResetT3})
        screen_->setText(b, text);
}
