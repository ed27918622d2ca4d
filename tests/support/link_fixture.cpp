#include "support/link_fixture.h"

#include <stdexcept>

Timer& LinkTestAccess::timer(BrontixSerialV3_07_MDC1& link, const QString& name) {
    for (Timer* t : {&link.model_.engine_.transmitTimer(), &link.model_.engine_.waitAfterRxTimer(),
                     link.model_.timerStatusUpdate.get(), link.model_.tmrBlink.get(), link.model_.tmrAutoRepeat.get(),
                     link.model_.tmrAutorepFlKVP.get(), link.model_.tmrConfirm.get(), link.model_.tmrDismiss.get(),
                     &link.model_.engine_.reopenTimer()})
        if (t && t->name() == name)
            return *t;
    for (Timer* t : {link.model_.tmrWarning.get(), link.model_.tmrBlinking.get(), link.model_.tmrBlinkingOff.get()})
        if (t && t->name() == name)
            return *t;
    throw std::out_of_range(name.toStdString());
}

QList<MessageRecord> LinkTestAccess::queued(const BrontixSerialV3_07_MDC1& link) {
    QList<MessageRecord> out;
    const SendQueue& q = link.model_.transmit_.queue;
    for (int i = 0, at = q.head; i < q.count; ++i, at = (at + 1) % SendQueue::Capacity)
        out.append(q.ring[at]);
    return out;
}

LinkFixture::LinkFixture(const Files& files, const QString& commandLine, TraceSink* trace) {
    for (const auto& [name, contents] : files)
        home_.write(name, contents);
    // Each fixture gets a store of its own.
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
    Platform p;
    p.clock = &clock_;
    p.serial = &serial_;
    p.ini = &ini_;
    p.settings = &store_;
    p.messages = &messages_;
    p.programDir = home_.path();
    p.commandLine = commandLine;
    p.trace = trace;
    link_ = std::make_unique<BrontixSerialV3_07_MDC1>(p);
}

LinkFixture::~LinkFixture() {
    link_.reset();
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
}

void LinkFixture::open() {
    link_->setPortOpen(true);
}

QList<LinkFixture::Frame> LinkFixture::written() const {
    QList<Frame> out;
    for (const FakeSerialPort::Write& w : serial_.writes()) {
        QByteArray b = w.bytes;
        if (b.endsWith("\r\n\x03"))
            b.chop(3);
        out.append({w.time, b});
    }
    return out;
}
