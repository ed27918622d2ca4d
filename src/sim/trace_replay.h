#pragma once

#include "trace/trace_event.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

class Clock;
class SerialPort;
class Timer;

namespace sim {

// Where the console's frames in a replay part from the recorded ones.
struct ReplayDifference {
    enum class Kind { Missing, Extra, Different, TimeOff };
    Kind kind = Kind::Missing;
    int line = 0;          // the recorded frame's line in the trace; 0 for an extra frame
    QByteArray recorded;   // as the trace has it, framing included
    QByteArray actual;     // as the console sent it
    qint64 expectedMs = 0; // on the replay's clock, from its start
    qint64 actualMs = 0;
    QString describe() const;
};

// The generator's side of a trace played back to a console. Each recorded reply is sent when
// the console's frame that preceded it in the trace arrives, as long after it as it came then
// (divided by speed), or at its recorded time when no frame precedes it. The console's frames
// are compared with the recorded ones as they come: a frame the trace has and the console does
// not send within GraceMs of its time is missing, one the trace does not have is extra, the two
// at the same moment are a different text, and a frame off by more than ToleranceMs from its
// time (reckoned from the frame before it) is reported as such. At other speeds than 1 times
// are not compared: the console's own timers do not follow the speed.
class TraceReplay final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 ToleranceMs = 150;
    static constexpr qint64 GraceMs = 2000;
    static constexpr int LookAhead = 8;

    TraceReplay(Clock* clock, SerialPort* port, const std::vector<trace::Event>& events,
                double speed = 1.0, QObject* parent = nullptr);
    ~TraceReplay() override;

    // A trace that ends without the program's closing line (killed, crashed, cut) says nothing
    // of what the console did after it: the frames that come once every recorded one is
    // through are after the end of the trace, not differences.
    void setTraceEnded(bool ended) { traceEnded_ = ended; }
    void start();
    bool isFinished() const { return finished_; }
    int framesAfterTheEnd() const { return afterTheEnd_; }
    const QList<ReplayDifference>& differences() const { return differences_; }
    int recordedFrames() const { return static_cast<int>(frames_.size()); }
    int framesMatched() const { return matched_; }
    // Seconds since the start, as differences and notes give them.
    qint64 elapsedMs() const;

signals:
    void received(const QByteArray& frame);
    void sent(const QByteArray& bytes);
    // A technician's action of the recorded visit, due now: "press cmbConfiguration (...)".
    void technician(const QString& what);
    void differenceFound(const sim::ReplayDifference& difference);
    // A frame of the console after the end of a trace that was not closed, at ms since the
    // start.
    void afterTheEnd(const QByteArray& frame, qint64 ms);
    void finished(int differences);

private:
    struct Item {
        qint64 ms;
        bool note;
        QByteArray bytes;
        QString text;
    };
    struct Frame {
        qint64 ms;
        QByteArray bytes;
        int line;
        std::vector<Item> items; // what followed it in the trace, up to the next frame
        bool done = false;
    };
    struct Due {
        qint64 at;
        Item item;
    };
    struct Pending {
        size_t index;
        qint64 deadline;
    };
    struct HeldExtra {
        QByteArray frame;
        qint64 at;
    };

    void onBytes();
    void onFrame(const QByteArray& frame);
    void match(size_t index, qint64 at, bool checkTime, bool moveAnchor);
    void release(const std::vector<Item>& items, qint64 base, qint64 baseMs);
    void declareMissing(size_t index);
    void report(const ReplayDifference& d);
    qint64 expectedAt(size_t index) const;
    void schedule();
    void onTick();
    void checkFinished();

    Clock* clock_;
    SerialPort* port_;
    double speed_;
    std::vector<Item> leading_;
    std::vector<Frame> frames_;
    qint64 lastMs_ = 0;

    qint64 origin_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool traceEnded_ = true;
    int afterTheEnd_ = 0;
    QByteArray input_;
    size_t next_ = 0;
    std::vector<Pending> pending_;
    std::vector<HeldExtra> extras_;
    bool anchored_ = false;
    qint64 anchorAt_ = 0;
    qint64 anchorMs_ = 0;
    size_t anchorIndex_ = 0;
    std::deque<Due> out_;
    qint64 lastDue_ = 0;
    qint64 quietSince_ = -1;
    int matched_ = 0;
    QList<ReplayDifference> differences_;
    std::unique_ptr<Timer> timer_;
};

} // namespace sim
