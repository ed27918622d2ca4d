/*
 * Watches one simulated world for broken invariants while a run drives it. Signal handlers and a
 * Qt message handler note facts as they happen, and check() then judges messages, protocol
 * violations, exposures, dead ends and size bounds against the world's present state. The first
 * failure is kept with a written snapshot of the console and ends further checking. When the
 * chosen steps are over, settle() stops the faults, presses the buttons that lead back to idle and
 * closes the program, failing the run if either cannot be done. The collected Qt messages are
 * file-wide state that a new Monitor clears, so one Monitor is to exist at a time.
 */
#include "invariants.h"

#include "link/engine/message_record.h"
#include "support/link_fixture.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

namespace chaos {

namespace {

// ---- Qt's messages ---------------------------------------------------------------------------

QStringList& messages() {
    // Built at the first call, so the list exists however early a message arrives.
    static QStringList m;
    return m;
}
// Counts the messages that break invariant 1. It stands outside the class because a Qt message
// handler is a plain function and gets no object to store into.
int badMessages = 0;
QtMessageHandler previousHandler = nullptr;

// Matches word stems anywhere in the text, ignoring case: "delet" covers both "deleted" and
// "Deleting". A new warning about object lifetime that uses none of the three stems has to be
// added here to count.
bool aboutADeletedObject(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("delet|destroy|dangling"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

// Stands in for the previous handler and does not pass messages on to it, so a warning shows up
// through qtMessages() or in a failure's detail, not on the usual output.
void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // An ordinary warning is kept for reading but does not fail the run; a critical or fatal one
    // does, and so does one whose text speaks of a deleted object.
    messages().append(text);
    if (type == QtCriticalMsg || type == QtFatalMsg || aboutADeletedObject(text))
        ++badMessages;
}

// ---- what the console shows ------------------------------------------------------------------

// The buttons that lead back towards the idle screen, in the order a technician would take
// them: the message first, then the question, then out of the mode.
const char* const WaysOut[] = {
    "Error/cmbOK",
    "AutocalWarning/cmbAutocalNo",
    "AutocalSelFocusOrParameter/cmbCancel",
    "SelWSAutocal/cmdOK",
    "SelWSCal/cmdOK",
    "cmdResetCounterNo",
    "link/cmbAutocalDismiss",
};

} // namespace

// Returns a copy, so a caller's list stays as it was when the next Monitor clears the messages.
QStringList qtMessages() {
    return messages();
}

// ---- invariant 2: the exceptions the console's own rules cause ---------------------------------

const QList<AllowedViolation>& allowedViolations() {
    // One matching entry is enough to excuse a violation. The predicates may use nothing but the
    // violation and its LineContext: they run later, in checkViolations, when the line and the
    // generator may have moved on.
    static const QList<AllowedViolation> list{
        {"the console wrote the frame for the phase it knew while the generator's report of "
         "another phase was still on its way to it, or lost or garbled on the line, or a false "
         "report read from damage misled it (the cable cut, the port away, noise joined to the "
         "report, a character read wrong, the line garbled, a break, a report no generator "
         "makes). The simulator's own grace after a report, which stands for the first of these "
         "on a line it cannot see, is off in the campaign: here the line is measured",
         [](const sim::ProtocolViolation& v, const LineContext& c) {
             // The range 1 to 31 keeps the shift below within a positive qint32: phase 2 gives
             // mask 2, phase 31 gives bit 30. A violation outside that range is not excused by
             // this entry.
             if (v.reason != "wrong phase" || !c.consoleWroteIt || v.phase < 1 || v.phase > 31)
                 return false;
             // Equality, not a bit test: the console knew the phase if its mask at the time of
             // writing held that phase alone. If it did, no delay or trouble on the line excuses
             // the frame.
             const bool knewIt = c.maskAtWrite == (qint32{1} << (v.phase - 1));
             // With a report that arrives at 1040 ms, a frame written at 1020 ms was still written
             // in ignorance; one written at 1040 ms or later needs trouble on the line as its
             // excuse.
             const bool reportOnItsWay = c.writtenAt < c.reportArrivedAt;
             return !knewIt && (reportOnItsWay || c.troubleSinceReport);
         }},
        {"a frame pieced together on a damaged line: the first after the cable was cut, mended, "
         "unplugged or plugged in, or the line garbled or clear again, or one heard while it is "
         "garbled or held in a break (a piece of it, or the piece before it joined to it, may "
         "read as a command of another phase, \"C\" left of a cut frame and \"ST\" making "
         "\"CST\"; a frame the console wrote whole is still held to its phase)",
         [](const sim::ProtocolViolation& v, const LineContext& c) {
             // A count of -1 means the line has not been damaged yet, which is why the lower bound
             // is tested too. Counts of 0 and 1 still lie close enough to the damage to be
             // excused.
             const bool damaged = c.lineDamagedNow ||
                                  (c.framesSinceLineDamage >= 0 && c.framesSinceLineDamage <= 1);
             return (v.reason != "wrong phase" || !c.consoleWroteIt) && damaged;
         }},
        {"the console's answer to the generator's \"RX?\", which it sends for every phase, "
         "reaching a generator that no longer waits for it: a retry of the answer after its "
         "acknowledgement was lost (within the console's own tries), or the first answer to a "
         "generator switched off and on since it asked",
         [](const sim::ProtocolViolation& v, const LineContext& c) {
             // The mask tells this answer apart from an RX0 or RX1 the console sent for particular
             // phases, which gets no excuse here.
             const bool answer = (v.text == "RX0" || v.text == "RX1") && c.consoleWroteIt &&
                                 c.recordMask == AllPhases;
             // Asked at 5000 ms and switched off at 7000 ms, the generator has forgotten its
             // question, so even a first answer is excused. The test for zero or more keeps a
             // power-down from counting when no question was seen.
             const bool restarted = c.rxQuestionAt >= 0 && c.powerDownAt > c.rxQuestionAt;
             return v.reason == "wrong phase" && answer && (c.transmission >= 2 || restarted);
         }},
    };
    return list;
}

// ---- the monitor -------------------------------------------------------------------------------

Monitor::Monitor(World& world) : world_(world) {
    // Messages left by an earlier run in the same process would otherwise fail this one at its
    // first check.
    messages().clear();
    badMessages = 0;
    previousHandler = qInstallMessageHandler(recordMessage);

    // The context object of these connections is the rig's host, so they last as long as the host
    // does. The lambdas use this, so the Monitor has to be alive while the world still sends
    // signals.
    QObject::connect(&world_.generator(), &sim::GeneratorSimulator::received, &world_.rig().host(),
                     [this](const QByteArray& text) {
                         // Notes what the generator heard, not what the console meant to send: the
                         // goodbye check asks for the last exposure command that really crossed
                         // the line.
                         if (text == "RX0" || text == "RX1") {
                             lastRx_ = text;
                             lastRxAt_ = world_.now();
                         }
                     });
    // The time of the question decides whether a later power-down makes the answer a stray one, in
    // the third allowed exception.
    QObject::connect(&world_.generator(), &sim::GeneratorSimulator::sent, &world_.rig().host(),
                     [this](const QByteArray& text) {
                         if (text == "RX?")
                             rxQuestionAt_ = world_.now();
                     });
    // A refused exposure command never sets the generator, so the time of the refusal ends a
    // pending leave check in checkExposures.
    QObject::connect(world_.link().events(), &BrontixSerialEvents::WrongPhase, &world_.rig().host(),
                     [this](const QString& message) {
                         if (message == QLatin1String("RX0") || message == QLatin1String("RX1"))
                             rxRefusedAt_ = world_.now();
                     });
    // The context is taken at the moment of the violation, since later frames and faults would
    // change the answers. One entry is appended per signal, and checkViolations pairs the entries
    // with the generator's own list by index.
    QObject::connect(&world_.generator(), &sim::GeneratorSimulator::violationRecorded,
                     &world_.rig().host(), [this](const sim::ProtocolViolation& v) {
                         violationContexts_.append(contextOf(v));
                     });
    QObject::connect(&world_.console(), &ctrMendoraConsole::Goodbye, &world_.rig().host(),
                     [this] { goodbyeAt_ = world_.now(); });
    // The generator panel's controls are made once, when it is first shown; counted from the
    // start, only what the console makes while it runs is counted against the bound.
    world_.link().panel();
    objectsAtStart_ = static_cast<int>(world_.console().findChildren<QObject*>().size());
    timersAtStart_ = world_.clock().activeTimerCount();
}

// Puts back the handler found at construction. Monitors whose lives overlapped out of order would
// restore the wrong one.
Monitor::~Monitor() {
    qInstallMessageHandler(previousHandler);
}

// Gathers what was true on the line when v was recorded, as the evidence the allowed exceptions
// are judged by. Call it from the violation's signal, not afterwards.
LineContext Monitor::contextOf(const sim::ProtocolViolation& v) const {
    const sim::GeneratorSimulator& g = world_.generator();
    LineContext c;
    c.framesSinceLineDamage = world_.lineDamagedAt() < 0 ? -1 : world_.framesSinceLineDamage();
    c.lineDamagedNow = world_.lineDamagedNow();
    c.consoleWroteIt = world_.consoleWroteFrame(v.text);
    // Looked up by text, so a frame pieced together from fragments that the console did not write
    // may have no record. The fields then keep their defaults.
    if (const World::FrameRecord* f = world_.lastFrame(v.text)) {
        c.writtenAt = f->time;
        c.maskAtWrite = f->consoleMask;
        c.recordMask = f->recordMask;
        c.transmission = f->transmission;
    }
    // Before the generator has reported a phase there is no report to be late or lost, and the
    // report fields stay at their defaults.
    if (g.reportedPhase() >= 0) {
        c.reportWrittenAt = g.reportedPhaseTime();
        c.reportArrivedAt = world_.phaseReportArrival();
        // Asks about the span from the report's departure to the frame's writing: for a report at
        // 1000 ms and a frame at 1500 ms, that is 1000 to 1500. Trouble after the frame was
        // written cannot explain why the console wrote it.
        if (c.writtenAt >= 0)
            c.troubleSinceReport = world_.lineTroubled(c.reportWrittenAt, c.writtenAt);
    }
    c.rxQuestionAt = rxQuestionAt_;
    c.powerDownAt = world_.lastPowerDown();
    return c;
}

// Keeps the first failure, because later ones are often its consequences. Since shrink() matches
// runs by invariant and what, times and other changing values belong in detail; an empty detail is
// replaced by the snapshot.
void Monitor::fail(int invariant, const QString& what, const QString& detail) {
    if (failure_)
        return;
    failure_ = Failure{invariant, what, detail.isEmpty() ? describe() : detail, world_.now()};
}

void Monitor::check() {
    if (failure_)
        return;
    // The order decides which failure is kept when several appear in the same slice: a warning
    // about a deleted object comes before the protocol, and the size bounds come last. The later
    // checks still run, but their fail() has no effect.
    checkMessages();
    checkViolations();
    checkExposures();
    checkStuck();
    checkBounds();
}

void Monitor::checkMessages() {
    if (badMessages == 0)
        return;
    // The last message about a deleted object is the one reported. If a critical message without
    // such words raised the count, the whole list is shown instead.
    QString bad;
    for (const QString& m : messages())
        if (aboutADeletedObject(m))
            bad = m;
    fail(1, QStringLiteral("Qt warning"), bad.isEmpty() ? messages().join(QLatin1Char('\n')) : bad);
}

void Monitor::checkViolations() {
    const sim::GeneratorSimulator& g = world_.generator();
    const QList<sim::ProtocolViolation>& all = g.violations();
    // The index is a member, so each violation is judged once however often check() runs. It stays
    // on the violation that fails, which does no harm because check() stops after a failure.
    for (; violationsSeen_ < all.size(); ++violationsSeen_) {
        const sim::ProtocolViolation& v = all[violationsSeen_];
        // value() yields a default context instead of reading past the end if the two lists ever
        // differ in length.
        const LineContext context = violationContexts_.value(violationsSeen_);
        bool allowed = false;
        for (const AllowedViolation& a : allowedViolations())
            allowed = allowed || a.applies(v, context);
        if (allowed)
            continue;
        fail(2,
             QStringLiteral("%1 (%2)").arg(QString::fromLatin1(v.text),
                                           QString::fromLatin1(v.reason)),
             QStringLiteral("\"%1\" reached the generator in phase %2 at %3 ms: %4\n%5")
                 .arg(QString::fromLatin1(v.text))
                 .arg(v.phase)
                 .arg(v.time)
                 .arg(QString::fromLatin1(v.reason), describe()));
        return;
    }
}

// Finds the button a technician would press next to get back to idle, or null if none can be
// reached. The order matters: an open message or question comes before the buttons of the screen
// behind it. Both checkStuck and settle rely on the answer, so a new dialog needs its button here
// or it counts as a dead end.
QWidget* Monitor::wayOut() const {
    ctrMendoraConsole& console = world_.console();
    const auto reach = [this](const char* path) -> QWidget* {
        QWidget* w = world_.resolve(QString::fromLatin1(path));
        return world_.isReachable(w) ? w : nullptr;
    };
    for (const char* path : WaysOut)
        if (QWidget* w = reach(path))
            return w;
    if (console.errorDisplayed())
        if (QWidget* w = reach("cmbResetError"))
            return w;
    const ctrMendoraConsole::PositionerState& p = console.positionerState();
    if (p.VexaShown)
        if (QWidget* w = reach("cmdVexa"))
            return w;
    if (p.RemoteShown)
        if (QWidget* w = reach("cmdVedurEzid"))
            return w;
    // The caption decides: Close is a way back while it reads "Exit", whereas in the idle screen
    // the same button ends the program.
    if (QWidget* close = reach("cmbClose"); close && ui::text(close) == QLatin1String("Exit"))
        return close;
    // The counter screen closes with its own button, or with Close whatever it reads.
    if (world_.resolve(QStringLiteral("fraExposureCounters"))->isVisible()) {
        if (QWidget* w = reach("cmbReadExposureCounters"))
            return w;
        if (QWidget* w = reach("cmbClose"))
            return w;
    }
    // In these modes the button that belongs to the mode also leads out of it. In other modes
    // nothing is left to try, and null tells the caller so.
    switch (console.state().ConsoleMode) {
    case 6:
        return reach("cmbManualCalibration");
    case 8:
        return reach("cmbConfiguration");
    case 9:
        return reach("cmbAutocalibration");
    default:
        return nullptr;
    }
}

void Monitor::checkStuck() {
    const sim::GeneratorSimulator& g = world_.generator();
    const qint64 now = world_.now();
    // The wait counts just while nothing else can explain it: no fault, the generator on and in
    // phase 2, that phase also reported, and no simulated mouse button held down.
    const bool premise = !world_.faultActive() && g.state().power == sim::Power::On &&
                         g.phase() == 2 && g.reportedPhase() == 2 &&
                         QTestPrivate::qtestMouseButtons == Qt::NoButton;
    // One slice that is idle or offers a way back starts the count afresh, so the limit applies to
    // an unbroken stretch.
    if (!premise || world_.idle() || wayOut()) {
        stuckSince_ = -1;
        return;
    }
    // A touch restarts the count, because the console may still be answering it. With a start at
    // 10000 ms and a touch at 12000 ms, the next check moves the start to its own time.
    if (stuckSince_ < 0 || world_.lastTouchTime() > stuckSince_) {
        stuckSince_ = now;
        return;
    }
    if (now - stuckSince_ > StuckLimitMs)
        fail(3, QStringLiteral("stuck"),
             QStringLiteral("the generator has been in Normal Operation for %1 s and the console "
                            "is neither idle nor offers a way back\n%2")
                 .arg((now - stuckSince_) / 1000)
                 .arg(describe()));
}

// Follows two separate promises about exposures: their state after the program says goodbye, and
// their state after a calibration is left. Both span many calls, so their progress is kept in
// members and the function has to be called regularly to see the timers start and stop.
void Monitor::checkExposures() {
    ctrMendoraConsole& console = world_.console();
    BrontixSerialV3_07_MDC1& link = world_.link();
    const sim::GeneratorSimulator& g = world_.generator();
    const qint64 now = world_.now();

    // The closing sequence: from the first tick of its timer to Goodbye and a moment after,
    // for the last bytes to cross the line.
    const Timer* goodbye = console.timer(QStringLiteral("tmrGoodbye"));
    // Taken once, at the first check that sees the timer running; later ticks do not move the
    // start.
    if (goodbye && goodbye->isActive() && closingFrom_ < 0) {
        closingFrom_ = now;
        closingDisturbed_ = false;
    }
    // Once set, this holds to the end of the closing. Comparing the time of the last fault also
    // catches a fault that came and went between two checks.
    if (closingFrom_ >= 0 && (world_.faultActive() || world_.lastFaultTime() >= closingFrom_ ||
                              g.state().power != sim::Power::On))
        closingDisturbed_ = true;
    if (goodbyeAt_ >= 0 && !goodbyeChecked_ && now >= goodbyeAt_ + 1000) {
        goodbyeChecked_ = true;
        // Commands from before the closing are not held against it. With the closing from 5000 ms,
        // an RX0 at 4000 ms is passed over and one at 5200 ms counts, while the generator's own
        // state is tested either way.
        const bool rxSentWhileClosing = lastRxAt_ >= closingFrom_;
        // A line that is down, or a generator that is off, cannot be told anything: the
        // technician asked to end, and the console does not hold the program for it.
        if (!closingDisturbed_ &&
            (!g.state().rxEnabled || (rxSentWhileClosing && lastRx_ != "RX1")))
            fail(4, QStringLiteral("exposures disabled at goodbye"),
                 QStringLiteral("the console closed, the generator has exposures %1, the last "
                                "exposure command on the line was %2\n%3")
                     .arg(g.state().rxEnabled ? QStringLiteral("enabled")
                                              : QStringLiteral("disabled"),
                          lastRx_.isEmpty() ? QStringLiteral("none") : QString::fromLatin1(lastRx_),
                          describe()));
    }

    // A leave of manual or auto calibration sets the exposures as its last word; once the
    // queue has drained, the generator must have them so.
    const Timer* calOff = console.timer(QStringLiteral("tmrCalOFF"));
    // Either timer may be absent, so each pointer is tested before use. The two leaves share one
    // flag, as both end with the same kind of exposure command.
    const Timer* autocalOff = console.timer(QStringLiteral("tmrAutocalOFF"));
    const bool leaving = (calOff && calOff->isActive()) || (autocalOff && autocalOff->isActive());
    // True for the one check in which a leave has just ended. The queue is read from front to back
    // and each exposure command replaces the one before, so the last one queued becomes the
    // expected state. With none queued, no new check begins.
    if (leaveRunning_ && !leaving) {
        // The sequence's last word on exposures, if it had one, waits in the queue now (it
        // goes out a time-out after it was queued, later than this slice).
        for (const MessageRecord& r : LinkTestAccess::queued(link))
            if (r.text == "RX0" || r.text == "RX1")
                leaveCheck_ = LeaveCheck{r.text == "RX1", now};
    }
    // Updated after the test above, which needs the value from the previous call to notice the end
    // of the leave.
    leaveRunning_ = leaving;
    if (!leaveCheck_)
        return;
    // A copy, because leaveCheck_ is emptied before the expected state is compared at the end.
    const LeaveCheck c = *leaveCheck_;
    // Anything that may have changed the exposures since, or kept the command from the
    // generator, ends the check: a fault, the technician, a newer setting, a refusal for the
    // phase, a closed port. The port lost to an unplugged adapter stays closed after the plug
    // is back, until the link's next attempt to open it (up to a second later): a leave that
    // ends in that moment sends its last word to no port at all. The console then finds the
    // generator where the lost commands left it, and offers the way out from there.
    if (world_.faultActive() || world_.lastFaultTime() >= c.since ||
        world_.lastTouchTime() >= c.since || link.RXEnable() != c.expected ||
        rxRefusedAt_ >= c.since || g.state().power != sim::Power::On || !link.PortOpen() ||
        leaving) {
        leaveCheck_.reset();
        return;
    }
    // An empty queue alone is not enough: the last command may still be crossing the line. For a
    // leave that ended at 20000 ms, a queue empty at 20600 ms is still judged no earlier than
    // 21500 ms.
    if (link.queuedMessages() > 0 || now - c.since < 1500)
        return;
    // Emptied before the verdict, so each leave is judged once.
    leaveCheck_.reset();
    if (g.state().rxEnabled != c.expected)
        fail(4, QStringLiteral("exposures after a leave"),
             QStringLiteral(
                 "a leave sequence ended with exposures %1, the generator has them %2\n%3")
                 .arg(c.expected ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                      g.state().rxEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                      describe()));
}

namespace {

// The bounds of invariant 5: what the console needs with some room, well below the hard caps
// (a transmit queue of 100, receive chunk of 4096 bytes, 1000 lines in the generator's outbox,
// buffers of 32760 bytes), so that a leak shows long before a cap hides it. The peaks of long
// runs stand beside them in `scripts/chaos --coverage`.
struct Bound {
    // Serves as the key in Peaks::values, as the label in the table and as the failure's what.
    // Each bound therefore needs a text of its own, and changing one changes how failures are
    // matched.
    const char* what;
    qint64 limit;
};
// The limit itself is still allowed: 30 queued messages pass and 31 fail.
constexpr Bound QueueBound{"the transmit queue", 30};
// The window keeps about 2 KiB and the newest entry, which is at most a cut chunk.
constexpr Bound DebugTextBound{"the debug text", 2048 + 4096 + 16};
constexpr Bound ChunkBound{"the receive chunk", 600};
constexpr Bound OutboxBound{"the generator's outbox", 120};
constexpr Bound ToConsoleBound{"bytes on the line to the console", 1200};
constexpr Bound ToGeneratorBound{"bytes on the line to the generator", 600};
// Panels come and go one per name; nothing else is created while the console runs.
constexpr Bound ObjectsBound{"the console's objects beyond those at start", 250};
constexpr Bound TimersBound{"running timers beyond those at start", 25};

} // namespace

void Peaks::add(const Peaks& other) {
    // Keeps the higher peak for each name, so runs can be merged in any order. A name not yet
    // present counts as 0.
    for (auto it = other.values.begin(); it != other.values.end(); ++it)
        values[it.key()] = std::max(values.value(it.key()), it.value());
}

QString Peaks::table() const {
    QString out = QStringLiteral("%1 %2 %3\n")
                      .arg(QStringLiteral("bounded"), -48)
                      .arg(QStringLiteral("peak"), 8)
                      .arg(QStringLiteral("bound"), 8);
    // A bound missing from this list is still checked but does not appear in the table. One that
    // was not measured shows a peak of 0.
    for (const Bound& b : {QueueBound, DebugTextBound, ChunkBound, OutboxBound, ToConsoleBound,
                           ToGeneratorBound, ObjectsBound, TimersBound})
        out += QStringLiteral("%1 %2 %3\n")
                   .arg(QLatin1String(b.what), -48)
                   .arg(values.value(QLatin1String(b.what)), 8)
                   .arg(b.limit, 8);
    return out;
}

void Monitor::checkBounds() {
    BrontixSerialV3_07_MDC1& link = world_.link();
    const sim::GeneratorSimulator& g = world_.generator();
    GeneratorRig& rig = world_.rig();
    const auto bound = [this](const Bound& b, qint64 value) {
        // The reference creates an entry of 0 at first use. The peak is raised before the limit is
        // tested, so the table also shows the value that broke the bound.
        qint64& peak = peaks_.values[QLatin1String(b.what)];
        peak = std::max(peak, value);
        if (value > b.limit)
            fail(5, QString::fromLatin1(b.what),
                 QStringLiteral("%1 is %2, above %3\n%4")
                     .arg(QLatin1String(b.what))
                     .arg(value)
                     .arg(b.limit)
                     .arg(describe()));
    };
    bound(QueueBound, link.queuedMessages());
    bound(DebugTextBound, link.debugText().size());
    bound(ChunkBound, LinkTestAccess::chunk(link).size());
    bound(OutboxBound, g.pendingLines());
    bound(ToConsoleBound, rig.cable().bytesInFlightToConsole());
    bound(ToGeneratorBound, rig.cable().bytesInFlightToSimulator());
    // Measured from the count at construction: 1100 objects then and 1300 now give 200, within the
    // bound of 250. A console with fewer objects than at the start gives a negative value, which
    // leaves the peak at 0.
    bound(ObjectsBound, world_.console().findChildren<QObject*>().size() - objectsAtStart_);
    bound(TimersBound, world_.clock().activeTimerCount() - timersAtStart_);
    // No fault of the campaign fills the queue on purpose: a message it could not take is lost.
    if (!world_.queueFullDrops().isEmpty())
        fail(5, QStringLiteral("a message discarded by a full queue"),
             QStringLiteral("the send queue was full and \"%1\" was never sent\n%2")
                 .arg(QString::fromLatin1(world_.queueFullDrops().front()), describe()));
}

// ---- the end of a run
// ----------------------------------------------------------------------------

void Monitor::settle() {
    // Ends a run in two parts: first back to a steady idle screen by the buttons wayOut() offers,
    // then Close. It returns early wherever the run has already ended.
    if (!running())
        return;
    sim::GeneratorSimulator& g = world_.generator();
    // Faults end and power returns before anything is judged, because the console is held to
    // finding its way back on a working line. Phases 10 and those outside 1 to 13 are then moved
    // to Normal Operation, while phase 12, for one, is left to end by itself.
    world_.endFaults();
    if (!g.isPowered())
        g.powerUp();
    // A phase the generator never leaves by itself and the console cannot lead it out of.
    if (g.state().power == sim::Power::On &&
        (g.phase() == 10 || g.phase() == 14 || g.phase() <= 0 || g.phase() > 13))
        g.goToPhase(2);

    constexpr qint64 SliceMs = 250;
    constexpr qint64 WayOutSettleMs = 1000; // a button is pressed once it has stayed a moment
    // Keeps two screens that lead to each other from holding the loop for ever: each press renews
    // the progress time, so the time limit alone would not end it.
    constexpr int MaxPresses = 16;
    qint64 progressAt = world_.now();
    qint64 idleFor = 0;
    qint64 offeredFor = 0;
    int presses = 0;
    while (running()) {
        world_.advance(SliceMs);
        if (!running())
            return;
        // Idle has to last 2000 ms, which is eight slices in a row, so that a sequence passing
        // briefly through the idle screen is not taken for its end.
        if (world_.idle()) {
            offeredFor = 0;
            idleFor += SliceMs;
            if (idleFor < 2000)
                continue;
            break;
        }
        idleFor = 0;
        if (QWidget* w = wayOut()) {
            // The press comes in the fourth slice in a row with a way out: 250, 500 and 750 are
            // below the limit and 1000 is not.
            offeredFor += SliceMs;
            if (offeredFor < WayOutSettleMs)
                continue;
            // Sixteen presses are allowed; the need for a seventeenth is the failure.
            if (++presses > MaxPresses)
                return fail(3, QStringLiteral("no way back"),
                            QStringLiteral("%1 buttons pressed on the way back and still not "
                                           "idle\n%2")
                                .arg(MaxPresses)
                                .arg(describe()));
            if (trace_)
                std::printf("%9lld (settling) tap %s \"%s\"\n%s\n",
                            static_cast<long long>(world_.now()), qPrintable(world_.pathOf(w)),
                            qPrintable(ui::text(w)), qPrintable(describe()));
            world_.tap(w);
            world_.execute(Step::of({QStringLiteral("wait"), QStringLiteral("0")}));
            // The next screen has to offer its own button for the full time again, and the limit
            // on being stuck runs from this press.
            offeredFor = 0;
            progressAt = world_.now();
            continue;
        }
        offeredFor = 0;
        // Measured from the last press, or from the start of settling if there was none. A short
        // spell of idle does not renew it.
        if (world_.now() - progressAt > AwayLimitMs)
            return fail(3, QStringLiteral("stuck away from Normal Operation"),
                        QStringLiteral("for %1 s the console has been neither idle nor offered a "
                                       "way back; the generator is in phase %2\n%3")
                            .arg(AwayLimitMs / 1000)
                            .arg(g.phase())
                            .arg(describe()));
    }
    if (!running())
        return;

    // The end of the day: Close in the idle screen ends the program with exposures enabled.
    if (trace_) {
        QStringList queued;
        for (const MessageRecord& r : LinkTestAccess::queued(world_.link()))
            queued << QString::fromLatin1(r.text);
        std::printf("%9lld (settled) tap cmbClose, queued: %s\n",
                    static_cast<long long>(world_.now()), qPrintable(queued.join(' ')));
    }
    world_.tap(world_.resolve(QStringLiteral("cmbClose")));
    // Forty slices of 250 ms make the 10 s named in the failure text; a change to either number
    // has to be carried into that text.
    for (int i = 0; i < 40 && running(); ++i)
        world_.advance(SliceMs);
    if (running() && !goodbye())
        fail(3, QStringLiteral("close did not end"),
             QStringLiteral("Close pressed in the idle screen; no goodbye 10 s later\n%1")
                 .arg(describe()));
}

// Writes the state of generator, console and link as lines of text, for failure details and the
// settling trace. It changes nothing in the world, so it can be called at any point of a check.
QString Monitor::describe() const {
    ctrMendoraConsole& console = world_.console();
    BrontixSerialV3_07_MDC1& link = world_.link();
    const sim::GeneratorSimulator& g = world_.generator();
    const ConsoleState& s = console.state();
    QStringList out;
    // Shows the real phase beside the reported one, since a difference between the two explains
    // many wrong commands.
    out << QStringLiteral("at %1 ms: generator %2 phase %3 (reported %4), exposures %5")
               .arg(world_.now())
               .arg(g.isPowered() ? QStringLiteral("on") : QStringLiteral("off"))
               .arg(g.phase())
               .arg(g.reportedPhase())
               .arg(g.state().rxEnabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    out << QStringLiteral("console mode %1, last phase %2, user mode %3, autocal active %4, "
                          "help \"%5\", error \"%6\"")
               .arg(s.ConsoleMode)
               .arg(s.LastPhase)
               .arg(link.TempUserMode())
               .arg(s.AutocalActive)
               .arg(ui::text(world_.resolve(QStringLiteral("lblHelp")))
                        .replace(QStringLiteral("\r\n"), QStringLiteral(" / ")),
                    ui::text(world_.resolve(QStringLiteral("lblError"))));
    QStringList buttons;
    for (const char* name :
         {"cmbReadExposureCounters", "cmbConfiguration", "cmbManualCalibration",
          "cmbAutocalibration", "cmbGoToUserMode", "cmbClose", "cmbResetError"}) {
        const QWidget* b = world_.resolve(QString::fromLatin1(name));
        // A button that cannot be found is left out, so that a failure can still be described
        // while parts of the screen are missing.
        if (!b)
            continue;
        // A usable button shows its bare name; otherwise " hidden", " off" or both follow it.
        buttons << QStringLiteral("%1%2%3").arg(
            QLatin1String(name), b->isVisible() ? QString() : QStringLiteral(" hidden"),
            b->isEnabled() ? QString() : QStringLiteral(" off"));
    }
    out << QStringLiteral("buttons: ") + buttons.join(QStringLiteral(", ")) +
               QStringLiteral(" (Close reads \"%1\")")
                   .arg(ui::text(world_.resolve(QStringLiteral("cmbClose"))));
    QStringList panels;
    // Looks at direct children alone, so a panel nested inside another is not listed.
    for (const QWidget* child : console.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ui::kindOf(child) == ui::Kind::Panel && child->isVisible())
            panels << child->objectName();
    QStringList timers;
    for (const char* name :
         {"tmrConfigON", "tmrConfigOFF", "tmrCalON", "tmrCalOFF", "tmrAutocalON", "tmrAutocalOFF",
          "tmrDelayAutocal", "tmrReadExposureCounters", "tmrWaitRefresh", "tmrWaitStartGenerator",
          "tmrGotoUserMode", "tmrGoodbye"})
        if (const Timer* t = console.timer(QString::fromLatin1(name)); t && t->isActive())
            timers << QString::fromLatin1(name);
    // The link's own timers are prefixed with "link/" to keep them apart from the console's in the
    // same list.
    for (const char* name : {"tmrConfirm", "tmrDismiss", "tmrAutoRepeat", "tmrReopenPort"})
        if (LinkTestAccess::timer(link, QString::fromLatin1(name)).isActive())
            timers << QStringLiteral("link/") + QString::fromLatin1(name);
    out << QStringLiteral("panels: %1; running: %2")
               .arg(panels.isEmpty() ? QStringLiteral("none") : panels.join(QStringLiteral(", ")),
                    timers.isEmpty() ? QStringLiteral("none") : timers.join(QStringLiteral(", ")));
    // Polling needs several things at once, so its switch, its release and its timer are shown
    // separately: a poll that has stopped can then be traced to the one that holds it.
    out << QStringLiteral("poll: enabled %1, released %2, timer %3; queue %4; port %5; "
                          "generator panel %6")
               .arg(link.StatusUpdateEnable())
               .arg(LinkTestAccess::pollRelease(link))
               .arg(LinkTestAccess::timer(link, QStringLiteral("timerStatusUpdate")).isActive())
               .arg(link.queuedMessages())
               .arg(link.PortOpen() ? QStringLiteral("open") : QStringLiteral("closed"))
               .arg(world_.resolve(QStringLiteral("fraBrontixSerial"))->isVisible()
                        ? QStringLiteral("shown")
                        : QStringLiteral("hidden"));
    return out.join(QLatin1Char('\n'));
}

} // namespace chaos
