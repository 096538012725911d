/*
 * Keeps two bitmaps of the screen, one bit for each pixel and 64 to a word. settled_ holds the
 * pixels that no further write may change, and written_ holds the pixels the current figure has
 * written. Write and WriteSpan check settled_ and mark written_ through Note, which lists each
 * word it newly dirties in touched_. EndFigure folds only those words into settled_, so its cost
 * follows what the figure wrote, not the size of the screen.
 */
#include "kit/Coverage.h"

#include <algorithm>
#include <bit>

namespace kit {

namespace {

// The bits from `low` to `high` (0 to 63) of a word.
std::uint64_t BitsFrom(unsigned low, unsigned high)
{
    // When high is 63 the shift would be by 64, which is undefined for a 64-bit word, so that case
    // takes all ones; low 3 and high 5 give 0b111000.
    const std::uint64_t upTo = high == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (high + 1)) - 1;
    return upTo & (~std::uint64_t{0} << low);
}

}  // namespace

Coverage::Coverage(int width, int height, const Rect& open)
    : width_(width), height_(height),
      settled_((static_cast<std::size_t>(width) * height + 63) / 64, ~std::uint64_t{0}),
      written_(settled_.size(), 0)
{
    const Rect inside = open.Intersect({0, 0, width - 1, height - 1});
    if (inside.Empty()) return;
    // Open the rectangle's pixels, row by row.
    for (int y = inside.top; y <= inside.bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        const std::size_t first = row + inside.left;
        const std::size_t last = row + inside.right;
        // A row may cross words: width 100, row 1, columns 20 to 50 give indices 120 to 150, that
        // is bits 56 to 63 of word 1 and bits 0 to 22 of word 2.
        for (std::size_t word = first >> 6; word <= last >> 6; ++word) {
            const unsigned low = word == first >> 6 ? first & 63 : 0;
            const unsigned high = word == last >> 6 ? last & 63 : 63;
            settled_[word] &= ~BitsFrom(low, high);
        }
    }
}

void Coverage::WriteSpan(std::uint8_t* pixels, std::size_t first, std::size_t last, std::uint8_t colour)
{
    for (std::size_t word = first >> 6; word <= last >> 6; ++word) {
        const unsigned low = word == first >> 6 ? first & 63 : 0;
        const unsigned high = word == last >> 6 ? last & 63 : 63;
        const std::uint64_t span = BitsFrom(low, high);
        const std::uint64_t open = span & ~settled_[word];
        if (!open) continue;
        std::uint8_t* const base = pixels + (word << 6);
        // When no bit of the span is settled, the whole run is filled at once; otherwise each open
        // bit is written in turn, lowest first.
        if (open == span) {
            std::fill(base + low, base + high + 1, colour);
        } else {
            for (std::uint64_t left = open; left; left &= left - 1) base[std::countr_zero(left)] = colour;
        }
        // Writes go into written_ and not settled_, so the same figure can still write these
        // pixels again.
        Note(word, open);
    }
}

bool Coverage::AllSettled(std::size_t first, std::size_t last) const
{
    for (std::size_t word = first >> 6; word <= last >> 6; ++word) {
        const unsigned low = word == first >> 6 ? first & 63 : 0;
        const unsigned high = word == last >> 6 ? last & 63 : 63;
        const std::uint64_t span = BitsFrom(low, high);
        if ((settled_[word] & span) != span) return false;
    }
    return true;
}

bool Coverage::Covers(const Rect& area) const
{
    const Rect inside = area.Intersect({0, 0, width_ - 1, height_ - 1});
    for (int y = inside.top; y <= inside.bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width_;
        // Columns that lie wholly off the screen leave every row skipped, so such an area counts
        // as covered.
        if (inside.left <= inside.right && !AllSettled(row + inside.left, row + inside.right)) return false;
    }
    return true;
}

void Coverage::EndFigure()
{
    // Clearing each listed word keeps touched_ listing exactly the words of written_ that are not
    // zero.
    for (const std::uint32_t word : touched_) {
        settled_[word] |= written_[word];
        written_[word] = 0;
    }
    touched_.clear();
}

}  // namespace kit
