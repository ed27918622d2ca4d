#pragma once

#include "console/flow/console_flow.h"
#include "console/flow/model_link.h"
#include "flow_rig.h"
#include "platform/trace_sink.h"
#include "support/model_fixture.h"

#include <QByteArray>
#include <QList>

#include <memory>

// The sequences speaking through the generator model to a fake line, as the console does, with
// no window: the model's own fixture gives the line, the test plays the generator and reads the
// frames written, with their times.
namespace flowtest {

class WireRig : public ModelFixture {
public:
    WireRig();
    ~WireRig() override;

    console::ConsoleFlow& flow() { return *flow_; }
    RecordingScreen& screen() { return screen_; }
    int goodbyes() const { return goodbyes_; }

    // Port opened and first shown, as the console starts.
    void start();
    // Started, the generator in Normal Operation and the refresh done; nothing written yet.
    void bringToIdle();
    // Time goes on while the generator acknowledges every frame written.
    void advanceAnswering(qint64 ms);
    // The link's report of a phase, as its phase reply raises it.
    void phase(qint32 code) { emit events()->GeneratorPhaseChange(code); }
    void click(Control c);
    // The frames written, without the status poll's "ST" and "HU".
    QList<Frame> commandFrames() const;
    QList<QByteArray> commands() const;

private:
    TraceSink trace_;
    std::unique_ptr<console::ModelLink> link_;
    RecordingScreen screen_;
    std::unique_ptr<console::ConsoleFlow> flow_;
    int goodbyes_ = 0;
};

} // namespace flowtest
