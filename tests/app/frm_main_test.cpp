/*
 * Starts the main window on a fake serial port, with message boxes recorded and time on a virtual
 * clock, and checks what it makes of its start-up settings. Each test gives the fixture a command
 * line or the text of a settings file, calls load(), then compares the window, its console, the
 * port and the recorded messages. Only load() acts on the settings, so a refusal to open or a
 * value to compare with must be set up or read before it. After load() the tests drive the console
 * by emitting its signals directly.
 */
#include "main_window_fixture.h"

#include "app/frm_main.h"
#include "console/mendora_console.h"
#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/fake_serial_port.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "support/temp_home.h"
#include "ui/controls.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The part of the screen a window may use, without task bars or panels. Its top left corner need
// not be 0,0, so placement is compared with this rectangle and not with fixed numbers.
QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The switches must reach the caption, the port and the console alike: -P3 -S9600 gives COM3 and
// 9600 in the title, port number 3 and the settings string 9600,n,8,1. The caption leaves out the
// parity letter.
TEST(MainWindow, TheCaptionNamesTheLineInUse) {
    MainWindowFixture f(QStringLiteral("-P3 -S9600"));
    f.window->load();
    EXPECT_EQ(f.window->windowTitle(),
              QStringLiteral("Brontix Generator Service  Application (COM3, 9600, 8, 1)"));
    EXPECT_TRUE(f.texts().isEmpty());
    EXPECT_EQ(f.serial.portNumber(), 3);
    EXPECT_EQ(f.serial.settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_TRUE(f.serial.isOpen());
    EXPECT_EQ(f.console().objectName(), QStringLiteral("Mendora"));
    EXPECT_EQ(f.console().state().ProjectName, QStringLiteral("Mendora"));
    EXPECT_EQ(f.console().BrontixSerial()->ErrorInfoFile(),
              QDir::toNativeSeparators(f.home.path() + QStringLiteral("/error_info.txt")));
}

// A well-formed number can still be refused. Port 7 lies outside 1 to 6 and 4800 is no accepted
// baud rate, so each gives one message and the console's own value stays in force.
TEST(MainWindow, ABadPortOrBaudRateIsReportedAndTheConsoleKeepsItsOwn) {
    MainWindowFixture f(QString(), "[CONFIG]\r\nPORT=7\r\n");
    // Read before load(), so the later comparison shows that the refused 7 did not replace it.
    const qint16 ownPort = f.console().port();
    f.window->load();
    EXPECT_EQ(f.texts(), QStringList{QStringLiteral("Cannot open port COM7")});
    EXPECT_EQ(f.console().port(), ownPort);
    EXPECT_TRUE(
        f.window->windowTitle().endsWith(QStringLiteral("(COM%1, 19200, 8, 1)").arg(ownPort)));

    MainWindowFixture baud(QStringLiteral("-P2 -S4800"));
    baud.window->load();
    EXPECT_EQ(baud.texts(), QStringList{QStringLiteral("Not a valid baudrate: 4800")});
    EXPECT_EQ(baud.console().baudrate(), 19200);
}

TEST(MainWindow, APortThatCannotBeOpenedIsReportedWithTheDeviceAndTheReason) {
    // One refusal by the system: the reason it gives, and whether the message must add advice to
    // it.
    struct Case {
        const char* reason;
        bool hint;
    };
#ifdef Q_OS_WIN
    // The reasons as the serial port words Windows' refusals (serial_port_test).
    const Case cases[] = {{"in use by another program (Access is denied.)", true},
                          {"no such port (The system cannot find the file specified.)", true},
                          {"The parameter is incorrect.", false}};
#else
    // Only a refused permission has a remedy to offer here; a missing device is reported with its
    // name and the reason alone.
    const Case cases[] = {{"Permission denied", true}, {"No such file or directory", false}};
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        MainWindowFixture f(QStringLiteral("-P2"));
        // Set before load(), which is what opens the port. The reason given here must come back
        // word for word in the message's detail.
        f.serial.setOpenFails(true, QString::fromLatin1(c.reason));
        f.window->load();
        // An assertion that ends the test, since the next line takes the first message and the
        // list must not be empty.
        ASSERT_EQ(f.messages.messages.size(), 1);
        const RecordingMessageBoxes::Message& m = f.messages.messages.first();
        EXPECT_EQ(m.text, QStringLiteral("Cannot Open Port: 2"));
        EXPECT_EQ(m.icon, MessageBoxes::Icon::Critical);
        EXPECT_TRUE(m.detail.contains(QStringLiteral("Device: fake:2")));
        EXPECT_TRUE(m.detail.contains(QStringLiteral("Reason: ") + QString::fromLatin1(c.reason)));
#ifdef Q_OS_WIN
        // What holds the port, or which ports there are; no Linux group.
        const QString hint = QString::fromLatin1(c.reason).startsWith("in use")
                                 ? QStringLiteral("Another program holds fake:2: Windows lets one "
                                                  "program at a time use a COM port.")
                                 : QStringLiteral("This PC has no fake:2; its COM ports: ");
        // Compared with the expected flag rather than just required, so a reason without a remedy
        // also fails the test if advice appears.
        EXPECT_EQ(m.detail.contains(hint), c.hint) << m.detail.toStdString();
        EXPECT_FALSE(m.detail.contains(QStringLiteral("dialout")));
#else
        // The exact fix: the device's group is not known here, so the usual one.
        EXPECT_EQ(m.detail.contains(QStringLiteral("sudo usermod -aG dialout $USER")), c.hint);
        EXPECT_EQ(m.detail.contains(QStringLiteral("is not allowed to use fake:2.")), c.hint);
#endif
        // Start-up goes on: the window is up and placed.
        EXPECT_TRUE(f.window->isVisible());
    }
}

