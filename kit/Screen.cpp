#include "kit/Screen.h"

#include <algorithm>

namespace kit {

Screen::Screen(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0),
      owners_(static_cast<std::size_t>(width_) * height_, 0)
{
}

void Screen::SetOwner(const Rect& area, std::uint16_t owner)
{
    const Rect clipped = area.Intersect(Bounds());
    for (int y = clipped.top; y <= clipped.bottom; ++y) {
        std::fill_n(owners_.begin() + Index(clipped.left, y), clipped.Width(), owner);
    }
}

std::string Screen::ToHex(const Rect& area) const
{
    static const char digits[] = "0123456789ABCDEF";
    const Rect clipped = area.Intersect(Bounds());
    std::string text;
    for (int y = clipped.top; y <= clipped.bottom; ++y) {
        for (int x = clipped.left; x <= clipped.right; ++x) text += digits[Get(x, y) & 15];
        text += '\n';
    }
    return text;
}

}  // namespace kit
