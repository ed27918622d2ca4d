// AEC, digital AEC and fluoroscopy.

#include "sim/generator_simulator.h"
#include "sim/sim_format.h"
#include "sim/sim_limits.h"

namespace sim {

namespace {

using namespace limits;

QByteArray flag(bool on) {
    return on ? QByteArray("1") : QByteArray("0");
}

bool isBit(char c) {
    return c == '0' || c == '1';
}

// "Toggle" commands come bare; "set" commands carry 1 or 0.
bool toggleOrSet(bool current, bool hasValue, int value) {
    // A bare command ignores value and inverts the current state. The callers refuse numbers above
    // 1 beforehand.
    return hasValue ? value != 0 : !current;
}

} // namespace

// ---- AEC ---------------------------------------------------------------------------------

void GeneratorSimulator::onAec(const Command& c) {
    // Each command is handled by the first branch that matches and returns from it. A mnemonic
    // that matches none runs off the end without a reply.
    AecState& a = state_.aec;
    const QByteArray& m = c.mnemonic;
    const QByteArray& v = c.value;

    if (m == "AEC") {
        // Left, centre, right; then optionally a film screen and a density.
        if (v.size() < 3 || !isBit(v[0]) || !isBit(v[1]) || !isBit(v[2]))
            return refuse(c);
        // "010" sets only the fields; "01015" also selects film screen 1 and density 5. A film
        // screen without a density, as in "0101", is refused because wholeNumber() rejects the
        // empty rest.
        std::optional<int> screen;
        std::optional<int> density;
        if (v.size() > 3) {
            screen = wholeNumber(QByteArrayView(v).sliced(3, 1));
            density = wholeNumber(QByteArrayView(v).sliced(4));
            if (!screen || !density || *screen > 2 || *density > a.maxDensity)
                return refuse(c);
        }
        // Nothing is stored until every part has been checked, so a refused command leaves the
        // fields, film screen and density as they were.
        for (int i = 0; i < 3; ++i)
            a.fields[i] = v[i] == '1';
        reply("AEC" + v.left(3));
        if (screen) {
            a.filmScreen = *screen;
            a.density = *density;
            reply("FS" + QByteArray::number(a.filmScreen) + "1");
            reply("FN" + QByteArray::number(a.density) + "1");
        }
        return;
    }
    if (m == "FI") {
        // A field alone toggles it; a field and a digit sets it.
        if (v.isEmpty() || v.size() > 2 || v[0] < '0' || v[0] > '2' ||
            (v.size() == 2 && !isBit(v[1])))
            return refuse(c);
        // The check above limits the digit to 0 to 2, which keeps the index inside the array. "2"
        // inverts the right field, "20" switches it off.
        const int i = v[0] - '0';
        a.fields[i] = v.size() == 2 ? v[1] == '1' : !a.fields[i];
        return reply("FI" + QByteArray::number(i) + flag(a.fields[i]));
    }
    if (m == "FI?") {
        for (int i = 0; i < 3; ++i)
            reply("FI" + QByteArray::number(i) + flag(a.fields[i]));
        return;
    }
    if (m == "FN") {
        // The limit is part of the state, not a constant, and the AEC command checks its density
        // against the same one.
        if (c.number > a.maxDensity)
            return refuse(c);
        a.density = c.number;
        return reply("FN" + QByteArray::number(a.density) + "1");
    }
    if (m == "FN?")
        return reply("FN" + QByteArray::number(a.density) + "1");
    if (m == "FS") {
        if (c.number > 2)
            return refuse(c);
        // The film screen being left is reported off before the new one is reported on: going from
        // 1 to 2 sends "FS10", then "FS21". Selecting the current one again sends only the second
        // line.
        if (c.number != a.filmScreen)
            reply("FS" + QByteArray::number(a.filmScreen) + "0");
        a.filmScreen = c.number;
        return reply("FS" + QByteArray::number(a.filmScreen) + "1");
    }
    if (m == "FS?")
        return reply("FS" + QByteArray::number(a.filmScreen) + "1");
    if (m == "PH" || m == "DA" || m == "RM") {
        if (c.hasValue && c.number > 1)
            return refuse(c);
        // The reference picks the flag that belongs to the mnemonic, so all three share one path,
        // and the reply repeats the mnemonic with the resulting state.
        bool& state = m == "PH" ? a.photomultiplier : m == "DA" ? a.digitalAec : a.roadmapping;
        state = toggleOrSet(state, c.hasValue, c.number);
        return reply(m + flag(state));
    }

    // A step of 0 means that the mnemonic is not a brightness step.
    int step = 0;
    if (m == "BR+" || m == "BRU")
        step = 1;
    else if (m == "BR-" || m == "BRD")
        step = -1;
    else if (m == "BR++")
        step = 10;
    else if (m == "BR--")
        step = -10;
    if (step != 0 || m == "BR") {
        // Absolute values and steps are both limited, not refused: "BR++" at 95 gives 100, and so
        // does "BR" with 120. The reply carries the value actually stored.
        a.brightness = std::clamp(m == "BR" ? c.number : a.brightness + step, 0, 100);
        return reply("BR" + QByteArray::number(a.brightness));
    }
    if (m == "AF")
        return reportAec();
}

void GeneratorSimulator::reportAec() {
    // These lines have the same form as the replies to the single commands, so the receiver can
    // treat them alike. Roadmapping is not among them.
    const AecState& a = state_.aec;
    reply("AEC" + flag(a.fields[0]) + flag(a.fields[1]) + flag(a.fields[2]));
    reply("FS" + QByteArray::number(a.filmScreen) + "1");
    reply("FN" + QByteArray::number(a.density) + "1");
    reply("PH" + flag(a.photomultiplier));
    reply("DA" + flag(a.digitalAec));
    reply("BR" + QByteArray::number(a.brightness));
}

// ---- Fluoroscopy -------------------------------------------------------------------------

void GeneratorSimulator::onFluoroscopy(const Command& c) {
    FluoroState& f = state_.fluoro;
    const QByteArray& m = c.mnemonic;

    // The configured kV tracking is stepped on the configuration page.
    if ((m == "KVT+" || m == "KVT-") && state_.phase == 8) {
        // This has to come before the fluoroscopy test, so that the configured value can be
        // stepped on a generator without fluoroscopy too. It goes down to 0 and is kept apart from
        // the formula in FluoroState.
        int& t = state_.config.kvTracking;
        t = std::clamp(t + (m == "KVT+" ? 1 : -1), 0, 8);
        return reply("KVT" + QByteArray::number(t));
    }
    // A generator without fluoroscopy takes the commands and has nothing to report.
    if (!options_.fluoroscopy)
        return;

    int kvStep = 0;
    if (m == "FLK+" || m == "FLKU")
        kvStep = 1;
    else if (m == "FLK-" || m == "FLKD")
        kvStep = -1;
    else if (m == "FLK++")
        kvStep = 5;
    else if (m == "FLK--")
        kvStep = -5;
    if (kvStep != 0 || m == "FLK") {
        // A kV outside the limits is brought to the nearer one instead of being refused, and the
        // reply tells which value was taken.
        f.kv = std::clamp(m == "FLK" ? c.number : f.kv + kvStep, FluoroKvMin, FluoroKvMax);
        return reply("FLK" + QByteArray::number(f.kv));
    }
    if (m == "FLK?")
        return reply("FLK" + QByteArray::number(f.kv));

    if (m == "FLT" || m == "FLT?")
        return reply("FLT" + QByteArray::number(f.timeSeconds));
    if (m == "FLR") {
        // Only the time is cleared; an alarm stays on until "FLAR", which in turn leaves the time
        // alone.
        f.timeSeconds = 0;
        return reply("FLT0");
    }
    if (m == "FLAR") {
        f.alarm = false;
        return reply("FLAR0");
    }

    // The pulse rate is stored as a rate, not as an index, so its place in the table is looked up
    // before any step.
    const std::span<const int> rates(PulseRates);
    const int rate = nearestIndex(rates, f.pps);
    // As an int it matches the other arguments of std::clamp, and one step below index 0 stays
    // negative instead of wrapping to a huge unsigned value.
    const int lastRate = static_cast<int>(rates.size()) - 1;
    // A requested rate is replaced by an entry of the table, so the reply can differ from the
    // number sent. The bare form wraps to index 1, which leaves out the continuous setting at 0.
    if (m == "FLP") {
        // Bare, it selects the next pulse rate, round to the first pulsed one after the last.
        f.pps = c.hasValue ? rates[nearestIndex(rates, c.number)]
                           : rates[rate >= lastRate ? 1 : rate + 1];
        return reply("FLP" + QByteArray::number(f.pps));
    }
    if (m == "FLP+" || m == "FLPU" || m == "FLP-" || m == "FLPD") {
        const int step = m == "FLP+" || m == "FLPU" ? 1 : -1;
        // Steps stop at either end of the table, unlike the bare "FLP", which goes round.
        f.pps = rates[std::clamp(rate + step, 0, lastRate)];
        return reply("FLP" + QByteArray::number(f.pps));
    }
    if (m == "FLP?")
        return reply("FLP" + QByteArray::number(f.pps));

    if (m == "FLA" || m == "ABC" || m == "FLHD") {
        if (c.hasValue && c.number > 1)
            return refuse(c);
        // "FLA" and "ABC" work on the same flag and are both answered as "FLA".
        bool& state = m == "FLHD" ? f.highDose : f.abs;
        state = toggleOrSet(state, c.hasValue, c.number);
        return reply((m == "FLHD" ? QByteArray("FLHD") : QByteArray("FLA")) + flag(state));
    }
    if (m == "FLA?")
        return reply("FLA" + flag(f.abs));

    if (m == "FLM") {
        if (c.number > 3)
            return refuse(c);
        // As with the film screen, the old setting is reported off first: from 0 to 2 the replies
        // are "FLM00" and "FLM21".
        if (c.number != f.magnification)
            reply("FLM" + QByteArray::number(f.magnification) + "0");
        f.magnification = c.number;
        return reply("FLM" + QByteArray::number(f.magnification) + "1");
    }

    if (m == "FLMA+" || m == "FLMAU" || m == "FLMA-" || m == "FLMAD") {
        // The value counts tenths, so a step is 0.5 mA: 20 becomes 25, that is 2.0 to 2.5 mA,
        // within 0.5 to 20 mA.
        const int step = m == "FLMA+" || m == "FLMAU" ? 5 : -5;
        f.maTenths = std::clamp(f.maTenths + step, 5, 200);
        return reply("FLMA" + QByteArray::number(f.maTenths));
    }

    if (m == "FLC" || m == "FLC+" || m == "FLC-") {
        if (m == "FLC" && c.number > 2)
            return refuse(c);
        // An absolute contrast above 2 has been refused by now, while a step past either end just
        // stays there.
        f.contrast = m == "FLC" ? c.number : std::clamp(f.contrast + (m == "FLC+" ? 1 : -1), 0, 2);
        return reply("FLC" + QByteArray::number(f.contrast) + "1");
    }

    if (m == "KVT") {
        if (c.number > 8)
            return refuse(c);
        // 0 switches tracking off but keeps the formula number in the state; the replies show 0
        // for as long as it is off.
        f.trackingOn = c.number != 0;
        if (f.trackingOn)
            f.trackingFormula = c.number;
        return reply("KVT" + QByteArray::number(f.trackingOn ? f.trackingFormula : 0));
    }
    // Phase 8 has returned near the top, so this steps the running formula. It stays within 1 to 8
    // and cannot switch tracking off; while tracking is off nothing changes and the reply is
    // "KVT0".
    if (m == "KVT+" || m == "KVT-") {
        if (f.trackingOn)
            f.trackingFormula = std::clamp(f.trackingFormula + (m == "KVT+" ? 1 : -1), 1, 8);
        return reply("KVT" + QByteArray::number(f.trackingOn ? f.trackingFormula : 0));
    }
    if (m == "KVTF") {
        // A tracking formula download: its number first, then the curve.
        if (c.value.isEmpty() || c.value[0] < '1' || c.value[0] > '8')
            return refuse(c);
        return;
    }
    if (m == "FLF")
        return reportFluoroscopy();
}

void GeneratorSimulator::reportFluoroscopy() {
    const FluoroState& f = state_.fluoro;
    reply("FLK" + QByteArray::number(f.kv));
    reply("FLMA" + QByteArray::number(f.maTenths));
    reply("FLP" + QByteArray::number(f.pps));
    reply("FLT" + QByteArray::number(f.timeSeconds));
    reply("FLA" + flag(f.abs));
    reply("FLHD" + flag(f.highDose));
    reply("FLM" + QByteArray::number(f.magnification) + "1");
    reply("FLC" + QByteArray::number(f.contrast) + "1");
    reply("KVT" + QByteArray::number(f.trackingOn ? f.trackingFormula : 0));
    reply("FLAR" + flag(f.alarm));
}

} // namespace sim
