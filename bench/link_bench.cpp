#include "alloc_counter.h"

#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "trace/trace_recorder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

// What a generator says in a busy second: status and heat, technique values and displays,
// acknowledgements, warnings.
const char* const Traffic[] = {
    "ST2",    "HE25",    "AK",      "KV81", "KVS 81", "MA200",  "MAS200",  "MS100",
    "MSS100", "MX020.0", "MXS20.0", "FO11", "FO20",   "TM2",    "WN0",     "DL0",
    "PR1",    "XR0",     "AK",      "HE26", "ST2",    "FLK075", "FLMA125", "BR050",
};

QByteArray makeStream(int lines) {
    QByteArray out;
    for (int i = 0; i < lines; ++i) {
        out.append(Traffic[i % std::size(Traffic)]);
        out.append(i % 3 ? "\r\x03" : "\r\n");
    }
    return out;
}

struct Rig {
    QTemporaryDir dir;
    VirtualClock clock;
    FakeSerialPort serial{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes boxes;
    std::unique_ptr<trace::Recorder> recorder;
    std::unique_ptr<BrontixSerialV3_07_MDC1> link;

    // With a trace, as the program always has one: the recorder on this thread, the file
    // written on the writer's. Shown, the control has its panel built and on the screen, which
    // then shows what each read changed.
    explicit Rig(bool traced = false, bool shown = false) {
        Platform p{&clock, &serial, &ini, &store, &boxes, dir.path(), QString()};
        if (traced) {
            trace::Recorder::Options o;
            o.folder = dir.filePath(QStringLiteral("traces"));
            recorder = std::make_unique<trace::Recorder>(&clock, o);
            p.trace = recorder.get();
        }
        link = std::make_unique<BrontixSerialV3_07_MDC1>(p);
        link->setPortOpen(true);
        if (shown)
            link->show();
    }
};

// Every round's lines: the time each took and the allocations each made.
void countPerLine(benchmark::State& state, int lines, std::uint64_t allocs) {
    const double all = double(lines) * double(state.iterations());
    state.counters["ns_per_line"] =
        benchmark::Counter(all, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_line"] = double(allocs) / all;
}

void ReceivePath(benchmark::State& state) {
    Rig rig(state.range(0) != 0, state.range(1) != 0);
    const int lines = 20000;
    const QByteArray stream = makeStream(lines);
    rig.serial.push(stream); // warm up: buffers reach their steady size
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        const std::uint64_t before = alloc_counter::count();
        rig.serial.push(stream);
        allocs += alloc_counter::count() - before;
        // Keep the status poll from growing its own queue between rounds.
        rig.clock.advance(1);
    }
    const double bytes = double(stream.size()) * state.iterations();
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["allocs_per_byte"] = double(allocs) / bytes;
    countPerLine(state, lines, allocs);
}
// The first argument: 0 without a trace, 1 with the trace the program always keeps. The second:
// 0 the panel never shown (not built), 1 the panel shown.
BENCHMARK(ReceivePath)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);

// The same stream one line a read, as a slow line delivers it: with the panel shown, each read
// also shows what it changed. 0 the panel never shown, 1 shown.
void ReceivePerRead(benchmark::State& state) {
    Rig rig(false, state.range(0) != 0);
    const int lines = 20000;
    const QByteArray stream = makeStream(lines);
    QList<QByteArray> reads;
    for (qsizetype at = 0; at < stream.size();) {
        qsizetype end = at;
        while (end < stream.size() && stream[end] != '\x03' && stream[end] != '\n')
            ++end;
        reads.append(stream.mid(at, end + 1 - at));
        at = end + 1;
    }
    for (const QByteArray& r : reads)
        rig.serial.push(r);
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        const std::uint64_t before = alloc_counter::count();
        for (const QByteArray& r : reads)
            rig.serial.push(r);
        allocs += alloc_counter::count() - before;
        rig.clock.advance(1);
    }
    const double bytes = double(stream.size()) * state.iterations();
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    countPerLine(state, lines, allocs);
}
BENCHMARK(ReceivePerRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One kind of reply at a time, the same line again and again as a generator repeats itself
// between changes: what each handler costs and allocates when it has nothing new to show.
void ReceiveOneReply(benchmark::State& state) {
    Rig rig(false, state.range(1) != 0);
    const char* const reply = Traffic[state.range(0)];
    state.SetLabel(reply);
    QByteArray stream;
    const int lines = 2000;
    for (int i = 0; i < lines; ++i)
        stream.append(reply).append("\r\x03");
    rig.serial.push(stream);
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        const std::uint64_t before = alloc_counter::count();
        rig.serial.push(stream);
        allocs += alloc_counter::count() - before;
        rig.clock.advance(1);
    }
    countPerLine(state, lines, allocs);
}
BENCHMARK(ReceiveOneReply)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(Traffic) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The engine alone: acknowledgements and lines no table knows, so the receiver's byte loop and
// the longest-key search carry the cost, not the model behind them.
void ReceiveEngineOnly(benchmark::State& state) {
    Rig rig;
    QByteArray stream;
    const int lines = 20000;
    for (int i = 0; i < lines; ++i)
        stream.append(i % 2 ? "AK\r\x03" : "QZ1234\r\x03");
    rig.serial.push(stream);
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        const std::uint64_t before = alloc_counter::count();
        rig.serial.push(stream);
        allocs += alloc_counter::count() - before;
    }
    const double bytes = double(stream.size()) * state.iterations();
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["allocs_per_byte"] = double(allocs) / bytes;
}
BENCHMARK(ReceiveEngineOnly)->Unit(benchmark::kMillisecond);

void SendAndTransmit(benchmark::State& state) {
    Rig rig;
    std::uint64_t allocs = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        const std::uint64_t before = alloc_counter::count();
        rig.link->SendMessage(QStringLiteral("KV+"), AllPhases);
        rig.clock.advance(350);
        allocs += alloc_counter::count() - before;
        if (++n % 4096 == 0)
            rig.serial.clearWrites();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_message"] = double(allocs) / double(state.iterations());
}
BENCHMARK(SendAndTransmit);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
