/*
 * Drives LinkEngine through EngineRig, on a fake port and a virtual clock, and checks how the port
 * is opened, lost, tried again and closed. The engine's LineState holds the settings and the open
 * flag, while RecordingHost keeps the engine's calls as words in order. Tests clear that list
 * before the step they are about, and time passes for the engine when a test advances the clock.
 */
#include "engine_rig.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineSerialLine, OpeningGivesThePortTheLineSettingsAndTellsTheHost) {
    EngineRig r;
    LineState& line = r.engine.lineState();
    line.port = 3;
    line.baudrate = 9600;
    line.parity = "e";
    line.dataBits = 7;
    line.stopBits = 2;
    r.engine.setPortOpen(true);
    EXPECT_TRUE(r.serial.isOpen());
    EXPECT_EQ(r.serial.portNumber(), 3);
    EXPECT_EQ(r.serial.settings(), "9600,e,7,2");
    EXPECT_EQ(r.serial.notifyThreshold(), 1);
    EXPECT_EQ(r.serial.inputLength(), 1);
    EXPECT_TRUE(line.portOpen);
    EXPECT_EQ(r.host.calls, (QStringList{"line settings", "opened"}));

    r.engine.setPortOpen(false);
    EXPECT_FALSE(r.serial.isOpen());
    EXPECT_FALSE(line.portOpen);
    EXPECT_EQ(r.host.calls.last(), "closed");
}

TEST(EngineSerialLine, AFailedOpenIsReportedAndLeavesThePortClosed) {
    EngineRig r;
    r.serial.setOpenFails(true);
    r.engine.setPortOpen(true);
    EXPECT_FALSE(r.engine.lineState().portOpen);
    // An open that was asked for passes true to portOpenFailed; the timer's own tries in the next
    // test pass false, which the host records as "reopen failed".
    EXPECT_EQ(r.host.calls, (QStringList{"line settings", "open failed"}));
}

TEST(EngineSerialLine, ALostDeviceIsTriedAgainEverySecondQuietlyUntilItIsBack) {
    EngineRig r;
    r.open();
    r.serial.setOpenFails(true);
    r.serial.pull();
    EXPECT_FALSE(r.engine.lineState().portOpen);
    EXPECT_EQ(r.host.calls, QStringList{"lost"});
    r.host.calls.clear();
    // Two tries fall within 2000 ms, and both apply the line settings again before they fail.
    r.clock.advance(2000);
    EXPECT_EQ(r.host.calls,
              (QStringList{"line settings", "reopen failed", "line settings", "reopen failed"}));
    r.host.calls.clear();
    r.serial.setOpenFails(false);
    r.clock.advance(1000);
    EXPECT_TRUE(r.engine.lineState().portOpen);
    EXPECT_EQ(r.host.calls, (QStringList{"line settings", "opened"}));
    EXPECT_FALSE(r.engine.reopenTimer().isActive());
}

TEST(EngineSerialLine, ALineBegunBeforeThePortWasLostDoesNotGoOnAfterItIsBack) {
    EngineRig r;
    r.open();
    // A break left a null byte, then the adapter was pulled before any line end came.
    r.push(QByteArray(1, '\0'));
    r.serial.pull();
    r.clock.advance(1000);
    ASSERT_TRUE(r.engine.lineState().portOpen);
    r.push("ST7\r\x03");
    EXPECT_EQ(r.host.replies, QStringList{"fmessGeneratorPhase:7"});
}

TEST(EngineSerialLine, APortClosedOnPurposeIsNotReopened) {
    EngineRig r;
    r.open();
    r.serial.pull();
    // The pull has started the wait for a reopen, so closing must also end that wait: five seconds
    // would otherwise bring five tries.
    r.engine.setPortOpen(false);
    r.host.calls.clear();
    r.clock.advance(5000);
    EXPECT_TRUE(r.host.calls.isEmpty());
    EXPECT_FALSE(r.serial.isOpen());
}

TEST(EngineSerialLine, ParityReadsAsANumberAndIgnoresOtherNumbers) {
    struct Case {
        qint32 set;
        QByteArray letter;
        qint32 read;
    };
    // 3 and -1 leave the "e" set by the row before them, so the order of the rows matters.
    const Case cases[] = {{0, "n", 0}, {1, "o", 1}, {2, "e", 2}, {3, "e", 2}, {-1, "e", 2}};
    EngineRig r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        r.engine.setParity(c.set);
        EXPECT_EQ(r.engine.lineState().parity, c.letter);
        EXPECT_EQ(r.engine.Parity(), c.read);
    }
    r.engine.lineState().parity = "x";
    EXPECT_EQ(r.engine.Parity(), 0);
}

TEST(EngineSerialLine, TheDebugWindowKeepsAboutTwoThousandCharactersNewestFirst) {
    EngineRig r;
    r.open();
    r.engine.lineState().debugActive = true;
    r.engine.lineState().debugText = QString(3000, u'z');
    r.send("ST");
    r.clock.advance(350);
    const QString text = r.engine.lineState().debugText;
    // The old text is cut to 2048 characters and the new entry goes in front: "(Tx)ST" and its
    // line end make the 8.
    EXPECT_EQ(text.size(), 8 + 2048);
    EXPECT_TRUE(text.startsWith(u"(Tx)ST\r\n"));
}

} // namespace
