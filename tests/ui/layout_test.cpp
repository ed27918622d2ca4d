#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/proportional_layout.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace {

// A small panel: a frame holding a label and a button, and a button outside it, placed in
// layout units on a 6750 x 3720 design.
struct Panel {
    QWidget root;
    QGroupBox* frame;
    QLabel* label;
    QPushButton* inner;
    QPushButton* outer;
    QWidget* link;

    Panel() {
        ui::setContainer(&root);
        ui::setPlace(&root, 0, 0, 6750, 3720);
        frame = new QGroupBox(&root);
        ui::setKind(frame, ui::Kind::Frame);
        ui::setPlace(frame, 240, 840, 6255, 2655);
        label = new QLabel(QStringLiteral("message"), frame);
        ui::setKind(label, ui::Kind::Label);
        label->setFont(ui::font(QStringLiteral("Arial"), 14.25, true));
        ui::setPlace(label, 120, 240, 6045, 1575);
        inner = new QPushButton(QStringLiteral("OK"), frame);
        ui::setKind(inner, ui::Kind::Button);
        ui::setPlace(inner, 2760, 1800, 1095, 735);
        outer = new QPushButton(QStringLiteral("Other"), &root);
        ui::setKind(outer, ui::Kind::Button);
        ui::setPlace(outer, -75000, 100, 500, 300);
        // A nested container: its own controls are not the panel's.
        link = new QWidget(&root);
        ui::setKind(link, ui::Kind::Link);
        ui::setContainer(link);
        auto* hidden = new QPushButton(link);
        ui::setKind(hidden, ui::Kind::Button);
    }
};

TEST(Controls, ControlOrderIsDepthFirstAndStopsAtNestedContainers) {
    Panel p;
    const QList<QWidget*> expected{p.frame, p.label, p.inner, p.outer, p.link};
    EXPECT_EQ(ui::controlsOf(&p.root), expected);
}

TEST(Controls, PlacesAreKeptInLayoutUnits) {
    Panel p;
    EXPECT_EQ(ui::place(p.label), QRectF(120, 240, 6045, 1575));
    // 96 dpi on the offscreen screen: 15 units per pixel.
    EXPECT_EQ(p.inner->geometry(), QRect(184, 120, 73, 49));
    p.inner->move(0, 0); // moved behind our back: the place follows the pixels
    EXPECT_EQ(ui::place(p.inner).topLeft(), QPointF(0, 0));
}

TEST(ProportionalLayout, ScalesPlacesByEachFactorAndFontsByTheSmallerOne) {
    Panel p;
    ui::ProportionalLayout layout;
    layout.record(&p.root, 6750, 3720);
    ASSERT_EQ(layout.table().size(), 5);
    EXPECT_EQ(layout.table()[1].fontSize, 14); // 14.25 recorded as a whole point size

    layout.apply(&p.root); // at the design size
    EXPECT_EQ(ui::place(p.label), QRectF(120, 240, 6045, 1575));
    EXPECT_DOUBLE_EQ(ui::fontSize(p.label), 14.0);

    ui::setPlace(&p.root, 0, 0, 13500, 3720); // twice as wide
    layout.apply(&p.root);
    EXPECT_EQ(ui::place(p.label), QRectF(240, 240, 12090, 1575));
    EXPECT_DOUBLE_EQ(ui::fontSize(p.label), 14.0);

    ui::setPlace(&p.root, 0, 0, 6750, 1860); // half as high
    layout.apply(&p.root);
    EXPECT_EQ(ui::place(p.inner), QRectF(2760, 900, 1095, 367.5));
    EXPECT_DOUBLE_EQ(ui::fontSize(p.label), 7.0);
}

TEST(ProportionalLayout, ParkedControlsStayParkedAndFixedControlsKeepTheirSize) {
    Panel p;
    ui::ProportionalLayout layout;
    layout.record(&p.root, 6750, 3720);
    ui::setPlace(&p.root, 0, 0, 13500, 7440);
    ui::ProportionalLayout::Options options;
    options.keepParkedControls = true;
    options.fixedSize = [&](const QWidget* w) { return w == p.inner; };
    layout.apply(&p.root, options);
    EXPECT_EQ(ui::place(p.outer).left(), -75000);
    EXPECT_EQ(ui::place(p.inner), QRectF(5520, 3600, 1095, 735));
}

