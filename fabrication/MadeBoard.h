// The board as a house makes it, worked out from the board as it is drawn and a layer stack:
// the figures of each layer at their absolute places, and the holes drilled through it.
//
//  - Lines, traces and text strokes stay on their own layer; texts on the outline layer are
//    left out, since whatever lies on the board's profile is cut as its edge.
//  - A plated pad is made on every copper layer of the stack, whichever layer it was drawn
//    on, and drilled once: plated pads that share a centre are one hole through the board,
//    with the largest of their pads and the largest of their holes. On a documentation layer
//    the pad also stays as it was drawn.
//  - A surface pad is made on its own layer only (never on the outline) and never drilled.
//  - A non-plated hole is drilled once at its centre, the largest where several meet; where a
//    plated pad shares the centre, the one hole there is the plated one.
//  - Markers and conics make nothing; layers outside 0 to 15 are never made.
//
// Every figure a board-wide tool needs (the fabrication files, a design-rule check) can be
// read from here; the widths of lines and text strokes on film are the writer's choice.
#pragma once

#include <map>
#include <vector>

#include "fabrication/LayerStack.h"
#include "view/TextStrokes.h"

class ObjectList;

enum class StrokeKind { Line, Trace, Text };

// A straight stroke: a line, which has no width of its own; a trace of width `size`; or a
// stroke of a text of size `size`.
struct Stroke {
    StrokeKind kind = StrokeKind::Line;
    StrokePoint from;
    StrokePoint to;
    int size = 0;
};

// A round pad: copper of `outer` diameter around a hole of `hole` diameter (0: a surface pad).
struct Pad {
    StrokePoint centre;
    int outer = 0;
    int hole = 0;
};

struct Hole {
    StrokePoint centre;
    int diameter = 0;
};

struct LayerFigures {
    std::vector<Stroke> strokes;
    std::vector<Pad> pads;  // a copper layer's include every through pad
    bool Empty() const { return strokes.empty() && pads.empty(); }
};

struct MadeBoard {
    LayerStack stack;
    std::map<int, LayerFigures> layers;  // the layers that have figures
    std::vector<Pad> throughPads;        // one a plated hole: every copper layer has it
    std::vector<Hole> nonPlatedHoles;

    // No figures for a layer that has none.
    const LayerFigures& FiguresOf(int layer) const;
    // The hole of every through pad.
    std::vector<Hole> PlatedHoles() const;
};

MadeBoard MakeBoard(const ObjectList& board, const LayerStack& stack);
