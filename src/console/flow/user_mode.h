#pragma once

#include "console/flow/sequence.h"

#include <memory>

class Timer;

namespace console {

// The temporary user mode: from manual calibration the generator is taken back to Normal
// Operation with the calibration set-up kept, the technician exposes with it and sees the actual
// values, and Exit leads back into calibration with the same workstation.
class UserMode final : public Sequence {
public:
    explicit UserMode(ConsoleFlow& flow);
    ~UserMode();

    void cmbGoToUserMode_Click();
    void endUserMode();
    // User mode ended while the generator was out of Normal Operation.
    bool endPending() const { return userModeEndPending_; }
    void clearEndPending() { userModeEndPending_ = false; }
    // On the way to user mode: the calibration left, its screen not yet given.
    bool onTheWay() const;
    // The way is cut short: what its end gives comes now.
    void arriveNow();
    // A generator that starts again, or the closing, ends the way.
    void stop();

private:
    void onFlRefreshTick();
    void onGotoUserModeTick();

    bool userModeEndPending_ = false;
    std::unique_ptr<Timer> tmrGotoUserMode;
    std::unique_ptr<Timer> tmrFlRefresh;
};

} // namespace console
