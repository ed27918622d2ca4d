/*
 * Tests how the communication page, the debug window and a few other panel items follow the
 * generator model. Each test builds its own ModelFixture, acts on the model or feeds it serial
 * replies, and then checks the panel items together with the port settings or the debug text.
 * Settings flow from the model into the drop-downs, and from a chosen entry back to the port when
 * it next opens. Where the debug text is compared exactly, the status poll is stopped first, as
 * its own traffic could add entries.
 */
#include "model_test_support.h"

namespace {

// The choice a drop-down item shows.
QString choice(const PanelItem* box) {
    // With no valid choice, such as an index of -1, value() gives an empty string instead of
    // failing.
    return box->entries().value(box->currentIndex());
}

// The position is what commSettingChosen() takes; a text that is not in the list gives -1.
int entry(const PanelItem* box, const QString& text) {
    return static_cast<int>(box->entries().indexOf(text));
}

TEST(CommPage, ShowsThePortStateAndLocksTheSettingsWhileOpen) {
    ModelFixture f;
    GeneratorModel& m = f.model();
    const PanelItems& items = m.items();
    m.setPort(3);
    m.setBaudrate(9600);
    m.setParityLetter("e");
    f.open();
    EXPECT_EQ(choice(items.cmbCommPort), "3");
    EXPECT_EQ(choice(items.cmbCommBaudRate), "9600");
    EXPECT_EQ(choice(items.cmbCommParity), "e");
    EXPECT_EQ(text(items.cmbCommOnOff), "OFF");
    EXPECT_EQ(color(items.cmbCommOnOff), 0xC0FFFFu);
    for (const PanelItem* box : {items.cmbCommPort, items.cmbCommBaudRate, items.cmbCommParity,
                                 items.cmbCommDataBits, items.cmbCommStopBits})
        EXPECT_FALSE(enabled(box)) << box;

    m.commOnOffClicked(); // closes the port and stops the blinking
    EXPECT_FALSE(m.PortOpen());
    EXPECT_EQ(text(items.cmbCommOnOff), "ON");
    EXPECT_EQ(color(items.cmbCommOnOff), ui::ButtonFace);
    EXPECT_TRUE(enabled(items.cmbCommPort));
    EXPECT_FALSE(f.timer("tmrBlink").isActive());

    // A selection is stored and used at the next open.
    m.commSettingChosen("cmbCommPort", entry(items.cmbCommPort, "5"));
    m.commSettingChosen("cmbCommStopBits", entry(items.cmbCommStopBits, "2"));
    EXPECT_EQ(choice(items.cmbCommPort), "5");
    m.commOnOffClicked();
    EXPECT_TRUE(m.PortOpen());
    EXPECT_EQ(f.serial().portNumber(), 5);
    // Baud rate, parity, data bits and stop bits in that order: 9600 and e were set at the start,
    // 2 was just chosen, and 8 is the data bits left as they were.
    EXPECT_EQ(f.serial().settings(), "9600,e,8,2");
}

TEST(CommPage, SaveDefaultConfigurationShowsTheDefaults) {
    ModelFixture f;
    const PanelItems& items = f.model().items();
    f.store().write("Mendora", "BrontixSerial", "Port", "3");
    f.model().ReadConfiguration();
    EXPECT_EQ(choice(items.cmbCommPort), "3");
    f.model().SaveDefaultConfiguration();
    EXPECT_EQ(choice(items.cmbCommPort), "1");
    EXPECT_EQ(choice(items.cmbCommBaudRate), "19200");
}

TEST(DebugWindow, TakesThePlaceOfTheStatusStripAndShowsTheNewestEntryFirst) {
    ModelFixture f;
    GeneratorModel& m = f.model();
    const PanelItems& items = m.items();
    EXPECT_FALSE(items.fraStatus->isHidden());
    EXPECT_TRUE(items.fraDebug->isHidden());
    m.debugWindowClicked();
    EXPECT_TRUE(m.DebugActive());
    EXPECT_FALSE(items.fraDebug->isHidden());
    EXPECT_TRUE(items.fraStatus->isHidden());

    f.open();
    f.timer("timerStatusUpdate").stop();
    m.SendMessage("ST", AllPhases);
    // A command is written 350 ms after it was queued, so this puts ST in the log before its
    // answer arrives.
    f.advance(350);
    f.reply("ST2");
    EXPECT_EQ(m.debugText(), "(Rx)ST2\r\n(Tx)ST\r\n");
    EXPECT_EQ(text(items.txtDebugComm), "(Rx)ST2\r\n(Tx)ST\r\n");

    // Off clears it; on again starts empty.
    m.debugWindowClicked();
    EXPECT_FALSE(items.fraStatus->isHidden());
    EXPECT_TRUE(items.fraDebug->isHidden());
    EXPECT_TRUE(m.debugText().isEmpty());
    m.debugWindowClicked();
    EXPECT_TRUE(text(items.txtDebugComm).isEmpty());
}

TEST(DebugWindow, KeepsAboutTwoThousandCharactersAndClearsOnAClick) {
    ModelFixture f;
    f.model().setDebugActive(true);
    f.open();
    f.timer("timerStatusUpdate").stop();
    const QByteArray line(50, 'x');
    for (int i = 0; i < 60; ++i)
        f.reply("PD" + line); // 3000 characters and more
    const QString text = f.model().debugText();
    // An entry is 6 + 50 + 2 = 58 characters, so 60 replies make 3480 and pass the limit; the text
    // ends at 2048 + 58 = 2106.
    const QString entry = "(Rx)PD" + QString(50, 'x') + "\r\n";
    // The old text was cut to 2048 before the newest entry was put in front.
    EXPECT_EQ(text.size(), 2048 + entry.size());
    EXPECT_TRUE(text.startsWith(entry));
    EXPECT_EQ(f.model().items().txtDebugComm->text(), text);

    f.model().clearDebugText(); // what a click in the window does
    EXPECT_TRUE(f.model().debugText().isEmpty());
    EXPECT_TRUE(f.model().items().txtDebugComm->text().isEmpty());
}

// Replies that arrive together are shown together once they have been read, exactly as if
// each had been shown on its own.
TEST(DebugWindow, ABurstOfRepliesEndsShownInFull) {
    ModelFixture f;
    f.model().setDebugActive(true);
    f.open();
    f.timer("timerStatusUpdate").stop();
    QByteArray burst;
    for (int i = 0; i < 300; ++i)
        burst += "TC0" + QByteArray::number(i) + "\r\x03";
    // The burst already carries the characters that end each reply, so it goes in with push() as
    // one block and not with reply().
    f.push(burst);
    const QString text = f.model().debugText();
    EXPECT_TRUE(text.startsWith("(Rx)TC0299\r\n(Rx)TC0298\r\n"));
    EXPECT_EQ(f.model().items().txtDebugComm->text(), text);
}

TEST(DebugWindow, WithTheWindowOffNothingIsAdded) {
    ModelFixture f(ModelFixture::Files{}, "-logFile");
    f.open();
    f.timer("timerStatusUpdate").stop();
    f.reply("ST2");
    EXPECT_TRUE(f.model().debugText().isEmpty());
}

TEST(ExtendedList, TheHiddenListHoldsTheOptionsFileValues) {
    ModelFixture f(ModelFixture::Files{{"temp.ini", "[Extended]\r\nE05=120\r\n"}});
    const QStringList& lines = f.model().items().lstExtendedPosition->entries();
    ASSERT_EQ(lines.size(), 101);
    // The list counts from 0 and the keys from 1, so E05 is at position 4; a key missing from the
    // file, such as E01, gives 0.
    EXPECT_EQ(lines.at(4), "120");
    EXPECT_EQ(lines.at(0), "0");
}

TEST(FromGUI, AContainerWithItsOwnScreenHidesTheMinimizeButton) {
    ModelFixture f;
    EXPECT_FALSE(f.model().items().cmbMinimize->isHidden());
    f.model().setFromGUI(true);
    EXPECT_TRUE(f.model().items().cmbMinimize->isHidden());
}

} // namespace