// Several bad values share one message box, with each named in its detail, so the technician
// closes one box and not one for each setting.
TEST(MainWindow, IgnoredSettingsAreNamedInOneMessage) {
    MainWindowFixture f(QString(), "[CONFIG]\r\nPORT=COM2\r\nICON_SIZE=big\r\n");
    f.window->load();
    ASSERT_EQ(f.messages.messages.size(), 1);
    EXPECT_TRUE(f.messages.messages.first().detail.contains(QStringLiteral("PORT=COM2")));
    EXPECT_TRUE(f.messages.messages.first().detail.contains(QStringLiteral("ICON_SIZE=big")));

    // A port switch without its digit is named too, and the program opens its default port.
    MainWindowFixture garbage(QStringLiteral("-Pxyz -S9600"));
    garbage.window->load();
    EXPECT_EQ(garbage.texts(),
              QStringList{QStringLiteral("Some switches of the command line were ignored.")});
    EXPECT_EQ(garbage.messages.messages.first().detail,
              QStringLiteral("-Pxyz (P and the port's digit, as -P2)"));
    EXPECT_EQ(garbage.serial.portNumber(), 1);
    // The switch beside the bad one still counts: -S9600 is applied although -Pxyz was ignored.
    EXPECT_EQ(garbage.serial.settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_TRUE(garbage.window->isVisible());
}

// With no size asked for, the window takes its designed 9435 by 6765 units, converted to pixels
// for this window, and the console fills it.
TEST(MainWindow, TheWindowOpensAtTheTopLeftWithTheDesignedSize) {
    MainWindowFixture f(QStringLiteral("-P2"));
    f.window->load();
    // The frame is compared, not the client area: the title bar must lie inside the usable screen.
    // The size checked next is without the frame.
    EXPECT_EQ(f.window->frameGeometry().topLeft(), screenArea().topLeft());
    EXPECT_EQ(f.window->size(), QSize(ui::unitsToPixelsX(9435, f.window.get()),
                                      ui::unitsToPixelsY(6765, f.window.get())));
    EXPECT_EQ(f.console().size(), f.window->size());
    EXPECT_FALSE(f.window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f.window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// The margin is 180 units in width and 180 + 250 = 430 units in height. The console must grow with
// the window.
TEST(MainWindow, FitToScreenFillsTheScreenLessItsMargin) {
    MainWindowFixture f(QStringLiteral("-P2 -FitToScreen"));
    f.window->load();
    frmMain* w = f.window.get();
    const QRect area = screenArea();
    // Goes from pixels to units, takes off the margin and goes back, so the expected value is
    // rounded at both conversions. Subtracting a margin in pixels could differ by one.
    EXPECT_EQ(w->width(), ui::unitsToPixelsX(ui::pixelsToUnitsX(area.width(), w) - 180, w));
    EXPECT_EQ(w->height(), ui::unitsToPixelsY(ui::pixelsToUnitsY(area.height(), w) - 180 - 250, w));
    EXPECT_EQ(f.console().geometry(), w->rect());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
}

// The width is used as given, but the height loses 250 units: 7000 becomes 6750. A size from the
// file is also what sets the stay-on-top flag, which the designed size and -FitToScreen leave off.
TEST(MainWindow, ASizeFromTheSettingsFileKeepsTheWindowOnTop) {
    MainWindowFixture f(QString(),
                        "[CONFIG]\r\nWidth=9000\r\nHeight=7000\r\nICON_SIZE=2\r\nREMOTE=YES\r\n");
    f.window->load();
    frmMain* w = f.window.get();
    EXPECT_EQ(w->size(), QSize(ui::unitsToPixelsX(9000, w), ui::unitsToPixelsY(6750, w)));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.console().IconSize(), 2);
    // REMOTE=YES selects positioner 2. Window and console each hold the number and must agree, and
    // only the remote button is offered.
    EXPECT_EQ(w->PositionerToCalibrate(), 2);
    EXPECT_EQ(f.console().state().PositionerToCalibrate, 2);
    EXPECT_FALSE(f.console().findChild<QWidget*>(QStringLiteral("cmdVedurEzid"))->isHidden());
    EXPECT_TRUE(f.console().findChild<QWidget*>(QStringLiteral("cmdVexa"))->isHidden());
}

// The setting has to outlast a service phase: the buttons hide during it, and the return to Normal
// Operation must bring back the right one.
TEST(MainWindow, ThePositionerSettingsOfferTheirScreenAlsoAfterAServicePhase) {
    struct Case {
        const char* commandLine;
        const char* config; // lines of section CONFIG
        // 0 with no positioner, 1 for VEXA, 2 for REMOTE. With both set to YES it is 2, the last
        // one named.
        qint32 positioner;
        bool vexaAtStart;
        bool remoteAtStart;
        // After a calibration phase and back in Normal Operation.
        bool vexaAfter;
        bool remoteAfter;
    };
    const Case cases[] = {
        {"-P2 -VEXA", "", 1, true, false, true, false},
        {"", "VEXA=YES", 1, true, false, true, false},
        {"", "REMOTE=YES", 2, false, true, false, true},
        {"", "VEXA=NO", 0, false, false, false, false},
        {"", "VEXA=YES\r\nREMOTE=NO", 1, true, false, true, false},
        // Both fitted: both at start, then the last one named.
        {"", "VEXA=YES\r\nREMOTE=YES", 2, true, true, false, true},
        // A command line keeps the file from being read.
        {"-P2", "VEXA=YES", 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " " + c.config);
        // The text starts as a QByteArray so that + joins strings; two plain literals could not be
        // added.
        MainWindowFixture f(QString::fromLatin1(c.commandLine),
                            QByteArray("[CONFIG]\r\n") + c.config + "\r\n");
        f.window->load();
        // Asks whether the widget itself was hidden. isVisible() would also depend on its parents
        // being shown.
        auto shown = [&](const char* name) {
            return !f.console().findChild<QWidget*>(QString::fromLatin1(name))->isHidden();
        };
        EXPECT_EQ(f.window->PositionerToCalibrate(), c.positioner);
        EXPECT_EQ(f.console().state().PositionerToCalibrate, c.positioner);
        EXPECT_EQ(shown("cmdVexa"), c.vexaAtStart);
        EXPECT_EQ(shown("cmdVedurEzid"), c.remoteAtStart);

        BrontixSerialEvents& events = *f.console().BrontixSerial()->events();
        // Phases are announced straight from the link's event object, without serial traffic: 2 is
        // Normal Operation and 6 a calibration phase.
        emit events.GeneratorPhaseChange(2);
        emit events.GeneratorPhaseChange(6);
        f.clock.advance(500);
        // Both must be gone at this point; otherwise the checks after the return to phase 2 could
        // pass on a button that had never been hidden.
        EXPECT_FALSE(shown("cmdVexa"));
        EXPECT_FALSE(shown("cmdVedurEzid"));
        emit events.GeneratorPhaseChange(2);
        EXPECT_EQ(shown("cmdVexa"), c.vexaAfter);
        EXPECT_EQ(shown("cmdVedurEzid"), c.remoteAfter);

        // The button offered opens its screen.
        if (c.vexaAfter || c.remoteAfter) {
            // No case expects both buttons afterwards, so testing vexaAfter alone picks the right
            // button and frame.
            const char* button = c.vexaAfter ? "cmdVexa" : "cmdVedurEzid";
            const char* frame = c.vexaAfter ? "fraVexa" : "fraRemote";
            QTest::mouseClick(f.console().findChild<QWidget*>(QString::fromLatin1(button)),
                              Qt::LeftButton);
            EXPECT_TRUE(shown(frame));
        }
    }
}

// An ordinary close is refused and leaves the window up; the console's Goodbye signal first allows
// closing and then closes it.
TEST(MainWindow, OnlyGoodbyeLetsTheWindowClose) {
    MainWindowFixture f(QStringLiteral("-P2"));
    f.window->load();
    // Watches from before the first attempt, so it shows that the refused close emitted nothing
    // and that the real one emitted exactly once.
    QSignalSpy unloaded(f.window.get(), &frmMain::unloaded);
    EXPECT_FALSE(f.window->close());
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_EQ(unloaded.count(), 0);
    emit f.console().Goodbye();
    EXPECT_TRUE(f.window->closeAllowed());
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_EQ(unloaded.count(), 1);
}

} // namespace
