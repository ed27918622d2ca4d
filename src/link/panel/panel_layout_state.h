#pragma once

#include "ui/proportional_layout.h"

#include <QtGlobal>

// The generator panel's layout with its iconized and minimized forms.
struct PanelLayoutState {
    ui::ProportionalLayout geometry;
    // Size changes lay out only while set; cleared while the panel changes its own size.
    bool layoutReady = true;
    // The size of the last layout, in layout units, once there has been one.
    bool arranged = false;
    double arrangedWidth = 0;
    double arrangedHeight = 0;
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
