// The service modes: configuration (phase 8), manual calibration (phase 6) and auto
// calibration (phase 9 with 11, 12 and 13).

#include "sim/generator_simulator.h"
#include "sim/sim_format.h"
#include "sim/sim_limits.h"

#include "platform/clock.h"

namespace sim {

namespace {

using namespace limits;
using Stage = AutocalState::Stage;

// autocalTick waits this long twice per shot, once in phase 3 and once in phase 4, so a shot takes
// 600 ms besides the configured gap.
constexpr int AutocalPhaseStepMs = 300; // preparation and exposure of one calibration shot

int smallStations() {
    int n = 0;
    for (double ma : MaStations)
        n += ma <= SmallFocusMaxMa ? 1 : 0;
    return n;
}

// The loop has no bound of its own: the table must hold a station of at least LargeFocusMinMa. At
// present it stops at index 10, the 100 mA entry.
int firstLargeStation() {
    int i = 0;
    while (MaStations[i] < LargeFocusMinMa)
        ++i;
    return i;
}

int largeStations() {
    return static_cast<int>(std::size(MaStations)) - firstLargeStation();
}

// A configured delay of 0 becomes 1 ms, so the work still happens in a later tick. The tick
// handlers stop the timer first, which makes it fire once.
void startOneShot(Timer& timer, int ms) {
    timer.restart(std::max(ms, 1));
}

} // namespace

// ---- Configuration -----------------------------------------------------------------------

void GeneratorSimulator::loadDefaultConfiguration() {
    // Filling a fresh ConfigState and assigning it whole takes the settings not named here back to
    // their defaults. The selected workstation is not part of it and stays.
    ConfigState c;
    for (WorkstationConfig& ws : c.workstations)
        ws = WorkstationConfig{};
    c.workstations[0].workingMode = 1; // Bucky 1
    c.workstations[1].workingMode = 2; // Bucky 2
    c.workstations[3].tube = 2;
    c.workstations[3].workingMode = options_.fluoroscopy ? 4 : 0; // STD RF
    c.ionChamber = 1;
    c.kvTracking = options_.fluoroscopy ? 1 : 0;
    state_.config = c;
}

void GeneratorSimulator::onConfiguration(const Command& c) {
    const QByteArray& m = c.mnemonic;
    WorkstationConfig& ws = state_.config.workstations[state_.workstation - 1];

    if (m == "CF") {
        if (c.number > 1)
            return refuse(c);
        if (c.number == 1) {
            // Entering from phase 2 falls through to the second test, which sends the settings; a
            // repeated CF1 in phase 8 only sends them again, and in other phases CF1 does nothing.
            if (state_.phase == 2)
                setPhase(8);
            if (state_.phase == 8)
                reportConfiguration();
        } else if (state_.phase == 8) {
            setPhase(2);
            reportTechnique(true, true);
        }
        return;
    }
    if (m == "WS") {
        if (c.number < 1 || c.number > 8)
            return refuse(c);
        state_.workstation = c.number;
        reply("WS" + QByteArray::number(c.number));
        // A workstation brings its working mode; in configuration all of its settings.
        if (state_.phase == 8)
            return reportWorkstationConfiguration();
        // ws above still refers to the workstation selected before this command, so the new one is
        // looked up by its number.
        return reply("WM" +
                     QByteArray::number(state_.config.workstations[c.number - 1].workingMode));
    }
    if (m == "CFD") {
        loadDefaultConfiguration();
        return reportConfiguration();
    }

    // A plus at the end of the mnemonic or as the value means up; whatever else arrives counts as
    // down. The numeric settings are clamped, so a step past the end repeats the present value:
    // tube 2 with TU+ and no third tube answers TU2 again.
    const int step = m.endsWith('+') || c.value == "+" ? 1 : -1;
    if (m.startsWith("TU")) {
        ws.tube = std::clamp(ws.tube + step, 1, options_.thirdTube ? 3 : 2);
        reply("TU" + QByteArray::number(ws.tube));
    } else if (m.startsWith("WM")) {
        ws.workingMode = std::clamp(ws.workingMode + step, 0, options_.fluoroscopy ? 7 : 2);
        reply("WM" + QByteArray::number(ws.workingMode));
    } else if (m.startsWith("IC")) {
        state_.config.ionChamber = std::clamp(state_.config.ionChamber + step, 0, 3);
        reply("IC" + QByteArray::number(state_.config.ionChamber));
    } else if (m == "WSI") {
        ws.interlock = std::clamp(ws.interlock + step, 0, 9);
        reply("WSI" + QByteArray::number(ws.interlock));
    } else if (m == "WSF") {
        ws.failSafe = std::clamp(ws.failSafe + step, 0, 1);
        reply("WSF" + QByteArray::number(ws.failSafe));
    } else if (m == "WSS") {
        ws.softwareSync = step > 0;
        reply("WSS" + QByteArray(ws.softwareSync ? "1" : "0"));
    }
}

void GeneratorSimulator::reportConfiguration() {
    const ConfigState& c = state_.config;
    const WorkstationConfig& ws = c.workstations[state_.workstation - 1];
    reply("WS" + QByteArray::number(state_.workstation));
    reply("TU" + QByteArray::number(ws.tube));
    reply("WM" + QByteArray::number(ws.workingMode));
    reply("IC" + QByteArray::number(c.ionChamber));
    reply("KVT" + QByteArray::number(c.kvTracking));
    reply("FLD" + QByteArray(options_.fluoroscopy ? "1" : "0"));
    reply("WSI" + QByteArray::number(ws.interlock));
    reply("WSF" + QByteArray::number(ws.failSafe));
    reply("WSS" + QByteArray(ws.softwareSync ? "1" : "0"));
}

// Leaves out WS, which the caller has already sent, and IC, KVT and FLD, which are not kept per
// workstation.
void GeneratorSimulator::reportWorkstationConfiguration() {
    const WorkstationConfig& ws = state_.config.workstations[state_.workstation - 1];
    reply("TU" + QByteArray::number(ws.tube));
    reply("WM" + QByteArray::number(ws.workingMode));
    reply("WSI" + QByteArray::number(ws.interlock));
    reply("WSF" + QByteArray::number(ws.failSafe));
    reply("WSS" + QByteArray(ws.softwareSync ? "1" : "0"));
}

// ---- Manual calibration ------------------------------------------------------------------

int GeneratorSimulator::stationCount() const {
    // Stations from 100 to 200 mA count twice, once for each focus, as each focus has its own
    // calibration value there: 14 small and 10 large make 24 positions.
    return smallStations() + largeStations();
}

int GeneratorSimulator::calibrationValueMax() const {
    // The largest value that fits the data bits: 10 bits give 1023.
    return (1 << options_.calibrationDataBits) - 1;
}

int GeneratorSimulator::positionCount() const {
    // Positions run through the small focus stations, then the large ones, then the extended
    // locations. With 24 stations these are 0 to 13, 14 to 23 and from 24 on; the position methods
    // below rely on this order.
    return stationCount() + options_.extendedLocations;
}

bool GeneratorSimulator::positionIsLocation(int position) const {
    return position >= stationCount();
}

bool GeneratorSimulator::positionLargeFocus(int position) const {
    if (positionIsLocation(position))
        return state_.technique.largeFocus;
    return position >= smallStations();
}

double GeneratorSimulator::positionMa(int position) const {
    if (position < smallStations())
        return MaStations[std::max(position, 0)];
    // The large stations start again inside the same table: position 14 is entry 10 + 14 - 14, so
    // 100 mA, while position 13 is the small focus at 200 mA.
    if (position < stationCount())
        return MaStations[firstLargeStation() + position - smallStations()];
    return state_.technique.ma;
}

QByteArray GeneratorSimulator::positionText(int position) const {
    if (positionIsLocation(position))
        return "E" + twoDigits(position - stationCount() + 1);
    return decimal(positionMa(position));
}

// Looks only at stations of the wanted focus, so the result can be far from ma: 320 mA on the
// small focus gives its 200 mA station. The strict comparison keeps the lower station on a tie.
int GeneratorSimulator::stationNear(double ma, bool largeFocus) const {
    int best = -1;
    for (int p = 0; p < stationCount(); ++p) {
        if (positionLargeFocus(p) != largeFocus)
            continue;
        if (best < 0 || std::abs(positionMa(p) - ma) < std::abs(positionMa(best) - ma))
            best = p;
    }
    return std::max(best, 0);
}

// Loading the stored value drops a working value that was not saved with CS. At a station the
// focus follows the position; at a location it stays.
void GeneratorSimulator::moveCalibration(int to) {
    CalibrationState& cal = state_.calibration;
    cal.position = std::clamp(to, 0, positionCount() - 1);
    cal.working = cal.stored[cal.position];
    if (!positionIsLocation(cal.position))
        state_.technique.largeFocus = positionLargeFocus(cal.position);
    reportCalibrationPosition();
}

// Going there and back need not return to the same station: 50 mA small goes to 100 mA large, and
// from there to 100 mA small.
void GeneratorSimulator::switchCalibrationFocus(bool largeFocus) {
    const int position = state_.calibration.position;
    if (positionIsLocation(position)) {
        state_.technique.largeFocus = largeFocus;
        return reportFocus();
    }
    moveCalibration(stationNear(positionMa(position), largeFocus));
}

void GeneratorSimulator::reportCalibrationPosition() {
    const CalibrationState& cal = state_.calibration;
    const QByteArray shown = positionText(cal.position);
    reply("MAS" + shown);
    if (!positionIsLocation(cal.position)) {
        // A console passes over a display text it already shows, as on entering calibration at
        // the technique's own mA; the value reply always reaches the calibration read-out.
        reply("MA" + shown);
        reply("MX" + masText(positionMa(cal.position) * state_.technique.ms / 1000.0));
        reportFocus();
    }
    reply("CV" + QByteArray::number(cal.working));
}

void GeneratorSimulator::reportCalibrationDisplay() {
    reply("KV" + QByteArray::number(state_.technique.kv));
    reportCalibrationPosition();
    reply("MS" + msText(state_.technique.ms));
}

void GeneratorSimulator::enterCalibrationDisplay() {
    CalibrationState& cal = state_.calibration;
    // startLocation counts from 1; 0 or a number beyond the extended locations starts at the
    // station nearest to the technique's mA on its focus. That station already has the technique's
    // focus, so it need not be set here.
    if (cal.startLocation >= 1 && cal.startLocation <= options_.extendedLocations)
        cal.position = stationCount() + cal.startLocation - 1;
    else
        cal.position = stationNear(state_.technique.ma, state_.technique.largeFocus);
    cal.working = cal.stored[cal.position];
    reportCalibrationDisplay();
}

void GeneratorSimulator::onCalibration(const Command& c) {
    const QByteArray& m = c.mnemonic;
    CalibrationState& cal = state_.calibration;
    // CA only arms the timer; calibrationTick makes the switch to entryTarget after
    // calibrationSwitchMs.
    if (m == "CA") {
        if (c.number > 1)
            return refuse(c);
        const bool pending = tmrCalibration_->isActive();
        if (c.number == 1 && state_.phase == 2) {
            cal.entryTarget = 6;
            startOneShot(*tmrCalibration_, options_.calibrationSwitchMs);
        } else if (c.number == 0 && (state_.phase == 6 || state_.phase == 9)) {
            // Auto calibration runs on its own timer, which would otherwise go on changing phases
            // while the way back to phase 2 is pending.
            tmrAutocal_->stop();
            state_.autocal = AutocalState{};
            cal.entryTarget = 2;
            startOneShot(*tmrCalibration_, options_.calibrationSwitchMs);
        } else if (c.number == 0 && pending && cal.entryTarget == 6) {
            tmrCalibration_->stop();
        }
        return;
    }

    int delta = 0;
    if (m == "C+")
        delta = 1;
    else if (m == "C++")
        delta = 10;
    else if (m == "C-")
        delta = -1;
    else if (m == "C--")
        delta = -10;
    // These change only the working value; saving it takes CS. The result is held between 0 and
    // the maximum: with 10 data bits, 1020 and C++ gives 1023.
    if (delta != 0 || m == "CV" || m == "CR") {
        if (m == "CR")
            cal.working = cal.stored[cal.position];
        else
            cal.working =
                std::clamp(m == "CV" ? c.number : cal.working + delta, 0, calibrationValueMax());
        return reply("CV" + QByteArray::number(cal.working));
    }
    if (m == "CS") {
        cal.stored[cal.position] = cal.working;
    } else if (m == "CO") {
        switchCalibrationFocus(!state_.technique.largeFocus);
    }
}

// The phase is tested again because it may have changed while the timer ran; a switch that no
// longer fits is dropped.
void GeneratorSimulator::calibrationTick() {
    tmrCalibration_->stop();
    CalibrationState& cal = state_.calibration;
    if (cal.entryTarget == 6 && state_.phase == 2) {
        setPhase(6);
        enterCalibrationDisplay();
    } else if (cal.entryTarget == 2 && (state_.phase == 6 || state_.phase == 9)) {
        // Calibration may have left the focus on one whose stations exclude the current mA.
        TechniqueState& t = state_.technique;
        if (!t.largeFocus && t.ma > SmallFocusMaxMa)
            t.ma = SmallFocusMaxMa;
        if (t.largeFocus && t.ma < LargeFocusMinMa)
            t.ma = LargeFocusMinMa;
        setPhase(2);
        reportTechnique(true, true);
    }
}

// ---- Auto calibration --------------------------------------------------------------------

void GeneratorSimulator::onAutocalibration(const Command& c) {
    if (c.number > 1)
        return refuse(c);
    AutocalState& a = state_.autocal;
    if (c.mnemonic == "CAR") {
        // An answer counts only while the question is open. 1 runs the whole series again, 0 shows
        // the error phase for the hold time and then ends.
        if (a.stage != Stage::AskingRetry)
            return;
        if (c.number == 1)
            return startAutocalSeries();
        a.stage = Stage::Result;
        setPhase(12);
        return startOneShot(*tmrAutocal_, options_.autocalResultHoldMs);
    }

    // Starting takes two CAU1: the first, in phase 6, leads through phase 9 to 11 after the
    // confirm delay, and the second, in phase 11, starts the exposures.
    if (c.number == 1) {
        switch (state_.phase) {
        case 6:
            reply("CAU1");
            setPhase(9);
            a = AutocalState{};
            a.stage = Stage::AwaitingConfirm;
            return startOneShot(*tmrAutocal_, options_.autocalConfirmDelayMs);
        case 11:
            reply("CAU1");
            setPhase(9);
            return startAutocalSeries();
        case 9:
            // A repeated start or confirmation: it is running already.
            return reply("CAU1");
        default:
            // Autocal OK or error: nothing left to start.
            return;
        }
    }
    reply("CAU0");
    if (state_.phase != 6) {
        tmrAutocal_->stop();
        a = AutocalState{};
        setPhase(6);
    }
}

// Shared by the confirmation and the retry, so the counters go back to zero and a retry makes the
// full number of exposures.
void GeneratorSimulator::startAutocalSeries() {
    AutocalState& a = state_.autocal;
    a.stage = Stage::Exposing;
    a.exposure = 0;
    a.step = 0;
    startOneShot(*tmrAutocal_, options_.autocalExposureGapMs);
}

// One tick does one step and arms the next: step 0 enters phase 3, step 1 phase 4, and step 2
// closes the shot and decides whether another follows.
void GeneratorSimulator::autocalTick() {
    tmrAutocal_->stop();
    AutocalState& a = state_.autocal;
    switch (a.stage) {
    case Stage::AwaitingConfirm:
        // No timer is armed here: the stage lasts until the console confirms or stops it.
        a.stage = Stage::Confirming;
        setPhase(11);
        return;
    case Stage::Exposing:
        break;
    case Stage::Result:
        return endAutocalibration();
    default:
        return;
    }

    if (a.step == 0) {
        setPhase(3);
        a.step = 1;
        return startOneShot(*tmrAutocal_, AutocalPhaseStepMs);
    }
    if (a.step == 1) {
        setPhase(4);
        ++a.exposure;
        // The kVp display carries the exposure number, then the filament current.
        announce("KVS" + QByteArray::number(a.exposure));
        announce("KVS" + QByteArray::number(160 + 5 * a.exposure));
        // The shot uses the mA of the position being calibrated, which may differ from the
        // technique's.
        exposureMade(positionMa(state_.calibration.position), state_.technique.ms);
        a.step = 2;
        return startOneShot(*tmrAutocal_, AutocalPhaseStepMs);
    }
    a.step = 0;
    // The exposure was counted in step 1, so it is compared as it stands: with 3 configured, the
    // third is the last, and with 0 one is still made.
    const bool last = a.exposure >= options_.autocalExposures;
    // Some generators report the result straight from the last exposure; the others go back
    // to Autocalibration first.
    if (!last || !options_.autocalResultAfterExposure)
        setPhase(9);
    if (!last)
        return startOneShot(*tmrAutocal_, options_.autocalExposureGapMs);
    if (autocalOk_) {
        a.stage = Stage::Result;
        setPhase(13);
        startOneShot(*tmrAutocal_, options_.autocalResultHoldMs);
    } else if (options_.autocalAsksRetry) {
        a.stage = Stage::AskingRetry;
        // Straight from the exposure the question comes in Autocal error, which the generator
        // holds until it is answered or the auto calibration is stopped.
        if (options_.autocalResultAfterExposure)
            setPhase(12);
        announce("CAR1");
    } else {
        a.stage = Stage::Result;
        setPhase(12);
        startOneShot(*tmrAutocal_, options_.autocalResultHoldMs);
    }
}

void GeneratorSimulator::endAutocalibration() {
    // The generator reports the end itself and is back in calibration.
    announce("CAU0");
    state_.autocal = AutocalState{};
    setPhase(6);
}

} // namespace sim
