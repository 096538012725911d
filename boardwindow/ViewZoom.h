// The view operations of a board window's menu that change what part of the board a view
// shows: Zoom In halves the extents about the centre, Zoom Out doubles them within the
// board limits, Center puts a picked point in the middle. Each acts on the given view
// (the items pass the current view) and redraws it when the mapping changed.
#pragma once

#include <optional>

#include "view/BoardView.h"

// The board area that Zoom Out and Center keep the view inside.
inline constexpr int kBoardLimitX = 11000;
inline constexpr int kBoardLimitY = 8000;

// Refused (nothing changes) once half the extent would be less than the screen's largest
// pixel coordinate in either direction.
void ZoomIn(BoardView& view);
void ZoomOut(BoardView& view);

// The steps of the two zooms, for every way of zooming: the extents Zoom In gives (none
// where it refuses), and those Zoom Out gives (none for a view without an extent).
struct ZoomExtents {
    int x;
    int y;
};
std::optional<ZoomExtents> ZoomedInExtents(const BoardView& view);
// The smallest extents Zoom In leaves: the screen's largest pixel coordinates.
ZoomExtents SmallestZoomExtents();
std::optional<ZoomExtents> ZoomedOutExtents(const BoardView& view);

// Sets the view's origin and extents; true when they changed.
bool SetMapping(BoardView& view, int left, int bottom, int width, int height);

// An origin moved, as Center moves it, so that a span from it lies within 0 to `limit`:
// up from below 0 first, then back from beyond the limit.
int KeptWithinLimit(int origin, int span, int limit);

// Asks " Enter new center location." and takes one point; a cancel or a press outside
// the view region leaves the view as it was. Ends with " Ready." on the status line.
void CenterView(BoardView& view);

// Moves the view, its extents kept, so that (x, y) comes to its middle as far as the board
// limits let it; true when the origin changed. Nothing is redrawn.
bool MoveCentreTo(BoardView& view, int x, int y);
