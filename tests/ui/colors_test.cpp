/*
 * Checks that colour values convert to and from QColor, that system colours follow the application
 * palette, and that a widget's colour reads back as the value it was set with.
 */
#include "ui/colors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

TEST(Colors, ValuesAreBlueGreenRed) {
    // Red is the low byte: 0xC0FFFF splits into blue C0, green FF and red FF, hence 255, 255, 192.
    EXPECT_EQ(ui::toQColor(0xC0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(ui::toQColor(0x80FF80), QColor(128, 255, 128));
    EXPECT_EQ(ui::fromQColor(QColor(255, 255, 0)), ui::Yellow);
    EXPECT_EQ(ui::rgb(229, 229, 229), 0xE5E5E5u);
    EXPECT_EQ(ui::toQColor(ui::ButtonFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(ui::toQColor(ui::Highlight), QApplication::palette().color(QPalette::Highlight));
}

TEST(Colors, AWidgetsColourReadsBackAsTheValueGiven) {
    QPushButton button;
    QLabel label;
    QLineEdit edit;
    EXPECT_EQ(ui::backColor(&button), ui::ButtonFace);
    ui::setBackColor(&button, ui::PaleYellow);
    ui::setBackColor(&label, ui::DarkGrey);
    // A system colour has to read back as itself, not as the palette colour it resolves to.
    ui::setBackColor(&edit, ui::ButtonFace);
    ui::setForeColor(&label, ui::Yellow);
    EXPECT_EQ(ui::backColor(&button), ui::PaleYellow);
    EXPECT_EQ(button.palette().color(QPalette::Button), QColor(255, 255, 192));
    EXPECT_EQ(ui::backColor(&label), ui::DarkGrey);
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(128, 128, 128));
    // A label inside another widget shows its Window colour only with this flag on.
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(ui::backColor(&edit), ui::ButtonFace);
    EXPECT_EQ(ui::foreColor(&label), ui::Yellow);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 255, 0));
}

} // namespace
