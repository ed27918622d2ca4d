#include "link/brontix_serial.h"

namespace {

// Slow ticks before a held button changes to its fast form.
constexpr qint16 SlowTicks = 10;

} // namespace

void BrontixSerialV3_07_MDC1::setUpPanelInput() {
    tmrConfirm = platform_.clock->createTimer(QStringLiteral("tmrConfirm"));
    tmrDismiss = platform_.clock->createTimer(QStringLiteral("tmrDismiss"));
    tmrAutoRepeat->onTick([this] { onAutoRepeatTick(); });
}

// ---- press and hold ----------------------------------------------------------------------

void BrontixSerialV3_07_MDC1::startAutoRepeat(const PanelStep& immediate, const PanelStep& slow,
                                              int slowInterval, const PanelStep& fast,
                                              int fastInterval) {
    // Sent before the repeat runs, so it may still ask for an acknowledgement.
    if (immediate)
        immediate();
    // A second press while one is held replaces the steps and counts from now.
    tmrAutoRepeat->restart(slowInterval);
    // The cast keeps 16 bits, so a fast interval has to stay at or below 32767 ms.
    autoRepeat_.fastInterval = static_cast<qint16>(fastInterval);
    autoRepeat_.repeatCount = 0;
    autoRepeat_.slowStep = slow;
    autoRepeat_.fastStep = fast;
    phase_.pollRelease = false;
}

void BrontixSerialV3_07_MDC1::onAutoRepeatTick() {
    AutoRepeatState& r = autoRepeat_;
    if (r.repeatCount < SlowTicks) {
        ++r.repeatCount;
        if (r.slowStep)
            r.slowStep();
    } else if (r.repeatCount == SlowTicks) {
        r.repeatCount = SlowTicks + 1;
        tmrAutoRepeat->restart(r.fastInterval);
        if (r.fastStep)
            r.fastStep();
    } else {
        if (r.fastStep)
            r.fastStep();
    }
    // A full queue ends the repeat; the poll stays paused until the button comes up.
    if (transmit_.queue.full())
        tmrAutoRepeat->stop();
}

void BrontixSerialV3_07_MDC1::stopAutoRepeat() {
    tmrAutoRepeat->stop();
    autoRepeat_.heldButton.clear();
    phase_.pollRelease = true;
}
