/*
 * Ties the link engine to its timers and serial port, and releases the port at the end. From then
 * on control arrives by callback: received bytes through OnComm, a vanished device through
 * onSerialLost, which starts the reopen timer unless the port was closed on purpose.
 */
#include "link/engine/link_engine.h"

#include "platform/clock.h"
#include "platform/serial_port.h"

#include <QObject>

namespace {

// How often a lost device is looked for again: a replugged adapter is back in use within
// two seconds.
constexpr int ReopenIntervalMs = 1000;

} // namespace

LinkEngine::LinkEngine(const Platform& platform, Host& host)
    : platform_(platform), host_(host), serial_(platform.serial) {
    Clock* clock = platform_.clock;
    tmrProtocolHandshaking = clock->createTimer(QStringLiteral("tmrProtocolHandshaking"));
    tmrWaitAfterRx = clock->createTimer(QStringLiteral("tmrWaitAfterRx"));
    tmrReopenPort = clock->createTimer(QStringLiteral("tmrReopenPort"));
    tmrReopenPort->setInterval(ReopenIntervalMs);
    tmrReopenPort->onTick([this] { onReopenTick(); });
    // No interval yet: onWaitAfterRxTick derives one from the head message's timeout, so 500
    // becomes 100.
    tmrProtocolHandshaking->onTick([this] { onTransmitTick(); });
    tmrWaitAfterRx->onTick([this] { onWaitAfterRxTick(); });

    // Without a serial port the engine still works, but setPortOpen(true) ends in portOpenFailed.
    if (serial_) {
        notificationConnection_ = QObject::connect(serial_, &SerialPort::notification,
                                                   [this](int kind) { OnComm(kind); });
        lostConnection_ = QObject::connect(serial_, &SerialPort::lost, [this] { onSerialLost(); });
    }
}

LinkEngine::~LinkEngine() {
    if (serial_) {
        // The lambdas hold a bare this, so they must be disconnected before close() can emit
        // anything and before the engine is gone.
        QObject::disconnect(notificationConnection_);
        QObject::disconnect(lostConnection_);
        if (serial_->isOpen())
            serial_->close();
    }
}
