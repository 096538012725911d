// Moving about the board on the mouse wheel and keys, beside the window menu's items:
//
//   - the wheel zooms the view under the pointer, a notch turned away from the user one
//     Zoom In step, toward the user one Zoom Out step, with their limits; the board point
//     under the pointer stays under it, unless the board limits hold the view back when it
//     grows (as they hold Zoom Out);
//   - the arrow keys move the current view a quarter of its width or height over the
//     board in their direction, kept within the board limits as Center keeps it;
//   - Home shows the whole board in the current view: the smallest view, with as many
//     board units per pixel across as up, whose part below the status line holds the box
//     of every object, centred there; no smaller than Zoom In goes, no larger than the
//     board limits, and kept within them. An empty board shows what a new view shows.
//
// Each repaints the view only when its mapping changed. A command waiting for a point goes
// on: what it shows over the view (its rubber band, the objects it highlighted) is drawn
// again through the new mapping.
#pragma once

#include <cstdint>

#include "view/BoardView.h"

void ZoomAtPixel(BoardView& view, int screenX, int screenY, int notches);

// Moves the view by quarters of its extents (positive: right and up).
void PanView(BoardView& view, int quartersAcross, int quartersUp);

void ShowWholeBoard(BoardView& view);

// The arrow keys and Home on the view; false for any other key.
bool NavigationKey(BoardView& view, std::uint16_t rawCode);
