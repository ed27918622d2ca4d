/*
 * Paints widget backgrounds and text from packed colour values and remembers each value as it was
 * given. The setters store the value in a table keyed by widget, then convert it to a QColor and
 * write it into the palette roles that the widget's class draws with. The getters read the table
 * and never the palette, so a system colour reads back as its number and not as the colour it
 * resolved to. A widget that was never painted reads as a default for its class.
 */
#include "ui/colors.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace ui {

namespace {

// The colour values given to each widget. Replies repaint the same controls many times a
// second, and a dynamic property lookup walks the whole meta-object first; a table keyed by the
// widget answers at once. An entry goes with its widget.
struct GivenColors {
    // Empty until the colour is set, which keeps "never painted" apart from black, whose value is
    // 0.
    std::optional<ColorValue> back;
    std::optional<ColorValue> fore;
};

QHash<const QObject*, GivenColors>& givenColors() {
    static QHash<const QObject*, GivenColors> table;
    return table;
}

// The reference is good only until the table next changes, so the setters finish with it before
// they call setPalette(), which can run other code.
GivenColors& entryFor(QWidget* widget) {
    auto& table = givenColors();
    auto it = table.find(widget);
    if (it == table.end()) {
        it = table.insert(widget, GivenColors{});
        // Connected once, when the entry is made. Without the removal, a new widget at the same
        // address would inherit the old colours and its first painting could be skipped as
        // unchanged.
        QObject::connect(widget, &QObject::destroyed,
                         [](QObject* gone) { givenColors().remove(gone); });
    }
    return *it;
}

// Looks up without inserting, so reading a colour adds no entry; null means that nothing was ever
// set.
const GivenColors* findEntry(const QWidget* widget) {
    const auto& table = givenColors();
    const auto it = table.constFind(widget);
    return it == table.constEnd() ? nullptr : &*it;
}

// A number that is not listed falls back to the window colour.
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

// Red is in the low byte: 0xC0FFFF gives red 255, green 255, blue 192. With the top bit set, the
// low byte is a system colour number, so 0x80000005 takes the palette's Base.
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
    // Replies repaint the same buttons many times a second; an unchanged colour costs nothing.
    GivenColors& given = entryFor(widget);
    // An empty optional equals no value, so the first call paints even for 0.
    if (given.back == value)
        return;
    given.back = value;
    QPalette pal = widget->palette();
    const QColor c = toQColor(value);
    // A combo box gets both roles, because its button part and its edit or list part draw with
    // different ones.
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
        pal.setColor(QPalette::Button, c);
        if (qobject_cast<QComboBox*>(widget))
            pal.setColor(QPalette::Base, c);
    } else if (isTextBox(widget)) {
        pal.setColor(QPalette::Base, c);
    } else {
        pal.setColor(QPalette::Window, c);
        // A child widget does not fill its own background by default, so the Window colour would
        // not show without this.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

// Null reads as 0, the same value as Black.
ColorValue backColor(const QWidget* widget) {
    if (!widget)
        return 0;
    if (const GivenColors* given = findEntry(widget); given && given->back)
        return *given->back;
    if (qobject_cast<const QAbstractButton*>(widget))
        return ButtonFace;
    return isTextBox(widget) ? WindowBackground : SystemColor + 15;
}

void setForeColor(QWidget* widget, ColorValue value) {
    if (!widget)
        return;
    GivenColors& given = entryFor(widget);
    if (given.fore == value)
        return;
    given.fore = value;
    QPalette pal = widget->palette();
    // Labels, text boxes and buttons take their text colour from different roles; setting all
    // three makes a test of the class unnecessary.
    const QColor c = toQColor(value);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    widget->setPalette(pal);
}

ColorValue foreColor(const QWidget* widget) {
    if (!widget)
        return 0;
    const GivenColors* given = findEntry(widget);
    return given && given->fore ? *given->fore : WindowText;
}

} // namespace ui
