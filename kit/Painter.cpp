#include "kit/Painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kit/Font8x14.h"
#include "kit/KeptMasks.h"
#include "kit/LineWalk.h"

namespace kit {

Painter::Painter(Screen& screen) : screen_(&screen), clip_(screen.Bounds()) {}

Painter::Painter(Screen& screen, const Rect& clip) : screen_(&screen), clip_(clip.Intersect(screen.Bounds())) {}

Painter::Painter(Screen& screen, const Rect& clip, std::uint16_t owner)
    : screen_(&screen), clip_(clip.Intersect(screen.Bounds())), owner_(owner), ownerOnly_(true)
{
    NoteClipOwnership();
}

void Painter::SetClip(const Rect& clip)
{
    clip_ = clip.Intersect(screen_->Bounds());
    if (ownerOnly_) NoteClipOwnership();
}

bool Painter::TestsOwners()
{
    if (!ownerOnly_) return false;
    if (screen_->OwnerVersion() != ownersSeen_) NoteClipOwnership();
    return !foreign_.Empty();
}

void Painter::NoteClipOwnership()
{
    foreign_ = screen_->ForeignBox(clip_, owner_);
    ownersSeen_ = screen_->OwnerVersion();
}

namespace {

// `count` (at least 1) bytes of `value` from `first`. Most spans of a board are a few
// pixels long: those are written in two overlapping stores instead of a library call.
void FillBytes(std::uint8_t* first, std::size_t count, std::uint8_t value)
{
    if (count >= 16) {
        std::memset(first, value, count);
        return;
    }
    const std::uint64_t pattern = 0x0101010101010101u * value;
    const auto storeBothEnds = [&](auto word) {
        std::memcpy(first, &word, sizeof word);
        std::memcpy(first + count - sizeof word, &word, sizeof word);
    };
    if (count >= 8) {
        storeBothEnds(pattern);
    } else if (count >= 4) {
        storeBothEnds(static_cast<std::uint32_t>(pattern));
    } else if (count >= 2) {
        storeBothEnds(static_cast<std::uint16_t>(pattern));
    } else {
        *first = value;
    }
}

// The line's walk by index into the screen's rows: `write` gets the index of each pixel.
template <typename Write>
void WalkIndices(std::ptrdiff_t index, int dx, int dy, int stepX, std::ptrdiff_t rowStep, Write write)
{
    WalkLine(dx, dy, [&] { write(index); }, [&] { index += stepX; }, [&] { index += rowStep; });
}

}  // namespace

// A line that misses the clip rectangle by its bounding box costs nothing; one wholly
// inside it (most lines of a board) is walked by index and written without a clip test
// per pixel, and without an owner test too when the painter needs none; any other line is
// walked pixel by pixel through Plot.
void Painter::Line(int x1, int y1, int x2, int y2, std::uint8_t colour)
{
    screen_->Touch();
    if (y1 == y2) {
        HorizontalLine(x1, x2, y1, colour);
        return;
    }
    const Rect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (!box.Overlaps(clip_)) return;
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    if (box.Intersect(clip_) != box) {
        int x = x1;
        int y = y1;
        WalkLine(dx, dy, [&] { Plot(x, y, colour); }, [&] { x += stepX; }, [&] { y += stepY; });
        return;
    }
    const int width = screen_->Width();
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(y1) * width + x1;
    std::uint8_t* pixels = screen_->Pixels();
    const std::uint8_t keep = KeptBits();
    if (!TestsOwners(box)) {
        WalkIndices(first, dx, dy, stepX, stepY * width,
                    [=](std::ptrdiff_t i) { pixels[i] = static_cast<std::uint8_t>((pixels[i] & keep) ^ colour); });
        return;
    }
    const std::uint16_t* owners = screen_->Owners();
    const std::uint16_t owner = owner_;
    WalkIndices(first, dx, dy, stepX, stepY * width, [=](std::ptrdiff_t i) {
        if (owners[i] == owner) pixels[i] = static_cast<std::uint8_t>((pixels[i] & keep) ^ colour);
    });
}

void Painter::HorizontalLine(int x1, int x2, int y, std::uint8_t colour)
{
    if (y < clip_.top || y > clip_.bottom) return;
    const int from = std::max(std::min(x1, x2), clip_.left);
    const int to = std::min(std::max(x1, x2), clip_.right);
    if (from > to) return;
    const std::size_t rowStart = static_cast<std::size_t>(y) * screen_->Width();
    std::uint8_t* row = screen_->Pixels() + rowStart;
    const std::uint8_t keep = KeptBits();
    if (!TestsOwners({from, y, to, y})) {
        if (mode_ == DrawMode::Copy) {
            FillBytes(row + from, static_cast<std::size_t>(to - from) + 1, colour);
            return;
        }
        for (int x = from; x <= to; ++x) row[x] = static_cast<std::uint8_t>((row[x] & keep) ^ colour);
        return;
    }
    const std::uint16_t* owners = screen_->Owners() + rowStart;
    for (int x = from; x <= to; ++x) {
        if (owners[x] == owner_) row[x] = static_cast<std::uint8_t>((row[x] & keep) ^ colour);
    }
}

namespace {

// Eight bits of a mask as eight bytes, 0xFF for each bit set, lowest bit first.
constexpr std::array<std::uint64_t, 256> kByteMasks = [] {
    std::array<std::uint64_t, 256> masks{};
    for (unsigned bits = 0; bits < 256; ++bits) {
        for (unsigned bit = 0; bit < 8; ++bit) {
            if (bits & (1u << bit)) masks[bits] |= std::uint64_t{0xFF} << (8 * bit);
        }
    }
    return masks;
}();

static_assert(std::endian::native == std::endian::little, "a pixel word's first byte is its lowest");

// Writes `colour` into the pixels of a row whose mask bits are set, eight pixels at a time:
// each word of pixels keeps its bytes outside the mask. With `nearEnd`, pixels from `end`
// on are not touched, so the screen's last words are written a byte at a time.
template <bool nearEnd>
void BlendRow(std::uint8_t* pixels, const std::uint8_t* end, std::uint64_t bits, std::uint64_t pattern)
{
    for (; bits != 0; bits >>= 8, pixels += 8) {
        const std::uint64_t mask = kByteMasks[bits & 0xFF];
        if (nearEnd && end - pixels < 8) {
            for (int at = 0; at < 8 && pixels + at < end; ++at) {
                if (bits & (1u << at)) pixels[at] = static_cast<std::uint8_t>(pattern);
            }
            continue;
        }
        std::uint64_t word;
        std::memcpy(&word, pixels, sizeof word);
        word = (word & ~mask) | (pattern & mask);
        std::memcpy(pixels, &word, sizeof word);
    }
}

template <bool nearEnd>
void BlendRows(std::uint8_t* first, std::size_t width, const std::uint8_t* end, const std::uint64_t* rows,
               int count, std::uint8_t colour)
{
    const std::uint64_t pattern = 0x0101010101010101u * colour;
    for (int row = 0; row < count; ++row, first += width) BlendRow<nearEnd>(first, end, rows[row], pattern);
}

}  // namespace

// A box inside the clip, for a painter that tests no owner, in copy mode, is blended
// straight into the screen's rows; any other is drawn as the spans of its rows.
void Painter::Mask(const Rect& box, const std::uint64_t* rows, std::uint8_t colour)
{
    screen_->Touch();
    if (!box.Overlaps(clip_)) return;
    if (mode_ == DrawMode::Copy && box.Intersect(clip_) == box && !TestsOwners(box)) {
        const std::size_t width = static_cast<std::size_t>(screen_->Width());
        const std::uint8_t* const end = screen_->Pixels() + width * static_cast<std::size_t>(screen_->Height());
        std::uint8_t* const first = screen_->Pixels() + static_cast<std::size_t>(box.top) * width + box.left;
        // A box whose last row has 64 pixels after its left side writes whole words only.
        if (end - (first + static_cast<std::size_t>(box.bottom - box.top) * width) >= 64) {
            BlendRows<false>(first, width, end, rows, box.Height(), colour);
        } else {
            BlendRows<true>(first, width, end, rows, box.Height(), colour);
        }
        return;
    }
    for (int y = box.top; y <= box.bottom; ++y) {
        for (std::uint64_t bits = rows[y - box.top]; bits != 0;) {
            const int first = std::countr_zero(bits);
            const int count = std::countr_one(bits >> first);
            HorizontalLine(box.left + first, box.left + first + count - 1, y, colour);
            if (first + count == 64) break;
            bits &= ~std::uint64_t{0} << (first + count);
        }
    }
}

void Painter::FillRect(const Rect& area, std::uint8_t colour)
{
    screen_->Touch();
    const Rect clipped = area.Intersect(clip_);
    // An area beside the clip leaves its left side right of its right side; drawn as a
    // span it would run backwards across the clip.
    if (clipped.Empty()) return;
    for (int y = clipped.top; y <= clipped.bottom; ++y) HorizontalLine(clipped.left, clipped.right, y, colour);
}

void Painter::FrameRect(const Rect& area, std::uint8_t colour)
{
    if (area.Empty()) return;
    HorizontalLine(area.left, area.right, area.top, colour);
    if (area.bottom != area.top) HorizontalLine(area.left, area.right, area.bottom, colour);
    for (int y = area.top + 1; y < area.bottom; ++y) {
        Plot(area.left, y, colour);
        if (area.right != area.left) Plot(area.right, y, colour);
    }
    screen_->Touch();
}

namespace {

// One quadrant (x >= 0, y >= 0) of the boundary of an ellipse centred on the origin,
// from the midpoint algorithm over both regions, into `quadrant` (reused between calls so
// that drawing a board's many pads allocates nothing).
void QuadrantBoundary(int rx, int ry, std::vector<Point>& quadrant, std::vector<Point>& scratch)
{
    quadrant.clear();
    if (rx == 0 || ry == 0) {
        for (int x = 0; x <= rx; ++x) quadrant.push_back({x, 0});
        for (int y = 1; y <= ry; ++y) quadrant.push_back({0, y});
        return;
    }
    const long long a2 = static_cast<long long>(rx) * rx;
    const long long b2 = static_cast<long long>(ry) * ry;
    long long x = 0;
    long long y = ry;
    long long d = 4 * b2 - 4 * a2 * ry + a2;  // scaled by 4 to stay in integers
    while (b2 * x <= a2 * y) {
        quadrant.push_back({static_cast<int>(x), static_cast<int>(y)});
        if (d >= 0) {
            --y;
            d -= 8 * a2 * y;
        }
        ++x;
        d += 4 * b2 * (2 * x + 1);
    }
    x = rx;
    y = 0;
    d = 4 * a2 - 4 * b2 * rx + b2;
    scratch.clear();
    while (a2 * y < b2 * x) {
        scratch.push_back({static_cast<int>(x), static_cast<int>(y)});
        if (d >= 0) {
            --x;
            d -= 8 * b2 * x;
        }
        ++y;
        d += 4 * a2 * (2 * y + 1);
    }
    quadrant.insert(quadrant.end(), scratch.rbegin(), scratch.rend());
}

// The whole boundary, mirrored from the quadrant, each pixel once, sorted by row.
void WholeBoundary(const std::vector<Point>& quadrant, std::vector<Point>& all)
{
    all.clear();
    for (const Point& p : quadrant) {
        all.push_back({p.x, p.y});
        if (p.x != 0) all.push_back({-p.x, p.y});
        if (p.y != 0) all.push_back({p.x, -p.y});
        if (p.x != 0 && p.y != 0) all.push_back({-p.x, -p.y});
    }
    std::sort(all.begin(), all.end(), [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    all.erase(std::unique(all.begin(), all.end()), all.end());
}

bool AngleWithin(Point offset, int startAngle, int endAngle)
{
    if (endAngle - startAngle >= 360) return true;
    double angle = std::atan2(-static_cast<double>(offset.y), static_cast<double>(offset.x)) * 180.0 / M_PI;
    if (angle < 0) angle += 360.0;
    const int from = ((startAngle % 360) + 360) % 360;
    const int to = from + (endAngle - startAngle);
    return (angle >= from && angle <= to) || (angle + 360.0 >= from && angle + 360.0 <= to);
}

// Each row's half width of a filled ellipse, from the centre row down (the rows above mirror
// them): the boundary's furthest point in the row, -1 for a row it has no point in.
void FillHalfWidths(int rx, int ry, std::vector<int>& halfWidth)
{
    thread_local std::vector<Point> quadrant;
    thread_local std::vector<Point> scratch;
    QuadrantBoundary(rx, ry, quadrant, scratch);
    halfWidth.assign(static_cast<std::size_t>(ry) + 1, -1);
    for (const Point& p : quadrant) halfWidth[p.y] = std::max(halfWidth[p.y], p.x);
}

// Filled ellipses whose box fits a mask row (63 pixels) are drawn from a mask, worked out
// the first time the radii are drawn and kept: a board's pads come in a few sizes, drawn
// over and over.
constexpr int kKeptRadius = 31;
constexpr int kKeptRadii = kKeptRadius + 1;

// The kept mask of a filled ellipse, good until the next one is kept.
const std::uint64_t* FilledEllipseRows(int rx, int ry)
{
    thread_local KeptMasks kept(kKeptRadii * kKeptRadii);
    return kept.RowsFor(static_cast<std::size_t>(rx * kKeptRadii + ry), [rx, ry](std::vector<std::uint64_t>& rows) {
        thread_local std::vector<int> halfWidth;
        FillHalfWidths(rx, ry, halfWidth);
        const std::size_t first = rows.size();
        rows.resize(first + 2 * static_cast<std::size_t>(ry) + 1, 0);
        std::uint64_t* mask = rows.data() + first + ry;
        for (int row = 0; row <= ry; ++row) {
            const int half = halfWidth[static_cast<std::size_t>(row)];
            if (half < 0) continue;
            const std::uint64_t span = ((std::uint64_t{1} << (2 * half + 1)) - 1) << (rx - half);
            mask[row] = span;
            mask[-row] = span;
        }
    });
}

}  // namespace

void Painter::Ellipse(int cx, int cy, int startAngle, int endAngle, int radiusX, int radiusY,
                      std::uint8_t colour, bool fill)
{
    screen_->Touch();
    radiusX = std::abs(radiusX);
    radiusY = std::abs(radiusY);
    const Rect box{cx - radiusX, cy - radiusY, cx + radiusX, cy + radiusY};
    if (!box.Overlaps(clip_)) return;
    if (fill) {
        // Each row is filled once, between its boundary points, which mirror each other.
        // The rows do not overlap, so a mask gives the same pixels in either mode.
        if (radiusX <= kKeptRadius && radiusY <= kKeptRadius) {
            Mask(box, FilledEllipseRows(radiusX, radiusY), colour);
            return;
        }
        thread_local std::vector<int> halfWidth;
        FillHalfWidths(radiusX, radiusY, halfWidth);
        for (int row = 0; row <= radiusY; ++row) {
            const int half = halfWidth[row];
            if (half < 0) continue;
            HorizontalLine(cx - half, cx + half, cy + row, colour);
            if (row != 0) HorizontalLine(cx - half, cx + half, cy - row, colour);
        }
        return;
    }
    thread_local std::vector<Point> quadrant;
    thread_local std::vector<Point> scratch;
    QuadrantBoundary(radiusX, radiusY, quadrant, scratch);
    WholeBoundary(quadrant, scratch);
    for (const Point& p : scratch) {
        if (AngleWithin(p, startAngle, endAngle)) Plot(cx + p.x, cy + p.y, colour);
    }
}

void Painter::Text(int x, int y, std::string_view text, std::uint8_t colour, bool hotkeys)
{
    screen_->Touch();
    bool underlineNext = false;
    for (const char c : text) {
        if (hotkeys && c == '~' && !underlineNext) {
            underlineNext = true;
            continue;
        }
        const Rect cell = Rect::FromSize(x, y, kCellWidth, kCellHeight);
        if (cell.Overlaps(clip_)) {
            const std::uint8_t* rows = Glyph8x14(static_cast<unsigned char>(c));
            for (int row = 0; row < kCellHeight; ++row) {
                for (int column = 0; column < kCellWidth; ++column) {
                    if (rows[row] & (0x80 >> column)) Plot(x + column, y + row, colour);
                }
            }
            if (underlineNext) HorizontalLine(x, x + kCellWidth - 1, y + kCellHeight - 1, colour);
        }
        underlineNext = false;
        x += kCellWidth;
    }
}

int Painter::TextWidth(std::string_view text, bool hotkeys)
{
    int count = 0;
    bool afterTilde = false;
    for (const char c : text) {
        if (hotkeys && c == '~' && !afterTilde) {
            afterTilde = true;
            continue;
        }
        afterTilde = false;
        ++count;
    }
    return count * kCellWidth;
}

}  // namespace kit
