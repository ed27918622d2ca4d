/*
 * Drives the calibration slider and the panel button as a user would and checks the signals they
 * send and the pixels they paint. The slider tests work through a small subclass that asks the
 * current style where the groove and handle lie, so mouse events and colour samples do not depend
 * on a fixed geometry. The button tests grab the painted widget and measure the rows its caption
 * covers, or compare whole images.
 */
#include "link/panel/calibration_slider.h"
#include "link/panel/panel_button.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// The tests' numbers rely on this span of 100 and on a width that gives each value more than one
// pixel.
struct Slider : CalibrationSlider {
    Slider() : CalibrationSlider(nullptr) {
        setRange(0, 100);
        resize(300, 24);
    }
    using CalibrationSlider::initStyleOption;

    QRect part(QStyle::SubControl sc) const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, sc, this);
    }
    // Where on the track the thumb's centre stands for value v.
    QPoint trackPoint(int v) const {
        // The thumb's centre cannot reach the groove's ends, so half a handle is left out on each
        // side. With a groove of 300 from 0 and a handle of 20, value 50 lies at 10 + 140 = 150.
        const QRect groove = part(QStyle::SC_SliderGroove);
        const QRect handle = part(QStyle::SC_SliderHandle);
        const int x = groove.left() + handle.width() / 2 +
                      QStyle::sliderPositionFromValue(minimum(), maximum(), v,
                                                      groove.width() - handle.width());
        return {x, groove.center().y()};
    }
};

TEST(CalibrationSlider, SelectionLengthStaysWithinTheSpan) {
    Slider s;
    s.setSelectionLength(60);
    EXPECT_EQ(s.selectionLength(), 60);
    s.setSelectionLength(5000);
    EXPECT_EQ(s.selectionLength(), 100);
    s.setSelectionLength(-3);
    EXPECT_EQ(s.selectionLength(), 0);
    s.setSelectionLength(80);
    // Shrinking the range cuts a stored length as well: 80 becomes 50.
    s.setMaximum(50);
    EXPECT_EQ(s.selectionLength(), 50);
    // This span is larger than an int can hold, so working it out in int would overflow and spoil
    // the limit.
    s.setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    s.setSelectionLength(std::numeric_limits<int>::max());
    EXPECT_EQ(s.selectionLength(), std::numeric_limits<int>::max());
}

TEST(CalibrationSlider, OnlyTheUsersChangesAreScrolls) {
    Slider s;
    s.show();
    QSignalSpy scrolled(&s, &CalibrationSlider::scrolled);
    QSignalSpy released(&s, &CalibrationSlider::released);
    s.setValue(10);
    s.setMaximum(5); // moves the value to 5
    EXPECT_EQ(scrolled.count(), 0);

    // The value is still 5; with the maximum raised again, one key step can take it to 6.
    s.setMaximum(100);
    s.setFocus();
    QTest::keyClick(&s, Qt::Key_Right);
    ASSERT_EQ(scrolled.count(), 1);
    EXPECT_EQ(scrolled.at(0).at(0).toInt(), 6);
    EXPECT_EQ(released.count(), 0);
}

TEST(CalibrationSlider, DraggingScrollsAndLettingGoReleasesWithTheValue) {
    Slider s;
    s.show();
    QSignalSpy scrolled(&s, &CalibrationSlider::scrolled);
    QSignalSpy released(&s, &CalibrationSlider::released);
    // The press must land on the handle, or no drag would begin.
    const QPoint from = s.part(QStyle::SC_SliderHandle).center();
    const QPoint to = s.trackPoint(42);
    QTest::mousePress(&s, Qt::LeftButton, {}, from);
    QTest::mouseMove(&s, to);
    EXPECT_EQ(released.count(), 0);
    QTest::mouseRelease(&s, Qt::LeftButton, {}, to);

    ASSERT_GE(scrolled.count(), 1);
    EXPECT_EQ(scrolled.last().at(0).toInt(), s.value());
    // Rounding between pixels and values may cost one step.
    EXPECT_NEAR(s.value(), 42, 1);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), s.value());
}

TEST(CalibrationSlider, TheSelectionIsPaintedAsABarFromTheStart) {
    Slider s;
    s.setValue(100); // thumb out of the way at the far end
    const QColor bar = s.palette().color(QPalette::Active, QPalette::Highlight);
    // Grabs anew on every call, so each sample sees the current selection.
    const auto colourAt = [&](int v) { return s.grab().toImage().pixelColor(s.trackPoint(v)); };
    EXPECT_NE(colourAt(25), bar);
    s.setSelectionLength(50);
    EXPECT_EQ(colourAt(25), bar);
    EXPECT_NE(colourAt(75), bar);
    s.setSelectionLength(90);
    EXPECT_EQ(colourAt(75), bar);
}

// Rows of the image holding the caption's ink, away from the button's bevel.
int inkHeight(const QImage& image, const QColor& ink) {
    int first = -1;
    int last = -1;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            if (qGray(image.pixel(x, y)) < qGray(ink.rgb()) + 60) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

TEST(PanelButton, ACaptionTooWideForOneLineWrapsOntoTheNext) {
    GeneratorPanelButton b(nullptr);
    b.setFont(ui::font(QStringLiteral("Arial"), 9.75, true));
    b.setText(QStringLiteral("Brontix Serial"));
    const QFontMetrics fm(b.font());
    // Three quarters of the caption's width forces a break, and three line heights leave room for
    // it. Ink taller than one and a half lines then proves a second line.
    b.resize(fm.horizontalAdvance(b.text()) * 3 / 4, fm.height() * 3);
    const QColor ink = b.palette().color(QPalette::ButtonText);
    EXPECT_GT(inkHeight(b.grab().toImage(), ink), fm.height() * 3 / 2);

    b.resize(fm.horizontalAdvance(b.text()) + 20, fm.height() * 3);
    EXPECT_LE(inkHeight(b.grab().toImage(), ink), fm.height());
}

TEST(PanelButton, PictureButtonsCarryTheStylesArrow) {
    GeneratorPanelButton up(nullptr, GeneratorPanelButton::Arrow::Up);
    GeneratorPanelButton down(nullptr, GeneratorPanelButton::Arrow::Down);
    GeneratorPanelButton plain(nullptr);
    EXPECT_FALSE(up.icon().isNull());
    EXPECT_FALSE(down.icon().isNull());
    EXPECT_TRUE(plain.icon().isNull());
    up.resize(18, 18);
    down.resize(18, 18);
    // Icons that merely exist could still be the same, so the painted buttons are compared.
    EXPECT_NE(up.grab().toImage(), down.grab().toImage());
}

} // namespace
