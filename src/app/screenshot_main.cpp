// Renders the program in its main states to PNG files, for a look at the layout without
// hardware: mendora-screenshot [--x11] [folder] (--help for all its options). The console runs
// against the generator simulator of -Simulate on a virtual clock, so every state is reached the
// way the generator would bring it about, in moments. Without --x11 the widgets are rendered
// offscreen at three window sizes; with --x11 the windows are shown on the X server named by
// DISPLAY and grabbed from the screen as it shows them, at the designed size and fitted to the
// screen. Every screen is also checked for controls an assistive tool could not name;
// --check-accessibility makes any such control fail the run.
#include "app/frm_main.h"
#include "app/simulated_generator.h"
#include "console/mendora_console.h"
#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/language.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/pseudo_translator.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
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

// Shown controls without an accessible name, over every screen taken.
int namelessFound = 0;

// The texts that do not fit their controls, and (in the pseudo-language) those shown as they
// were written, each said once over every screen taken.
bool checkingFit = false;
bool pseudoLanguage = false;
QSet<QString> overflowsFound;
QSet<QString> untranslatedFound;

// The words every language keeps: the protocol's terms and abbreviations, the working modes'
// names, and the units.
const QSet<QString> KeptWords{
    QStringLiteral("kVp"),   QStringLiteral("mA"),   QStringLiteral("mAs"),
    QStringLiteral("ms"),    QStringLiteral("AEC"),  QStringLiteral("DAEC"),
    QStringLiteral("RAD"),   QStringLiteral("RF"),   QStringLiteral("WS"),
    QStringLiteral("MAG"),   QStringLiteral("ABS"),  QStringLiteral("PPS"),
    QStringLiteral("IC"),    QStringLiteral("WM"),   QStringLiteral("HU"),
    QStringLiteral("SW"),    QStringLiteral("HW"),   QStringLiteral("SID"),
    QStringLiteral("ADC"),   QStringLiteral("PT"),   QStringLiteral("Direct"),
    QStringLiteral("Bucky"), QStringLiteral("STD"),  QStringLiteral("Tomo"),
    QStringLiteral("DSI"),   QStringLiteral("CINE"), QStringLiteral("DSA")};

// What the session hands the program as read from outside: the generator's error description
// (from the error_info.txt written below) and the system's reason for a port refused.
const QString ErrorDescription = QStringLiteral("Filament current out of range");
const QString PortRefusedReason = QStringLiteral("Permission denied");

// Texts that are not the program's to translate: values, the outside's own words, and the
// kept words on their own.
bool needsTranslation(const QString& text) {
    if (text == ErrorDescription || text == PortRefusedReason)
        return false;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        if (!KeptWords.contains(it.next().captured()))
            return true;
    return false;
}

void checkTexts(const QWidget* window, const QString& shot) {
    if (checkingFit)
        for (const ui::TextOverflow& o : ui::textOverflows(window)) {
            const QString line = ui::describe(o);
            if (!overflowsFound.contains(line)) {
                overflowsFound.insert(line);
                err() << shot << ": does not fit: " << line << '\n';
            }
        }
    if (!pseudoLanguage)
        return;
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window))
            widgets.append(w);
    for (const QWidget* w : widgets) {
        QString text;
        if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
            qobject_cast<const QGroupBox*>(w))
            text = ui::text(w);
        if (w->isWindow())
            text = w->windowTitle();
        if (text.isEmpty() || PseudoTranslator::looksPseudo(text) || !needsTranslation(text))
            continue;
        const QString line =
            QStringLiteral("%1 \"%2\"")
                .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                               : w->objectName(),
                     text);
        if (!untranslatedFound.contains(line)) {
            untranslatedFound.insert(line);
            err() << shot << ": not translated: " << line << '\n';
        }
    }
}

class Shots {
public:
    Shots(const QString& folder, bool fromScreen) : dir_(folder), fromScreen_(fromScreen) {}

