/*
 * Joins the control to its link engine in both directions: messages go down into the engine's
 * queue, and the engine's notices come back as events, timer changes and updates of the comm page.
 * The status poll timer is shared: opening the port starts it, closing stops it, and the engine
 * restarts or stops it around its own traffic.
 */
#include "link/brontix_serial.h"

#include "platform/clock.h"

namespace {

constexpr int StatusPollMs = 1000;

} // namespace

// ---- Calls the control passes on to its engine.

void BrontixSerialV3_07_MDC1::SendMessage(const QString& newmessage, qint16 Phase, bool WithACK,
                                          qint16 Timeout, bool SendImmediately) {
    // The result can be dropped, since a message the phase forbids is reported through wrongPhase.
    engine_.queueMessage(newmessage.toLatin1(), Phase, WithACK, Timeout, SendImmediately);
}

void BrontixSerialV3_07_MDC1::SendMessageWithDefaults(const QString& message, qint16 Phase) {
    SendMessage(message, Phase, transmit_.handshaking, 350, false);
}

// ---- What the engine tells the control: the model's part and the panel's.

bool BrontixSerialV3_07_MDC1::autoRepeatRunning() const {
    return tmrAutoRepeat && tmrAutoRepeat->isActive();
}

void BrontixSerialV3_07_MDC1::wrongPhase(QByteArrayView text) {
    emit events_->WrongPhase(QString::fromLatin1(text));
}

void BrontixSerialV3_07_MDC1::cineKvpChanged(int kvp) {
    emit events_->KVPCINEChangeValue(QString::number(kvp));
}

void BrontixSerialV3_07_MDC1::dsiMsChanged(int ms) {
    emit events_->MSDSIChangeValue(QString::number(ms));
}

void BrontixSerialV3_07_MDC1::restartStatusPoll() {
    timerStatusUpdate->restart(StatusPollMs);
}

// After an acknowledgement the engine passes true only if its queue is empty, so polling waits for
// queued messages.
void BrontixSerialV3_07_MDC1::enableStatusPoll(bool on) {
    if (on)
        timerStatusUpdate->start();
    else
        timerStatusUpdate->stop();
}

void BrontixSerialV3_07_MDC1::portOpened() {
    showPortOpenOnCommPage();
    pollNextIsHU_ = true;
    timerStatusUpdate->start();
    tmrBlink->start();
}

void BrontixSerialV3_07_MDC1::portOpenFailed(bool failureReported) {
    if (failureReported)
        emit events_->CannotOpenPort(line_.port);
    tmrBlink->start();
}

void BrontixSerialV3_07_MDC1::portClosed() {
    timerStatusUpdate->stop();
    showPortClosedOnCommPage();
    tmrBlink->start();
}
