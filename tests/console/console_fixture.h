#pragma once

#include "console/mendora_console.h"
#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "support/temp_home.h"

#include <QList>
#include <QWidget>

#include <memory>

// Reaches the console's state where no public way sets it up yet.
class ConsoleTestAccess {
public:
    static ConsoleState& state(ctrMendoraConsole& c) { return c.flow_->state(); }
};

// A console with its link control and panel on a virtual clock and a fake serial port, hosted in
// a window of the designed size, in a program directory of its own. The test plays the
// generator: reply("ST2") sends a line; written() lists the frames the link wrote, with times.
class ConsoleFixture {
public:
    struct Frame {
        qint64 time;
        QByteArray text;
        bool operator==(const Frame&) const = default;
    };

    using Files = QList<std::pair<QString, QByteArray>>;

    // Files to put in the program directory before the console is built ("temp.ini", ...).
    // A trace, when given, hears what the console and its link control do.
    explicit ConsoleFixture(const Files& files = {}, const QString& commandLine = QString(),
                            TraceSink* trace = nullptr);
    ~ConsoleFixture();
    ConsoleFixture(const ConsoleFixture&) = delete;
    ConsoleFixture& operator=(const ConsoleFixture&) = delete;

    ctrMendoraConsole& console() { return *console_; }
    BrontixSerialV3_07_MDC1& link() { return *console_->BrontixSerial(); }
    BrontixSerialEvents& events() { return *console_->BrontixSerial()->events(); }
    QWidget& host() { return host_; }
    VirtualClock& clock() { return clock_; }
    FakeSerialPort& serial() { return serial_; }
    RecordingMessageBoxes& messages() { return messages_; }
    TempHome& home() { return home_; }

    // Opens the port and shows the console, as the main window does at start-up.
    void start();
    void advance(qint64 ms) { clock_.advance(ms); }
    // Moves time on while the generator acknowledges every frame the link writes, as a
    // generator on a healthy line does.
    void advanceAnswering(qint64 ms);
    // The link's report of a generator phase, as its phase reply raises it.
    void phase(qint32 code) { emit events().GeneratorPhaseChange(code); }
    // Gives the console the size in pixels (the host window's inside).
    void resize(int width, int height);
    void reply(const QByteArray& line) { serial_.pushLine(line); }
    QList<Frame> written() const;
    QList<QByteArray> writtenTexts() const;
    // The frames written, without the status poll's "ST" and "HU".
    QList<Frame> commandFrames() const;
    QList<QByteArray> commands() const;
    void clearWritten() { serial_.clearWrites(); }

    // A control of the console by name. The positioner screens are built when first needed; a
    // look at one of their controls is such a need.
    template <class W = QWidget> W* control(const char* name) {
        const QString n = QString::fromLatin1(name);
        W* found = console_->findChild<W*>(n);
        if (!found && !console_->positionerScreensBuilt()) {
            console_->buildPositionerScreens();
            found = console_->findChild<W*>(n);
        }
        return found;
    }
    bool shown(const char* name) { return !control(name)->isHidden(); }
    bool enabled(const char* name);
    quint32 color(const char* name);
    QString text(const char* name);
    const Timer& timer(const char* name) { return *console_->timer(QString::fromLatin1(name)); }

    // Presses and releases a button with the mouse, as a finger would.
    void press(const char* name);
    void release(const char* name);
    void click(const char* name);

private:
    TempHome home_;
    VirtualClock clock_;
    FakeSerialPort serial_{&clock_};
    IniFile ini_;
    SettingsStore store_;
    RecordingMessageBoxes messages_;
    QWidget host_;
    ctrMendoraConsole* console_ = nullptr;
};
