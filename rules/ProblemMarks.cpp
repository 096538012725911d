/*
 * Draws one problem's mark in screen pixels over a board view. The board place is rounded and
 * clamped to 16-bit board coordinates and then mapped to the screen. A yellow ring and cross are
 * drawn first, and the current problem adds a white ring and ticks on top.
 */
#include "rules/ProblemMarks.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "kit/Painter.h"
#include "kit/Palette.h"
#include "view/Mapping.h"

namespace {

constexpr int kTickLength = 5;  // pixels beyond the current problem's ring

// The value is rounded, then clamped to the int16 range, so a place far off the board lands at the
// limit instead of wrapping.
std::int16_t BoardCoordinate(double value)
{
    return static_cast<std::int16_t>(std::clamp<double>(std::lround(value), SHRT_MIN, SHRT_MAX));
}

}  // namespace

void DrawProblemMark(BoardView& view, const kit::Rect& clip, StrokePoint place, MarkStyle style)
{
    // Nothing is drawn when the view has no mapping.
    if (!ViewMaps(view)) return;
    const kit::Point centre = MapToScreen(view, BoardCoordinate(place.x), BoardCoordinate(place.y));
    kit::Painter painter = view.MakeViewPainter(clip.Intersect(view.ViewRegion()));
    painter.Ellipse(centre.x, centre.y, 0, 360, kMarkRadius, kMarkRadius, kit::Yellow, false);
    // A radius of 6 gives an arm of 3, so the cross spans 7 pixels inside the ring.
    const int arm = kMarkRadius / 2;
    painter.Line(centre.x - arm, centre.y - arm, centre.x + arm, centre.y + arm, kit::Yellow);
    painter.Line(centre.x - arm, centre.y + arm, centre.x + arm, centre.y - arm, kit::Yellow);
    if (style == MarkStyle::Plain) return;
    const int r = kCurrentMarkRadius;
    painter.Ellipse(centre.x, centre.y, 0, 360, r, r, kit::White, false);
    // Ticks start one pixel outside the white ring: with r of 10 the left tick runs from x-15 to
    // x-11.
    painter.Line(centre.x - r - kTickLength, centre.y, centre.x - r - 1, centre.y, kit::White);
    painter.Line(centre.x + r + 1, centre.y, centre.x + r + kTickLength, centre.y, kit::White);
    painter.Line(centre.x, centre.y - r - kTickLength, centre.x, centre.y - r - 1, kit::White);
    painter.Line(centre.x, centre.y + r + 1, centre.x, centre.y + r + kTickLength, kit::White);
}
