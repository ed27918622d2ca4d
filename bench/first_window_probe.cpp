// A Qt generic plugin, loaded into any Qt program through QT_QPA_GENERIC_PLUGINS, that writes
// the monotonic clock in nanoseconds to standard error when the program's first window is
// exposed: "first-window <ns>", and again once that expose has been handled, the window painted
// and handed to the display: "first-paint <ns>". The start-up benchmark compares both with the
// launch time. With FIRST_WINDOW_PROBE_EXIT set the program ends after the second, so that a
// profiler sees whole start-ups and nothing after them.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void stamp(const char* what) {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "%s %lld\n", what,
                 static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    std::fflush(stderr);
}

class FirstWindowFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                done_ = true;
                stamp("first-window");
                // Runs once the expose, and the paint it starts, are done.
                QTimer::singleShot(0, this, [] {
                    stamp("first-paint");
                    if (std::getenv("FIRST_WINDOW_PROBE_EXIT"))
                        std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    bool done_ = false;
};

} // namespace

class FirstWindowProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_window_probe.json")
public:
    QObject* create(const QString&, const QString&) override {
        auto* filter = new FirstWindowFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
        return filter;
    }
};

#include "first_window_probe.moc"
