/*
 * Stores debug and parity settings in line_; the two debug calls also update the display straight
 * after.
 */
#include "link/brontix_serial.h"

void BrontixSerialV3_07_MDC1::setDebugActive(bool on) {
    line_.debugActive = on;
    showDebugWindow(on);
}

void BrontixSerialV3_07_MDC1::clearDebugText() {
    line_.debugText.clear();
    showDebugText();
}

void BrontixSerialV3_07_MDC1::setParityLetter(const QString& letter) {
    line_.parity = letter.toLatin1();
}
