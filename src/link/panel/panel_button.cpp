#include "link/panel/panel_button.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

GeneratorPanelButton::GeneratorPanelButton(QWidget* parent, Arrow arrow)
    : QPushButton(parent), arrow_(arrow) {
    if (arrow_ != Arrow::None)
        setIcon(
            style()->standardIcon(arrow_ == Arrow::Up ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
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
        // Mnemonics stay hidden: captions are set with their ampersands doubled (ui::setText),
        // and the doubled form is drawn as one.
        painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic,
                             palette(), isEnabled(), text(), QPalette::ButtonText);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
