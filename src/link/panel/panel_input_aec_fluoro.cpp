/*
 * Turns button events of the AEC, digital AEC and fluoroscopy pages into generator commands. The
 * wiring functions connect the panel's buttons to this object; simple buttons call a command
 * directly, while held ones go through a press method that hands startAutoRepeat its steps and
 * intervals and a release method that calls stopAutoRepeat. The two halves belong together,
 * because the press clears phase_.pollRelease and the release sets it again. Fluoroscopy and
 * brightness holds call their command methods on every tick, whereas density holds change
 * aec_.density locally and send the result on release. Working mode, phase, selected fields and
 * handshaking are read when the button is used, so the wiring need not be redone when they change.
 */
#include "link/brontix_serial.h"

#include "link/panel/panel_wiring.h"

#include <QPushButton>

#include <algorithm>
#include <limits>

// The AEC, digital AEC and fluoroscopy pages' buttons.

namespace {

constexpr qint32 NormalOperation = 2;
// Fluoroscopy kVp: in Normal Operation quick steps and a fast form; elsewhere only single steps.
constexpr int FlKVPSlowInNormalOperation = 200;
// With a slow interval of 200, the press sends one step at once, ticks 1 to 10 run the slow step,
// and tick 11, 2200 after the press, runs the first fast step and changes the interval to 500.
// startAutoRepeat stores the fast interval as a qint16, so it must not exceed 32767.
constexpr int FlKVPFastInNormalOperation = 500;
// Passed as both the slow and the fast interval, so the pace stays the same after the tenth tick.
constexpr int FlKVPIntervalElsewhere = 400;

using panel_wiring::onClick;
using panel_wiring::onHoldEnd;
using panel_wiring::onPress;
using panel_wiring::onRelease;

} // namespace

// Condition for starting a density hold; with all fields off a press changes nothing.
bool BrontixSerialV3_07_MDC1::anyAecFieldOn() const {
    return std::any_of(aec_.fields.begin(), aec_.fields.end(), [](bool on) { return on; });
}

// Modes from 5 upwards count as digital: 4 gives false, 5 gives true.
bool BrontixSerialV3_07_MDC1::digitalWorkingMode() const {
    return service_.workingMode >= 5;
}

// ---- the press-and-hold entry points -------------------------------------------------------

void BrontixSerialV3_07_MDC1::FlKVPUpMouseDown() {
    // Outside Normal Operation the generator takes only single steps, and more slowly.
    if (phase_.currentPhase == NormalOperation)
        startAutoRepeat([this] { FlKVPOneUp(); }, [this] { FlKVPUp(); }, FlKVPSlowInNormalOperation,
                        [this] { FlKVPUpUp(); }, FlKVPFastInNormalOperation);
    else
        startAutoRepeat([this] { FlKVPOneUp(); }, [this] { FlKVPOneUp(); }, FlKVPIntervalElsewhere,
                        [this] { FlKVPOneUp(); }, FlKVPIntervalElsewhere);
}

// Needed after every press, even if a full queue has already stopped the timer, because
// pollRelease is set again here and not in the tick.
void BrontixSerialV3_07_MDC1::FLKVPUpMouseUp() {
    stopAutoRepeat();
}

void BrontixSerialV3_07_MDC1::FlKVPDownMouseDown() {
    // The phase is looked at once, at the press. If it changes during the hold, the steps and
    // intervals already chosen stay in force until the next press.
    if (phase_.currentPhase == NormalOperation)
        startAutoRepeat([this] { FlKVPOneDown(); }, [this] { FlKVPDown(); },
                        FlKVPSlowInNormalOperation, [this] { FlKVPDownDown(); },
                        FlKVPFastInNormalOperation);
    else
        startAutoRepeat([this] { FlKVPOneDown(); }, [this] { FlKVPOneDown(); },
                        FlKVPIntervalElsewhere, [this] { FlKVPOneDown(); }, FlKVPIntervalElsewhere);
}

