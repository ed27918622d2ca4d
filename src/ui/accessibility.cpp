/*
 * Gives widgets the names, descriptions and text that assistive tools read, and lists the operable
 * controls that have no name. setReadout() marks a label with a dynamic property, and the factory
 * it installs looks for that mark when Qt asks for the label's interface, so the mark has to be
 * set before the interface is made. From then on the interface reads the label's text live, and
 * readoutChanged() announces a change after the text has been replaced. namelessControls() walks
 * the same interface tree that a tool would be given.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace ui {

namespace {

constexpr const char* ReadoutProperty = "mendoraReadout";

// A value display as the accessibility bus sees it: read-only text, as a read-only text box is,
// named by what it shows, whose text interface carries the value. As a label it would be told
// apart from the caption beside it ("kVp" and "kVp") only by its place.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadoutAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::EditableText) {}

    // The base state is kept and only readOnly is added, since the EditableText role alone would
    // suggest that the user can type here.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // The cast above is needed because the text interface is a second base class at its own
        // address; a bare this returned as void* would point at the wrong base.
        return QAccessibleWidget::interface_cast(type);
    }

    // Only the value is answered here. The name and description come from the base class, which
    // takes them from the widget's accessible properties.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return value();
        return QAccessibleWidget::text(kind);
    }

    // Callers may pass any range, so both ends are clamped: for "81", (1, 9) becomes (1, 2) and
    // gives "1", while (5, 9) becomes (2, 2) and gives an empty string. start has to be clamped
    // first, because std::clamp needs its lower bound to be no greater than its upper one.
    QString text(int start, int end) const override {
        const QString v = value();
        start = std::clamp(start, 0, static_cast<int>(v.size()));
        end = std::clamp(end, start, static_cast<int>(v.size()));
        return v.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(value().size()); }

    // A readout has no caret and no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    // Reads the label on each call and keeps no copy, so the interface cannot fall behind the
    // text. Without a label the value is empty.
    QString value() const {
        const auto* label = qobject_cast<const QLabel*>(object());
        return label ? label->text() : QString();
    }
};

// Qt asks with the class name of the object and then of its base classes, so a subclass of QLabel
// is caught when its turn as "QLabel" comes. Returning null leaves the object to the other
// factories, which is how plain labels keep their usual interface.
QAccessibleInterface* readoutFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel"))
        return nullptr;
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || !isReadout(label))
        return nullptr;
    return new ReadoutAccessible(label);
}

// Press, toggle and show-menu each count as a way to operate a control; other actions do not.
bool pressable(QAccessibleInterface* iface) {
    QAccessibleActionInterface* actions = iface->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction()) ||
           names.contains(QAccessibleActionInterface::showMenuAction());
}

// Builds text such as "okButton in QFrame (role 43)", using the class name wherever an object name
// is empty. An interface without an object gives "?" and no parent.
QString describeControl(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    QString what = object && !object->objectName().isEmpty()
                       ? object->objectName()
                       : QString::fromLatin1(object ? object->metaObject()->className() : "?");
    if (const QObject* parent = object ? object->parent() : nullptr; parent)
        what +=
            QStringLiteral(" in ") + (parent->objectName().isEmpty()
                                          ? QString::fromLatin1(parent->metaObject()->className())
                                          : parent->objectName());
    return what + QStringLiteral(" (role %1)").arg(static_cast<int>(iface->role()));
}

// An invisible node ends the walk for its whole subtree. A nameless one is reported and its
// children are still visited, parents before children. A name made only of spaces counts as
// missing.
void collectNameless(QAccessibleInterface* iface, QStringList& out) {
    if (!iface || !iface->isValid() || iface->state().invisible)
        return;
    const bool operable = iface->state().focusable || pressable(iface);
    if (operable && iface->text(QAccessible::Name).trimmed().isEmpty())
        out.append(describeControl(iface));
    for (int i = 0; i < iface->childCount(); ++i)
        collectNameless(iface->child(i), out);
}

} // namespace

QStringList namelessControls(QWidget* window) {
    QStringList out;
    if (window)
        collectNameless(QAccessible::queryAccessibleInterface(window), out);
    return out;
}

void setAccessible(QWidget* widget, const QString& name, const QString& description) {
    if (!widget)
        return;
    // The name is written even when empty, whereas describe() ignores an empty description and
    // leaves an earlier one in place.
    widget->setAccessibleName(name);
    describe(widget, description);
}

void describe(QWidget* widget, const QString& description) {
    if (widget && !description.isEmpty())
        widget->setAccessibleDescription(description);
}

void setReadout(QLabel* label, const QString& name, const QString& description) {
    if (!label)
        return;
    // The static initialiser runs once per process, on the first readout, so later calls do not
    // install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(readoutFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(ReadoutProperty, true);
    // An assistive tool already listening may have had the label described as a plain one while
    // it was being built; that description would hide the value, so it is made again.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    // Deleting drops the interface from Qt's cache, and the next query goes through
    // readoutFactory(), which now finds the mark.
    if (iface && !dynamic_cast<ReadoutAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    setAccessible(label, name, description);
}

bool isReadout(const QWidget* widget) {
    return widget && widget->property(ReadoutProperty).toBool();
}

// Has to be called after the label has its new text, with the old text in before. isReadout() is
// false for null, which protects the label->text() call after it.
void readoutChanged(QLabel* label, const QString& before) {
    if (!QAccessible::isActive() || !isReadout(label) || label->text() == before)
        return;
    // Reported as a replacement of the whole text from position 0: going from "80" to "81" removes
    // "80" and inserts "81".
    QAccessibleTextUpdateEvent event(label, 0, before, label->text());
    QAccessible::updateAccessibility(&event);
}

} // namespace ui
