/*
 * Scales recorded design geometry to a container's present size, and keeps a counted disable on
 * controls while pop-up panels cover them. A table entry names no widget: it belongs to the
 * control at the same index in controlsOf(), so record(), recordAdded() and apply() all rest on
 * that order. The lock keeps its count and the owner's wanted state as dynamic properties on the
 * control, where ModalLock, setEnabled() and wantedEnabled() all read them.
 */
#include "ui/proportional_layout.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double ParkedOffset = 75000.0;

qint32 whole(double value) {
    return static_cast<qint32>(std::lround(value));
}

bool skippedByLock(const QWidget* w) {
    const Kind k = kindOf(w);
    return k == Kind::Frame || k == Kind::Panel || k == Kind::Link || k == Kind::None;
}

ControlGeometry asBuilt(const QWidget* w) {
    ControlGeometry g;
    const QRectF p = place(w);
    g.left = whole(p.left());
    g.top = whole(p.top());
    g.width = whole(p.width());
    g.height = whole(p.height());
    // Halves go to the even neighbour, unlike in whole(): 8.5 is recorded as 8, 9.5 as 10. Later
    // scaling starts from this whole number.
    g.fontSize = static_cast<int>(roundHalfEven(fontSize(w)));
    return g;
}

} // namespace

void ProportionalLayout::record(const QWidget* container, double designWidth, double designHeight) {
    ready_ = false;
    designWidth_ = designWidth;
    designHeight_ = designHeight;
    const QList<QWidget*> controls = controlsOf(container);
    table_.clear();
    table_.reserve(controls.size());
    for (const QWidget* w : controls)
        table_.append(asBuilt(w));
    ready_ = true;
}

void ProportionalLayout::recordAdded(const QWidget* container, const QList<QWidget*>& built) {
    if (!ready_ || !container)
        return;
    QList<ControlGeometry> table;
    // Walks the old table in step with the controls: with entries A, B and a new N between them,
    // the result is A, N, B. Recorded controls must still exist in their old order, or each later
    // one takes a neighbour's entry.
    qsizetype next = 0;
    for (QWidget* w : controlsOf(container)) {
        if (built.contains(w))
            table.append(asBuilt(w));
        else if (next < table_.size())
            table.append(table_[next++]);
        else
            break;
    }
    table_ = std::move(table);
}

void ProportionalLayout::apply(QWidget* container) const {
    apply(container, Options{});
}

void ProportionalLayout::apply(QWidget* container, const Options& options) const {
    if (container)
        apply(container, options, innerWidthUnits(container), innerHeightUnits(container));
}

void ProportionalLayout::apply(QWidget* container, const Options& options, double widthUnits,
                               double heightUnits) const {
    if (!ready_ || !container || designWidth_ <= 0 || designHeight_ <= 0)
        return;
    const double x = widthUnits / designWidth_;
    const double y = heightUnits / designHeight_;
    // Negated so that NaN is turned away along with zero and negative factors; the controls then
    // stay where they are.
    if (!(x > 0) || !(y > 0))
        return;
    const double f = std::min(x, y);
    const QList<QWidget*> controls = controlsOf(container);
    const qsizetype n = std::min(controls.size(), table_.size());
    for (qsizetype i = 0; i < n; ++i) {
        QWidget* w = controls[i];
        const ControlGeometry& g = table_[i];
        double left = g.left * x;
        // Scales the distance from -75000 instead of from 0: at x = 0.5 a left of -74000 becomes
        // -74500, where plain scaling would bring it in to -37000.
        if (options.keepParkedControls && g.left < 0)
            left = (g.left + ParkedOffset) * x - ParkedOffset;
        const double top = g.top * y;
        if (options.fixedSize && options.fixedSize(w)) {
            movePlace(w, left, top);
            continue;
        }
        setPlace(w, left, top, g.width * x, g.height * y);
        if (g.fontSize > 0)
            setFontSize(w, g.fontSize * f);
    }
}

void paintButtonsTagged(const QWidget* container, const QString& tagText, quint32 color) {
    for (QWidget* w : controlsOf(container))
        if (kindOf(w) == Kind::Button && tag(w) == tagText)
            setBackColor(w, color);
}

namespace {

// On the control itself, so that every panel over the container sees the same hold.
constexpr char HoldsProperty[] = "mendoraPanelHolds";
constexpr char WantedProperty[] = "mendoraWantedEnabled";

int holdsOn(const QWidget* w) {
    return w->property(HoldsProperty).toInt();
}

} // namespace

void ModalLock::lock(const QWidget* container) {
    for (QWidget* w : controlsOf(container))
        if (!skippedByLock(w))
            holdOne(w);
}

void ModalLock::hold(const QList<QWidget*>& controls) {
    for (QWidget* w : controls)
        if (w)
            holdOne(w);
}

void ModalLock::holdOne(QWidget* w) {
    const int holds = holdsOn(w);
    if (holds == 0) {
        // Saved by the first holder only; a second would save the disabled state the first one
        // imposed. The own flag is read because isEnabled() is also false inside a disabled frame.
        w->setProperty(WantedProperty, enabledFlag(w));
        w->setEnabled(false);
    }
    w->setProperty(HoldsProperty, holds + 1);
    // One entry per count, so a control held twice by this lock is also let go twice.
    held_.append(w);
}

void ModalLock::release() {
    for (const QPointer<QWidget>& w : std::as_const(held_)) {
        if (!w)
            continue;
        const int holds = holdsOn(w) - 1;
        if (holds > 0) {
            w->setProperty(HoldsProperty, holds);
            continue;
        }
        const bool wanted = w->property(WantedProperty).toBool();
        // Both properties go before the control is enabled: setEnabled() delivers its change event
        // at once, and code reacting to it must find the control no longer held.
        w->setProperty(HoldsProperty, QVariant());
        w->setProperty(WantedProperty, QVariant());
        w->setEnabled(wanted);
    }
    held_.clear();
}

void setEnabled(QWidget* control, bool enabled) {
    if (!control)
        return;
    if (holdsOn(control) > 0)
        control->setProperty(WantedProperty, enabled);
    else
        control->setEnabled(enabled);
}

bool wantedEnabled(const QWidget* control) {
    if (!control)
        return false;
    if (holdsOn(control) > 0)
        return control->property(WantedProperty).toBool();
    return enabledFlag(control);
}

} // namespace ui
