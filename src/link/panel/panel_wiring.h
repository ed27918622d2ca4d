#pragma once

#include "ui/button_hold.h"

#include <QObject>
#include <QPushButton>

// How the panel's buttons reach the link control: the press and release of the technician's
// finger (ui::ButtonHold: once each, however the finger slides), the end of a press-and-hold,
// and the click of a button that acts once. Actions run in the context of the link control, so
// they end with it.
namespace panel_wiring {

template <typename F> void onPress(QPushButton* button, QObject* context, F action) {
    ui::onPress(button, context, action);
}

template <typename F> void onRelease(QPushButton* button, QObject* context, F action) {
    ui::onRelease(button, context, action);
}

// A press-and-hold stops when the finger lifts and also when the button is taken away under it.
template <typename F> void onHoldEnd(QPushButton* button, QObject* context, F action) {
    ui::onPressEnd(button, context, action);
}

template <typename F> void onClick(QPushButton* button, QObject* context, F action) {
    QObject::connect(button, &QPushButton::clicked, context, [action](bool) { action(); });
}

} // namespace panel_wiring
