#pragma once

#include <QAbstractButton>
#include <QObject>

// A button's press and release as the technician makes them. Qt's own pressed() and released()
// also fire when a held pointer or finger merely slides off the button and back onto it, so a
// press-and-hold would stop and start again and a button that acts on release would act twice.
// Here a press is the button going down, once, and its release is the finger lifting, wherever
// it is then; sliding off and back changes nothing. Space on the keyboard and a click made by
// the program (an accessibility tool's press) count as a press and a release too.
namespace ui {

class ButtonHold : public QObject {
    Q_OBJECT
public:
    // The one watcher of the button, made on first use; it lives as long as the button.
    static ButtonHold* of(QAbstractButton* button);

    bool held() const { return held_; }

signals:
    void pressed();
    // The press has ended: lifted is true when the finger or key came up, false when the button
    // was disabled or hidden under it (nothing was released on purpose).
    void released(bool lifted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ButtonHold(QAbstractButton* button);
    void onQtPressed();
    void onQtReleased();
    void end(bool lifted);

    QAbstractButton* button_;
    bool held_ = false;
    bool heldByMouse_ = false;
    // The left button is down on this button (the mouse, or a finger Qt turns into the mouse).
    bool mouseDown_ = false;
    // A mouse press is being handled: a pressed() from Qt now is a new press, not a return.
    bool pressArriving_ = false;
};

// Runs action once per press, when the button goes down.
template <typename F>
QMetaObject::Connection onPress(QAbstractButton* button, QObject* context, F action) {
    return QObject::connect(ButtonHold::of(button), &ButtonHold::pressed, context, action);
}

// Runs action once per press, when the finger lifts, wherever it is then; not when the button is
// taken away under it.
template <typename F>
QMetaObject::Connection onRelease(QAbstractButton* button, QObject* context, F action) {
    return QObject::connect(ButtonHold::of(button), &ButtonHold::released, context,
                            [action](bool lifted) {
                                if (lifted)
                                    action();
                            });
}

// Runs action once per press when the press ends, lifted or taken away: what a press started
// (a repeat, a hold timer) must stop either way.
template <typename F>
QMetaObject::Connection onPressEnd(QAbstractButton* button, QObject* context, F action) {
    return QObject::connect(ButtonHold::of(button), &ButtonHold::released, context,
                            [action](bool) { action(); });
}

} // namespace ui
