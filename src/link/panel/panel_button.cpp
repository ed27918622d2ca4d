#include "link/panel/panel_button.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace {

// The style loads its arrow pictures from image files on every request; a panel has dozens of
// arrow buttons, so each picture is loaded once per style.
QIcon arrowIcon(const QStyle* style, GeneratorPanelButton::Arrow arrow) {
    static const QStyle* cachedFor = nullptr;
    static QIcon up;
    static QIcon down;
    if (style != cachedFor) {
        up = style->standardIcon(QStyle::SP_ArrowUp);
        down = style->standardIcon(QStyle::SP_ArrowDown);
        cachedFor = style;
    }
    return arrow == GeneratorPanelButton::Arrow::Up ? up : down;
}

} // namespace

GeneratorPanelButton::GeneratorPanelButton(QWidget* parent, Arrow arrow)
    : QPushButton(parent), arrow_(arrow) {
    if (arrow_ != Arrow::None)
        setIcon(arrowIcon(style(), arrow_));
}

void GeneratorPanelButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (!icon().isNull()) {
        const int side = std::max(0, std::min(contents.width(), contents.height()));
        QRect square(0, 0, side, side);
        square.moveCenter(contents.center());
        icon().paint(&painter, square, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
    } else {
        // A caption that would touch the sides goes onto two lines where the button is tall
        // enough for them ("Default Configuration"); in a one-line button it keeps the width.
        const QFontMetrics metrics(font());
        const int air = metrics.averageCharWidth() / 2;
        const QRect roomy = contents.adjusted(air, 0, -air, 0);
        const bool twoLines = contents.height() >= 2 * metrics.lineSpacing();
        const QRect textRect =
            twoLines && metrics.horizontalAdvance(text()) > roomy.width() ? roomy : contents;
        // Mnemonics stay hidden: captions are set with their ampersands doubled (ui::setText),
        // and the doubled form is drawn as one.
        painter.drawItemText(textRect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic,
                             palette(), isEnabled(), text(), QPalette::ButtonText);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
