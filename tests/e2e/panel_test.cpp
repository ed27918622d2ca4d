/*
 * Follows button presses on the generator panel over the serial line and back to the read-outs, in
 * configuration and in manual calibration. The fixture first brings the console to idle; a test
 * then enters a mode with a console button, waits until the panel is usable, taps the panel's
 * buttons and leaves through cmbClose. A tap allows time for the command and its answer, so the
 * read-outs can be compared straight after it.
 */
#include "generator_rig.h"

#include "link/panel/generator_panel.h"

#include <gtest/gtest.h>

namespace {

// The generator panel as the technician uses it in the service modes: every button press goes
// out as a command, the generator answers with the new value, and the read-out shows it.
class PanelOnTheLine : public ::testing::Test {
protected:
    void SetUp() override {
        rig.start();
        rig.powerUpToIdle();
        ASSERT_TRUE(rig.idle());
    }
    GeneratorPanel& panel() { return rig.link().panel(); }
    bool panelShownInPhase(int phase) {
        return rig.advanceUntil(
            [&] {
                // All conditions must hold at the same moment, so that a test neither taps a panel
                // that is not ready nor tries to leave before cmbClose works. isVisible() also
                // requires the ancestors to be shown, which shown() does not tell.
                return rig.console().state().LastPhase == phase && rig.shown("fraBrontixSerial") &&
                       rig.link().isVisible() && rig.link().isEnabled() && rig.enabled("cmbClose");
            },
            10000);
    }
    // Exit leaves the mode; the console is idle again once the generator reports it.
    bool leftToIdle() {
        rig.click("cmbClose");
        // The frame is looked at only after the console is idle, and a wait that runs out gives
        // false without looking.
        return rig.advanceUntil([&] { return rig.idle(); }, 30000) &&
               !rig.shown("fraBrontixSerial");
    }
    // One press of a panel button, then time for the command to leave, behind whatever the
    // link still had to send, and for its answer.
    void tap(QWidget* button) {
        rig.click(button);
        // advanceUntil() tests before it moves the clock, so an empty queue takes no time there;
        // the fixed 10 ms and 300 ms pass in either case. The simulator's answer latency is 5 ms,
        // well within the second wait.
        rig.advance(10);
        rig.advanceUntil([&] { return rig.link().queuedMessages() == 0; }, 5000);
        rig.advance(300);
    }
    void tap(const char* name) { tap(rig.control(name)); }

