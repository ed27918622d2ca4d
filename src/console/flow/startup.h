#pragma once

#include "console/flow/sequence.h"

#include <QString>

#include <memory>

class Timer;

namespace console {

// The console's start: the port opened, the first show and, a moment after it, the first
// words to the technician.
class Startup final : public Sequence {
public:
    explicit Startup(ConsoleFlow& flow);
    ~Startup();

    // A port that cannot be opened (a device not plugged in yet, one the user may not open) is
    // tried again this often, and the screen says so until it opens.
    static constexpr int PortRetryMs = 2000;

    void PortOpen(bool status);
    void firstShow();
    // The generator went into a service phase before the first words.
    void stopDelayShow();
    // The program is ending: no first words, no port tried again.
    void stopForClosing();

private:
    void onDelayShowTick();
    // The port is open (or a close was asked for): the phase is asked and the poll started.
    void portReady();
    void onPortRetryTick();
    // "COMn NOT OPEN" and that it is tried again, in the help; why, under the error code.
    QString portNotOpenText() const;
    void showPortNotOpen();

    std::unique_ptr<Timer> tmrDelayShow;
    std::unique_ptr<Timer> tmrPortRetry;
};

} // namespace console
