// Floods the link control with generator replies over a real pseudo-terminal and the production
// serial adapter, and checks that the program stays usable: the event loop keeps its timers on
// time, memory stays flat, and no reply is lost or reordered.
//
// The peer, on a thread of its own, writes numbered exposure counter replies ("TC0" followed by
// 1, 2, 3, ...) at a given multiple of the line's 1920 bytes per second; the link reports each
// one as an ExposureCounter event, which is checked against the number expected next. A 10 ms
// timer on the production clock measures how late the event loop serves it, and each read that
// brought a reply is timed from the reply's event to the panel's read-out showing it. Memory is
// the resident set, sampled every second.
//
//   build/bench/flood_bench [seconds] [rate multiple ...]     (default: 60 s, at 1 and 1000)
//   build/bench/flood_bench 60 1000 --debug-window --log        (debug window open, traffic log)

#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/qt_clock.h"
#include "platform/qt_serial_port.h"
#include "platform/settings_store.h"
#include "platform/testing/recording_message_boxes.h"
#include "ui/controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr double LineBytesPerSecond = 19200.0 / 10;
constexpr int TimerIntervalMs = 10;
constexpr long MaxGrowthKb = 4096;

long residentKb() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The generator's end: writes numbered replies at the given byte rate, in slices of a
// millisecond, and throws away what the link writes (its status poll).
class Peer {
public:
    Peer(int master, double bytesPerSecond) : master_(master), rate_(bytesPerSecond) {}
    void start() {
        thread_ = std::thread([this] { run(); });
    }
    void stop() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    qint64 linesSent() const { return sent_; }
    qint64 bytesSent() const { return bytes_; }

private:
    void run() {
        using clock = std::chrono::steady_clock;
        const auto t0 = clock::now();
        double bytesDue = 0;
        qint64 bytesWritten = 0;
        QByteArray pending;
        char sink[4096];
        while (!stop_) {
            while (::read(master_, sink, sizeof sink) > 0) {
            }
            const double elapsed = std::chrono::duration<double>(clock::now() - t0).count();
            bytesDue = elapsed * rate_;
            while (pending.size() < 65536 && bytesWritten + pending.size() < bytesDue) {
                pending += "TC0" + QByteArray::number(++next_) + "\r\x03";
            }
            if (!pending.isEmpty()) {
                const ssize_t n = ::write(master_, pending.constData(), size_t(pending.size()));
                if (n > 0) {
                    // Count whole lines only once they have left.
                    const QByteArrayView gone(pending.constData(), n);
                    sent_ += gone.count('\x03');
                    bytesWritten += n;
                    bytes_ = bytesWritten;
                    pending.remove(0, n);
                }
            }
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, pending.isEmpty() ? 1 : 0);
            if (pending.isEmpty())
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // What is still held back is never sent: its numbers are not counted.
    }

    int master_;
    double rate_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<qint64> sent_{0};
    std::atomic<qint64> bytes_{0};
    qint64 next_ = 0;
};

struct Result {
    double multiple = 0;
    qint64 sent = 0;
    qint64 received = 0;
    qint64 outOfOrder = 0;
    double worstLateMs = 0;
    double p99LateMs = 0;
    long rssStartKb = 0;
    long rssMaxKb = 0;
    long rssEndKb = 0;
    double bytesPerSecond = 0;
    // From a reply's event to the panel's read-out showing it, the worst and the 99th percentile
    // of the reads that brought one; and the reads after which the read-out showed another.
    double worstShownMs = 0;
    double p99ShownMs = 0;
    qint64 notShown = 0;
};

