#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/qt_clock.h"
#include "platform/qt_serial_port.h"
#include "platform/settings_store.h"
#include "platform/testing/recording_message_boxes.h"
#include "support/link_fixture.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <sys/resource.h>

namespace {

// The control on the real clock and the real serial adapter, over a pseudo-terminal.
TEST(LinkOverPty, AFramedMessageCrossesTheLineBothWays) {
    TempHome home;
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    qputenv("MENDORA_COM2", pty.slavePath().toLocal8Bit());
    QtClock clock;
    QtSerialPort serial;
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes boxes;
    Platform p{&clock, &serial, &ini, &store, &boxes, home.path(), QString()};
    BrontixSerialV3_07_MDC1 link(p);
    ParentRecorder parent;
    link.AddParentMessage(&parent, "handle", "PDK");
    link.setPortOpen(true);
    ASSERT_TRUE(link.PortOpen()) << link.lastPortError().toStdString();

    link.SendMessage("TC0", AllPhases);
    const QByteArray out = pty.readFor(3000, 6);
    EXPECT_EQ(out, QByteArray("TC0\r\n\x03"));

    pty.write("PDK42\r\x03");
    EXPECT_TRUE(waitUntil([&] { return !parent.calls.isEmpty(); }, 3000));
    EXPECT_EQ(parent.calls, (QStringList{"42"}));
    link.setPortOpen(false);
    qunsetenv("MENDORA_COM2");
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A USB adapter pulled and plugged in again, as the system shows it: the device path (a
// symbolic link, as udev makes for a serial adapter) goes dead, then names a new device.
TEST(LinkOverPty, ALostDeviceIsReopenedWhenItsPathIsBack) {
    TempHome home;
    auto first = std::make_unique<PtyPair>();
    ASSERT_TRUE(first->ok());
    const QString device = home.file(QStringLiteral("ttyGenerator"));
    ASSERT_TRUE(QFile::link(first->slavePath(), device));
    qputenv("MENDORA_COM1", device.toLocal8Bit());
    QtClock clock;
    QtSerialPort serial;
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes boxes;
    Platform p{&clock, &serial, &ini, &store, &boxes, home.path(), QString()};
    BrontixSerialV3_07_MDC1 link(p);
    link.setStatusUpdateEnable(true);
    link.setEventEnabled(true);
    link.setPort(1);
    QSignalSpy cannotOpen(link.events(), &BrontixSerialEvents::CannotOpenPort);
    link.setPortOpen(true);
    ASSERT_TRUE(link.PortOpen()) << link.lastPortError().toStdString();
    EXPECT_EQ(first->readFor(3000, 5), QByteArray("HU\r\n\x03"));

    first->closeMaster();
    // udev takes the adapter's link away with it. Left in place, the link would lead to
    // whichever pseudo-terminal of another test gets the freed number.
    QFile::remove(device);
    ASSERT_TRUE(waitUntil([&] { return !link.PortOpen(); }, 3000));
    // While the device is gone the program waits; it does not spin on the dead line.
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    waitUntil([] { return false; }, 1500);
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.5 * double(wall.elapsed()) / 1000);
    EXPECT_FALSE(link.PortOpen());

    PtyPair second;
    ASSERT_TRUE(second.ok());
    QFile::remove(device);
    ASSERT_TRUE(QFile::link(second.slavePath(), device));
    wall.restart();
    ASSERT_TRUE(waitUntil([&] { return link.PortOpen(); }, 3000));
    EXPECT_LT(wall.elapsed(), 2500);
    EXPECT_TRUE(cannotOpen.isEmpty());

    // Polling goes on over the new device, and its answers are heard.
    const QByteArray polled = second.readFor(3000, 5);
    EXPECT_TRUE(polled == "HU\r\n\x03" || polled == "ST\r\n\x03") << polled.toStdString();
    QSignalSpy heat(link.events(), &BrontixSerialEvents::HUUpdate);
    second.write("HE42\r\x03");
    EXPECT_TRUE(waitUntil([&] { return !heat.isEmpty(); }, 3000));
    link.setPortOpen(false);
    qunsetenv("MENDORA_COM1");
}

} // namespace
