#include "ui/colors.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

constexpr const char* BackProperty = "mendoraBackColor";
constexpr const char* ForeProperty = "mendoraForeColor";

QPalette::ColorRole systemRole(ColorValue n) {
    switch (n) {
    case 5:
        return QPalette::Base;
    case 8:
        return QPalette::Text;
    case 13:
        return QPalette::Highlight;
    case 15:
        return QPalette::Button;
    case 14:
        return QPalette::HighlightedText;
    case 18:
        return QPalette::ButtonText;
    default:
        return QPalette::Window;
    }
}

bool isTextBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

} // namespace

QColor toQColor(ColorValue value) {
    if (value & SystemColor)
        return QApplication::palette().color(systemRole(value & 0xFF));
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

ColorValue fromQColor(const QColor& color) {
    return rgb(color.red(), color.green(), color.blue());
}

void setBackColor(QWidget* widget, ColorValue value) {
    if (!widget)
        return;
    widget->setProperty(BackProperty, static_cast<qulonglong>(value));
    QPalette pal = widget->palette();
    const QColor c = toQColor(value);
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
        pal.setColor(QPalette::Button, c);
        if (qobject_cast<QComboBox*>(widget))
            pal.setColor(QPalette::Base, c);
    } else if (isTextBox(widget)) {
        pal.setColor(QPalette::Base, c);
    } else {
        pal.setColor(QPalette::Window, c);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

ColorValue backColor(const QWidget* widget) {
    if (!widget)
        return 0;
    const QVariant v = widget->property(BackProperty);
    if (v.isValid())
        return static_cast<ColorValue>(v.toULongLong());
    if (qobject_cast<const QAbstractButton*>(widget))
        return ButtonFace;
    return isTextBox(widget) ? WindowBackground : SystemColor + 15;
}

void setForeColor(QWidget* widget, ColorValue value) {
    if (!widget)
        return;
    widget->setProperty(ForeProperty, static_cast<qulonglong>(value));
    QPalette pal = widget->palette();
    const QColor c = toQColor(value);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    widget->setPalette(pal);
}

ColorValue foreColor(const QWidget* widget) {
    if (!widget)
        return 0;
    const QVariant v = widget->property(ForeProperty);
    return v.isValid() ? static_cast<ColorValue>(v.toULongLong()) : WindowText;
}

} // namespace ui
