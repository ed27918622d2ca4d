#include "console/mendora_console.h"

// The auto calibration sequence is built here; until then Close in Autocalibration hands over
// to this and nothing happens.
void ctrMendoraConsole::AutocalibrationToggle() {}
