#include "support/link_fixture.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

// The Comm page's controls and the traffic window as the technician uses them; what the model
// makes of each (tests/link/model/comm_page_test.cpp) is the model's.
namespace {

bool shown(const QWidget* w) {
    return !w->isHidden();
}

TEST(CommPageInput, TheSwitchAndTheDropDownsReachTheLine) {
    LinkFixture f;
    const GeneratorPanel& p = f.link().panel();
    f.link().setPort(3);
    f.link().setBaudrate(9600);
    f.link().setParityLetter("e");
    f.open();
    EXPECT_EQ(p.cmbCommPort->currentText(), "3");
    EXPECT_EQ(p.cmbCommOnOff->text(), "OFF");
    EXPECT_FALSE(ui::enabledFlag(p.cmbCommPort));

    p.cmbCommOnOff->click(); // closes the port and stops the blinking
    EXPECT_FALSE(f.link().PortOpen());
    EXPECT_EQ(p.cmbCommOnOff->text(), "ON");
    EXPECT_EQ(ui::backColor(p.cmbCommOnOff), ui::ButtonFace);
    EXPECT_TRUE(ui::enabledFlag(p.cmbCommPort));
    EXPECT_FALSE(f.timer("tmrBlink").isActive());

    // A selection is stored and used at the next open.
    p.cmbCommPort->setCurrentText("5");
    emit p.cmbCommPort->activated(p.cmbCommPort->currentIndex());
    p.cmbCommStopBits->setCurrentText("2");
    emit p.cmbCommStopBits->activated(p.cmbCommStopBits->currentIndex());
    p.cmbCommOnOff->click();
    EXPECT_TRUE(f.link().PortOpen());
    EXPECT_EQ(f.serial().portNumber(), 5);
    EXPECT_EQ(f.serial().settings(), "9600,e,8,2");
    EXPECT_EQ(p.cmbCommPort->currentText(), "5");
}

TEST(DebugWindowInput, TheButtonPutsTheWindowInPlaceOfTheStatusStripAndTakesItAway) {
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
    f.advance(350);
    f.reply("ST2");
    // The window shows the traffic with its line ends made single.
    EXPECT_EQ(f.link().debugText(), "(Rx)ST2\r\n(Tx)ST\r\n");
    EXPECT_EQ(p.txtDebugComm->toPlainText(), "(Rx)ST2\n(Tx)ST\n");

    // Off clears it; on again starts empty.
    p.cmbToggleDebug->click();
    EXPECT_TRUE(shown(p.fraStatus));
    EXPECT_TRUE(f.link().debugText().isEmpty());
    p.cmbToggleDebug->click();
    EXPECT_TRUE(p.txtDebugComm->toPlainText().isEmpty());
}

TEST(DebugWindowInput, AClickInTheWindowClearsIt) {
    LinkFixture f;
    f.link().setDebugActive(true);
    f.open();
    f.timer("timerStatusUpdate").stop();
    f.reply("PD" + QByteArray(50, 'x'));
    ASSERT_FALSE(f.link().panel().txtDebugComm->toPlainText().isEmpty());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.link().panel().txtDebugComm->viewport(), &press);
    EXPECT_TRUE(f.link().debugText().isEmpty());
    EXPECT_TRUE(f.link().panel().txtDebugComm->toPlainText().isEmpty());
}

// Replies that arrive together are shown together once they have been read, exactly as if
// each had been shown on its own.
TEST(DebugWindowInput, ABurstOfRepliesEndsShownInFull) {
    LinkFixture f;
    f.link().setDebugActive(true);
    f.open();
    f.timer("timerStatusUpdate").stop();
    QByteArray burst;
    for (int i = 0; i < 300; ++i)
        burst += "TC0" + QByteArray::number(i) + "\r\x03";
    f.push(burst);
    const QString text = f.link().debugText();
    EXPECT_TRUE(text.startsWith("(Rx)TC0299\r\n(Rx)TC0298\r\n"));
    EXPECT_EQ(f.link().panel().txtDebugComm->toPlainText(), QString(text).replace("\r\n", "\n"));
}

} // namespace
