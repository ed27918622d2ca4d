// The radiographic technique: kVp, mA, ms, mAs, focal spot and technique mode.

#include "sim/generator_simulator.h"
#include "sim/sim_format.h"
#include "sim/sim_limits.h"

namespace sim {

namespace {

using namespace limits;

// The mA stations the focus allows, as a range of indices into MaStations.
std::pair<int, int> maRange(bool largeFocus) {
    // Narrowed from one end: the small focus gives {0, 13}, 10 to 200 mA, and the large one {10,
    // 19}, 100 to 800 mA. Each limit must have a station within it, or the loops would leave the
    // table.
    int lo = 0;
    int hi = static_cast<int>(std::size(MaStations)) - 1;
    while (!largeFocus && MaStations[hi] > SmallFocusMaxMa)
        --hi;
    while (largeFocus && MaStations[lo] < LargeFocusMinMa)
        ++lo;
    return {lo, hi};
}

// Picks the nearest of all stations first and then limits it to the focus, so 500 mA with the
// small focus gives 200 mA.
double maStation(double wanted, bool largeFocus) {
    const auto [lo, hi] = maRange(largeFocus);
    const int i = nearestIndex(std::span<const double>(MaStations), wanted);
    return MaStations[std::clamp(i, lo, hi)];
}

// A step past the end of the focus range stays put: 200 mA with the small focus is still 200 mA
// after a step up.
double stepMa(double ma, int step, bool largeFocus) {
    const auto [lo, hi] = maRange(largeFocus);
    const int i = nearestIndex(std::span<const double>(MaStations), ma);
    return MaStations[std::clamp(i + step, lo, hi)];
}

double stepMs(double ms, int step) {
    const int last = static_cast<int>(std::size(MsSteps)) - 1;
    const int i = nearestIndex(std::span<const double>(MsSteps), ms);
    return MsSteps[std::clamp(i + step, 0, last)];
}

double nearestMs(double ms) {
    return MsSteps[nearestIndex(std::span<const double>(MsSteps), ms)];
}

// 0 means that the mnemonic is not one of these keys, which callers use to tell a step from a
// command with a value.
int stepOf(const QByteArray& m, const char* up, const char* upOne, const char* down,
           const char* downOne) {
    if (m == up || m == upOne)
        return 1;
    if (m == down || m == downOne)
        return -1;
    return 0;
}

} // namespace

// Changes are limited to the table or range first and then reported from the stored state, so the
// console sees the value that took effect. A mnemonic that matches nothing here ends without a
// reply.
void GeneratorSimulator::onTechnique(const Command& c) {
    TechniqueState& t = state_.technique;
    const QByteArray& m = c.mnemonic;
    // In calibration the console shows value replies only.
    const bool calibrating = state_.phase == 6;

    if (m == "MD?")
        return reply("MD" + QByteArray::number(state_.aec.maxDensity));

    int kvStep = stepOf(m, "KV+", "KVU", "KV-", "KVD");
    if (m == "KV++")
        kvStep = 10;
    else if (m == "KV--")
        kvStep = -10;
    if (kvStep != 0 || m == "KV") {
        t.kv = std::clamp(m == "KV" ? c.number : t.kv + kvStep, KvMin, KvMax);
        return reportKv(true, !calibrating);
    }
    if (m == "KV?")
        return reportKv(true, false);

    if (const int step = stepOf(m, "MA+", "MAU", "MA-", "MAD"); step != 0 || m == "MA") {
        // In calibration the keys move through positions, not the technique's mA. One step up from
        // 200 mA small is position 14, 100 mA large, and stepping on past the stations reaches any
        // extended locations.
        if (calibrating) {
            return moveCalibration(m == "MA" ? stationNear(c.real, t.largeFocus)
                                             : state_.calibration.position + step);
        }
        t.ma = m == "MA" ? maStation(c.real, t.largeFocus) : stepMa(t.ma, step, t.largeFocus);
        reportMa(true, true);
        return reportMas(true, true);
    }
    if (m == "MA?")
        return calibrating ? reportCalibrationPosition() : reportMa(true, false);

    if (const int step = stepOf(m, "MS+", "MSU", "MS-", "MSD"); step != 0 || m == "MS") {
        // 70 ms becomes 63 ms, 7 away, rather than 80 ms, 10 away.
        t.ms = m == "MS" ? nearestMs(c.real) : stepMs(t.ms, step);
        reportMs(true, true);
        return reportMas(true, true);
    }
    if (m == "MS?")
        return reportMs(true, false);

    // The mAs moves with the exposure time; the tube current stays.
    if (const int step = stepOf(m, "MX+", "MXU", "MX-", "MXD"); step != 0 || m == "MX") {
        // A step goes along the exposure times: at 200 mA, from 100 to 125 ms moves the mAs from
        // 20 to 25.
        t.ms = m == "MX" ? nearestMs(c.number / t.ma) : stepMs(t.ms, step);
        reportMas(true, true);
        return reportMs(true, true);
    }
    if (m == "MX?")
        return reportMas(true, false);

    if (m == "RF")
        return reportTechnique(true, true);

    if (m == "TM") {
        if (c.number > 3)
            return refuse(c);
        t.techniqueMode = c.number;
        return reply("TM" + QByteArray::number(t.techniqueMode));
    }
    if (m == "TM?")
        return reply("TM" + QByteArray::number(t.techniqueMode));

    if (m == "FO" || m == "FOS") {
        if (m == "FOS" && c.number != 1 && c.number != 2)
            return refuse(c);
        const bool large = m == "FO" ? !t.largeFocus : c.number == 2;
        if (calibrating)
            return switchCalibrationFocus(large);
        t.largeFocus = large;
        // 63 mA is not available on the large focus and becomes 100 mA; 160 mA exists on both, so
        // then only the focus is reported.
        const double ma = maStation(t.ma, large);
        reportFocus();
        if (ma != t.ma) {
            t.ma = ma;
            reportMa(true, true);
            reportMas(true, true);
        }
        return;
    }
    if (m == "FO?")
        return reportFocus();
}

// The first flag sends the setting (KV), the second the text to be shown (KVS); reportMa(),
// reportMs() and reportMas() take them the same way. A plain query asks for the setting only.
void GeneratorSimulator::reportKv(bool values, bool displays) {
    const QByteArray kv = QByteArray::number(state_.technique.kv);
    if (values)
        reply("KV" + kv);
    if (displays)
        reply("KVS" + kv);
}

void GeneratorSimulator::reportMa(bool values, bool displays) {
    const QByteArray ma = decimal(state_.technique.ma);
    if (values)
        reply("MA" + ma);
    if (displays)
        reply("MAS" + ma);
}

void GeneratorSimulator::reportMs(bool values, bool displays) {
    const QByteArray ms = msText(state_.technique.ms);
    if (values)
        reply("MS" + ms);
    if (displays)
        reply("MSS" + ms);
}

void GeneratorSimulator::reportMas(bool values, bool displays) {
    // mAs is worked out from mA and ms each time and not stored, so it has to be reported again
    // after either changes.
    const QByteArray mas = masText(state_.technique.ma * state_.technique.ms / 1000.0);
    if (values)
        reply("MX" + mas);
    if (displays)
        reply("MXS" + mas);
}

void GeneratorSimulator::reportFocus() {
    reply("FO1" + QByteArray(state_.technique.largeFocus ? "0" : "1"));
    reply("FO2" + QByteArray(state_.technique.largeFocus ? "1" : "0"));
}

void GeneratorSimulator::reportTechnique(bool values, bool displays) {
    reportKv(values, displays);
    reportMa(values, displays);
    reportMs(values, displays);
    reportMas(values, displays);
    reportFocus();
    reply("TM" + QByteArray::number(state_.technique.techniqueMode));
}

} // namespace sim
