#include "console/pictures.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage asImage(const QPixmap& pm) {
    return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The window icon is drawn on demand, and what it draws is the mark the packaged icons carry,
// at every size a desktop is offered.
TEST(LogoIcon, OffersTheDesktopSizesEachDrawnAsTheMark) {
    const QIcon icon = console::logoIcon();
    QList<QSize> expected;
    for (int side : console::LogoIconSizes)
        expected.append(QSize(side, side));
    EXPECT_EQ(icon.availableSizes(), expected);
    for (int side : console::LogoIconSizes) {
        const QPixmap pm = icon.pixmap(QSize(side, side));
        ASSERT_EQ(pm.size(), QSize(side, side)) << side;
        EXPECT_EQ(asImage(pm), console::logoImage(side)) << side;
    }
}

// A size in between is drawn at that size, not scaled from a neighbour; an oblong request gets
// the square that fits; asking again gives the same picture.
TEST(LogoIcon, OtherSizesAreDrawnForThemselves) {
    const QIcon icon = console::logoIcon();
    EXPECT_EQ(asImage(icon.pixmap(QSize(20, 20))), console::logoImage(20));
    EXPECT_EQ(icon.actualSize(QSize(40, 30)), QSize(30, 30));
    EXPECT_EQ(asImage(icon.pixmap(QSize(40, 30))), console::logoImage(30));
    EXPECT_EQ(asImage(icon.pixmap(QSize(20, 20))), asImage(icon.pixmap(QSize(20, 20))));
    EXPECT_TRUE(icon.pixmap(QSize(0, 16)).isNull());
}

// Greyed out as any picture icon is, at the same size.
TEST(LogoIcon, TheDisabledPictureIsGreyed) {
    const QIcon icon = console::logoIcon();
    const QImage normal = asImage(icon.pixmap(QSize(32, 32)));
    const QImage disabled = asImage(icon.pixmap(QSize(32, 32), QIcon::Disabled));
    ASSERT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled, normal);
    const QColor centre = disabled.pixelColor(16, 16);
    EXPECT_LE(std::abs(centre.red() - centre.green()), 2);
    EXPECT_LE(std::abs(centre.green() - centre.blue()), 2);
}

} // namespace
