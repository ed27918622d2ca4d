#pragma once

#include "support/link_fixture.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>

using Frame = LinkFixture::Frame;
using Frames = QList<Frame>;

// Every frame goes out one message time-out after it was queued while the queue is otherwise
// empty: a step taken at t is on the wire at t + 350.
constexpr qint64 OnTheWire = 350;

// The link control shown with its port open; the status poll's own timer is stopped, so that
// only the buttons write.
struct PanelInputTest : ::testing::Test {
    LinkFixture f;
    BrontixSerialV3_07_MDC1& link = f.link();
    GeneratorPanel& p = f.link().panel();
    PanelItems& items = LinkTestAccess::items(link);
    qint64 t0 = 0;

    void SetUp() override {
        link.show();
        f.open();
        f.timer("timerStatusUpdate").stop();
        f.clearWritten();
        t0 = f.clock().now();
    }
    void press(QWidget* w) { QTest::mousePress(w, Qt::LeftButton); }
    void release(QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void mark() { t0 = f.clock().now(); }
    // Frames written since mark(), with times from it.
    Frames written() const {
        Frames out;
        for (const Frame& fr : f.written())
            if (fr.time >= t0)
                out.append({fr.time - t0, fr.text});
        return out;
    }
    // Everything queued goes out, nothing else happens meanwhile.
    QList<QByteArray> drained() {
        f.advance(OnTheWire * (link.queuedMessages() + 1));
        QList<QByteArray> out = f.writtenTexts();
        f.clearWritten();
        return out;
    }
    Timer& repeat() { return f.timer(QStringLiteral("tmrAutoRepeat")); }
    bool pollRelease() const { return LinkTestAccess::pollRelease(link); }
};

// A button that acts once, on the mouse event named, sending what is listed.
enum class On { Press, Release, Click };

struct OnceButton {
    const char* name;
    int index;
    On event;
    QList<QByteArray> sent;
};

inline std::ostream& operator<<(std::ostream& os, const OnceButton& b) {
    return os << b.name << (b.index >= 0 ? "[" + std::to_string(b.index) + "]" : "");
}

// Presses and releases the button: what it sends goes out on its own event and on no other.
struct OnceButtonTest : PanelInputTest, ::testing::WithParamInterface<OnceButton> {
    void pressAndRelease() {
        const OnceButton& b = GetParam();
        auto* button = qobject_cast<QPushButton*>(GeneratorPanel::control(&link, b.name, b.index));
        ASSERT_TRUE(button);
        // Buttons wait for their service or working mode to be enabled; their wiring does not.
        button->setEnabled(true);
        press(button);
        EXPECT_EQ(drained(), b.event == On::Press ? b.sent : QList<QByteArray>{});
        release(button);
        EXPECT_EQ(drained(), b.event == On::Press ? QList<QByteArray>{} : b.sent);
        EXPECT_FALSE(repeat().isActive());
    }
};
