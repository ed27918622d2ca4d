#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

// What a screen reader or an automation tool learns about a control. Buttons and frames with a
// caption are named by Qt from it, and keep following it when a host replaces the text; these
// helpers are for the controls whose caption does not say what they are.
namespace ui {

// The control's accessible name and, when given, its description.
void setAccessible(QWidget* widget, const QString& name, const QString& description = {});
// What a control does, where its name alone does not say it; the name stays as Qt derives it.
void describe(QWidget* widget, const QString& description);

// A label that shows a value (a value display, the error code): to assistive tools it is
// read-only text, as a read-only text box is, named by what it shows ("kVp"), with the value as
// its text ("81"). A plain label names itself by its text, so a name given to it would otherwise
// hide the value from the accessibility bus.
void setReadout(QLabel* label, const QString& name, const QString& description = {});
bool isReadout(const QWidget* widget);

// Tells the accessibility bus that a readout's value changed (a label with an accessible name
// sends no such notice of its own). ui::setText calls it; cheap while no assistive tool listens.
void readoutChanged(QLabel* label, const QString& before);

// The controls of the window that are shown and can take the focus or be pressed but have no
// accessible name: what an assistive tool could not tell the technician about. Each is described
// by its object name (or class) and role. Walks what the accessibility bus would be given.
QStringList namelessControls(QWidget* window);

} // namespace ui
