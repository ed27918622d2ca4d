/*
 * Drives a button with a simulated finger, as mouse and as touch, and checks that one hold gives
 * one press and one release however the finger slides. The fixture counts presses through
 * ui::onPress and collects the flag of each ButtonHold::released signal: true for a lift, false
 * when the button is taken away mid-press. The tests move the finger and compare both records
 * between the steps. The space bar test does the same with keys and its own window, without the
 * fixture.
 */
#include "ui/button_hold.h"

#include "support/finger.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// One button in the middle of a window, and what its press and release report.
struct ButtonHoldTest : ::testing::TestWithParam<Finger::Kind> {
    QWidget window;
    // Owned by the window through Qt's parent link. The window must stay declared above it, since
    // members are initialised in that order and this one takes its address.
    QPushButton* button = new QPushButton(QStringLiteral("kVp"), &window);
    int presses = 0;
    QList<bool> releases; // lifted, for each release

    void SetUp() override {
        window.resize(400, 300);
        button->setGeometry(150, 120, 100, 60);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ui::onPress(button, &window, [this] { ++presses; });
        QObject::connect(ui::ButtonHold::of(button), &ui::ButtonHold::released, &window,
                         [this](bool lifted) { releases.append(lifted); });
    }
};

TEST_P(ButtonHoldTest, SlidingOffAndBackIsStillOnePressAndItsLiftOneRelease) {
    Finger finger(GetParam());
    finger.press(button);
    ASSERT_TRUE(button->isDown());
    // Two rounds, so that counting each return as a press would give 3 instead of 1.
    for (int i = 0; i < 2; ++i) {
        finger.slideOff();
        ASSERT_FALSE(button->isDown()); // Qt has let go of it
        finger.slideBack();
        ASSERT_TRUE(button->isDown());
    }
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(releases.isEmpty());
    EXPECT_TRUE(ui::ButtonHold::of(button)->held());
    finger.lift();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, QList<bool>{true});
    EXPECT_FALSE(ui::ButtonHold::of(button)->held());
}

TEST_P(ButtonHoldTest, ALiftOffTheButtonIsItsRelease) {
    Finger finger(GetParam());
    finger.press(button);
    finger.slideOff();
    EXPECT_TRUE(releases.isEmpty());
    finger.lift();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, QList<bool>{true});

    // And the next press is a press of its own.
    finger.press(button);
    finger.lift();
    EXPECT_EQ(presses, 2);
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(releases, (QList<bool>{true, true}));
}

TEST_P(ButtonHoldTest, AButtonTakenAwayUnderTheFingerEndsThePressUnlifted) {
    const struct {
        const char* name;
        void (*takeAway)(QPushButton*);
        void (*giveBack)(QPushButton*);
    } ways[] = {
        {"disabled", [](QPushButton* b) { b->setEnabled(false); },
         [](QPushButton* b) { b->setEnabled(true); }},
        {"parent disabled", [](QPushButton* b) { b->parentWidget()->setEnabled(false); },
         [](QPushButton* b) { b->parentWidget()->setEnabled(true); }},
        {"hidden", [](QPushButton* b) { b->hide(); }, [](QPushButton* b) { b->show(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // One fixture serves all three ways, so the records start afresh; otherwise the second
        // round would end with 2 presses.
        presses = 0;
        releases.clear();
        Finger finger(GetParam());
        finger.press(button);
        way.takeAway(button);
        EXPECT_EQ(releases, QList<bool>{false});
        // Given back under the same finger, sliding over it starts nothing; the lift is no
        // second release.
        way.giveBack(button);
        finger.slideOff();
        finger.slideBack();
        finger.lift();
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(releases, QList<bool>{false});
    }
}

// Each name becomes the suffix of a test name, so the names must differ and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fingers, ButtonHoldTest,
                         ::testing::Values(Finger::Kind::Mouse, Finger::Kind::Touch),
                         [](const auto& info) { return std::string(Finger::name(info.param)); });

TEST(ButtonHold, TheSpaceBarPressesAndReleases) {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Focus"), &window);
    window.show();
    int presses = 0;
    QList<bool> releases;
    ui::onPress(button, &window, [&] { ++presses; });
    // This callback is given no lifted flag; the true only marks that it ran once.
    ui::onRelease(button, &window, [&] { releases.append(true); });
    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(releases.isEmpty());
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(releases, QList<bool>{true});
}

} // namespace
