// Repainting a board view: the black background, every visible object of the Board, the
// grid dots and the status line, within a region of the view.
#pragma once

#include <optional>

#include "kit/Geometry.h"
#include "view/BoardView.h"

// Repaints `region` of the view (pixels), or the whole view when none is given. A region
// whose left and top are both -1 means nothing to draw. Either way the view's clip region
// is the whole view region again afterwards. The mouse pointer shows the hourglass while
// the picture is drawn.
void Redraw(BoardView* view, std::optional<kit::Rect> region = std::nullopt);

// White dots at the grid points strictly inside the visible board rectangle, clipped to
// the view's clip region; none when more than 40 grid steps lie across the view.
void DrawGrid(BoardView& view);

// Copies the view's current layer and visible layers into the model's globals, which new
// objects, drawing and selection read.
void ShareLayers(const BoardView& view);
