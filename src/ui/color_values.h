#pragma once

#include <QtGlobal>

// Colour values as the generator console has always written them: 0x00BBGGRR (blue in the high
// byte), or 0x80000000 + n for system colour n. Plain numbers, so that state that knows no
// window (the generator model) can hold them; ui/colors.h turns them into colours.
namespace ui {

using ColorValue = quint32;

constexpr ColorValue PaleYellow = 0xC0FFFF;
constexpr ColorValue LightGrey = 0xC0C0C0;
constexpr ColorValue DarkGrey = 0x808080;
constexpr ColorValue Yellow = 0x00FFFF;
constexpr ColorValue Black = 0x000000;
constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue LightBlue = 0xFFC0C0;

constexpr ColorValue SystemColor = 0x80000000;
constexpr ColorValue WindowBackground = SystemColor + 5;
constexpr ColorValue WindowText = SystemColor + 8;
constexpr ColorValue Highlight = SystemColor + 13;
constexpr ColorValue ButtonFace = SystemColor + 15;

constexpr ColorValue rgb(int red, int green, int blue) {
    return static_cast<ColorValue>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

} // namespace ui
