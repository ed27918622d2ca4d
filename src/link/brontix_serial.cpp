#include "link/brontix_serial.h"

#include "platform/serial_port.h"
#include "ui/controls.h"

namespace {

// How often a lost device is looked for again: a replugged adapter is back in use within
// two seconds.
constexpr int ReopenIntervalMs = 1000;

} // namespace

BrontixSerialV3_07_MDC1::BrontixSerialV3_07_MDC1(const Platform& platform, QWidget* parent)
    : QWidget(parent), platform_(platform), events_(new BrontixSerialEvents(this)),
      serial_(platform.serial), errorCatalogue_(std::make_unique<cGeneratorError>()) {
    setObjectName(QStringLiteral("BrontixSerial"));
    ui::setKind(this, ui::Kind::Link);
    ui::setContainer(this);

    Clock* clock = platform_.clock;
    tmrProtocolHandshaking = clock->createTimer(QStringLiteral("tmrProtocolHandshaking"));
    tmrWaitAfterRx = clock->createTimer(QStringLiteral("tmrWaitAfterRx"));
    timerStatusUpdate = clock->createTimer(QStringLiteral("timerStatusUpdate"));
    tmrBlink = clock->createTimer(QStringLiteral("tmrBlink"));
    tmrBlink->setInterval(500);
    tmrAutoRepeat = clock->createTimer(QStringLiteral("tmrAutoRepeat"));
    tmrReopenPort = clock->createTimer(QStringLiteral("tmrReopenPort"));
    tmrReopenPort->setInterval(ReopenIntervalMs);
    tmrReopenPort->onTick([this] { onReopenTick(); });
    tmrProtocolHandshaking->onTick([this] { onTransmitTick(); });
    tmrWaitAfterRx->onTick([this] { onWaitAfterRxTick(); });

    if (serial_) {
        connect(serial_, &SerialPort::notification, this, &BrontixSerialV3_07_MDC1::OnComm);
        connect(serial_, &SerialPort::lost, this, &BrontixSerialV3_07_MDC1::onSerialLost);
    }

    // The panel's controls exist before anything else, as a designed form's would.
    ui::setPlace(this, 0, 0, GeneratorPanel::DesignWidth, GeneratorPanel::DesignHeight);
    panel_.build(this);
    wireCommPage();

    // The order in which a new control has always been set up.
    ReadInitConfiguration();
    buildOwnTable();
    parentTable_.clear();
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
    tmrProtocolHandshaking->stop();
    softVersion_ = QStringLiteral("BrontixSerial_V3_07_MDC1");
    ControlMensajes();
    setLogActive(platform_.commandLine.contains(QLatin1String("-logFile"), Qt::CaseInsensitive));
    transmit_.queue.clear();
    transmit_.immediatePending = false;
    tmrAutoRepeat->stop();
    applyStartupDefaults();
    addURSEntry();
    ReadProperties(defaultStoredProperties());
}

BrontixSerialV3_07_MDC1::~BrontixSerialV3_07_MDC1() {
    if (serial_) {
        disconnect(serial_, nullptr, this, nullptr);
        if (serial_->isOpen())
            serial_->close();
    }
}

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
