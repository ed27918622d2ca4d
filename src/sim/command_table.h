#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <span>

// The commands the generator understands, each with the set of phases in which the console may
// send it. A mask bit (code - 1) allows phase code; AllPhases allows phases 1 to 14.
namespace sim {

constexpr quint16 AllPhases = 16383;

// Which handler of the simulator takes a command.
enum class Family {
    Status,
    Technique,
    Aec,
    Fluoroscopy,
    Configuration,
    Calibration,
    Autocalibration,
    Counters,
    Apr,
    RemotePositioner,
};

// What may follow the mnemonic. The handler still checks ranges.
enum class ValueRule {
    None,          // nothing
    Whole,         // one to nine decimal digits
    OptionalWhole, // nothing, or one to nine decimal digits
    Number,        // a decimal number with an optional fraction
    Sign,          // "+" or "-"
    Free,          // the handler reads it
};

struct CommandEntry {
    const char* mnemonic;
    quint16 mask;
    Family family;
    ValueRule value;
};

std::span<const CommandEntry> commandTable();

// The entry whose mnemonic is the longest prefix of text, letter case ignored; nullptr when
// no mnemonic starts the text.
const CommandEntry* findCommand(QByteArrayView text);

bool phaseAllowed(quint16 mask, int phase);

} // namespace sim
