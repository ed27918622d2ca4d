#pragma once

#include "support/link_fixture.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSignalSpy>
#include <QString>

#include <ostream>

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

inline QList<Queued> queuedOf(const BrontixSerialV3_07_MDC1& link) {
    QList<Queued> out;
    for (const MessageRecord& r : LinkTestAccess::queued(link))
        out.append({r.text, r.mask, r.timeout, r.acknowledged});
    return out;
}

// A link control with its port open, as the generator model sees it in use: the poll's own
// timer stopped so that tests choose when it ticks, nothing written yet.
struct ModelTest : ::testing::Test {
    explicit ModelTest(const LinkFixture::Files& files = {}, const QString& commandLine = {})
        : f(files, commandLine) {}

    LinkFixture f;
    BrontixSerialV3_07_MDC1& link = f.link();
    GeneratorPanel& p = f.link().panel();
    // What the model keeps for the panel: where a test sets up what earlier replies left.
    PanelItems& items = LinkTestAccess::items(link);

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
        const QList<Queued> out = queuedOf(link);
        LinkTestAccess::clearQueue(link);
        return out;
    }
    static QString text(const QWidget* w) { return ui::text(w); }
    static ui::ColorValue color(const QWidget* w) { return ui::backColor(w); }
};
