/*
 * Simulates a serial cable in memory, timing each byte by the baud rate and a Clock. write() hands
 * bytes to transmit(), which queues them as a burst for the other side; arm() sets that
 * direction's timer for the next byte, and arrive() passes the bytes whose time has come to
 * deliver(), which buffers them and notifies the reader. Both directions share the speed and the
 * cut, but each has its own queue and timer. The clock is held by plain pointer and must stay
 * alive while the pair is in use.
 */
#include "platform/memory_serial_pair.h"

#include "platform/clock.h"

#include <algorithm>

MemorySerialPort::MemorySerialPort(MemorySerialPair* pair, int side, QString name)
    : SerialPort(pair), pair_(pair), side_(side), name_(std::move(name)) {}

void MemorySerialPort::open() {
    // Reopening closes first, so unread input is lost even when the new open then fails.
    if (open_)
        close();
    if (openFails_) {
        lastError_ = failReason_;
        return;
    }
    lastError_.clear();
    open_ = true;
    if (side_ == MemorySerialPair::Console)
        pair_->lineSpeedChanged(LineSettings::parse(settings()).baud);
}

void MemorySerialPort::close() {
    if (!open_)
        return;
    open_ = false;
    input_.clear();
    // Only bytes travelling towards this end are dropped; what it has already sent still reaches
    // the other side.
    pair_->dropTowards(side_);
}

QByteArray MemorySerialPort::read(int maxBytes) {
    if (!open_ || maxBytes <= 0 || input_.isEmpty())
        return QByteArray();
    const QByteArray out = input_.left(maxBytes);
    input_.remove(0, out.size());
    return out;
}

void MemorySerialPort::write(const QByteArray& bytes) {
    if (open_ && !writeFails_ && !bytes.isEmpty()) {
        pair_->transmit(side_, bytes);
        // The signal reports the whole write, even when transmit() dropped part or all of it
        // because of a cut cable or a full line.
        emit written(bytes);
    }
}

void MemorySerialPort::setOpenFails(bool fails, const QString& reason) {
    openFails_ = fails;
    failReason_ = reason;
}

void MemorySerialPort::unplug() {
    if (unplugged_)
        return;
    unplugged_ = true;
    setOpenFails(true);
    if (!open_)
        return;
    close();
    // The reason and the closed state are in place before lost() goes out, so a handler that
    // reopens at once fails with the same reason.
    lastError_ = failReason_;
    emit lost();
}

void MemorySerialPort::plugIn() {
    if (!unplugged_)
        return;
    unplugged_ = false;
    // This also lifts a failure set earlier through setOpenFails(). The port stays closed until
    // open() is called.
    setOpenFails(false);
}

void MemorySerialPort::deliver(const QByteArray& bytes) {
    if (!open_)
        return;
    // What does not fit is cut from the end of the new bytes: with 32,700 waiting, 60 of 100 are
    // kept. A full buffer raises no notification.
    const qsizetype room = MemorySerialPair::BufferSize - input_.size();
    if (room <= 0)
        return;
    input_.append(bytes.left(room));
    lastEvent_ = ReceiveEvent;
    emit notification(ReceiveEvent);
}

int MemorySerialPair::Direction::inFlight() const {
    qsizetype n = 0;
    for (const Burst& b : bursts)
        n += b.bytes.size() - b.done;
    return static_cast<int>(n);
}

MemorySerialPair::MemorySerialPair(Clock* clock, QObject* parent)
    : QObject(parent),
      clock_(clock), ends_{new MemorySerialPort(this, Console, QStringLiteral("memory:console")),
                           new MemorySerialPort(this, Simulator,
                                                QStringLiteral("memory:simulator"))} {
    for (int side : {Console, Simulator}) {
        towards_[side].timer = clock_->createTimer(
            side == Console ? QStringLiteral("lineToConsole") : QStringLiteral("lineToSimulator"));
        towards_[side].timer->onTick([this, side] { arrive(side); });
    }
    ends_[Simulator]->open();
}

