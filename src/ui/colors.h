#pragma once

#include "ui/color_values.h"

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace ui {

// The colour a value stands for; system colours come from the application palette.
QColor toQColor(ColorValue value);
// The value of a plain colour (never a system colour).
ColorValue fromQColor(const QColor& color);

// Paint a control's background (button face for buttons, base for text boxes, window for the
// rest) and remember the value, so that it reads back exactly as it was given.
void setBackColor(QWidget* widget, ColorValue value);
ColorValue backColor(const QWidget* widget);
void setForeColor(QWidget* widget, ColorValue value);
ColorValue foreColor(const QWidget* widget);

} // namespace ui
