#include "wire_rig.h"

#include "platform/platform.h"
#include "support/acknowledging_line.h"

namespace flowtest {

WireRig::WireRig() {
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
    Platform p;
    p.clock = &clock_;
    p.serial = &serial_;
    p.ini = &ini_;
    p.settings = &store_;
    p.messages = &messages_;
    p.programDir = home_.path();
    model_ = std::make_unique<GeneratorModel>(p);
    link_ = std::make_unique<console::ModelLink>(*model_);
    flow_ = std::make_unique<console::ConsoleFlow>(clock_, trace_, *link_, screen_);
    flow_->listenTo(*model_->events());
    QObject::connect(flow_.get(), &console::ConsoleFlow::Goodbye, flow_.get(),
                     [this] { ++goodbyes_; });
    flow_->counters().setUpExposureCounterScreen();
}

WireRig::~WireRig() {
    flow_.reset();
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
}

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
    serial_.clearWrites();
}

void WireRig::advanceAnswering(qint64 ms) {
    advanceAcknowledging(clock_, serial_, ms);
}

void WireRig::click(Control c) {
    flow_->pressed(c);
    flow_->released(c);
    flow_->pressEnded(c);
    flow_->clicked(c);
}

QList<WireRig::Frame> WireRig::commandFrames() const {
    QList<Frame> out;
    for (const FakeSerialPort::Write& w : serial_.writes()) {
        QByteArray b = w.bytes;
        if (b.endsWith("\r\n\x03"))
            b.chop(3);
        if (b != "ST" && b != "HU")
            out.append({w.time, b});
    }
    return out;
}

QList<QByteArray> WireRig::commands() const {
    QList<QByteArray> out;
    for (const Frame& f : commandFrames())
        out.append(f.text);
    return out;
}

} // namespace flowtest
