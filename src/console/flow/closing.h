#pragma once

#include "console/flow/sequence.h"

#include <QString>

#include <memory>

class Timer;

namespace console {

// Close: it leaves the mode or screen the console is in, and in the idle screen ends the
// program. The closing gives the generator its exposure enable as the last word, waits for it
// to go out, closes the port and says Goodbye.
class Closing final : public Sequence {
public:
    // The port closes a second after Close, later only while the link still has messages to
    // send, in steps of GoodbyeGraceMs up to GoodbyeGraceTicks steps, and more for messages
    // already queued when the closing began.
    static constexpr int GoodbyeDelayMs = 1000;
    static constexpr int GoodbyeGraceMs = 250;
    static constexpr int GoodbyeGraceTicks = 12;
    // Each message already queued when the closing began may take about a second more (its
    // acknowledgement and the hold after it) before the exposure enable's turn; never more than
    // GoodbyeGraceMaxTicks steps in all.
    static constexpr int GoodbyeGraceTicksPerQueued = 4;
    static constexpr int GoodbyeGraceMaxTicks = 120;
    // A line lost under the closing is waited for five seconds at most: long enough for an
    // adapter put back or a glitch, short for a technician who pulled the cable on purpose.
    static constexpr int GoodbyeLineDownMaxTicks = 20;
    // The end of the session from wherever the console is: the time given to leave a service
    // mode before the closing starts anyway, and the bound of it all.
    static constexpr int ShutDownLeaveMs = 3000;
    static constexpr int ShutDownMaxMs = 6000;
    static constexpr int ShutDownTickMs = 250;

    explicit Closing(ConsoleFlow& flow);
    ~Closing();

    void firstShow();
    void cmbClose_MouseDown();
    void cmbClose_MouseUp();
    // What Close does from the idle screen, from wherever the console is (the session ending
    // asks it with a signal): the generator is led out of its service mode, exposures are
    // enabled again and the port is closed, within ShutDownMaxMs; then Goodbye.
    void shutDown();
    // The program is ending.
    bool active() const { return closing_ || shuttingDown_; }
    // The generator reported a phase; the link refused a message for the phase.
    void phaseReported();
    void onWrongPhase(const QString& message);

private:
    void startClosing();
    // Nothing more is started once the program is ending.
    void holdForClosing();
    void onGoodbyeTick();
    void onShutDownTick();
    // The port closed and Goodbye said, the end of every closing.
    void finishClosing();
    // One more step of the closing's wait, at the grace interval.
    void waitOneGoodbyeTickMore();
    // The wait goes on at least GoodbyeGraceTicks steps beyond this one, within the bound.
    void keepGoodbyeGraceAhead();

    int goodbyeGraceTicks_ = 0;
    int goodbyeGraceLimit_ = GoodbyeGraceTicks;
    // The link's queue length at the last closing tick: it shrinking means the line still moves.
    int goodbyeQueueSeen_ = 0;
    // The closing's exposure enable can be refused for the phase the generator is in (an
    // exposure begun by the generator's own switch as Close was pressed): it is asked again
    // once the generator has reported another phase, and the port waits for it.
    bool closing_ = false;
    // What the closing took away stays away until the program has gone.
    bool buttonsHeld_ = false;
    bool goodbyeEnableRefused_ = false;
    // The line lost under the closing (an adapter pulled and put back): messages meanwhile were
    // dropped unsent, so the enable is said again once the port is back.
    quint32 portLossesAtGoodbyeEnable_ = 0;
    bool goodbyeEnableLineDown_ = false;
    quint32 phaseChangesSeen_ = 0;
    quint32 phaseChangesAtRefusal_ = 0;
    bool shuttingDown_ = false;
    bool saidGoodbye_ = false;
    // The shut-down stopped an auto calibration: the calibration it leads back to is left too.
    bool shutDownLeavesCalibration_ = false;
    int shutDownTicks_ = 0;
    std::unique_ptr<Timer> tmrGoodbye;
    std::unique_ptr<Timer> tmrShutDown;
};

} // namespace console
