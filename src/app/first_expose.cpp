/*
 * Runs a callback once, when a window has been exposed, or from the event loop when there is no
 * expose to wait for. The helper object doing this is a child of the window, so a window destroyed
 * early takes the pending action with it.
 */
#include "app/first_expose.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace {

class ExposeWatch : public QObject {
public:
    ExposeWatch(QWidget* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {}

    // Queued behind the expose, so the expose and its paint are done when it runs.
    void runSoon() {
        queued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The action may destroy the window and this object with it, so the callable moves
                // to the stack and no member is touched after the call.
                const std::function<void()> action = std::move(action_);
                deleteLater();
                if (action)
                    action();
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An expose event also arrives when a window becomes hidden, hence the isExposed test.
        if (!queued_ && event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                watched->removeEventFilter(this);
                runSoon();
            }
        }
        return false;
    }

private:
    std::function<void()> action_;
    bool queued_ = false;
};

} // namespace

void afterFirstExpose(QWidget* window, std::function<void()> action) {
    if (!window || !action)
        return;
    auto* watch = new ExposeWatch(window, std::move(action));
    QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed()) {
        // Not shown, or shown already: nothing to wait for.
        watch->runSoon();
        return;
    }
    handle->installEventFilter(watch);
}
