/*
 * Checks how the link control's panel lays itself out as its container resizes it: scaling from
 * the design places, shrinking to one button when room runs out, and minimizing to another button
 * and back. The tests act from outside, through ui::setPlace on the link and clicks on the
 * minimize button, and compare ui::place with figures worked out from the design size. Every
 * layout starts from the table recorded at start-up, so moved controls count as designed only
 * after the table is recorded again.
 */
#include "support/link_fixture.h"
#include "ui/colors.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// Kept as doubles so that quotients such as 8775 / DesignWidth below are not cut to whole numbers.
constexpr double DesignWidth = GeneratorPanel::DesignWidth;
constexpr double DesignHeight = GeneratorPanel::DesignHeight;

// The link control shown inside a frame of its container, as the console hosts it.
struct PanelLayoutTest : ::testing::Test {
    QWidget host; // outlives the fixture, which deletes the link control first
    LinkFixture f;
    // Both references reach into f, so f has to be declared, and so constructed, before them.
    BrontixSerialV3_07_MDC1& link = f.link();
    GeneratorPanel& p = f.link().panel();

    void SetUp() override {
        ui::setPlace(&host, 0, 0, 12000, 12000);
        // Parented before the host is shown, so that showing the host shows the link too; a child
        // added to a visible widget stays invisible until its own show().
        link.setParent(&host);
        host.show();
    }
    // A QWidget deletes its children, so the link leaves the host before either is destroyed and
    // the fixture alone deletes it.
    void TearDown() override { link.setParent(nullptr); }

    void resize(double width, double height) { ui::setPlace(&link, 0, 0, width, height); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Design places in control order, as recorded at start-up.
    QList<QRectF> designPlaces() const {
        QList<QRectF> out;
        for (const ui::ControlGeometry& g : LinkTestAccess::panelGeometry(link).table())
            out.append(QRectF(g.left, g.top, g.width, g.height));
        return out;
    }
    // Runs in the order of ui::controlsOf, which has to match the order of the recorded table,
    // since tests compare the two lists index by index.
    QList<QRectF> currentPlaces() const {
        QList<QRectF> out;
        for (const QWidget* w : ui::controlsOf(&link))
            out.append(ui::place(w));
        return out;
    }
};

TEST_F(PanelLayoutTest, StartUpRecordsEveryControlAtItsDesignPlace) {
    const auto& geometry = LinkTestAccess::panelGeometry(link);
    EXPECT_EQ(geometry.designWidth(), DesignWidth);
    EXPECT_EQ(geometry.designHeight(), DesignHeight);
    ASSERT_EQ(geometry.table().size(), ui::controlsOf(&link).size());
    EXPECT_EQ(ui::place(p.cmbKVPUp), QRectF(1860, 150, 270, 270));
    EXPECT_EQ(ui::place(p.cmbMinimize), QRectF(3780, 720, 975, 495));
    // The first shown layout at the design size leaves every control where it was designed.
    EXPECT_EQ(currentPlaces(), designPlaces());
    EXPECT_TRUE(p.Iconized->isHidden());
    EXPECT_FALSE(link.panelIconized());
    EXPECT_EQ(link.BorderStyle(), 0);
    EXPECT_EQ(link.BackStyle(), 1);
}

TEST_F(PanelLayoutTest, ASizeChangeLaysOutOnlyWhenBothDimensionsDifferFromTheDesign) {
    struct Case {
        double width, height;
        bool laysOut;
    };
    const Case cases[] = {
        {DesignWidth, 8000, false},
        {6000, DesignHeight, false},
        {6000, 8000, true},
    };
    for (const Case& c : cases) {
        // Equal to the design in both dimensions, so this step lays nothing out and gives each
        // case the same starting size.
        resize(DesignWidth, DesignHeight);
        // A control out of place shows whether a layout ran.
        ui::setPlace(p.cmbKVPUp, 10, 10, 10, 10);
        resize(c.width, c.height);
        // A layout works from the recorded place, not from the 10, 10 set above: at 6000 x 8000
        // the left edge becomes 1860 * 6000 / DesignWidth. Without a layout the displaced
        // rectangle stays.
        const QRectF expected =
            c.laysOut ? QRectF(1860 * c.width / DesignWidth, 150 * c.height / DesignHeight,
                               270 * c.width / DesignWidth, 270 * c.height / DesignHeight)
                      : QRectF(10, 10, 10, 10);
        EXPECT_EQ(ui::place(p.cmbKVPUp), expected) << c.width << " x " << c.height;
    }
}

TEST_F(PanelLayoutTest, HostedAtTheConsoleSizeEveryControlScalesByItsFactors) {
    const double x = 8775 / DesignWidth;
    const double y = 8880 / DesignHeight;
    const QList<QRectF> design = designPlaces();
    const auto& table = LinkTestAccess::panelGeometry(link).table();
    resize(8775, 8880);

    const QList<QWidget*> controls = ui::controlsOf(&link);
    // The loop uses one index for controls, design and table, so a differing count must end the
    // test before anything is read out of range.
    ASSERT_EQ(controls.size(), design.size());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* w = controls[i];
        const QRectF d = design[i];
        const QRectF now = ui::place(w);
        EXPECT_DOUBLE_EQ(now.left(), d.left() * x) << w->objectName().toStdString();
        EXPECT_DOUBLE_EQ(now.top(), d.top() * y) << w->objectName().toStdString();
        // The iconized button has its position scaled like the others, but the size and font
        // checks below would fail for it; its fixed values are checked after the loop.
        if (w == p.Iconized)
            continue;
        EXPECT_DOUBLE_EQ(now.width(), d.width() * x) << w->objectName().toStdString();
        EXPECT_DOUBLE_EQ(now.height(), d.height() * y) << w->objectName().toStdString();
        // Fonts follow the smaller factor, from the whole point size recorded at start-up.
        EXPECT_DOUBLE_EQ(ui::fontSize(w), table[i].fontSize * y) << w->objectName().toStdString();
    }
    EXPECT_DOUBLE_EQ(ui::fontSize(p.txtKVp), 8 * 8880 / DesignHeight);
    EXPECT_DOUBLE_EQ(ui::fontSize(p.fraMainMenu), 8 * 8880 / DesignHeight);
    // The iconized button moves with the panel but keeps its size and font.
    EXPECT_EQ(ui::place(p.Iconized), QRectF(720 * x, 0, 1095, 615));
    EXPECT_DOUBLE_EQ(ui::fontSize(p.Iconized), 9.75);
    EXPECT_TRUE(p.Iconized->isHidden());
}

