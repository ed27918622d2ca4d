#include "link/brontix_serial.h"

void BrontixSerialV3_07_MDC1::showLineSettingsOnCommPage() {}
void BrontixSerialV3_07_MDC1::showPortOpenOnCommPage() {}
void BrontixSerialV3_07_MDC1::showPortClosedOnCommPage() {}
void BrontixSerialV3_07_MDC1::showDebugWindow(bool) {}
void BrontixSerialV3_07_MDC1::showDebugText() {}
void BrontixSerialV3_07_MDC1::showExtendedPositions() {}
void BrontixSerialV3_07_MDC1::showFromGUI(bool) {}
