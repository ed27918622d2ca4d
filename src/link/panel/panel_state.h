#pragma once

#include "ui/proportional_layout.h"

#include <QtGlobal>

#include <functional>

// State of the generator panel's own behaviour: press-and-hold, the auto calibration confirm and
// dismiss sequences, and the layout with its iconized and minimized forms.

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

struct PanelLayoutState {
    ui::ProportionalLayout geometry;
    // Size changes lay out only while set; cleared while the panel changes its own size.
    bool layoutReady = false;
    bool minimized = false;
    // Places and sizes before minimizing, in whole layout units.
    qint32 savedStatusLeft = 0;
    qint32 savedStatusTop = 0;
    qint32 savedMinimizeLeft = 0;
    qint32 savedMinimizeTop = 0;
    qint32 savedWidth = 0;
    qint32 savedHeight = 0;
    // 0 none, 1 single line.
    qint16 borderStyle = 0;
    // 0 transparent, 1 opaque.
    qint16 backStyle = 1;
};
