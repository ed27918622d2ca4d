/*
 * Runs the main window and the simulated generator in one process, joined by an in-memory line and
 * driven by a virtual clock, so that a minute of console time needs no minute of waiting. The
 * tests press buttons in either window, advance the clock and read the result from the widgets of
 * both. What a button does in its own window can be checked at once; what has to cross the line
 * shows only after the clock has moved. The generator's list of protocol violations must still be
 * empty after each run.
 */
#include "app/frm_main.h"
#include "app/simulated_generator.h"
#include "console/mendora_console.h"
#include "link/brontix_serial.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/virtual_clock.h"
#include "support/temp_home.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program as "-Simulate" builds it, on the virtual clock: the main window on the console
// end of the in-memory line, the simulator and its window on the other.
struct SimulatedProgram {
    // The order of the members matters: the simulator takes the address of the clock, and the
    // window is handed pointers to the members above it. Members are destroyed in reverse order,
    // so each of these outlives the window.
    TempHome home;
    VirtualClock clock;
    SimulatedGenerator simulated{&clock};
    IniFile ini;
    SettingsStore store;
    RecordingMessageBoxes messages;
    std::unique_ptr<frmMain> window;

    explicit SimulatedProgram(const QString& commandLine) {
        // Cleared before the window is built, so that line settings stored by an earlier run
        // cannot change what the test sees.
        store.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
        window = std::make_unique<frmMain>(Platform{&clock, simulated.consoleEnd(), &ini, &store,
                                                    &messages, home.path(), commandLine});
        window->load();
        simulated.showBeside(*window);
    }
    ~SimulatedProgram() {
        // The window goes first, so that whatever it may still store while closing is deleted as
        // well.
        window.reset();
        store.deleteSection(QStringLiteral("Mendora"), QStringLiteral("BrontixSerial"));
    }

    ctrMendoraConsole& console() { return *window->Mendora(); }
    frmSimulator& panel() { return simulated.window(); }
    // Gives null when no child has that name and type. The callers use the result unchecked, so a
    // name here must match the object name of the widget exactly.
    template <class W = QWidget> W* simControl(const char* name) {
        return panel().findChild<W*>(QString::fromLatin1(name));
    }
    QString consoleText(const char* name) {
        return ui::text(console().findChild<QWidget*>(QString::fromLatin1(name)));
    }
    void click(const char* name) { QTest::mouseClick(simControl(name), Qt::LeftButton); }
    // All three must hold: the console's mode, the last phase it heard from the generator, and the
    // configuration button being enabled. It reads the console's side only; the generator may be
    // in phase 2 before the console knows.
    bool idle() {
        return console().state().ConsoleMode == 2 && console().state().LastPhase == 2 &&
               ui::enabledFlag(console().findChild<QWidget*>(QStringLiteral("cmbConfiguration")));
    }
    // Looks before each step of 100 ms, so a condition that already holds costs no time, and once
    // more after the last step. A limit of 2000 allows 20 steps, and one of 250 would run to 300
    // ms. A condition that comes and goes within one step is missed.
    bool advanceUntil(const std::function<bool()>& done, qint64 maxMs) {
        for (qint64 t = 0; t < maxMs && !done(); t += 100)
            clock.advance(100);
        return done();
    }
    QString traffic() { return simControl<QPlainTextEdit>("txtSimTraffic")->toPlainText(); }
};

TEST(SimulatedGenerator, ThePowerButtonTakesTheConsoleFromWaitingToIdle) {
    SimulatedProgram p(QStringLiteral("-Simulate -P3"));
    // The line settings still name the port, though no device is opened.
    EXPECT_EQ(p.window->windowTitle(),
              QStringLiteral("Brontix Generator Service  Application (COM3, 19200, 8, 1)"));
    EXPECT_TRUE(p.messages.messages.isEmpty());
    EXPECT_EQ(p.panel().windowTitle(), QStringLiteral("Generator Simulator"));
    EXPECT_TRUE(p.panel().isVisible());

    // Long enough without an answer for the console to ask for the generator to be switched on.
    p.clock.advance(3500);
    EXPECT_EQ(p.consoleText("lblHelp"), QStringLiteral("POWER UP THE GENERATOR"));
    EXPECT_EQ(ui::text(p.simControl("lblSimState")), QStringLiteral("Off"));
    EXPECT_FALSE(p.simControl("cmdSimExposure")->isEnabled());

    p.click("cmdSimPowerUp");
    // Read before the clock moves: the simulator's own window changes at the press, while the
    // console has heard nothing yet.
    EXPECT_EQ(ui::text(p.simControl("lblSimState")), QStringLiteral("Powered, not answering yet"));
    EXPECT_FALSE(p.simControl("cmdSimPowerUp")->isEnabled());
    EXPECT_TRUE(p.simControl("cmdSimPowerDown")->isEnabled());
    EXPECT_EQ(ui::text(p.simControl("lblSimMessage")),
              QStringLiteral("Powering up: silent for a moment, then Initialization."));
    ASSERT_TRUE(p.advanceUntil([&] { return p.idle(); }, 60000));
    EXPECT_EQ(ui::text(p.simControl("lblSimState")), QStringLiteral("Phase 2 Normal Operation"));
    // What it said at the press no longer holds.
    EXPECT_EQ(ui::text(p.simControl("lblSimMessage")),
              QStringLiteral("Powered up: the generator is in Normal Operation."));
    EXPECT_TRUE(p.simControl("cmdSimExposure")->isEnabled());
    EXPECT_EQ(ui::text(p.simControl("lblSimViolations")),
              QStringLiteral("No protocol violation by the console."));

    // The traffic shows the refresh and the phase changes, not the once-a-second polls.
    const QStringList lines = p.traffic().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral(">> RF")));
    EXPECT_TRUE(lines.contains(QStringLiteral(">> VR?")));
    // The status is polled all the time, yet each phase is listed once: repeated answers are left
    // out along with the polls.
    EXPECT_EQ(lines.count(QStringLiteral("<< ST1")), 1);
    EXPECT_EQ(lines.count(QStringLiteral("<< ST2")), 1);
    EXPECT_FALSE(lines.contains(QStringLiteral(">> ST")));
    EXPECT_FALSE(lines.contains(QStringLiteral(">> HU")));
    p.simControl<QCheckBox>("chkSimShowPolls")->setChecked(true);
    // Time for at least two of the once-a-second polls, now that they are to be listed.
    p.clock.advance(2500);
    EXPECT_TRUE(p.traffic().split(QLatin1Char('\n')).contains(QStringLiteral(">> HU")));
    EXPECT_TRUE(p.simulated.generator().violations().isEmpty());

    // Beside the main window, on the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Only the top left corner has to be on the screen; the panel may reach beyond it.
    EXPECT_TRUE(area.contains(p.panel().frameGeometry().topLeft()));
    // The place to the right is demanded only where there is room. With the window ending at 999
    // and a panel 400 wide, the sum is 1399: checked on a screen 1920 wide, skipped on one 1280
    // wide.
    if (p.window->frameGeometry().right() + p.panel().frameGeometry().width() < area.right()) {
        EXPECT_GT(p.panel().x(), p.window->frameGeometry().right());
    }
}

