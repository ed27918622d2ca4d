#pragma once

#include <QString>
#include <QtGlobal>

// The texts the console shows, each replaceable by the host before the console builds a text
// from it. Defaults are the English ones.
struct ConsoleCaptions {
    QString sInitAutocal = QStringLiteral("Initializing Auto Calibration");
    QString sExitAutocal = QStringLiteral("Exiting Auto Calibration");
    QString sEnterAutocal = QStringLiteral("Entering Auto Calibration");
    QString sStopAutocal = QStringLiteral("Aborting Auto Calibration");
    QString sAutocal = QStringLiteral("Auto Calibration");
    QString sAutocalOK = QStringLiteral("OK");
    QString sAutocalERROR = QStringLiteral("ERROR");
    QString sExitConfiguration = QStringLiteral("Exiting Configuration");
    QString sEnterConfiguration = QStringLiteral("Entering Configuration");
    QString sExitCalibration = QStringLiteral("Exiting Calibration");
    QString sEnterCalibration = QStringLiteral("Entering Calibration");
    QString sReadingExpCounters = QStringLiteral("Reading Exposure Counters");
    QString sPleaseWait = QStringLiteral("Please Wait");
    QString sClosing = QStringLiteral("Closing ...");
    QString sCommError = QStringLiteral("Communications ERROR");
    QString sGenerator = QStringLiteral("Generator");
    QString sPoweringUp = QStringLiteral("Powering Up");
    QString sPressConfirm = QStringLiteral("Press Confirm to Start");
    QString sPressDismiss = QStringLiteral("Or Dismiss to Exit");
    QString sNoAnswer = QStringLiteral("No Answer from the Generator");
    QString sPressPrepExpose = QStringLiteral("Press Prep and Expose");
    QString sPowerUpGenerator = QStringLiteral("POWER UP THE GENERATOR");
    // While the port is not open: "COM" and its number, this, then sTryingAgain.
    QString sPortNotOpen = QStringLiteral("NOT OPEN");
    QString sTryingAgain = QStringLiteral("Trying again ...");
    QString scmbClose = QStringLiteral("Close");
    QString scmbCancel = QStringLiteral("Cancel");
    QString sAECBackUpTime = QStringLiteral("EXPOSURE ABORTED BY BACK-UP TIMER");
    QString sAECCompensationError = QStringLiteral("WRONG AEC SELECTION");
    QString sWSInterlock = QStringLiteral("WORKSTATION INTERLOCK");
    QString scmbReadExposureCounters = QStringLiteral("Read Exposure Counters");
    QString scmbConfiguration = QStringLiteral("Configuration");
    QString scmbManualCalibration = QStringLiteral("Manual Calibration");
    QString scmbAutocalibration = QStringLiteral("Auto Calibration");
    QString scmbResetError = QStringLiteral("RESET ERROR");
    QString sExposureCounters = QStringLiteral("EXPOSURE COUNTERS");
    QString sTube1RADCounter = QStringLiteral("TUBE 1 RAD");
    QString sTube2RADCounter = QStringLiteral("TUBE 2 RAD");
    QString sTubeFluoroCounter = QStringLiteral("FLUORO");
    QString sResetCounterYes = QStringLiteral("Yes");
    QString sResetCounterNo = QStringLiteral("No");
    QString sResetExposureCounterTube1 =
        QStringLiteral("Do you really want to reset RAD exposure counter for tube 1?");
    QString sResetExposureCounterTube2 =
        QStringLiteral("Do you really want to reset RAD exposure counter for tube 2?");
    QString sResetExposureCounterTube3 =
        QStringLiteral("Do you really want to reset RAD exposure counter for tube 3?");
    QString sResetExposureCounterFluoro =
        QStringLiteral("Do you really want to reset fluoro time exposure counter?");
};

// The console's memory of the generator and of its own screens.
struct ConsoleState {
    // 1 from the first show, then the last of the phases 2, 6, 8 and 9 the generator reported.
    qint32 ConsoleMode = 0;
    // The last phase handled, with the few places that set it on their own.
    qint32 LastPhase = 0;
    bool PowerUpSeen = false;
    bool ProtocolErrorSeen = false;
    bool AutocalActive = false;
    bool CalibrationStarting = false;
    qint32 SelectedWorkstation = 0;
    QString LastKVP;
    bool GeneratorVisible = false;
    bool fromGUI = true;
    QString TouchPanelVersion;
    QString BrontixSerialVersion;
    QString ProjectName;
    QString RegistryKey;
    QString parityLetter = QStringLiteral("n");
    // Which positioner calibration the host offers: 0 none, 1 autotracking, 2 remote.
    qint32 PositionerToCalibrate = 0;
};
