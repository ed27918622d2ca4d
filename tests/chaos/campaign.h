#pragma once

#include "invariants.h"
#include "script.h"

#include <QRandomGenerator>
#include <QString>

class QWidget;

#include <functional>
#include <optional>

namespace chaos {

struct RunResult {
    std::optional<Failure> failure;
    // Steps executed (a failure ends a run early), steps that took effect, of those the faults.
    int steps = 0;
    int taken = 0;
    int faults = 0;
    qint64 simulatedMs = 0;
    // The program ended by the technician's Close before the run's own end.
    bool closedEarly = false;
    // What the run reached, and the faults that landed there; how high the bounded went.
    Coverage coverage;
    Peaks peaks;
    // A directed run: whether its route reached the step, and whether a fault landed there.
    bool reached = true;
    bool landed = true;
};

// Chooses the next step from what the world shows: the technician acts only on what is on the
// screen, the generator and the line misbehave now and then. Seeded: the same seed gives the
// same run.
class Chooser {
public:
    explicit Chooser(quint32 seed);
    // How the world of this seed is built.
    Setup setup();
    Step next(World& world);
    Step fault(World& world);

private:
    int between(int low, int high); // inclusive
    bool chance(double p);
    Step technician(World& world);
    double weight(World& world, const QWidget* w, const QString& path) const;
    Step pause();

    QRandomGenerator random_;
    quint32 seed_;
    // Faults per hundred steps, different for each seed: some runs are stormy, some calm.
    int faultRate_;
};

// Runs one seed: steps chosen as it goes, then the end of the day (settle). The script records
// every step, so that the run can be replayed. Each executed step is also handed to journal
// (a crash leaves the steps so far behind).
RunResult runSeed(quint32 seed, int steps, Script* script,
                  const std::function<void(const Step&)>& journal = {}, bool trace = false);
// A run that begins inside a sequence: the route to the step, a fault as soon as the console is
// there, then steps chosen as in any run.
RunResult runDirected(int step, quint32 seed, int steps, Script* script,
                      const std::function<void(const Step&)>& journal = {}, bool trace = false);
// The seeds the test suite runs: the numbered seeds, and for each step the directed seeds.
struct FixedSeeds {
    int seeds;
    int stepsPerRun;
    int directedPerStep;
    int directedSteps;
};
FixedSeeds fixedSeeds(bool sanitized);
// The directed seed of a step's k-th fixed run.
quint32 directedSeed(int step, int k);
// Runs a script as written; steps that cannot be taken are passed over. With trace, every
// step, every line on the wire and every phase the console saw is printed as it happens.
RunResult replay(const Script& script, bool trace = false);

// Cuts a failing script down to a short one that still fails the same way (the same invariant
// and the same "what"), replaying at most budget times.
Script shrink(const Script& script, const Failure& failure, int budget, int* replays = nullptr);

// The report of a failure: seed, invariant, detail and the shortened replay.
QString report(quint32 seed, const RunResult& result, const Script& shortened);

} // namespace chaos
