#include "link/brontix_serial.h"

#include "platform/serial_port.h"
#include "ui/controls.h"

BrontixSerialV3_07_MDC1::BrontixSerialV3_07_MDC1(const Platform& platform, QWidget* parent)
    : QWidget(parent), platform_(platform), events_(new BrontixSerialEvents(this)),
      engine_(platform, *this), catalogue_(engine_.catalogue()),
      parentTable_(engine_.parentTable()), receive_(engine_.receiveState()),
      transmit_(engine_.transmitState()), line_(engine_.lineState()),
      settings_(engine_.settingsState()), errorCatalogue_(std::make_unique<cGeneratorError>()) {
    setObjectName(QStringLiteral("BrontixSerial"));
    ui::setKind(this, ui::Kind::Link);
    ui::setContainer(this);

    Clock* clock = platform_.clock;
    timerStatusUpdate = clock->createTimer(QStringLiteral("timerStatusUpdate"));
    tmrBlink = clock->createTimer(QStringLiteral("tmrBlink"));
    tmrBlink->setInterval(500);
    tmrAutoRepeat = clock->createTimer(QStringLiteral("tmrAutoRepeat"));

    // The panel's controls exist before anything else, as a designed form's would, and show
    // every change of the items at once.
    ui::setPlace(this, 0, 0, GeneratorPanel::DesignWidth, GeneratorPanel::DesignHeight);
    panel_.build(this, items_);
    items_.setChangeCallback([this] { showPanelChanges(); });
    wireCommPage();

    // The order in which a new control has always been set up.
    ReadInitConfiguration();
    engine_.buildOwnTable();
    engine_.clearParentTable();
    // Each model and panel file creates its own timers and puts its state at its start.
    setUpPhaseStatus();
    setUpTechnique();
    setUpErrorsWarnings();
    setUpFluoroscopy();
    setUpPanelInput();
    setUpPanelLayout();
    timerStatusUpdate->stop();
    tmrBlink->stop();
    transmit_.numretries = 4;
    transmit_.retriesInterval = 200;
    engine_.transmitTimer().stop();
    softVersion_ = QStringLiteral("BrontixSerial_V3_07_MDC1");
    ControlMensajes();
    setLogActive(platform_.commandLine.contains(QLatin1String("-logFile"), Qt::CaseInsensitive));
    transmit_.queue.clear();
    transmit_.immediatePending = false;
    tmrAutoRepeat->stop();
    applyStartupDefaults();
    engine_.addURSEntry();
    bindReplyHandlers();
    ReadProperties(defaultStoredProperties());
}

// The engine lets go of the serial component and closes its port.
BrontixSerialV3_07_MDC1::~BrontixSerialV3_07_MDC1() = default;

void BrontixSerialV3_07_MDC1::applyStartupDefaults() {
    settings_.kvpAutorepeatSlowInterval = 400;
    settings_.kvpAutorepeatFastInterval = 500;
    settings_.maAutorepeatSlowInterval = 400;
    settings_.masAutorepeatSlowInterval = 400;
    settings_.brightnessSlowInterval = 400;
    settings_.brightnessFastInterval = 300;
    settings_.flppsSlowInterval = 400;
    settings_.densitySlowInterval = 500;
    transmit_.flkvpDoubleHandshaking = false;
    settings_.statusRequestInFluoro = true;
}
