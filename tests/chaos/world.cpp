/*
 * Runs the console against a simulated generator on a simulated clock, carrying out script steps
 * as touches, generator actions and line faults. execute() picks the action by its verb, and
 * actions that take time pass it through advance() or until(), which let the survey observe in
 * between. Lasting faults are undone by clock timers, so they end while later steps run.
 * Alongside, the signals of the generator and the trace callbacks in Hearing record what was
 * written and when the line was in trouble. The rig must exist before the survey and the fault
 * timers, and the signals are connected before the rig starts.
 */
#include "world.h"

#include "link/panel/generator_panel.h"
#include "support/link_fixture.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QWindow>

namespace chaos {

namespace {

constexpr int TapMs = 80;
// Also the value that a latency fault returns to when it ends.
constexpr int NormalLatencyMs = 5;

// The search starts at the parent, so a container passed in gives the one around it and not
// itself. Null comes back for null or when no container encloses the widget.
QWidget* containerOf(const QWidget* w) {
    QWidget* c = w ? w->parentWidget() : nullptr;
    while (c && !ui::isContainer(c))
        c = c->parentWidget();
    return c;
}

bool touchableKind(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QSlider*>(w))
        return true;
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    return edit && !edit->isReadOnly();
}

// Stays empty when neither option is set, and the constructor then supplies no temp.ini at all.
QByteArray temporaryIni(const Setup& s) {
    QByteArray ini;
    if (s.thirdTube)
        ini += "[ThirdTube]\r\nThirdTube=1\r\n";
    if (s.solapeFocos)
        ini += "[SolapeFocos]\r\nSolapeFocos=1\r\n";
    return ini;
}

} // namespace

World::World(const Setup& setup) {
    GeneratorRig::Options o;
    o.generator = GeneratorRig::fastGenerator();
    o.generator.responseLatencyMs = NormalLatencyMs;
    o.generator.thirdTube = setup.thirdTube;
    // The third tube's count can only arrive in the second tube's reply when there is a third
    // tube, so the option is ignored without one.
    o.generator.tube3InTube2Reply = setup.thirdTube && setup.tube3InTube2Reply;
    o.generator.autocalAsksRetry = setup.autocalAsksRetry;
    o.generator.autocalResultAfterExposure = setup.autocalResultAfterExposure;
    // The simulator lets a command pass for a moment after a phase report, in case it crossed
    // the report on a line it cannot see. Here the line is measured: the allowance for a
    // report still on its way (invariants.cpp) takes its place.
    o.generator.phaseReportGraceMs = 0;
    if (const QByteArray ini = temporaryIni(setup); !ini.isEmpty())
        o.files = {{QStringLiteral("temp.ini"), ini}};
    // The program's own window, 800 by 600 pixels for its console, with the positioner the
    // start-up settings offer.
    QByteArray config = "[CONFIG]\r\nWidth=12000\r\nHeight=9250\r\n";
    if (setup.positioner == 1)
        config += "VEXA=YES\r\n";
    if (setup.positioner == 2)
        config += "REMOTE=YES\r\n";
    o.files.append({QStringLiteral("Mendora.ini"), config});
    o.mainWindow = true;
    // The trace is attached before rig_ and survey_ are set, which is why Hearing::frameWritten()
    // checks both before using them.
    o.trace = &hearing_;
    rig_ = std::make_unique<GeneratorRig>(o);
    survey_ = std::make_unique<Survey>(*this);
    generator().setAutocalOutcome(setup.autocalOk);

    // Each tick captures the address of its own Lasting, the same address the survey uses to tell
    // one lasting fault from another.
    for (Lasting* l : lastings()) {
        l->timer = clock().createTimer(QStringLiteral("chaosFault"));
        l->timer->onTick([this, l] { endLasting(*l); });
    }
    restore_ = clock().createTimer(QStringLiteral("chaosRestore"));
    restore_->onTick([this] { restore(); });
    QObject::connect(&generator(), &sim::GeneratorSimulator::sent, &rig_->host(),
                     [this](const QByteArray& text) {
                         // The signal comes for every text sent, so the count of phase reports is
                         // compared to see whether this one was a report. Only a report moves the
                         // expected arrival time.
                         if (generator().phaseReportsWritten() != reportsNoted_) {
                             // Ten bits a byte at the line's speed, a millisecond at least
                             // (the cable hands bytes over on the millisecond clock), and a
                             // millisecond more for the clock's granularity.
                             reportsNoted_ = generator().phaseReportsWritten();
                             const int baud = rig_->cable().baudRate();
                             // The division rounds up. At 9600 baud it is (10000 + 9599) / 9600,
                             // which gives 2 ms a byte; with 30 bytes in flight the report is
                             // expected 61 ms from now. An unknown speed counts as 1 ms.
                             const qint64 byteMs =
                                 std::max<qint64>(1, baud > 0 ? (10 * 1000 + baud - 1) / baud : 1);
                             reportArrival_ =
                                 now() + rig_->cable().bytesInFlightToConsole() * byteMs + 1;
                         }
                         // Noise that does not end a line joins the next one at the console.
                         // (Noise asked of a generator that was not talking never left.)
                         if (const qsizetype i = noiseToSend_.indexOf(text); i >= 0) {
                             // Entries ahead of the match were never sent and go with it: a match
                             // at index 2 removes three.
                             noiseToSend_.remove(0, i + 1);
                             if (!text.endsWith('\x03') && !text.endsWith('\n'))
                                 noiseJoinedSince_ = now();
                             return;
                         }
                         // The line it joins is the next one that reaches the console.
                         if (noiseJoinedSince_ >= 0 && cutSince_ < 0 && portAwaySince_ < 0) {
                             // The whole time from the unfinished noise to the line that absorbed
                             // it becomes one span of trouble. While the cable is cut or the port
                             // away no line arrives, so the noise stays pending.
                             troubleAt(noiseJoinedSince_, now());
                             noiseJoinedSince_ = -1;
                         }
                     });
    QObject::connect(&generator(), &sim::GeneratorSimulator::lineChanged, &rig_->host(),
                     [this](const QByteArray&, const QByteArray&) { troubleAt(now(), now()); });
    // Starting comes last, when the signals are connected and the fault timers exist, so the first
    // lines of the start-up are already heard.
    rig_->start();
    generator().powerUp();
}