MemorySerialPair::~MemorySerialPair() {
    for (Direction& d : towards_)
        d.timer->stop();
}

int MemorySerialPair::bytesInFlightToConsole() const {
    return towards_[Console].inFlight();
}

int MemorySerialPair::bytesInFlightToSimulator() const {
    return towards_[Simulator].inFlight();
}

qint64 MemorySerialPair::nowNs() const {
    return clock_->now() * 1000000;
}

// At 19200 baud a byte takes 520,833 ns, the fraction cut off.
qint64 MemorySerialPair::byteNs() const {
    // Start bit, eight data bits, stop bit.
    return 10LL * 1000000000LL / std::max(baud_, 1);
}

void MemorySerialPair::lineSpeedChanged(int baud) {
    baud_ = baud > 0 ? baud : 19200;
}

void MemorySerialPair::setCut(bool cut) {
    cut_ = cut;
    if (cut) {
        dropTowards(Console);
        dropTowards(Simulator);
    }
}

void MemorySerialPair::transmit(int fromSide, const QByteArray& bytes) {
    if (cut_)
        return;
    const int to = 1 - fromSide;
    Direction& d = towards_[to];
    // The sending UART holds at most a buffer's worth; more is lost before it reaches the line.
    const qsizetype room = BufferSize - d.inFlight();
    if (room <= 0)
        return;
    const QByteArray sent = bytes.left(room);
    // A burst starts only when the line is free: ten bytes at 19200 baud hold it for 5,208,330 ns,
    // and a second write in that time queues behind them.
    const qint64 start = std::max(nowNs(), d.lineFreeNs);
    d.bursts.push_back({sent, start});
    d.lineFreeNs = start + sent.size() * byteNs();
    // A running timer is already set for an earlier byte, and arrive() arms it again for what
    // follows.
    if (!d.timer->isActive())
        arm(to);
}

void MemorySerialPair::dropTowards(int side) {
    Direction& d = towards_[side];
    d.bursts.clear();
    d.lineFreeNs = 0;
    d.timer->stop();
}

void MemorySerialPair::arm(int toSide) {
    Direction& d = towards_[toSide];
    if (d.bursts.empty()) {
        d.timer->stop();
        return;
    }
    const Burst& b = d.bursts.front();
    const qint64 dueNs = b.startNs + (b.done + 1) * byteNs();
    // Rounded up to whole milliseconds, so the byte is complete when the timer fires: 520,833 ns
    // becomes 1 ms.
    const qint64 dueMs = (dueNs + 999999) / 1000000;
    // At least one millisecond: a byte never arrives in the same instant it was written.
    d.timer->restart(static_cast<int>(std::max<qint64>(dueMs - clock_->now(), 1)));
}

void MemorySerialPair::arrive(int toSide) {
    Direction& d = towards_[toSide];
    d.timer->stop();
    const qint64 now = nowNs();
    QByteArray arrived;
    while (!d.bursts.empty()) {
        Burst& b = d.bursts.front();
        // One tick hands over every byte completed by now: 3 ms after the start at 19200 baud that
        // is five.
        const qint64 complete = (now - b.startNs) / byteNs();
        // The lower bound keeps done from going backwards when the burst starts in the future or
        // the speed has dropped meanwhile.
        const qsizetype upTo = std::clamp<qint64>(complete, b.done, b.bytes.size());
        arrived.append(b.bytes.constData() + b.done, upTo - b.done);
        b.done = upTo;
        // Bursts behind an unfinished one have to wait, which keeps the bytes in order.
        if (b.done < b.bytes.size())
            break;
        d.bursts.pop_front();
    }
    // Re-arm first: the receiver's handler may write, close or reopen.
    arm(toSide);
    if (!arrived.isEmpty())
        ends_[toSide]->deliver(arrived);
}
