#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QWidget;
class QFont;

// What the console's logic needs to know about its widgets beyond Qt: which kind of control a
// widget is, the container it belongs to, its design place in layout units, and its tag.
namespace ui {

enum class Kind {
    None, // not a control (internal parts of composite widgets)
    Button,
    Label,
    TextBox,
    Frame,
    DropDown,
    List,
    Slider,
    Shape,
    Image,
    Panel, // a pop-up panel of the console (error, selection and warning panels)
    Link,  // the generator link control
};

// Marks a widget as a control of the given kind. Controls are enumerated in creation order.
void setKind(QWidget* widget, Kind kind);
Kind kindOf(const QWidget* widget);

// A container whose controls form one flat list (the console, the link control, a panel).
// Controls of a nested container are that container's, not the outer one's.
void setContainer(QWidget* widget, bool isContainer = true);
bool isContainer(const QWidget* widget);

// The container's controls in control order: every control below it, frames and their contents
// included, depth first in creation order, not looking inside nested containers.
QList<QWidget*> controlsOf(const QWidget* container);

// A control's own enabled flag, whatever its parents say (Qt's isEnabled() also reads false
// inside a disabled frame).
bool enabledFlag(const QWidget* widget);

// Button tags "OFF" and "ON" decide which colour property paints a button.
void setTag(QWidget* widget, const QString& tag);
QString tag(const QWidget* widget);

// Layout units (1/1440 inch) and pixels, with the logical DPI of the widget's screen.
double pixelsPerUnitX(const QWidget* widget);
double pixelsPerUnitY(const QWidget* widget);
int unitsToPixelsX(double units, const QWidget* widget);
int unitsToPixelsY(double units, const QWidget* widget);
double pixelsToUnitsX(int pixels, const QWidget* widget);
double pixelsToUnitsY(int pixels, const QWidget* widget);

// Places a control, in layout units relative to its parent. The place is kept exactly, so that
// place() gives back what was set even where pixels round it.
void setPlace(QWidget* widget, const QRectF& units);
void setPlace(QWidget* widget, double left, double top, double width, double height);
void movePlace(QWidget* widget, double left, double top);
void resizePlace(QWidget* widget, double width, double height);
QRectF place(const QWidget* widget);
// The widget's own inner size in layout units.
double innerWidthUnits(const QWidget* widget);
double innerHeightUnits(const QWidget* widget);

// A font in points, as the panels specify them ("Arial", 8.25, bold).
QFont font(const QString& family, double points, bool bold = false);
void setFontSize(QWidget* widget, double points);
double fontSize(const QWidget* widget);

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

} // namespace ui

namespace ui {

// The caption of any control that shows one (label, button, text box, frame title, combo box
// edit text), read and written the same way whatever the widget class.
void setText(QWidget* widget, const QString& text);
QString text(const QWidget* widget);

} // namespace ui