World::~World() {
    // A finger still down is lifted before the screen goes.
    fingerDown_ = nullptr;
    // Qt Test keeps the pressed buttons in a global, which would otherwise carry over into the
    // next world. The point near the corner is used because the control that was pressed may no
    // longer exist.
    if (QTestPrivate::qtestMouseButtons != Qt::NoButton)
        release(QPoint(1, 1));
    // The timer callbacks hold pointers into this object, so the timers are dropped before its
    // members are destroyed.
    for (Lasting* l : lastings())
        l->timer.reset();
    restore_.reset();
}

bool World::execute(const Step& step) {
    // The result tells whether the step could be carried out. A control that cannot be found
    // resolves to null, which the touch methods refuse, and an unknown verb gives false as well.
    const QString verb = step.verb();
    bool done = false;
    if (verb == QLatin1String("wait")) {
        advance(step.number(0));
        done = true;
    } else if (verb == QLatin1String("tap")) {
        done = tap(resolve(step.arg(0)));
    } else if (verb == QLatin1String("hold")) {
        done = hold(resolve(step.arg(0)), step.number(1));
    } else if (verb == QLatin1String("slide")) {
        done = slide(resolve(step.arg(0)), step.number(1), step.number(2),
                     step.arg(3) == QLatin1String("back"));
    } else if (verb == QLatin1String("type")) {
        done = type(resolve(step.arg(0)), step.arg(1));
    } else if (verb == QLatin1String("key")) {
        done = key(resolve(step.arg(0)), step.arg(1) == QLatin1String("down"));
    } else if (verb == QLatin1String("choose")) {
        done = choose(resolve(step.arg(0)), step.number(1));
    } else if (verb == QLatin1String("keyboard")) {
        done = keyboard(step.arg(0));
    } else if (verb == QLatin1String("window")) {
        done = step.arg(0) == QLatin1String("close")      ? closeWindow()
               : step.arg(0) == QLatin1String("minimise") ? minimise(step.number(1))
                                                          : false;
    } else if (verb == QLatin1String("press")) {
        done = pressDown(resolve(step.arg(0)));
    } else if (verb == QLatin1String("until")) {
        done = until(step.arg(0), step.number(1));
    } else if (verb == QLatin1String("gen")) {
        done = generatorAction(step);
    } else if (verb == QLatin1String("fault")) {
        done = fault(step);
    }
    // Panels removed by the step go now, as the event loop would take them once the step's
    // handlers have returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done;
}

// ---- the screen ----------------------------------------------------------------------------

