// A walk over a board's figures at their absolute places, as they are drawn, for the
// fabrication outputs and the board as it is made (MadeBoard.h).
//
// Component members are stored where they lie on the board (moving a component moves its
// members), so the walk reaches them through the member lists at any depth and gives them
// as they are. Each object is given as the figure of its kind; conics, which are never
// drawn, are left out. Objects come in list order, members where their component stands.
#pragma once

#include <cstdint>

#include "view/TextStrokes.h"

class ObjectList;

class FigureVisitor {
public:
    virtual ~FigureVisitor() = default;

    // A vector: a line without a width.
    virtual void Line(int layer, StrokePoint from, StrokePoint to) = 0;
    // A trace: a band of `width` with round ends.
    virtual void Trace(int layer, StrokePoint from, StrokePoint to, int width) = 0;
    // A pad: a disc of `outer` diameter with a hole of `inner` diameter (none when 0 or less:
    // a surface pad; otherwise a plated pad, PinKinds.h).
    virtual void Pad(int layer, StrokePoint centre, int outer, int inner) = 0;
    // A hole (all three diameters equal): no copper, a hole of `diameter`.
    virtual void Hole(int layer, StrokePoint centre, int diameter) = 0;
    // A marker (outer and second diameter 0): a connection point, drawn as a small cross.
    virtual void Marker(int layer, StrokePoint centre) = 0;
    // One stroke of a text of the given size.
    virtual void TextStroke(int layer, StrokePoint from, StrokePoint to, int size) = 0;
};

// Hands every figure of the list, component members at any depth included, to the visitor.
void VisitFigures(const ObjectList& list, FigureVisitor& visitor);

// Whether the mask shows the layer as a board view would: bit n shows layer n for layers 0
// to 7, bit 7 every layer above 7; negative layers are never shown.
bool MaskShowsLayer(std::uint16_t mask, int layer);

// The half-length of each arm of a marker's cross, in board units.
inline constexpr int kMarkerArm = 25;
