#pragma once

#include <QList>
#include <QString>

class QWidget;

// Whether the texts of a window fit their controls: for a look at a layout in another language,
// where a longer word may run past a button's edge or a wrapped label below its bottom.
namespace ui {

struct TextOverflow {
    QString control; // objectName, or the class where a control has none, with its parents
    QString text;
    int wider = 0;  // pixels the text is wider than the control's content area
    int taller = 0; // pixels it is taller
};

// Every shown control below root (root included) whose text does not fit its content area,
// measured with the control's own font the way the style draws it: labels with their alignment
// and word wrap, buttons on one line (the generator panel's on as many lines as its height
// holds), frame titles and check boxes beside their indicators.
QList<TextOverflow> textOverflows(const QWidget* root);

QString describe(const TextOverflow& overflow);

} // namespace ui
