/*
 * Holds the catalogue of console messages, each with its mnemonic, a mask of the phases that admit
 * it, a family and a value rule, and answers two questions about it. findCommand() finds the entry
 * a received text belongs to; the entry's mask can then go to phaseAllowed() with the current
 * phase. Neither applies the value rule: what follows the mnemonic is left to the caller. The
 * table is constant and lives as long as the program, so pointers and spans into it stay valid.
 */
#include "sim/command_table.h"

#include <cstring>

namespace sim {

namespace {

using F = Family;
using V = ValueRule;

// The console's outgoing catalogue, in its order, then the messages the console sends outside
// it: the error request of the ERROR phase.
constexpr CommandEntry Table[] = {
    {"MD?", 34, F::Technique, V::None},
    {"KV", 18, F::Technique, V::Whole},
    {"KV?", 50, F::Technique, V::None},
    {"KV+", 306, F::Technique, V::None},
    {"KV++", 50, F::Technique, V::None},
    {"KV-", 306, F::Technique, V::None},
    {"KV--", 50, F::Technique, V::None},
    {"KVU", 306, F::Technique, V::None},
    {"KVD", 306, F::Technique, V::None},
    {"MA", 50, F::Technique, V::Number},
    {"MA?", 50, F::Technique, V::None},
    {"MA+", 50, F::Technique, V::None},
    {"MA-", 50, F::Technique, V::None},
    {"MAU", 50, F::Technique, V::None},
    {"MAD", 50, F::Technique, V::None},
    {"MS", 18, F::Technique, V::Number},
    {"MS?", 34, F::Technique, V::None},
    {"MS+", 18, F::Technique, V::None},
    {"MS-", 18, F::Technique, V::None},
    {"MSU", 18, F::Technique, V::None},
    {"MSD", 18, F::Technique, V::None},
    {"MX", 18, F::Technique, V::Whole},
    {"MX?", 50, F::Technique, V::None},
    {"MX+", 274, F::Technique, V::None},
    {"MX-", 274, F::Technique, V::None},
    {"MXU", 274, F::Technique, V::None},
    {"MXD", 274, F::Technique, V::None},
    {"RF", 2, F::Technique, V::None},
    {"TM", 2, F::Technique, V::Whole},
    {"TM?", 2, F::Technique, V::None},
    {"SA", 2, F::Apr, V::Free},
    {"SB", 2, F::Apr, V::Free},
    {"SC", 2, F::Apr, V::Free},
    {"SD", 2, F::Apr, V::Free},
    {"SE", 2, F::Apr, V::Free},
    {"FO", 34, F::Technique, V::None},
    {"FOS", 34, F::Technique, V::Whole},
    {"FO?", 34, F::Technique, V::None},
    {"XR", 12, F::Status, V::Whole},
    {"AEC", 2, F::Aec, V::Free},
    {"FI", 130, F::Aec, V::Free},
    {"FN", 2, F::Aec, V::Whole},
    {"FS", 2, F::Aec, V::Whole},
    {"PH", 2, F::Aec, V::OptionalWhole},
    {"DA", 2, F::Aec, V::OptionalWhole},
    {"BR", 2, F::Aec, V::Whole},
    {"BR+", 2, F::Aec, V::None},
    {"BR++", 2, F::Aec, V::None},
    {"BR-", 2, F::Aec, V::None},
    {"BR--", 2, F::Aec, V::None},
    {"BRU", 2, F::Aec, V::None},
    {"BRD", 2, F::Aec, V::None},
    {"FI?", 2, F::Aec, V::None},
    {"FN?", 2, F::Aec, V::None},
    {"FS?", 2, F::Aec, V::None},
    {"AF", 2, F::Aec, V::None},
    {"FLK", 18, F::Fluoroscopy, V::Whole},
    {"FLK?", 18, F::Fluoroscopy, V::None},
    {"FLK+", 18, F::Fluoroscopy, V::None},
    {"FLK-", 18, F::Fluoroscopy, V::None},
    {"FLKU", 18, F::Fluoroscopy, V::None},
    {"FLKD", 18, F::Fluoroscopy, V::None},
    {"FLK++", 2, F::Fluoroscopy, V::None},
    {"FLK--", 2, F::Fluoroscopy, V::None},
    {"FLT", 18, F::Fluoroscopy, V::None},
    {"FLT?", 18, F::Fluoroscopy, V::None},
    {"FLP", 18, F::Fluoroscopy, V::OptionalWhole},
    {"FLP+", 18, F::Fluoroscopy, V::None},
    {"FLP-", 18, F::Fluoroscopy, V::None},
    {"FLPU", 18, F::Fluoroscopy, V::None},
    {"FLPD", 18, F::Fluoroscopy, V::None},
    {"FLP?", 18, F::Fluoroscopy, V::None},
    {"FLA", 18, F::Fluoroscopy, V::OptionalWhole},
    {"ABC", 18, F::Fluoroscopy, V::OptionalWhole},
    {"FLA?", 18, F::Fluoroscopy, V::None},
    {"FLM", 18, F::Fluoroscopy, V::Whole},
    {"FLHD", 18, F::Fluoroscopy, V::OptionalWhole},
    {"FLR", 18, F::Fluoroscopy, V::None},
    {"FLAR", 18, F::Fluoroscopy, V::None},
    {"FLF", 18, F::Fluoroscopy, V::None},
    {"FLMA+", 18, F::Fluoroscopy, V::None},
    {"FLMA-", 18, F::Fluoroscopy, V::None},
    {"FLMAU", 18, F::Fluoroscopy, V::None},
    {"FLMAD", 18, F::Fluoroscopy, V::None},
    {"KVT+", 146, F::Fluoroscopy, V::None},
    {"KVT-", 146, F::Fluoroscopy, V::None},
    {"KVTF", 18, F::Fluoroscopy, V::Free},
    {"KVT", 18, F::Fluoroscopy, V::Whole},
    {"FLC", 18, F::Fluoroscopy, V::Whole},
    {"FLC+", 18, F::Fluoroscopy, V::None},
    {"FLC-", 18, F::Fluoroscopy, V::None},
    {"CF", 130, F::Configuration, V::Whole},
    {"CFD", 128, F::Configuration, V::None},
    {"TU+", 128, F::Configuration, V::None},
    {"TU-", 128, F::Configuration, V::None},
    {"WM+", 128, F::Configuration, V::None},
    {"WM-", 128, F::Configuration, V::None},
    {"IC+", 128, F::Configuration, V::None},
    {"IC-", 128, F::Configuration, V::None},
    {"WSI", 128, F::Configuration, V::Sign},
    {"WSF", 128, F::Configuration, V::Sign},
    {"WSS", 128, F::Configuration, V::Sign},
    {"WS", 130, F::Configuration, V::Whole},
    {"CA", 290, F::Calibration, V::Whole},
    {"C+", 288, F::Calibration, V::None},
    {"C++", 288, F::Calibration, V::None},
    {"C-", 288, F::Calibration, V::None},
    {"C--", 288, F::Calibration, V::None},
    {"CS", 288, F::Calibration, V::None},
    {"CR", 288, F::Calibration, V::None},
    {"CO", 288, F::Calibration, V::None},
    {"CAU", 7456, F::Autocalibration, V::Whole},
    {"CAR", 288, F::Autocalibration, V::Whole},
    {"CV", 288, F::Calibration, V::Whole},
    {"RX", 9190, F::Status, V::Whole},
    {"VR?", 162, F::Status, V::None},
    {"TC", 2, F::Counters, V::Whole},
    {"TCR", 2, F::Counters, V::Whole},
    {"LE", 2, F::Status, V::None},
    {"ST", AllPhases, F::Status, V::None},
    {"HU", AllPhases, F::Status, V::None},
    {"RM", AllPhases, F::Aec, V::Whole},
    {"AR", AllPhases, F::Status, V::None},
    {"DOR", AllPhases, F::Counters, V::None},
    {"DO?", AllPhases, F::Counters, V::None},
    {"DOA?", AllPhases, F::Counters, V::None},
    {"RP?", AllPhases, F::Status, V::None},
    {"URS", AllPhases, F::RemotePositioner, V::Free},
    {"ER?", AllPhases, F::Status, V::None},
};

// Folds the text alone, so the prefix must be given in upper case, as the mnemonics in the table
// are; a lower-case entry would never match a letter. The folding covers a to z and does not
// depend on the locale; other bytes are compared as they are.
bool startsWithIgnoringCase(QByteArrayView text, const char* prefix) {
    const qsizetype n = static_cast<qsizetype>(std::strlen(prefix));
    // Besides ruling out a match, this keeps text[i] below within bounds.
    if (text.size() < n)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i])
            return false;
    }
    return true;
}

} // namespace

