/*
 * Implements the board-to-pixel mapping in two forms. The free functions read the view's region on
 * every call, while ViewMapping copies the region, origin and extents once and reuses them for
 * many points. Both use the same helpers (MulDiv, Difference, OutCode), so they yield the same
 * pixels and the same outside test. ViewMapping's constructor decides whether the reciprocal
 * dividers apply. ToScreen and Length then take either that path or MulDiv.
 */
#include "view/Mapping.h"

namespace {

// trunc(value x numerator / denominator), truncating toward zero. A 16-bit value times a
// span below 65536 (every view on a screen) fits 32 bits, where division is cheaper; the
// wider type keeps any other product safe.
int MulDiv(int value, int numerator, int denominator)
{
    // The bounds keep the product within int: 32767 x 65535 is 2147385345, just below 2^31.
    if (value >= -32768 && value <= 32767 && numerator >= -65535 && numerator <= 65535) {
        return value * numerator / denominator;
    }
    return static_cast<int>(static_cast<std::int64_t>(value) * numerator / denominator);
}

std::int16_t Difference(std::int16_t a, std::int16_t b)
{
    // Example: Difference(-32768, 1) wraps to 32767 instead of giving -32769.
    return static_cast<std::int16_t>(a - b);  // wraps like all board arithmetic
}

// One bit per edge of the visible board rectangle (origin to origin + extent) that the
// point lies beyond.
unsigned OutCode(int originX, int originY, int extentX, int extentY, int x, int y)
{
    // Bits 1, 2, 4 and 8 mean left of, below, right of and above the rectangle in board terms. A
    // point lying on an edge gets no bit.
    unsigned code = 0;
    if (x < originX) code |= 1;
    if (y < originY) code |= 2;
    if (x > originX + extentX) code |= 4;
    if (y > originY + extentY) code |= 8;
    return code;
}

unsigned OutCode(const BoardView& view, int x, int y)
{
    return OutCode(view.originX, view.originY, view.extentX, view.extentY, x, y);
}

}  // namespace

bool ViewMaps(const BoardView& view)
{
    const kit::Rect region = view.ViewRegion();
    // Checking both extents and both spans here is what lets MapToScreen and ScaleLength divide
    // without a zero test of their own.
    return view.extentX != 0 && view.extentY != 0 && region.right - region.left > 0 && region.bottom - region.top > 0;
}

kit::Point MapToScreen(const BoardView& view, std::int16_t x, std::int16_t y)
{
    const kit::Rect region = view.ViewRegion();
    // Screen y grows downward, so the scaled height is subtracted from the bottom. With top 0,
    // bottom 100, originY 0 and extentY 1000, board y 500 maps to 100 - 500 x 100 / 1000 = 50.
    return {region.left + MulDiv(Difference(x, view.originX), region.right - region.left, view.extentX),
            region.bottom - MulDiv(Difference(y, view.originY), region.bottom - region.top, view.extentY)};
}

int ScaleLength(const BoardView& view, std::int16_t length)
{
    const kit::Rect region = view.ViewRegion();
    return MulDiv(length, region.right - region.left, view.extentX);
}

bool SegmentOutside(const BoardView& view, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    // A shared bit puts both ends beyond one edge. A zero result does not prove the segment shows,
    // only that it may.
    return (OutCode(view, x1, y1) & OutCode(view, x2, y2)) != 0;
}

bool OutsideBoardRectangle(const BoardView& view, std::int16_t x, std::int16_t y)
{
    return OutCode(view, x, y) != 0;
}

std::optional<BoardPoint> MapToBoard(const BoardView& view, int screenX, int screenY)
{
    // This direction divides by the recorded pixel size rather than the span, hence its own zero
    // check.
    if (view.pixelWidth == 0 || view.pixelHeight == 0) return std::nullopt;
    const kit::Rect region = view.ViewRegion();
    const int across = MulDiv(screenX - region.left, view.extentX, view.pixelWidth);
    // Subtracting the row offset from pixelHeight turns the downward screen y into a count upward
    // from the bottom.
    const int up = MulDiv(view.pixelHeight - (screenY - region.top), view.extentY, view.pixelHeight);
    return BoardPoint{static_cast<std::int16_t>(view.originX + across), static_cast<std::int16_t>(view.originY + up)};
}

ViewMapping::ViewMapping(const BoardView& view)
    : maps_(ViewMaps(view)), left_(view.ViewRegion().left), bottom_(view.ViewRegion().bottom),
      spanX_(view.ViewRegion().right - view.ViewRegion().left), spanY_(view.ViewRegion().bottom - view.ViewRegion().top),
      originX_(view.originX), originY_(view.originY), extentX_(view.extentX), extentY_(view.extentY)
{
    // Divider is exact only for a positive divisor below 2^16 and a magnitude below 2^32. A 16-bit
    // difference times a span of at most 65535 stays below 2^32 (32768 x 65535 = 2147450880).
    fast_ = extentX_ > 0 && extentY_ > 0 && spanX_ >= 0 && spanX_ <= 65535 && spanY_ >= 0 && spanY_ <= 65535;
    if (!fast_) return;
    constexpr unsigned __int128 kScale = static_cast<unsigned __int128>(1) << 62;
    const auto reciprocal = [](int divisor) {
        // Rounding the reciprocal up keeps the truncated product from falling one short. For
        // divisor 3 it is ceil(2^62 / 3) = 1537228672809129302.
        return static_cast<std::uint64_t>((kScale + static_cast<unsigned>(divisor) - 1) / static_cast<unsigned>(divisor));
    };
    byExtentX_ = {reciprocal(extentX_)};
    byExtentY_ = {reciprocal(extentY_)};
}

int ViewMapping::Divider::Divide(std::int64_t value) const
{
    // Dividing the magnitude and restoring the sign afterward makes the quotient truncate toward
    // zero like MulDiv, rather than flooring negative values.
    const std::uint64_t size = static_cast<std::uint64_t>(value < 0 ? -value : value);
    const auto quotient = static_cast<std::int64_t>((static_cast<unsigned __int128>(size) * reciprocal) >> 62);
    return static_cast<int>(value < 0 ? -quotient : quotient);
}

kit::Point ViewMapping::ToScreen(std::int16_t x, std::int16_t y) const
{
    // The casts wrap the difference to 16 bits as Difference does, so both paths divide the same
    // value.
    const int acrossUnits = static_cast<std::int16_t>(x - originX_);
    const int upUnits = static_cast<std::int16_t>(y - originY_);
    if (!fast_) {
        return {left_ + MulDiv(acrossUnits, spanX_, extentX_), bottom_ - MulDiv(upUnits, spanY_, extentY_)};
    }
    return {left_ + byExtentX_.Divide(static_cast<std::int64_t>(acrossUnits) * spanX_),
            bottom_ - byExtentY_.Divide(static_cast<std::int64_t>(upUnits) * spanY_)};
}

int ViewMapping::Length(std::int16_t length) const
{
    if (!fast_) return MulDiv(length, spanX_, extentX_);
    return byExtentX_.Divide(static_cast<std::int64_t>(length) * spanX_);
}

bool ViewMapping::SegmentOutside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) const
{
    return (OutCode(originX_, originY_, extentX_, extentY_, x1, y1) &
            OutCode(originX_, originY_, extentX_, extentY_, x2, y2)) != 0;
}
