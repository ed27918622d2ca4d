/*
 * Turns button events of the AEC, digital AEC and fluoroscopy pages into the model's commands.
 * Several handlers choose the command form by transmit_.handshaking: without it they call a
 * toggle, with it they set the opposite of the state held in aec_ or fluoro_. The digital AEC
 * handlers first ask digitalWorkingMode() and do nothing outside it.
 */
#include "link/model/generator_model.h"

#include <algorithm>
#include <limits>

// The AEC, digital AEC and fluoroscopy pages' buttons.

bool GeneratorModel::anyAecFieldOn() const {
    return std::any_of(aec_.fields.begin(), aec_.fields.end(), [](bool on) { return on; });
}

bool GeneratorModel::digitalWorkingMode() const {
    return service_.workingMode >= 5;
}

// ---- density steps while a density button is held ---------------------------------------

void GeneratorModel::AECDensityUpLocal() {
    // At the top step the value stays, for example 8 + 1 with a maximum of 8 gives 8, and the
    // event is still emitted.
    aec_.density = std::min(aec_.density + 1, technique_.maxAecDensity);
    emit events_->AECDensityChange(aec_.density, true);
}

void GeneratorModel::AECDensityDownLocal() {
    aec_.density = std::max(aec_.density - 1, 0);
    emit events_->AECDensityChange(aec_.density, true);
}

// ---- AEC and DAEC pages ----------------------------------------------------------------------

void GeneratorModel::aecFieldClicked(int field) {
    // The last branch of both chains below takes whatever is not 0 or 1, so this check keeps
    // negative and too large numbers from reaching the right field.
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
    // The step is limited while still 64 bits wide, so a value out of range ends at the nearest
    // qint32 limit instead of wrapping in the cast.
    SetAECDensity(static_cast<qint32>(
        std::clamp<qint64>(d, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
}

void GeneratorModel::daecDensityReleased(int button) {
    // The button number is itself the density here; densityStepFor() is not applied.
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
    // The release does nothing while fluoro_.abs is off.
    if (fluoro_.abs)
        FlHighDose(false);
}

void GeneratorModel::alarmResetClicked() {
    items_.cmbFluoroAlarmReset->buttonFace();
    FlAlarmReset(false);
}
