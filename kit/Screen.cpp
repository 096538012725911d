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
    ++ownerVersion_;
    const Rect clipped = area.Intersect(Bounds());
    for (int y = clipped.top; y <= clipped.bottom; ++y) {
        std::fill_n(owners_.begin() + Index(clipped.left, y), clipped.Width(), owner);
    }
}

void Screen::ClearOwners()
{
    ++ownerVersion_;
    std::fill(owners_.begin(), owners_.end(), 0);
}

bool Screen::OwnsWhole(const Rect& area, std::uint16_t owner) const
{
    const Rect clipped = area.Intersect(Bounds());
    for (const OwnerAnswer& answer : answers_) {
        if (answer.ownerVersion == ownerVersion_ && answer.owner == owner && answer.area == clipped) {
            return answer.whole;
        }
    }
    const bool whole = ScanOwners(clipped, owner);
    answers_[nextAnswer_] = {clipped, owner, ownerVersion_, whole};
    nextAnswer_ = (nextAnswer_ + 1) % answers_.size();
    return whole;
}

bool Screen::ScanOwners(const Rect& area, std::uint16_t owner) const
{
    if (area.Empty()) return true;
    for (int y = area.top; y <= area.bottom; ++y) {
        const auto row = owners_.begin() + Index(area.left, y);
        if (std::any_of(row, row + area.Width(), [owner](std::uint16_t o) { return o != owner; })) return false;
    }
    return true;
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
