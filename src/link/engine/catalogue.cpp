/*
 * Turns a constant table of outgoing messages into a searchable catalogue of texts and phase
 * masks. fill gives an instance its content from one shared build, and find then goes from a text
 * through a hash of positions to the record. Before fill an instance is empty and find returns
 * null for every text.
 */
#include "link/engine/catalogue.h"

namespace {

struct Entry {
    const char* text;
    // A sum of phase bits: 306 for KV+ is 256 + 32 + 16 + 2, that is Autocalibration, Calibration,
    // FL Exposure and Normal Operation.
    qint16 mask;
};

// In the order the control has always filled it. Masks: 2 Normal Operation, 18 with FL
// Exposure, 34 with Calibration, 50 both, 128 Configuration, 130 Normal Operation and
// Configuration, 274/306 with Autocalibration, 288 Calibration and Autocalibration.
constexpr Entry Entries[] = {
    {"MD?", 34},        {"KV", 18},          {"KV?", 50},        {"KV+", 306},
    {"KV++", 50},       {"KV-", 306},        {"KV--", 50},       {"KVU", 306},
    {"KVD", 306},       {"MA", 50},          {"MA?", 50},        {"MA+", 50},
    {"MA-", 50},        {"MAU", 50},         {"MAD", 50},        {"MS", 18},
    {"MS?", 34},        {"MS+", 18},         {"MS-", 18},        {"MSU", 18},
    {"MSD", 18},        {"MX", 18},          {"MX?", 50},        {"MX+", 274},
    {"MX-", 274},       {"MXU", 274},        {"MXD", 274},       {"RF", 2},
    {"TM", 2},          {"TM?", 2},          {"SA", 2},          {"SB", 2},
    {"SC", 2},          {"SD", 2},           {"SE", 2},          {"FO", 34},
    {"FOS", 34},        {"FO?", 34},         {"XR", 12},         {"AEC", 2},
    {"FI", 130},        {"FN", 2},           {"FS", 2},          {"PH", 2},
    {"DA", 2},          {"BR", 2},           {"BR+", 2},         {"BR++", 2},
    {"BR-", 2},         {"BR--", 2},         {"BRU", 2},         {"BRD", 2},
    {"FI?", 2},         {"FN?", 2},          {"FS?", 2},         {"AF", 2},
    {"FLK", 18},        {"FLK?", 18},        {"FLK+", 18},       {"FLK-", 18},
    {"FLKU", 18},       {"FLKD", 18},        {"FLK++", 2},       {"FLK--", 2},
    {"FLT", 18},        {"FLT?", 18},        {"FLP", 18},        {"FLP+", 18},
    {"FLP-", 18},       {"FLPU", 18},        {"FLPD", 18},       {"FLP?", 18},
    {"FLA", 18},        {"ABC", 18},         {"FLA?", 18},       {"FLM", 18},
    {"FLHD", 18},       {"FLR", 18},         {"FLAR", 18},       {"FLF", 18},
    {"FLMA+", 18},      {"FLMA-", 18},       {"FLMAU", 18},      {"FLMAD", 18},
    {"KVT+", 146},      {"KVT-", 146},       {"KVTF", 18},       {"KVT", 18},
    {"FLC", 18},        {"FLC+", 18},        {"FLC-", 18},       {"CF", 130},
    {"CFD", 128},       {"TU+", 128},        {"TU-", 128},       {"WM+", 128},
    {"WM-", 128},       {"IC+", 128},        {"IC-", 128},       {"WSI", 128},
    {"WSF", 128},       {"WSS", 128},        {"WS", 130},        {"CA", 290},
    {"C+", 288},        {"C++", 288},        {"C-", 288},        {"C--", 288},
    {"CS", 288},        {"CR", 288},         {"CO", 288},        {"CAU", 7456},
    {"CAR", 288},       {"CV", 288},         {"RX", 9190},       {"VR?", 162},
    {"TC", 2},          {"TCR", 2},          {"LE", 2},          {"ST", AllPhases},
    {"HU", AllPhases},  {"RM", AllPhases},   {"AR", AllPhases},  {"DOR", AllPhases},
    {"DO?", AllPhases}, {"DOA?", AllPhases}, {"RP?", AllPhases}, {"URS", AllPhases},
};

} // namespace

// The first call builds the static instance, and the language makes that initialisation
// thread-safe. The assignment replaces any earlier content and shares the Qt containers' data
// instead of copying the texts. The initialiser must call build, as calling fill there would
// re-enter the static's own initialisation.
void MessageCatalogue::fill() {
    static const MessageCatalogue built = [] {
        MessageCatalogue c;
        c.build();
        return c;
    }();
    *this = built;
}

void MessageCatalogue::build() {
    entries_.clear();
    byText_.clear();
    for (const Entry& e : Entries) {
        MessageRecord r;
        r.text = QByteArray(e.text);
        r.mask = e.mask;
        // Must come before the append, while the size is still the position the record is about to
        // take: 0 for MD?, 1 for KV. Positions, unlike pointers, stay right when the list grows or
        // the catalogue is copied.
        byText_.insert(r.text, entries_.size());
        entries_.append(r);
    }
}

// Matches the whole text exactly, letter case included: KV is found, but kv or KV with a value
// behind it gives null. The pointer leads into entries_ and must not be kept across another fill
// or beyond the catalogue's life.
const MessageRecord* MessageCatalogue::find(QByteArrayView mnemonic) const {
    const auto it = byText_.constFind(mnemonic.toByteArray());
    return it == byText_.constEnd() ? nullptr : &entries_.at(*it);
}
