/*
 * Keeps the console's own facts about a widget (kind, container mark, tag, design place) as
 * dynamic properties on the widget itself, so they work for any widget class and go when it goes.
 * controlsOf() turns the kind and container marks into a flat, ordered list. Places are set in
 * layout units, converted to pixels by the widget's DPI, and both forms are stored so that place()
 * can tell whether the units still hold. The last part reads and writes captions through one pair
 * of functions for the supported widget classes.
 */
#include "ui/controls.h"

#include <QFont>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {

constexpr const char* KindProperty = "mendoraKind";
constexpr const char* ContainerProperty = "mendoraContainer";
constexpr const char* TagProperty = "mendoraTag";
constexpr const char* PlaceProperty = "mendoraPlace";
// The pixel rectangle that was asked for along with the units in PlaceProperty; place() compares
// it with the real geometry.
constexpr const char* PlacePixelsProperty = "mendoraPlacePixels";
// At 96 DPI a pixel is 1440 / 96 = 15 units.
constexpr double UnitsPerInch = 1440.0;

// A widget is listed before its contents. One of kind None is left out, but its children are still
// searched.
void collect(const QWidget* parent, QList<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        if (kindOf(w) != Kind::None)
            out.append(w);
        // A nested container that has a kind is itself listed; only its inside is left out. The
        // container the search starts from is not tested, so its own mark does not stop the walk.
        if (!isContainer(w))
            collect(w, out);
    }
}

double dpiX(const QWidget* w) {
    return w ? w->logicalDpiX() : 96.0;
}
double dpiY(const QWidget* w) {
    return w ? w->logicalDpiY() : 96.0;
}

// Rounds the edges and not the size, so that controls which touch in units also touch in pixels.
// At 96 DPI, left 100 and width 100 give edges 6.67 and 13.33, so 7 and 13, and a width of 6; a
// neighbour starting at 200 also begins at pixel 13. A negative size becomes 0.
QRect toPixels(const QWidget* w, const QRectF& units) {
    const int left = unitsToPixelsX(units.left(), w);
    const int top = unitsToPixelsY(units.top(), w);
    const int right = unitsToPixelsX(units.left() + units.width(), w);
    const int bottom = unitsToPixelsY(units.top() + units.height(), w);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

} // namespace

void setKind(QWidget* widget, Kind kind) {
    if (widget)
        widget->setProperty(KindProperty, static_cast<int>(kind));
}

// A widget that was never marked has no such property and reads as None.
Kind kindOf(const QWidget* widget) {
    if (!widget)
        return Kind::None;
    const QVariant v = widget->property(KindProperty);
    return v.isValid() ? static_cast<Kind>(v.toInt()) : Kind::None;
}

void setContainer(QWidget* widget, bool container) {
    if (widget)
        widget->setProperty(ContainerProperty, container);
}

bool isContainer(const QWidget* widget) {
    return widget && widget->property(ContainerProperty).toBool();
}

QList<QWidget*> controlsOf(const QWidget* container) {
    QList<QWidget*> out;
    if (container)
        collect(container, out);
    return out;
}

// Qt sets this attribute when setEnabled(false) is called on the widget itself, not when a parent
// is disabled. Null reads as not enabled.
bool enabledFlag(const QWidget* widget) {
    return widget && !widget->testAttribute(Qt::WA_ForceDisabled);
}

void setTag(QWidget* widget, const QString& tag) {
    if (widget)
        widget->setProperty(TagProperty, tag);
}

QString tag(const QWidget* widget) {
    return widget ? widget->property(TagProperty).toString() : QString();
}

double pixelsPerUnitX(const QWidget* widget) {
    return dpiX(widget) / UnitsPerInch;
}
double pixelsPerUnitY(const QWidget* widget) {
    return dpiY(widget) / UnitsPerInch;
}

int unitsToPixelsX(double units, const QWidget* widget) {
    return static_cast<int>(std::lround(units * pixelsPerUnitX(widget)));
}
int unitsToPixelsY(double units, const QWidget* widget) {
    return static_cast<int>(std::lround(units * pixelsPerUnitY(widget)));
}
double pixelsToUnitsX(int pixels, const QWidget* widget) {
    return pixels / pixelsPerUnitX(widget);
}
double pixelsToUnitsY(int pixels, const QWidget* widget) {
    return pixels / pixelsPerUnitY(widget);
}