void BrontixSerialV3_07_MDC1::FLKVPDownMouseUp() {
    stopAutoRepeat();
}

void BrontixSerialV3_07_MDC1::FLPPSUpMouseDown() {
    // Read at the press, so a changed setting takes effect with the next hold. The same step and
    // interval serve as slow and fast form, which leaves this button without a faster stage.
    const int interval = settings_.flppsSlowInterval;
    startAutoRepeat([this] { FlPPSOneUp(); }, [this] { FlPPSUp(); }, interval,
                    [this] { FlPPSUp(); }, interval);
}

void BrontixSerialV3_07_MDC1::FLPPSUpMouseUp() {
    stopAutoRepeat();
}

void BrontixSerialV3_07_MDC1::FLPPSDownMouseDown() {
    const int interval = settings_.flppsSlowInterval;
    startAutoRepeat([this] { FlPPSOneDown(); }, [this] { FlPPSDown(); }, interval,
                    [this] { FlPPSDown(); }, interval);
}

void BrontixSerialV3_07_MDC1::FLPPSDownMouseUp() {
    stopAutoRepeat();
}

void BrontixSerialV3_07_MDC1::BrightnessUpMouseDown() {
    // Checked here rather than in the wiring, so the brightness buttons of both pages that use
    // this method share one rule.
    if (!digitalWorkingMode())
        return;
    startAutoRepeat([this] { BrightnessOneUp(); }, [this] { BrightnessUp(); },
                    settings_.brightnessSlowInterval, [this] { BrightnessUpUp(); },
                    settings_.brightnessFastInterval);
}

void BrontixSerialV3_07_MDC1::BrightnessUpMouseUp() {
    stopAutoRepeat();
}

void BrontixSerialV3_07_MDC1::BrightnessDownMouseDown() {
    if (!digitalWorkingMode())
        return;
    startAutoRepeat([this] { BrightnessOneDown(); }, [this] { BrightnessDown(); },
                    settings_.brightnessSlowInterval, [this] { BrightnessDownDown(); },
                    settings_.brightnessFastInterval);
}

void BrontixSerialV3_07_MDC1::BrightnessDownMouseUp() {
    stopAutoRepeat();
}

void BrontixSerialV3_07_MDC1::AECDensityUpMouseDown() {
    if (!anyAecFieldOn())
        return;
    const int interval = settings_.densitySlowInterval;
    // One step serves the press and all ticks, so a hold with three ticks moves the density by
    // four. The step does not call SetAECDensity; the release does that.
    const PanelStep step = [this] { AECDensityUpLocal(); };
    startAutoRepeat(step, step, interval, step, interval);
}

void BrontixSerialV3_07_MDC1::AECDensityUpMouseUp() {
    stopAutoRepeat();
    // The repeat is stopped first, then the density it reached is sent as one value instead of one
    // command per step.
    SetAECDensity(aec_.density);
}

void BrontixSerialV3_07_MDC1::AECDensityDownMouseDown() {
    if (!anyAecFieldOn())
        return;
    const int interval = settings_.densitySlowInterval;
    const PanelStep step = [this] { AECDensityDownLocal(); };
    startAutoRepeat(step, step, interval, step, interval);
}

void BrontixSerialV3_07_MDC1::AECDensityDownMouseUp() {
    stopAutoRepeat();
    SetAECDensity(aec_.density);
}

void BrontixSerialV3_07_MDC1::AECDensityUpLocal() {
    // Stops at the maximum: with density 4 and a maximum of 5, two steps give 5 and 5. The event
    // is emitted even when the value did not move. A density above a lowered maximum is pulled
    // down to it by a step up.
    aec_.density = std::min(aec_.density + 1, technique_.maxAecDensity);
    emit events_->AECDensityChange(aec_.density, true);
}

void BrontixSerialV3_07_MDC1::AECDensityDownLocal() {
    // Zero is the lower end; further steps keep it there and still emit the event.
    aec_.density = std::max(aec_.density - 1, 0);
    emit events_->AECDensityChange(aec_.density, true);
}

