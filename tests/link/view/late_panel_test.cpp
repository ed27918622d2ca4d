#include "support/link_fixture.h"
#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVariant>

#include "link/panel/calibration_slider.h"

#include <functional>
#include <memory>

namespace {

// Everything a control shows or is, in words, so that two panels compare control by control.
QString looks(const QWidget* w) {
    QStringList out;
    const QVariant index = w->property(GeneratorPanel::IndexProperty);
    out << w->objectName() + (index.isValid() ? QStringLiteral("[%1]").arg(index.toInt()) : "");
    out << ui::text(w);
    out << (w->isHidden() ? "hidden" : "shown") << (ui::enabledFlag(w) ? "enabled" : "disabled");
    out << (w->isVisible() ? "visible" : "invisible");
    out << QString::number(ui::backColor(w), 16) << QString::number(ui::foreColor(w), 16);
    const QRectF place = ui::place(w);
    out << QStringLiteral("%1,%2 %3x%4")
               .arg(place.left())
               .arg(place.top())
               .arg(place.width())
               .arg(place.height());
    out << QString::number(ui::fontSize(w)) << QString::number(w->font().bold());
    out << ui::tag(w);
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w)))
        out << a->text(QAccessible::Name) << a->text(QAccessible::Description);
    if (const auto* s = qobject_cast<const CalibrationSlider*>(w))
        out << QStringLiteral("%1/%2..%3 %4")
                   .arg(s->value())
                   .arg(s->minimum())
                   .arg(s->maximum())
                   .arg(s->selectionLength());
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        out << QString::number(c->currentIndex()) << QString::number(c->count());
    if (const auto* l = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
    return out.join(QLatin1Char('|'));
}

QStringList panelOf(BrontixSerialV3_07_MDC1& link) {
    link.panel();
    QStringList out{looks(&link)};
    for (const QWidget* w : ui::controlsOf(&link))
        out << looks(w);
    return out;
}

// Two controls on the same stream: one whose panel exists from the start, one whose panel is
// made only when asked for at the end.
struct LatePanel : ::testing::Test {
    LinkFixture atOnce;
    LinkFixture late;

    void SetUp() override {
        atOnce.link().panel();
        for (LinkFixture* f : {&atOnce, &late}) {
            f->link().setEventEnabled(true);
            f->open();
        }
    }
    void both(const std::function<void(LinkFixture&)>& step) {
        step(atOnce);
        step(late);
    }
    void replies(std::initializer_list<const char*> lines, qint64 gapMs = 0) {
        both([&](LinkFixture& f) {
            for (const char* l : lines) {
                f.reply(l);
                f.advance(gapMs);
            }
        });
    }
    // The same reads of the line, several replies a read, as a busy generator sends them.
    void push(const QByteArray& bytes) {
        both([&](LinkFixture& f) { f.push(bytes); });
    }
    // The late panel is made as the control is first shown, as the console shows it.
    void expectSamePanels() {
        ASSERT_FALSE(late.link().panelBuilt());
        both([](LinkFixture& f) { f.link().show(); });
        ASSERT_TRUE(late.link().panelBuilt());
        compare();
        // A control on a page not shown looks hidden whatever it holds: every page in turn.
        for (int page = 0; page < GeneratorPanel::MainMenuCount; ++page) {
            both([page](LinkFixture& f) {
                f.link().panel().ShowMainMenu();
                f.link().panel().SelectMainPage(page);
            });
            compare();
        }
        for (int page = 0; page < GeneratorPanel::ServicePageCount; ++page) {
            both([page](LinkFixture& f) {
                f.link().panel().ShowServiceMenu();
                f.link().panel().SelectServicePage(page);
            });
            compare();
        }
    }
    void compare() {
        const QStringList expected = panelOf(atOnce.link());
        const QStringList got = panelOf(late.link());
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(got[i], expected[i]);
    }
};

TEST_F(LatePanel, BuiltAfterAStreamOfRepliesItShowsWhatOneBuiltAtOnceShows) {
    replies({"ST1", "ST2", "HE25", "WS3", "KV81", "KVS 81", "MA200", "MAS200", "MS100", "MX020.0",
             "FO11", "FO20", "TM2", "WM6", "BR050", "FLK075", "FLMA125", "FLP15", "FLA1", "FLM11",
             "FLC11", "KVT3", "AEC101", "FI11", "FS21", "DA1", "PH1", "FN41", "DL1", "TL1"},
            30);
    // A technique warning blinks the read-outs; a counter, a dose and an error on the way.
    replies({"WN14", "TC0123456", "DO12.3+01", "ER12", "INFsome text"}, 260);
    // Configuration, calibration with an extended parameter and the auto calibration question.
    replies({"ST8", "TU2", "WM3", "IC1", "WSI1", "WSF0", "WSS0", "FLD1", "ST2", "ST6", "MAE03",
             "CV0123", "ST9", "CAU1", "ST11", "ST12", "ST6", "ST2"},
            120);
    push("HE30\r\x03KV90\r\x03MX025.0\r\x03WN3\r\x03DL0\r\x03RL1\r\x03");
    both([](LinkFixture& f) { f.advance(1700); });
    expectSamePanels();
}

