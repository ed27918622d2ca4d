/*
 * Drives the console and a simulated generator with random but repeatable steps, and looks for
 * broken invariants. A seed feeds a Chooser, which draws a Setup and then one Step at a time;
 * execute() carries the steps out on a World while a Monitor checks it, and recording() keeps them
 * as a Script. The script alone is enough for replay(), which shrink() calls again and again to
 * find a shorter run with the same failure. All draws come from one random stream, so adding,
 * removing or reordering a draw changes what existing seeds do.
 */
#include "campaign.h"

#include "ui/controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace chaos {

namespace {

const char* const ConsoleModeButtons[] = {"cmbReadExposureCounters",
                                          "cmbConfiguration",
                                          "cmbManualCalibration",
                                          "cmbAutocalibration",
                                          "cmbGoToUserMode",
                                          "cmbResetError",
                                          "cmdVexa",
                                          "cmdVedurEzid"};

// Replies a generator may send without being asked, in any phase.
const char* const UnaskedAnywhere[] = {"WS3", "WM5", "WM1", "AR0",  "ER0",
                                       "HE50", "PS1", "PS0", "KVS3", "INFCHECK"};

// Pieces noise is made of: bytes of any kind, line ends, and fragments of real replies.
const char* const NoisePieces[] = {"\r", "\x03", "\n", "AK", "ST", "CAU", "ER", "2", "7", "1"};

// Entries a number field may handle badly: nothing at all, a sign, fractions, letters, leading
// zeros, the largest unsigned 16-bit value, and 1e400, which is beyond the range of a double.
const char* const TypedTexts[] = {"",     "0",   "5",   "50",    "120",   "999",   "1000", "-3",
                                  "12.6", "0.4", "abc", "65535", "99999", "1e400", "007"};

bool isConsoleModeButton(const QString& path) {
    for (const char* name : ConsoleModeButtons)
        if (path == QLatin1String(name))
            return true;
    return false;
}

// Prints the traffic and the console's view of it as they happen. The rig's host is the context of
// the connections, so they end with it.
void traceWorld(World& world) {
    QObject* context = &world.rig().host();
    // Each connection takes its own copy, since this local is gone once traceWorld() returns. The
    // copies still refer to the world, which has to outlive the connections.
    const auto print = [&world](const QString& what) {
        std::printf("%9lld  %s\n", static_cast<long long>(world.now()), qPrintable(what));
    };
    QObject::connect(&world.generator(), &sim::GeneratorSimulator::received, context,
                     [print](const QByteArray& text) {
                         print(QStringLiteral("  >> ") + QString::fromLatin1(text));
                     });
    QObject::connect(&world.generator(), &sim::GeneratorSimulator::sent, context,
                     [print](const QByteArray& text) {
                         print(QStringLiteral("  << ") + QString::fromLatin1(text));
                     });
    QObject::connect(&world.generator(), &sim::GeneratorSimulator::violationRecorded, context,
                     [print](const sim::ProtocolViolation& v) {
                         print(
                             QStringLiteral("  !! %1 %2")
                                 .arg(QString::fromLatin1(v.text), QString::fromLatin1(v.reason)));
                     });
    QObject::connect(
        world.link().events(), &BrontixSerialEvents::GeneratorPhaseChange, context,
        [print](qint32 phase) { print(QStringLiteral("  console sees phase %1").arg(phase)); });
    QObject::connect(&world.console(), &ctrMendoraConsole::Busy, context, [print](qint16 status) {
        print(QStringLiteral("  console busy %1").arg(status));
    });
    QObject::connect(
        world.link().events(), &BrontixSerialEvents::WrongPhase, context,
        [print](const QString& m) { print(QStringLiteral("  refused for its phase: ") + m); });
}

// The next step, given whether the last one was taken; none ends the run.
using Choose = std::function<std::optional<Step>(World&, bool lastTaken)>;

// The one loop behind random, directed and replayed runs; they differ just in the choose function.
// It ends when choose gives no step, when the monitor stops running, or when the program has said
// goodbye.
RunResult execute(World& world, Monitor& monitor, const Choose& choose,
                  const std::function<void(const Step&)>& journal, bool trace = false) {
    RunResult r;
    monitor.setTrace(trace);
    if (trace)
        traceWorld(world);
    // Checks within a step as well as after it, so that a fault that comes and goes during a long
    // wait is still seen.
    world.onSlice = [&monitor] { monitor.check(); };
    // There is no step before the first, so choose is told true for it.
    bool taken = true;
    while (monitor.running() && !monitor.goodbye()) {
        const std::optional<Step> step = choose(world, taken);
        if (!step)
            break;
        // Written before the step is carried out, so the journal already names it if the step
        // brings the process down.
        if (journal)
            journal(*step);
        // Counts steps passed over too. The count therefore matches the length of the recorded
        // script, and shrink() relies on it to cut a script where the run stopped.
        ++r.steps;
        if (trace)
            std::printf("%9lld %s\n", static_cast<long long>(world.now()), qPrintable(step->text()));
        taken = world.execute(*step);
        if (trace && !taken)
            std::printf("%9lld   (passed over)\n", static_cast<long long>(world.now()));
        if (taken) {
            ++r.taken;
            if (step->verb() == QLatin1String("fault"))
                ++r.faults;
        }
        monitor.check();
    }
    r.closedEarly = monitor.goodbye();
    if (monitor.goodbye()) {
        // The program has ended: no finger touches it again; the last bytes cross the line.
        world.advance(1500);
    } else {
        monitor.settle();
    }
    // The callback refers to the caller's monitor, which is destroyed before the world, so it must
    // not stay behind.
    world.onSlice = nullptr;
    // Read after the last wait or settling, because that time can bring out a failure as well.
    r.failure = monitor.failure();
    r.simulatedMs = world.now();
    r.coverage = world.survey().coverage();
    r.peaks = monitor.peaks();
    return r;
}

// Records every step chosen, in the order taken.
Choose recording(Script* record, Choose choose) {
    // Keeps a step before it is known whether it will be taken, so a replay meets the same
    // sequence, passed-over steps included. A null record just passes the choice through.
    return [record, choose = std::move(choose)](World& w, bool taken) {
        std::optional<Step> step = choose(w, taken);
        if (step && record)
            record->steps.append(*step);
        return step;
    };
}

} // namespace

