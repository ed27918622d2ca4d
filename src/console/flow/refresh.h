#pragma once

#include "console/flow/sequence.h"

#include <memory>

class Timer;

namespace console {

// The refresh: once the generator is in Normal Operation after the port opened, a power-up or
// lost communication, the console asks for its techniques and software version, waits for the
// answers and then gives the mode buttons out.
class Refresh final : public Sequence {
public:
    explicit Refresh(ConsoleFlow& flow);
    ~Refresh();

    void RefreshConsole();
    // The generator has to be refreshed when it is next seen in Normal Operation.
    void markDue() { refreshDue_ = true; }
    bool due() const { return refreshDue_; }
    // The refresh waits a moment for a generator that has just powered up.
    void waitForGenerator();
    bool waitingForGenerator() const;
    // The wait for the refresh's answers, begun again (the error panel's OK).
    void startWait();
    bool waiting() const;
    void stopForClosing();

private:
    void onWaitStartGeneratorTick();
    void onWaitRefreshTick();

    // The generator has to be refreshed when it is next seen in Normal Operation: since the
    // port was opened, communication came back or it powered up, and until a refresh's wait
    // has ended in Normal Operation. A phase in between (Tube Too Hot, an exposure, a service
    // mode) must not make the console forget it.
    bool refreshDue_ = false;
    std::unique_ptr<Timer> tmrWaitStartGenerator;
    std::unique_ptr<Timer> tmrWaitRefresh;
};

} // namespace console
