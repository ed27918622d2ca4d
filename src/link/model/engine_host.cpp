/*
 * Passes outgoing messages to the engine and turns the engine's reports of port, phase and value
 * changes into panel events and into starting or stopping the model's status and blink timers.
 */
#include "link/model/generator_model.h"

#include "platform/clock.h"

namespace {

constexpr int StatusPollMs = 1000;

} // namespace

// ---- Calls the control passes on to its engine.

void GeneratorModel::SendMessage(const QString& newmessage, qint16 Phase, bool WithACK,
                                          qint16 Timeout, bool SendImmediately) {
    engine_.queueMessage(newmessage.toLatin1(), Phase, WithACK, Timeout, SendImmediately);
}

void GeneratorModel::SendMessageWithDefaults(const QString& message, qint16 Phase) {
    SendMessage(message, Phase, transmit_.handshaking, 350, false);
}

// ---- What the engine tells the control: the model's part and the panel's.

bool GeneratorModel::autoRepeatRunning() const {
    // The engine is constructed before the model creates this timer, so a null pointer counts as
    // not running.
    return tmrAutoRepeat && tmrAutoRepeat->isActive();
}

void GeneratorModel::wrongPhase(QByteArrayView text) {
    emit events_->WrongPhase(QString::fromLatin1(text));
}

void GeneratorModel::cineKvpChanged(int kvp) {
    emit events_->KVPCINEChangeValue(QString::number(kvp));
}

void GeneratorModel::dsiMsChanged(int ms) {
    emit events_->MSDSIChangeValue(QString::number(ms));
}

void GeneratorModel::restartStatusPoll() {
    timerStatusUpdate->restart(StatusPollMs);
}

void GeneratorModel::enableStatusPoll(bool on) {
    if (on)
        timerStatusUpdate->start();
    else
        timerStatusUpdate->stop();
}

void GeneratorModel::portOpened() {
    showPortOpenOnCommPage();
    pollNextIsHU_ = true;
    timerStatusUpdate->start();
    tmrBlink->start();
}

void GeneratorModel::portOpenFailed(bool failureReported) {
    // The event depends on the caller's flag, but the blink timer starts either way, so a current
    // error can still flash on the reset button without an open port.
    if (failureReported)
        emit events_->CannotOpenPort(line_.port);
    tmrBlink->start();
}

void GeneratorModel::portClosed() {
    timerStatusUpdate->stop();
    showPortClosedOnCommPage();
    tmrBlink->start();
}
