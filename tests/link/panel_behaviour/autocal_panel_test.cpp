#include "support/link_fixture.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using Frame = LinkFixture::Frame;
using Frames = QList<Frame>;

// The calibration page of a link control with its port open; the status poll's own timer is
// stopped so that only the panel writes.
struct AutocalPanelTest : ::testing::Test {
    LinkFixture f;
    BrontixSerialV3_07_MDC1& link = f.link();
    GeneratorPanel& p = f.link().panel();
    PanelItems& items = LinkTestAccess::items(link);
    qint64 t0 = 0;

    void SetUp() override {
        link.show();
        f.open();
        quiet();
    }
    // Forgets what went out so far and stops the status poll.
    void quiet() {
        f.timer("timerStatusUpdate").stop();
        LinkTestAccess::clearQueue(link);
        f.clearWritten();
        t0 = f.clock().now();
    }
    // The generator asks whether to keep the auto calibration: Confirm and Dismiss are shown.
    void askConfirmOrDismiss() {
        f.reply("ST6");
        f.reply("ST9");
        f.reply("ST11");
        quiet();
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    Frames written(const QByteArray& prefix) const {
        Frames out;
        for (const Frame& fr : f.written())
            if (fr.text.startsWith(prefix))
                out.append({fr.time - t0, fr.text});
        return out;
    }
    bool pollRelease() const { return LinkTestAccess::pollRelease(link); }
    QList<QByteArray> drained() {
        f.advance(500 * (link.queuedMessages() + 1));
        QList<QByteArray> out = f.writtenTexts();
        f.clearWritten();
        return out;
    }
};

TEST_F(AutocalPanelTest, ConfirmResendsTheStartAfterFiveUnansweredWaitsForEveryConfirmation) {
    QSignalSpy confirmed(link.events(), &BrontixSerialEvents::AutocalibrationConfirm);
    for (int confirmation = 1; confirmation <= 2; ++confirmation) {
        askConfirmOrDismiss();
        ASSERT_FALSE(p.cmbAutocalConfirm->isHidden());
        ASSERT_TRUE(ui::enabledFlag(p.cmbAutocalConfirm));
        click(p.cmbAutocalConfirm);
        EXPECT_EQ(confirmed.count(), confirmation);
        EXPECT_FALSE(ui::enabledFlag(p.cmbAutocalConfirm));
        EXPECT_FALSE(ui::enabledFlag(p.cmbAutocalDismiss));
        EXPECT_FALSE(f.timer("timerStatusUpdate").isActive());
        EXPECT_FALSE(pollRelease());

        // Sent 20 ms after the click (on the wire a second later); unanswered for five 4-second
        // waits, sent once more 2 s after the fifth, then only waited for (until the
        // confirmation is given up at 42020, below).
        f.advance(40000);
        EXPECT_EQ(written("CAU"), (Frames{{1020, "CAU1"}, {23020, "CAU1"}}))
            << "confirmation " << confirmation;
        EXPECT_EQ(LinkTestAccess::service(link).autocalState, 2);
        EXPECT_FALSE(pollRelease());

        // The generator's answer ends the wait at the next tick.
        f.reply("CAU1");
        f.advance(4000);
        EXPECT_TRUE(pollRelease());
        EXPECT_FALSE(f.timer("tmrConfirm").isActive());
    }
}

TEST_F(AutocalPanelTest, AConfirmationUnansweredAfterItsResendPutsTheQuestionAgain) {
    askConfirmOrDismiss();
    link.setStatusUpdateEnable(true); // as the console has it
    QSignalSpy asked(link.events(), &BrontixSerialEvents::AutocalConfirmDismiss);
    click(p.cmbAutocalConfirm);
    // The resend goes at 22020; five more 4-second waits end at 42020.
    f.advance(42019);
    EXPECT_FALSE(pollRelease());
    EXPECT_TRUE(asked.isEmpty());
    f.advance(1);
    EXPECT_TRUE(pollRelease());
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
    EXPECT_FALSE(f.timer("tmrConfirm").isActive());
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(ui::enabledFlag(p.cmbAutocalConfirm));
    EXPECT_TRUE(ui::enabledFlag(p.cmbAutocalDismiss));
    f.advance(3000);
    EXPECT_EQ(written("CAU"), (Frames{{1020, "CAU1"}, {23020, "CAU1"}}));
    EXPECT_FALSE(written("ST").isEmpty());
}

TEST_F(AutocalPanelTest, AnAnswerWithinTheFirstWaitSendsTheStartOnce) {
    askConfirmOrDismiss();
    click(p.cmbAutocalConfirm);
    f.advance(3000);
    f.reply("CAU1");
    f.advance(30000);
    EXPECT_EQ(written("CAU"), (Frames{{1020, "CAU1"}}));
    EXPECT_TRUE(pollRelease());
    // The kept kVp is forgotten: the generator reports it anew.
    EXPECT_EQ(link.KVPDisplay(), QString());
    EXPECT_EQ(link.KVP(), 0);
}

TEST_F(AutocalPanelTest, DismissLeavesCalibrationAfterTheAnswerAndRestartsThePollAtItsEnd) {
    QSignalSpy dismissed(link.events(), &BrontixSerialEvents::AutocalibrationDismiss);
    askConfirmOrDismiss();
    click(p.cmbAutocalDismiss);
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_FALSE(ui::enabledFlag(p.cmbAutocalDismiss));
    EXPECT_FALSE(pollRelease());

    // Without an answer the sequence waits, and the poll stays paused.
    f.advance(5000);
    EXPECT_EQ(written("CA"), (Frames{{1020, "CAU0"}}));
    EXPECT_EQ(LinkTestAccess::service(link).autocalState, 0);
    EXPECT_FALSE(pollRelease());

    // At 5000 the generator answers and goes back to calibration; the sequence ticks at 5020
    // (leaves calibration) and 6020 (ends).
    f.reply("CAU0");
    f.reply("ST6");
    f.advance(1019);
    EXPECT_FALSE(pollRelease());
    f.timer("timerStatusUpdate").stop();
    f.advance(1);
    EXPECT_TRUE(pollRelease());
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
    EXPECT_FALSE(f.timer("tmrDismiss").isActive());
    EXPECT_EQ(ui::backColor(p.cmbAutocalibration), ui::ButtonFace);
    f.advance(2000);
    EXPECT_EQ(written("CA"), (Frames{{1020, "CAU0"}, {5020 + 400, "CA0"}}));
}

TEST_F(AutocalPanelTest, AnUnansweredDismissPutsTheQuestionAgainWithThePollRunning) {
    askConfirmOrDismiss();
    link.setStatusUpdateEnable(true); // as the console has it
    QSignalSpy asked(link.events(), &BrontixSerialEvents::AutocalConfirmDismiss);
    click(p.cmbAutocalDismiss);

    // The stop goes out at 1020; ten one-second waits without "CAU" end at 10020.
    f.advance(10019);
    EXPECT_FALSE(pollRelease());
    EXPECT_TRUE(f.timer("tmrDismiss").isActive());
    EXPECT_TRUE(asked.isEmpty());
    f.advance(1);
    EXPECT_TRUE(pollRelease());
    EXPECT_TRUE(f.timer("timerStatusUpdate").isActive());
    EXPECT_FALSE(f.timer("tmrDismiss").isActive());
    EXPECT_EQ(asked.count(), 1);
    for (QPushButton* b : {p.cmbAutocalConfirm, p.cmbAutocalDismiss}) {
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_TRUE(ui::enabledFlag(b)) << b->objectName().toStdString();
    }

    // Calibration is not left on a stop the generator never confirmed; the poll asks again.
    f.advance(3000);
    EXPECT_EQ(written("CA"), (Frames{{1020, "CAU0"}}));
    EXPECT_FALSE(written("ST").isEmpty());

    // A second Dismiss that is answered ends as the first would have.
    quiet();
    click(p.cmbAutocalDismiss);
    f.advance(1500);
    f.reply("CAU0");
    f.reply("ST6");
    f.advance(3000);
    EXPECT_EQ(written("CA"), (Frames{{1020, "CAU0"}, {2020 + 400, "CA0"}}));
    EXPECT_TRUE(pollRelease());
}

TEST_F(AutocalPanelTest, AnUnansweredDismissAsksThePhaseThoughTheConsoleHoldsThePoll) {
    // The generator went into an error unseen and refuses the stop; the console's own leave
    // keeps the poll off, so only the dismiss itself can learn where the generator is.
    askConfirmOrDismiss();
    link.setStatusUpdateEnable(false);
    click(p.cmbAutocalDismiss);
    f.advance(10019);
    EXPECT_TRUE(written("ST").isEmpty());
    f.advance(2000);
    ASSERT_EQ(written("ST").size(), 1);
    EXPECT_EQ(written("ST").front().text, QByteArray("ST"));

    f.clearWritten();
    f.reply("ST7");
    EXPECT_EQ(link.GeneratorPhase(), 7);
    f.advance(1000);
    EXPECT_EQ(f.writtenTexts(), QList<QByteArray>{"ER?"});
}

TEST_F(AutocalPanelTest, TheAutoCalibrationButtonStartsOnlyFromCalibration) {
    items.txtInfo->setText(QStringLiteral("Exposure: 3"));
    f.reply("ST2");
    quiet();
    link.ToggleAutocalibrationFeature(); // the button itself is disabled outside calibration
    EXPECT_EQ(ui::text(p.txtInfo), QString());
    EXPECT_TRUE(drained().isEmpty());
    EXPECT_EQ(LinkTestAccess::service(link).autocalState, 0);

    f.reply("ST6");
    quiet();
    click(p.cmbAutocalibration);
    EXPECT_EQ(drained(), QList<QByteArray>{"CAU1"});
    EXPECT_EQ(LinkTestAccess::service(link).autocalState, 1);
    EXPECT_TRUE(ui::enabledFlag(p.cmbAutocalConfirm));
    EXPECT_TRUE(ui::enabledFlag(p.cmbAutocalDismiss));

    // Waiting for the generator's answer: nothing to toggle.
    click(p.cmbAutocalibration);
    EXPECT_TRUE(drained().isEmpty());

    f.reply("CAU1");
    quiet();
    click(p.cmbAutocalibration);
    EXPECT_EQ(drained(), QList<QByteArray>{"CAU0"});
}

TEST_F(AutocalPanelTest, StartedFromTheConsoleTheCalibrationPageIsPreparedForTheMACalibration) {
    link.setFromGUI(true);
    f.reply("ST6");
    f.reply("MAS200"); // mA calibration: calibration type 0
    quiet();
    link.ToggleAutocalibrationFeature();
    EXPECT_EQ(drained(), QList<QByteArray>{"CAU1"});
    for (QPushButton* b :
         {p.cmbKVPCalUp, p.cmbKVPCalDown, p.cmbMASCalUp, p.cmbMASCalDown, p.cmbMACalUp,
          p.cmbMACalDown, p.cmbMSCalUp, p.cmbMSCalDown, p.cmbCalFocusSet, p.cmbToggleFocusCal})
        EXPECT_FALSE(ui::enabledFlag(b)) << b->objectName().toStdString();
    EXPECT_FALSE(p.txtFocusCal->isHidden());
    EXPECT_FALSE(ui::enabledFlag(p.fraCalValue));
    EXPECT_FALSE(p.cmbToggleFocusConfirm->isHidden());
    EXPECT_FALSE(p.cmbToggleFocusDismiss->isHidden());
    EXPECT_TRUE(p.fraResetExposureCounter->isHidden());
    EXPECT_FALSE(ui::enabledFlag(p.cmbResetExposureCounter));
    EXPECT_FALSE(ui::enabledFlag(p.cmbGotoMainMenu));
    for (QPushButton* b : p.cmbServiceMenu)
        EXPECT_FALSE(ui::enabledFlag(b));
    for (QPushButton* b : p.cmbWS)
        EXPECT_FALSE(ui::enabledFlag(b));
}

TEST_F(AutocalPanelTest, ForAnExtendedMemoryParameterTheTechniqueStaysTheTechniciansToSet) {
    link.setFromGUI(true);
    f.reply("ST6");
    f.reply("MASE01"); // parameter 1: calibration type 1
    quiet();
    link.ToggleAutocalibrationFeature();
    for (QPushButton* b : {p.cmbKVPCalUp, p.cmbMASCalDown, p.cmbMACalUp, p.cmbToggleFocusCal})
        EXPECT_TRUE(ui::enabledFlag(b)) << b->objectName().toStdString();
    EXPECT_TRUE(p.cmbCalFocusSet->isHidden());
    EXPECT_TRUE(p.txtFocusCal->isHidden());
    EXPECT_TRUE(p.lblFocusCal->isHidden());
}

TEST_F(AutocalPanelTest, TheCalibrationButtonEntersAndLeavesManualCalibration) {
    f.reply("ST2");
    quiet();
    click(p.cmbCalibration);
    EXPECT_EQ(drained(), QList<QByteArray>{"CA1"});
    EXPECT_FALSE(ui::enabledFlag(p.cmbKVPUp));
    EXPECT_TRUE(ui::enabledFlag(p.cmbStoreCalValue));

    f.reply("ST6");
    quiet();
    click(p.cmbCalibration);
    EXPECT_EQ(drained(), QList<QByteArray>{"CA0"});
    EXPECT_TRUE(ui::enabledFlag(p.cmbKVPUp));
    EXPECT_FALSE(ui::enabledFlag(p.cmbStoreCalValue));

    // Never while an auto calibration is under way.
    LinkTestAccess::service(link).autocalState = 4;
    click(p.cmbCalibration);
    EXPECT_TRUE(drained().isEmpty());
}

TEST_F(AutocalPanelTest, ToggleCalibrationFeatureActsInNormalOperationAndCalibrationOnly) {
    struct Case {
        const char* phase;
        QList<QByteArray> sent;
        bool calibrationControls;
    };
    const Case cases[] = {
        {"ST2", {"CA1"}, true},
        {"ST6", {"CA0"}, false},
        {"ST8", {}, false},
    };
    for (const Case& c : cases) {
        f.reply(c.phase);
        quiet();
        link.ToggleCalibrationFeature();
        EXPECT_EQ(drained(), c.sent) << c.phase;
        EXPECT_EQ(ui::enabledFlag(p.cmbCalValueUp), c.calibrationControls) << c.phase;
    }
}

} // namespace
