/*
 * Turns the generator's AEC, density, brightness and road-mapping replies into state, events and
 * lit panel buttons, and builds the commands that ask for changes. A reply handler checks its
 * text, updates aec_, emits an event if events are enabled and repaints the items that show the
 * value. The set and toggle commands do not write aec_ themselves, so the panel follows what the
 * generator answers; the density up and down steps are the exception. Density handling depends on
 * technique_.maxAecDensity, which must be known before a step can be placed on a button.
 */
#include "link/model/generator_model.h"
#include "link/model/readout.h"
#include "link/model/wire_format.h"
#include "platform/numeric.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int DensityButtons = 9;
// Working modes above this one are the digital ones ("DSI", "CINE", "DSA"), which use the
// DAEC page's density buttons.
constexpr qint32 LastAnalogWorkingMode = 4;
constexpr qint32 ConfigurationMode = 8;
// Given as both film screen and density, this makes AECCommand send the three field flags alone.
constexpr qint16 NoFilmScreenOrDensity = 1000;

// A null button is simply not painted; aecFieldButton returns null for an unknown field.
void paint(PanelItem* button, bool on) {
    if (!button)
        return;
    if (on)
        button->highlight();
    else
        button->buttonFace();
}

} // namespace

// ---- Density scale -----------------------------------------------------------------------------

qint64 GeneratorModel::densityButtonFor(qint64 d) const {
    // Centres the steps from 0 to the maximum on buttons 0 to 8. With a maximum of 4 the offset is
    // 2, so step 0 lands on button 2 and step 4 on button 6. Above 8 the offset is negative and
    // the result can lie outside the buttons, so callers must check it.
    const double offset = (8.0 - technique_.maxAecDensity) / 2.0;
    return static_cast<qint64>(wire::roundHalfEven(offset + static_cast<double>(d)));
}

// The inverse of densityButtonFor: with a maximum of 4, button 5 is step 3. The result is not
// limited to the valid steps; button 0 would give -2.
qint64 GeneratorModel::densityStepFor(qint64 button) const {
    const double offset = (8.0 - technique_.maxAecDensity) / 2.0;
    return static_cast<qint64>(wire::roundHalfEven(static_cast<double>(button) - offset));
}

