#include "link/model/generator_model.h"

#include <algorithm>
#include <limits>

// The AEC, digital AEC and fluoroscopy pages' buttons.

namespace {

constexpr qint32 NormalOperation = 2;
// Fluoroscopy kVp: in Normal Operation quick steps and a fast form; elsewhere only single steps.
constexpr int FlKVPSlowInNormalOperation = 200;
constexpr int FlKVPFastInNormalOperation = 500;
constexpr int FlKVPIntervalElsewhere = 400;

} // namespace

bool GeneratorModel::anyAecFieldOn() const {
    return std::any_of(aec_.fields.begin(), aec_.fields.end(), [](bool on) { return on; });
}

bool GeneratorModel::digitalWorkingMode() const {
    return service_.workingMode >= 5;
}

// ---- the press-and-hold entry points -------------------------------------------------------

void GeneratorModel::FlKVPUpMouseDown() {
    // Outside Normal Operation the generator takes only single steps, and more slowly.
    if (phase_.currentPhase == NormalOperation)
        startAutoRepeat([this] { FlKVPOneUp(); }, [this] { FlKVPUp(); }, FlKVPSlowInNormalOperation,
                        [this] { FlKVPUpUp(); }, FlKVPFastInNormalOperation);
    else
        startAutoRepeat([this] { FlKVPOneUp(); }, [this] { FlKVPOneUp(); }, FlKVPIntervalElsewhere,
                        [this] { FlKVPOneUp(); }, FlKVPIntervalElsewhere);
}

void GeneratorModel::FLKVPUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::FlKVPDownMouseDown() {
    if (phase_.currentPhase == NormalOperation)
        startAutoRepeat([this] { FlKVPOneDown(); }, [this] { FlKVPDown(); },
                        FlKVPSlowInNormalOperation, [this] { FlKVPDownDown(); },
                        FlKVPFastInNormalOperation);
    else
        startAutoRepeat([this] { FlKVPOneDown(); }, [this] { FlKVPOneDown(); },
                        FlKVPIntervalElsewhere, [this] { FlKVPOneDown(); }, FlKVPIntervalElsewhere);
}

void GeneratorModel::FLKVPDownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::FLPPSUpMouseDown() {
    const int interval = settings_.flppsSlowInterval;
    startAutoRepeat([this] { FlPPSOneUp(); }, [this] { FlPPSUp(); }, interval,
                    [this] { FlPPSUp(); }, interval);
}

void GeneratorModel::FLPPSUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::FLPPSDownMouseDown() {
    const int interval = settings_.flppsSlowInterval;
    startAutoRepeat([this] { FlPPSOneDown(); }, [this] { FlPPSDown(); }, interval,
                    [this] { FlPPSDown(); }, interval);
}

void GeneratorModel::FLPPSDownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::BrightnessUpMouseDown() {
    if (!digitalWorkingMode())
        return;
    startAutoRepeat([this] { BrightnessOneUp(); }, [this] { BrightnessUp(); },
                    settings_.brightnessSlowInterval, [this] { BrightnessUpUp(); },
                    settings_.brightnessFastInterval);
}

void GeneratorModel::BrightnessUpMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::BrightnessDownMouseDown() {
    if (!digitalWorkingMode())
        return;
    startAutoRepeat([this] { BrightnessOneDown(); }, [this] { BrightnessDown(); },
                    settings_.brightnessSlowInterval, [this] { BrightnessDownDown(); },
                    settings_.brightnessFastInterval);
}

void GeneratorModel::BrightnessDownMouseUp() {
    stopAutoRepeat();
}

void GeneratorModel::AECDensityUpMouseDown() {
    if (!anyAecFieldOn())
        return;
    const int interval = settings_.densitySlowInterval;
    const PanelStep step = [this] { AECDensityUpLocal(); };
    startAutoRepeat(step, step, interval, step, interval);
}

void GeneratorModel::AECDensityUpMouseUp() {
    stopAutoRepeat();
    SetAECDensity(aec_.density);
}

void GeneratorModel::AECDensityDownMouseDown() {
    if (!anyAecFieldOn())
        return;
    const int interval = settings_.densitySlowInterval;
    const PanelStep step = [this] { AECDensityDownLocal(); };
    startAutoRepeat(step, step, interval, step, interval);
}

void GeneratorModel::AECDensityDownMouseUp() {
    stopAutoRepeat();
    SetAECDensity(aec_.density);
}

void GeneratorModel::AECDensityUpLocal() {
    aec_.density = std::min(aec_.density + 1, technique_.maxAecDensity);
    emit events_->AECDensityChange(aec_.density, true);
}

void GeneratorModel::AECDensityDownLocal() {
    aec_.density = std::max(aec_.density - 1, 0);
    emit events_->AECDensityChange(aec_.density, true);
}

// ---- AEC and DAEC pages ----------------------------------------------------------------------

void GeneratorModel::aecFieldClicked(int field) {
    if (field < 0 || field >= static_cast<int>(aec_.fields.size()))
        return;
    if (!transmit_.handshaking) {
        if (field == 0)
            ToggleAECFieldLeft();
        else if (field == 1)
            ToggleAECFieldCenter();
        else
            ToggleAECFieldRight();
        return;
    }
    const bool on = !aec_.fields[static_cast<std::size_t>(field)];
    if (field == 0)
        SetAECFieldLeft(on);
    else if (field == 1)
        SetAECFieldCenter(on);
    else
        SetAECFieldRight(on);
}

void GeneratorModel::aecDensityReleased(int button) {
    // A smaller density scale sits centred on the nine buttons.
    const qint64 d = densityStepFor(button);
    SetAECDensity(static_cast<qint32>(
        std::clamp<qint64>(d, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
}

void GeneratorModel::daecDensityReleased(int button) {
    if (digitalWorkingMode())
        SetAECDensity(button);
}

void GeneratorModel::daecDensityPressed(bool up) {
    // The DAEC page's density buttons work only in the digital modes; their release is the AEC
    // page's and sends the density whatever the press did.
    if (!digitalWorkingMode())
        return;
    if (up)
        AECDensityUpMouseDown();
    else
        AECDensityDownMouseDown();
}

void GeneratorModel::digitalAecReleased() {
    if (!digitalWorkingMode())
        return;
    if (!transmit_.handshaking)
        ToggleDAEC();
    else
        SetDAEC(!aec_.digitalAec, false);
}

void GeneratorModel::photomultiplierReleased() {
    if (!digitalWorkingMode())
        return;
    if (!transmit_.handshaking)
        TogglePhotomultiplier();
    else
        SetPhotomultiplier(!aec_.photomultiplier, false);
}

// ---- Fluoro page -----------------------------------------------------------------------------

void GeneratorModel::fluoroMAReleased(bool up) {
    if (transmit_.handshaking)
        up ? FlMAOneUp() : FlMAOneDown();
    else
        up ? FlMAUp() : FlMADown();
}

void GeneratorModel::absReleased() {
    if (!transmit_.handshaking)
        FlABSToggle();
    else
        SetFlABS(!fluoro_.abs, false);
}

void GeneratorModel::highDoseReleased() {
    if (fluoro_.abs)
        FlHighDose(false);
}

void GeneratorModel::alarmResetClicked() {
    items_.cmbFluoroAlarmReset->buttonFace();
    FlAlarmReset(false);
}
