/*
 * Builds the model and puts it into its starting state by connecting the engine, creating the
 * shared timers, letting each part set itself up, applying defaults, binding the reply handlers
 * and loading the stored properties, in an order that matters because later steps use or overwrite
 * what earlier ones left.
 */
#include "link/model/generator_model.h"

#include "platform/clock.h"

#include <QCoreApplication>

// Several members take their value from engine_ during initialisation, so engine_ must be declared
// before them.
GeneratorModel::GeneratorModel(const Platform& platform)
    : platform_(platform),
      softwareSyncSwitch_(
          platform.commandLine.contains(QLatin1String("-swsync"), Qt::CaseInsensitive)),
      smallFocusName_(QCoreApplication::translate("GeneratorPanel", "SMALL")),
      largeFocusName_(QCoreApplication::translate("GeneratorPanel", "LARGE")),
      events_(std::make_unique<BrontixSerialEvents>()),
      engine_(platform, *this), catalogue_(engine_.catalogue()),
      parentTable_(engine_.parentTable()), receive_(engine_.receiveState()),
      transmit_(engine_.transmitState()), line_(engine_.lineState()),
      settings_(engine_.settingsState()), errorCatalogue_(std::make_unique<cGeneratorError>()) {
    // These timers come before the setup calls, since setUpErrorsWarnings attaches a tick to
    // tmrBlink.
    Clock* clock = platform_.clock;
    timerStatusUpdate = clock->createTimer(QStringLiteral("timerStatusUpdate"));
    tmrBlink = clock->createTimer(QStringLiteral("tmrBlink"));
    tmrBlink->setInterval(500);
    tmrAutoRepeat = clock->createTimer(QStringLiteral("tmrAutoRepeat"));

    // The order in which a new control has always been set up.
    ReadInitConfiguration();
    engine_.buildOwnTable();
    engine_.clearParentTable();
    // Each model file creates its own timers and puts its state at its start.
    setUpPhaseStatus();
    setUpTechnique();
    setUpErrorsWarnings();
    setUpFluoroscopy();
    setUpPanelInput();
    timerStatusUpdate->stop();
    tmrBlink->stop();
    transmit_.numretries = 4;
    transmit_.retriesInterval = 200;
    engine_.transmitTimer().stop();
    softVersion_ = QStringLiteral("BrontixSerial_V3_07_MDC1");
    ControlMensajes();
    setLogActive(platform_.commandLine.contains(QLatin1String("-logFile"), Qt::CaseInsensitive));
    // Discards whatever the setup has queued so far.
    transmit_.queue.clear();
    transmit_.immediatePending = false;
    tmrAutoRepeat->stop();
    applyStartupDefaults();
    engine_.addURSEntry();
    bindReplyHandlers();
    // Runs after applyStartupDefaults, so a setting written by both ends with the stored value.
    ReadProperties(defaultStoredProperties());
}

// The engine lets go of the serial component and closes its port.
GeneratorModel::~GeneratorModel() = default;

void GeneratorModel::applyStartupDefaults() {
    settings_.kvpAutorepeatSlowInterval = 400;
    settings_.kvpAutorepeatFastInterval = 500;
    settings_.maAutorepeatSlowInterval = 400;
    settings_.masAutorepeatSlowInterval = 400;
    settings_.brightnessSlowInterval = 400;
    settings_.brightnessFastInterval = 300;
    settings_.flppsSlowInterval = 400;
    settings_.densitySlowInterval = 500;
    // While this is off, an acknowledged single kVp step is sent without the resend wait.
    transmit_.flkvpDoubleHandshaking = false;
    settings_.statusRequestInFluoro = true;
}

void GeneratorModel::setIconized(bool on) {
    // fmessWarningMessage reads this item's visibility and starts no blinking while it shows.
    if (on)
        items_.Iconized->highlight();
    items_.Iconized->setVisible(on);
}
