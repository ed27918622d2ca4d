#pragma once

#include "console/flow/sequence.h"

#include <memory>

class Timer;

namespace console {

// Entering manual calibration (the workstation asked, or the one chosen before when coming back
// from user mode) and leaving it.
class ManualCalibration final : public Sequence {
public:
    explicit ManualCalibration(ConsoleFlow& flow);
    ~ManualCalibration();

    void firstShow();
    void stopForClosing();
    void cmbManualCalibration_MouseUp();
    // Enters from Normal Operation, leaves in calibration; otherwise nothing.
    void ManualCalibrationToggle();
    void onSelWSCalOK(qint16 WorkstationSelected);
    bool entering() const;
    bool leaving() const;
    // The generator is in calibration with no entry starting: the entry's steps end.
    void stopEntering();

private:
    void onCalONTick();
    void onCalOFFTick();

    qint32 CalOnStep = 0;
    qint32 CalOffStep = 2;
    std::unique_ptr<Timer> tmrCalON;
    std::unique_ptr<Timer> tmrCalOFF;
};

} // namespace console
