#include "generator_rig.h"

#include "support/finger.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The console's own buttons under a finger that slides off and back, on the mouse and on a
// touch screen, against the simulated generator: Close acts on the lift, the counter Reset hold
// counts from the press to the lift, and a button that acts on press acts once.

namespace {

QList<QByteArray> startingWith(const QList<QByteArray>& commands, const char* prefix) {
    QList<QByteArray> out;
    for (const QByteArray& c : commands)
        if (c.startsWith(prefix))
            out.append(c);
    return out;
}

class ConsoleSlideOff : public testing::TestWithParam<Finger::Kind> {
protected:
    void SetUp() override {
        rig.start();
        rig.powerUpToIdle();
        ASSERT_TRUE(rig.idle());
        rig.clearCommands();
    }
    void TearDown() override {
        EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
    }

    GeneratorRig rig;
    Finger finger{GetParam()};
};

TEST_P(ConsoleSlideOff, CloseEndsTheProgramOnlyOnTheLiftWithExposuresEnabled) {
    for (const bool backOnTheButton : {true, false}) {
        SCOPED_TRACE(backOnTheButton ? "lifted on the button" : "lifted beside it");
        GeneratorRig r;
        r.start();
        r.powerUpToIdle();
        ASSERT_TRUE(r.idle());
        r.clearCommands();
        QSignalSpy goodbye(&r.console(), &ctrMendoraConsole::Goodbye);
        Finger f(GetParam());
        f.press(r.control("cmbClose"));
        r.advance(700);
        f.slideOff();
        r.advance(700);
        if (backOnTheButton) {
            f.slideBack();
            r.advance(700);
        }
        EXPECT_NE(r.text("lblHelp"), QStringLiteral("Closing ..."));
        EXPECT_EQ(goodbye.count(), 0);
        f.lift();
        EXPECT_EQ(r.text("lblHelp"), QStringLiteral("Closing ..."));
        r.advance(3000);
        EXPECT_EQ(goodbye.count(), 1);
        EXPECT_EQ(r.commands(), (QList<QByteArray>{"RX0", "RX1"}));
        EXPECT_TRUE(r.violations().isEmpty());
    }
}

TEST_P(ConsoleSlideOff, TheResetHoldCountsTenSecondsFromThePressWhereverTheFingerGoes) {
    rig.click("cmbReadExposureCounters");
    rig.advance(7000);
    ASSERT_TRUE(rig.shown("fraExposureCounters"));

    // Off and back within the ten seconds: the question comes ten seconds after the press.
    finger.press(rig.control("cmdResetT1"));
    rig.advance(3000);
    finger.slideOff();
    rig.advance(3000);
    finger.slideBack();
    rig.advance(3999);
    EXPECT_FALSE(rig.shown("fraResetCounterConfirm"));
    rig.advance(1);
    EXPECT_TRUE(rig.shown("fraResetCounterConfirm"));
    finger.lift();
    rig.click("cmdResetCounterNo");

    // Lifted beside the button before ten seconds: no question, then or later.
    finger.press(rig.control("cmdResetT1"));
    rig.advance(3000);
    finger.slideOff();
    rig.advance(3000);
    finger.lift();
    rig.advance(10000);
    EXPECT_FALSE(rig.shown("fraResetCounterConfirm"));
    EXPECT_TRUE(startingWith(rig.commands(), "TCR").isEmpty());
}

TEST_P(ConsoleSlideOff, TheRemoteScreenButtonTogglesOncePerPress) {
    rig.console().EnableVedurEzid(true);
    finger.press(rig.control("cmdVedurEzid"));
    finger.slideOff();
    finger.slideBack();
    finger.lift();
    rig.advance(3000);
    EXPECT_TRUE(rig.console().positionerState().RemoteShown);
    EXPECT_EQ(startingWith(rig.commands(), "URSSO"), QList<QByteArray>{"URSSO1"});
}

INSTANTIATE_TEST_SUITE_P(Fingers, ConsoleSlideOff,
                         testing::Values(Finger::Kind::Mouse, Finger::Kind::Touch),
                         [](const auto& info) { return std::string(Finger::name(info.param)); });

} // namespace
