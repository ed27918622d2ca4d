#include "generator_rig.h"

#include "console/flow/closing.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The end of the session from wherever the console is (a signal from the session manager): the
// generator led out of its service mode, exposures enabled again and the port closed, in a few
// seconds, checked at the simulated generator.

namespace {

// Where the technician was when the session ended, and what the generator must hear after.
struct Case {
    const char* name;
    std::function<void(GeneratorRig&)> bringThere;
    QList<QByteArray> after;
};

void enterConfiguration(GeneratorRig& rig) {
    rig.click("cmbConfiguration");
    rig.advance(3000);
    ASSERT_EQ(rig.generator().phase(), 8);
}

void enterCalibration(GeneratorRig& rig) {
    rig.click("cmbManualCalibration");
    rig.click(rig.panelControl("SelWSCal", "cmdOK"));
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.console().state().ConsoleMode == 6; }, 5000));
    rig.advance(2000);
}

TEST(ShutDown, TheGeneratorIsLedOutOfItsModeAndExposuresEnabledBeforeThePortCloses) {
    const Case cases[] = {
        {"Idle", [](GeneratorRig&) {}, {"RX1"}},
        {"Configuration", enterConfiguration, {"CF0", "RX1"}},
        {"ConfigurationEntering",
         [](GeneratorRig& rig) {
             rig.click("cmbConfiguration");
             rig.advance(1000);
         },
         {"CF0", "RX1"}},
        {"ManualCalibration", enterCalibration, {"CA0", "RX1"}},
        {"WorkstationQuestion",
         [](GeneratorRig& rig) {
             rig.click("cmbManualCalibration");
             ASSERT_NE(rig.panel("SelWSCal"), nullptr);
         },
         {"RX1"}},
        {"AutoCalibrationQuestion",
         [](GeneratorRig& rig) {
             enterCalibration(rig);
             rig.link().Autocalibration(true);
             ASSERT_TRUE(
                 rig.advanceUntil([&] { return rig.console().state().LastPhase == 11; }, 5000));
         },
         {"CAU0", "CA0", "RX1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorRig rig;
        rig.start();
        rig.powerUpToIdle();
        ASSERT_TRUE(rig.idle());
        c.bringThere(rig);
        rig.clearCommands();
        QSignalSpy goodbye(&rig.console(), &ctrMendoraConsole::Goodbye);
        const qint64 t0 = rig.clock().now();

        rig.console().ShutDown();
        rig.console().ShutDown(); // said twice, done once
        EXPECT_TRUE(rig.advanceUntil([&] { return !goodbye.isEmpty(); },
                                     console::Closing::ShutDownMaxMs + 500));
        EXPECT_LE(rig.clock().now() - t0, console::Closing::ShutDownMaxMs);
        EXPECT_EQ(goodbye.size(), 1);
        QList<QByteArray> commands = rig.commands();
        commands.removeAll("RX0"); // the press on Close says it too, and so may the leave
        EXPECT_EQ(commands, c.after);
        EXPECT_EQ(rig.commands().constLast(), QByteArray("RX1"));
        EXPECT_EQ(rig.generator().phase(), 2);
        EXPECT_TRUE(rig.generator().state().rxEnabled);
        EXPECT_FALSE(rig.link().PortOpen());
        EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
        rig.advance(30000);
        EXPECT_EQ(goodbye.size(), 1);
    }
}

TEST(ShutDown, AGeneratorThatNoLongerAnswersHoldsItNoLongerThanTheBound) {
    GeneratorRig rig;
    rig.start();
    rig.powerUpToIdle();
    enterConfiguration(rig);
    rig.generator().setSilent(true);
    QSignalSpy goodbye(&rig.console(), &ctrMendoraConsole::Goodbye);
    const qint64 t0 = rig.clock().now();
    rig.console().ShutDown();
    EXPECT_TRUE(rig.advanceUntil([&] { return !goodbye.isEmpty(); },
                                 console::Closing::ShutDownMaxMs + 500));
    EXPECT_LE(rig.clock().now() - t0, console::Closing::ShutDownMaxMs);
    EXPECT_FALSE(rig.link().PortOpen());
}

TEST(ShutDown, AClosingAlreadyUnderWayIsBoundedToo) {
    GeneratorRig rig;
    rig.start();
    rig.powerUpToIdle();
    // An exposure the generator began on its own: the closing's enable is refused in it and
    // would be waited for half a minute.
    rig.generator().goToPhase(5);
    rig.advance(100);
    rig.click("cmbClose");
    QSignalSpy goodbye(&rig.console(), &ctrMendoraConsole::Goodbye);
    rig.advance(2000);
    ASSERT_TRUE(goodbye.isEmpty());
    const qint64 t0 = rig.clock().now();
    rig.console().ShutDown();
    EXPECT_TRUE(rig.advanceUntil([&] { return !goodbye.isEmpty(); },
                                 console::Closing::ShutDownMaxMs + 500));
    EXPECT_LE(rig.clock().now() - t0, console::Closing::ShutDownMaxMs);
}

} // namespace