// ---- choosing steps ------------------------------------------------------------------------

Chooser::Chooser(quint32 seed) : random_(seed), seed_(seed) {
    // The first draw from the stream: the percentage of steps that are faults, fixed for the whole
    // run, so some seeds are quiet and others rough.
    faultRate_ = between(3, 25);
}

// Both ends are included: between(3, 25) draws 0 to 22 and adds 3. The high end must not be below
// the low one.
int Chooser::between(int low, int high) {
    return low + static_cast<int>(random_.bounded(static_cast<quint32>(high - low + 1)));
}

// The draw lies from 0 up to but not including 1, so a p of 0 never holds and a p of 1 always
// does.
bool Chooser::chance(double p) {
    return random_.generateDouble() < p;
}

// To be called once, before the first step, since it draws from the same stream as the steps do.
Setup Chooser::setup() {
    Setup s;
    s.thirdTube = chance(0.3);
    // Without a third tube the second draw is not made, so the two cases leave the stream at
    // different places.
    s.tube3InTube2Reply = s.thirdTube && chance(0.5);
    s.solapeFocos = chance(0.25);
    s.autocalAsksRetry = chance(0.3);
    s.autocalOk = chance(0.7);
    // Taken from the seed, not drawn: a draw more would make every seed another run.
    s.autocalResultAfterExposure = seed_ % 3 == 1;
    // Four draws in ten give 0, three give 1 and three give 2.
    const int p = between(0, 9);
    s.positioner = p < 4 ? 0 : (p < 7 ? 1 : 2);
    return s;
}

