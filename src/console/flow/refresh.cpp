#include "console/flow/refresh.h"

#include "console/flow/console_flow.h"
#include "platform/clock.h"

namespace console {

Refresh::Refresh(ConsoleFlow& flow)
    : Sequence(flow), tmrWaitStartGenerator(makeTimer("tmrWaitStartGenerator", 5000)),
      // No interval until the first refresh: started before it, the timer never ticks.
      tmrWaitRefresh(makeTimer("tmrWaitRefresh", 0)) {
    tmrWaitStartGenerator->onTick([this] { onWaitStartGeneratorTick(); });
    tmrWaitRefresh->onTick([this] { onWaitRefreshTick(); });
}

Refresh::~Refresh() = default;

void Refresh::RefreshConsole() {
    state().LastPhase = 2;
    link().FlRefresh();
    link().RADRefresh();
    link().TMReq();
    link().GeneratorSoftwareVersionRequest();
    tmrWaitRefresh->restart(10000);
}

void Refresh::waitForGenerator() {
    tmrWaitStartGenerator->start();
}

bool Refresh::waitingForGenerator() const {
    return tmrWaitStartGenerator->isActive();
}

void Refresh::startWait() {
    tmrWaitRefresh->start();
}

bool Refresh::waiting() const {
    return tmrWaitRefresh->isActive();
}

void Refresh::stopForClosing() {
    tmrWaitStartGenerator->stop();
}

void Refresh::onWaitStartGeneratorTick() {
    RefreshConsole();
    tmrWaitStartGenerator->stop();
}

void Refresh::onWaitRefreshTick() {
    // The wait also follows the error panel's OK, and ends whatever the technician has started
    // since: a mode, the counter reading or a question then holds the buttons, and gives them
    // back itself when it ends.
    // The refresh is done once its wait ends in Normal Operation; ended in another phase (the
    // tube too hot, an error), what it asked for may have been refused there, and the next
    // Normal Operation refreshes again.
    if (state().LastPhase == 2)
        refreshDue_ = false;
    if (state().LastPhase == 2 && !flow_.arbiter().held())
        steps().setModeButtons(true, true, false);
    tmrWaitRefresh->stop();
    // On the way to user mode its wait is cut short here, and the screen it would have given
    // (Close back into calibration among it) comes now: stopped unseen, it never came, and user
    // mode stayed with no way back. Not yet in Normal Operation, the phase handling gives it.
    flow_.userMode().arriveNow();
}

} // namespace console
