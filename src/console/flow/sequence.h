#pragma once

#include <QtGlobal>

#include <memory>

class Timer;
struct ConsoleCaptions;
struct ConsoleState;

namespace console {

class ConsoleFlow;
class ConsoleLink;
class ConsoleScreen;
class ScreenSteps;

// What every sequence of the console works with: the link, the screen, the console's memory of
// the generator, the texts, the screen steps they share, and timers on the console's clock.
// The other sequences are reached through the flow that holds them all.
class Sequence {
public:
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

protected:
    explicit Sequence(ConsoleFlow& flow) : flow_(flow) {}
    ~Sequence() = default;

    ConsoleLink& link() const;
    ConsoleScreen& screen() const;
    ConsoleState& state() const;
    const ConsoleCaptions& captions() const;
    ScreenSteps& steps() const;
    // A timer of the console, stopped, known to the console by its name.
    std::unique_ptr<Timer> makeTimer(const char* name, int interval) const;
    // Tells the host a sequence has begun (1) or ended (0).
    void emitBusy(qint16 status) const;

    ConsoleFlow& flow_;
};

} // namespace console
