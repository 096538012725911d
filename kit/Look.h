// How the window system looks: its colours and sizes, in one place. A grey, raised 3-D
// look on a cyan desktop; the front window's title bar is blue, the others dark grey.
#pragma once

#include <cstdint>

#include "kit/Geometry.h"
#include "kit/Painter.h"
#include "kit/Palette.h"

namespace kit::look {

constexpr int kCellWidth = Painter::kCellWidth;
constexpr int kCellHeight = Painter::kCellHeight;

constexpr int kBorderWidth = 3;
constexpr int kTitleHeight = 16;
constexpr int kTitleButtonWidth = 14;
constexpr int kMinimizedWidthCells = 20;

constexpr std::uint8_t kDesktop = Cyan;
constexpr std::uint8_t kFace = LightGrey;
constexpr std::uint8_t kLight = White;
constexpr std::uint8_t kShadow = DarkGrey;
constexpr std::uint8_t kDark = Black;
constexpr std::uint8_t kText = Black;
constexpr std::uint8_t kDisabledText = DarkGrey;
constexpr std::uint8_t kHotkey = Red;
constexpr std::uint8_t kActiveTitle = Blue;
constexpr std::uint8_t kInactiveTitle = DarkGrey;
constexpr std::uint8_t kTitleText = White;
constexpr std::uint8_t kFieldBackground = White;
constexpr std::uint8_t kFieldText = Black;
constexpr std::uint8_t kSelectionBackground = Blue;
constexpr std::uint8_t kSelectionText = White;
constexpr std::uint8_t kFocus = Black;

// A raised (buttons, windows) or sunken (fields, lists) edge, one pixel on each side.
inline void Bevel(Painter& painter, const Rect& r, bool raised)
{
    const std::uint8_t topLeft = raised ? kLight : kShadow;
    const std::uint8_t bottomRight = raised ? kShadow : kLight;
    painter.HorizontalLine(r.left, r.right, r.top, topLeft);
    painter.Line(r.left, r.top, r.left, r.bottom, topLeft);
    painter.HorizontalLine(r.left, r.right, r.bottom, bottomRight);
    painter.Line(r.right, r.top + 1, r.right, r.bottom, bottomRight);
}

// A dotted frame around the object that has the keyboard focus.
inline void FocusFrame(Painter& painter, const Rect& r)
{
    for (int x = r.left; x <= r.right; x += 2) {
        painter.Plot(x, r.top, kFocus);
        painter.Plot(x, r.bottom, kFocus);
    }
    for (int y = r.top; y <= r.bottom; y += 2) {
        painter.Plot(r.left, y, kFocus);
        painter.Plot(r.right, y, kFocus);
    }
}

}  // namespace kit::look
