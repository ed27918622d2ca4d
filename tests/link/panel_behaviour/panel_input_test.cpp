/*
 * Presses the panel's buttons and moves its slider with mouse, touch and key events, then checks
 * the commands that result and how the panel looks afterwards. An event queues a message, and
 * advancing the fixture's clock puts it on the wire. The tests therefore compare time-stamped
 * frames from written(), take the texts from drained(), or read the queue before the clock has
 * moved far enough to empty it. Held buttons share one repeat timer and one poll-release flag,
 * which must be back at rest once the button is up. Buttons that act once are driven from a table
 * through OnceButtonTest.
 */
#include "link/panel_behaviour/panel_input_fixture.h"

#include <QComboBox>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

namespace {

// ---- press and hold --------------------------------------------------------------------------

TEST_F(PanelInputTest, KVPUpHeldSixSecondsStepsOnceThenTenSlowThenFast) {
    press(p.cmbKVPUp);
    EXPECT_FALSE(pollRelease());
    f.advance(6000);
    release(p.cmbKVPUp);
    EXPECT_TRUE(pollRelease());
    EXPECT_FALSE(repeat().isActive());
    // Long enough for the queue to empty and for a repeat that outlived the release to show up as
    // an extra frame.
    f.advance(5000);

    Frames expected{{0 + OnTheWire, "KV+"}};
    // Ten slow repeats, 400 to 4000. Steps are 400 ms apart and a frame needs 350, so the queue is
    // empty again before each step and every frame keeps the same delay: the step at 800 is
    // written at 1150.
    for (qint64 t = 400; t <= 4000; t += 400)
        expected.append({t + OnTheWire, "KV+"});
    // The eleventh repeat still comes one slow interval after the tenth, at 4400, but already
    // sends the larger step. From there the beat is 500 ms, so 5900 is the last one before the
    // release at 6000.
    for (qint64 t : {4400, 4900, 5400, 5900})
        expected.append({t + OnTheWire, "KV++"});
    EXPECT_EQ(written(), expected);
}

TEST_F(PanelInputTest, AShortClickSendsOnlyTheImmediateStepAndReleasesThePoll) {
    press(p.cmbKVPDown);
    f.advance(100);
    release(p.cmbKVPDown);
    // The button was up at 100, before the first repeat was due at 400; three more seconds would
    // reveal a timer left running.
    f.advance(3000);
    EXPECT_EQ(written(), (Frames{{OnTheWire, "KV-"}}));
    EXPECT_TRUE(pollRelease());
}

TEST_F(PanelInputTest, WithHandshakingOnlyTheImmediateStepAsksForAnAcknowledgement) {
    link.setHandshaking(true);
    press(p.cmbKVPUp);
    f.advance(400);
    release(p.cmbKVPUp);
    // Read at 400, just after the first repeat. A plain step would have left the queue at 350, but
    // the KVU step is still at its head, with the repeat's KV+ behind it.
    const QList<MessageRecord> q = LinkTestAccess::queued(link);
    ASSERT_EQ(q.size(), 2);
    EXPECT_EQ(q[0].text, "KVU");
    EXPECT_TRUE(q[0].acknowledged);
    EXPECT_EQ(q[1].text, "KV+");
    EXPECT_FALSE(q[1].acknowledged);
}

TEST_F(PanelInputTest, TheMASUpIntervalAppliesToTheMASUpButtonsOnly) {
    link.setMASAutorepeatSlowInterval(600);
    struct Case {
        QPushButton* button;
        QByteArray step;
        qint64 firstRepeat;
    };
    const Case cases[] = {
        {p.cmbMASUp, "MX+", 600},      {p.cmbMASCalUp, "MX+", 600}, {p.cmbMASDown, "MX-", 400},
        {p.cmbMASCalDown, "MX-", 400}, {p.cmbMAUp, "MA+", 400},
    };
    for (const Case& c : cases) {
        c.button->setEnabled(true); // the calibration page's wait for calibration
        mark();
        press(c.button);
        // One millisecond past the second repeat and well short of the third: with 600 that is
        // 1201, so repeats fall at 600 and 1200.
        f.advance(c.firstRepeat * 2 + 1);
        release(c.button);
        // Lets the last repeat go out (queued at 1200, written at 1550) and leaves the queue
        // empty, without which the next case's frames would be late.
        f.advance(1000);
        EXPECT_EQ(written(), (Frames{{OnTheWire, c.step},
                                     {c.firstRepeat + OnTheWire, c.step},
                                     {2 * c.firstRepeat + OnTheWire, c.step}}))
            << c.button->objectName().toStdString();
    }
}
TEST_F(PanelInputTest, AFullQueueStopsTheRepeatButThePollStaysPausedUntilRelease) {
    for (int i = 0; i < 99; ++i)
        link.SendMessage(QStringLiteral("X%1").arg(i), AllPhases);
    press(p.cmbKVPUp); // the immediate step fills the queue
    f.advance(400);    // one frame went out, the first repeat fills it again
    EXPECT_EQ(link.queuedMessages(), 100);
    EXPECT_FALSE(repeat().isActive());
    EXPECT_FALSE(pollRelease());

    // The 100 frames still queued need 35000 ms at 350 each, so all of them go out. Just two KV+
    // among them, the immediate step and the first repeat, show that the repeat does not resume
    // when room returns.
    f.advance(40000);
    EXPECT_EQ(f.writtenTexts().count("KV+"), 2);
    EXPECT_FALSE(pollRelease());
    release(p.cmbKVPUp);
    EXPECT_TRUE(pollRelease());
}

TEST_F(PanelInputTest, ATouchPressWorksLikeAMousePress) {
    QPointingDevice* touch = QTest::createTouchDevice();
    QWindow* window = link.windowHandle();
    ASSERT_TRUE(window);
    // The touch goes to the window, not to the button, so the button's centre has to be given in
    // the link control's coordinates.
    const QPoint at = p.cmbKVPUp->mapTo(&link, p.cmbKVPUp->rect().center());
    QTest::touchEvent(window, touch).press(0, at);
    EXPECT_TRUE(repeat().isActive());
    EXPECT_TRUE(p.cmbKVPUp->isDown());
    f.advance(400);
    QTest::touchEvent(window, touch).release(0, at);
    EXPECT_FALSE(repeat().isActive());
    EXPECT_TRUE(pollRelease());
    f.advance(1000);
    EXPECT_EQ(written(), (Frames{{OnTheWire, "KV+"}, {400 + OnTheWire, "KV+"}}));
}
// ---- the slider and the workstations ---------------------------------------------------------

TEST_F(PanelInputTest, TheSliderReleasedAt42SendsFourDigits) {
    p.sldCalValue->setValue(42);
    // The clock does not move between the release and the look at the queue, so the message is
    // still there with its mask and time-out. The single entry also shows that setValue() added no
    // message of its own.
    release(p.sldCalValue);
    const QList<MessageRecord> q = LinkTestAccess::queued(link);
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(q[0].text, "CV0042");
    EXPECT_EQ(q[0].mask, 288);
    EXPECT_EQ(q[0].timeout, 350);
}

TEST_F(PanelInputTest, ScrollingTheSliderFillsTheBarUpToTheThumb) {
    p.sldCalValue->setValue(10);
    // A key moves the thumb without any mouse release; the filled part must follow the value, here
    // from 10 to 11.
    QTest::keyClick(p.sldCalValue, Qt::Key_Right);
    EXPECT_EQ(p.sldCalValue->value(), 11);
    EXPECT_EQ(p.sldCalValue->selectionLength(), 11);
}

TEST_F(PanelInputTest, WorkstationButtonSelectsItsWorkstation) {
    click(p.cmbWS[2]);
    // The array counts from 0 and the command from 1, so index 2 sends WS3.
    EXPECT_EQ(drained(), QList<QByteArray>{"WS3"});
    for (QPushButton* b : p.cmbWS)
        EXPECT_TRUE(ui::enabledFlag(b));
}
// ---- the buttons that act once ----------------------------------------------------------------

// Handshaking off, no generator state to speak of: each button's plain command.
const OnceButton OnceButtons[] = {
    {"cmbToggleFocus", -1, On::Release, {"FO"}},
    {"cmbTM", 3, On::Click, {"TM3"}},
    {"cmbReadExposureCounter", -1, On::Release, {"TC0"}},
    {"cmbDoseLastExposure", -1, On::Release, {"DO?"}},
    {"cmbDoseAccumulated", -1, On::Release, {"DOA?"}},
    {"cmbDoseReset", -1, On::Release, {"DOR"}},
    {"cmbResetError", -1, On::Release, {"AR"}},
    {"cmbConfTubeUp", -1, On::Release, {"TU+"}},
    {"cmbConfTubeDown", -1, On::Release, {"TU-"}},
    {"cmbConfWMUp", -1, On::Release, {"WM+"}},
    {"cmbConfWMDown", -1, On::Release, {"WM-"}},
    {"cmbConfAECUp", -1, On::Release, {"IC+"}},
    {"cmbConfAECDown", -1, On::Release, {"IC-"}},
    {"cmbKVTrackingUp", -1, On::Release, {"KVT+"}},
    {"cmbKVTrackingDown", -1, On::Release, {"KVT-"}},
    {"cmbConfWSInterlockUp", -1, On::Click, {"WSI+"}},
    {"cmbConfWSInterlockDown", -1, On::Click, {"WSI-"}},
    {"cmbConfFailSafeUp", -1, On::Click, {"WSF+"}},
    {"cmbConfFailSafeDown", -1, On::Click, {"WSF-"}},
    {"cmbConfSyncTypeUp", -1, On::Click, {"WSS+"}},
    {"cmbConfSyncTypeDown", -1, On::Click, {"WSS-"}},
    {"cmbDfltConfig", -1, On::Click, {"CFD"}},
    {"cmbSaveCalValue", -1, On::Click, {"CR"}},
    {"cmbStoreCalValue", -1, On::Release, {"CS"}},
    {"cmbToggleFocusConfirm", -1, On::Click, {"CO"}},
    {"cmbResetExposureCounter", -1, On::Release, {"TCR0", "TC0"}},
    {"cmdSWExposure", -1, On::Click, {"XR1"}},
    // Buttons without an action of their own.
    {"cmbMSCalUp", -1, On::Release, {}},
    {"cmbToggleFocusDismiss", -1, On::Click, {}},
};

// An entry with an empty list must stay silent on both press and release. Click entries are
// expected to send on the release half, as Release entries do.
TEST_P(OnceButtonTest, ActsOnceOnItsMouseEvent) {
    pressAndRelease();
}

INSTANTIATE_TEST_SUITE_P(Panel, OnceButtonTest, ::testing::ValuesIn(OnceButtons));

TEST_F(PanelInputTest, ButtonsThatChangeThePanel) {
    items.txtExposureCounter->setText(QStringLiteral("1234"));
    p.comboReadExposureCounter->setCurrentIndex(1);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it itself. The old count must go, since it belonged to the previous selection.
    emit p.comboReadExposureCounter->activated(1);
    EXPECT_EQ(ui::text(p.txtExposureCounter), QString());

    items.cmbResetError->setText(QStringLiteral("ERROR 12"));
    items.cmbResetError->setBackColor(ui::Yellow);
    click(p.cmbResetError);
    EXPECT_EQ(ui::text(p.cmbResetError), QStringLiteral("Reset Error"));
    EXPECT_EQ(ui::backColor(p.cmbResetError), ui::ButtonFace);

    // The focus question: asked by either focus button, closed by either answer.
    for (QPushButton* b :
         {p.cmbToggleFocusCal, p.cmbCalFocusSet, p.cmbToggleFocusConfirm, p.cmbToggleFocusDismiss})
        b->setEnabled(true);
    // All four pairs of question and answer run in turn; each answer has to restore the panel
    // fully, or the next pair starts from the wrong colours.
    for (QPushButton* ask : {p.cmbToggleFocusCal, p.cmbCalFocusSet}) {
        for (QPushButton* answer : {p.cmbToggleFocusConfirm, p.cmbToggleFocusDismiss}) {
            click(ask);
            // Only cmbCalFocusSet marks itself as the asker; a question from cmbToggleFocusCal
            // leaves it in the plain colour.
            EXPECT_EQ(ui::backColor(p.cmbCalFocusSet),
                      ask == p.cmbCalFocusSet ? ui::PaleYellow : ui::ButtonFace);
            for (QPushButton* b : {p.cmbToggleFocusConfirm, p.cmbToggleFocusDismiss}) {
                // isHidden() reports the button's own hidden state, so the check does not depend
                // on whether its page is on display.
                EXPECT_FALSE(b->isHidden());
                EXPECT_EQ(ui::backColor(b), ui::PaleYellow);
            }
            click(answer);
            EXPECT_EQ(ui::backColor(p.cmbCalFocusSet), ui::ButtonFace);
            for (QPushButton* b : {p.cmbToggleFocusConfirm, p.cmbToggleFocusDismiss}) {
                EXPECT_TRUE(b->isHidden());
                EXPECT_EQ(ui::backColor(b), ui::ButtonFace);
            }
        }
    }
}
TEST_F(PanelInputTest, TheConfigurationButtonEntersAndLeavesConfiguration) {
    f.reply("ST2");
    // Drops whatever the reply may have queued, so that drained() returns the click's command
    // alone.
    LinkTestAccess::clearQueue(link);
    items.cmbConfiguration->setEnabled(true);
    click(p.cmbConfiguration);
    EXPECT_EQ(drained(), QList<QByteArray>{"CF1"});

    f.reply("ST8");
    f.reply("TU2");
    LinkTestAccess::clearQueue(link);
    // With the tube reply above, this gives the panel configuration state that leaving has to
    // wipe; the checks after CF0 look at both.
    items.cmbAECFieldCenter[1]->highlight();
    items.cmbConfiguration->show();
    click(p.cmbConfiguration);
    EXPECT_EQ(drained(), QList<QByteArray>{"CF0"});
    EXPECT_EQ(ui::text(p.cmbConfiguration), QStringLiteral("ON"));
    EXPECT_EQ(ui::backColor(p.cmbConfiguration), ui::ButtonFace);
    EXPECT_EQ(ui::text(p.txtCfgTube), QString());
    EXPECT_EQ(ui::backColor(p.cmbAECFieldCenter[1]), ui::ButtonFace);
}

} // namespace
