#pragma once

#include "console/flow/console_screen.h"
#include "console/flow/sequence.h"

#include <QSet>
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
    // The help text: shown with a text, a text alone, hidden, or both emptied and hidden.
    void showHelp(const QString& text);
    void setHelpText(const QString& text);
    void hideHelp();
    void clearHelp();
    const QString& helpText() const { return helpText_; }
    bool helpShown() const { return helpShown_; }
    // The phase handling lit the indicator (its tag "ON"), not the link's status alone.
    bool litByPhase(Control indicator) const;

    // The pop-up panels, one of each at a time.
    void openWorkstationPanel(Panel panel);
    void openFocusOrParameterPanel(bool smallFocus, bool largeFocus);
    void openAutocalWarning();
    void openErrorPanel(qint32 panelCode);
    void closePanel(Panel panel);
    bool anyPanelOpen() const { return !openPanels_.isEmpty(); }
    // The mode text and "Please Wait" in the help label.
    void showWaitText(const QString& modeText);
    // What Close reads where it does not leave a mode: "Close", or "Exit" in user mode.
    QString idleCloseCaption() const;
    // What Close reads where it leaves a mode or screen. Looked up when shown: the translation
    // is installed after static initialisation.
    static QString exitCaption();

private:
    void tag(Control indicator, bool on);

    QString helpText_;
    // The form shows the help box until the first show's delay hides it.
    bool helpShown_ = true;
    bool prepLitByPhase_ = false;
    bool exposureLitByPhase_ = false;
    QSet<Panel> openPanels_;
};

} // namespace console