QString World::pathOf(const QWidget* w) const {
    // The counterpart of resolve(): the path written here finds the same control again. Coverage
    // and sinceTouch() use it as their key, so a change to its form must be made in both places.
    const QWidget* c = containerOf(w);
    QString prefix;
    if (c == &rig_->link())
        prefix = QStringLiteral("link/");
    else if (c && c != &rig_->console())
        prefix = c->objectName() + QLatin1Char('/');
    QString name = prefix + w->objectName();
    const QVariant index = w->property(GeneratorPanel::IndexProperty);
    if (index.isValid())
        name += QStringLiteral("[%1]").arg(index.toInt());
    return name;
}

// A path is an optional owner, a slash, a name and an optional index. For "link/name[2]" the
// search runs in the link's panel for the control called name whose index property is 2. Without
// an owner it runs in the console itself.
QWidget* World::resolve(const QString& path) const {
    QWidget* container = &rig_->console();
    QString name = path;
    if (const qsizetype slash = path.indexOf(QLatin1Char('/')); slash >= 0) {
        const QString owner = path.left(slash);
        name = path.mid(slash + 1);
        if (owner == QLatin1String("link"))
            container = &rig_->link();
        else
            container = rig_->console().findChild<QWidget*>(owner, Qt::FindDirectChildrenOnly);
        if (!container)
            return nullptr;
    }
    int index = -1;
    if (const qsizetype open = name.indexOf(QLatin1Char('[')); open >= 0) {
        // For "name[3]" the part after the bracket is "3]"; dropping its last character leaves 3.
        index = name.mid(open + 1).chopped(1).toInt();
        name = name.left(open);
    }
    // The search goes through nested containers too, so a control whose nearest container is
    // another one is passed over; otherwise a panel's button could answer for one of the console.
    // A name without an index does not match an indexed control.
    for (QWidget* w : container->findChildren<QWidget*>(name)) {
        if (containerOf(w) != container)
            continue;
        const QVariant i = w->property(GeneratorPanel::IndexProperty);
        if (index < 0 ? !i.isValid() : (i.isValid() && i.toInt() == index))
            return w;
    }
    return nullptr;
}

// Besides being visible and enabled, the control must be what a finger would hit at its centre.
// One covered by a panel fails this, while a hit on one of its own children, as inside a combo
// box, still counts.
bool World::isReachable(const QWidget* w) const {
    if (!w || minimised() || w->objectName().isEmpty() || !touchableKind(w) || !w->isVisible() ||
        !w->isEnabled() || w->width() < 3 || w->height() < 3)
        return false;
    QWidget& host = rig_->host();
    const QWidget* hit = host.childAt(centre(w));
    return hit && (hit == w || w->isAncestorOf(hit));
}

QList<QWidget*> World::reachable() const {
    QList<QWidget*> out;
    for (QWidget* w : rig_->console().findChildren<QWidget*>())
        if (isReachable(w))
            out.append(w);
    return out;
}

QWindow* World::window() const {
    return rig_->host().windowHandle();
}

QPoint World::centre(const QWidget* w) const {
    return w->mapTo(&rig_->host(), w->rect().center());
}

// A control whose left edge is 10 pixels from the window's gives x = 6; one at 2 would give -2, so
// the point 3 pixels past its width is taken instead.
QPoint World::beside(const QWidget* w) const {
    // Just off the control, on the side that stays inside the window.
    const QPoint left = w->mapTo(&rig_->host(), QPoint(-4, w->height() / 2));
    if (left.x() >= 0)
        return left;
    return w->mapTo(&rig_->host(), QPoint(w->width() + 3, w->height() / 2));
}

// Events go to the window and not to the widget, so Qt decides what lies under the point, as it
// does for a real touch.
void World::press(QPoint p) {
    QTest::mousePress(window(), Qt::LeftButton, {}, p);
}

void World::move(QPoint p) {
    QTest::mouseMove(window(), p);
}

void World::release(QPoint p) {
    QTest::mouseRelease(window(), Qt::LeftButton, {}, p);
}

// Without a control only the time is noted and nothing is counted.
void World::touched(const QWidget* w) {
    lastTouchTime_ = now();
    if (!w)
        return;
    const QString kind = qobject_cast<const QComboBox*>(w)  ? QStringLiteral("a list")
                         : qobject_cast<const QLineEdit*>(w) ? QStringLiteral("a text box")
                         : qobject_cast<const QSlider*>(w)   ? QStringLiteral("the slider")
                                                             : QStringLiteral("a button");
    survey_->touched(pathOf(w), kind);
}