// A value of 6 becomes 2 * 6 - 8 = 4, 8 stays 8, and 4 becomes 0, which fmessAECDensity treats as
// no maximum. The sum is done in 64 bits so that a huge value is clamped instead of overflowing.
// Short of the clamp the result is even, which keeps the offset of the density scale whole.
void GeneratorModel::setMaxAECDensity(qint32 value) {
    const qint64 maximum = 2 * static_cast<qint64>(value) - 8;
    technique_.maxAecDensity = static_cast<qint32>(std::clamp<qint64>(
        maximum, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// ---- Replies -----------------------------------------------------------------------------------

PanelItem* GeneratorModel::aecFieldButton(int field) const {
    // Each field has a button on two pages; just the one belonging to the present operating mode
    // is painted.
    const int page = phase_.operatingMode == ConfigurationMode ? 1 : 0;
    switch (field) {
    case 0:
        return items_.cmbAECFieldLeft[page];
    case 1:
        return items_.cmbAECFieldCenter[page];
    case 2:
        return items_.cmbAECFieldRight[page];
    default:
        return nullptr;
    }
}

void GeneratorModel::setAecField(int field, bool on) {
    if (field < 0 || field >= static_cast<int>(aec_.fields.size()))
        return;
    // Stored before the event goes out, so a handler that reads AECFieldLeft or its siblings sees
    // the new state. The event is sent even when the state has not changed.
    aec_.fields[static_cast<size_t>(field)] = on;
    if (settings_.eventEnabled)
        emit events_->AECFieldChange(field, on);
    paint(aecFieldButton(field), on);
}

// One digit per field, in the order left, centre, right: "101" switches the outer two on and the
// centre off. A short or non-numeric reply is refused whole, so the fields are never half updated.
void GeneratorModel::fmessAECCommand(QByteArrayView value) {
    if (value.size() < 3 || !numeric::isNumeric(value))
        return;
    for (int i = 0; i < 3; ++i)
        setAecField(i, value[i] == '1');
}

void GeneratorModel::fmessAECField(QByteArrayView value) {
    if (!numeric::isNumeric(value))
        return;
    // The first digit names the field and the second gives its state, so "21" switches the right
    // field on.
    const std::optional<int> field = wire::digitAt(value, 0);
    if (!field || *field >= static_cast<int>(aec_.fields.size()))
        return;
    setAecField(*field, wire::onAt(value, 1));
}

void GeneratorModel::fmessAECFilmScreen(QByteArrayView value) {
    if (!numeric::isNumeric(value))
        return;
    const std::optional<int> screen = wire::digitAt(value, 0);
    if (!screen || *screen >= static_cast<int>(aec_.filmScreens.size()))
        return;
    const bool on = wire::onAt(value, 1);
    // Switching one screen on does not clear the others; AECFilmScreen decides which one counts.
    aec_.filmScreens[static_cast<size_t>(*screen)] = on;
    if (settings_.eventEnabled)
        emit events_->AECFilmScreenChange(*screen, on);
    paint(items_.cmbAECFilmScreen[static_cast<size_t>(*screen)], on);
}

void GeneratorModel::fmessAECDensity(QByteArrayView value) {
    // Without a maximum the generator's density cannot be placed on the buttons: ask for the
    // maximum and for the AEC state again.
    const int d = wire::digitAt(value, 0).value_or(0);
    const qint32 maximum = technique_.maxAecDensity;
    // This comes before the text is checked, so even a reply without a leading digit, taken as
    // step 0, asks again while the maximum is 0. A step of 6 against a maximum of 4 also ends
    // here.
    if (maximum == 0 || maximum < d) {
        MaxDensityRequest();
        AECRefresh(false);
        return;
    }
    // The digit is tested again because d was given 0 in its absence; otherwise such a reply would
    // select density 0.
    if (!numeric::isNumeric(value) || !wire::digitAt(value, 0))
        return;
    const bool on = wire::onAt(value, 1);
    const qint64 b = densityButtonFor(d);
    // A maximum above 8 can put a step beyond the nine buttons; it is reported, not shown.
    const bool shown = b >= 0 && b < DensityButtons;

    // The event carries the button number, not the step: with a maximum of 4, step 3 is reported
    // as 5. It goes out before aec_.density is set, so a directly connected handler still reads
    // the earlier step from AECDensity.
    if (settings_.eventEnabled)
        emit events_->AECDensityChange(static_cast<qint32>(b), on);

    const bool digital = service_.workingMode > LastAnalogWorkingMode;
    if (on) {
        aec_.density = d;
        // One density is selected at a time, on either page.
        for (int i = 0; i < DensityButtons; ++i) {
            const auto at = static_cast<size_t>(i);
            if (digital)
                paint(items_.cmbDAECDensity[at], i == b);
            // If b lies beyond the buttons, no index matches and the whole row goes dark.
            paint(items_.cmbAECDensity[at], i == b);
        }
    } else if (shown) {
        // An off reply darkens its own button alone and leaves aec_.density as it is, so a density
        // selected just before stays lit.
        const auto at = static_cast<size_t>(b);
        if (digital)
            paint(items_.cmbDAECDensity[at], false);
        paint(items_.cmbAECDensity[at], false);
    }
}

void GeneratorModel::fmessPhotomultiplier(QByteArrayView value) {
    const std::optional<double> v = numeric::toDouble(value);
    if (!v)
        return;
    const bool on = *v != 0;
    // A reply that repeats the known state causes neither an event nor a repaint.
    if (on == aec_.photomultiplier)
        return;
    aec_.photomultiplier = on;
    if (settings_.eventEnabled)
        emit events_->Photomultiplier(on);
    paint(items_.cmbPhotomultiplier, on);
}

void GeneratorModel::fmessDigitalAEC(QByteArrayView value) {
    const std::optional<double> v = numeric::toDouble(value);
    if (!v)
        return;
    const bool on = *v != 0;
    if (on == aec_.digitalAec)
        return;
    aec_.digitalAec = on;
    if (settings_.eventEnabled)
        emit events_->DigitalAEC(on);
    paint(items_.cmbDigitalAEC, on);
}

void GeneratorModel::fmessBrightness(QByteArrayView value) {
    const std::optional<qint16> v = numeric::toInt16(value);
    if (!v)
        return;
    aec_.brightness = *v;
    if (settings_.eventEnabled)
        emit events_->Brightness(*v);
    readout::ShortText shown;
    // Zero leaves the text empty, so the readout is blank, though the event still carries 0.
    if (*v != 0)
        shown << *v;
    readout::show(items_.txtAECBrightness, shown);
    if (service_.workingMode > LastAnalogWorkingMode)
        readout::show(items_.txtDAECBrightness, shown);
}

void GeneratorModel::fmessRoadMapping(QByteArrayView value) {
    const std::optional<double> v = numeric::toDouble(value);
    if (!v)
        return;
    aec_.roadmapping = *v != 0;
    if (settings_.eventEnabled)
        emit events_->Roadmapping(aec_.roadmapping);
}

// ---- Commands ----------------------------------------------------------------------------------

void GeneratorModel::AECFieldRequest() {
    sendCommand("FI?", {}, withAck(false));
}

void GeneratorModel::AECRefresh(bool WithACK) {
    sendCommand("AF", {}, withAck(WithACK));
}

void GeneratorModel::ToggleAECFieldLeft() {
    sendCommand("FI", "0");
}

void GeneratorModel::ToggleAECFieldCenter() {
    sendCommand("FI", "1");
}

void GeneratorModel::ToggleAECFieldRight() {
    sendCommand("FI", "2");
}

// The flag after the field digit states the wanted state; the toggle commands send the digit
// alone.
void GeneratorModel::SetAECFieldLeft(bool NewValue) {
    sendCommand("FI", "0" + wire::flag(NewValue), withAck(false));
}

void GeneratorModel::SetAECFieldCenter(bool NewValue) {
    sendCommand("FI", "1" + wire::flag(NewValue), withAck(false));
}

void GeneratorModel::SetAECFieldRight(bool NewValue) {
    sendCommand("FI", "2" + wire::flag(NewValue), withAck(false));
}

void GeneratorModel::SetAECFilmScreen(qint32 FilmScreen, bool WithACK) {
    sendCommand("FS", QByteArray::number(FilmScreen), withAck(WithACK));
}

// Takes a generator step, not a button number. A step outside 0 to the maximum is dropped without
// a command.
void GeneratorModel::SetAECDensity(qint32 Density) {
    if (Density < 0 || Density > technique_.maxAecDensity)
        return;
    sendCommand("FN", QByteArray::number(Density), withAck(false));
}

// The stored density moves before the generator answers, so quick presses add up: from 1, two
// presses ask for 2 and then 3. At the maximum the same step is sent again.
void GeneratorModel::AECDensityUp() {
    aec_.density =
        static_cast<qint32>(std::min<qint64>(qint64(aec_.density) + 1, technique_.maxAecDensity));
    SetAECDensity(aec_.density);
}

void GeneratorModel::AECDensityDown() {
    aec_.density = static_cast<qint32>(std::max<qint64>(qint64(aec_.density) - 1, 0));
    SetAECDensity(aec_.density);
}

// Density comes in as a button number and goes back to the caller as a step. With a maximum of 4,
// film screen 1 and button 4, the three flags are followed by "12": screen 1, step 2. When both
// hold NoFilmScreenOrDensity, nothing is appended and Density is left alone.
void GeneratorModel::AECCommand(qint16 fieldLeft, qint16 fieldCenter, qint16 fieldRight,
                                         qint16 FilmScreen, qint16& Density) {
    QByteArray tail =
        wire::flag(fieldLeft != 0) + wire::flag(fieldCenter != 0) + wire::flag(fieldRight != 0);
    if (FilmScreen != NoFilmScreenOrDensity || Density != NoFilmScreenOrDensity) {
        const qint64 d = densityStepFor(Density);
        Density = static_cast<qint16>(std::clamp<qint64>(d, std::numeric_limits<qint16>::min(),
                                                         std::numeric_limits<qint16>::max()));
        tail += QByteArray::number(FilmScreen) + QByteArray::number(d);
    }
    sendCommand("AEC", tail, withAck(false));
}

void GeneratorModel::AECCommandWithDefaults(qint16 fieldLeft, qint16 fieldCenter,
                                                     qint16 fieldRight) {
    qint16 density = NoFilmScreenOrDensity;
    AECCommand(fieldLeft, fieldCenter, fieldRight, NoFilmScreenOrDensity, density);
}

void GeneratorModel::ToggleDAEC() {
    sendCommand("DA");
}

void GeneratorModel::SetDAEC(bool NewValue, bool WithACK) {
    sendCommand("DA", wire::flag(NewValue), withAck(WithACK));
}

void GeneratorModel::TogglePhotomultiplier() {
    sendCommand("PH");
}

void GeneratorModel::SetPhotomultiplier(bool NewValue, bool WithACK) {
    sendCommand("PH", wire::flag(NewValue), withAck(WithACK));
}

void GeneratorModel::SetRoadMapping(bool bValRequest, bool WithACK) {
    sendCommand("RM", wire::flag(bValRequest), withAck(WithACK));
}

// This and the five methods below differ only in the StepKind they hand to the shared step.
void GeneratorModel::BrightnessUp() {
    step(steps::Brightness, StepKind::Up);
}

void GeneratorModel::BrightnessUpUp() {
    step(steps::Brightness, StepKind::UpUp);
}

void GeneratorModel::BrightnessDown() {
    step(steps::Brightness, StepKind::Down);
}

void GeneratorModel::BrightnessDownDown() {
    step(steps::Brightness, StepKind::DownDown);
}

void GeneratorModel::BrightnessOneUp() {
    step(steps::Brightness, StepKind::OneUp);
}

void GeneratorModel::BrightnessOneDown() {
    step(steps::Brightness, StepKind::OneDown);
}

void GeneratorModel::SetBrightness(qint16 newBrightness) {
    sendCommand("BR", wire::padded(newBrightness, 3), withAck(false));
}

// ---- State -------------------------------------------------------------------------------------

bool GeneratorModel::AECFieldLeft() const {
    return aec_.fields[0];
}

bool GeneratorModel::AECFieldCenter() const {
    return aec_.fields[1];
}

bool GeneratorModel::AECFieldRight() const {
    return aec_.fields[2];
}

qint32 GeneratorModel::AECDensity() const {
    return aec_.density;
}

// Several screens may be marked on at once; the highest index wins, so with 0 and 2 on the result
// is 2. A result of 0 means either screen 0 or none.
qint32 GeneratorModel::AECFilmScreen() const {
    for (int i = static_cast<int>(aec_.filmScreens.size()) - 1; i >= 0; --i)
        if (aec_.filmScreens[static_cast<size_t>(i)])
            return i;
    return 0;
}

bool GeneratorModel::Roadmapping() const {
    return aec_.roadmapping;
}
