#pragma once

#include "support/model_fixture.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSignalSpy>
#include <QString>

#include <ostream>
#include <string>

// What a command queued: text, mask, time-out and whether it waits for "AK".
struct Queued {
    QByteArray text;
    qint16 mask;
    int timeout;
    bool ack;
    bool operator==(const Queued&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Queued& q) {
    return os << '{' << q.text.toStdString() << ", " << q.mask << ", " << q.timeout << ", "
              << (q.ack ? "ack" : "no ack") << '}';
}

inline QList<Queued> queuedOf(const GeneratorModel& model) {
    QList<Queued> out;
    for (const MessageRecord& r : ModelTestAccess::queued(model))
        out.append({r.text, r.mask, r.timeout, r.acknowledged});
    return out;
}

// What the model wants an item of the panel to show.
inline QString text(const PanelItem* item) {
    return item->text();
}
inline ui::ColorValue color(const PanelItem* item) {
    return item->backColor();
}
inline bool enabled(const PanelItem* item) {
    return item->isEnabled();
}

// The generator model with its port open, on the fake line and with no panel: the poll's own
// timer stopped so that tests choose when it ticks, nothing written yet. What the panel is to
// show is read from the model's items, under the controls' names (items.txtKVp).
struct ModelTest : ::testing::Test {
    explicit ModelTest(const ModelFixture::Files& files = {}, const QString& commandLine = {})
        : f(files, commandLine) {}

    ModelFixture f;
    GeneratorModel& model = f.model();
    // Also where a test sets up what earlier replies left.
    PanelItems& items = model.items();

    void SetUp() override {
        f.open();
        f.timer("timerStatusUpdate").stop();
        f.clearWritten();
    }
    // Replies in order, each a whole line from the generator.
    void replies(std::initializer_list<const char*> lines) {
        for (const char* l : lines)
            f.reply(l);
    }
    // What the commands queued since the last call, and an empty queue afterwards.
    QList<Queued> takeQueued() {
        const QList<Queued> out = queuedOf(model);
        ModelTestAccess::clearQueue(model);
        return out;
    }
};

inline std::ostream& operator<<(std::ostream& os, const PanelItem* item) {
    os << QString(item->name()).toStdString();
    if (item->index() >= 0)
        os << '[' << item->index() << ']';
    return os;
}
