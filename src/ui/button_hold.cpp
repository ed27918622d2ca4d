#include "ui/button_hold.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

namespace ui {

ButtonHold* ButtonHold::of(QAbstractButton* button) {
    if (auto* existing = button->findChild<ButtonHold*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ButtonHold(button);
}

ButtonHold::ButtonHold(QAbstractButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
    connect(button, &QAbstractButton::pressed, this, &ButtonHold::onQtPressed);
    connect(button, &QAbstractButton::released, this, &ButtonHold::onQtReleased);
}

void ButtonHold::onQtPressed() {
    if (held_)
        return; // the finger came back onto the button
    // Still down after the button was taken away and given back: the press was over then.
    if (mouseDown_ && !pressArriving_)
        return;
    held_ = true;
    heldByMouse_ = mouseDown_;
    pressArriving_ = false;
    emit pressed();
}

void ButtonHold::onQtReleased() {
    // A mouse press ends when the mouse button comes up (below); Qt's released() then means
    // only that the pointer left the button, or is the echo of an end already reported.
    if (!held_ || heldByMouse_)
        return;
    end(true);
}

void ButtonHold::end(bool lifted) {
    held_ = false;
    heldByMouse_ = false;
    emit released(lifted);
}

bool ButtonHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            mouseDown_ = true;
            pressArriving_ = true;
        }
        break;
    case QEvent::MouseMove:
        pressArriving_ = false;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        mouseDown_ = false;
        pressArriving_ = false;
        if (held_ && heldByMouse_) {
            // Reported before the button sees the release, inside or outside it alike; the
            // button may be gone when the technician's action is done.
            QPointer<QAbstractButton> alive(button_);
            end(true);
            if (!alive)
                return true;
        }
        break;
    case QEvent::EnabledChange:
        if (held_ && !button_->isEnabled())
            end(false);
        break;
    case QEvent::Hide:
        // Hidden, the button no longer gets the mouse: whatever comes up later is elsewhere.
        mouseDown_ = false;
        pressArriving_ = false;
        if (held_)
            end(false);
        break;
    default:
        break;
    }
    return false;
}

} // namespace ui
