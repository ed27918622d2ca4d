// Phase, heat, errors, exposures, counters, dose, version, transactions and the remote
// positioner.

#include "platform/clock.h"
#include "sim/generator_simulator.h"
#include "sim/sim_format.h"

#include <algorithm>

namespace sim {

namespace {

// "XE" carries the end status of an exposure; 0 is a normal end.
constexpr int NormalEnd = 0;

QByteArray counterText(quint32 count) {
    return padded(count, 6);
}

} // namespace

void GeneratorSimulator::onStatus(const Command& c) {
    if (c.mnemonic == "ST") {
        reply("ST" + QByteArray::number(state_.phase));
    } else if (c.mnemonic == "HU") {
        reply("HE" + QByteArray::number(qRound(heat())));
    } else if (c.mnemonic == "ER?") {
        reply("ER" + (state_.errorText.isEmpty() ? QByteArray("0") : state_.errorText));
    } else if (c.mnemonic == "AR") {
        // AR0 is sent in every phase, but an error is cleared only in phase 7.
        reply("AR0");
        if (state_.phase == 7) {
            state_.errorCode = 0;
            state_.errorText.clear();
            setPhase(2);
        }
    } else if (c.mnemonic == "RX") {
        if (c.number > 1)
            return refuse(c);
        state_.rxEnabled = c.number != 0;
        // The answer to our question needs no echo; a command is confirmed with the new state.
        const QByteArray text = c.mnemonic + c.value;
        // When the simulator itself asked, this RX is the answer: its text and time are noted and
        // nothing is echoed. Otherwise repeatedRxAnswer() decides whether a confirmation goes out.
        if (awaitingRxAnswer_) {
            awaitingRxAnswer_ = false;
            rxAnsweredAt_ = clock_->now();
            rxAnswer_ = text;
        } else if (!repeatedRxAnswer(text)) {
            reply("RX" + QByteArray::number(c.number));
        }
    } else if (c.mnemonic == "XR") {
        if (c.number > 1)
            return refuse(c);
        // The console's own expose switch: "XR1" cuts the preparation short, "XR0" ends it.
        if (state_.exposure.kind != ExposureState::Kind::Rad)
            return;
        // Running the tick by hand does what the timer would have done at the end of preparation.
        // exposureTick() stops the timer first, so the step cannot run twice.
        if (c.number == 1 && state_.exposure.step == 0) {
            exposureTick();
        } else if (c.number == 0) {
            if (state_.exposure.step == 0) {
                // Cancelled during preparation, no exposure has taken place: there is no XE or PD,
                // and counters, dose and heat stay as they are.
                tmrExposure_->stop();
                announce("PR0");
                // Copied first, because the reset below clears the phase to go back to.
                const int back = state_.exposure.returnPhase;
                state_.exposure = ExposureState{};
                setPhase(back);
            } else {
                exposureTick();
            }
        }
    } else if (c.mnemonic == "VR?") {
        reply("VR" + options_.version);
    } else if (c.mnemonic == "LE") {
        if (state_.technique.exposed)
            reply("PD" + postDisplay(state_.technique.lastMa, state_.technique.lastMs));
    }
    // "RP?": acknowledged; this generator has no rating warning to report.
}

// ---- Exposures ---------------------------------------------------------------------------

bool GeneratorSimulator::makeExposure() {
    // Refused while a calibration switch is pending: phase 3 would make calibrationTick() drop the
    // request, since it only acts in phases 2, 6 and 9. Phase 6 is allowed so that exposures can
    // be made during manual calibration.
    if (state_.power != Power::On || (state_.phase != 2 && state_.phase != 6) ||
        state_.exposure.kind != ExposureState::Kind::None || !state_.rxEnabled ||
        tmrCalibration_->isActive())
        return false;
    // The current phase is saved before setPhase(3) replaces it; exposureTick() returns to it, 2
    // or 6.
    state_.exposure = {ExposureState::Kind::Rad, 0, state_.phase, 0};
    setPhase(3);
    tmrExposure_->restart(std::max(options_.prepMs, 1));
    return true;
}

bool GeneratorSimulator::makeFluoroscopy(int durationMs) {
    if (!options_.fluoroscopy || state_.power != Power::On || state_.phase != 2 ||
        state_.exposure.kind != ExposureState::Kind::None || !state_.rxEnabled || durationMs <= 0)
        return false;
    // Fluoroscopy starts from phase 2 only, so the phase to return to is fixed. The last field is
    // the time still to run, which exposureTick() uses up.
    state_.exposure = {ExposureState::Kind::Fluoro, 0, 2, durationMs};
    setPhase(3);
    tmrExposure_->restart(std::max(options_.prepMs, 1));
    return true;
}

// Drives both kinds through one timer. Step 0 ends the preparation and switches on; step 1 ends a
// radiographic exposure, or counts a slice of fluoroscopy and repeats until its time is used up.
// The XR command calls it as well, so the timer may still be running on entry.
void GeneratorSimulator::exposureTick() {
    tmrExposure_->stop();
    ExposureState& e = state_.exposure;
    if (e.kind == ExposureState::Kind::Rad) {
        const bool calibrating = e.returnPhase == 6;
        // At a calibration station the exposure is made with the station's mA, as moving there
        // leaves technique.ma alone.
        const double ma = calibrating && !positionIsLocation(state_.calibration.position)
                              ? positionMa(state_.calibration.position)
                              : state_.technique.ma;
        if (e.step == 0) {
            announce("PR1");
            setPhase(4);
            announce("XR1");
            e.step = 1;
            // The timer takes whole milliseconds, so 3.2 ms runs for 3, while the mAs is still
            // worked out from 3.2.
            tmrExposure_->restart(static_cast<int>(std::clamp(state_.technique.ms, 1.0, 10000.0)));
            return;
        }
        announce("XR0");
        exposureMade(ma, state_.technique.ms);
        announce("XE" + QByteArray::number(NormalEnd));
        announce("PD" + postDisplay(ma, state_.technique.ms));
        announce("PR0");
        const int back = e.returnPhase;
        e = ExposureState{};
        setPhase(back);
        return;
    }
    if (e.kind != ExposureState::Kind::Fluoro)
        return;
    if (e.step == 0) {
        announce("PR1");
        setPhase(5);
        announce("FLX1");
        e.step = 1;
        tmrExposure_->restart(std::min(e.fluoroMsLeft, 1000));
        return;
    }
    // One tick per second of fluoroscopy, or the last part of one.
    const int slice = std::min(e.fluoroMsLeft, 1000);
    // 2500 ms go as slices of 1000, 1000 and 500. Only full slices count as seconds, so the time,
    // counter and heat advance twice and FLT is sent twice.
    e.fluoroMsLeft -= slice;
    FluoroState& f = state_.fluoro;
    const int before = f.timeSeconds;
    if (slice == 1000) {
        ++f.timeSeconds;
        ++state_.counters.fluoroSeconds;
        addHeat(0.05);
        announce("FLT" + QByteArray::number(f.timeSeconds));
    }
    // The five-minute alarm.
    if (before < 300 && f.timeSeconds >= 300 && !f.alarm) {
        // Set together with the announcement, so the alarm is given once, on crossing from 299 to
        // 300 seconds. makeFluoroscopy() does not reset the time, so several runs can add up to
        // it.
        f.alarm = true;
        announce("FLAR1");
    }
    if (e.fluoroMsLeft > 0) {
        tmrExposure_->restart(std::min(e.fluoroMsLeft, 1000));
        return;
    }
    announce("FLX0");
    announce("XE" + QByteArray::number(NormalEnd));
    announce("PR0");
    e = ExposureState{};
    setPhase(2);
}

// Books a finished radiographic or auto calibration exposure; fluoroscopy does not come here. 80
// kV, 200 mA and 100 ms give 20 mAs, a dose of 80 * 80 * 20 / 10000 = 12.8 and a heat of 80 * 20 *
// 1.35 / 300 = 7.2 percent.
void GeneratorSimulator::exposureMade(double ma, double ms) {
    const double mas = ma * ms / 1000.0;
    // The tube setting is 1-based; the clamp keeps the index below within 0 to 2.
    const int tube = std::clamp(state_.config.workstations[state_.workstation - 1].tube, 1, 3);
    ++state_.counters.tube[tube - 1];
    state_.technique.exposed = true;
    state_.technique.lastMa = ma;
    state_.technique.lastMs = ms;
    // A rough dose-area product, and heat units (kV times mAs times 1.35) against an anode
    // of 30 kHU: enough to make the read-outs move.
    const double dose = state_.technique.kv * state_.technique.kv * mas / 10000.0;
    state_.dose.last = dose;
    state_.dose.accumulated += dose;
    addHeat(state_.technique.kv * mas * 1.35 / 300.0);
}

// ---- Counters and dose -------------------------------------------------------------------

void GeneratorSimulator::onCounters(const Command& c) {
    const CounterState& k = state_.counters;
    if (c.mnemonic == "TC") {
        // The numbers do not match the tubes: 0 and 1 are tubes 1 and 2, 2 is the fluoroscopy time
        // in seconds and 3 is tube 3. TCR below uses the same numbering.
        switch (c.number) {
        case 0:
            reply("TC0" + counterText(k.tube[0]));
            break;
        case 1:
            if (options_.thirdTube && options_.tube3InTube2Reply)
                reply("TC1" + counterText(k.tube[1]) + " - " + counterText(k.tube[2]));
            else
                reply("TC1" + counterText(k.tube[1]));
            break;
        case 2:
            reply("TC2" + counterText(k.fluoroSeconds));
            break;
        case 3:
            if (options_.thirdTube)
                reply("TC3" + counterText(k.tube[2]));
            break;
        default:
            refuse(c);
        }
    } else if (c.mnemonic == "TCR") {
        if (c.number > 3)
            return refuse(c);
        if (c.number == 2)
            state_.counters.fluoroSeconds = 0;
        else if (c.number < 2)
            state_.counters.tube[c.number] = 0;
        else if (options_.thirdTube)
            state_.counters.tube[2] = 0;
    } else if (c.mnemonic == "DO?") {
        reply("DO" + doseText(state_.dose.last));
    } else if (c.mnemonic == "DOA?") {
        reply("DOA" + doseText(state_.dose.accumulated));
    } else if (c.mnemonic == "DOR") {
        state_.dose = DoseState{};
        reply("DOR");
    }
}

// ---- Transactions ------------------------------------------------------------------------

void GeneratorSimulator::onApr(const Command& c) {
    // A whole technique in one message; the generator confirms the kind it received.
    reply(c.mnemonic);
}

// ---- Remote positioner -------------------------------------------------------------------

void GeneratorSimulator::onRemotePositioner(const Command& c) {
    const QByteArray code = c.value.left(2);
    const QByteArray data = c.value.mid(2);
    RemotePositionerState& r = state_.positioner;
    // The number is checked in the condition, so the dereference in the branch is valid; the other
    // branches with numbers rely on the same order.
    if (code == "SO" && wholeNumber(data, 5)) {
        r.serviceMode = *wholeNumber(data, 5) != 0;
    } else if (code == "CG" && data.isEmpty()) {
        QByteArray table = "URSCG";
        for (int field : r.table)
            table += QByteArray::number(field) + ",";
        reply(table);
    } else if (code == "RQ" && data.isEmpty()) {
        reply("URSRQ" + padded(std::clamp(r.adc, 0, 9999), 4));
    } else if (code == "CD" && data.size() >= 9 && wholeNumber(data, 10) && data[0] <= '3') {
        // Point, then its parameter in tenths (four digits), then the reading.
        const int point = data[0] - '0';
        // The nine or ten digits were checked as a whole, so both parts are numbers. 200501234
        // sets point 2: 50 goes to table[4] and 1234 to table[5].
        r.table[2 * point] = *wholeNumber(QByteArrayView(data).sliced(1, 4));
        r.table[2 * point + 1] = *wholeNumber(QByteArrayView(data).sliced(5));
    } else if (code == "CF" && data.size() >= 4 && wholeNumber(data, 5)) {
        r.storedSid = *wholeNumber(data, 5);
    } else if (code == "SG" && data.isEmpty()) {
        reply("URSSG" + padded(std::clamp(r.storedSid, 0, 9999), 4));
    } else if ((code == "PS" || code == "PB" || code == "AA" || code == "AB" || code == "SI") &&
               data.size() >= 4 && data.size() <= 6 && (data[0] == '+' || data[0] == '-') &&
               wholeNumber(QByteArrayView(data).sliced(1))) {
        // An autotracking calibration point: taken as it stands.
    } else {
        refuse(c);
    }
}

} // namespace sim