// The touch methods call this first, so a new touch never begins with the old one still down.
// Steps such as wait, until, gen and fault do not, which lets a pressed button stay held through
// them.
void World::liftFinger() {
    if (!fingerDown_)
        return;
    QWidget* w = fingerDown_;
    fingerDown_ = nullptr;
    release(centre(w));
    lastTouchTime_ = now();
}

bool World::tap(QWidget* w) {
    return hold(w, TapMs);
}

// Returns with the button still down and no time passed; the next touch or the destructor releases
// it. Other kinds of control are refused.
bool World::pressDown(QWidget* w) {
    liftFinger();
    if (!isReachable(w) || !qobject_cast<QAbstractButton*>(w))
        return false;
    touched(w);
    press(centre(w));
    fingerDown_ = w;
    return true;
}

// Time passes between press and release, so timers started by the press run as they would under a
// real finger. Text boxes are refused, since type() handles them.
bool World::hold(QWidget* w, int ms) {
    liftFinger();
    if (!isReachable(w) || qobject_cast<QLineEdit*>(w))
        return false;
    touched(w);
    // The point is taken beforehand, because the control may have moved or gone by the time the
    // finger lifts.
    const QPoint p = centre(w);
    press(p);
    advance(std::max(ms, 1));
    release(p);
    lastTouchTime_ = now();
    return true;
}

// The finger leaves the button while still down. With back it returns for TapMs and is lifted on
// the button; otherwise it is lifted beside it, which Qt does not count as a click.
bool World::slide(QWidget* w, int beforeMs, int offMs, bool back) {
    liftFinger();
    if (!isReachable(w) || !qobject_cast<QAbstractButton*>(w))
        return false;
    touched(w);
    const QPoint p = centre(w);
    const QPoint off = beside(w);
    press(p);
    advance(std::max(beforeMs, 1));
    move(off);
    advance(std::max(offMs, 1));
    if (back) {
        move(p);
        advance(TapMs);
        release(p);
    } else {
        release(off);
    }
    lastTouchTime_ = now();
    return true;
}

bool World::type(QWidget* w, const QString& text) {
    liftFinger();
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit || !isReachable(w))
        return false;
    touched(w);
    const QPoint p = centre(w);
    press(p);
    release(p);
    // What the box held is selected and deleted first, so the text replaces it and is not added to
    // it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    advance(TapMs);
    return true;
}

bool World::key(QWidget* w, bool down) {
    liftFinger();
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo || !isReachable(w))
        return false;
    touched(w);
    QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
    advance(TapMs);
    return true;
}

bool World::choose(QWidget* w, int index) {
    liftFinger();
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo || !isReachable(w) || combo->count() == 0)
        return false;
    touched(w);
    // The list opens on the current item; the finger goes down the list to the one wanted.
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    const int from = combo->currentIndex();
    // An index beyond the list is brought to its nearest end: 9 in a list of five becomes 4. An
    // empty list is refused above, as it would leave no valid range.
    const int to = std::clamp(index, 0, combo->count() - 1);
    // The keys go to the opened list and Return commits the choice. If the list did not open
    // nothing is chosen, yet the touch still counts as made.
    if (list && list->isVisible()) {
        for (int i = from; i < to; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        for (int i = from; i > to; --i)
            QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
    }
    combo->hidePopup();
    advance(TapMs);
    return true;
}

bool World::keyboard(const QString& key) {
    liftFinger();
    if (minimised())
        return false;
    static const std::pair<const char*, Qt::Key> keys[] = {
        {"tab", Qt::Key_Tab},     {"backtab", Qt::Key_Backtab}, {"space", Qt::Key_Space},
        {"enter", Qt::Key_Return}, {"escape", Qt::Key_Escape},  {"up", Qt::Key_Up},
        {"down", Qt::Key_Down},   {"0", Qt::Key_0},             {"5", Qt::Key_5},
        {"9", Qt::Key_9},
    };
    const auto found = std::find_if(std::begin(keys), std::end(keys),
                                    [&](const auto& k) { return key == QLatin1String(k.first); });
    if (found == std::end(keys))
        return false;
    QWidget& window = rig_->host();
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the focused widget only when that belongs to this window; with the focus
    // elsewhere or nowhere the window itself receives it.
    QWidget* target = focus && (focus == &window || window.isAncestorOf(focus)) ? focus : &window;
    lastTouchTime_ = now();
    survey_->touched(QStringLiteral("keyboard %1").arg(key), QStringLiteral("the keyboard"));
    QTest::keyClick(target, found->second);
    advance(TapMs);
    return true;
}