TEST_F(PanelLayoutTest, TooSmallAPanelShrinksToItsPaleYellowIconizedButton) {
    resize(1100, 3000);
    EXPECT_FALSE(p.Iconized->isHidden());
    EXPECT_TRUE(link.panelIconized());
    EXPECT_EQ(ui::backColor(p.Iconized), ui::PaleYellow);
    // 25 units more each way than the button's own 1095 x 615. The panel changes the size its
    // container gave it, so the 1100 x 3000 asked for does not last.
    EXPECT_EQ(ui::place(&link).size(), QSizeF(1120, 640));

    // Too low is as good as too narrow.
    resize(4000, 660);
    EXPECT_TRUE(link.panelIconized());
    EXPECT_EQ(ui::place(&link).size(), QSizeF(1120, 640));

    // Given room again, the panel comes back.
    resize(8775, 8880);
    EXPECT_TRUE(p.Iconized->isHidden());
    EXPECT_EQ(ui::place(&link).size(), QSizeF(8775, 8880));
}

TEST_F(PanelLayoutTest, ParkedControlsStayParkedAtEverySize) {
    ui::movePlace(p.lstExtendedPosition, -75000, 7080);
    ui::movePlace(p.cmdSWExposure, -74000, 1380);
    // The table still holds the start-up places; without recording again, the layouts below would
    // put both controls back where they were designed.
    LinkTestAccess::recordPanelLayout(link);
    for (const auto& [width, height] : {std::pair{8775.0, 8880.0}, std::pair{2460.0, 3480.0}}) {
        resize(width, height);
        const double x = width / DesignWidth;
        EXPECT_DOUBLE_EQ(ui::place(p.lstExtendedPosition).left(), -75000);
        // Parked positions scale by their distance from -75000, not from zero. A left edge of
        // -74000 is 1000 away, so a factor of 0.5 gives -74500, where plain scaling would give
        // -37000. The list at exactly -75000 has distance 0 and does not move; heights scale as
        // usual.
        EXPECT_DOUBLE_EQ(ui::place(p.cmdSWExposure).left(), 1000 * x - 75000);
        EXPECT_DOUBLE_EQ(ui::place(p.cmdSWExposure).top(), 1380 * height / DesignHeight);
    }
}

