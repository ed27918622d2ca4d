#include "link/brontix_serial.h"

#include "platform/serial_port.h"
#include "platform/trace_sink.h"

namespace {

constexpr quint8 ETX = 3;
constexpr quint8 LF = 10;
constexpr char CR = '\r';
constexpr qint16 WrapCount = 511;
// A chunk that never meets a terminator (a broken cable can deliver endless NULs) is dropped
// here and a new one started.
constexpr qsizetype MaxChunk = 4096;
constexpr int WaitAfterRxMs = 400;

} // namespace

void BrontixSerialV3_07_MDC1::OnComm(int kind) {
    if (kind != SerialPort::ReceiveEvent || !serial_)
        return;
    // A handler may run the event loop; the outer loop drains whatever arrives meanwhile.
    if (receive_.draining)
        return;
    receive_.draining = true;
    while (serial_->isOpen() && serial_->bytesWaiting() > 0) {
        const QByteArray bytes = serial_->read(serial_->bytesWaiting());
        if (bytes.isEmpty())
            break;
        platform_.traceSink().bytesRead(bytes);
        const char* p = bytes.constData();
        const char* const end = p + bytes.size();
        while (p < end) {
            if (const qsizetype run = plainRun(p, end)) {
                receive_.chunk.append(p, run);
                receive_.byteCount = static_cast<qint16>(receive_.byteCount + run);
                p += run;
                continue;
            }
            processByte(static_cast<quint8>(*p++));
            // Had the port been read a byte at a time, a close inside a handler would have left
            // the rest unread.
            if (!serial_->isOpen())
                break;
        }
    }
    receive_.draining = false;
    if (receive_.debugTextPending) {
        receive_.debugTextPending = false;
        showDebugText();
    }
}

qsizetype BrontixSerialV3_07_MDC1::plainRun(const char* p, const char* end) const {
    // Bytes that only join the chunk (no terminator, no reduced command, no dropped 512th byte,
    // no chunk limit reached) are taken in one go; processByte treats every other byte.
    const ReceiveState& r = receive_;
    if (r.reducedCommandCineAndDSI)
        return 0;
    const qsizetype limit =
        std::min({static_cast<qsizetype>(end - p), static_cast<qsizetype>(WrapCount - r.byteCount),
                  MaxChunk - r.chunk.size()});
    qsizetype n = 0;
    while (n < limit && p[n] != char(ETX) && p[n] != char(LF))
        ++n;
    return n;
}

void BrontixSerialV3_07_MDC1::processByte(quint8 b) {
    ReceiveState& r = receive_;
    if (r.byteCount == WrapCount) {
        r.byteCount = 0;
        return;
    }
    ++r.byteCount;

    const bool consumed = r.reducedCommandCineAndDSI && reducedCommandConsumes(b);

    if (b == ETX || b == LF) {
        if (!r.chunk.isEmpty() && tracingTraffic())
            addTrafficEntry(QStringLiteral("(Rx)") + QString::fromLatin1(r.chunk.chopped(1)));
        // Handlers cannot receive while we dispatch (OnComm does not nest), so the chunk is
        // dispatched in place and its buffer kept for the next one.
        dispatchChunk(r.chunk);
        r.chunk.resize(0);
        r.byteCount = 0;
        return;
    }
    if (consumed)
        return;
    if (r.chunk.size() >= MaxChunk) {
        r.chunk.resize(0);
        r.byteCount = 1;
    }
    r.chunk.append(static_cast<char>(b));
}

bool BrontixSerialV3_07_MDC1::reducedCommandConsumes(quint8 b) {
    ReceiveState& r = receive_;
    bool consumed = false;
    if (r.kArmed) {
        if (b > 100) {
            emit events_->KVPCINEChangeValue(QString::number(b - 100));
            r.chunk.chop(1);
            r.byteCount = static_cast<qint16>(r.chunk.size());
            consumed = true;
        }
        r.kArmed = false;
    }
    if (r.tArmed && r.byteCount > 2) {
        const qsizetype n = r.chunk.size();
        if (n >= 2 && r.chunk.at(n - 2) == 't') {
            // The high byte may reach 255; the value is reported unsigned rather than wrapped.
            const auto h = static_cast<quint8>(r.chunk.at(n - 1));
            r.dsiValue = static_cast<quint16>(h * 256 + b);
            emit events_->MSDSIChangeValue(QString::number(r.dsiValue));
            r.chunk.chop(2);
            r.byteCount = static_cast<qint16>(r.chunk.size());
            consumed = true;
        } else {
            const qsizetype at = r.byteCount - 2;
            if (at < 0 || at >= n || r.chunk.at(at) != 't')
                r.tArmed = false;
        }
    }
    if (!r.kArmed && !r.tArmed) {
        if (b == 'K')
            r.kArmed = true;
        else if (b == 't')
            r.tArmed = true;
    }
    return consumed;
}

void BrontixSerialV3_07_MDC1::dispatchChunk(QByteArrayView chunk) {
    qsizetype start = 0;
    while (start <= chunk.size()) {
        qsizetype end = chunk.indexOf(CR, start);
        if (end < 0)
            end = chunk.size();
        if (end > start)
            dispatchLine(chunk.sliced(start, end - start));
        start = end + 1;
    }
}

void BrontixSerialV3_07_MDC1::dispatchLine(QByteArrayView line) {
    const qsizetype n = line.size();
    const qsizetype longest =
        std::min(n, std::max(ownTable_.maxKeyLength(), parentTable_.maxKeyLength()));
    // Ever shorter keys: the first one found is the longest matching prefix. Every line counts
    // as a sign of life, but a reply of the control's own is handled before the count goes
    // back to 0: the phase reply must still see a no-answer error that stands.
    for (qsizetype len = longest; len >= 1; --len) {
        const QByteArrayView key = line.first(len);
        if (const auto* item = ownTable_.find(key)) {
            const QByteArrayView value = line.sliced(len);
            try {
                if (item->handler)
                    (this->*(item->handler))(value);
            } catch (...) {
                // A handler that fails part-way ends there; the line still counts as handled.
            }
            resetNoAnswerCount();
            if (transmit_.awaitingAck && !transmit_.immediatePending) {
                tmrProtocolHandshaking->stop();
                receive_.rxWait = true;
                tmrWaitAfterRx->restart(WaitAfterRxMs);
            }
            return;
        }
        if (const auto* item = parentTable_.find(key)) {
            resetNoAnswerCount();
            const QString value = QString::fromLatin1(line.sliced(len));
            try {
                item->handler(value);
            } catch (...) {
            }
            return;
        }
    }
    // No key of any length: the line is dropped, but it was a sign of life.
    resetNoAnswerCount();
}

void BrontixSerialV3_07_MDC1::onWaitAfterRxTick() {
    if (!transmit_.queue.empty()) {
        const int timeout = transmit_.queue.headRecord().timeout;
        tmrProtocolHandshaking->setInterval(timeout >= 410 ? timeout - WaitAfterRxMs : timeout);
        tmrProtocolHandshaking->start();
    } else {
        tmrProtocolHandshaking->stop();
    }
    tmrWaitAfterRx->stop();
    receive_.rxWait = false;
}