// True means that the window was asked to close, not that it did.
bool World::closeWindow() {
    liftFinger();
    QWidget& window = rig_->host();
    if (!window.isVisible())
        return false;
    lastTouchTime_ = now();
    survey_->touched(QStringLiteral("the window's close button"),
                     QStringLiteral("the window's frame"));
    // As the window system asks: the window may refuse.
    QCloseEvent close;
    QCoreApplication::sendEvent(window.windowHandle(), &close);
    advance(TapMs);
    return true;
}

// Returns without waiting out the time: the restore timer brings the window back during later
// steps, and until then the controls are not reachable.
bool World::minimise(int ms) {
    liftFinger();
    QWidget& window = rig_->host();
    if (!window.isVisible() || minimised())
        return false;
    lastTouchTime_ = now();
    survey_->touched(QStringLiteral("the window's minimise"), QStringLiteral("the window's frame"));
    window.showMinimized();
    QCoreApplication::processEvents();
    restore_->restart(std::max(ms, 1));
    return true;
}

void World::restore() {
    // Stopping the timer is what makes minimised() false, and it is needed when endFaults() calls
    // this before the timer has run out.
    restore_->stop();
    // Shown again and given the focus, as the window system does when it is clicked back.
    QWidget& window = rig_->host();
    window.showNormal();
    window.activateWindow();
    // The window system's word that the state changed arrives now, not with the next touch.
    QCoreApplication::processEvents();
}

bool World::minimised() const {
    return restore_ && restore_->isActive();
}

// ---- the generator and the faults ------------------------------------------------------------

bool World::generatorAction(const Step& step) {
    // For an exposure or fluoroscopy the generator decides whether it can begin and its answer is
    // the result of the step. The rxq request gives no answer of its own, so the power is checked
    // here.
    sim::GeneratorSimulator& g = generator();
    const QString what = step.arg(0);
    if (what == QLatin1String("expose"))
        return g.makeExposure();
    if (what == QLatin1String("fluoro"))
        return g.makeFluoroscopy(step.number(1));
    if (what == QLatin1String("rxq")) {
        if (g.state().power != sim::Power::On)
            return false;
        g.requestRxEnable();
        return true;
    }
    return false;
}

// Keeps the time and the count of frames heard so far, so framesSinceLineDamage() can subtract:
// 120 heard at the damage and 123 now gives 3.
void World::damageLine() {
    lineDamagedAt_ = now();
    framesAtDamage_ = generator().framesHeard();
}

int World::framesSinceLineDamage() const {
    return rig_->generator().framesHeard() - framesAtDamage_;
}

// The address left in lastingBegan_ is what fault() passes to the survey, which keeps counting
// this fault until endLasting() reports the same address.
void World::startLasting(Lasting& l, int ms, std::function<void()> end) {
    l.end = std::move(end);
    l.timer->restart(std::max(ms, 1));
    lastingBegan_ = &l;
}

void World::endLasting(Lasting& l) {
    survey_->faultEnds(&l);
    l.timer->stop();
    if (l.end) {
        // The callback is moved out and cleared before it is called, so it runs once and may
        // itself start a lasting fault, as the one of badopen does.
        auto end = std::move(l.end);
        l.end = nullptr;
        end();
    }
    lastFaultTime_ = now();
}

bool World::faultActive() const {
    for (const Lasting* l : lastings())
        if (l->timer->isActive())
            return true;
    return false;
}

void World::endFaults() {
    for (Lasting* l : lastings())
        if (l->timer->isActive())
            endLasting(*l);
    // The window comes back too, for the end of the day.
    if (minimised())
        restore();
}

