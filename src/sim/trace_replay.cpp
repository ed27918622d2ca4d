/*
 * Plays the generator's side of a recorded trace to a console on a serial port and lists where the
 * console departs from the recording. The constructor sorts what the generator said under the
 * console frame it followed; when that frame arrives, release() queues those items in out_ and the
 * timer sends them. Bytes from the port become frames for onFrame(), which looks for them in the
 * recording. Due times are reckoned from an anchor, the last frame matched in order. start(),
 * onBytes() and onTick() end in schedule(), which sets the one timer to the nearest deadline.
 * Frames that come before start() are not compared.
 */
#include "sim/trace_replay.h"

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "trace/trace_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sim {

namespace {

constexpr qsizetype MaxFrame = 4096;

QString shown(const QByteArray& bytes) {
    return QString::fromLatin1(trace::escape(bytes, trace::FieldStyle::Bytes));
}

// The command's letters: two frames of the same command with other values differ in text, two
// commands are one missing and one extra.
QByteArray mnemonic(const QByteArray& frame) {
    // KV80 gives KV, C+ and C- both give C, and a frame that does not start with a letter gives an
    // empty result.
    qsizetype n = 0;
    while (n < frame.size() &&
           ((frame[n] >= 'A' && frame[n] <= 'Z') || (frame[n] >= 'a' && frame[n] <= 'z')))
        ++n;
    return frame.left(n);
}

QString seconds(qint64 ms) {
    return QStringLiteral("%1.%2 s").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

QString ReplayDifference::describe() const {
    switch (kind) {
    case Kind::Missing:
        return QStringLiteral("line %1: missing: the console did not send %2 (due at %3)")
            .arg(line)
            .arg(shown(recorded), seconds(expectedMs));
    case Kind::Extra:
        return QStringLiteral("extra: the console sent %1 at %2, which the trace does not have")
            .arg(shown(actual), seconds(actualMs));
    case Kind::Different:
        return QStringLiteral("line %1: different: the console sent %2 at %3 where the trace has "
                              "%4 (due at %5)")
            .arg(line)
            .arg(shown(actual), seconds(actualMs), shown(recorded), seconds(expectedMs));
    case Kind::TimeOff:
        return QStringLiteral("line %1: time: %2 came at %3, %4 ms %5 than due (%6)")
            .arg(line)
            .arg(shown(recorded), seconds(actualMs))
            .arg(std::abs(actualMs - expectedMs))
            .arg(actualMs > expectedMs ? QStringLiteral("later") : QStringLiteral("earlier"),
                 seconds(expectedMs));
    }
    return QString();
}

TraceReplay::TraceReplay(Clock* clock, SerialPort* port, const std::vector<trace::Event>& events,
                         double speed, QObject* parent)
    : QObject(parent), clock_(clock), port_(port),
      speed_(std::isfinite(speed) && speed > 0 ? speed : 1.0) {
    for (const trace::Event& e : events) {
        lastMs_ = std::max(lastMs_, e.ms);
        // Until the first console frame, items belong to leading_, which start() releases. The
        // reference is taken anew for each event because a console frame makes a new back().
        std::vector<Item>& items = frames_.empty() ? leading_ : frames_.back().items;
        switch (e.kind) {
        case trace::Kind::Tx:
            frames_.push_back({e.ms, e.bytes, e.line, {}});
            break;
        case trace::Kind::Rx:
            items.push_back({e.ms, false, e.bytes, QString()});
            break;
        case trace::Kind::Button:
            if (e.word == QLatin1String("press"))
                items.push_back({e.ms,
                                 true,
                                 {},
                                 QStringLiteral("press %1 (%2)")
                                     .arg(e.name, QString(e.text).replace(QStringLiteral("\r\n"),
                                                                          QStringLiteral(" ")))});
            break;
        default:
            break;
        }
    }
    timer_ = clock_->createTimer(QStringLiteral("tmrReplay"));
    timer_->onTick([this] { onTick(); });
    connect(port_, &SerialPort::notification, this, [this](int kind) {
        if (kind == SerialPort::ReceiveEvent)
            onBytes();
    });
}

TraceReplay::~TraceReplay() = default;

qint64 TraceReplay::elapsedMs() const {
    return clock_->now() - origin_;
}

void TraceReplay::start() {
    if (started_)
        return;
    started_ = true;
    origin_ = clock_->now();
    // The leading items count from recorded time 0. Frame deadlines begin only with the first
    // match, so a console that starts late is not reported for it.
    release(leading_, origin_, 0);
    schedule();
}

// Needs an anchor. With one recorded at 4000 ms and matched at 10000, a frame recorded at 4500 is
// due at 10250 at speed 2.
qint64 TraceReplay::expectedAt(size_t index) const {
    return anchorAt_ + std::llround(static_cast<double>(frames_[index].ms - anchorMs_) / speed_);
}

void TraceReplay::release(const std::vector<Item>& items, qint64 base, qint64 baseMs) {
    const qint64 now = clock_->now();
    for (const Item& item : items) {
        qint64 at = base + std::llround(static_cast<double>(item.ms - baseMs) / speed_);
        // The generator's words keep their order, and none goes out in the past.
        at = std::max({at, lastDue_, now});
        // Due times thus never go down along out_, so onTick() and schedule() need only look at
        // its front.
        lastDue_ = at;
        out_.push_back({at, item});
    }
}

void TraceReplay::onBytes() {
    while (port_->bytesWaiting() > 0) {
        const QByteArray bytes = port_->read(port_->bytesWaiting());
        if (bytes.isEmpty())
            break;
        input_.append(bytes);
    }
    for (;;) {
        const qsizetype etx = input_.indexOf('\x03');
        if (etx < 0)
            break;
        const QByteArray frame = input_.left(etx + 1);
        input_.remove(0, etx + 1);
        onFrame(frame);
    }
    // Without an ETX the buffer would grow without end; beyond MaxFrame it is handed on as one
    // frame.
    if (input_.size() > MaxFrame) {
        const QByteArray frame = input_;
        input_.clear();
        onFrame(frame);
    }
    schedule();
}

void TraceReplay::onFrame(const QByteArray& frame) {
    emit received(frame);
    if (!started_ || finished_)
        return;
    const qint64 now = clock_->now();
    if (!traceEnded_ && next_ >= frames_.size() && pending_.empty()) {
        ++afterTheEnd_;
        emit afterTheEnd(frame, now - origin_);
        return;
    }
    // The order of the tests matters: the frame due next, then skipped ones that come late, then a
    // look ahead, and only then an extra.
    if (next_ < frames_.size() && frames_[next_].bytes == frame) {
        // Times are compared only along frames that came as recorded, one after the other.
        match(next_, now, anchored_ && anchorIndex_ + 1 == next_, true);
        ++next_;
        return;
    }
    for (auto p = pending_.begin(); p != pending_.end(); ++p) {
        if (frames_[p->index].bytes == frame) {
            // Copied first, because erasing makes p invalid. The anchor stays, as it already lies
            // on a later frame.
            const size_t index = p->index;
            pending_.erase(p);
            match(index, now, false, false);
            return;
        }
    }
    const size_t end = std::min(frames_.size(), next_ + 1 + LookAhead);
    for (size_t j = next_ + 1; j < end; ++j) {
        if (frames_[j].bytes != frame)
            continue;
        // The frames between were skipped over: what the generator said after them goes out
        // now, and they may still come a little late.
        for (size_t k = next_; k < j; ++k) {
            // With next_ at 5 and a frame equal to 7, frames 5 and 6 become pending and next_ goes
            // to 8. done keeps match() from releasing their items again if they still come.
            frames_[k].done = true;
            pending_.push_back({k, now + GraceMs});
            release(frames_[k].items, now, frames_[k].ms);
        }
        next_ = j + 1;
        match(j, now, false, true);
        return;
    }
    // Held back instead of reported, since it may turn out to stand for a recorded frame that goes
    // missing.
    extras_.push_back({frame, now});
}

void TraceReplay::match(size_t index, qint64 at, bool checkTime, bool moveAnchor) {
    Frame& f = frames_[index];
    // Worked out before the anchor moves, or the difference would be zero. The very first match
    // has nothing to compare with and takes its own time.
    const qint64 expected = anchored_ ? expectedAt(index) : at;
    ++matched_;
    if (checkTime && speed_ == 1.0 && std::abs(at - expected) > ToleranceMs) {
        ReplayDifference d;
        d.kind = ReplayDifference::Kind::TimeOff;
        d.line = f.line;
        d.recorded = f.bytes;
        d.actual = f.bytes;
        d.expectedMs = expected - origin_;
        d.actualMs = at - origin_;
        report(d);
    }
    if (moveAnchor) {
        // Moving the anchor counts the following frames from when this one really came, so a delay
        // is not carried on.
        anchored_ = true;
        anchorAt_ = at;
        anchorMs_ = f.ms;
        anchorIndex_ = index;
    }
    if (!f.done) {
        f.done = true;
        release(f.items, at, f.ms);
    }
}

void TraceReplay::declareMissing(size_t index) {
    const Frame& f = frames_[index];
    const qint64 expected = expectedAt(index);
    ReplayDifference d;
    d.line = f.line;
    d.recorded = f.bytes;
    d.expectedMs = expected - origin_;
    // The console's frame at about that moment was this one's stand-in.
    auto extra = std::find_if(extras_.begin(), extras_.end(), [&](const HeldExtra& x) {
        return std::abs(x.at - expected) <= GraceMs && mnemonic(x.frame) == mnemonic(f.bytes) &&
               !mnemonic(f.bytes).isEmpty();
    });
    // A recorded KV80 and an extra KV81 within GraceMs are reported once, as different; erasing
    // the extra keeps it from being reported again.
    if (extra != extras_.end()) {
        d.kind = ReplayDifference::Kind::Different;
        d.actual = extra->frame;
        d.actualMs = extra->at - origin_;
        extras_.erase(extra);
    } else {
        d.kind = ReplayDifference::Kind::Missing;
    }
    report(d);
}

void TraceReplay::report(const ReplayDifference& d) {
    differences_.append(d);
    emit differenceFound(d);
}

void TraceReplay::onTick() {
    const qint64 now = clock_->now();
    while (!out_.empty() && out_.front().at <= now) {
        const Item item = out_.front().item;
        out_.pop_front();
        if (item.note) {
            emit technician(item.text);
        } else if (port_->isOpen()) {
            port_->write(item.bytes);
            emit sent(item.bytes);
        }
    }
    // A recorded frame not sent within the grace is missing; the script goes on without it.
    while (anchored_ && next_ < frames_.size() && expectedAt(next_) + GraceMs <= now) {
        const size_t k = next_++;
        frames_[k].done = true;
        declareMissing(k);
        // Items run from when the frame was due, not from now, so the script keeps its pace;
        // release() lifts past times to now.
        release(frames_[k].items, expectedAt(k), frames_[k].ms);
    }
    for (auto p = pending_.begin(); p != pending_.end();) {
        if (p->deadline <= now) {
            declareMissing(p->index);
            p = pending_.erase(p);
        } else {
            ++p;
        }
    }
    for (auto x = extras_.begin(); x != extras_.end();) {
        // A recorded frame due up to GraceMs after the extra is given up another GraceMs later, so
        // the extra must be kept for both. Missing frames are handled first above, so a pairing
        // wins when both fall in one tick.
        if (x->at + 2 * GraceMs <= now) {
            ReplayDifference d;
            d.kind = ReplayDifference::Kind::Extra;
            d.actual = x->frame;
            d.actualMs = x->at - origin_;
            report(d);
            x = extras_.erase(x);
        } else {
            ++x;
        }
    }
    checkFinished();
    schedule();
}

void TraceReplay::checkFinished() {
    if (finished_ || !started_)
        return;
    const bool consumed = next_ >= frames_.size() && pending_.empty() && out_.empty();
    if (!consumed) {
        quietSince_ = -1;
        return;
    }
    const qint64 now = clock_->now();
    // The end is called only after GraceMs of quiet in a row; the first idle pass merely starts
    // the count.
    if (quietSince_ < 0) {
        quietSince_ = now;
        return;
    }
    if (now < quietSince_ + GraceMs)
        return;
    // Extras not yet old enough for onTick() are reported now, so that the count in finished()
    // includes them.
    for (const HeldExtra& x : extras_) {
        ReplayDifference d;
        d.kind = ReplayDifference::Kind::Extra;
        d.actual = x.frame;
        d.actualMs = x.at - origin_;
        report(d);
    }
    extras_.clear();
    finished_ = true;
    timer_->stop();
    emit finished(static_cast<int>(differences_.size()));
}

void TraceReplay::schedule() {
    if (!started_ || finished_)
        return;
    const qint64 now = clock_->now();
    qint64 at = std::numeric_limits<qint64>::max();
    if (!out_.empty())
        at = std::min(at, out_.front().at);
    if (anchored_ && next_ < frames_.size())
        at = std::min(at, expectedAt(next_) + GraceMs);
    for (const Pending& p : pending_)
        at = std::min(at, p.deadline);
    for (const HeldExtra& x : extras_)
        at = std::min(at, x.at + 2 * GraceMs);
    if (next_ >= frames_.size() && pending_.empty() && out_.empty())
        at = std::min(at, quietSince_ < 0 ? now : quietSince_ + GraceMs);
    // Nothing has a deadline, as before the first console frame; the next bytes call schedule()
    // again.
    if (at == std::numeric_limits<qint64>::max()) {
        timer_->stop();
        return;
    }
    // At least 1 ms, and at most about 12 days so that it fits an int; a tick that comes too early
    // just schedules again.
    timer_->restart(static_cast<int>(std::clamp<qint64>(at - now, 1, 1 << 30)));
}

} // namespace sim