// One draw splits a hundred into bands. With a fault rate of 10, 0 to 9 is a fault, 10 to 12
// something begun at the generator, 13 to 39 a wait, and 40 to 99 the technician.
Step Chooser::next(World& world) {
    const int r = between(0, 99);
    if (r < faultRate_)
        return fault(world);
    if (r < faultRate_ + 3) {
        const int g = between(0, 9);
        if (g < 5)
            return Step::of({QStringLiteral("gen"), QStringLiteral("expose")});
        if (g < 8)
            return Step::of({QStringLiteral("gen"), QStringLiteral("fluoro"),
                             QString::number(between(500, 8000))});
        return Step::of({QStringLiteral("gen"), QStringLiteral("rxq")});
    }
    if (r < faultRate_ + 30)
        return pause();
    return technician(world);
}

// Mostly short waits, with 22 in a hundred up to ten seconds and 8 in a hundred up to 45, long
// enough for slow timeouts to run out.
Step Chooser::pause() {
    const int r = between(0, 99);
    const int ms =
        r < 70 ? between(100, 2000) : (r < 92 ? between(2000, 10000) : between(10000, 45000));
    return Step::of({QStringLiteral("wait"), QString::number(ms)});
}

// How much a control is favoured relative to the others on the screen. The first test that fits
// decides, so special names stand before general ones.
double Chooser::weight(World& world, const QWidget* w, const QString& path) const {
    if (path == QLatin1String("link/cmbAutocalConfirm") ||
        path == QLatin1String("link/cmbAutocalDismiss"))
        return 6;
    if (path.startsWith(QLatin1String("link/"))) {
        // The panel's pages are gone through, so that what lies on them is used too.
        if (path.contains(QLatin1String("cmbAutocal")) || qobject_cast<const QComboBox*>(w))
            return 3;
        return path.contains(QLatin1String("Menu")) ? 2 : 0.7;
    }
    // The answers of a pop-up panel.
    if (path.contains(QLatin1Char('/')))
        return 3;
    if (path == QLatin1String("cmbClose"))
        // Close that ends the program is pressed rarely (technician() sees to it): the end of
        // every run closes the program anyway.
        return ui::text(w) == QLatin1String("Exit") ? 3 : 1.5;
    if (path == QLatin1String("cmbResetError"))
        return world.console().errorDisplayed() ? 4 : 0.3;
    if (isConsoleModeButton(path))
        return 2.5;
    // Has to be asked before the shorter prefix below, which would match these names as well.
    if (path.startsWith(QLatin1String("cmdResetCounter")))
        return 3;
    if (path.startsWith(QLatin1String("cmdReset")))
        return 2;
    return 1.5;
}

