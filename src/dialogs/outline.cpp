#include "dialogs/outline.h"

#include <QPainter>
#include <QPen>

namespace dialogs {

Outline::Outline(int lineWidth, QWidget* parent) : QWidget(parent), lineWidth_(lineWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::paintEvent(QPaintEvent*) {
    if (lineWidth_ <= 0 || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(lineWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // Keep the whole pen inside the widget: a pen is centred on the path it strokes.
    const qreal inset = lineWidth_ / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace dialogs
