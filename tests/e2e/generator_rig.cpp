/*
 * Puts a console, a simulated or replayed generator and the in-memory line between them on one
 * virtual clock, and lets tests work the controls by name. build() prepares the files, the
 * generator side and the optional recorder and tap before it creates the console, which receives
 * them through Platform. start() then opens the port and shows the console, and tests move the
 * session on by advancing the clock. Commands reaching the simulator gather in commands_ until a
 * test clears them.
 */
#include "generator_rig.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QTest>

sim::SimulatorOptions GeneratorRig::fastGenerator() {
    sim::SimulatorOptions o;
    // Only the latency is set; the other options keep the simulator's defaults.
    o.responseLatencyMs = 5;
    return o;
}

GeneratorRig::GeneratorRig() {
    build(Options{});
}

GeneratorRig::GeneratorRig(const Options& options) {
    build(options);
}

void GeneratorRig::build(const Options& options) {
    for (const auto& [name, contents] : options.files)
        home_.write(name, contents);
    // Removed here and again in the destructor, so that settings saved under this section do not
    // carry over from one rig to the next.
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
    if (options.replay) {
        replay_ =
            std::make_unique<sim::TraceReplay>(&clock_, pair_.simulatorEnd(), *options.replay);
        replay_->start();
    } else {
        generator_ = std::make_unique<sim::GeneratorSimulator>(&clock_, pair_.simulatorEnd(),
                                                               options.generator);
        QObject::connect(generator_.get(), &sim::GeneratorSimulator::received, generator_.get(),
                         [this](const QByteArray& text) {
                             // Status polls would otherwise fill the list and spoil checks on the
                             // first command or on an empty list.
                             if (text != "ST" && text != "HU")
                                 commands_.append(text);
                         });
        if (options.powered)
            generator_->startPowered();
    }
    if (!options.traceFolder.isEmpty()) {
        trace::Recorder::Options o;
        o.folder = options.traceFolder;
        o.about.program = QStringLiteral("Mendora test");
        recorder_ = std::make_unique<trace::Recorder>(&clock_, o);
    }
    Platform p;
    p.clock = &clock_;
    if (options.tapLine)
        tap_ = std::make_unique<LineTap>(&clock_, pair_.consoleEnd());
    // With a tap the console reads through it, and the tap forwards to the same end of the pair.
    p.serial = tap_ ? static_cast<SerialPort*>(tap_.get()) : pair_.consoleEnd();
    p.ini = &ini_;
    p.settings = &store_;
    p.messages = &messages_;
    p.programDir = home_.path();
    p.commandLine = options.commandLine;
    // A recorder made for traceFolder takes precedence over a sink passed in the options.
    p.trace = recorder_ ? recorder_.get() : options.trace;
    if (options.mainWindow) {
        window_ = std::make_unique<frmMain>(p);
        console_ = window_->Mendora();
        // The window supplies its own console, so host_ stays unused and is never shown.
        return;
    }
    console_ = new ctrMendoraConsole(p, &host_);
    host_.resize(800, 600);
    console_->setGeometry(host_.rect());
}

GeneratorRig::~GeneratorRig() {
    // The console goes before the line and the simulator it talks to.
    delete console_;
    // A destroyed QObject leaves its parent's list of children, so the window or host_ does not
    // delete the console a second time.
    console_ = nullptr;
    window_.reset();
    // Finished only after the console is gone, because the console was given a pointer to this
    // recorder.
    if (recorder_)
        recorder_->finish();
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
}

void GeneratorRig::start() {
    if (window_) {
        window_->load();
        return;
    }
    console_->PortOpen(true);
    console_->IniErrorDescription(home_.file(QStringLiteral("error_info.txt")));
    host_.show();
}

bool GeneratorRig::advanceUntil(const std::function<bool()>& done, qint64 maxMs) {
    // The condition is tested before each step and once more at the end, so it must bear repeated
    // calls. A limit of 25 ms allows three steps, at 0, 10 and 20, and thus moves the clock by 30
    // ms.
    for (qint64 t = 0; t < maxMs && !done(); t += 10)
        clock_.advance(10);
    return done();
}

bool GeneratorRig::idle() {
    // Phase 2 is reached before the mode buttons are usable, so the button has to be checked as
    // well.
    return console_->state().ConsoleMode == 2 && console_->state().LastPhase == 2 &&
           enabled("cmbConfiguration");
}

void GeneratorRig::powerUpToIdle() {
    if (generator_ && !generator_->isPowered())
        generator_->powerUp();
    // Power-up, the refresh 5 s after Normal Operation and the mode buttons 10 s after that.
    advanceUntil([this] { return idle(); }, 60000);
}

bool GeneratorRig::enabled(const char* name) {
    return ui::enabledFlag(control(name));
}

quint32 GeneratorRig::color(const char* name) {
    return ui::backColor(control(name));
}

QString GeneratorRig::text(const char* name) {
    return ui::text(control(name));
}

void GeneratorRig::press(const char* name) {
    press(control(name));
}
void GeneratorRig::release(const char* name) {
    release(control(name));
}
void GeneratorRig::click(const char* name) {
    click(control(name));
}
void GeneratorRig::press(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton);
}
void GeneratorRig::release(QWidget* w) {
    QTest::mouseRelease(w, Qt::LeftButton);
}
void GeneratorRig::click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

QStringList GeneratorRig::violations() const {
    QStringList out;
    // A replay has no simulator to judge the traffic, so the list is empty.
    if (!generator_)
        return out;
    for (const sim::ProtocolViolation& v : generator_->violations())
        out << QStringLiteral("%1 in phase %2 at %3 ms: %4")
                   .arg(QString::fromLatin1(v.text))
                   .arg(v.phase)
                   .arg(v.time)
                   .arg(QString::fromLatin1(v.reason));
    return out;
}
