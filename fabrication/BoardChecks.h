// What keeps a made board from being what its drawing means: no copper, no outline, an
// outline that does not close, pads with no copper left around their hole.
#pragma once

#include <optional>
#include <vector>

#include "fabrication/MadeBoard.h"

// Whether any copper layer of the stack has a figure (a through pad counts).
bool HasCopper(const MadeBoard& made);

// The lines and traces of the outline layer (its texts are no cut); none without one.
std::vector<Stroke> OutlineStrokes(const MadeBoard& made);

// Whether the outline layer has a line or a trace.
bool HasOutline(const MadeBoard& made);

// The points where the outline does not close: the end of a line that no other line's end
// meets. Lines of no length are passed over. From left to right, then from bottom to top;
// none for a closed outline (any number of closed loops, a cut-out inside the board
// included) and for no outline.
std::vector<StrokePoint> OpenOutlineEnds(const MadeBoard& made);

// The through pads whose copper is no wider than their hole: drilled, nothing is left of
// the pad.
std::vector<Pad> RinglessPads(const MadeBoard& made);

struct OutlineBox {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

// The box of the outline's line ends (the board's size); none without an outline.
std::optional<OutlineBox> BoxOfOutline(const MadeBoard& made);
