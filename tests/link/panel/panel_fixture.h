#pragma once

#include "link/panel/generator_panel.h"
#include "ui/controls.h"

#include <QWidget>

// An owner widget standing in for the link control, at the panel's design size, with the panel
// built inside it.
struct DesignPanel {
    QWidget owner;
    GeneratorPanel panel;

    DesignPanel() {
        ui::setKind(&owner, ui::Kind::Link);
        ui::setContainer(&owner);
        ui::setPlace(&owner, 0, 0, GeneratorPanel::DesignWidth, GeneratorPanel::DesignHeight);
        panel.build(&owner);
    }
};
