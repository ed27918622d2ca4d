#pragma once

#include "platform/clock.h"

// Wall-clock time on the Qt event loop. Timers are precise: the generator sees every shift of
// a tick on the wire, and coarse timers may move a 5 s tick by a quarter of a second.
class QtClock final : public Clock {
public:
    QtClock();
    ~QtClock() override;

    std::unique_ptr<Timer> createTimer(const QString& name) override;
    qint64 now() const override;
    void processPendingEvents() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
