/*
 * Hands stored properties and the initial configuration to engine_ first and updates the display
 * afterwards, and keeps setting changes together with what depends on them.
 */
#include "link/brontix_serial.h"

void BrontixSerialV3_07_MDC1::ReadProperties(const StoredProperties& stored) {
    engine_.ReadProperties(stored);
    // At load only the debug frame follows the stored flag.
    if (stored.contains(QStringLiteral("DebugActive")))
        showDebugWindow(line_.debugActive);
}

void BrontixSerialV3_07_MDC1::ReadInitConfiguration() {
    engine_.ReadInitConfiguration();
    showExtendedPositions();
}

void BrontixSerialV3_07_MDC1::setErrorInfoFile(const QString& sFile) {
    settings_.errorInfoFile = sFile;
    // Set up again on each change, so the catalogue follows the stored file name.
    errorCatalogue_->Setup(sFile);
}

void BrontixSerialV3_07_MDC1::DefaultErrorInfoFile() {
    setErrorInfoFile(platform_.file(QStringLiteral("error_info.txt")));
}

void BrontixSerialV3_07_MDC1::setFromGUI(bool on) {
    settings_.fromGUI = on;
    showFromGUI(on);
}
