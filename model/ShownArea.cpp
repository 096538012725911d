#include "model/ShownArea.h"

#include <algorithm>
#include <cstdint>

#include "view/Mapping.h"

namespace {

// Pixels that figures reach beyond the mapped points of their reach, and that the
// mapping's truncation adds: a band at least one pixel wide, a point rounded toward the
// origin.
constexpr int kPixelMargin = 3;

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

std::int16_t Clamped(std::int64_t value)
{
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32768, 32767));
}

// The board offsets from the origin whose pixels (offset x span / extent, truncated) can
// fall within [low, high] pixels from the region's start, with the margin either side.
struct Offsets {
    std::int64_t low;
    std::int64_t high;
};

Offsets OffsetsFor(int lowPixel, int highPixel, int span, int extent)
{
    const std::int64_t margin = FloorDivide(static_cast<std::int64_t>(kPixelMargin) * extent, span) + 2;
    return {FloorDivide(static_cast<std::int64_t>(lowPixel - 1) * extent, span) - margin,
            -FloorDivide(-static_cast<std::int64_t>(highPixel + 1) * extent, span) + margin};
}

}  // namespace

BoardBox ShownArea::StretchedUpAndDown(const BoardBox& reach) const
{
    const long long half = std::max(reach.right - reach.left, reach.top - reach.bottom) / 2 + 1;
    const long long extra = (half * stretchNumerator + stretchDenominator - 1) / stretchDenominator;
    return {reach.left, Clamped(reach.bottom - extra), reach.right, Clamped(reach.top + extra)};
}

// Where this area's mapping does not wrap around, it meets a reach when the stretched reach
// meets `near`; `wider` then meets it too when its `near` holds this one and it stretches at
// least as much (or when its own mapping wraps the reach around).
bool ShownArea::MeetsNoMoreThan(const ShownArea& wider, const BoardBox& reaches) const
{
    if (!reaches.Within(unwrapped) || !near.Within(wider.near)) return false;
    return stretchNumerator * wider.stretchDenominator <= wider.stretchNumerator * stretchDenominator;
}

ShownArea AreaInClip(const BoardView& view)
{
    if (!ViewMaps(view) || view.extentX <= 0 || view.extentY <= 0) return {};
    const kit::Rect region = view.ViewRegion();
    // Figures are clipped to the clip region alone, which may reach beyond the view region.
    const kit::Rect clip = view.clipRegion;
    const int spanX = region.right - region.left;
    const int spanY = region.bottom - region.top;
    // Rows count down the screen and board y up it: row r lies (bottom - r) pixels up.
    const Offsets across = OffsetsFor(clip.left - region.left, clip.right - region.left, spanX, view.extentX);
    const Offsets up = OffsetsFor(region.bottom - clip.bottom, region.bottom - clip.top, spanY, view.extentY);
    ShownArea area;
    // (extentY / spanY) / (extentX / spanX) - 1, when above 0.
    const long long upTimesAcross = static_cast<long long>(view.extentY) * spanX;
    const long long acrossTimesUp = static_cast<long long>(view.extentX) * spanY;
    if (upTimesAcross > acrossTimesUp) {
        area.stretchNumerator = upTimesAcross - acrossTimesUp;
        area.stretchDenominator = acrossTimesUp;
    }
    area.unwrapped = {Clamped(view.originX - 32767), Clamped(view.originY - 32767), Clamped(view.originX + 32767),
                      Clamped(view.originY + 32767)};
    if (clip.Empty()) {
        area.near = {1, 1, 0, 0};  // meets nothing
        return area;
    }
    area.near = {Clamped(view.originX + across.low), Clamped(view.originY + up.low), Clamped(view.originX + across.high),
                 Clamped(view.originY + up.high)};
    return area;
}
