/*
 * Holds the mapping arithmetic behind the zoom, pan and centre operations. SetMapping stores an
 * origin and extents and reports whether they changed. ZoomedInExtents and ZoomedOutExtents give
 * the next extents within the screen-size minimum and the board limits. KeptWithinLimit pushes an
 * origin back inside a limit. ZoomIn, ZoomOut and CenterView act on a view and repaint it, and
 * MoveCentreTo only moves its origin.
 */
#include "boardwindow/ViewZoom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "boardwindow/Redraw.h"
#include "kit/Screen.h"
#include "view/PointEntry.h"

namespace {

// Truncation toward zero of a single-precision value, kept within an int so that extreme
// proportions never convert out of range.
int Truncate(float value)
{
    constexpr float kLimit = static_cast<float>(1 << 30);
    // NaN would make the clamp and the conversion meaningless, so it maps to 0.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

bool SetMapping(BoardView& view, int left, int bottom, int width, int height)
{
    // Compared before the narrowing stores, so callers can repaint only when something changed.
    const bool same = view.originX == left && view.originY == bottom && view.extentX == width && view.extentY == height;
    view.originX = static_cast<std::int16_t>(left);
    view.originY = static_cast<std::int16_t>(bottom);
    view.extentX = static_cast<std::int16_t>(width);
    view.extentY = static_cast<std::int16_t>(height);
    return !same;
}

std::optional<ZoomExtents> ZoomedInExtents(const BoardView& view)
{
    // Integer halves: extents 1000 × 751 give 500 × 375.
    const int w = view.extentX / 2;
    const int h = view.extentY / 2;
    if (w < SmallestZoomExtents().x || h < SmallestZoomExtents().y) return std::nullopt;
    return ZoomExtents{w, h};
}

ZoomExtents SmallestZoomExtents()
{
    // The kit's getmaxx and getmaxy values, so a zoomed-in view never spans fewer board units than
    // these.
    return {kit::getmaxx(), kit::getmaxy()};
}

// The view doubles, its half sizes limited to the board's; r keeps the height-to-width
// ratio where a limit cuts one side.
std::optional<ZoomExtents> ZoomedOutExtents(const BoardView& view)
{
    // Non-positive extents cannot double, and rejecting them also keeps r finite.
    if (view.extentX <= 0 || view.extentY <= 0) return std::nullopt;
    const float r = static_cast<float>(view.extentY) / static_cast<float>(view.extentX);
    // hx and hy are the halves of the result, so they start as the current extents.
    int hx = view.extentX;
    int hy = view.extentY;
    if (hx > kBoardLimitX / 2) {
        hx = kBoardLimitX / 2;
        // The height follows the cut width by r, so the proportions stay as they were.
        hy = Truncate(kBoardLimitX / 2 * r);
    }
    if (hy > kBoardLimitY / 2) {
        hy = kBoardLimitY / 2;
        hx = Truncate(kBoardLimitY / 2 / r);
    }
    return ZoomExtents{2 * hx, 2 * hy};
}

int KeptWithinLimit(int origin, int span, int limit)
{
    if (origin < 0) origin = 0;
    // Applied after the lower bound, so a span wider than the limit ends with a negative origin.
    // Origin 950 with span 100 and limit 1000 becomes 900.
    if (origin + span > limit) origin = limit - span;
    return origin;
}

void ZoomIn(BoardView& view)
{
    const std::optional<ZoomExtents> half = ZoomedInExtents(view);
    if (!half) return;
    const int cx = view.originX + view.extentX / 2;
    const int cy = view.originY + view.extentY / 2;
    // The centre stays put: origin 0 with extent 1000 has centre 500, and a half extent of 500
    // gives left 250.
    SetMapping(view, cx - half->x / 2, cy - half->y / 2, half->x, half->y);
    Redraw(&view);
}

// The view doubles about its centre, then it is pushed back inside the board limits.
void ZoomOut(BoardView& view)
{
    const std::optional<ZoomExtents> doubled = ZoomedOutExtents(view);
    if (!doubled) return;
    const float r = static_cast<float>(view.extentY) / static_cast<float>(view.extentX);
    const int hx = doubled->x / 2;
    const int hy = doubled->y / 2;
    const int cx = view.originX + view.extentX / 2;
    const int cy = view.originY + view.extentY / 2;
    int left = cx - hx;
    int right = cx + hx;
    int bottom = cy - hy;
    int top = cy + hy;
    // Origin 100 with extent 400 gives hx 400 and centre 300. Left would be -100, so the view
    // shifts to 0..800.
    if (left < 0) {
        left = 0;
        right = 2 * hx;
    }
    if (bottom < 0) {
        bottom = 0;
        top = 2 * hy;
    }
    if (right > kBoardLimitX) {
        right = kBoardLimitX;
        left = kBoardLimitX - 2 * hx;
        top = Truncate(kBoardLimitX * r);
        bottom = top - 2 * hy;
    }
    if (top > kBoardLimitY) {
        top = kBoardLimitY;
        bottom = kBoardLimitY - 2 * hy;
        right = Truncate(kBoardLimitY / r);
        left = right - 2 * hx;
    }
    SetMapping(view, left, bottom, 2 * hx, 2 * hy);
    Redraw(&view);
}

void CenterView(BoardView& view)
{
    StatusLine(&view, " Enter new center location.");
    const PickedPoint centre = WaitForPress(&view);
    // A cancelled wait, a press outside the view, or a centre that leaves the origin unchanged
    // repaints nothing.
    if (!centre.Cancelled() && view.ViewRegion().Contains(centre.screenX, centre.screenY) &&
        MoveCentreTo(view, centre.x, centre.y)) {
        Redraw(&view);
    }
    // The prompt is replaced whether or not the view moved.
    StatusLine(&view, " Ready.");
}

bool MoveCentreTo(BoardView& view, int x, int y)
{
    const int hw = view.extentX / 2;
    const int hh = view.extentY / 2;
    // Uses twice the halved extents, so with an odd extent the span clamped here is one unit
    // short. The extents themselves are left untouched.
    const int left = KeptWithinLimit(x - hw, 2 * hw, kBoardLimitX);
    const int bottom = KeptWithinLimit(y - hh, 2 * hh, kBoardLimitY);
    if (left == view.originX && bottom == view.originY) return false;
    view.originX = static_cast<std::int16_t>(left);
    view.originY = static_cast<std::int16_t>(bottom);
    return true;
}
