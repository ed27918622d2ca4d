#pragma once

#include "world.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace chaos {

// The first invariant a run broke. The number says which:
//   1 no crash, no sanitizer report, no Qt warning about a deleted object;
//   2 nothing on the line that the phase the generator last reported forbids (the simulator's
//     violation record), except what the console's own rules cause (allowedViolations below);
//   3 never stuck: with the faults over and the generator in Normal Operation, within 60 s the
//     console is idle (mode buttons enabled, status poll running) or offers the button that
//     gets it there;
//   4 exposures: enabled on the line when the console has closed; after a service mode's leave
//     sequence, as that sequence set them;
//   5 the transmit queue, the debug text, buffers and objects stay bounded.
struct Failure {
    int invariant = 0;
    // What broke, in a form a shortened replay must reproduce ("stuck", a command, ...).
    QString what;
    // Everything worth knowing, for the report.
    QString detail;
    qint64 time = 0;
};

// A violation the simulator records that the console's own rules produce, or that a fault made
// the campaign knows of: each listed with the reason, and holding only where that reason does.
struct AllowedViolation {
    const char* reason;
    bool (*applies)(const sim::ProtocolViolation& v, const struct LineContext& context);
};

// What the console knew when a violation reached the generator, and what the line did.
struct LineContext {
    // Frames the generator completed since the cable was last cut, mended, unplugged or
    // plugged in, or the line garbled (this one included); -1 if it never was. And whether
    // the line is garbled or held in a break as the frame arrives.
    int framesSinceLineDamage = -1;
    bool lineDamagedNow = false;
    // Whether the console ever wrote the violation's text as a whole frame; if it did, the last
    // such frame: when it was written, the link's phase mask then and its record's mask, and
    // which transmission of its message it was.
    bool consoleWroteIt = true;
    qint64 writtenAt = -1;
    qint32 maskAtWrite = 0;
    qint32 recordMask = 0;
    int transmission = 1;
    // When the generator wrote the phase report the violation is judged by, and when its last
    // byte reached the console; whether the campaign knows of trouble on the line towards the
    // console between that report and the frame (a report lost or garbled on the way, or a
    // false one read from damage).
    qint64 reportWrittenAt = -1;
    qint64 reportArrivedAt = -1;
    bool troubleSinceReport = false;
    // The generator asked "RX?" (-1 never) and was last switched off (-1 never).
    qint64 rxQuestionAt = -1;
    qint64 powerDownAt = -1;
};

const QList<AllowedViolation>& allowedViolations();

// The highest each bounded quantity of invariant 5 went in a run, beside its bound.
struct Peaks {
    QMap<QString, qint64> values;
    void add(const Peaks& other);
    QString table() const;
};

// Watches a world while a run goes on: invariants 1, 2, 4 and 5 after every slice of time,
// and 3 wherever its premise holds. settle() ends a run the way a technician ends a day: the
// faults stop, the generator is back, the technician backs out of whatever is open and closes
// the program.
class Monitor {
public:
    static constexpr qint64 StuckLimitMs = 60000;
    // How long the console may keep the generator away from Normal Operation, offering no way
    // back, before that counts as stuck: the longest wait the console's own sequences make (the
    // auto calibration entry, about 95 s) and some.
    static constexpr qint64 AwayLimitMs = 180000;

    explicit Monitor(World& world);
    ~Monitor();
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    void check();
    // Marks the run as over: false when a failure or the console's Goodbye ended it.
    bool running() const { return !failure_ && !goodbyeChecked_; }
    void settle();
    // Prints what settle presses, for a traced replay.
    void setTrace(bool on) { trace_ = on; }

    const std::optional<Failure>& failure() const { return failure_; }
    const Peaks& peaks() const { return peaks_; }
    bool goodbye() const { return goodbyeAt_ >= 0; }

    // The button that leads back towards the idle screen, as the technician sees it.
    QWidget* wayOut() const;
    QString describe() const;

private:
    void fail(int invariant, const QString& what, const QString& detail = {});
    LineContext contextOf(const sim::ProtocolViolation& v) const;
    void checkMessages();
    void checkViolations();
    void checkStuck();
    void checkExposures();
    void checkBounds();

    World& world_;
    std::optional<Failure> failure_;
    int violationsSeen_ = 0;
    QList<LineContext> violationContexts_;
    qint64 stuckSince_ = -1;

    // Exposure enables as the generator received them.
    QByteArray lastRx_;
    qint64 rxQuestionAt_ = -1;
    qint64 lastRxAt_ = -1;
    // The link refused an exposure enable for its phase (the generator never saw it).
    qint64 rxRefusedAt_ = -1;

    qint64 closingFrom_ = -1;
    bool closingDisturbed_ = false;
    qint64 goodbyeAt_ = -1;
    bool goodbyeChecked_ = false;

    bool leaveRunning_ = false;
    struct LeaveCheck {
        bool expected;
        qint64 since;
    };
    std::optional<LeaveCheck> leaveCheck_;

    bool trace_ = false;
    Peaks peaks_;
    int objectsAtStart_ = 0;
    int timersAtStart_ = 0;
};

// Warnings Qt printed while a monitor was watching, for the report.
QStringList qtMessages();

} // namespace chaos
