// Renders the program in its main states to PNG files, for a look at the layout without
// hardware: mendora-screenshot [--x11] [folder]. The console runs against the generator
// simulator of -Simulate on a virtual clock, so every state is reached the way the generator
// would bring it about, in moments. Without --x11 the widgets are rendered offscreen at three
// window sizes; with --x11 the windows are shown on the X server named by DISPLAY and grabbed
// from the screen as it shows them, at the designed size and fitted to the screen.
#include "app/frm_main.h"
#include "app/simulated_generator.h"
#include "console/mendora_console.h"
#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "ui/controls.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

class Shots {
public:
    Shots(const QString& folder, bool fromScreen) : dir_(folder), fromScreen_(fromScreen) {}

    void take(QWidget* w, const QString& name) {
        settle();
        QPixmap picture;
        if (fromScreen_ && w->isVisible() && w->screen()) {
            // What the X server shows in the widget's place, not what the widget would paint.
            const QPoint at = w->mapToGlobal(QPoint(0, 0));
            picture = w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height());
        } else {
            picture = w->grab();
        }
        const QString file = dir_.filePath(name + QStringLiteral(".png"));
        if (picture.save(file)) {
            out() << file << '\n';
            out().flush();
        } else {
            err() << "cannot write " << file << '\n';
        }
    }

    // Lets the windows be painted and, on a real display, reach the screen.
    void settle() const {
        QElapsedTimer waited;
        waited.start();
        const int ms = fromScreen_ ? 150 : 0;
        do
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        while (waited.elapsed() < ms);
    }

private:
    QDir dir_;
    bool fromScreen_;
};

// A generator quicker to answer than the real one: the screens are the same.
sim::SimulatorOptions quickGenerator() {
    sim::SimulatorOptions o;
    o.responseLatencyMs = 5;
    return o;
}

// The program as -Simulate builds it, on a virtual clock.
struct Session {
    VirtualClock clock;
    SimulatedGenerator simulated{&clock, quickGenerator()};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes messages;
    frmMain window;

    Session(const QString& home, const QString& commandLine)
        : window(Platform{&clock, simulated.consoleEnd(), &ini, &store, &messages, home,
                          commandLine}) {
        window.load();
    }
    ctrMendoraConsole& console() { return *window.Mendora(); }
    BrontixSerialV3_07_MDC1& link() { return *console().BrontixSerial(); }
    sim::GeneratorSimulator& generator() { return simulated.generator(); }
    template <class W = QWidget> W* control(const char* name) {
        return console().findChild<W*>(QString::fromLatin1(name));
    }
    QString text(const char* name) { return ui::text(control(name)); }

