#pragma once

#include "console/flow/console_screen.h"
#include "console/flow/sequence.h"

#include <QString>

namespace console {

// The small screen steps every sequence shares: the mode buttons, the splash, the help text,
// the indicators.
class ScreenSteps final : public Sequence {
public:
    explicit ScreenSteps(ConsoleFlow& flow) : Sequence(flow) {}

    void light(Control indicator, Paint lit, bool tagOn);
    void unlight(Control indicator, bool tagOff);
    void setModeButtons(bool enabled, bool paintOff, bool makeVisible);
    // The buttons that start or leave a mode and Close, all at once.
    void setModeButtonsAndClose(bool enabled);
    void clearActualValues();
    void showSplash(bool withImage);
    void hideSplash();
    void showHelp(const QString& text);
    void clearHelp();
    // The mode text and "Please Wait" in the help label.
    void showWaitText(const QString& modeText);
    // What Close reads where it does not leave a mode: "Close", or "Exit" in user mode.
    QString idleCloseCaption() const;
    // What Close reads where it leaves a mode or screen. Looked up when shown: the translation
    // is installed after static initialisation.
    static QString exitCaption();
};

} // namespace console