    void take(QWidget* w, const QString& name) {
        settle();
        for (const QString& control : ui::namelessControls(w->window())) {
            err() << name << ": no accessible name: " << control << '\n';
            ++namelessFound;
        }
        checkTexts(w->window(), name);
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

// The program as -Simulate builds it, on a virtual clock; or with a port it may not open.
struct Session {
    VirtualClock clock;
    SimulatedGenerator simulated{&clock, quickGenerator()};
    FakeSerialPort refused{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes messages;
    frmMain window;

    Session(const QString& home, const QString& commandLine, bool portRefused = false)
        : window(Platform{&clock,
                          portRefused ? static_cast<SerialPort*>(&refused) : simulated.consoleEnd(),
                          &ini, &store, &messages, home, commandLine}) {
        refused.setOpenFails(true, PortRefusedReason);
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
    // A finger on a button, where it is, as the console's handlers expect it.
    static void mouse(QWidget* w, QEvent::Type type) {
        const QPointF centre = QRectF(w->rect()).center();
        QMouseEvent event(type, centre, w->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    void press(QWidget* w) { mouse(w, QEvent::MouseButtonPress); }
    void release(QWidget* w) { mouse(w, QEvent::MouseButtonRelease); }
    void click(QWidget* w) {
        press(w);
        release(w);
    }
    // A pop-up panel of the console ("SelWSCal", ...) and a control on it.
    QWidget* popup(const char* name) {
        return console().findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    QWidget* popupControl(const char* panel, const char* name) {
        QWidget* p = popup(panel);
        return p ? p->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    }
};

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

    {
        // A device the user may not open: the console says so, and tries it again.
        Session refused(home, commandLine, true);
        if (size.isValid())
            refused.window.setFixedSize(size);
        refused.run(3500);
        shots.take(&refused.window, QStringLiteral("console_%1_00_port_not_open").arg(tag));
    }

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

    // The counter screen, and the reset question after ten seconds on a Reset button.
    s.click(s.control("cmbReadExposureCounters"));
    s.runUntil([&] { return !s.control("fraExposureCounters")->isHidden(); }, 15000,
               "the counter screen");
    s.run(500);
    shot("07_counters");
    s.press(s.control("cmdResetT1"));
    s.runUntil([&] { return !s.control("fraResetCounterConfirm")->isHidden(); }, 12000,
               "the counter reset question");
    shot("08_counter_reset");
    s.click(s.control("cmdResetCounterNo"));
    s.run(500);
    s.click(s.control("cmbClose"));
    s.runUntil([&] { return s.control("fraExposureCounters")->isHidden() && s.idle(); }, 30000,
               "idle after the counters");

    GeneratorPanel& panel = s.link().panel();
    const auto serviceReady = [&](int code) {
        return phase(code) && s.panelShown(code) && s.link().isEnabled() &&
               ui::enabledFlag(s.control("cmbClose"));
    };
    s.click(s.control("cmbConfiguration"));
    s.runUntil([&] { return serviceReady(8); }, 15000, "configuration");
    shot("09_configuration");
    panelShot(QStringLiteral("service_0_configuration"));
    s.click(s.control("cmbClose"));
    s.runUntil([&] { return s.idle(); }, 30000, "idle after configuration");

    // Manual calibration: the workstation first, then the calibration page.
    s.click(s.control("cmbManualCalibration"));
    s.runUntil([&] { return s.popup("SelWSCal") != nullptr; }, 2000, "the workstation panel");
    shot("10_calibration_workstation");
    if (QWidget* ok = s.popupControl("SelWSCal", "cmdOK"))
        s.click(ok);
    s.runUntil([&] { return serviceReady(6); }, 15000, "calibration");
    shot("11_calibration");
    panelShot(QStringLiteral("service_1_calibration"));
    // The Comm page is not offered while the console holds the panel; shown for a look.
    panel.setServicePageIndex(2);
    panel.ShowServiceMenu();
    panelShot(QStringLiteral("service_2_comm"));
    panel.setServicePageIndex(1);
    panel.ShowServiceMenu();

    // User mode: the RAD page for test exposures, and the values of the last one.
    s.click(s.control("cmbGoToUserMode"));
    s.runUntil(
        [&] {
            return s.link().TempUserMode() && phase(2) && s.link().isEnabled() &&
                   ui::backColor(s.control("cmbGoToUserMode")) == s.console().ButtonOnColor();
        },
        15000, "user mode");
    s.run(500);
    s.generator().makeExposure();
    s.runUntil([&] { return phase(4); }, 3000, "exposure in user mode");
    s.runUntil([&] { return phase(2); }, 3000, "back from the exposure in user mode");
    s.run(500);
    shot("12_user_mode");
    const char* const mainPages[] = {"rad", "aec", "daec", "fluoro"};
    for (int i = 0; i < 4; ++i) {
        panel.SelectMainPage(i);
        panel.ShowMainMenu();
        panelShot(QStringLiteral("main_%1_%2").arg(i).arg(QLatin1String(mainPages[i])));
    }
    panel.SelectMainPage(0);
    panel.ShowMainMenu();
    // Exit goes back into calibration, Exit again leaves it.
    s.click(s.control("cmbClose"));
    s.runUntil([&] { return serviceReady(6); }, 15000, "calibration again");
    s.click(s.control("cmbClose"));
    s.runUntil([&] { return s.idle(); }, 30000, "idle after calibration");

    // Auto calibration's questions, the last one answered No.
    s.click(s.control("cmbAutocalibration"));
    s.runUntil([&] { return s.popup("SelWSAutocal") != nullptr; }, 2000,
               "the auto calibration workstation panel");
    if (QWidget* ok = s.popupControl("SelWSAutocal", "cmdOK"))
        s.click(ok);
    s.runUntil([&] { return s.popup("AutocalSelFocusOrParameter") != nullptr; }, 2000,
               "the focus or parameter panel");
    shot("13_autocal_focus_or_parameter");
    if (QWidget* ok = s.popupControl("AutocalSelFocusOrParameter", "cmbOKFocus"))
        s.click(ok);
    s.runUntil([&] { return s.popup("AutocalWarning") != nullptr; }, 2000,
               "the auto calibration warning");
    shot("14_autocal_warning");
    if (QWidget* no = s.popupControl("AutocalWarning", "cmbAutocalNo"))
        s.click(no);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s.runUntil([&] { return s.idle(); }, 30000, "idle after the auto calibration questions");

    s.generator().setSilent(true);
    s.runUntil([&] { return s.text("lblHelp") == s.console().captions().sCommError; }, 60000,
               "communications error");
    shot("15_comm_error");

    const int violations = s.generator().violationCount();
    if (violations > 0)
        err() << tag << ": " << violations << " protocol violations by the console\n";
}

// The positioner screens, on systems that have them: the autotracking calibration (-VEXA) with
// each of its pages, and the remote positioner's (REMOTE=YES in Mendora.ini, which only a
// command line without a "-" lets the program read) before and after Next Point.
void positionerShots(const QString& home, const QString& folder, bool fromScreen, const QSize& size,
                     const QString& tag) {
    Shots shots(folder, fromScreen);
    const auto toIdle = [&](Session& s) {
        if (size.isValid())
            s.window.setFixedSize(size);
        s.run(3500);
        s.generator().powerUp();
        s.runUntil([&] { return s.idle(); }, 60000, "idle");
        s.run(500);
    };
    const auto shot = [&](Session& s, const QString& state) {
        shots.take(&s.window, QStringLiteral("console_%1_%2").arg(tag, state));
    };
    {
        Session s(home, QStringLiteral("-P1 -VEXA"));
        toIdle(s);
        s.click(s.control("cmdVexa"));
        s.run(500);
        const char* const pages[][2] = {{"cmdLongPosition", "long"},
                                        {"cmdTrayPosition", "tray"},
                                        {"cmdAlfaTubeAngle", "alfa"},
                                        {"cmdBetaTubeAngle", "beta"},
                                        {"cmdSID", "sid"}};
        for (const auto& page : pages) {
            s.click(s.control(page[0]));
            s.run(100);
            shot(s, QStringLiteral("16_vexa_%1").arg(QLatin1String(page[1])));
        }
        s.click(s.control("cmdVexa"));
    }
    QFile ini(QDir(home).filePath(QStringLiteral("Mendora.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[CONFIG]\r\nPORT=1\r\nREMOTE=YES\r\n") < 0) {
        err() << "cannot write " << ini.fileName() << '\n';
        return;
    }
    ini.close();
    {
        Session s(home, QString());
        toIdle(s);
        s.click(s.control("cmdVedurEzid"));
        s.runUntil([&] { return s.text("LblParam1") != QLatin1String("---"); }, 5000,
                   "the remote positioner's table");
        s.run(2000);
        shot(s, QStringLiteral("17_remote"));
        s.click(s.control("cmdNextCalibPoint"));
        s.run(100);
        shot(s, QStringLiteral("18_remote_next_point"));
        s.click(s.control("cmdVedurEzid"));
    }
    ini.remove();
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool x11 = args.removeAll(QStringLiteral("--x11")) > 0;
    const bool checkAccessibility = args.removeAll(QStringLiteral("--check-accessibility")) > 0;
    checkingFit = args.removeAll(QStringLiteral("--check-fit")) > 0;
    pseudoLanguage = args.removeAll(QStringLiteral("--pseudo")) > 0;
    const language::LanguageArgument languageArgument = language::LanguageArgument::take(args);
    args = languageArgument.rest;
    // What is left is the folder at most: anything else, --help included, would otherwise be
    // taken for the folder and filled with pictures.
    const bool help =
        args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
    const bool unknown =
        args.size() > 1 || (args.size() == 1 && args.first().startsWith(QLatin1Char('-')));
    if (help || unknown) {
        QTextStream(help ? stdout : stderr)
            << "usage: mendora-screenshot [--x11] [--check-fit] [--check-accessibility] "
               "[--pseudo] [--language CODE] [folder]\n"
               "Renders the console's screens as PNG files into the folder (default "
               "out/screenshots).\n";
        return help ? 0 : 2;
    }
    if (x11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The language is the one named, never the desktop's: the same pictures on every machine.
    PseudoTranslator pseudo;
    if (pseudoLanguage) {
        QCoreApplication::installTranslator(&pseudo);
    } else if (languageArgument.given) {
        QTextStream errors(stderr);
        language::install(languageArgument, QString(), QStringLiteral("mendora-screenshot"),
                          errors);
    }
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
            file.write("212\t=" + ErrorDescription.toLatin1() + "\t=1\r\n");
    }

    if (x11) {
        sessionShots(home.path(), folder, true, QStringLiteral("-P1"), QSize(),
                     QStringLiteral("design"));
        sessionShots(home.path(), folder, true, QStringLiteral("-P1 -FitToScreen"), QSize(),
                     QStringLiteral("fullscreen"));
        positionerShots(home.path(), folder, true, QSize(), QStringLiteral("design"));
    } else if (checkingFit || pseudoLanguage) {
        // The designed window, and the smallest the console is laid out for: fitted to a
        // 640x480 screen (less the margin and the caption), where it picks its smallest
        // pictures. Smaller still, the whole-point fonts of the proportional layout no longer
        // keep the English texts inside their controls either.
        sessionShots(home.path(), folder, false, QStringLiteral("-P1"), QSize(),
                     QStringLiteral("design"));
        sessionShots(home.path(), folder, false, QStringLiteral("-P1"), QSize(628, 451),
                     QStringLiteral("smallest"));
        positionerShots(home.path(), folder, false, QSize(), QStringLiteral("design"));
        positionerShots(home.path(), folder, false, QSize(628, 451), QStringLiteral("smallest"));
    } else {
        sessionShots(home.path(), folder, false, QStringLiteral("-P1"), QSize(),
                     QStringLiteral("design"));
        sessionShots(home.path(), folder, false, QStringLiteral("-P1"), QSize(800, 600),
                     QStringLiteral("800x600"));
        sessionShots(home.path(), folder, false, QStringLiteral("-P1"), QSize(1280, 1024),
                     QStringLiteral("1280x1024"));
        positionerShots(home.path(), folder, false, QSize(), QStringLiteral("design"));
    }
    err().flush();
    if (checkAccessibility && namelessFound > 0)
        return 1;
    if (checkingFit && !overflowsFound.isEmpty())
        return 1;
    return pseudoLanguage && !untranslatedFound.isEmpty() ? 1 : 0;
}