// ---- AEC and DAEC pages ----------------------------------------------------------------------

void BrontixSerialV3_07_MDC1::wireAecButtons() {
    GeneratorPanel& p = panel_;
    // Both sets of field buttons act on the same three entries of aec_.fields, so the handlers do
    // not need to know which set was clicked.
    for (int e = 0; e < 2; ++e) {
        // With handshaking the wanted state is worked out from aec_.fields when the click arrives,
        // not when the button is wired; the other two fields follow the same pattern.
        onClick(p.cmbAECFieldLeft[e], this, [this] {
            if (!transmit_.handshaking)
                ToggleAECFieldLeft();
            else
                SetAECFieldLeft(!aec_.fields[0]);
        });
        onClick(p.cmbAECFieldCenter[e], this, [this] {
            if (!transmit_.handshaking)
                ToggleAECFieldCenter();
            else
                SetAECFieldCenter(!aec_.fields[1]);
        });
        onClick(p.cmbAECFieldRight[e], this, [this] {
            if (!transmit_.handshaking)
                ToggleAECFieldRight();
            else
                SetAECFieldRight(!aec_.fields[2]);
        });
    }
    // The index is captured by value, since the loop variable is gone by the time a button is
    // released.
    for (int i = 0; i < static_cast<int>(p.cmbAECFilmScreen.size()); ++i)
        onRelease(p.cmbAECFilmScreen[i], this, [this, i] { SetAECFilmScreen(i, false); });

    // A smaller density scale sits centred on the nine buttons.
    for (int i = 0; i < static_cast<int>(p.cmbAECDensity.size()); ++i)
        onRelease(p.cmbAECDensity[i], this, [this, i] {
            const qint64 d = densityStepFor(i);
            // Limited to the qint32 range before the cast, so an extreme step saturates instead of
            // changing its value in the conversion.
            SetAECDensity(static_cast<qint32>(std::clamp<qint64>(
                d, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
        });
    for (int i = 0; i < static_cast<int>(p.cmbDAECDensity.size()); ++i)
        onRelease(p.cmbDAECDensity[i], this, [this, i] {
            // Here the button index is itself the density, without the centring used on the AEC
            // page: button 3 sets 3.
            if (digitalWorkingMode())
                SetAECDensity(i);
        });

    onPress(p.cmbAECDensityUp, this, [this] { AECDensityUpMouseDown(); });
    onHoldEnd(p.cmbAECDensityUp, this, [this] { AECDensityUpMouseUp(); });
    onPress(p.cmbAECDensityDown, this, [this] { AECDensityDownMouseDown(); });
    onHoldEnd(p.cmbAECDensityDown, this, [this] { AECDensityDownMouseUp(); });
    // The DAEC page's density buttons work only in the digital modes; their release is the AEC
    // page's and sends the density whatever the press did.
    onPress(p.cmbDAECDensityUp, this, [this] {
        // Two conditions apply on this page: the mode is checked here, then AECDensityUpMouseDown
        // requires a field to be on.
        if (digitalWorkingMode())
            AECDensityUpMouseDown();
    });
    onHoldEnd(p.cmbDAECDensityUp, this, [this] { AECDensityUpMouseUp(); });
    onPress(p.cmbDAECDensityDown, this, [this] {
        if (digitalWorkingMode())
            AECDensityDownMouseDown();
    });
    onHoldEnd(p.cmbDAECDensityDown, this, [this] { AECDensityDownMouseUp(); });

    onPress(p.cmbAECBrightnessUp, this, [this] { BrightnessUpMouseDown(); });
    onHoldEnd(p.cmbAECBrightnessUp, this, [this] { BrightnessUpMouseUp(); });
    onPress(p.cmbDAECBrightnessUp, this, [this] { BrightnessUpMouseDown(); });
    onHoldEnd(p.cmbDAECBrightnessUp, this, [this] { BrightnessUpMouseUp(); });
    onPress(p.cmbDAECBrightnessDown, this, [this] { BrightnessDownMouseDown(); });
    onHoldEnd(p.cmbDAECBrightnessDown, this, [this] { BrightnessDownMouseUp(); });
    // The AEC page's brightness down button takes one step per click, in every working mode.
    onRelease(p.cmbAECBrightnessDown, this, [this] { BrightnessOneDown(); });

    onRelease(p.cmbDigitalAEC, this, [this] {
        // The mode is tested at the release, so the button stays wired in every mode and simply
        // does nothing below the digital ones.
        if (!digitalWorkingMode())
            return;
        if (!transmit_.handshaking)
            ToggleDAEC();
        else
            SetDAEC(!aec_.digitalAec, false);
    });
    onRelease(p.cmbPhotomultiplier, this, [this] {
        if (!digitalWorkingMode())
            return;
        if (!transmit_.handshaking)
            TogglePhotomultiplier();
        else
            SetPhotomultiplier(!aec_.photomultiplier, false);
    });
}

// ---- Fluoro page -----------------------------------------------------------------------------

void BrontixSerialV3_07_MDC1::wireFluoroButtons() {
    GeneratorPanel& p = panel_;
    onPress(p.cmbFlKVPUp, this, [this] { FlKVPUpMouseDown(); });
    onHoldEnd(p.cmbFlKVPUp, this, [this] { FLKVPUpMouseUp(); });
    onPress(p.cmbFlKVPDown, this, [this] { FlKVPDownMouseDown(); });
    onHoldEnd(p.cmbFlKVPDown, this, [this] { FLKVPDownMouseUp(); });
    onPress(p.cmbFlPPSUp, this, [this] { FLPPSUpMouseDown(); });
    onHoldEnd(p.cmbFlPPSUp, this, [this] { FLPPSUpMouseUp(); });
    onPress(p.cmbFlPPSDown, this, [this] { FLPPSDownMouseDown(); });
    onHoldEnd(p.cmbFlPPSDown, this, [this] { FLPPSDownMouseUp(); });

    onPress(p.cmbFlContinuous, this, [this] { FlContinuousToggle(); });
    onClick(p.cmbFlPPSNext, this, [this] { FlPPSNext(); });
    // Handshaking selects the single-step command; without it the plain one is used. The down
    // button mirrors this.
    onRelease(p.cmbFlMAUp, this, [this] {
        if (transmit_.handshaking)
            FlMAOneUp();
        else
            FlMAUp();
    });
    onRelease(p.cmbFlMADown, this, [this] {
        if (transmit_.handshaking)
            FlMAOneDown();
        else
            FlMADown();
    });
    onRelease(p.cmdFlResetTime, this, [this] { FlTimeReset(false); });
    onRelease(p.cmbToggleABS, this, [this] {
        // Same choice as for the AEC fields: a toggle without handshaking, otherwise the opposite
        // of the current fluoro_.abs.
        if (!transmit_.handshaking)
            FlABSToggle();
        else
            SetFlABS(!fluoro_.abs, false);
    });
    onRelease(p.cmbFlHighDose, this, [this] {
        // High dose depends on ABS being on; with it off the release is ignored.
        if (fluoro_.abs)
            FlHighDose(false);
    });
    onClick(p.cmbFluoroAlarmReset, this, [this] {
        items_.cmbFluoroAlarmReset->buttonFace();
        FlAlarmReset(false);
    });
    onRelease(p.cmbContrastUp, this, [this] { FlContrastUp(); });
    onRelease(p.cmbContrastDown, this, [this] { FlContrastDown(); });
    onRelease(p.cmbFlKVPTracking, this, [this] { FlKVPToggleKVPTracking(); });
    onRelease(p.cmbKVPTrackingUp, this, [this] { FlKVPTrackingUp(); });
    onRelease(p.cmbKVPTrackingDown, this, [this] { FlKVPTrackingDown(); });
    for (int i = 0; i < static_cast<int>(p.cmbFlMag.size()); ++i)
        onRelease(p.cmbFlMag[i], this, [this, i] { FlMagnification(i, false); });
}
