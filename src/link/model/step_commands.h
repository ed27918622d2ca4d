#pragma once

// The step commands of one technique value, as the generator spells them. Most values step the
// same way: a step and a quick step up and down, a single step (acknowledged, with handshaking)
// and a request; only the mnemonics differ, and a few values lack a form.
struct StepCommands {
    const char* up;
    const char* upUp; // nullptr: no quick step
    const char* down;
    const char* downDown;
    // The single steps with handshaking, and what stands for them without.
    const char* oneUp;
    const char* oneDown;
    const char* oneUpPlain;
    const char* oneDownPlain;
    const char* request;
    // The plain steps ask for an acknowledgement too when handshaking is on.
    bool stepsAcknowledged = false;
};

enum class StepKind { Up, UpUp, Down, DownDown, OneUp, OneDown, Request };

namespace steps {

inline constexpr StepCommands KVp{"KV+", "KV++", "KV-", "KV--", "KVU", "KVD", "KV+", "KV-", "KV?"};
inline constexpr StepCommands MA{"MA+", nullptr, "MA-", nullptr, "MAU", "MAD", "MA+", "MA-", "MA?"};
// The generator takes the ms single steps with or without handshaking.
inline constexpr StepCommands Ms{"MS+", nullptr, "MS-", nullptr, "MSU", "MSD", "MSU", "MSD", "MS?"};
inline constexpr StepCommands MAs{"MX+", nullptr, "MX-", nullptr, "MXU",
                                  "MXD", "MX+",   "MX-", "MX?"};
inline constexpr StepCommands Brightness{"BR+", "BR++", "BR-", "BR--", "BRU",
                                         "BRD", "BR+",  "BR-", nullptr};
inline constexpr StepCommands FlPPS{"FLP+", nullptr, "FLP-", nullptr, "FLPU",
                                    "FLPD", "FLP+",  "FLP-", "FLP?",  true};
// Downwards the generator takes the single-step form with or without handshaking.
inline constexpr StepCommands FlMA{"FLMA+", nullptr, "FLMA-", nullptr, "FLMAU",
                                   "FLMAD", "FLMA+", "FLMAD", nullptr};
// The fluoroscopy kVp's single steps wait for the new kVp (fluoroscopy.cpp).
inline constexpr StepCommands FlKVp{"FLK+",  "FLK++", "FLK-",  "FLK--", nullptr,
                                    nullptr, nullptr, nullptr, "FLK?"};

} // namespace steps
