/*
 * Feeds a trace sink from two sources: signal connections on the console's buttons, and an event
 * filter on the whole application. The constructor connects the buttons that already exist, and
 * the filter picks up later ones when Qt polishes them. Showing or hiding is reported just for
 * widgets whose object name is in a fixed table. The filter lets every event go on to its
 * receiver.
 */
#include "console/visit_trace.h"

#include "platform/trace_sink.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace console {

namespace {

struct ScreenName {
    const char* name;
    const char* title;
};

// Matched by exact object name: a screen renamed elsewhere drops out of the trace without an
// error.
constexpr ScreenName Screens[] = {
    {"fraExposureCounters", "Exposure counters"},
    {"fraResetCounterConfirm", "Counter reset question"},
    {"fraBrontixSerial", "Generator panel"},
    {"fraActualExposureParameters", "Actual exposure parameters"},
    {"fraVexa", "Autotracking calibration"},
    {"fraRemote", "Remote positioner calibration"},
    {"Error", "Error panel"},
    {"SelWSCal", "Workstation for manual calibration"},
    {"SelWSAutocal", "Workstation for auto calibration"},
    {"AutocalWarning", "Auto calibration warning"},
    {"AutocalSelFocusOrParameter", "Focus or memory location for auto calibration"},
};

const char* titleOf(const QString& name) {
    for (const ScreenName& s : Screens)
        if (name == QLatin1String(s.name))
            return s.title;
    return nullptr;
}

constexpr const char* WatchedProperty = "mendoraTraced";

} // namespace

VisitTrace::VisitTrace(QWidget* console, TraceSink& sink)
    : QObject(console), console_(console), sink_(sink) {
    for (QAbstractButton* b : console->findChildren<QAbstractButton*>())
        watch(b);
    QCoreApplication::instance()->installEventFilter(this);
}

VisitTrace::~VisitTrace() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool VisitTrace::ours(const QWidget* widget) const {
    // isAncestorOf is false for the console itself, so its own show and hide are not traced. The
    // QPointer turns null once the console is destroyed.
    return console_ && widget && console_->isAncestorOf(widget);
}

void VisitTrace::watch(QAbstractButton* button) {
    // A button connected by the constructor can still be polished later. Without this mark it
    // would be connected twice and each press reported twice.
    if (button->property(WatchedProperty).toBool())
        return;
    button->setProperty(WatchedProperty, true);
    // The caption is read at the moment of the press, so a button whose text changes is traced
    // with the text it then had.
    connect(button, &QAbstractButton::pressed, this,
            [this, button] { sink_.button(button->objectName(), ui::text(button), true); });
    connect(button, &QAbstractButton::released, this,
            [this, button] { sink_.button(button->objectName(), ui::text(button), false); });
}

bool VisitTrace::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Every event of the application passes here, so the cheap type test comes first. ShowToParent
    // and HideToParent concern the widget's own state, not that of its window.
    if (type != QEvent::Polish && type != QEvent::ShowToParent && type != QEvent::HideToParent)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!ours(widget))
        return false;
    if (type == QEvent::Polish) {
        // The buttons of a panel created after the console.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            watch(button);
        return false;
    }
    if (const char* title = titleOf(widget->objectName()))
        sink_.screen(widget->objectName(), QString::fromLatin1(title),
                     type == QEvent::ShowToParent);
    return false;
}

} // namespace console
