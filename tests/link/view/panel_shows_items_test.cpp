/*
 * Drives one link through scripted replies, clock ticks and direct calls, and after each step
 * compares the panel's widgets with the items behind them. A second panel, which gets no replies,
 * supplies the look expected of a control whose item holds no colour or text of its own. The steps
 * share one link, so each reply meets the state left by those before it and the order of the
 * script is part of the test.
 */
#include "link/panel/calibration_slider.h"
#include "link/panel/panel_fixture.h"
#include "support/link_fixture.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <functional>

namespace {

// The model's tests read what the panel is to show from the model's items; this is the other
// half: whatever the items hold, each control shows it once the read, tick or call that changed
// it is done, and an item never given a text or colour shows its control as built.
struct PanelShowsItems : ::testing::Test {
    LinkFixture f;
    PanelItems& items = LinkTestAccess::items(f.link());
    // Gets no reply, tick or call, so it keeps the look the controls were built with; expectShown
    // takes its default colours and texts from here.
    DesignPanel asBuilt;

    void SetUp() override {
        f.link().show();
        f.link().setEventEnabled(true);
        f.open();
    }

    void expectShown(const char* after) {
        const GeneratorPanel& panel = f.link().panel();
        for (const PanelItem* item : items.all()) {
            const QWidget* w = panel.widgetOf(item);
            // The item's id is used as its index in the other panel's list, so both panels must
            // number their items alike.
            const QWidget* built = asBuilt.panel.widgetOf(asBuilt.items.all()[item->id()]);
            // A failed ASSERT leaves only expectShown, at the first item without a widget; the
            // test itself goes on with its next step.
            ASSERT_TRUE(w && built);
            const std::string name = QString(item->name()).toStdString() + "[" +
                                     std::to_string(item->index()) + "] after " + after;
            // isHidden() tells whether this widget itself was hidden, not whether a parent is, so
            // a control on a page that is not showing is still compared with its own item.
            EXPECT_EQ(w->isHidden(), item->isHidden()) << name;
            EXPECT_EQ(ui::enabledFlag(w), item->isEnabled()) << name;
            EXPECT_EQ(ui::backColor(w),
                      item->hasBackColor() ? item->backColor() : ui::backColor(built))
                << name;
            // A combo box is judged by its index alone; the continue skips the text comparison
            // below.
            if (const auto* box = qobject_cast<const QComboBox*>(w)) {
                EXPECT_EQ(box->currentIndex(), item->currentIndex()) << name;
                continue;
            }
            QString expected = item->hasText() ? item->text() : ui::text(built);
            // A plain text edit keeps line breaks without the carriage return, so an item's
            // "a\r\nb" is expected back as "a\nb".
            if (qobject_cast<const QPlainTextEdit*>(w))
                expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            EXPECT_EQ(ui::text(w), expected) << name;
            if (const auto* slider = qobject_cast<const CalibrationSlider*>(w)) {
                EXPECT_EQ(slider->maximum(), item->maximum()) << name;
                EXPECT_EQ(slider->value(), item->value()) << name;
                EXPECT_EQ(slider->selectionLength(), item->selectionLength()) << name;
            }
            if (const auto* list = qobject_cast<const QListWidget*>(w)) {
                // The lines are gathered and compared as one list, so their order and number count
                // as well as their texts.
                QStringList lines;
                for (int i = 0; i < list->count(); ++i)
                    lines << list->item(i)->text();
                EXPECT_EQ(lines, item->entries()) << name;
            }
        }
    }
    // Checks twice for each line: straight after the reply, then after gapMs on the clock, which
    // catches a control that only goes wrong when a timer ticks. With a gap of 0 the clock is not
    // moved on.
    void replies(std::initializer_list<const char*> lines, qint64 gapMs = 0) {
        for (const char* l : lines) {
            f.reply(l);
            expectShown(l);
            f.advance(gapMs);
            expectShown("a tick");
        }
    }
};

TEST_F(PanelShowsItems, AfterEveryReplyTickAndCall) {
    expectShown("the build");
    replies({"ST1",     "ST2",     "HE25", "WS3",   "KV81",  "KVS 81", "MA200",  "MAS200",
             "MS100",   "MX020.0", "FO11", "FO20",  "TM2",   "WM6",    "BR050",  "FLK075",
             "FLMA125", "FLP15",   "FLA1", "FLM11", "FLC11", "KVT3",   "AEC101", "FI11",
             "FS21",    "DA1",     "PH1",  "FN41",  "DL1",   "TL1"},
            30);
    // Warnings blink the read-outs; a counter, a dose and an error on the way.
    replies({"WN14", "TC0123456", "DO12.3+01", "ER12", "INFsome text", "WN3", "DL0", "RL1"}, 260);
    f.push("HE30\r\x03KV90\r\x03MX025.0\r\x03WN3\r\x03DL0\r\x03RL1\r\x03");
    expectShown("a read of several replies");
    // Configuration, calibration with an extended parameter and the auto calibration question.
    replies({"ST8", "TU2", "WM3", "IC1", "WSI1", "WSF0", "WSS0", "FLD1", "ST2", "ST6", "MAE03",
             "CV0123", "ST9", "CAU1", "ST11", "ST12", "ST6"},
            120);
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"the calibration value up", [this] { f.link().CalibrationValueUp(); }},
        {"the slider moved", [this] { f.link().model().calibrationSliderMoved(40); }},
        {"the focus change", [this] { f.link().model().focusChangeClicked(); }},
        {"the user mode", [this] { f.link().setTempUserMode(true); }},
        {"the console's configuration", [this] { f.link().setFromGUI(true); }},
        {"the debug window", [this] { f.link().setDebugActive(true); }},
        {"the data size", [this] { f.link().setCalibrationDataSize(10); }},
        {"the service page", [this] { f.link().panel().SelectServicePage(2); }},
        {"the main menu", [this] { f.link().panel().ShowMainMenu(); }},
        {"the port closed", [this] { f.link().setPortOpen(false); }},
    };
    // Each call is checked at once and again 600 ms later, on the state the earlier calls left.
    // Closing the port comes last, so the other calls run before it.
    for (const auto& [what, call] : calls) {
        call();
        expectShown(what);
        f.advance(600);
        expectShown("a tick");
    }
    // These arrive after the port was closed; whatever the link makes of them, items and controls
    // must still agree.
    replies({"ST8", "ST2", "ST1"}, 50);
}

} // namespace
