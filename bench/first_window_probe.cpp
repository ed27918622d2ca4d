// A Qt generic plugin, loaded into any Qt program through QT_QPA_GENERIC_PLUGINS, that writes
// the monotonic clock in nanoseconds to standard error when the program's first window is
// exposed: "first-window <ns>". The start-up benchmark compares it with the launch time.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

class FirstWindowFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                done_ = true;
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                std::fprintf(stderr, "first-window %lld\n",
                             static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
                std::fflush(stderr);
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
