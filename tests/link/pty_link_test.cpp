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

} // namespace
