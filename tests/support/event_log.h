#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

// Watches every signal of an object (the link control's events()), so that a test can say
// "exactly these events with these arguments, and nothing else". raised() lists the calls as
// "Name(arg, arg)", strings in quotes, grouped by signal in declaration order.
class EventLog {
public:
    explicit EventLog(const QObject* events) {
        const QMetaObject* meta = events->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray signal = "2" + m.methodSignature();
            spies_.push_back({QString::fromLatin1(m.name()),
                              std::make_unique<QSignalSpy>(events, signal.constData())});
        }
    }

    QStringList raised() const {
        QStringList out;
        for (const Watched& w : spies_)
            for (const QList<QVariant>& call : *w.spy) {
                QStringList args;
                for (const QVariant& a : call)
                    args << (a.typeId() == QMetaType::QString ? '"' + a.toString() + '"'
                                                              : a.toString());
                out << w.name + '(' + args.join(QStringLiteral(", ")) + ')';
            }
        return out;
    }

    void clear() {
        for (Watched& w : spies_)
            w.spy->clear();
    }

private:
    struct Watched {
        QString name;
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Watched> spies_;
};
