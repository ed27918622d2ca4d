#pragma once

#include "console/flow/sequence.h"

namespace console {

// Which sequence holds the mode buttons, and what ends or yields when another takes over: the
// one place that says how the sequences stand to each other. A sequence asks here before it
// hands buttons out, and tells here when it takes over; it never ends another itself.
class Arbiter final : public Sequence {
public:
    // Who takes over.
    enum class Taker {
        // Leaving configuration, asked by the technician.
        ConfigurationLeave,
        // Entering manual calibration from Normal Operation.
        CalibrationEntry,
        // A generator phase whose screen takes the generator panel's area (Initialization,
        // Calibration, Configuration).
        PanelPhase,
        // The closing: the exposure enable is the last word to the generator.
        Closing,
    };

    explicit Arbiter(ConsoleFlow& flow) : Sequence(flow) {}

    // A mode's entry or leave, the counter screen, an auto calibration or a question holds the
    // mode buttons, and gives them back itself when it ends. The calibration leave asks without
    // counting itself (it repeats until the generator is back, and holds nothing meanwhile).
    bool held() const { return heldBy(false); }
    bool heldBesidesCalibrationLeave() const { return heldBy(true); }

    void takeOver(Taker taker);

private:
    bool heldBy(bool exceptCalibrationLeave) const;
};

} // namespace console