bool World::fault(const Step& step) {
    sim::GeneratorSimulator& g = generator();
    const QString what = step.arg(0);
    const int n = step.number(1);
    const bool on = g.state().power == sim::Power::On;
    // The fault lands where the console is when it strikes, not where it takes it.
    survey_->observe();
    // Cleared for each fault, because a lasting fault started from a timer callback may have set
    // it since, and a momentary fault would then be counted as lasting.
    lastingBegan_ = nullptr;
    bool done = true;
    if (what == QLatin1String("silence")) {
        // The assignment inside the condition both guards the branch and sets the result. A
        // lasting fault already under way is refused, so its end is not moved and its undoing not
        // replaced.
        if ((done = !silence_.timer->isActive())) {
            g.setSilent(true);
            startLasting(silence_, n, [this] { generator().setSilent(false); });
        }
    } else if (what == QLatin1String("latency")) {
        if ((done = !latency_.timer->isActive())) {
            g.setResponseLatency(n);
            startLasting(latency_, step.number(2),
                         [this] { generator().setResponseLatency(NormalLatencyMs); });
        }
    } else if (what == QLatin1String("dropack")) {
        g.dropNextAck();
    } else if (what == QLatin1String("dropreply")) {
        g.dropNextReply();
    } else if (what == QLatin1String("dropline")) {
        g.dropNextLine(step.arg(1).toLatin1());
    } else if (what == QLatin1String("noise")) {
        // The argument is hexadecimal, so 4142 sends the two bytes AB. Nothing left after
        // conversion means the fault did not happen.
        const QByteArray noise =
            QByteArray::fromHex(step.arg(1).toLatin1()).left(sim::GeneratorSimulator::MaxFrameLength);
        if ((done = !noise.isEmpty())) {
            if (noiseToSend_.size() >= 16)
                noiseToSend_.removeFirst();
            // Stored before it is sent, since the handler of the sent signal looks it up here to
            // tell noise from a real line.
            noiseToSend_.append(noise);
            g.sendRaw(noise);
        }
    } else if (what == QLatin1String("corrupt")) {
        g.corruptNextLine(n, step.number(2));
    } else if (what == QLatin1String("duplicate")) {
        g.duplicateNext(step.arg(1) == QLatin1String("ack"));
    } else if (what == QLatin1String("malformed")) {
        if ((done = on)) {
            const QByteArray text = step.arg(1).toLatin1();
            // A phase report no generator makes: the console may take it for one.
            if (text.startsWith("ST"))
                troubleAt(now(), now());
            g.sendLine(text);
        }
    } else if (what == QLatin1String("deaf")) {
        if ((done = !deaf_.timer->isActive())) {
            g.setDeaf(true);
            startLasting(deaf_, n, [this] { generator().setDeaf(false); });
        }
    } else if (what == QLatin1String("mute")) {
        if ((done = !mute_.timer->isActive())) {
            g.setMute(true);
            startLasting(mute_, n, [this] { generator().setMute(false); });
        }
    } else if (what == QLatin1String("garble")) {
        if ((done = !garble_.timer->isActive())) {
            g.setGarbled(true);
            damageLine();
            troubleFrom(&garbleSince_);
            startLasting(garble_, n, [this] {
                generator().setGarbled(false);
                damageLine();
                troubleEnds(&garbleSince_);
                // What it garbled may have left a line begun at the console: the next joins it.
                noiseJoinedSince_ = now();
            });
        }
    } else if (what == QLatin1String("break")) {
        if ((done = on)) {
            // A second break never shortens the first. No lasting timer is involved: the time
            // itself ends the break, and lineTroubled() and lineDamagedNow() compare against it.
            breakUntil_ = std::max(breakUntil_, now() + std::max(n, 1));
            // The null bytes it leaves end no line: the next one is joined to them.
            if (g.sendBreak(n))
                noiseJoinedSince_ = now();
        }
    } else if (what == QLatin1String("writefail")) {
        if ((done = !writeFail_.timer->isActive())) {
            rig_->cable().consoleEnd()->setWriteFails(true);
            startLasting(writeFail_, n,
                         [this] { rig_->cable().consoleEnd()->setWriteFails(false); });
        }
    } else if (what == QLatin1String("badopen")) {
        // The adapter pulled, and once it is back the device still refuses to open for a
        // while (being set up again, or held by another program).
        if ((done = !unplug_.timer->isActive() && !openFail_.timer->isActive())) {
            const int failMs = step.number(2);
            rig_->cable().consoleEnd()->unplug();
            damageLine();
            startLasting(unplug_, n, [this, failMs] {
                rig_->cable().consoleEnd()->plugIn();
                damageLine();
                rig_->cable().consoleEnd()->setOpenFails(true, QStringLiteral("Device or resource busy"));
                startLasting(openFail_, failMs, [this] {
                    if (rig_->cable().consoleEnd()->pluggedIn())
                        rig_->cable().consoleEnd()->setOpenFails(false);
                });
            });
        }
    } else if (what == QLatin1String("power")) {
        if ((done = !power_.timer->isActive() && g.isPowered())) {
            lastPowerDown_ = now();
            g.powerDown();
            startLasting(power_, n, [this] { generator().powerUp(); });
        }
    } else if (what == QLatin1String("phase")) {
        if ((done = on))
            g.goToPhase(n);
    } else if (what == QLatin1String("hot")) {
        if ((done = on && !hot_.timer->isActive())) {
            g.goToPhase(10);
            startLasting(hot_, n, [this] {
                // The generator goes back to phase 2 only if it is still on and still in phase 10;
                // anything that moved it meanwhile is left as it is.
                if (generator().state().power == sim::Power::On && generator().phase() == 10)
                    generator().goToPhase(2);
            });
        }
    } else if (what == QLatin1String("error")) {
        if ((done = on))
            g.raiseError(n);
    } else if (what == QLatin1String("interlock")) {
        if ((done = on))
            g.raiseInterlockError(n);
    } else if (what == QLatin1String("aec")) {
        if ((done = on))
            g.reportAecError(n);
    } else if (what == QLatin1String("cut")) {
        if ((done = !cut_.timer->isActive())) {
            // A line cut in its middle leaves its beginning at the console: the next joins it.
            if (rig_->cable().bytesInFlightToConsole() > 0)
                noiseJoinedSince_ = now();
            rig_->cable().setCut(true);
            damageLine();
            troubleFrom(&cutSince_);
            startLasting(cut_, n, [this] {
                rig_->cable().setCut(false);
                damageLine();
                troubleEnds(&cutSince_);
            });
        }
    } else if (what == QLatin1String("unplug")) {
        if ((done = !unplug_.timer->isActive())) {
            rig_->cable().consoleEnd()->unplug();
            damageLine();
            startLasting(unplug_, n, [this] {
                rig_->cable().consoleEnd()->plugIn();
                damageLine();
            });
        }
    } else if (what == QLatin1String("line")) {
        if ((done = on))
            g.sendLine(step.arg(1).toLatin1());
    } else {
        done = false;
    }
    // Only a fault that took effect is counted, and it lands on the steps seen by the observation
    // at the top, before it could change them.
    if (done) {
        lastFaultTime_ = now();
        survey_->faultBegins(lastingBegan_);
    }
    return done;
}

