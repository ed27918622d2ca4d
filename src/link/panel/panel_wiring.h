#pragma once

#include <QObject>
#include <QPushButton>

// How the panel's buttons reach the link control: the press and release a press-and-hold needs,
// and the click of a button that acts once. Actions run in the context of the link control, so
// they end with it.
namespace panel_wiring {

template <typename F> void onPress(QPushButton* button, QObject* context, F action) {
    QObject::connect(button, &QPushButton::pressed, context, action);
}

template <typename F> void onRelease(QPushButton* button, QObject* context, F action) {
    QObject::connect(button, &QPushButton::released, context, action);
}

template <typename F> void onClick(QPushButton* button, QObject* context, F action) {
    QObject::connect(button, &QPushButton::clicked, context, [action](bool) { action(); });
}

} // namespace panel_wiring
