#pragma once

#include "link/engine/link_state.h"

#include <QtGlobal>

class GeneratorModel;

// State of the generator panel's own behaviour: press-and-hold and the auto calibration confirm
// and dismiss sequences.

// A step a held button sends: one of the model's commands.
using PanelStep = void (GeneratorModel::*)();

// Where a held button's interval comes from: an interval property of the control, or a fixed
// time for the buttons without one.
struct HoldInterval {
    qint16 SettingsState::*setting = nullptr;
    int fixedMs = 0;

    int ms(const SettingsState& settings) const { return setting ? settings.*setting : fixedMs; }
};

// What a held button sends: one step at the press, the slow step ten times at the slow
// interval, then the fast step at the fast interval until the release.
struct Hold {
    PanelStep immediate;
    PanelStep slow;
    HoldInterval slowInterval;
    PanelStep fast;
    HoldInterval fastInterval;
};

// One set for the whole panel: one button repeats at a time.
struct AutoRepeatState {
    PanelStep slowStep = nullptr;
    PanelStep fastStep = nullptr;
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