// ---- time ------------------------------------------------------------------------------------

void World::advance(qint64 ms) {
    // Within a slice the clock moves first, then removed panels are deleted, and only then does
    // the survey look, so it does not find panels already on their way out. Zero or less passes no
    // time.
    while (ms > 0) {
        const qint64 slice = std::min(ms, SliceMs);
        clock().advance(slice);
        ms -= slice;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        survey_->observe();
        if (onSlice)
            onSlice();
    }
}

bool World::until(const QString& target, qint64 ms) {
    // A step name takes precedence; any other target is a control path, resolved afresh at each
    // check because its panel may appear only during the wait.
    const bool isStep = stepIndex(target) >= 0;
    const auto there = [&] {
        survey_->observe();
        return isStep ? survey_->holdsNamed(target) : isReachable(resolve(target));
    };
    // Finer steps than a slice, so a step that lasts a moment is not stepped over; the
    // observer still looks once a slice.
    qint64 sinceSlice = 0;
    // The condition is checked before any time passes, so a target already there succeeds at once,
    // even with a limit of 0.
    for (qint64 waited = 0; !there(); waited += UntilStepMs) {
        if (waited >= ms)
            return false;
        clock().advance(UntilStepMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sinceSlice += UntilStepMs;
        if (sinceSlice >= SliceMs && onSlice) {
            sinceSlice = 0;
            onSlice();
        }
    }
    return true;
}

void World::Hearing::frameWritten(QByteArrayView frame, int transmission) {
    // The line ending is taken off so that records and the survey's prefixes compare bare text. A
    // frame holding nothing else becomes empty.
    QByteArray text = frame.toByteArray();
    if (text.endsWith("\r\n\x03"))
        text.chop(3);
    if (!world_.rig_)
        return;
    // The link writes one whole frame at a time, its record still at the head of the queue.
    BrontixSerialV3_07_MDC1& link = world_.link();
    const QList<MessageRecord> queued = LinkTestAccess::queued(link);
    FrameRecord r;
    r.time = world_.now();
    r.text = text;
    r.consoleMask = LinkTestAccess::phaseMask(link);
    // The mask of the queued message is kept beside the link's current one, as the two can differ
    // by the time the frame is written. An empty queue gives 0.
    r.recordMask = queued.isEmpty() ? 0 : queued.front().mask;
    r.transmission = transmission;
    world_.frames_.append(r);
    if (world_.frames_.size() > 256)
        world_.frames_.removeFirst();
    world_.consoleFrames_.insert(text);
    if (world_.survey_)
        world_.survey_->frameWritten(text);
}

void World::Hearing::messageDropped(QByteArrayView text, DropReason why) {
    if (why == DropReason::QueueFull)
        world_.queueFullDrops_.append(text.toByteArray());
}

void World::Hearing::port(PortEvent what, int, const QString&, const QString&, const QString&) {
    // What reaches the console while its port is away is lost.
    if (what == PortEvent::Lost || what == PortEvent::Closed)
        world_.troubleFrom(&world_.portAwaySince_);
    else if (what == PortEvent::Opened || what == PortEvent::Reopened) {
        world_.troubleEnds(&world_.portAwaySince_);
        // The link begins its lines afresh on a port that opens: nothing joins them now.
        world_.noiseJoinedSince_ = -1;
    }
}

// ---- what the line did -----------------------------------------------------------------------

void World::troubleFrom(qint64* since) {
    // A negative value means no trouble in progress. If one is already open its earlier start is
    // kept, so a repeated report does not shorten it.
    if (*since < 0)
        *since = now();
}

void World::troubleEnds(qint64* since) {
    if (*since < 0)
        return;
    troubleAt(*since, now());
    *since = -1;
}

void World::troubleAt(qint64 from, qint64 to) {
    troubles_.append({from, to});
    if (troubles_.size() > 256)
        troubles_.removeFirst();
}

bool World::lineTroubled(qint64 from, qint64 to) const {
    // A line in trouble affects what is still arriving a moment after: the bytes on their way.
    constexpr qint64 InFlightMs = 50;
    // Trouble still open has no end yet, so it counts for any span that reaches its start or goes
    // beyond it.
    for (qint64 since : {cutSince_, portAwaySince_, garbleSince_, noiseJoinedSince_})
        if (since >= 0 && since <= to)
            return true;
    if (breakUntil_ >= from)
        return true;
    // Trouble from 1000 to 1200 still affects a span beginning at 1240, since 1200 + 50 is not
    // before it; one beginning at 1251 is free of it.
    for (const auto& [a, b] : troubles_)
        if (a <= to && b + InFlightMs >= from)
            return true;
    return false;
}

bool World::lineDamagedNow() const {
    return garbleSince_ >= 0 || breakUntil_ >= now();
}

const World::FrameRecord* World::lastFrame(const QByteArray& text) const {
    // Searched from the newest back, so a repeated text gives its latest record. The pointer is
    // good only until the next frame is recorded, which may move or remove entries.
    for (qsizetype i = frames_.size() - 1; i >= 0; --i)
        if (frames_[i].text == text)
            return &frames_[i];
    return nullptr;
}

// ---- the idle screen -------------------------------------------------------------------------

bool World::pollRunning() const {
    BrontixSerialV3_07_MDC1& link = rig_->link();
    // Between a queued acknowledged command and its answer the poll waits for the queue.
    const bool timer =
        LinkTestAccess::timer(link, QStringLiteral("timerStatusUpdate")).isActive() ||
        link.queuedMessages() > 0;
    return link.StatusUpdateEnable() && LinkTestAccess::pollRelease(link) && timer;
}

bool World::idle() const {
    ctrMendoraConsole& console = rig_->console();
    const ConsoleState& s = console.state();
    // Idle needs both ends to agree: the console's mode and last phase here, the generator's own
    // power and phase at the end. A phase change not yet received therefore keeps the screen from
    // counting as idle.
    if (s.ConsoleMode != 2 || s.LastPhase != 2 || rig_->link().TempUserMode() ||
        console.errorDisplayed())
        return false;
    for (const char* name : {"cmbReadExposureCounters", "cmbConfiguration",
                             "cmbManualCalibration", "cmbAutocalibration"}) {
        const QWidget* b = resolve(QString::fromLatin1(name));
        if (!b || !b->isVisible() || !b->isEnabled())
            return false;
    }
    // The close button must also carry its usual caption, since being enabled does not show that
    // it would still close the program.
    const QWidget* close = resolve(QStringLiteral("cmbClose"));
    if (!close || !close->isEnabled() || ui::text(close) != console.captions().scmbClose)
        return false;
    // The technician's own screens over the idle one: the counters and the positioners.
    for (const char* name : {"fraExposureCounters", "fraVexa", "fraRemote"})
        if (resolve(QString::fromLatin1(name))->isVisible())
            return false;
    // Catches any open panel directly on the console without naming it, so a panel added later is
    // covered as long as its kind is Panel.
    for (const QWidget* child : console.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ui::kindOf(child) == ui::Kind::Panel && child->isVisible())
            return false;
    const sim::GeneratorSimulator& g = rig_->generator();
    return pollRunning() && g.state().power == sim::Power::On && g.phase() == 2;
}

} // namespace chaos
