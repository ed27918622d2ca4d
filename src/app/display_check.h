#pragma once

#include <QString>
#include <QStringList>

// The console needs a window, and Qt aborts (with a core dump) where it finds no display to
// open one on. These say instead that there is none and how to run without one.
namespace display {

// Whether a window can be opened: a platform is named (QT_QPA_PLATFORM, -platform) or, on
// Linux, a display server is (DISPLAY, WAYLAND_DISPLAY).
bool available(const QStringList& arguments);
// What the program says on standard error where there is none.
QString noDisplayText();
// From here until started(): Qt's failure to open the display it was given (a DISPLAY whose
// server is gone) ends the program with noDisplayText() and status 1.
void catchPlatformFailure();
void started();

} // namespace display
