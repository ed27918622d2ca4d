/*
 * Builds the flow on a real model link and drives it by simulated time and hand-raised phases,
 * then filters the written frames down to the commands a test compares.
 */
#include "wire_rig.h"

#include "support/acknowledging_line.h"

namespace flowtest {

// flow_ is declared last, so the link, trace and screen handed to it exist first and outlive it.
WireRig::WireRig()
    : link_(std::make_unique<console::ModelLink>(model())),
      flow_(std::make_unique<console::ConsoleFlow>(clock(), trace_, *link_, screen_)) {
    flow_->listenTo(*events());
    QObject::connect(flow_.get(), &console::ConsoleFlow::Goodbye, flow_.get(),
                     [this] { ++goodbyes_; });
    flow_->counters().setUpExposureCounterScreen();
}

WireRig::~WireRig() = default;

void WireRig::start() {
    flow_->startup().PortOpen(true);
    flow_->startup().firstShow();
}

void WireRig::bringToIdle() {
    start();
    advance(3000);
    phase(1);
    phase(2);
    advanceAnswering(15000);
    // Drops the start-up traffic, so commands() afterwards starts from an empty record.
    clearWritten();
}

void WireRig::advanceAnswering(qint64 ms) {
    advanceAcknowledging(clock(), serial(), ms);
}

void WireRig::click(Control c) {
    flow_->pressed(c);
    flow_->released(c);
    flow_->pressEnded(c);
    flow_->clicked(c);
}

QList<WireRig::Frame> WireRig::commandFrames() const {
    QList<Frame> out;
    for (const Frame& f : written())
        if (f.text != "ST" && f.text != "HU")
            out.append(f);
    return out;
}

QList<QByteArray> WireRig::commands() const {
    QList<QByteArray> out;
    for (const Frame& f : commandFrames())
        out.append(f.text);
    return out;
}

} // namespace flowtest