// Turns what is on the screen into one plausible action. Of a thousand draws, 67 go to the
// keyboard or the window frame; the rest pick a reachable control by weight, or wait.
Step Chooser::technician(World& world) {
    // Now and then the keyboard and the window's frame rather than a finger on a control.
    const int k = between(0, 999);
    const QString keyboard = QStringLiteral("keyboard");
    if (k < 25)
        return Step::of({keyboard, chance(0.8) ? QStringLiteral("tab") : QStringLiteral("backtab")});
    if (k < 50)
        return Step::of({keyboard, QStringLiteral("space")});
    if (k < 60) {
        static const char* const others[] = {"enter", "escape", "up", "down", "0", "5", "9"};
        return Step::of({keyboard, QString::fromLatin1(others[between(0, std::size(others) - 1)])});
    }
    if (k < 64)
        return Step::of({QStringLiteral("window"), QStringLiteral("close")});
    if (k < 67)
        return Step::of({QStringLiteral("window"), QStringLiteral("minimise"),
                         QString::number(between(300, 15000))});

    QList<QWidget*> reachable = world.reachable();
    // Close in the idle screen ends the run: seldom, whatever else there is to press.
    const bool closeNow = chance(0.004);
    // Close is left out unless it currently reads Exit or this is one of the 4 in 1000 calls that
    // allow it.
    reachable.removeIf([&](const QWidget* w) {
        return world.pathOf(w) == QLatin1String("cmbClose") && ui::text(w) != QLatin1String("Exit") &&
               !closeNow;
    });
    // Runs parallel to reachable: the same index means the same control, so neither list may be
    // changed alone from here on.
    QList<double> weights;
    double total = 0;
    for (QWidget* w : reachable) {
        weights.append(weight(world, w, world.pathOf(w)));
        total += weights.back();
    }
    // With little on the screen the technician waits more than presses.
    const double waiting = 1.5;
    // Waiting takes part in the draw as if it were a control of weight 1.5. With a single control
    // of that weight on the screen, half the calls wait.
    if (reachable.isEmpty() || random_.generateDouble() * (total + waiting) >= total)
        return pause();
    // No control takes more than about a tenth of the presses while others are reachable:
    // those above the share are brought down to it until none is left above.
    const double share = std::max(0.1, 1.5 / static_cast<double>(reachable.size()));
    // Cutting a weight lowers the total and with it the cap, hence the repeats. With one control
    // of 6 and nineteen of 1.5, the total of 34.5 gives a cap of 3.45, the next total of 31.95
    // gives 3.195, and so on towards 3.17. Eight rounds bound the work.
    for (int round = 0; round < 8; ++round) {
        const double cap = share * total;
        bool capped = false;
        total = 0;
        for (double& weight : weights) {
            // The small margin ends the rounds once the cap hardly moves any more.
            if (weight > cap * 1.0001) {
                weight = cap;
                capped = true;
            }
            total += weight;
        }
        if (!capped)
            break;
    }
    // Walks the weights until the draw is used up: with 3, 1.5 and 1.5, a pick of 3.5 leaves 0.5
    // and then falls below zero at the second. The loop stops short of the last control, so
    // rounding cannot carry the index past the end.
    double pick = random_.generateDouble() * total;
    qsizetype chosen = 0;
    for (; chosen < reachable.size() - 1; ++chosen) {
        pick -= weights[chosen];
        if (pick < 0)
            break;
    }
    QWidget* w = reachable[chosen];
    const QString path = world.pathOf(w);

    if (qobject_cast<QLineEdit*>(w)) {
        const int r = between(0, 9);
        QString text = r < 6
                           ? QString::fromLatin1(TypedTexts[between(0, std::size(TypedTexts) - 1)])
                           : QString::number(between(-20, 2100));
        QStringList words{QStringLiteral("type"), path};
        // An empty text adds no word, so a type step of two words stands for typing nothing.
        if (!text.isEmpty())
            words << text;
        return Step{words};
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (chance(0.5))
            return Step::of({QStringLiteral("key"), path,
                             chance(0.5) ? QStringLiteral("down") : QStringLiteral("up")});
        // An empty list would make the upper end -1, which between() cannot take; it gives index 0
        // instead.
        return Step::of({QStringLiteral("choose"), path,
                         QString::number(between(0, std::max(0, combo->count() - 1)))});
    }

    const int r = between(0, 99);
    if (r < 60)
        return Step::of({QStringLiteral("tap"), path});
    if (r < 85) {
        int ms = 0;
        const int h = between(0, 99);
        // Half the holds on a reset button last 9 seconds or more, which the general mix below
        // would seldom reach.
        if (path.startsWith(QLatin1String("cmdReset")) && h < 50)
            ms = between(9000, 12500);
        else
            ms =
                h < 50 ? between(150, 1500) : (h < 85 ? between(1500, 6000) : between(6000, 12000));
        return Step::of({QStringLiteral("hold"), path, QString::number(ms)});
    }
    return Step::of({QStringLiteral("slide"), path, QString::number(between(50, 3000)),
                     QString::number(between(50, 3000)),
                     chance(0.6) ? QStringLiteral("back") : QStringLiteral("away")});
}

