#pragma once

#include "link/panel/generator_panel.h"
#include "ui/controls.h"

#include <QWidget>

// An owner widget standing in for the link control, at the panel's design size, with the panel
// built inside it over items of its own, which it shows as soon as they change.
struct DesignPanel {
    PanelItems items;
    QWidget owner;
    GeneratorPanel panel;

    DesignPanel() {
        ui::setKind(&owner, ui::Kind::Link);
        ui::setContainer(&owner);
        ui::setPlace(&owner, 0, 0, GeneratorPanel::DesignWidth, GeneratorPanel::DesignHeight);
        panel.build(&owner, items);
        items.setChangeCallback([this] { panel.showChanges(); });
    }
};
