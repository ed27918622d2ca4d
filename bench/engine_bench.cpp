#include "alloc_counter.h"

#include "link/engine/link_engine.h"
#include "platform/serial_port.h"
#include "platform/testing/virtual_clock.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <iterator>

// The protocol engine alone, without the link control, its model or any widget: no application
// object, no window system. The host does nothing with what it hears, so the receiver's byte
// loop, the dispatcher's longest-key search and the transmitter carry the cost.
namespace {

// Hands the engine a stream as it lies in memory: a read costs no copy and no allocation, so
// whatever allocates during a round is the engine's.
class StreamPort final : public SerialPort {
public:
    void open() override { open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int lastEvent() const override { return ReceiveEvent; }
    int bytesWaiting() const override { return static_cast<int>(waiting_.size()); }
    QByteArray read(int maxBytes) override {
        const QByteArrayView out = waiting_.first(std::min<qsizetype>(maxBytes, waiting_.size()));
        waiting_ = waiting_.sliced(out.size());
        return QByteArray::fromRawData(out.data(), out.size());
    }
    void write(const QByteArray& bytes) override { written_ += bytes.size(); }
    QString lastError() const override { return QString(); }
    QString deviceName() const override { return QString(); }

    void push(QByteArrayView bytes) {
        waiting_ = bytes;
        emit notification(ReceiveEvent);
    }

private:
    QByteArrayView waiting_;
    bool open_ = false;
    qint64 written_ = 0;
};

class IdleHost final : public LinkEngine::Host {
public:
    quint64 replies = 0;
    void reply(LinkEngine::ReplySlot, QByteArrayView) override { ++replies; }
    void lineHeard() override {}
    qint32 phaseMask() const override { return 0; }
    bool autoRepeatRunning() const override { return false; }
    void wrongPhase(QByteArrayView) override {}
    void cineKvpChanged(int) override {}
    void dsiMsChanged(int) override {}
    void restartStatusPoll() override {}
    void enableStatusPoll(bool) override {}
    void lineSettingsChanged() override {}
    void portOpened() override {}
    void portOpenFailed(bool) override {}
    void portClosed() override {}
    void portLost() override {}
    void debugTextChanged() override {}
};

struct Rig {
    VirtualClock clock;
    StreamPort serial;
    IdleHost host;
    LinkEngine engine{platform(), host};

    Rig() {
        engine.buildOwnTable();
        engine.ControlMensajes();
        engine.addURSEntry();
        for (const char* key : {"PDK", "URS"})
            engine.AddParentMessage(nullptr, QStringLiteral("console"), QString::fromLatin1(key),
                                    [](const QString&) {});
        engine.setPortOpen(true);
    }
    Platform platform() {
        Platform p;
        p.clock = &clock;
        p.serial = &serial;
        return p;
    }
};

// What a generator says in a busy second: status and heat, technique values and displays,
// acknowledgements, warnings (the stream of link_bench's ReceivePath).
const char* const Traffic[] = {
    "ST2",    "HE25",    "AK",      "KV81", "KVS 81", "MA200",  "MAS200",  "MS100",
    "MSS100", "MX020.0", "MXS20.0", "FO11", "FO20",   "TM2",    "WN0",     "DL0",
    "PR1",    "XR0",     "AK",      "HE26", "ST2",    "FLK075", "FLMA125", "BR050",
};

QByteArray trafficStream(int lines) {
    QByteArray out;
    for (int i = 0; i < lines; ++i) {
        out.append(Traffic[i % std::size(Traffic)]);
        out.append(i % 3 ? "\r\x03" : "\r\n");
    }
    return out;
}

// Acknowledgements and lines no table knows (the stream of link_bench's ReceiveEngineOnly).
QByteArray acksAndUnknown(int lines) {
    QByteArray out;
    for (int i = 0; i < lines; ++i)
        out.append(i % 2 ? "AK\r\x03" : "QZ1234\r\x03");
    return out;
}

// Long lines: a 300-byte reply in each chunk, so the search for terminators carries the cost.
QByteArray longLines(int lines) {
    QByteArray out;
    for (int i = 0; i < lines; ++i)
        out.append("VR" + QByteArray(300, static_cast<char>('0' + i % 10)) + "\r\x03");
    return out;
}

void run(benchmark::State& state, const QByteArray& stream, int lines) {
    Rig rig;
    rig.serial.push(stream); // warm up: buffers reach their steady size
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        const std::uint64_t before = alloc_counter::count();
        rig.serial.push(stream);
        allocs += alloc_counter::count() - before;
    }
    benchmark::DoNotOptimize(rig.host.replies);
    const double bytes = double(stream.size()) * double(state.iterations());
    const double total = double(lines) * double(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["ns_per_line"] =
        benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_line"] = double(allocs) / total;
}

void EngineReceiveTraffic(benchmark::State& state) {
    run(state, trafficStream(20000), 20000);
}
BENCHMARK(EngineReceiveTraffic)->Unit(benchmark::kMillisecond);

void EngineReceiveAcksAndUnknown(benchmark::State& state) {
    run(state, acksAndUnknown(20000), 20000);
}
BENCHMARK(EngineReceiveAcksAndUnknown)->Unit(benchmark::kMillisecond);

void EngineReceiveLongLines(benchmark::State& state) {
    run(state, longLines(2000), 2000);
}
BENCHMARK(EngineReceiveLongLines)->Unit(benchmark::kMillisecond);

// One message queued and the transmit tick that writes it.
void EngineSendAndTransmit(benchmark::State& state) {
    Rig rig;
    const QByteArray text = QByteArrayLiteral("KV+");
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        const std::uint64_t before = alloc_counter::count();
        rig.engine.queueMessage(text, AllPhases, false, 350, false);
        rig.clock.advance(350);
        allocs += alloc_counter::count() - before;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_message"] = double(allocs) / double(state.iterations());
}
BENCHMARK(EngineSendAndTransmit);

} // namespace

BENCHMARK_MAIN();