TEST_F(PanelLayoutTest, MinimizeAndRestoreBringBackTheSameStripAndPage) {
    resize(8775, 8880);
    p.ShowServiceMenu();
    p.SelectServicePage(2);
    // Read before the click, because minimizing moves both controls to the origin and restoring
    // has to bring these scaled places back.
    const QRectF status = ui::place(p.fraStatus);
    const QRectF minimize = ui::place(p.cmbMinimize);

    click(p.cmbMinimize);
    EXPECT_TRUE(link.panelMinimized());
    // The button lies inside the status strip, so both must sit at 0, 0 for the button to fill a
    // control cut down to its size.
    EXPECT_EQ(ui::place(&link).size(), minimize.size());
    EXPECT_EQ(ui::place(p.fraStatus).topLeft(), QPointF(0, 0));
    EXPECT_EQ(ui::place(p.cmbMinimize).topLeft(), QPointF(0, 0));
    EXPECT_FALSE(p.fraStatus->isHidden());
    EXPECT_FALSE(p.cmbMinimize->isHidden());
    EXPECT_TRUE(p.fraMainMenu->isHidden());
    EXPECT_TRUE(p.fraServiceMenu->isHidden());
    for (QPushButton* b : p.cmbWS)
        EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(link.BorderStyle(), 0);
    EXPECT_EQ(link.BackStyle(), 0);
    EXPECT_EQ(link.window()->focusWidget(), p.cmbMinimize);

    // While minimized, neither a size change nor being hidden and shown again lays out.
    resize(ui::place(&link).width() + 3000, ui::place(&link).height() + 3000);
    link.hide();
    link.show();
    EXPECT_EQ(ui::place(p.cmbMinimize).topLeft(), QPointF(0, 0));
    EXPECT_TRUE(p.Iconized->isHidden());
    resize(minimize.width(), minimize.height());

    click(p.cmbMinimize);
    EXPECT_FALSE(link.panelMinimized());
    EXPECT_EQ(ui::place(&link).size(), QSizeF(8775, 8880));
    EXPECT_TRUE(p.fraMainMenu->isHidden());
    EXPECT_FALSE(p.fraServiceMenu->isHidden());
    // isHidden() tells whether the widget itself was hidden, whatever its parents' state, so strip
    // and page need separate checks.
    EXPECT_FALSE(p.fraServiceMenuItem[2]->isHidden());
    EXPECT_FALSE(p.mainMenuShown());
    for (QPushButton* b : p.cmbWS)
        EXPECT_FALSE(b->isHidden());
    // Saved in whole layout units.
    EXPECT_EQ(ui::place(p.fraStatus).topLeft(),
              QPointF(ui::roundHalfEven(status.left()), ui::roundHalfEven(status.top())));
    EXPECT_EQ(ui::place(p.cmbMinimize).topLeft(),
              QPointF(ui::roundHalfEven(minimize.left()), ui::roundHalfEven(minimize.top())));
    EXPECT_EQ(link.BorderStyle(), 1);
    EXPECT_EQ(link.BackStyle(), 1);

    // Laid out again at the next size change.
    resize(6000, 8000);
    // Computed from the design top of 4800, not from the rounded top saved while minimizing, so
    // rounding does not carry over into later layouts.
    EXPECT_DOUBLE_EQ(ui::place(p.fraStatus).top(), 4800 * 8000 / DesignHeight);
}

TEST_F(PanelLayoutTest, RestoreShowsTheMainStripWithItsSelectedPage) {
    // No resize comes first, so the saved size is the design size, and the service strip was never
    // opened, so the main one must return.
    p.SelectMainPage(3);
    click(p.cmbMinimize);
    click(p.cmbMinimize);
    EXPECT_FALSE(p.fraMainMenu->isHidden());
    EXPECT_TRUE(p.fraServiceMenu->isHidden());
    EXPECT_FALSE(p.fraMainMenuItem[3]->isHidden());
    EXPECT_EQ(ui::place(&link).size(), QSizeF(DesignWidth, DesignHeight));
}

TEST_F(PanelLayoutTest, MinimizingOverTheDebugWindowShowsTheStatusStripAndKeepsIt) {
    link.setDebugActive(true);
    // Confirms that the debug window has replaced the strip; otherwise finding the strip shown
    // after the click would prove nothing.
    ASSERT_TRUE(p.fraStatus->isHidden());
    ASSERT_FALSE(p.fraDebug->isHidden());
    // The minimize button lies in the hidden status strip; a host clicks it for the technician.
    p.cmbMinimize->click();
    EXPECT_FALSE(p.fraStatus->isHidden());
    p.cmbMinimize->click();
    EXPECT_FALSE(p.fraStatus->isHidden());
    EXPECT_FALSE(p.fraDebug->isHidden());
    // Still at the design size, so the saved top is the whole number 4800 and needs no rounding.
    EXPECT_EQ(ui::place(p.fraStatus).topLeft(), QPointF(0, 4800));
}

} // namespace
