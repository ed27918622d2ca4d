#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QPointingDevice;
class QWindow;

// The technician's finger on a button, delivered through the button's window as the platform
// delivers it: the mouse (held while it moves), or a point on a touch screen, which Qt turns
// into the mouse for widgets. It presses a button in its middle, slides off it to a point of the
// window beside it and back, and lifts where it is.
class Finger {
public:
    enum class Kind { Mouse, Touch };

    explicit Finger(Kind kind);
    ~Finger();
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    void press(QWidget* button);
    void slideOff();
    void slideBack();
    void lift();

    static const char* name(Kind kind) { return kind == Kind::Mouse ? "mouse" : "touch"; }

private:
    void moveTo(QPoint inWindow);

    Kind kind_;
    QPointingDevice* touch_ = nullptr;
    QPointer<QWidget> button_;
    QWindow* window_ = nullptr;
    QPoint on_;
    QPoint off_;
    QPoint at_;
    bool down_ = false;
};
