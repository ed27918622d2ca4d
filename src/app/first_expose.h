#pragma once

#include <functional>

class QWidget;

// Runs action once, after the shown window's first expose has been handled: by then the window is
// on the screen with its first picture, so work that nobody needs to see the window (its icon)
// does not hold that picture back.
void afterFirstExpose(QWidget* window, std::function<void()> action);
