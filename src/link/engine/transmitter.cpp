#include "link/engine/link_engine.h"

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/trace_sink.h"

#include <QList>

namespace {

const QByteArray Framing = QByteArrayLiteral("\r\n\x03");

} // namespace

void LinkEngine::Flush() {
    queueMessage(QByteArray(), AllPhases, false, 350, false);
}

void LinkEngine::ResendMessageWaitingACK() {
    // Queues again the acknowledged message still waiting for its "AK", without asking for one;
    // with nothing waiting there is nothing to resend.
    const MessageRecord waiting = transmit_.waitingForAck;
    if (waiting.text.isEmpty() && waiting.mask == 0)
        return;
    queueMessage(waiting.text, waiting.mask, false, 350, false);
}

bool LinkEngine::sendCommand(QByteArrayView mnemonic, QByteArrayView value, bool ack,
                             qint16 timeout, bool sendImmediately) {
    const MessageRecord* entry = catalogue_.find(mnemonic);
    Q_ASSERT_X(entry, "sendCommand", "mnemonic missing from the catalogue");
    if (!entry)
        return false;
    return queueMessage(entry->text + value.toByteArray(), entry->mask, ack, timeout,
                        sendImmediately);
}

bool LinkEngine::phaseAllows(qint16 mask) const {
    // Before the first phase reply the current mask is 0, which lets everything pass.
    const qint32 c = host_.phaseMask();
    const qint32 m = static_cast<qint32>(mask);
    return (c & m) == c;
}

bool LinkEngine::queueMessage(const QByteArray& text, qint16 mask, bool WithACK, qint16 Timeout,
                              bool SendImmediately, bool evenIfQueued) {
    if (!phaseAllows(mask)) {
        host_.wrongPhase(text);
        return false;
    }

    const bool repeating = host_.autoRepeatRunning();
    MessageRecord record;
    record.text = text;
    record.mask = mask;
    // A time-out of 0 (or a negative one, which no timer can run) means the retry interval.
    record.timeout = static_cast<quint16>(
        Timeout > 0 ? Timeout : std::max<qint16>(transmit_.retriesInterval, 1));
    // Press-and-hold repeats never wait for acknowledgements: the next step follows anyway.
    record.acknowledged = WithACK && !repeating;

    SendQueue& q = transmit_.queue;
    if (SendImmediately) {
        q.clear();
        transmit_.immediatePending = true;
    }
    if (!repeating && !evenIfQueued && q.contains(record))
        return true;
    if (q.full()) {
        platform_.traceSink().messageDropped(record.text, TraceSink::DropReason::QueueFull);
        return true;
    }
    q.push(record);
    if (q.count == 1) {
        transmit_.retriesLeft = transmit_.numretries;
        tmrProtocolHandshaking->restart(record.timeout);
    }
    return true;
}

void LinkEngine::onTransmitTick() {
    TransmitState& t = transmit_;
    SendQueue& q = t.queue;
    if (receive_.rxWait)
        return;
    if (t.retriesLeft <= 0) {
        // Unanswered after the last retry: dropped without notice; the status poll notices a
        // generator that has gone away.
        platform_.traceSink().messageDropped(q.headRecord().text,
                                             TraceSink::DropReason::Unanswered);
        q.popHead();
        t.immediatePending = false;
        t.retriesLeft = t.numretries;
        t.waitingForAck = MessageRecord{};
        // Nothing awaits an "AK" any more. Left set, a late "AK" would take the next message
        // off the queue unsent, and a reply would hold this timer, which then stops with the
        // queue empty: the tick that gives the status poll back would never come.
        t.awaitingAck = false;
        return;
    }
    // A message waits in the queue while the generator may change its phase: what the phase
    // reported since then forbids is refused now as it would have been when queued, retries
    // included, and the next message takes its turn on this tick.
    QList<QByteArray> refused;
    while (!q.empty() && !phaseAllows(q.headRecord().mask)) {
        refused << q.headRecord().text;
        q.popHead();
        t.immediatePending = false;
        t.awaitingAck = false;
        t.retriesLeft = t.numretries;
        t.waitingForAck = MessageRecord{};
    }
    if (!refused.isEmpty() && q.empty()) {
        tmrProtocolHandshaking->stop();
        host_.restartStatusPoll();
        for (const QByteArray& text : refused)
            host_.wrongPhase(text);
        return;
    }
    const MessageRecord record = q.headRecord();
    const bool open = serial_ && serial_->isOpen();
    if (open) {
        const QByteArray frame = record.text + Framing;
        serial_->write(frame);
        --t.retriesLeft;
        platform_.traceSink().frameWritten(frame, t.numretries - t.retriesLeft);
        if (tracingTraffic())
            addTrafficEntry("(Tx)", record.text);
    }
    t.ackReceived = false;
    t.awaitingAck = true;
    if (!open || !record.acknowledged) {
        if (!open)
            platform_.traceSink().messageDropped(record.text, TraceSink::DropReason::PortClosed);
        q.popHead();
        t.awaitingAck = false;
        t.retriesLeft = t.numretries;
    } else {
        t.waitingForAck = record;
    }
    if (!q.empty()) {
        tmrProtocolHandshaking->restart(record.timeout);
    } else {
        tmrProtocolHandshaking->stop();
        host_.restartStatusPoll();
    }
    // Told once the tick is done, so a handler that queues again finds the queue settled.
    for (const QByteArray& text : refused)
        host_.wrongPhase(text);
}

void LinkEngine::fmessMessageAcknowledge() {
    TransmitState& t = transmit_;
    if (t.ackReceived)
        return;
    t.ackReceived = true;
    if (!t.awaitingAck)
        return;
    t.queue.popHead();
    t.immediatePending = false;
    t.waitingForAck = MessageRecord{};
    if (!t.queue.empty())
        tmrProtocolHandshaking->restart(t.queue.headRecord().timeout);
    t.retriesLeft = t.numretries;
    host_.enableStatusPoll(t.queue.empty());
}
