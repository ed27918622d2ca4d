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
                return rig.console().state().LastPhase == phase && rig.shown("fraBrontixSerial") &&
                       rig.link().isVisible();
            },
            3000);
    }
    // One press of a panel button, then time for the command and its answer.
    void tap(QWidget* button) {
        rig.click(button);
        rig.advance(1000);
    }
    void tap(const char* name) { tap(rig.control(name)); }

    GeneratorRig rig;
};

TEST_F(PanelOnTheLine, ConfigurationButtonsStepTheGeneratorsSettings) {
    rig.link().Configuration(true);
    ASSERT_TRUE(panelShownInPhase(8));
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
        EXPECT_EQ(rig.commands(), QList<QByteArray>{s.command});
        EXPECT_EQ(rig.text(s.readout), s.shown);
    }

    // Another workstation brings its own settings.
    rig.clearCommands();
    tap(panel().cmbWS[3]);
    EXPECT_EQ(rig.commands(), QList<QByteArray>{"WS4"});
    EXPECT_EQ(rig.text("txtCfgTube"), QStringLiteral("2"));
    EXPECT_EQ(rig.text("txtCfgWorkingMode"), QStringLiteral("STD RF"));
    EXPECT_EQ(rig.text("txtCfgWSInterlock"), QStringLiteral("0"));

    rig.link().Configuration(false);
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.console().state().LastPhase == 2; }, 2000));
    rig.advance(100);
    EXPECT_FALSE(rig.shown("fraBrontixSerial"));
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

TEST_F(PanelOnTheLine, CalibrationButtonsMoveTheStationAndTheValue) {
    rig.link().calibration(true);
    ASSERT_TRUE(panelShownInPhase(6));
    EXPECT_FALSE(panel().fraServiceMenuItem[1]->isHidden());
    EXPECT_EQ(rig.text("txtKVPCal"), QStringLiteral("70"));
    EXPECT_EQ(rig.text("txtMACal"), QStringLiteral("100"));
    EXPECT_EQ(rig.text("txtMASCal"), QStringLiteral("10.0"));
    EXPECT_EQ(rig.text("txtFocusCal"), QStringLiteral("SMALL"));
    const QString value = rig.text("txtCalValue");
    bool numeric = false;
    const int start = value.toInt(&numeric);
    ASSERT_TRUE(numeric) << value.toStdString();

    rig.clearCommands();
    tap("cmbKVPCalUp");
    EXPECT_EQ(rig.text("txtKVPCal"), QStringLiteral("71"));
    tap("cmbCalValueUp");
    EXPECT_EQ(rig.text("txtCalValue"), QString::number(start + 1));
    tap("cmbStoreCalValue");
    tap("cmbMACalUp");
    EXPECT_EQ(rig.text("txtMACal"), QStringLiteral("125"));
    EXPECT_EQ(rig.text("txtMASCal"), QStringLiteral("12.5"));
    tap("cmbMACalDown");
    EXPECT_EQ(rig.text("txtMACal"), QStringLiteral("100"));
    // Back on the station just stored: the generator kept the new value.
    EXPECT_EQ(rig.text("txtCalValue"), QString::number(start + 1));
    for (const char* c : {"C+", "CS"})
        EXPECT_TRUE(rig.commands().contains(c)) << c;

    rig.link().calibration(false);
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.console().state().LastPhase == 2; }, 2000));
    rig.advance(100);
    EXPECT_FALSE(rig.shown("fraBrontixSerial"));
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

} // namespace
