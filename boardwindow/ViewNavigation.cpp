#include "boardwindow/ViewNavigation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "boardwindow/Redraw.h"
#include "boardwindow/ViewZoom.h"
#include "kit/Event.h"
#include "model/BoardBounds.h"
#include "model/ObjectList.h"
#include "view/Mapping.h"
#include "view/PointEntry.h"

namespace {

// trunc(pixels x extent / pixelSpan): the board units that `pixels` span with that extent,
// as point entry maps them.
int UnitsOver(int pixels, int extent, int pixelSpan)
{
    return static_cast<int>(static_cast<long>(pixels) * extent / pixelSpan);
}

// One zoom step about the pixel; false when the view stays as it was (a limit, or a view
// that maps no points).
bool ZoomStepAt(BoardView& view, int screenX, int screenY, bool in)
{
    const std::optional<BoardPoint> anchor = MapToBoard(view, screenX, screenY);
    const std::optional<ZoomExtents> extents = in ? ZoomedInExtents(view) : ZoomedOutExtents(view);
    if (!anchor || !extents) return false;
    const kit::Rect region = view.ViewRegion();
    int left = anchor->x - UnitsOver(screenX - region.left, extents->x, view.pixelWidth);
    int bottom = anchor->y - UnitsOver(view.pixelHeight - (screenY - region.top), extents->y, view.pixelHeight);
    if (!in) {
        left = KeptWithinLimit(left, extents->x, kBoardLimitX);
        bottom = KeptWithinLimit(bottom, extents->y, kBoardLimitY);
    }
    return SetMapping(view, left, bottom, extents->x, extents->y);
}

long CeilingOf(long numerator, long denominator)
{
    return (numerator + denominator - 1) / denominator;
}

void ShowArea(BoardView& view, int left, int bottom, int width, int height)
{
    if (SetMapping(view, left, bottom, width, height)) Redraw(&view);
}

}  // namespace

void ZoomAtPixel(BoardView& view, int screenX, int screenY, int notches)
{
    bool changed = false;
    for (int notch = 0; notch < std::abs(notches) && ZoomStepAt(view, screenX, screenY, notches > 0); ++notch) {
        changed = true;
    }
    if (changed) Redraw(&view);
}

// Only the direction moved in is held within its limit, so that a view that reaches past
// a limit across (a window enlarged) does not jump sideways when moved up.
void PanView(BoardView& view, int quartersAcross, int quartersUp)
{
    int left = view.originX;
    int bottom = view.originY;
    if (quartersAcross) left = KeptWithinLimit(left + quartersAcross * (view.extentX / 4), view.extentX, kBoardLimitX);
    if (quartersUp) bottom = KeptWithinLimit(bottom + quartersUp * (view.extentY / 4), view.extentY, kBoardLimitY);
    ShowArea(view, left, bottom, view.extentX, view.extentY);
}

// As many board units per pixel across as up. With `width` units over W pixels across, the
// view is ceil(width x H / W) units over H pixels up, of which the rows below the status
// strip show trunc(that x (H - strip) / H): enough for the box when width x (H - strip) is
// at least its height x W.
void ShowWholeBoard(BoardView& view)
{
    const long pixelsAcross = view.pixelWidth;
    const long pixelsUp = view.pixelHeight;
    if (pixelsAcross <= 0 || pixelsUp <= 0) return;
    const long pixelsBelowStrip = pixelsUp > kStatusStripHeight ? pixelsUp - kStatusStripHeight : pixelsUp;
    const std::optional<BoardBox> box = Board ? BoundsOf(*Board) : std::nullopt;
    if (!box) {
        ShowArea(view, 0, 0, BoardView::kNewExtent, BoardView::kNewExtent);
        return;
    }
    const long across = box->right - box->left;
    const long up = box->top - box->bottom;
    const ZoomExtents smallest = SmallestZoomExtents();
    const long width = std::min<long>({std::max({across, CeilingOf(up * pixelsAcross, pixelsBelowStrip),
                                                 long{smallest.x}, CeilingOf(smallest.y * pixelsAcross, pixelsUp)}),
                                       kBoardLimitX});
    const long height = std::min<long>(CeilingOf(width * pixelsUp, pixelsAcross), kBoardLimitY);
    const long shownUp = height * pixelsBelowStrip / pixelsUp;
    const int left = KeptWithinLimit(static_cast<int>(box->left - (width - across) / 2), static_cast<int>(width), kBoardLimitX);
    const int bottom = KeptWithinLimit(static_cast<int>(box->bottom - (shownUp - up) / 2), static_cast<int>(height), kBoardLimitY);
    ShowArea(view, left, bottom, static_cast<int>(width), static_cast<int>(height));
}

bool NavigationKey(BoardView& view, std::uint16_t rawCode)
{
    switch (rawCode) {
    case kit::keys::kLeft: PanView(view, -1, 0); return true;
    case kit::keys::kRight: PanView(view, 1, 0); return true;
    case kit::keys::kUp: PanView(view, 0, 1); return true;
    case kit::keys::kDown: PanView(view, 0, -1); return true;
    case kit::keys::kHome: ShowWholeBoard(view); return true;
    default: return false;
    }
}