// Draws a kind of fault by weight and then its numbers. The generator's phase at this moment sways
// some choices, so the same draws can give another fault in another state.
Step Chooser::fault(World& world) {
    const sim::GeneratorSimulator& g = world.generator();
    // A generator that is not on counts as phase 0, which fits none of the phase tests below.
    const int phase = g.state().power == sim::Power::On ? g.phase() : 0;
    const bool autocal = phase == 9 || phase == 11 || phase == 12 || phase == 13;
    const bool exposing = phase == 3 || phase == 4 || phase == 5;
    struct Kind {
        const char* name;
        double weight;
    };
    // The faults a field line and a real generator make come first; those no generator makes
    // (Tube Too Hot out of a service mode) stay in, lightly, for what they have found.
    const Kind kinds[] = {
        {"dropack", 3},
        {"dropreply", 3},
        {"corrupt", 2.5},
        {"noise", 2},
        {"latency", 2},
        {"duplicate", 1.5},
        {"silence", 1.5},
        {"error", 1.5},
        {"line", 1.5},
        {"malformed", 1},
        {"deaf", 1},
        {"mute", 1},
        {"cut", 1},
        {"unplug", 1},
        {"power", 1},
        {"garble", 0.8},
        {"break", 0.7},
        {"writefail", 0.7},
        {"aec", 0.7},
        {"phase", 0.6},
        {"badopen", 0.5},
        {"interlock", 0.5},
        {"hot", phase == 2 || phase == 3 ? 0.8 : 0.1},
    };
    // Summed afresh at each call because the last weight depends on the phase. Usually it comes to
    // 29.1, so dropack is drawn about one time in ten.
    double total = 0;
    for (const Kind& k : kinds)
        total += k.weight;
    double pick = random_.generateDouble() * total;
    const Kind* kind = &kinds[0];
    for (const Kind& k : kinds) {
        // Set before the test, so the last kind stands if rounding leaves the pick at or above
        // zero.
        kind = &k;
        pick -= k.weight;
        if (pick < 0)
            break;
    }
    const QString name = QString::fromLatin1(kind->name);
    const QString f = QStringLiteral("fault");
    const auto n = [](int v) { return QString::number(v); };
    if (name == QLatin1String("noise")) {
        QByteArray bytes;
        const int pieces = between(1, 24);
        for (int i = 0; i < pieces; ++i) {
            if (chance(0.5))
                bytes.append(static_cast<char>(between(0, 255)));
            else
                bytes.append(NoisePieces[between(0, std::size(NoisePieces) - 1)]);
        }
        // Written as hex so that control characters survive in a script's text: a carriage return
        // followed by AK becomes 0d414b.
        return Step::of({f, name, QString::fromLatin1(bytes.toHex())});
    }
    if (name == QLatin1String("corrupt"))
        return Step::of({f, name, n(between(0, 12)), n(between(1, 9))});
    if (name == QLatin1String("duplicate"))
        return Step::of({f, name, chance(0.5) ? QStringLiteral("ack") : QStringLiteral("reply")});
    if (name == QLatin1String("malformed")) {
        const QList<QByteArray>& replies = sim::GeneratorSimulator::malformedReplies();
        return Step::of({f, name, QString::fromLatin1(replies[between(0, replies.size() - 1)])});
    }
    if (name == QLatin1String("deaf") || name == QLatin1String("mute"))
        return Step::of({f, name, n(chance(0.7) ? between(500, 8000) : between(8000, 40000))});
    if (name == QLatin1String("garble"))
        return Step::of({f, name, n(between(200, 6000))});
    if (name == QLatin1String("break"))
        return Step::of({f, name, n(between(50, 1500))});
    if (name == QLatin1String("writefail"))
        return Step::of({f, name, n(between(200, 10000))});
    if (name == QLatin1String("badopen"))
        return Step::of({f, name, n(between(500, 10000)), n(between(500, 20000))});
    if (name == QLatin1String("latency"))
        return Step::of({f, name, n(between(30, 1500)), n(between(2000, 40000))});
    if (name == QLatin1String("silence"))
        return Step::of({f, name, n(chance(0.6) ? between(1000, 10000) : between(10000, 60000))});
    if (name == QLatin1String("power"))
        return Step::of({f, name, n(between(300, 20000))});
    if (name == QLatin1String("phase")) {
        // Mostly the phases a generator goes to on its own; now and then the reserved code,
        // which only a damaged report brings.
        static const int phases[] = {2, 2, 6, 8, 8, 14};
        return Step::of({f, name, n(phases[between(0, std::size(phases) - 1)])});
    }
    if (name == QLatin1String("hot"))
        return Step::of({f, name, n(between(2000, 30000))});
    if (name == QLatin1String("error")) {
        int code = between(1, 97);
        // 33 is the console's own "no answer" (a generator error of that number cannot be
        // shown) and the protocol ignores an error report of 99.
        if (code >= 33)
            ++code;
        return Step::of({f, name, n(code)});
    }
    if (name == QLatin1String("interlock"))
        return Step::of({f, name, n(between(1, 8))});
    if (name == QLatin1String("aec"))
        return Step::of({f, name, n(between(0, 2))});
    if (name == QLatin1String("cut"))
        return Step::of({f, name, n(between(200, 30000))});
    if (name == QLatin1String("unplug"))
        return Step::of({f, name, n(between(500, 30000))});
    if (name == QLatin1String("line")) {
        // Lines a generator sends unasked where it would: its own reports in any phase, the
        // auto calibration's words in auto calibration, the exposure's during one; elsewhere
        // now and then, for what they have found.
        QList<const char*> lines(std::begin(UnaskedAnywhere), std::end(UnaskedAnywhere));
        // Within the phases named here the chance is not drawn at all, so the number of draws
        // depends on the generator's state.
        if (autocal || chance(0.1))
            lines << "CAU0" << "CAR1" << "CAR0";
        if (exposing || chance(0.1))
            lines << "PR1" << "PR0" << "XR1" << "XR0" << "XE0";
        if (phase == 7 || chance(0.1))
            lines << "ER5";
        if (chance(0.05))
            lines << "CAU1";
        return Step::of({f, name, QString::fromLatin1(lines[between(0, lines.size() - 1)])});
    }
    // Left for dropack and dropreply, which take no number.
    return Step::of({f, name});
}

