/*
 * Sets up the fake line that a generator model runs on, and reaches into the model's private
 * state. The base constructor writes the files and fills in the platform; only then does a derived
 * fixture build its model on it. Frames the model sends are read back from the fake port.
 */
#include "support/model_fixture.h"

#include <stdexcept>

Timer& ModelTestAccess::timerOf(GeneratorModel& m, const QString& name) {
    // Pointers that are null are skipped; an unknown name throws rather than returning nothing.
    for (Timer* t :
         {&m.engine_.transmitTimer(), &m.engine_.waitAfterRxTimer(), m.timerStatusUpdate.get(),
          m.tmrBlink.get(), m.tmrAutoRepeat.get(), m.tmrAutorepFlKVP.get(), m.tmrConfirm.get(),
          m.tmrDismiss.get(), &m.engine_.reopenTimer(), m.tmrWarning.get(), m.tmrBlinking.get(),
          m.tmrBlinkingOff.get()})
        if (t && t->name() == name)
            return *t;
    throw std::out_of_range(name.toStdString());
}

QList<MessageRecord> ModelTestAccess::queuedOf(const GeneratorModel& m) {
    QList<MessageRecord> out;
    const SendQueue& q = m.transmit_.queue;
    // Walks the ring from its head: with head at Capacity - 1 and two records queued, it reads the
    // last slot, then slot 0.
    for (int i = 0, at = q.head; i < q.count; ++i, at = (at + 1) % SendQueue::Capacity)
        out.append(q.ring[at]);
    return out;
}

void ModelTestAccess::clearQueueOf(GeneratorModel& m) {
    m.transmit_.queue.clear();
    m.transmit_.immediatePending = false;
    m.engine_.transmitTimer().stop();
}

LineFixture::LineFixture(const Files& files, const QString& commandLine, TraceSink* trace) {
    for (const auto& [name, contents] : files)
        home_.write(name, contents);
    // Each fixture gets a store of its own.
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
    // The platform holds addresses of the fixture's own members, so it must not be used after the
    // fixture is gone.
    platform_.clock = &clock_;
    platform_.serial = &serial_;
    platform_.ini = &ini_;
    platform_.settings = &store_;
    platform_.messages = &messages_;
    platform_.programDir = home_.path();
    platform_.commandLine = commandLine;
    platform_.trace = trace;
}

LineFixture::~LineFixture() {
    store_.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
}

QList<LineFixture::Frame> LineFixture::written() const {
    QList<Frame> out;
    for (const FakeSerialPort::Write& w : serial_.writes()) {
        QByteArray b = w.bytes;
        // "ST\r\n\x03" is listed as "ST"; a write without that full ending stays whole.
        if (b.endsWith("\r\n\x03"))
            b.chop(3);
        out.append({w.time, b});
    }
    return out;
}

ModelFixture::ModelFixture(const Files& files, const QString& commandLine, TraceSink* trace)
    : LineFixture(files, commandLine, trace), model_(std::make_unique<GeneratorModel>(platform())) {
}

ModelFixture::~ModelFixture() = default;
