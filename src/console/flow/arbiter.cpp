#include "console/flow/arbiter.h"

#include "console/flow/console_flow.h"

namespace console {

bool Arbiter::heldBy(bool exceptCalibrationLeave) const {
    if (flow_.counters().shown() || state().AutocalActive)
        return true;
    const Configuration& configuration = flow_.configuration();
    const ManualCalibration& calibration = flow_.manualCalibration();
    const AutoCalibration& autocalibration = flow_.autocalibration();
    if (configuration.entering() || configuration.leaving() || calibration.entering() ||
        (calibration.leaving() && !exceptCalibrationLeave) || autocalibration.entering() ||
        autocalibration.leaving())
        return true;
    return steps().anyPanelOpen();
}

void Arbiter::takeOver(Taker taker) {
    switch (taker) {
    case Taker::ConfigurationLeave:
        // An auto calibration leave that found the generator in configuration (entered unasked,
        // its report lost) has nothing left to lead out of: its end would give Close and the
        // poll back in the middle of this leave.
        flow_.autocalibration().dropAutocalLeave();
        return;
    case Taker::CalibrationEntry:
        // An auto calibration leave whose generator is already back in Normal Operation has
        // only its last wait left (in user mode Exit and Manual Calibration are offered during
        // it). It ends here: its ticks would otherwise send the calibration off or the exposure
        // disable into the calibration entered now, and its end take the generator panel from
        // that calibration, or keep its screen once the generator has left it on its own.
        flow_.autocalibration().dropAutocalLeave();
        return;
    case Taker::PanelPhase:
        // The counter screen is open only while it can be seen.
        flow_.counters().dropCounterScreen();
        return;
    case Taker::Closing:
        // A sequence still under way (the last ticks of a leave, an entry, the counter reading,
        // a refresh, the way to user mode, the positioner's readings) would otherwise send after
        // the enable, and disable exposures again or start a mode, once the program has gone.
        flow_.configuration().stopForClosing();
        flow_.manualCalibration().stopForClosing();
        flow_.autocalibration().stopForClosing();
        flow_.counters().stopForClosing();
        flow_.refresh().stopForClosing();
        flow_.userMode().stop();
        flow_.positioners().stopForClosing();
        return;
    }
}

} // namespace console
