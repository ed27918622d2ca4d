#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace chaos {

class World;
class Survey;

// One place in the console's sequences (or one generator phase), as a technician and the line
// show it: the screen, the console's named timers, what the console said on the line since its
// sequence began, and the generator. It is read from outside, so it keeps meaning the same
// while the console's code is rearranged.
struct SequenceStep {
    const char* name;
    bool (*at)(const Survey& s);
    // The way there from the start of a run, as script lines; the last one waits for the step.
    const char* route;
};

// Every step, the phases "phase.1" to "phase.14" last.
const std::vector<SequenceStep>& sequenceSteps();
// The index of a step by its name, -1 for none.
int stepIndex(const QString& name);

// How many runs reached each step and how many faults landed while the console was there.
struct Coverage {
    std::vector<int> runs;
    std::vector<int> faults;
    // Touches of the technician by control, presses of any kind, and by the kind of thing
    // touched (a button, a list, a text box, the keyboard, the window's frame).
    QMap<QString, int> touches;
    QMap<QString, int> kinds;

    Coverage();
    void add(const Coverage& other);
    // The steps no fault landed on.
    QStringList unfaulted() const;
    QString table() const;
};

// Watches where the console is, after every slice of time and every frame it writes, and
// counts what each run reached and which faults landed where.
class Survey {
public:
    explicit Survey(World& world);

    void observe();
    // The console wrote a frame (what it said, before the line had a chance to lose it).
    void frameWritten(const QByteArray& text);
    bool holds(int step) const { return here_[step]; }
    bool holdsNamed(const QString& name) const;

    // A fault lands where the console was last observed; a lasting one keeps landing until
    // it ends.
    void faultBegins(const void* lasting);
    void faultEnds(const void* lasting);
    void touched(const QString& path, const QString& kind);
    const Coverage& coverage() const { return coverage_; }

    // ---- what the step predicates read ----------------------------------------------------
    World& world() const { return world_; }
    bool running(const char* timer) const;
    // Whether the console wrote a frame beginning with prefix since that timer last started.
    bool said(const char* timer, const char* prefix) const;
    // How long the timer has been running, -1 when it is not.
    qint64 runningFor(const char* timer) const;
    // User mode was on just before the timer started.
    bool startedInUserMode(const char* timer) const;
    bool panel(const char* name) const;
    bool shown(const char* name) const;
    bool helpIs(const QString& text) const;
    bool helpStartsWith(const QString& text) const;
    qint64 sinceTouch(const char* path) const;

private:
    struct Track {
        const char* timer = "";
        bool active = false;
        qint64 since = 0;
        bool userMode = false;
        QList<QByteArray> said;
    };
    struct Landing {
        const void* lasting;
        std::vector<bool> counted;
    };
    const Track* track(const char* timer) const;
    void updateTracks();
    void land(Landing& l);

    World& world_;
    std::vector<Track> tracks_;
    bool userModeSeen_ = false;
    std::vector<bool> here_;
    std::vector<bool> reached_;
    QList<Landing> landing_;
    QMap<QString, qint64> lastTouch_;
    Coverage coverage_;
};

} // namespace chaos
