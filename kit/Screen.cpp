/*
 * Keeps a colour array and an owner array, each width by height, indexed row by row. SetOwner and
 * ClearOwners each add one to ownerVersion_, and ForeignBox only reuses an answer whose version
 * still matches. ForeignBox looks through a ring of four remembered answers first and scans the
 * owner rows only when none matches.
 */
#include "kit/Screen.h"

#include <algorithm>

namespace kit {

// Each side is at least 1, so Bounds is never empty and Index stays inside both arrays; every
// pixel starts with colour 0 and owner 0, the desktop.
Screen::Screen(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0),
      owners_(static_cast<std::size_t>(width_) * height_, 0)
{
}

void Screen::SetOwner(const Rect& area, std::uint16_t owner)
{
    // Raised before writing, so every answer in the ring stops matching.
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

Rect Screen::ForeignBox(const Rect& area, std::uint16_t owner) const
{
    const Rect clipped = area.Intersect(Bounds());
    for (const OwnerAnswer& answer : answers_) {
        if (answer.ownerVersion == ownerVersion_ && answer.owner == owner && answer.area == clipped) {
            return answer.foreign;
        }
    }
    const Rect foreign = ScanOwners(clipped, owner);
    // The ring overwrites its oldest entry: after slot 3, nextAnswer_ wraps back to 0.
    answers_[nextAnswer_] = {clipped, owner, ownerVersion_, foreign};
    nextAnswer_ = (nextAnswer_ + 1) % answers_.size();
    return foreign;
}

Rect Screen::ScanOwners(const Rect& area, std::uint16_t owner) const
{
    Rect foreign;
    if (area.Empty()) return foreign;
    const auto notOwned = [owner](std::uint16_t o) { return o != owner; };
    for (int y = area.top; y <= area.bottom; ++y) {
        const auto row = owners_.begin() + static_cast<std::ptrdiff_t>(Index(area.left, y));
        const auto end = row + area.Width();
        const auto first = std::find_if(row, end, notOwned);
        // A row that the owner holds entirely adds nothing to the box.
        if (first == end) continue;
        // Searching back from the row's end always stops at or before `first`, which is itself not
        // owned.
        const auto last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), notOwned);
        const int left = area.left + static_cast<int>(first - row);
        // base() of a reverse iterator points one past the element it names, hence the -1; e.g.
        // row from x 10 with foreign pixels at offsets 2 and 5 gives left 12, right 15.
        const int right = area.left + static_cast<int>(last.base() - row) - 1;
        foreign = foreign.Union({left, y, right, y});
    }
    return foreign;
}

std::string Screen::ToHex(const Rect& area) const
{
    static const char digits[] = "0123456789ABCDEF";
    const Rect clipped = area.Intersect(Bounds());
    std::string text;
    for (int y = clipped.top; y <= clipped.bottom; ++y) {
        // Only the low four bits of each colour index are written, one digit per pixel.
        for (int x = clipped.left; x <= clipped.right; ++x) text += digits[Get(x, y) & 15];
        text += '\n';
    }
    return text;
}

}  // namespace kit
