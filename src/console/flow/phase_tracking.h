#pragma once

#include "console/flow/sequence.h"

#include <QString>

#include <memory>

class Timer;

namespace console {

// What each generator phase report does to the screen and the sequences, the indicators and
// values the link reports, and the generator panel shown after a service phase's delay.
class PhaseTracking final : public Sequence {
public:
    // The link stops its poll while the generator initializes and waits to be told it is done:
    // a lost report of Normal Operation would leave the console powering up for good, so it asks
    // now and then.
    static constexpr int InitializationWatchMs = 15000;

    explicit PhaseTracking(ConsoleFlow& flow);
    ~PhaseTracking();

    void firstShow();
    void onGeneratorPhaseChange(qint32 newStatus);
    void onReadyStatusChange(bool newStatus);
    void onExposureStatusChange(bool newStatus);
    void onKVPChangeValue(const QString& NewValue);
    void onMASChangeDisplay();
    void onPostDisplay(const QString& mA, const QString& ms, const QString& MAS);
    void onGeneratorSoftwareVersion(const QString& Version);

private:
    void phaseInitialization();
    void phaseNormalOperation();
    void phasePreparation();
    void phaseExposure();
    void phaseCalibration();
    void phaseConfiguration();
    void phaseAutocalibration();
    void autocalExposureEnded();
    void onDelayTick();

    std::unique_ptr<Timer> tmrDelay;
    std::unique_ptr<Timer> tmrInitializationWatch;
    // Preparation took the mode buttons, and no Normal Operation has come since to give them
    // back: a phase reported in between (a reserved code read from a damaged report) must not
    // make the console forget it.
    bool preparationTookButtons_ = false;
    qint32 lastReported_ = 0;
};

} // namespace console
