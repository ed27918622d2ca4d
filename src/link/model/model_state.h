#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The generator as last reported, one plain struct per subject. The phase 1 reset puts most of
// them back to these starting values.

struct PhaseState {
    qint32 currentPhase = -1;
    // The last stable phase (1, 2, 6, 8 or 9); decides on which page a value is shown.
    qint32 operatingMode = -1;
    bool statusUpdateEnable = false;
    qint16 statusUpdateInterval = 1000;
    // Cleared while a panel button is held; the status poll sends only while it is set.
    bool pollRelease = false;
    bool rxEnable = true;
    bool huRemaining = false;
    qint16 tubeHeat = -1;
    bool tempUserMode = false;
    qint32 workstation = 0;
    // Detector synchronisation by software until the generator says otherwise.
    bool softwareSync = true;
    bool hcfMode = false;
    bool tomoAuto = false;
};

struct TechniqueState {
    qint16 kvp = 0;
    QByteArray kvpDisplay;
    double mA = 0;
    QByteArray maDisplay;
    double ms = 0;
    QByteArray msDisplay;
    double mas = 0;
    QByteArray masDisplay;
    qint32 smallFocus = 0;
    qint32 largeFocus = 0;
    qint32 techniqueMode = 4;
    qint32 maxAecDensity = 0;
    QString postMA;
    QString postMAS;
    QString postMS;
    qint32 calibrationType = -1;
    qint16 calibrationParameter = 0;
    bool sliderForParameter = false;
};

struct ErrorState {
    qint16 currentErrorCode = 0;
    // kVp, mAs, mA, ms and the "3P" technique mode button.
    std::array<bool, 5> blink{};
    bool blankedHalfPeriod = false;
};

struct ServiceState {
    qint32 workingMode = 0;
    // 0 idle, 1 start requested, 2 confirm or dismiss sent, 4 running.
    qint32 autocalState = 0;
    bool autocalAcknowledged = false;
};

struct CounterState {
    bool counterResetPending = false;
    QString generatorSoftwareVersion;
};

struct AecState {
    std::array<bool, 3> fields{};      // left, centre, right
    std::array<bool, 3> filmScreens{}; // slow, medium, fast
    qint32 density = 0;
    bool photomultiplier = false;
    bool digitalAec = false;
    qint16 brightness = 0;
    bool roadmapping = false;
};

struct FluoroState {
    qint16 kvp = 0;
    QByteArray kvpDisplay;
    qint16 time = 0;
    QByteArray timeDisplay;
    qint16 pps = 1;
    QByteArray ppsDisplay;
    bool continuous = false;
    qint16 mA = 0;
    bool abs = false;
    bool highDose = false;
    bool alarm = false;
    std::array<bool, 5> magnification{};
    qint32 contrast = -1;
    bool trackingOn = false;
    qint32 trackingFormula = 0;
    // The double-handshaking wait for a kVp step down, up or set, and its resends left.
    bool stepDownWaiting = false;
    bool stepUpWaiting = false;
    bool setWaiting = false;
    qint16 pendingKvp = 0;
    int resendsLeft = 0;
};