// ---- running -----------------------------------------------------------------------------------

RunResult runSeed(quint32 seed, int steps, Script* script,
                  const std::function<void(const Step&)>& journal, bool trace) {
    Chooser chooser(seed);
    Script record;
    record.setup = chooser.setup();
    World world(record.setup);
    Monitor monitor(world);
    int left = steps;
    const RunResult r = execute(world, monitor,
                                recording(&record,
                                          [&](World& w, bool) -> std::optional<Step> {
                                              // Steps that are passed over use up the allowance
                                              // too, so a run ends even if nothing can be taken.
                                              if (left-- <= 0)
                                                  return std::nullopt;
                                              return chooser.next(w);
                                          }),
                                journal, trace);
    if (script)
        *script = record;
    return r;
}

// Takes the console to one step of the sequence, lets a fault fall there, then goes on at random.
// The index must be one of sequenceSteps(), as it is not checked here.
RunResult runDirected(int stepIndex, quint32 seed, int steps, Script* script,
                      const std::function<void(const Step&)>& journal, bool trace) {
    const SequenceStep& target = sequenceSteps()[static_cast<size_t>(stepIndex)];
    Chooser chooser(seed);
    Script record;
    QString error;
    const std::optional<Script> route =
        Script::parse(QString::fromLatin1(target.route), &error, chooser.setup());
    Q_ASSERT_X(route, target.name, qPrintable(error));
    // Q_ASSERT_X is compiled out of release builds, so a route that does not parse still has to be
    // caught; the result is then an empty one.
    if (!route)
        return RunResult{};
    record.setup = route->setup;
    record.comments << QStringLiteral("directed to %1, seed %2").arg(target.name).arg(seed);
    World world(record.setup);
    Monitor monitor(world);

    // The route, then faults until one is taken there, then steps chosen as in any run.
    qsizetype routeLeft = route->steps.size();
    // The full count of 8 also marks the first call after the route; it drops at once and does not
    // come back to 8.
    int landingTries = 8;
    int left = steps;
    bool reached = false;
    int faultsBefore = 0;
    const RunResult r = execute(
        world, monitor,
        recording(&record,
                  [&](World& w, bool lastTaken) -> std::optional<Step> {
                      // Counts down while the index goes up: with three steps left of three, the
                      // indexes are 0, 1 and 2.
                      if (routeLeft > 0)
                          return route->steps[route->steps.size() - routeLeft--];
                      if (landingTries == 8) {
                          // Looked at once, when the last step of the route has been carried out,
                          // since later steps may move the console elsewhere. The fault count
                          // taken with it is the base for landed.
                          reached = w.survey().holds(stepIndex);
                          faultsBefore =
                              w.survey().coverage().faults[static_cast<size_t>(stepIndex)];
                      } else if (lastTaken) {
                          // The fault just tried was taken, so no more are forced. A fault passed
                          // over leads to another try, up to eight in all, none of which count
                          // against the steps allowed.
                          landingTries = 0;
                      }
                      if (landingTries > 0 && reached) {
                          --landingTries;
                          return chooser.fault(w);
                      }
                      // Also ends the landing when the route did not reach its step, so that the
                      // run goes on as an ordinary random one.
                      landingTries = 0;
                      if (left-- <= 0)
                          return std::nullopt;
                      return chooser.next(w);
                  }),
        journal, trace);
    RunResult out = r;
    out.reached = reached;
    // Compares with the end of the run, so a fault at this step counts even if it came from the
    // random steps after the landing.
    out.landed = reached && out.coverage.faults[static_cast<size_t>(stepIndex)] > faultsBefore;
    if (script)
        *script = record;
    return out;
}

