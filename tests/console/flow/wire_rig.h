#pragma once

#include "console/flow/console_flow.h"
#include "console/flow/model_link.h"
#include "flow_rig.h"
#include "link/model/generator_model.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "platform/trace_sink.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

#include <memory>

// The sequences speaking through the generator model to a fake line, as the console does, with
// no window: the test plays the generator and reads the frames written, with their times.
namespace flowtest {

class WireRig {
public:
    struct Frame {
        qint64 time;
        QByteArray text;
        bool operator==(const Frame&) const = default;
    };

    WireRig();
    ~WireRig();

    console::ConsoleFlow& flow() { return *flow_; }
    GeneratorModel& model() { return *model_; }
    FakeSerialPort& serial() { return serial_; }
    RecordingScreen& screen() { return screen_; }
    VirtualClock& clock() { return clock_; }
    int goodbyes() const { return goodbyes_; }

    // Port opened and first shown, as the console starts.
    void start();
    // Started, the generator in Normal Operation and the refresh done; nothing written yet.
    void bringToIdle();
    void advance(qint64 ms) { clock_.advance(ms); }
    // Time goes on while the generator acknowledges every frame written.
    void advanceAnswering(qint64 ms);
    // The link's report of a phase, as its phase reply raises it.
    void phase(qint32 code) { emit model_->events()->GeneratorPhaseChange(code); }
    void click(Control c);
    // The frames written, without the status poll's "ST" and "HU".
    QList<Frame> commandFrames() const;
    QList<QByteArray> commands() const;

private:
    QTemporaryDir home_;
    VirtualClock clock_;
    FakeSerialPort serial_{&clock_};
    IniFile ini_;
    SettingsStore store_;
    RecordingMessageBoxes messages_;
    TraceSink trace_;
    std::unique_ptr<GeneratorModel> model_;
    std::unique_ptr<console::ModelLink> link_;
    RecordingScreen screen_;
    std::unique_ptr<console::ConsoleFlow> flow_;
    int goodbyes_ = 0;
};

} // namespace flowtest
