#pragma once

#include <cstddef>
#include <cstdint>

// The input of the link_bytes target, shared with the tool that records seeds from the
// simulator. One options byte, then records: one control byte, then up to 31 bytes of line
// data. The control byte's high five bits are the data length, its low three bits how much
// virtual time passes after the data.
namespace linkfuzz {

enum Option : std::uint8_t {
    ReducedCommands = 1,
    DebugWindow = 2,
    Handshaking = 4,
    HURemaining = 8,
    NoStatusInFluoro = 16,
    // The device goes away halfway through the records and comes back a little later.
    LoseLine = 32,
};

constexpr std::size_t MaxRecordData = 31;
constexpr std::int64_t Steps[] = {0, 1, 20, 100, 350, 400, 1000, 5000};

constexpr std::size_t lengthOf(std::uint8_t control) {
    return control >> 3;
}
constexpr std::int64_t stepOf(std::uint8_t control) {
    return Steps[control & 7];
}
constexpr std::uint8_t control(std::size_t length, int step) {
    return static_cast<std::uint8_t>(length << 3 | (step & 7));
}

} // namespace linkfuzz
