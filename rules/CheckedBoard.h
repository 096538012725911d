// The board as the rules read it: the made board (fabrication/MadeBoard.h) turned into
// exact figures, layer by layer, with the nets worked out once for every rule.
//
//  - Copper: on each copper layer of the stack, every trace, line and text stroke as a
//    capsule of its made width, and every pad as a disc. A plated pad's copper reaches at
//    least to its hole's wall, which its plating covers.
//  - The outline: the board profile's lines and traces, as lines of no width (the cut runs
//    along their middle).
//  - Each legend with the pads of its side's copper: the top legend over the top copper,
//    the bottom legend over the bottom copper.
//  - The holes, plated and non-plated, each drilled once.
#pragma once

#include <cstddef>
#include <vector>

#include "fabrication/MadeBoard.h"
#include "rules/BoxGrid.h"
#include "rules/Connectivity.h"
#include "rules/DesignRules.h"
#include "rules/ExactGeometry.h"

class ObjectList;

// A figure of copper on one layer. Its element is the piece of copper it belongs to for the
// nets: its own, except that a plated pad is one element on every copper layer.
struct CopperPiece {
    Capsule shape;
    std::size_t element = 0;
};

struct CopperLayer {
    int layer = 0;
    std::vector<CopperPiece> pieces;
    std::vector<FineBox> boxes;  // the pieces', in the same order
};

struct LegendSide {
    int layer = 0;
    std::vector<Capsule> strokes;  // as printed
    std::vector<Capsule> pads;     // the copper pads of the side
};

struct DrilledHole {
    FinePoint centre;
    std::int64_t radius = 0;
    double diameter = 0;  // board units
};

struct CheckedBoard {
    MadeBoard made;
    DesignRules rules;
    std::vector<CopperLayer> copper;  // the stack's copper layers, from the top down
    std::vector<Capsule> outline;
    std::vector<LegendSide> legends;
    std::vector<DrilledHole> holes;
    Connectivity nets;  // of the copper pieces' elements
};

CheckedBoard PrepareBoard(const ObjectList& board, const LayerStack& stack, const DesignRules& rules);

// The diameter of a pad's copper: its outer diameter, or its hole's where that is larger.
int CopperDiameter(const Pad& pad);
