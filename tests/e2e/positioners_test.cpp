/*
 * Drives the console's two positioner calibration screens by clicks and typed text, then checks
 * both ends: the commands the simulated generator received and the values it stored or sent back.
 * Each test enables its screen and picks the positioner before power-up, and clicks the same
 * button to open and to close the screen. Virtual time moves on before results are read, because
 * answers need it to arrive.
 */
#include "generator_rig.h"

#include "ui/controls.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

void type(GeneratorRig& rig, const char* box, const QString& text) {
    ui::setText(rig.control(box), text);
}

TEST(EndToEnd, AutotrackingPointsReachTheGeneratorAcknowledged) {
    GeneratorRig rig;
    rig.start();
    rig.console().EnableVexa(true);
    rig.console().setPositionerToCalibrate(1);
    rig.powerUpToIdle();
    ASSERT_TRUE(rig.idle());
    rig.clearCommands();

    rig.click("cmdVexa");
    // The sign comes from the button and the number is padded to three digits: 5 goes out as
    // URSPS+005, 120 as URSSI-120.
    type(rig, "txtOTCLongPlus", QStringLiteral("5"));
    rig.click("cmdSetOTCLongPlus");
    rig.click("cmdBetaTubeAngle");
    rig.click("cmdSetTubeBetaZero");
    rig.click("cmdSID");
    type(rig, "txtSIDMinus", QStringLiteral("120"));
    rig.click("cmdSetSIDMinus");
    rig.advance(3000);
    // Each went out once: the generator acknowledged it at the first try.
    EXPECT_EQ(rig.commands(), (QList<QByteArray>{"URSPS+005", "URSAB+000", "URSSI-120"}));

    rig.click("cmdVexa");
    EXPECT_TRUE(rig.enabled("cmbConfiguration"));
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

TEST(EndToEnd, RemotePositionerCalibrationReadsAndStoresItsPointsAndSid) {
    GeneratorRig rig;
    rig.start();
    rig.console().EnableVedurEzid(true);
    rig.console().setPositionerToCalibrate(2);
    rig.powerUpToIdle();
    ASSERT_TRUE(rig.idle());
    // A reference, so the checks below see the table and SID as the console's commands change
    // them.
    const sim::RemotePositionerState& positioner = rig.generator().state().positioner;

    rig.click("cmdVedurEzid");
    rig.generator().setAdcReading(777);
    rig.advance(3000);
    EXPECT_TRUE(positioner.serviceMode);
    EXPECT_EQ(rig.text("LblParam2"), QStringLiteral("1100"));
    EXPECT_EQ(rig.text("LblParam4"), QStringLiteral("1800"));
    EXPECT_EQ(rig.text("TxtStoredSID"), QStringLiteral("1000"));
    EXPECT_EQ(rig.text("TxtADCValueCalib"), QStringLiteral("0777"));

    // PT3 at 125 with the live reading.
    rig.click("cmdNextCalibPoint");
    rig.click("cmdNextCalibPoint");
    for (int i = 0; i < 31; ++i)
        rig.click("cmdDownParameter");
    rig.click("cmdStoreCalibPoint");
    type(rig, "txtRemoteSID", QStringLiteral("1234"));
    rig.click("cmdSetNewSID");
    rig.advance(2000);
    // Points are stored in pairs, so PT3 starts at index 2 * (3 - 1) = 4: the value, then the
    // reading of 777.
    EXPECT_EQ(positioner.table[4], 1250);
    EXPECT_EQ(positioner.table[5], 777);
    EXPECT_EQ(positioner.storedSid, 1234);

    rig.click("cmdCalibrationGet");
    rig.click("cmdRequestSID");
    rig.advance(2000);
    EXPECT_EQ(rig.text("LblParam3"), QStringLiteral("1250"));
    EXPECT_EQ(rig.text("lblValue3"), QStringLiteral("777"));
    EXPECT_EQ(rig.text("TxtStoredSID"), QStringLiteral("1234"));
    EXPECT_EQ(rig.text("txtRemoteSID"), QStringLiteral("1234"));

    rig.click("cmdVedurEzid");
    rig.advance(2000);
    EXPECT_FALSE(positioner.serviceMode);
    // Cleared only after service mode has ended, so any URSRQ in the next 5000 ms would come from
    // a closed screen.
    rig.clearCommands();
    rig.advance(5000);
    EXPECT_FALSE(rig.commands().contains("URSRQ"));
    EXPECT_TRUE(rig.violations().isEmpty()) << rig.violations().join('\n').toStdString();
}

} // namespace