Result flood(double multiple, int seconds, bool debugWindow, bool log) {
    Result r;
    r.multiple = multiple;
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        std::exit(1);
    }
    termios t{};
    tcgetattr(master, &t);
    cfmakeraw(&t);
    tcsetattr(master, TCSANOW, &t);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    QTemporaryDir home;
    qputenv("MENDORA_COM1", name);
    QtClock clock;
    QtSerialPort serial;
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes boxes;
    Platform platform{&clock,
                      &serial,
                      &ini,
                      &store,
                      &boxes,
                      home.path(),
                      log ? QStringLiteral("-logFile") : QString()};
    BrontixSerialV3_07_MDC1 link(platform);
    link.setEventEnabled(true);
    link.setStatusUpdateEnable(true);
    link.setDebugActive(debugWindow);
    link.setPort(1);
    link.setPortOpen(true);
    if (!link.PortOpen()) {
        std::fprintf(stderr, "cannot open %s: %s\n", name, qPrintable(link.lastPortError()));
        std::exit(1);
    }
    link.show();

    qint64 expected = 1;
    QElapsedTimer wall;
    // The wall time of the first reply of a read not yet on the panel, -1 when there is none.
    qint64 firstUnshownNs = -1;
    QString lastValue;
    QObject::connect(link.events(), &BrontixSerialEvents::ExposureCounter, &link,
                     [&](qint32, const QString& value) {
                         const qint64 n = value.toLongLong();
                         if (n != expected)
                             ++r.outOfOrder;
                         expected = n + 1;
                         ++r.received;
                         lastValue = value;
                         if (firstUnshownNs < 0)
                             firstUnshownNs = wall.nsecsElapsed();
                     });
    // Connected after the link's own receipt of the notification: by then the read is handled.
    std::vector<double> shown;
    const QLabel* readout = link.panel().txtExposureCounter;
    QObject::connect(&serial, &SerialPort::notification, &link, [&](int) {
        if (firstUnshownNs < 0)
            return;
        if (ui::text(readout) == lastValue)
            shown.push_back((wall.nsecsElapsed() - firstUnshownNs) / 1e6);
        else
            ++r.notShown;
        firstUnshownNs = -1;
    });

    std::vector<double> lateness;
    auto ticker = clock.createTimer(QStringLiteral("lateness probe"));
    ticker->setInterval(TimerIntervalMs);
    qint64 lastTickNs = -1;
    ticker->onTick([&] {
        const qint64 now = wall.nsecsElapsed();
        if (lastTickNs >= 0)
            lateness.push_back(std::max(0.0, (now - lastTickNs) / 1e6 - TimerIntervalMs));
        lastTickNs = now;
    });
    auto sampler = clock.createTimer(QStringLiteral("memory sampler"));
    sampler->setInterval(1000);
    int samples = 0;
    sampler->onTick([&] {
        const long kb = residentKb();
        // The first seconds fill the buffers to their working size.
        if (++samples == 5)
            r.rssStartKb = kb;
        r.rssMaxKb = std::max(r.rssMaxKb, kb);
    });

    Peer peer(master, LineBytesPerSecond * multiple);
    QEventLoop loop;
    wall.start();
    ticker->start();
    sampler->start();
    peer.start();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    peer.stop();
    ticker->stop();
    sampler->stop();
    const double elapsed = wall.nsecsElapsed() / 1e9;
    r.sent = peer.linesSent();
    // What is on its way still arrives; then nothing may be missing.
    QElapsedTimer drain;
    drain.start();
    while (r.received < r.sent && drain.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    r.rssEndKb = residentKb();
    std::sort(lateness.begin(), lateness.end());
    if (!lateness.empty()) {
        r.worstLateMs = lateness.back();
        r.p99LateMs = lateness[size_t(double(lateness.size() - 1) * 0.99)];
    }
    r.bytesPerSecond = double(peer.bytesSent()) / elapsed;
    std::sort(shown.begin(), shown.end());
    if (!shown.empty()) {
        r.worstShownMs = shown.back();
        r.p99ShownMs = shown[size_t(double(shown.size() - 1) * 0.99)];
    }
    link.setPortOpen(false);
    ::close(slave);
    ::close(master);
    qunsetenv("MENDORA_COM1");
    return r;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    int seconds = 60;
    std::vector<double> multiples;
    bool debugWindow = false;
    bool log = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--debug-window")
            debugWindow = true;
        else if (a == "--log")
            log = true;
        else if (i == 1)
            seconds = std::max(1, a.toInt());
        else
            multiples.push_back(std::max(0.001, a.toDouble()));
    }
    if (multiples.empty())
        multiples = {1, 1000};

    bool ok = true;
    std::printf("| Rate | Replies sent | Received | Lost | Out of order | Timer lateness "
                "p99 / worst | Reply to read-out p99 / worst | RSS after 5 s / max / end |\n");
    for (double m : multiples) {
        const Result r = flood(m, seconds, debugWindow, log);
        const qint64 lost = r.sent - r.received;
        std::printf("| %gx (%.0f B/s) | %lld | %lld | %lld | %lld | %.2f / %.2f ms | "
                    "%.2f / %.2f ms | %ld / %ld / %ld kB |\n",
                    r.multiple, r.bytesPerSecond, static_cast<long long>(r.sent),
                    static_cast<long long>(r.received), static_cast<long long>(lost),
                    static_cast<long long>(r.outOfOrder), r.p99LateMs, r.worstLateMs,
                    r.p99ShownMs, r.worstShownMs, r.rssStartKb, r.rssMaxKb, r.rssEndKb);
        std::fflush(stdout);
        // Flat: no more than a few pages of growth once the buffers have their working size.
        ok = ok && lost == 0 && r.outOfOrder == 0 && r.worstLateMs < 50 && r.notShown == 0 &&
             r.rssMaxKb - r.rssStartKb < MaxGrowthKb;
    }
    return ok ? 0 : 1;
}
