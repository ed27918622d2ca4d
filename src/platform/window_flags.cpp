/*
 * Changing a window flag hides a visible widget, so geometry and visibility are noted first and
 * restored afterwards.
 */
#include "platform/window_flags.h"

#include <QRect>
#include <QWidget>

void setStayOnTop(QWidget* window, bool onTop) {
    if (!window)
        return;
    const QRect geometry = window->geometry();
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setGeometry(geometry);
    if (wasVisible)
        window->show();
}
