#pragma once

#include "console/flow/sequence.h"

#include <memory>

class Timer;

namespace console {

// The console's start: the port opened, the first show and, a moment after it, the first
// words to the technician.
class Startup final : public Sequence {
public:
    explicit Startup(ConsoleFlow& flow);
    ~Startup();

    void PortOpen(bool status);
    void firstShow();
    // The generator went into a service phase before the first words.
    void stopDelayShow();

private:
    void onDelayShowTick();

    std::unique_ptr<Timer> tmrDelayShow;
};

} // namespace console