    GeneratorRig rig;
};

TEST_F(PanelOnTheLine, ConfigurationButtonsStepTheGeneratorsSettings) {
    rig.click("cmbConfiguration");
    ASSERT_TRUE(panelShownInPhase(8));
    // Menu item 0 belongs to configuration, item 1 to manual calibration.
    EXPECT_FALSE(panel().fraServiceMenuItem[0]->isHidden());
    EXPECT_EQ(rig.text("txtCfgTube"), QStringLiteral("1"));
    EXPECT_EQ(rig.text("txtCfgWorkingMode"), QStringLiteral("Bucky 1"));
    EXPECT_EQ(rig.text("txtCfgAECIC"), QStringLiteral("1"));
    EXPECT_EQ(rig.text("txtCfgWSInterlock"), QStringLiteral("0"));
    EXPECT_EQ(rig.text("txtCfgFailSafe"), QStringLiteral("0"));
    EXPECT_EQ(rig.text("txtCfgSyncType"), QStringLiteral("SW"));

    rig.clearCommands();
    struct Step {
        const char* button;
        QByteArray command;
        const char* readout;
        QString shown;
    };
    // The rows build on one another: the tube goes from 1 to 2, stays at 2 and returns to 1.
    // Changing their order changes the expected read-outs.
    const Step steps[] = {
        {"cmbConfTubeUp", "TU+", "txtCfgTube", QStringLiteral("2")},
        {"cmbConfTubeUp", "TU+", "txtCfgTube", QStringLiteral("2")}, // two tubes fitted
        {"cmbConfTubeDown", "TU-", "txtCfgTube", QStringLiteral("1")},
        {"cmbConfWMUp", "WM+", "txtCfgWorkingMode", QStringLiteral("Bucky 2")},
        {"cmbConfWMDown", "WM-", "txtCfgWorkingMode", QStringLiteral("Bucky 1")},
        {"cmbConfAECUp", "IC+", "txtCfgAECIC", QStringLiteral("2")},
        {"cmbConfWSInterlockUp", "WSI+", "txtCfgWSInterlock", QStringLiteral("1")},
        {"cmbConfFailSafeUp", "WSF+", "txtCfgFailSafe", QStringLiteral("1")},
        {"cmbConfSyncTypeDown", "WSS-", "txtCfgSyncType", QStringLiteral("HW")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        rig.clearCommands();
        tap(s.button);
        // The whole list is compared, so a press that sends its command twice fails even when the
        // read-out is right.
        EXPECT_EQ(rig.commands(), QList<QByteArray>{s.command});
        EXPECT_EQ(rig.text(s.readout), s.shown);
    }

    // Another workstation brings its own settings.
    rig.clearCommands();
    // The array counts from 0 and the command from 1, so index 3 sends WS4.
    tap(panel().cmbWS[3]);
    EXPECT_EQ(rig.commands(), QList<QByteArray>{"WS4"});
    EXPECT_EQ(rig.text("txtCfgTube"), QStringLiteral("2"));
    EXPECT_EQ(rig.text("txtCfgWorkingMode"), QStringLiteral("STD RF"));
    // The steps above raised the interlock to 1 for the former workstation; 0 shows that the value
    // was not carried over.
    EXPECT_EQ(rig.text("txtCfgWSInterlock"), QStringLiteral("0"));

    ASSERT_TRUE(leftToIdle());
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

TEST_F(PanelOnTheLine, CalibrationButtonsMoveTheStationAndTheValue) {
    rig.click("cmbManualCalibration");
    ASSERT_NE(rig.panel("SelWSCal"), nullptr);
    // The workstation question comes first, and it is answered before the test waits for phase 6.
    rig.click(rig.panelControl("SelWSCal", "cmdOK"));
    ASSERT_TRUE(panelShownInPhase(6));
    EXPECT_FALSE(panel().fraServiceMenuItem[1]->isHidden());
    EXPECT_EQ(rig.text("txtKVPCal"), QStringLiteral("70"));
    EXPECT_EQ(rig.text("txtMACal"), QStringLiteral("100"));
    EXPECT_EQ(rig.text("txtMASCal"), QStringLiteral("10.0"));
    EXPECT_EQ(rig.text("txtFocusCal"), QStringLiteral("SMALL"));
    const QString value = rig.text("txtCalValue");
    bool numeric = false;
    // The starting value is read rather than assumed, and the later checks are relative to it.
    const int start = value.toInt(&numeric);
    ASSERT_TRUE(numeric) << value.toStdString();

    rig.clearCommands();
    tap("cmbKVPCalUp");
    EXPECT_EQ(rig.text("txtKVPCal"), QStringLiteral("71"));
    tap("cmbCalValueUp");
    EXPECT_EQ(rig.text("txtCalValue"), QString::number(start + 1));
    // Stored before the mA changes, because the return to 100 mA below expects to find this value
    // again.
    tap("cmbStoreCalValue");
    tap("cmbMACalUp");
    EXPECT_EQ(rig.text("txtMACal"), QStringLiteral("125"));
    // The mAs follow the mA at an unchanged 100 ms: 100 mA give 10.0 and 125 mA give 12.5.
    EXPECT_EQ(rig.text("txtMASCal"), QStringLiteral("12.5"));
    tap("cmbMACalDown");
    EXPECT_EQ(rig.text("txtMACal"), QStringLiteral("100"));
    // Back on the station just stored: the generator kept the new value.
    EXPECT_EQ(rig.text("txtCalValue"), QString::number(start + 1));
    // The list holds the commands of all the taps since it was cleared, so these two are searched
    // for instead of comparing the whole list.
    for (const char* c : {"C+", "CS"})
        EXPECT_TRUE(rig.commands().contains(c)) << c;

    ASSERT_TRUE(leftToIdle());
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

} // namespace