// Hands out a view of the table in its listed order, without a copy; the caller owns nothing.
std::span<const CommandEntry> commandTable() {
    return Table;
}

// Picks the longest mnemonic the text begins with, because many are prefixes of others. "FLK++"
// matches FLK, FLK+ and FLK++, and the last wins; "kv75" matches KV and leaves 75 as its value.
// Text after the mnemonic is not examined, so "KVX" is also found as KV. An empty text, or one
// that begins with no mnemonic, gives null.
const CommandEntry* findCommand(QByteArrayView text) {
    const CommandEntry* best = nullptr;
    size_t bestLength = 0;
    for (const CommandEntry& e : Table) {
        const size_t n = std::strlen(e.mnemonic);
        // Strictly longer, so a later, shorter match cannot replace a better one: for "KVTF", the
        // entry KVTF stands before KVT and is kept. Different mnemonics of equal length cannot
        // both begin the same text, so the order of the table does not affect the result. The
        // length test comes first and spares needless comparisons.
        if (n > bestLength && startsWithIgnoringCase(text, e.mnemonic)) {
            best = &e;
            bestLength = n;
        }
    }
    return best;
}

// Bit 0 of the mask stands for phase 1 and bit 13 for phase 14. A mask of 34 is 2 + 32, bits 1 and
// 5, and so admits phases 2 and 6.
bool phaseAllowed(quint16 mask, int phase) {
    // Refuses a phase outside 1 to 14 whatever the mask says, even one admitting all phases. It
    // also guards the shift: phase 0 would shift by -1, which is undefined.
    if (phase < 1 || phase > 14)
        return false;
    // With mask 34, phase 6 gives 34 >> 5 = 1, whose lowest bit is set; phase 3 gives 34 >> 2 = 8,
    // whose lowest bit is clear.
    return (mask >> (phase - 1)) & 1u;
}

} // namespace sim
