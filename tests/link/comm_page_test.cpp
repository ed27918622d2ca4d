/*
 * Drives the panel's widgets and the link behind them in both directions: settings and traffic
 * must appear in the widgets, and clicks and selections must change the link. The fixture supplies
 * a serial port, a settings store and a clock that the tests control, so replies and elapsed time
 * are produced by explicit calls. Tests that compare debug text stop the status timer after
 * opening, so that the text holds just the traffic they cause themselves.
 */
#include "support/link_fixture.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Asks for the widget's own hidden flag, because isVisible() would also be false whenever a parent
// window has not been shown.
bool shown(const QWidget* w) {
    return !w->isHidden();
}

TEST(CommPage, ShowsThePortStateAndLocksTheSettingsWhileOpen) {
    LinkFixture f;
    const GeneratorPanel& p = f.link().panel();
    f.link().setPort(3);
    f.link().setBaudrate(9600);
    f.link().setParityLetter("e");
    f.open();
    EXPECT_EQ(p.cmbCommPort->currentText(), "3");
    EXPECT_EQ(p.cmbCommBaudRate->currentText(), "9600");
    EXPECT_EQ(p.cmbCommParity->currentText(), "e");
    // The caption names what the next click does, so an open port reads OFF and a closed one ON.
    EXPECT_EQ(p.cmbCommOnOff->text(), "OFF");
    EXPECT_EQ(ui::backColor(p.cmbCommOnOff), 0xC0FFFFu);
    for (QComboBox* box :
         {p.cmbCommPort, p.cmbCommBaudRate, p.cmbCommParity, p.cmbCommDataBits, p.cmbCommStopBits})
        EXPECT_FALSE(ui::enabledFlag(box));

    p.cmbCommOnOff->click(); // closes the port and stops the blinking
    EXPECT_FALSE(f.link().PortOpen());
    EXPECT_EQ(p.cmbCommOnOff->text(), "ON");
    EXPECT_EQ(ui::backColor(p.cmbCommOnOff), ui::ButtonFace);
    EXPECT_TRUE(ui::enabledFlag(p.cmbCommPort));
    EXPECT_FALSE(f.timer("tmrBlink").isActive());

    // A selection is stored and used at the next open.
    p.cmbCommPort->setCurrentText("5");
    // Qt emits activated for a choice made by the user, not for setCurrentText, so the signal is
    // sent by hand to play the user's selection.
    emit p.cmbCommPort->activated(p.cmbCommPort->currentIndex());
    p.cmbCommStopBits->setCurrentText("2");
    emit p.cmbCommStopBits->activated(p.cmbCommStopBits->currentIndex());
    p.cmbCommOnOff->click();
    EXPECT_TRUE(f.link().PortOpen());
    EXPECT_EQ(f.serial().portNumber(), 5);
    // The new port and the stop bits come from the selections just made, while 9600 and e are kept
    // from before the port was closed.
    EXPECT_EQ(f.serial().settings(), "9600,e,8,2");
}

TEST(CommPage, SaveDefaultConfigurationShowsTheDefaults) {
    LinkFixture f;
    // Starts from a stored port other than the default, so that the 1 shown later proves the panel
    // was refreshed.
    f.store().write("Mendora", "BrontixSerial", "Port", "3");
    f.link().ReadConfiguration();
    EXPECT_EQ(f.link().panel().cmbCommPort->currentText(), "3");
    f.link().SaveDefaultConfiguration();
    EXPECT_EQ(f.link().panel().cmbCommPort->currentText(), "1");
    EXPECT_EQ(f.link().panel().cmbCommBaudRate->currentText(), "19200");
}

