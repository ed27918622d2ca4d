#pragma once

#include "link/engine/message_record.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <array>

// Bytes received since the last terminator, and the two reduced commands that carry raw values.
struct ReceiveState {
    QByteArray chunk;
    qint16 byteCount = 0;
    bool kArmed = false;
    bool tArmed = false;
    quint16 dsiValue = 0;
    // Set by a reply that arrives while a transmission waits for its acknowledgement; holds the
    // transmitter back until the wait-after-receive timer ticks.
    bool rxWait = false;
    bool reducedCommandCineAndDSI = false;
    bool draining = false;
    // Entries added to the debug window while draining, not yet shown.
    bool debugTextPending = false;
};

// The send queue: a ring of 100 records, the head being the next to send.
struct SendQueue {
    static constexpr int Capacity = 100;
    std::array<MessageRecord, Capacity> ring;
    int head = 0;
    int tail = 0;
    int count = 0;

    bool empty() const { return count == 0; }
    bool full() const { return count >= Capacity; }
    // The head of an empty queue is an empty record.
    MessageRecord headRecord() const { return count ? ring[head] : MessageRecord{}; }
    void push(const MessageRecord& r) {
        ring[tail] = r;
        tail = (tail + 1) % Capacity;
        ++count;
    }
    void popHead() {
        if (!count)
            return;
        ring[head] = MessageRecord{};
        head = (head + 1) % Capacity;
        --count;
    }
    void clear() {
        ring.fill(MessageRecord{});
        head = tail = count = 0;
    }
    // The text of the message queued last whose text starts with prefix; empty when none is.
    QByteArray lastStartingWith(const QByteArray& prefix) const {
        for (int i = count - 1; i >= 0; --i) {
            const MessageRecord& q = ring[(head + i) % Capacity];
            if (q.text.startsWith(prefix))
                return q.text;
        }
        return QByteArray();
    }
    bool contains(const MessageRecord& r) const {
        for (int i = 0, at = head; i < count; ++i, at = (at + 1) % Capacity) {
            const MessageRecord& q = ring[at];
            if (q.mask == r.mask && q.timeout == r.timeout && q.text == r.text)
                return true;
        }
        return false;
    }
};

struct TransmitState {
    SendQueue queue;
    qint16 retriesLeft = 4;
    bool immediatePending = false;
    bool awaitingAck = false;
    bool ackReceived = false;
    bool handshaking = false;
    qint16 numretries = 4;
    qint16 retriesInterval = 200;
    bool flkvpDoubleHandshaking = false;
    // The last acknowledged message sent and not yet answered, for ResendMessageWaitingACK.
    MessageRecord waitingForAck;
};

// Line settings and the traffic outputs.
struct LineState {
    qint16 port = 2;
    qint16 baudrate = 19200;
    QByteArray parity = "n";
    qint16 dataBits = 8;
    qint16 stopBits = 1;
    bool portOpen = false;
    // A close the technician asked for (Comm page, container) as opposed to a lost device.
    bool closedOnPurpose = true;
    // How often the device went away under the link: whoever must know whether what it sent
    // may have gone nowhere compares it before and after.
    quint32 losses = 0;
    bool debugActive = false;
    bool logActive = false;
    QFile log;
    QString debugText;
    // The entry being put in front of the debug text.
    QString debugEntry;
};

// Settings of the control that are neither line settings nor generator state.
struct SettingsState {
    QString registryKey = QStringLiteral("Mendora");
    bool eventEnabled = false;
    bool fromGUI = false;
    bool thirdTube = false;
    bool solapeFocos = false;
    bool autocalibrationRetry = false;
    qint16 kvpAutorepeatSlowInterval = 400;
    qint16 kvpAutorepeatFastInterval = 500;
    qint16 maAutorepeatSlowInterval = 400;
    qint16 masAutorepeatSlowInterval = 400;
    qint16 brightnessSlowInterval = 400;
    qint16 brightnessFastInterval = 300;
    qint16 flppsSlowInterval = 400;
    qint16 densitySlowInterval = 500;
    bool statusRequestInFluoro = true;
    QString errorInfoFile;
    qint32 generatorType = 0;
    qint32 initialTechniqueMode = 4;
    // The slider maxima of the 101 extended-memory locations, as read from the options file.
    QStringList extendedPositions;
};
