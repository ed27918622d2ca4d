#pragma once

#include <QtGlobal>

#include <functional>

// State of the generator panel's own behaviour: press-and-hold and the auto calibration confirm
// and dismiss sequences.

// One set for the whole panel: one button repeats at a time.
struct AutoRepeatState {
    std::function<void()> slowStep;
    std::function<void()> fastStep;
    // Counts the slow ticks: 10 after the tenth, 11 once the fast form has started.
    qint16 repeatCount = 0;
    qint16 fastInterval = 0;
};

struct AutocalSequenceState {
    // 0 send the start, 1 wait for the reply, 2 done.
    qint32 confirmStep = 2;
    // 1 send the stop, 2 wait for the reply, 3 finish.
    qint32 dismissStep = 3;
    // Confirmation waits that ended without a reply, counted per Confirm click.
    qint16 unansweredWaits = 0;
    // Dismiss waits that ended without a reply, counted per Dismiss click.
    qint16 unansweredDismissWaits = 0;
};
