#include "console/mendora_console.h"

#include <QLabel>
#include <QPushButton>

void ctrMendoraConsole::setUpExposureCounterScreen() {
    for (QPushButton* b : {cmdResetT1, cmdResetT2, cmdResetFluoro})
        b->hide();
    resetCounterEnable_ = true;
    // The tube-3 row appears when a tube-3 value arrives.
    lblT3RAD->hide();
    lblTube3->hide();
    cmdResetT3->hide();
}

// The entry and leave sequences of configuration, manual calibration and the exposure counter
// screen are built here; until then the Close button hands over to these and nothing happens.
void ctrMendoraConsole::ConfigurationToggle() {}

void ctrMendoraConsole::ManualCalibrationToggle() {}

void ctrMendoraConsole::ExposureCounterToggle() {}
