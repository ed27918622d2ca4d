#pragma once

#include "world.h"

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

// A violation the simulator records that the console's own rules produce: kept on the line by
// design, listed with the reason.
struct AllowedViolation {
    const char* reason;
    bool (*applies)(const sim::ProtocolViolation& v, const struct LineContext& context);
};

// What the console knew when a violation reached the generator.
struct LineContext {
    // The link's phase mask: the phase whose report the console last received.
    qint32 consoleMask = 0;
    // Frames the generator completed since the cable was last cut, mended, unplugged or
    // plugged in (this one included); -1 if it never was.
    int framesSinceLineDamage = -1;
    // Whether the console ever wrote the violation's text as a whole frame.
    bool consoleWroteIt = true;
    // How long since the generator last asked whether exposures are enabled ("RX?"); -1 never.
    qint64 sinceRxQuestion = -1;
    // How long since the console last heard of a phase change (-1 never), and how long the
    // frame took on the line, in microseconds (the clock counts whole milliseconds).
    qint64 sincePhaseSeenUs = -1;
    qint64 frameUs = 0;
};

const QList<AllowedViolation>& allowedViolations();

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
    bool goodbye() const { return goodbyeAt_ >= 0; }

    // The button that leads back towards the idle screen, as the technician sees it.
    QWidget* wayOut() const;
    QString describe() const;

private:
    void fail(int invariant, const QString& what, const QString& detail = {});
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
    qint64 phaseSeenAt_ = -1;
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
    int objectsAtStart_ = 0;
    int timersAtStart_ = 0;
};

// Warnings Qt printed while a monitor was watching, for the report.
QStringList qtMessages();

} // namespace chaos
