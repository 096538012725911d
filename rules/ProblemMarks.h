// The mark of a problem over a board view: a yellow ring with a cross at its place, the same size in
// pixels at every zoom so that it shows on a whole board as well as close up. The current
// problem (the one the editor steps to) has a white ring and four ticks around it besides.
// Yellow is no layer's colour, so a mark never hides among the board's figures.
#pragma once

#include "kit/Geometry.h"
#include "view/BoardView.h"
#include "view/TextStrokes.h"

enum class MarkStyle { Plain, Current };

inline constexpr int kMarkRadius = 6;          // pixels
inline constexpr int kCurrentMarkRadius = 10;  // pixels

// Draws the mark in copy mode, within `clip` and the view's region.
void DrawProblemMark(BoardView& view, const kit::Rect& clip, StrokePoint place, MarkStyle style);