    // Runs the clock in small steps until done() holds, at most maxMs; says so if it never did.
    bool runUntil(const std::function<bool()>& done, qint64 maxMs, const char* what) {
        for (qint64 t = 0; t < maxMs && !done(); t += 10) {
            clock.advance(10);
            QApplication::processEvents();
        }
        if (!done())
            err() << "not reached: " << what << '\n';
        return done();
    }
    void run(qint64 ms) {
        for (qint64 t = 0; t < ms; t += 10) {
            clock.advance(10);
            QApplication::processEvents();
        }
    }
    bool idle() {
        return console().state().ConsoleMode == 2 && console().state().LastPhase == 2 &&
               ui::enabledFlag(control("cmbConfiguration"));
    }
    bool panelShown(int phase) {
        return console().state().LastPhase == phase && !control("fraBrontixSerial")->isHidden() &&
               link().isVisible();
    }
    // A finger on a button: press and release where it is, as the console's handlers expect.
    void click(QWidget* w) {
        const QPointF centre = QRectF(w->rect()).center();
        const QPointF global = w->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
};

// The counter screen as the exposure counter mode shows it, with a reset question.
void stageCounterScreen(Session& s) {
    auto* counters = s.control<QGroupBox>("fraExposureCounters");
    for (const char* name : {"lblTube1", "lblTube2", "lblFluoro", "lblTube3"})
        ui::setText(s.control(name), QStringLiteral("001234"));
    for (const char* name : {"lblT3RAD", "lblTube3", "cmdResetT1", "cmdResetT2", "cmdResetFluoro",
                             "cmdResetT3", "fraResetCounterConfirm"})
        s.control(name)->show();
    ui::setText(s.control("lblResetRADCounter"), s.console().captions().sResetExposureCounterTube1);
    counters->show();
    counters->raise();
}

void sessionShots(const QString& home, const QString& folder, bool fromScreen,
                  const QString& commandLine, const QSize& size, const QString& tag) {
    Shots shots(folder, fromScreen);
    Session s(home, commandLine);
    if (size.isValid())
        s.window.setFixedSize(size);
    const auto shot = [&](const char* state) {
        shots.take(&s.window, QStringLiteral("console_%1_%2").arg(tag, QLatin1String(state)));
    };
    const auto panelShot = [&](const QString& page) {
        shots.take(&s.link(), QStringLiteral("panel_%1_%2").arg(tag, page));
    };
    const auto phase = [&](int code) { return s.console().state().LastPhase == code; };

    s.run(3500);
    shot("01_waiting");

    s.generator().powerUp();
    s.runUntil([&] { return phase(1); }, 5000, "initialization");
    shot("02_powering_up");
    s.runUntil([&] { return s.idle(); }, 60000, "idle");
    s.run(500);
    shot("03_idle");

    // The simulator's own window, once, beside the console.
    if (tag == QLatin1String("design")) {
        s.simulated.showBeside(s.window);
        shots.take(&s.simulated.window(), QStringLiteral("simulator_idle"));
        s.simulated.window().hide();
    }

    s.generator().makeExposure();
    s.runUntil([&] { return phase(4); }, 3000, "exposure");
    shot("04_exposure");
    s.runUntil([&] { return phase(2); }, 3000, "back from the exposure");

    s.generator().raiseError(212);
    s.runUntil([&] { return !s.text("lblError").isEmpty(); }, 3000, "error");
    shot("05_error");
    s.click(s.control("cmbResetError"));
    s.runUntil([&] { return s.generator().phase() == 2; }, 3000, "error reset");
    s.runUntil([&] { return s.idle(); }, 30000, "idle after the error");

    s.console().ErrorMessage(1);
    shot("06_error_panel");
    if (auto* ok = s.console().findChild<QPushButton*>(QStringLiteral("cmbOK")))
        ok->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s.runUntil([&] { return s.idle(); }, 15000, "idle after the error panel");

    // The counter screen through the console's own button when it reads the counters,
    // otherwise set out as it would show them.
    s.click(s.control("cmbReadExposureCounters"));
    const bool read =
        s.runUntil([&] { return !s.control("fraExposureCounters")->isHidden(); }, 10000,
                   "the counter screen from Read Exposure Counters; shown as staged");
    if (!read)
        stageCounterScreen(s);
    shot("07_counters");
    if (read) {
        // Close leaves the counter screen.
        s.click(s.control("cmbClose"));
        s.runUntil([&] { return s.control("fraExposureCounters")->isHidden(); }, 5000,
                   "the counter screen closed");
        s.runUntil([&] { return s.idle(); }, 15000, "idle after the counters");
    } else {
        s.control("fraExposureCounters")->hide();
    }

    // The service pages as the link's own entry commands bring them about.
    GeneratorPanel& panel = s.link().panel();
    s.link().Configuration(true);
    s.runUntil([&] { return s.panelShown(8); }, 5000, "configuration");
    shot("08_configuration");
    panelShot(QStringLiteral("service_0_configuration"));
    s.link().Configuration(false);
    s.runUntil([&] { return phase(2); }, 5000, "back from configuration");

    s.link().calibration(true);
    s.runUntil([&] { return s.panelShown(6); }, 5000, "calibration");
    shot("09_calibration");
    panelShot(QStringLiteral("service_1_calibration"));
    panel.setServicePageIndex(2);
    panel.ShowServiceMenu();
    panelShot(QStringLiteral("service_2_comm"));
    panel.setServicePageIndex(1);
    panel.ShowServiceMenu();

    // The user view over calibration: the RAD page for test exposures, with their values.
    s.link().setRXEnable(true);
    s.link().setTempUserMode(true);
    s.link().calibration(false);
    s.runUntil([&] { return phase(2); }, 5000, "user mode");
    s.run(1000);
    s.generator().makeExposure();
    s.runUntil([&] { return phase(4); }, 3000, "exposure in user mode");
    s.runUntil([&] { return phase(2); }, 3000, "back from the exposure in user mode");
    s.run(500);
    shot("10_user_mode");
    const char* const mainPages[] = {"rad", "aec", "daec", "fluoro"};
    for (int i = 0; i < 4; ++i) {
        panel.SelectMainPage(i);
        panel.ShowMainMenu();
        panelShot(QStringLiteral("main_%1_%2").arg(i).arg(QLatin1String(mainPages[i])));
    }
    panel.SelectMainPage(0);
    panel.ShowMainMenu();

    s.generator().setSilent(true);
    s.runUntil([&] { return s.text("lblHelp") == s.console().captions().sCommError; }, 60000,
               "communications error");
    shot("11_comm_error");

    const int violations = s.generator().violationCount();
    if (violations > 0)
        err() << tag << ": " << violations << " protocol violations by the console\n";
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool x11 = args.removeAll(QStringLiteral("--x11")) > 0;
    if (x11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString folder = args.isEmpty() ? QStringLiteral("out/screenshots") : args.first();
    if (!QDir().mkpath(folder)) {
        err() << "cannot create " << folder << '\n';
        return 1;
    }
    // A program folder and settings store of its own, so nothing real is read or written.
    QTemporaryDir home;
    qputenv("MENDORA_HOME", home.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    {
        QFile file(QDir(home.path()).filePath(QStringLiteral("error_info.txt")));
        if (file.open(QIODevice::WriteOnly))
            file.write("212\t=Filament current out of range\t=1\r\n");
    }

    if (x11) {
        sessionShots(home.path(), folder, true, QStringLiteral("-P1"), QSize(),
                     QStringLiteral("design"));
        sessionShots(home.path(), folder, true, QStringLiteral("-P1 -FitToScreen"), QSize(),
                     QStringLiteral("fullscreen"));
    } else {
        sessionShots(home.path(), folder, false, QStringLiteral("-P1"), QSize(),
                     QStringLiteral("design"));
        sessionShots(home.path(), folder, false, QStringLiteral("-P1"), QSize(800, 600),
                     QStringLiteral("800x600"));
        sessionShots(home.path(), folder, false, QStringLiteral("-P1"), QSize(1280, 1024),
                     QStringLiteral("1280x1024"));
    }
    return 0;
}
