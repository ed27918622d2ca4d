#include "link/panel_behaviour/panel_input_fixture.h"

#include "support/finger.h"

// A finger that slides off a held panel button and back, on the mouse and on a touch screen:
// what reaches the line is what the button means, not what the pointer crossed.

namespace {

struct SlideOffTest : PanelInputTest, ::testing::WithParamInterface<Finger::Kind> {
    Finger finger{GetParam()};

    // The status poll running as the console has it, so that a poll let go too early shows.
    void pollOn() {
        link.setStatusUpdateEnable(true);
        f.timer("timerStatusUpdate").restart(1000);
        mark();
    }
    QList<QByteArray> polls() const {
        QList<QByteArray> out;
        for (const Frame& fr : written())
            if (fr.text == "ST" || fr.text == "HU")
                out.append(fr.text);
        return out;
    }
    Frames steps() const {
        Frames out;
        for (const Frame& fr : written())
            if (fr.text != "ST" && fr.text != "HU")
                out.append(fr);
        return out;
    }
};

TEST_P(SlideOffTest, AHeldKVPButtonRepeatsUntilTheFingerLiftsWhereverItIs) {
    for (const bool liftOnTheButton : {true, false}) {
        SCOPED_TRACE(liftOnTheButton ? "lifted on the button" : "lifted beside it");
        pollOn();
        finger.press(p.cmbKVPUp);
        f.advance(1000);
        finger.slideOff();
        f.advance(1000);
        EXPECT_TRUE(repeat().isActive());
        EXPECT_FALSE(pollRelease());
        finger.slideBack();
        f.advance(1000);
        if (!liftOnTheButton)
            finger.slideOff();
        finger.lift();
        EXPECT_FALSE(repeat().isActive());
        EXPECT_TRUE(pollRelease());
        const qint64 lifted = f.clock().now() - t0;

        // One immediate step, then the slow repeat on its own beat: no second immediate step
        // when the finger came back, and no status request while it was down.
        Frames expected{{OnTheWire, "KV+"}};
        for (qint64 t = 400; t < lifted; t += 400)
            expected.append({t + OnTheWire, "KV+"});
        f.advance(OnTheWire);
        EXPECT_EQ(steps(), expected);
        EXPECT_TRUE(polls().isEmpty());
        // The poll has the line again once the finger is up.
        f.advance(2000);
        EXPECT_FALSE(polls().isEmpty());
    }
}

TEST_P(SlideOffTest, ToggleFocusActsOnceOnTheLiftWhereverTheFingerIs) {
    for (const bool backOnTheButton : {true, false}) {
        SCOPED_TRACE(backOnTheButton ? "lifted on the button" : "lifted beside it");
        mark();
        finger.press(p.cmbToggleFocus);
        finger.slideOff();
        EXPECT_TRUE(drained().isEmpty());
        if (backOnTheButton)
            finger.slideBack();
        EXPECT_TRUE(drained().isEmpty());
        finger.lift();
        EXPECT_EQ(drained(), QList<QByteArray>{"FO"});
    }
}

TEST_P(SlideOffTest, DensitySendsItsSetCommandOnlyOnTheLift) {
    f.reply("MD8");
    LinkTestAccess::aec(link).fields[1] = true;
    LinkTestAccess::aec(link).density = 3;
    p.SelectMainPage(1); // AEC
    f.clearWritten();
    finger.press(p.cmbAECDensityUp);
    f.advance(600); // the press and one tick: 5
    finger.slideOff();
    EXPECT_EQ(link.queuedMessages(), 0);
    finger.slideBack();
    EXPECT_EQ(link.queuedMessages(), 0);
    EXPECT_EQ(LinkTestAccess::aec(link).density, 5); // no second step for the return
    finger.lift();
    EXPECT_EQ(drained(), QList<QByteArray>{"FN5"});
}

TEST_P(SlideOffTest, AHeldButtonTakenAwayStopsItsRepeatButAReleaseButtonDoesNotAct) {
    finger.press(p.cmbKVPUp);
    f.advance(500);
    p.cmbKVPUp->setEnabled(false); // as calibration does with the technique buttons
    EXPECT_FALSE(repeat().isActive());
    EXPECT_TRUE(pollRelease());
    finger.lift();
    p.cmbKVPUp->setEnabled(true);

    LinkTestAccess::clearQueue(link);
    f.clearWritten();
    finger.press(p.cmbToggleFocus);
    p.cmbToggleFocus->setEnabled(false);
    finger.lift();
    EXPECT_TRUE(drained().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fingers, SlideOffTest,
                         ::testing::Values(Finger::Kind::Mouse, Finger::Kind::Touch),
                         [](const auto& info) { return std::string(Finger::name(info.param)); });

} // namespace