TEST(SimulatedGenerator, ItsButtonsReachTheConsoleOverTheLine) {
    SimulatedProgram p(QStringLiteral("-Simulate"));
    p.click("cmdSimPowerUp");
    ASSERT_TRUE(p.advanceUntil([&] { return p.idle(); }, 60000));

    // Set before the press, which raises the error whose number stands in the box.
    p.simControl<QSpinBox>("spnSimErrorCode")->setValue(21);
    p.click("cmdSimRaiseError");
    // Described from the simulator's own error descriptions.
    EXPECT_EQ(ui::text(p.simControl("lblSimMessage")),
              QStringLiteral("Error 21 raised: Tube overheated."));
    // The simulator names the error at once, but the console learns of it over the line, so the
    // clock has to run first.
    ASSERT_TRUE(p.advanceUntil([&] { return !p.consoleText("lblError").isEmpty(); }, 2000));
    EXPECT_EQ(p.consoleText("lblError"), QStringLiteral("21"));
    EXPECT_EQ(ui::text(p.simControl("lblSimState")), QStringLiteral("Phase 7 ERROR"));
    // The generator in error makes no exposure, and says why.
    p.click("cmdSimExposure");
    EXPECT_TRUE(ui::text(p.simControl("lblSimMessage")).startsWith(QStringLiteral("No exposure")));

    QTest::mouseClick(p.console().findChild<QPushButton*>(QStringLiteral("cmbResetError")),
                      Qt::LeftButton);
    // Two waits for two steps: the first shows that the reset pressed on the console reached the
    // generator, the second that the console followed it back to idle.
    ASSERT_TRUE(p.advanceUntil([&] { return p.simulated.generator().phase() == 2; }, 2000));
    ASSERT_TRUE(p.advanceUntil([&] { return p.idle(); }, 60000));

    p.click("cmdSimExposure");
    EXPECT_EQ(ui::text(p.simControl("lblSimMessage")),
              QStringLiteral("RAD exposure with the current technique."));
    ASSERT_TRUE(p.advanceUntil([&] { return p.simulated.generator().phase() == 4; }, 3000));
    // The generator is in its exposure phase already; this short step lets the news reach the
    // console, which then lights its button.
    p.clock.advance(50);
    EXPECT_EQ(ui::backColor(p.console().findChild<QWidget*>(QStringLiteral("cmdExposure"))),
              ctrMendoraConsole::ExposureLitColor);

    // Pulling the cable: after the no-answer time the console says so.
    p.simControl<QCheckBox>("chkSimSilent")->setChecked(true);
    EXPECT_TRUE(ui::text(p.simControl("lblSimState")).endsWith(QStringLiteral("(silent)")));
    ASSERT_TRUE(p.advanceUntil(
        [&] { return p.consoleText("lblHelp") == QStringLiteral("Communications ERROR"); }, 60000));
    // Answering again is enough: the console comes back to idle by itself, without a new power-up
    // or a press on its side.
    p.simControl<QCheckBox>("chkSimSilent")->setChecked(false);
    ASSERT_TRUE(p.advanceUntil([&] { return p.idle(); }, 60000));
    EXPECT_TRUE(p.simulated.generator().violations().isEmpty());

    p.click("cmdSimPowerDown");
    EXPECT_EQ(ui::text(p.simControl("lblSimState")), QStringLiteral("Off"));
    EXPECT_TRUE(p.simControl("cmdSimPowerUp")->isEnabled());
}

} // namespace
