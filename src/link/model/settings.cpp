/*
 * Setters of the generator model that store a value and then bring what depends on it, a display
 * or the error catalogue, in step. The two load calls hand over to the engine first and then
 * refresh the display.
 */
#include "link/model/generator_model.h"

void GeneratorModel::ReadProperties(const StoredProperties& stored) {
    engine_.ReadProperties(stored);
    // At load only the debug frame follows the stored flag.
    if (stored.contains(QStringLiteral("DebugActive")))
        showDebugWindow(line_.debugActive);
}

void GeneratorModel::ReadInitConfiguration() {
    engine_.ReadInitConfiguration();
    showExtendedPositions();
}

void GeneratorModel::setErrorInfoFile(const QString& sFile) {
    settings_.errorInfoFile = sFile;
    // Runs on every call, also when the name has not changed.
    errorCatalogue_->Setup(sFile);
}

void GeneratorModel::DefaultErrorInfoFile() {
    // Goes through the setter, so the stored name and the catalogue stay together.
    setErrorInfoFile(platform_.file(QStringLiteral("error_info.txt")));
}

void GeneratorModel::setFromGUI(bool on) {
    settings_.fromGUI = on;
    showFromGUI(on);
}

// ---- the serial line's settings the control keeps beside the engine ---------------------------

void GeneratorModel::setDebugActive(bool on) {
    line_.debugActive = on;
    showDebugWindow(on);
}

void GeneratorModel::clearDebugText() {
    line_.debugText.clear();
    showDebugText();
}

void GeneratorModel::setParityLetter(const QString& letter) {
    line_.parity = letter.toLatin1();
}
