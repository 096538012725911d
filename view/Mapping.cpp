#include "view/Mapping.h"

namespace {

// trunc(value x numerator / denominator), truncating toward zero. A 16-bit value times a
// span below 65536 (every view on a screen) fits 32 bits, where division is cheaper; the
// wider type keeps any other product safe.
int MulDiv(int value, int numerator, int denominator)
{
    if (value >= -32768 && value <= 32767 && numerator >= -65535 && numerator <= 65535) {
        return value * numerator / denominator;
    }
    return static_cast<int>(static_cast<std::int64_t>(value) * numerator / denominator);
}

std::int16_t Difference(std::int16_t a, std::int16_t b)
{
    return static_cast<std::int16_t>(a - b);  // wraps like all board arithmetic
}

// One bit per edge of the visible board rectangle that the point lies beyond.
unsigned OutCode(const BoardView& view, int x, int y)
{
    unsigned code = 0;
    if (x < view.originX) code |= 1;
    if (y < view.originY) code |= 2;
    if (x > view.originX + view.extentX) code |= 4;
    if (y > view.originY + view.extentY) code |= 8;
    return code;
}

}  // namespace

bool ViewMaps(const BoardView& view)
{
    const kit::Rect region = view.ViewRegion();
    return view.extentX != 0 && view.extentY != 0 && region.right - region.left > 0 && region.bottom - region.top > 0;
}

kit::Point MapToScreen(const BoardView& view, std::int16_t x, std::int16_t y)
{
    const kit::Rect region = view.ViewRegion();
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
    return (OutCode(view, x1, y1) & OutCode(view, x2, y2)) != 0;
}

bool OutsideBoardRectangle(const BoardView& view, std::int16_t x, std::int16_t y)
{
    return OutCode(view, x, y) != 0;
}

std::optional<BoardPoint> MapToBoard(const BoardView& view, int screenX, int screenY)
{
    if (view.pixelWidth == 0 || view.pixelHeight == 0) return std::nullopt;
    const kit::Rect region = view.ViewRegion();
    const int across = MulDiv(screenX - region.left, view.extentX, view.pixelWidth);
    const int up = MulDiv(view.pixelHeight - (screenY - region.top), view.extentY, view.pixelHeight);
    return BoardPoint{static_cast<std::int16_t>(view.originX + across), static_cast<std::int16_t>(view.originY + up)};
}
