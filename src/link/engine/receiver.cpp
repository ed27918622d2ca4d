#include "link/engine/link_engine.h"

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/trace_sink.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr quint8 ETX = 3;
constexpr quint8 LF = 10;
constexpr qint16 WrapCount = 511;
// A chunk that never meets a terminator (a broken cable can deliver endless NULs) is dropped
// here and a new one started.
constexpr qsizetype MaxChunk = 4096;
constexpr int WaitAfterRxMs = 400;
constexpr char CR = '\r';

// The first ETX or LF in [p, end), or end. Sixteen bytes are compared at a time where the
// processor can, so a line costs a few comparisons instead of a branch per byte.
const char* findTerminator(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i etx = _mm_set1_epi8(static_cast<char>(ETX));
    const __m128i lf = _mm_set1_epi8(static_cast<char>(LF));
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hits =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, etx), _mm_cmpeq_epi8(v, lf)));
        if (hits)
            return p + std::countr_zero(static_cast<unsigned>(hits));
        p += 16;
    }
#endif
    while (p < end && *p != char(ETX) && *p != char(LF))
        ++p;
    return p;
}

} // namespace

void LinkEngine::OnComm(int kind) {
    if (kind != SerialPort::ReceiveEvent || !serial_)
        return;
    // A handler may run the event loop; the outer loop drains whatever arrives meanwhile.
    if (receive_.draining)
        return;
    receive_.draining = true;
    host_.receiveBegins();
    while (serial_->isOpen() && serial_->bytesWaiting() > 0) {
        const QByteArray bytes = serial_->read(serial_->bytesWaiting());
        if (bytes.isEmpty())
            break;
        platform_.traceSink().bytesRead(bytes);
        receive(bytes.constData(), bytes.constData() + bytes.size());
    }
    receive_.draining = false;
    if (receive_.debugTextPending) {
        receive_.debugTextPending = false;
        host_.debugTextChanged();
    }
    host_.receiveEnds();
}

void LinkEngine::receive(const char* p, const char* const end) {
    ReceiveState& r = receive_;
    while (p < end) {
        if (const qsizetype limit = plainRun(p, end)) {
            // Up to the next terminator, the next dropped 512th byte or the chunk limit, the
            // bytes only join the chunk. A terminator inside that stretch ends the chunk at once;
            // a chunk that began in this read is dispatched from the read itself.
            const char* const stop = findTerminator(p, p + limit);
            if (stop == p + limit) {
                r.chunk.append(p, limit);
                r.byteCount = static_cast<qint16>(r.byteCount + limit);
                p = stop;
                continue;
            }
            if (r.chunk.isEmpty()) {
                chunkComplete(QByteArrayView(p, stop - p));
            } else {
                r.chunk.append(p, stop - p);
                chunkComplete(r.chunk);
                r.chunk.resize(0);
            }
            r.byteCount = 0;
            p = stop + 1;
        } else {
            processByte(static_cast<quint8>(*p++));
        }
        // Had the port been read a byte at a time, a close inside a handler would have left
        // the rest unread.
        if (!serial_->isOpen())
            return;
    }
}

inline qsizetype LinkEngine::plainRun(const char* p, const char* end) const {
    // How far bytes may be taken without looking at each (no reduced command, no dropped 512th
    // byte, no chunk limit on the way); processByte treats every other byte.
    const ReceiveState& r = receive_;
    if (r.reducedCommandCineAndDSI)
        return 0;
    return std::min({static_cast<qsizetype>(end - p),
                     static_cast<qsizetype>(WrapCount - r.byteCount), MaxChunk - r.chunk.size()});
}

void LinkEngine::processByte(quint8 b) {
    ReceiveState& r = receive_;
    if (r.byteCount == WrapCount) {
        r.byteCount = 0;
        return;
    }
    ++r.byteCount;

    const bool consumed = r.reducedCommandCineAndDSI && reducedCommandConsumes(b);

    if (b == ETX || b == LF) {
        // Handlers cannot receive while we dispatch (OnComm does not nest), so the chunk is
        // dispatched in place and its buffer kept for the next one.
        chunkComplete(r.chunk);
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

void LinkEngine::dispatchChunk(QByteArrayView chunk) {
    const char* p = chunk.data();
    const char* const end = p + chunk.size();
    while (p < end) {
        // Lines are mostly a few bytes long: a plain loop finds their end sooner than a call.
        const char* lineEnd = p;
        if (end - p < 32) {
            while (lineEnd < end && *lineEnd != CR)
                ++lineEnd;
        } else {
            const void* cr = std::memchr(p, CR, static_cast<std::size_t>(end - p));
            lineEnd = cr ? static_cast<const char*>(cr) : end;
        }
        if (lineEnd > p)
            dispatchLine(QByteArrayView(p, lineEnd - p));
        p = lineEnd + 1;
    }
}

void LinkEngine::chunkComplete(QByteArrayView chunk) {
    if (!chunk.isEmpty() && tracingTraffic())
        addTrafficEntry("(Rx)", chunk.chopped(1));
    dispatchChunk(chunk);
}

bool LinkEngine::reducedCommandConsumes(quint8 b) {
    ReceiveState& r = receive_;
    bool consumed = false;
    if (r.kArmed) {
        if (b > 100) {
            host_.cineKvpChanged(b - 100);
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
            host_.dsiMsChanged(r.dsiValue);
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

void LinkEngine::onWaitAfterRxTick() {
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