// A control built later inside an earlier frame joins the table where it comes in control order,
// with its design place, while every other control keeps its own record, though the panel had
// been scaled meanwhile; a pop-up panel added at the end stays outside the table.
TEST(ProportionalLayout, ControlsBuiltLaterJoinAtTheirPlaceInControlOrder) {
    Panel p;
    ui::ProportionalLayout layout;
    layout.record(&p.root, 6750, 3720);
    ui::setPlace(&p.root, 0, 0, 13500, 7440);
    layout.apply(&p.root);
    auto* popup = new QWidget(&p.root);
    ui::setKind(popup, ui::Kind::Panel);
    ui::setPlace(popup, 10, 10, 100, 100);

    auto* late = new QPushButton(QStringLiteral("Late"), p.frame);
    ui::setKind(late, ui::Kind::Button);
    late->setFont(ui::font(QStringLiteral("Arial"), 10, true));
    ui::setPlace(late, 300, 600, 900, 450);
    layout.recordAdded(&p.root, {late});
    ASSERT_EQ(layout.table().size(), 6);
    const ui::ControlGeometry g = layout.table()[3]; // frame, label, inner, late, ...
    EXPECT_EQ(QRect(g.left, g.top, g.width, g.height), QRect(300, 600, 900, 450));
    EXPECT_EQ(g.fontSize, 10);
    EXPECT_EQ(layout.table()[4].left, -75000); // the outer button's record
    EXPECT_EQ(layout.table()[2].left, 2760);   // the inner one's, not its scaled place

    layout.apply(&p.root);
    EXPECT_EQ(ui::place(late), QRectF(600, 1200, 1800, 900));
    EXPECT_EQ(ui::place(p.inner), QRectF(5520, 3600, 2190, 1470));
    EXPECT_EQ(ui::place(popup), QRectF(10, 10, 100, 100));
}

TEST(ProportionalLayout, NothingHappensBeforeTheGeometryIsRecorded) {
    Panel p;
    ui::ProportionalLayout layout;
    ui::setPlace(&p.root, 0, 0, 13500, 7440);
    layout.apply(&p.root);
    EXPECT_EQ(ui::place(p.label), QRectF(120, 240, 6045, 1575));
}

TEST(ModalLock, DisablesTheContainersControlsAndGivesBackExactlyTheirStates) {
    Panel p;
    p.outer->setEnabled(false);
    ui::ModalLock lock;
    lock.lock(&p.root);
    EXPECT_TRUE(ui::enabledFlag(p.frame)); // frames stay enabled
    EXPECT_FALSE(ui::enabledFlag(p.label));
    EXPECT_FALSE(ui::enabledFlag(p.inner));
    EXPECT_FALSE(ui::enabledFlag(p.outer));
    EXPECT_TRUE(ui::enabledFlag(p.link));
    lock.release();
    EXPECT_TRUE(ui::enabledFlag(p.label));
    EXPECT_TRUE(ui::enabledFlag(p.inner));
    EXPECT_FALSE(ui::enabledFlag(p.outer));
}

TEST(ButtonTags, PaintOnlyTheButtonsOfTheTag) {
    Panel p;
    ui::setTag(p.inner, QStringLiteral("OFF"));
    ui::setTag(p.outer, QStringLiteral("ON"));
    ui::paintButtonsTagged(&p.root, QStringLiteral("OFF"), ui::LightGrey);
    EXPECT_EQ(ui::backColor(p.inner), ui::LightGrey);
    EXPECT_EQ(ui::backColor(p.outer), ui::ButtonFace);
}

} // namespace

namespace {

TEST(Controls, TextReadsAndWritesEveryKindOfCaption) {
    QLabel label;
    QPushButton button;
    QGroupBox frame;
    for (QWidget* w : std::initializer_list<QWidget*>{&label, &button, &frame}) {
        ui::setText(w, QStringLiteral("HU 70%"));
        EXPECT_EQ(ui::text(w), QStringLiteral("HU 70%"));
    }
}

TEST(Controls, AnAmpersandInACaptionIsShownAndNotAShortcut) {
    QPushButton button;
    QGroupBox frame;
    ui::setText(&button, QStringLiteral("Tx & Rx"));
    ui::setText(&frame, QStringLiteral("A&B"));
    EXPECT_EQ(ui::text(&button), QStringLiteral("Tx & Rx"));
    EXPECT_EQ(ui::text(&frame), QStringLiteral("A&B"));
    // Doubled, Qt draws one ampersand and binds no Alt shortcut.
    EXPECT_EQ(button.text(), QStringLiteral("Tx && Rx"));
    EXPECT_EQ(frame.title(), QStringLiteral("A&&B"));
}

} // namespace
