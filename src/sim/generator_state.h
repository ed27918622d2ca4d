#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <vector>

// What the simulated generator knows about itself. Plain data; the simulator's handlers change
// it and report it on the line.
namespace sim {

enum class Power {
    Off,          // nothing on the line
    Booting,      // powered, still silent
    Initializing, // reports phase 1
    On,           // past start-up; the phase says what it is doing
};

struct TechniqueState {
    int kv = 70;
    double ma = 100;
    double ms = 100;
    bool largeFocus = false;
    int techniqueMode = 0; // "0P" to "3P"
    // Last exposure, for the post display and "LE".
    bool exposed = false;
    double lastMa = 0;
    double lastMs = 0;
};

struct AecState {
    std::array<bool, 3> fields{false, true, false}; // left, centre, right
    int filmScreen = 1;                             // 0 slow, 1 medium, 2 fast
    int density = 4;                                // 0 to maxDensity
    int maxDensity = 8;
    bool photomultiplier = false;
    bool digitalAec = false;
    int brightness = 50;
    bool roadmapping = false;
};

struct FluoroState {
    int kv = 70;
    int maTenths = 20;
    int pps = 0; // 0 continuous
    int timeSeconds = 0;
    bool alarm = false;
    bool abs = true;
    bool highDose = false;
    int magnification = 0; // 0 normal, 1 to 3 MAG1 to MAG3
    int contrast = 0;      // 0 low, 1 high, 2 very high
    bool trackingOn = false;
    int trackingFormula = 1; // 1 to 8
};

struct WorkstationConfig {
    int tube = 1;
    int workingMode = 0; // 0 "Direct" to 7 "DSA"
    int interlock = 0;
    int failSafe = 0;
    bool softwareSync = true;
};

struct ConfigState {
    std::array<WorkstationConfig, 8> workstations{};
    int ionChamber = 0;
    int kvTracking = 0;
};

struct CalibrationState {
    // Position on the calibration display: the small-focus mA stations, then the large-focus
    // ones, then the extended-memory locations E01, E02, ...
    int position = 0;
    std::vector<int> stored; // one calibration value per position
    int working = 0;         // value being adjusted, not yet stored
    int entryTarget = 0;     // phase the pending entry or leave goes to
    int startLocation = 0;   // 0 the station nearest the technique, n location En
};

struct AutocalState {
    enum class Stage {
        Idle,
        AwaitingConfirm, // phase 9, Confirm/Dismiss follows
        Confirming,      // phase 11
        Exposing,        // phase 9, making the calibration exposures
        AskingRetry,     // a failed series, "CAR" asked
        Result,          // phase 12 or 13
    };
    Stage stage = Stage::Idle;
    int exposure = 0; // calibration exposures made in this series
    int step = 0;     // within one exposure
};

struct ExposureState {
    enum class Kind { None, Rad, Fluoro };
    Kind kind = Kind::None;
    int step = 0;
    int returnPhase = 2;
    int fluoroMsLeft = 0;
};

struct CounterState {
    std::array<quint32, 3> tube{1234, 567, 89}; // tube 1, 2, 3 radiographic exposures
    quint32 fluoroSeconds = 3600;
};

struct DoseState {
    double last = 0;        // mGy·cm²
    double accumulated = 0; // mGy·cm²
};

struct RemotePositionerState {
    bool serviceMode = false;
    std::array<int, 8> table{400, 0, 1100, 0, 1560, 0, 1800, 0}; // parameter, reading per point
    int adc = 512;
    int storedSid = 1000;
};

struct GeneratorState {
    Power power = Power::Off;
    int phase = 0; // meaningful once powered
    int workstation = 1;
    bool rxEnabled = true;
    int errorCode = 0;
    QByteArray errorText; // what "ER" reports: the code, or "L" and a workstation
    double heat = 0;      // percent, as of heatTime
    qint64 heatTime = 0;
    TechniqueState technique;
    AecState aec;
    FluoroState fluoro;
    ConfigState config;
    CalibrationState calibration;
    AutocalState autocal;
    ExposureState exposure;
    CounterState counters;
    DoseState dose;
    RemotePositionerState positioner;
};

} // namespace sim