// Both properties have to be written together with the geometry, or place() would fall back to the
// rounded pixels. If Qt adjusts the geometry, for instance to a minimum size, the two differ and
// place() reports the real size.
void setPlace(QWidget* widget, const QRectF& units) {
    if (!widget)
        return;
    const QRect px = toPixels(widget, units);
    widget->setProperty(PlaceProperty, units);
    widget->setProperty(PlacePixelsProperty, px);
    widget->setGeometry(px);
}

void setPlace(QWidget* widget, double left, double top, double width, double height) {
    setPlace(widget, QRectF(left, top, width, height));
}

// Takes the current size from place(), so the exact units survive repeated moves. The width in
// pixels can still change by one, as the right edge is rounded anew.
void movePlace(QWidget* widget, double left, double top) {
    const QRectF p = place(widget);
    setPlace(widget, QRectF(left, top, p.width(), p.height()));
}

void resizePlace(QWidget* widget, double width, double height) {
    const QRectF p = place(widget);
    setPlace(widget, QRectF(p.left(), p.top(), width, height));
}

QRectF place(const QWidget* widget) {
    if (!widget)
        return QRectF();
    // The kept place holds only while nobody else has moved the widget in pixels.
    const QVariant kept = widget->property(PlaceProperty);
    // At 96 DPI a left of 100 units lies at pixel 7, which would convert back to 105; the kept
    // value still gives 100.
    if (kept.isValid() && widget->property(PlacePixelsProperty).toRect() == widget->geometry())
        return kept.toRectF();
    const QRect g = widget->geometry();
    return QRectF(pixelsToUnitsX(g.x(), widget), pixelsToUnitsY(g.y(), widget),
                  pixelsToUnitsX(g.width(), widget), pixelsToUnitsY(g.height(), widget));
}

double innerWidthUnits(const QWidget* widget) {
    return widget ? place(widget).width() : 0.0;
}
double innerHeightUnits(const QWidget* widget) {
    return widget ? place(widget).height() : 0.0;
}

QFont font(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Changes a copy of the widget's current font, so family and weight stay. Sizes of zero or less
// are ignored, as Qt requires a positive point size.
void setFontSize(QWidget* widget, double points) {
    if (!widget || points <= 0)
        return;
    QFont f = widget->font();
    f.setPointSizeF(points);
    widget->setFont(f);
}

// Qt gives -1 for a font whose size was set in pixels, so callers have to expect a value that is
// not positive.
double fontSize(const QWidget* widget) {
    return widget ? widget->font().pointSizeF() : 0.0;
}

// Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double value) {
    return std::nearbyint(value);
}

} // namespace ui

#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {

// Buttons and frame titles read a single ampersand as a keyboard mnemonic: it would vanish from
// the caption and make Alt plus the next letter press the control. Captions here are plain text.
QString literalCaption(const QString& text) {
    // "A & B" is stored as "A && B" and shown as "A & B". The copy is needed because replace()
    // changes the string it is called on.
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Undoes literalCaption(), so text() returns what setText() was given. A single ampersand in a
// caption set elsewhere is left as it is.
QString plainCaption(const QString& caption) {
    return QString(caption).replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace

// The first class that matches decides, and null or any other class does nothing. For a combo box
// that is not editable, Qt selects the entry with this text and keeps the current one if there is
// none.
void setText(QWidget* widget, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(widget)) {
        // Has to be read before the label changes, since readoutChanged() compares it with the new
        // text.
        const QString before = l->text();
        l->setText(text);
        readoutChanged(l, before);
    } else if (auto* b = qobject_cast<QAbstractButton*>(widget))
        b->setText(literalCaption(text));
    else if (auto* e = qobject_cast<QLineEdit*>(widget))
        e->setText(text);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(widget))
        t->setPlainText(text);
    else if (auto* r = qobject_cast<QTextEdit*>(widget))
        r->setPlainText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(widget))
        g->setTitle(literalCaption(text));
    else if (auto* c = qobject_cast<QComboBox*>(widget))
        c->setCurrentText(text);
}

// Tests the same classes as setText(), so the two have to be extended together.
QString text(const QWidget* widget) {
    if (auto* l = qobject_cast<const QLabel*>(widget))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(widget))
        return plainCaption(b->text());
    if (auto* e = qobject_cast<const QLineEdit*>(widget))
        return e->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(widget))
        return t->toPlainText();
    if (auto* r = qobject_cast<const QTextEdit*>(widget))
        return r->toPlainText();
    if (auto* g = qobject_cast<const QGroupBox*>(widget))
        return plainCaption(g->title());
    if (auto* c = qobject_cast<const QComboBox*>(widget))
        return c->currentText();
    return QString();
}

} // namespace ui
