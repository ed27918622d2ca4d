#include "link/brontix_serial.h"

void BrontixSerialV3_07_MDC1::setUpPanelLayout() {}
