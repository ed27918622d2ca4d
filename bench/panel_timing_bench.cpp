// Holds kVp Up for 6 s on the real Qt event loop and measures, for every frame written to the
// port, how far it left from the moment the press-and-hold timing says it is due.
//
// Due times, from the press: the step sent at press (0 ms), "KV+" at 400, 800, ..., 4000 ms and
// "KV++" at 4400, 4900, 5400, 5900 ms are queued then; each is written one message time-out
// (350 ms) after it was queued, since the queue is empty in between.
//
//   build/bench/panel_timing_bench [runs]

#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/qt_clock.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int HoldMs = 6000;
constexpr int TailMs = 1000;
constexpr double MessageTimeoutMs = 350;

// Time stamps for the fake port in microseconds of wall-clock time. Only now() is used by the
// port; timers come from the real clock.
class MicrosecondStamps final : public Clock {
public:
    std::unique_ptr<Timer> createTimer(const QString& name) override {
        return clock_.createTimer(name);
    }
    qint64 now() const override { return elapsed_.nsecsElapsed() / 1000; }
    void processPendingEvents() override { clock_.processPendingEvents(); }
    void restart() { elapsed_.start(); }

private:
    QtClock clock_;
    QElapsedTimer elapsed_;
};

struct Write {
    double dueMs;
    double atMs;
    QByteArray text;
};

std::vector<double> dueOffsets() {
    std::vector<double> due{0};
    for (int i = 1; i <= 10; ++i)
        due.push_back(400.0 * i);
    for (double t = 4400; t < HoldMs; t += 500)
        due.push_back(t);
    return due;
}

std::vector<Write> holdOnce() {
    QTemporaryDir dir;
    QtClock clock;
    MicrosecondStamps stamps;
    FakeSerialPort serial(&stamps);
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes boxes;
    Platform platform{&clock, &serial, &ini, &store, &boxes, dir.path(), QString()};
    BrontixSerialV3_07_MDC1 link(platform);
    link.setPortOpen(true);

    QEventLoop loop;
    // Let the port's opening settle before the press.
    QTimer::singleShot(200, Qt::PreciseTimer, &loop, [&] {
        serial.clearWrites();
        stamps.restart();
        link.KVPUpMouseDown();
        QTimer::singleShot(HoldMs, Qt::PreciseTimer, &loop, [&] { link.KVPUpMouseUp(); });
        QTimer::singleShot(HoldMs + TailMs, Qt::PreciseTimer, &loop, [&] { loop.quit(); });
    });
    loop.exec();

    const std::vector<double> due = dueOffsets();
    std::vector<Write> out;
    std::size_t k = 0;
    for (const FakeSerialPort::Write& w : serial.writes()) {
        QByteArray text = w.bytes;
        text.chop(3); // CR, LF, ETX
        if (!text.startsWith("KV"))
            continue;
        const double dueMs = k < due.size() ? due[k] + MessageTimeoutMs : NAN;
        out.push_back({dueMs, w.time / 1000.0, text});
        ++k;
    }
    return out;
}

double median(std::vector<double> v) {
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::size_t expected = dueOffsets().size();

    std::vector<double> runMedians;
    std::vector<double> runWorsts;
    for (int run = 1; run <= runs; ++run) {
        const std::vector<Write> writes = holdOnce();
        std::vector<double> deviations;
        for (const Write& w : writes)
            if (!std::isnan(w.dueMs))
                deviations.push_back(std::abs(w.atMs - w.dueMs));
        const double worst =
            deviations.empty() ? NAN : *std::max_element(deviations.begin(), deviations.end());
        const double med = median(deviations);
        std::printf("run %d: %zu kVp frames (expected %zu), deviation median %.3f ms, worst "
                    "%.3f ms\n",
                    run, writes.size(), expected, med, worst);
        if (run == 1)
            for (const Write& w : writes)
                std::printf("  %-5s due %7.1f ms  written %9.3f ms  (%+.3f)\n", w.text.constData(),
                            w.dueMs, w.atMs, w.atMs - w.dueMs);
        if (writes.size() != expected) {
            std::fprintf(stderr, "unexpected number of kVp frames\n");
            return 1;
        }
        runMedians.push_back(med);
        runWorsts.push_back(worst);
    }
    std::printf("over %d runs: median of medians %.3f ms, median of worsts %.3f ms, worst %.3f "
                "ms\n",
                runs, median(runMedians), median(runWorsts),
                *std::max_element(runWorsts.begin(), runWorsts.end()));
    return 0;
}
