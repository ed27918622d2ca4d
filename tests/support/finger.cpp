#include "support/finger.h"

#include <QPointingDevice>
#include <QTest>
#include <QWindow>

Finger::Finger(Kind kind) : kind_(kind) {
    if (kind_ == Kind::Touch)
        touch_ = QTest::createTouchDevice();
}

Finger::~Finger() {
    // A finger left on the glass would keep the next test's first press from being one.
    if (down_)
        lift();
}

void Finger::press(QWidget* button) {
    button_ = button;
    QWidget* top = button->window();
    window_ = top->windowHandle();
    Q_ASSERT(window_);
    const QRect r(button->mapTo(top, QPoint(0, 0)), button->size());
    on_ = r.center();
    // Beside the button, on whichever side the window has room: off it, but still on the glass.
    const QPoint candidates[] = {{r.right() + r.width() / 2 + 4, r.center().y()},
                                 {r.left() - r.width() / 2 - 4, r.center().y()},
                                 {r.center().x(), r.bottom() + r.height() / 2 + 4},
                                 {r.center().x(), r.top() - r.height() / 2 - 4}};
    off_ = candidates[0];
    for (const QPoint& c : candidates)
        if (top->rect().contains(c)) {
            off_ = c;
            break;
        }
    at_ = on_;
    down_ = true;
    if (kind_ == Kind::Mouse)
        QTest::mousePress(window_, Qt::LeftButton, {}, at_);
    else
        QTest::touchEvent(window_, touch_).press(0, at_);
}

void Finger::moveTo(QPoint inWindow) {
    // Two steps, as a real slide reports several positions on its way.
    const QPoint from = at_;
    at_ = inWindow;
    if (kind_ == Kind::Mouse) {
        QTest::mouseMove(window_, (from + inWindow) / 2);
        QTest::mouseMove(window_, inWindow);
    } else {
        QTest::touchEvent(window_, touch_).move(0, (from + inWindow) / 2);
        QTest::touchEvent(window_, touch_).move(0, inWindow);
    }
}

void Finger::slideOff() {
    moveTo(off_);
}

void Finger::slideBack() {
    moveTo(on_);
}

void Finger::lift() {
    down_ = false;
    if (kind_ == Kind::Mouse)
        QTest::mouseRelease(window_, Qt::LeftButton, {}, at_);
    else
        QTest::touchEvent(window_, touch_).release(0, at_);
}
