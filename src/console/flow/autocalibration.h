#pragma once

#include "console/flow/console_screen.h"
#include "console/flow/sequence.h"

#include <QString>

#include <memory>
#include <optional>

class Timer;

namespace console {

// Auto calibration: the three questions, the entry that steps the generator's calibration
// display to the choice, the generator's own series, and the leave.
class AutoCalibration final : public Sequence {
public:
    // Moves of the generator's calibration display towards the choice before the entry gives
    // up: more than any display has items, so only a display that never gets there hits it.
    static constexpr int AutocalMaxMoves = 200;
    // While it steps, the entry asks the generator's phase with the first move and every few
    // moves after it (the poll is off).
    static constexpr int AutocalMovesPerPhaseRequest = 4;
    // Ticks of 5 s waiting for the Autocalibration phase (not counting Confirm/Dismiss).
    static constexpr qint16 AutocalMaxWaitTicks = 20;
    // The leave's wait for the answer when it asks the phase: a command still retried ahead of
    // the request holds the queue up to about this long.
    static constexpr int AutocalLeavePhaseAnswerMs = 5000;

    explicit AutoCalibration(ConsoleFlow& flow);
    ~AutoCalibration();

    void firstShow();
    void stopForClosing();
    bool entering() const;
    bool leaving() const;
    // The delay after the generator reached Autocalibration from calibration.
    bool delaying() const;
    void startDelay();
    // Back in Normal Operation the delay has nothing left to hand out: its tick would give
    // auto calibration's buttons and instruction to the idle screen.
    void dropDelay();

    void cmbAutocalibration_MouseUp();
    // Asks the first question in Normal Operation, leaves in auto calibration.
    void AutocalibrationToggle();
    void onSelWSAutocalOK(qint16 WorkstationSelected);
    void onAutocalSelFocusOrParameterOK(const std::optional<AutocalChoice>& choice);
    void onAutocalSelFocusOrParameterCancel();
    void onAutocalWarningOK();
    void onAutocalWarningCancel();
    // Another leave takes over from what is left of an auto calibration leave: it ends without
    // its last words and gives nothing back (the sequence taking over does).
    void dropAutocalLeave();

    void onAutocalConfirmDismiss();
    void onAutocalibrationConfirm();
    void onAutocalibrationDismiss();
    void onAutocalibrationACK(bool status);
    void onAutocalRetry(bool asked);

private:
    // Cancel on the focus or location question or on the warning: no auto calibration.
    void questionCancelled(Panel question);
    void giveBackIdleButtons();
    void onAutocalPanelAnswered();
    void onAutocalONTick();
    void stepToAutocalChoice();
    void autocalEntryFailed();
    void autocalWaitFailed();
    void onAutocalOFFTick();
    void endAutocalLeave();
    void onDelayAutocalTick();
    void onIniAutocalTick();
    // Leaving: "Exiting" after a finished or a location calibration, "Aborting" otherwise.
    QString autocalLeaveText() const;
    void startAutocalLeave(qint32 step);
    // The leave's wait for the generator to reach calibration after the stop.
    int autocalLeaveWaitMs() const;
    // The instruction for the calibration exposures, once nothing else is asked of the
    // technician.
    void showPressPrepExpose();

    AutocalChoice autocalChoice_;
    qint32 AutocalOnStep = 0;
    qint16 AutocalWaitTicks = 0;
    int autocalMoves_ = 0;
    bool autocalPhaseAsked_ = false;
    qint32 AutocalOffStep = 2;
    std::unique_ptr<Timer> tmrAutocalON;
    std::unique_ptr<Timer> tmrAutocalOFF;
    std::unique_ptr<Timer> tmrDelayAutocal;
    std::unique_ptr<Timer> tmrIniAutocal;
};

} // namespace console