TEST_F(LatePanel, PagesServiceModesAndCallsFromTheContainerCarryOver) {
    replies({"ST2", "ST6"});
    both([](LinkFixture& f) {
        f.link().setTempUserMode(true);
        f.link().setFromGUI(true);
        f.link().setCalibrationDataSize(10);
        f.link().setDebugActive(true);
    });
    replies({"CV1000", "ST8", "ST2", "ST1"}, 50);
    expectSamePanels();
}

TEST_F(LatePanel, ShownAtAnotherSizeItIsLaidOutAsOneBuiltAtOnce) {
    replies({"ST2", "WN1"});
    // The container's size reaches a control as it is first shown, before its panel is made.
    both([](LinkFixture& f) {
        ui::setPlace(&f.link(), 0, 0, 3900, 5400);
        f.link().show();
    });
    EXPECT_TRUE(late.link().panelBuilt());
    EXPECT_EQ(panelOf(late.link()), panelOf(atOnce.link()));
    // Only one dimension away from the design size: no new layout, the last one stands.
    both([](LinkFixture& f) { ui::setPlace(&f.link(), 0, 0, 3900, 6960); });
    EXPECT_EQ(panelOf(late.link()), panelOf(atOnce.link()));
    // Shrunk below its Iconized button.
    both([](LinkFixture& f) { ui::setPlace(&f.link(), 0, 0, 1000, 1000); });
    EXPECT_TRUE(late.link().panelIconized());
    EXPECT_EQ(panelOf(late.link()), panelOf(atOnce.link()));
}

// In a window whose controls were made before and after the link control, the panel's
// controls take the focus where they would have: right after what came before the control.
TEST(LatePanelFocus, TheFocusChainIsThatOfAPanelMadeWithTheControl) {
    const auto focusOrder = [](bool late) {
        LinkFixture f;
        QWidget window;
        auto* before = new QPushButton(QStringLiteral("before"), &window);
        before->setObjectName(QStringLiteral("before"));
        f.link().setParent(&window);
        if (!late)
            f.link().panel();
        auto* after = new QPushButton(QStringLiteral("after"), &window);
        after->setObjectName(QStringLiteral("after"));
        window.show();
        QStringList order;
        QWidget* w = &window;
        do {
            if (w->focusPolicy() & Qt::TabFocus && w->isVisible())
                order << w->objectName() + w->property(GeneratorPanel::IndexProperty).toString();
            w = w->nextInFocusChain();
        } while (w != &window);
        f.link().setParent(nullptr);
        return order;
    };
    const QStringList atOnce = focusOrder(false);
    ASSERT_GT(atOnce.size(), 20);
    EXPECT_EQ(atOnce.first(), "before");
    EXPECT_EQ(atOnce.last(), "after");
    EXPECT_EQ(focusOrder(true), atOnce);
}

// What a read of the line changes reaches the panel's controls once, when the whole read is
// handled; a call from the container reaches them at once.
TEST(PanelUpdates, AReadOfTheLineIsShownOnceWhenItIsHandled) {
    LinkFixture f;
    f.link().setEventEnabled(true);
    f.open();
    GeneratorPanel& p = f.link().panel();
    QStringList seen;
    QObject::connect(f.events(), &BrontixSerialEvents::HUUpdate, [&](qint16) {
        seen << ui::text(p.txtHU);
    });
    f.push("ST2\r\x03HE10\r\x03HE20\r\x03HE30\r\x03");
    // Inside the read the read-out still shows what it showed before it.
    EXPECT_EQ(seen, (QStringList{"", "", ""}));
    EXPECT_EQ(ui::text(p.txtHU), "HU 30%");
    EXPECT_EQ(ui::text(p.txtPHASE), "Normal Operation");
    f.link().setTempUserMode(false);
    f.reply("ST6");
    f.link().setTempUserMode(true);
    EXPECT_TRUE(p.cmbTM[0]->isHidden()) << "shown at once";
}

// The panel's controls go before the model: a button held as the control goes ends its hold on
// a model that is still there.
TEST(PanelUpdates, AControlDestroyedWithAButtonHeldEndsTheHold) {
    auto f = std::make_unique<LinkFixture>();
    f->open();
    f->reply("ST2");
    QPushButton* up = f->link().panel().cmbKVPUp;
    f->link().show();
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_TRUE(f->timer(QStringLiteral("tmrAutoRepeat")).isActive());
    f.reset();
    SUCCEED();
}

} // namespace