FixedSeeds fixedSeeds(bool sanitized) {
    const int directed = static_cast<int>(sequenceSteps().size());
    // Runs go the whole 400 steps more often than they once did (Close that ends the day is
    // seldom pressed): fewer seeds cover the simulated time that more short runs did.
    return sanitized ? FixedSeeds{80, 400, 1, directed} : FixedSeeds{240, 400, 2, directed};
}

// Spaces the steps a hundred apart: step 3 with k 1 gives 100301. Seeds stay distinct as long as k
// is below 100.
quint32 directedSeed(int step, int k) {
    return static_cast<quint32>(100000 + 100 * step + k);
}

// Draws nothing at random: the setup and the steps both come from the script, and steps are handed
// out in order whether or not the one before was taken.
RunResult replay(const Script& script, bool trace) {
    World world(script.setup);
    Monitor monitor(world);
    qsizetype next = 0;
    return execute(
        world, monitor,
        [&](World&, bool) -> std::optional<Step> {
            if (next >= script.steps.size())
                return std::nullopt;
            return script.steps[next++];
        },
        {}, trace);
}

// ---- shortening
// ----------------------------------------------------------------------------------

Script shrink(const Script& script, const Failure& failure, int budget, int* replays) {
    // Works greedily: a change is kept when the replay still fails in the same way and is
    // otherwise dropped. The budget is looked at before each replay after the first, so a small
    // one merely gives a longer script.
    int runs = 0;
    const auto sameFailure = [&](const Script& candidate, int* stepsRun) {
        ++runs;
        const RunResult r = replay(candidate);
        *stepsRun = r.steps;
        // The moment and the detail of the failure may differ, since dropping steps shifts them;
        // the invariant and what broke must not.
        return r.failure && r.failure->invariant == failure.invariant &&
               r.failure->what == failure.what;
    };

    Script best = script;
    int stepsRun = 0;
    // Steps after the failure play no part: a script of 400 that fails at its 40th is cut to 40 at
    // once. If the script does not fail again as given, it stays whole.
    if (sameFailure(best, &stepsRun))
        best.steps = best.steps.mid(0, stepsRun);

    // Delta debugging: drop ever smaller blocks of steps while the run still fails the same way.
    qsizetype parts = 2;
    while (best.steps.size() >= 2 && runs < budget) {
        const qsizetype size = best.steps.size();
        // Rounded up so that the blocks cover the script: ten steps in four parts make blocks of
        // 3, 3, 3 and 1, hence the shorter length for the last.
        const qsizetype chunk = (size + parts - 1) / parts;
        bool reduced = false;
        for (qsizetype start = 0; start < size && runs < budget; start += chunk) {
            Script candidate = best;
            candidate.steps.remove(start, std::min(chunk, size - start));
            if (sameFailure(candidate, &stepsRun)) {
                candidate.steps = candidate.steps.mid(0, stepsRun);
                best = candidate;
                // One block fewer is left, so one part fewer keeps the blocks about the same size.
                // The search then starts again from the front.
                parts = std::max<qsizetype>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // Blocks were already single steps and none could go, so cutting finer is impossible.
            if (parts >= size)
                break;
            parts = std::min(size, parts * 2);
        }
    }
    // Shorter waits read better and run faster: halve each while the failure stays.
    for (qsizetype i = 0; i < best.steps.size() && runs < budget; ++i) {
        if (best.steps[i].verb() != QLatin1String("wait"))
            continue;
        // A wait of 1600 can go to 800, 400, 200 and 100, where it stops. The first halving that
        // loses the failure ends it for this wait.
        while (best.steps[i].number(0) >= 200 && runs < budget) {
            Script candidate = best;
            candidate.steps[i].words[1] = QString::number(best.steps[i].number(0) / 2);
            if (!sameFailure(candidate, &stepsRun))
                break;
            best = candidate;
        }
    }
    if (replays)
        *replays = runs;
    return best;
}

// Gives a text to act on: what broke and when, any Qt warnings, and last the shortened script.
QString report(quint32 seed, const RunResult& result, const Script& shortened) {
    if (!result.failure)
        return QStringLiteral("seed %1 passed").arg(seed);
    const Failure& f = *result.failure;
    QString out = QStringLiteral("chaos: seed %1 broke invariant %2 (%3) after %4 steps, at %5 ms "
                                 "of simulated time\n%6\n")
                      .arg(seed)
                      .arg(f.invariant)
                      .arg(f.what)
                      .arg(result.steps)
                      .arg(f.time)
                      .arg(f.detail);
    const QStringList warnings = qtMessages();
    if (!warnings.isEmpty())
        out += QStringLiteral("Qt said:\n  ") + warnings.join(QStringLiteral("\n  ")) +
               QLatin1Char('\n');
    out += QStringLiteral("shortest replay found (%1 steps); keep it in tests/chaos/replays/ once "
                          "mended:\n")
               .arg(shortened.steps.size());
    // Works on a copy and replaces its comments with the seed and the failure, so the printed text
    // says by itself why it is kept.
    Script kept = shortened;
    kept.comments = QStringList{
        QStringLiteral("seed %1: invariant %2, %3").arg(seed).arg(f.invariant).arg(f.what)};
    out += kept.text();
    return out;
}

} // namespace chaos
