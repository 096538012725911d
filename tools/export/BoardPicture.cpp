/*
 * Fits a view window around a board and draws the board into an off-screen picture. FitView
 * derives the window from the list's bounds. DrawBoardPicture sets the global CurrentView and
 * VisibleLayers to a view on the picture while the list's DrawAll and the `over` callback run,
 * then puts the previous ones back.
 */
#include "tools/export/BoardPicture.h"

#include <algorithm>
#include <climits>

#include "model/BoardBounds.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "view/BoardView.h"

namespace {

std::int16_t ClampToBoard(long value)
{
    return static_cast<std::int16_t>(std::clamp<long>(value, SHRT_MIN, SHRT_MAX));
}

}  // namespace

ViewWindow FitView(const ObjectList& list, int width, int height)
{
    const std::optional<BoardBox> box = BoundsOf(list);
    // An empty list has no bounds and gets the default window.
    if (!box) return {};
    const long spanX = std::max<long>(box->right - box->left, 1);
    const long spanY = std::max<long>(box->top - box->bottom, 1);
    // Example: a board 1000 by 400 gets a margin of 1000/20 + 10 = 60, so extents of 1120 by 520.
    const long margin = std::max(spanX, spanY) / 20 + 10;
    const long pixelsX = std::max(width - 1, 1);
    const long pixelsY = std::max(height - 1, 1);
    // Square pixels: the same number of board units per pixel across and up.
    long extentX = spanX + 2 * margin;
    long extentY = spanY + 2 * margin;
    // Units per pixel are compared by cross-multiplying, and the short side grows, rounding up.
    // For 640x480 (639 by 479 pixel steps), 1120*479 is not below 520*639, so extentY becomes
    // ceil(1120*479/639) = 840.
    if (extentX * pixelsY < extentY * pixelsX) {
        extentX = (extentY * pixelsX + pixelsY - 1) / pixelsY;
    } else {
        extentY = (extentX * pixelsY + pixelsX - 1) / pixelsX;
    }
    extentX = std::min(extentX, long{SHRT_MAX});
    extentY = std::min(extentY, long{SHRT_MAX});
    const long centreX = (long{box->left} + box->right) / 2;
    const long centreY = (long{box->bottom} + box->top) / 2;
    return {ClampToBoard(centreX - extentX / 2), ClampToBoard(centreY - extentY / 2),
            static_cast<std::int16_t>(extentX), static_cast<std::int16_t>(extentY)};
}

void DrawBoardPicture(ObjectList& list, const ViewWindow& window, std::uint16_t layers, kit::Screen& picture,
                      const std::function<void(BoardView&)>& over)
{
    BoardView view(picture, picture.Bounds());
    view.originX = window.originX;
    view.originY = window.originY;
    view.extentX = window.extentX;
    view.extentY = window.extentY;
    view.visibleLayers = layers;
    view.clipRegion = picture.Bounds();

    // The previous globals are kept so that a caller's own view is in force again afterwards.
    BoardView* previousView = CurrentView;
    const std::uint16_t previousLayers = VisibleLayers;
    CurrentView = &view;
    VisibleLayers = layers;
    list.DrawAll();
    if (over) over(view);
    VisibleLayers = previousLayers;
    CurrentView = previousView;
}
