// Renders the console in its main states and the generator panel's pages to PNG files, for a
// look at the layout without hardware: mendora-screenshot [folder].
#include "app/frm_main.h"
#include "console/mendora_console.h"
#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "ui/controls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

class Shots {
public:
    explicit Shots(const QString& folder) : dir_(folder) {}

    void take(QWidget* w, const QString& name) {
        QApplication::processEvents();
        const QString file = dir_.filePath(name + QStringLiteral(".png"));
        if (w->grab().save(file))
            QTextStream(stdout) << file << '\n';
        else
            QTextStream(stderr) << "cannot write " << file << '\n';
    }

private:
    QDir dir_;
};

// One window on a virtual clock and a fake line on which the generator's replies are played.
struct Session {
    VirtualClock clock;
    FakeSerialPort serial{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes messages;
    frmMain window;

    Session(const QString& home, const QString& commandLine)
        : window(Platform{&clock, &serial, &ini, &store, &messages, home, commandLine}) {
        window.load();
    }
    ctrMendoraConsole& console() { return *window.Mendora(); }
    BrontixSerialEvents& events() { return *console().BrontixSerial()->events(); }
    void reply(const QByteArray& line) { serial.pushLine(line); }
    void phase(int code) { reply("ST" + QByteArray::number(code)); }
    void resize(int w, int h) { window.setFixedSize(w, h); }
};

void consoleStates(const QString& home, const QString& folder, int w, int h, const QString& tag) {
    Shots shots(folder);
    Session s(home, QStringLiteral("-P2 -VEXA"));
    s.resize(w, h);
    s.clock.advance(3000);
    shots.take(&s.window, QStringLiteral("console_%1_1_waiting").arg(tag));

    s.phase(1);
    shots.take(&s.window, QStringLiteral("console_%1_2_powering_up").arg(tag));

    s.phase(2);
    s.clock.advance(5000);
    s.reply("VRV12.04");
    s.clock.advance(10000);
    shots.take(&s.window, QStringLiteral("console_%1_3_idle").arg(tag));

    s.phase(3);
    s.reply("PR1");
    s.phase(4);
    shots.take(&s.window, QStringLiteral("console_%1_4_exposure").arg(tag));
    s.phase(2);

    s.phase(7);
    s.reply("ER212");
    s.reply("AR1");
    shots.take(&s.window, QStringLiteral("console_%1_5_error").arg(tag));
    s.reply("AR0");
    s.phase(2);

    s.console().ErrorMessage(1);
    shots.take(&s.window, QStringLiteral("console_%1_6_error_panel").arg(tag));
    if (auto* ok = s.console().findChild<QPushButton*>(QStringLiteral("cmbOK")))
        ok->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The counter screen with a question, as the exposure counter mode shows it.
    auto* counters = s.console().findChild<QGroupBox*>(QStringLiteral("fraExposureCounters"));
    for (const char* name : {"lblTube1", "lblTube2", "lblFluoro", "lblTube3"})
        ui::setText(s.console().findChild<QLabel*>(QString::fromLatin1(name)),
                    QStringLiteral("123456"));
    for (const char* name : {"lblT3RAD", "lblTube3", "cmdResetT1", "cmdResetT2", "cmdResetFluoro",
                             "cmdResetT3", "fraResetCounterConfirm"})
        s.console().findChild<QWidget*>(QString::fromLatin1(name))->show();
    ui::setText(s.console().findChild<QLabel*>(QStringLiteral("lblResetRADCounter")),
                s.console().captions().sResetExposureCounterTube1);
    counters->show();
    shots.take(&s.window, QStringLiteral("console_%1_7_counters").arg(tag));
    counters->hide();

    s.phase(8);
    s.clock.advance(500);
    shots.take(&s.window, QStringLiteral("console_%1_8_configuration").arg(tag));
    s.phase(2);
    s.phase(6);
    s.clock.advance(500);
    auto* user = s.console().findChild<QPushButton*>(QStringLiteral("cmbGoToUserMode"));
    user->show();
    user->setEnabled(true);
    for (const char* name : {"cmbConfiguration", "cmbAutocalibration", "cmbReadExposureCounters"})
        s.console().findChild<QWidget*>(QString::fromLatin1(name))->hide();
    shots.take(&s.window, QStringLiteral("console_%1_9_calibration").arg(tag));

    s.console().BrontixSerial()->setTempUserMode(true);
    emit s.events().KVPChangeValue(QStringLiteral("81"));
    emit s.events().PostDisplay(QStringLiteral("320"), QStringLiteral("25.0"),
                                QStringLiteral("8.0"));
    shots.take(&s.window, QStringLiteral("console_%1_10_user_mode").arg(tag));

    s.phase(2);
    // The generator falls silent until the link gives up on it.
    s.clock.advance(60000);
    shots.take(&s.window, QStringLiteral("console_%1_11_comm_error").arg(tag));
}

void panelPages(const QString& home, const QString& folder) {
    Shots shots(folder);
    Session s(home, QStringLiteral("-P2"));
    s.resize(1024, 768);
    s.clock.advance(3000);
    BrontixSerialV3_07_MDC1* link = s.console().BrontixSerial();
    s.phase(2);
    s.phase(8);
    s.clock.advance(500);
    GeneratorPanel& panel = link->panel();
    const char* const mainPages[] = {"rad", "aec", "daec", "fluoro"};
    for (int i = 0; i < 4; ++i) {
        panel.SelectMainPage(i);
        panel.ShowMainMenu();
        shots.take(link, QStringLiteral("panel_main_%1_%2").arg(i).arg(mainPages[i]));
    }
    const char* const servicePages[] = {"configuration", "calibration", "comm"};
    for (int i = 0; i < 3; ++i) {
        panel.setServicePageIndex(i);
        panel.ShowServiceMenu();
        shots.take(link, QStringLiteral("panel_service_%1_%2").arg(i).arg(servicePages[i]));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("out/screenshots");
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "cannot create " << folder << '\n';
        return 1;
    }
    // A program folder and settings store of its own, so nothing real is read or written.
    QTemporaryDir home;
    qputenv("MENDORA_HOME", home.path().toLocal8Bit());
    QFile errors(QDir(home.path()).filePath(QStringLiteral("error_info.txt")));
    if (errors.open(QIODevice::WriteOnly))
        errors.write("212\t=Filament current out of range=1\r\n");
    errors.close();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    consoleStates(home.path(), folder, 634, 456, QStringLiteral("design"));
    consoleStates(home.path(), folder, 800, 600, QStringLiteral("800x600"));
    consoleStates(home.path(), folder, 1280, 1024, QStringLiteral("1280x1024"));
    panelPages(home.path(), folder);
    return 0;
}