TEST(DebugWindow, TakesThePlaceOfTheStatusStripAndShowsTheNewestEntryFirst) {
    LinkFixture f;
    const GeneratorPanel& p = f.link().panel();
    EXPECT_TRUE(shown(p.fraStatus));
    EXPECT_FALSE(shown(p.fraDebug));
    p.cmbToggleDebug->click();
    EXPECT_TRUE(f.link().DebugActive());
    EXPECT_TRUE(shown(p.fraDebug));
    EXPECT_FALSE(shown(p.fraStatus));

    f.open();
    f.timer("timerStatusUpdate").stop();
    f.link().SendMessage("ST", AllPhases);
    // SendMessage queues the text; the clock has to move on before it is written and logged as
    // (Tx).
    f.advance(350);
    f.reply("ST2");
    EXPECT_EQ(f.link().debugText(), "(Rx)ST2\r\n(Tx)ST\r\n");
    // The link keeps CR LF between entries, whereas the text widget hands its lines back with LF
    // alone.
    EXPECT_EQ(p.txtDebugComm->toPlainText(), "(Rx)ST2\n(Tx)ST\n");

    // Off clears it; on again starts empty.
    p.cmbToggleDebug->click();
    EXPECT_TRUE(shown(p.fraStatus));
    EXPECT_TRUE(f.link().debugText().isEmpty());
    p.cmbToggleDebug->click();
    EXPECT_TRUE(p.txtDebugComm->toPlainText().isEmpty());
}

TEST(DebugWindow, KeepsAboutTwoThousandCharactersAndClearsOnAClick) {
    LinkFixture f;
    f.link().setDebugActive(true);
    f.open();
    f.timer("timerStatusUpdate").stop();
    // An entry is 58 characters: 6 for the (Rx)PD prefix, 50 for the value and 2 for the line end.
    // Sixty of them make 3480, well past the bound, and the final length is 2048 + 58 = 2106.
    const QByteArray line(50, 'x');
    for (int i = 0; i < 60; ++i)
        f.reply("PD" + line); // 3000 characters and more
    const QString text = f.link().debugText();
    const QString entry = "(Rx)PD" + QString(50, 'x') + "\r\n";
    // The old text was cut to 2048 before the newest entry was put in front.
    EXPECT_EQ(text.size(), 2048 + entry.size());
    EXPECT_TRUE(text.startsWith(entry));

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A text edit receives its mouse events through the viewport, so the press is sent there.
    // sendEvent returns after delivery, which lets the checks follow at once.
    QCoreApplication::sendEvent(f.link().panel().txtDebugComm->viewport(), &press);
    EXPECT_TRUE(f.link().debugText().isEmpty());
    EXPECT_TRUE(f.link().panel().txtDebugComm->toPlainText().isEmpty());
}

// Replies that arrive together are shown together once they have been read, exactly as if
// each had been shown on its own.
TEST(DebugWindow, ABurstOfRepliesEndsShownInFull) {
    LinkFixture f;
    f.link().setDebugActive(true);
    f.open();
    f.timer("timerStatusUpdate").stop();
    QByteArray burst;
    for (int i = 0; i < 300; ++i)
        burst += "TC0" + QByteArray::number(i) + "\r\x03";
    // Each reply has its own ETX, so one read carries 300 chunks. Their entries would total 3490
    // characters, so the bound on the text applies here as well.
    f.push(burst);
    const QString text = f.link().debugText();
    EXPECT_TRUE(text.startsWith("(Rx)TC0299\r\n(Rx)TC0298\r\n"));
    // Compares the whole text, so a widget left at an earlier reply of the burst would fail.
    EXPECT_EQ(f.link().panel().txtDebugComm->toPlainText(), QString(text).replace("\r\n", "\n"));
}

TEST(DebugWindow, WithTheWindowOffNothingIsAdded) {
    LinkFixture f(LinkFixture::Files{}, "-logFile");
    f.open();
    f.timer("timerStatusUpdate").stop();
    f.reply("ST2");
    EXPECT_TRUE(f.link().debugText().isEmpty());
}

TEST(ExtendedList, TheHiddenListHoldsTheOptionsFileValues) {
    LinkFixture f(LinkFixture::Files{{"temp.ini", "[Extended]\r\nE05=120\r\n"}});
    const auto* list = f.link().panel().lstExtendedPosition;
    // Must hold before the rows are used, as item() returns null for a row outside the list.
    ASSERT_EQ(list->count(), 101);
    // E05 lands in row 4, one below its number; row 0, which the file does not mention, reads 0.
    EXPECT_EQ(list->item(4)->text(), "120");
    EXPECT_EQ(list->item(0)->text(), "0");
}

TEST(FromGUI, AContainerWithItsOwnScreenHidesTheMinimizeButton) {
    LinkFixture f;
    EXPECT_TRUE(shown(f.link().panel().cmbMinimize));
    f.link().setFromGUI(true);
    EXPECT_FALSE(shown(f.link().panel().cmbMinimize));
}

} // namespace
