#pragma once

#include "line_tap.h"

#include "app/frm_main.h"
#include "console/mendora_console.h"
#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/memory_serial_pair.h"
#include "platform/settings_store.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "sim/generator_simulator.h"
#include "sim/trace_replay.h"
#include "support/temp_home.h"
#include "trace/trace_recorder.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

// The whole console with its link control and panel, wired through an in-memory serial line to
// the generator simulator, on the virtual clock: a technician's session end to end, in
// microseconds. Scenarios drive the console's buttons and the simulator's controls and end by
// checking that the simulator recorded no protocol violation.
class GeneratorRig {
public:
    using Files = QList<std::pair<QString, QByteArray>>;

    struct Options {
        Files files; // put into the program directory first ("temp.ini", ...)
        QString commandLine;
        sim::SimulatorOptions generator = fastGenerator();
        bool powered = false; // the generator is already on when the console starts
        bool tapLine = false; // keep what the console reads (line())
        // Record the visit's trace into this folder (recorder()).
        QString traceFolder;
        // Play this trace's generator side instead of simulating a generator (replay()); the
        // rig then has no generator().
        const std::vector<trace::Event>* replay = nullptr;
        // Hears what the console and its link do, when there is no recorded trace.
        TraceSink* trace = nullptr;
        // The console in the program's own main window, started as the program starts it
        // (its Mendora.ini and command line read), rather than in a plain host widget.
        bool mainWindow = false;
    };

    // A generator that answers within a few milliseconds and powers up in a few seconds.
    static sim::SimulatorOptions fastGenerator();

    GeneratorRig();
    explicit GeneratorRig(const Options& options);
    ~GeneratorRig();
    GeneratorRig(const GeneratorRig&) = delete;
    GeneratorRig& operator=(const GeneratorRig&) = delete;

    ctrMendoraConsole& console() { return *console_; }
    BrontixSerialV3_07_MDC1& link() { return *console_->BrontixSerial(); }
    BrontixSerialEvents& events() { return *link().events(); }
    sim::GeneratorSimulator& generator() { return *generator_; }
    trace::Recorder* recorder() { return recorder_.get(); }
    sim::TraceReplay* replay() { return replay_.get(); }
    VirtualClock& clock() { return clock_; }
    // The in-memory cable between the console and the simulator.
    MemorySerialPair& cable() { return pair_; }
    RecordingMessageBoxes& messages() { return messages_; }
    TempHome& home() { return home_; }
    // The window the console lives in.
    QWidget& host() { return window_ ? static_cast<QWidget&>(*window_) : host_; }
    frmMain* mainWindow() { return window_.get(); }

    // Opens the port, names the error description file and shows the console, as the main
    // window does at start-up.
    void start();
    void advance(qint64 ms) { clock_.advance(ms); }
    // Advances in steps of 10 ms until done() holds, for at most maxMs; returns done().
    bool advanceUntil(const std::function<bool()>& done, qint64 maxMs);
    // Powers the generator up and waits until the console is idle with its mode buttons enabled.
    void powerUpToIdle();
    // True once the console shows Normal Operation with its mode buttons usable.
    bool idle();

    // A control of the console (or of its link control's panel) by name.
    template <class W = QWidget> W* control(const char* name) {
        return console_->findChild<W*>(QString::fromLatin1(name));
    }
    bool shown(const char* name) { return !control(name)->isHidden(); }
    // The pop-up panel the console shows under that name ("SelWSCal", ...), or nullptr once it
    // has been removed; and a control on it.
    QWidget* panel(const char* name) {
        return console_->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    template <class W = QWidget> W* panelControl(const char* panelName, const char* name) {
        QWidget* p = panel(panelName);
        return p ? p->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    bool enabled(const char* name);
    quint32 color(const char* name);
    QString text(const char* name);

    // The technician's finger on a console button or any other widget.
    void press(const char* name);
    void release(const char* name);
    void click(const char* name);
    void press(QWidget* w);
    void release(QWidget* w);
    void click(QWidget* w);

    // What the console read from the line, when the rig was built with tapLine.
    const LineTap* line() const { return tap_.get(); }

    // What the simulator found wrong in the console's traffic, as readable lines.
    QStringList violations() const;
    // Every command the console sent (polls "ST" and "HU" left out), in order.
    const QList<QByteArray>& commands() const { return commands_; }
    void clearCommands() { commands_.clear(); }

private:
    void build(const Options& options);

    TempHome home_;
    VirtualClock clock_;
    MemorySerialPair pair_{&clock_};
    IniFile ini_;
    SettingsStore store_;
    RecordingMessageBoxes messages_;
    std::unique_ptr<LineTap> tap_;
    std::unique_ptr<sim::GeneratorSimulator> generator_;
    std::unique_ptr<sim::TraceReplay> replay_;
    std::unique_ptr<trace::Recorder> recorder_;
    QWidget host_;
    std::unique_ptr<frmMain> window_;
    ctrMendoraConsole* console_ = nullptr;
    QList<QByteArray> commands_;
};
