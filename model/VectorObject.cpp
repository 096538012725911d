/*
 * Keeps a segment, which moves, turns and boxes itself, and draws it as a plain line between its
 * two ends. No width is kept, so Reach grows the ends' box by nothing.
 */
#include "model/VectorObject.h"

#include "model/BoardWriter.h"
#include "view/Drawing.h"

VectorObject::VectorObject(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
    : BoardObject(ObjectKind::Vector), ends_{x1, y1, x2, y2}
{
}

void VectorObject::SetEnds(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    // Set as given, with no Wrap and no redraw.
    ends_ = {x1, y1, x2, y2};
}

void VectorObject::MoveBy(std::int16_t dx, std::int16_t dy)
{
    ends_.MoveBy(dx, dy);
}

void VectorObject::CopyBy(std::int16_t dx, std::int16_t dy)
{
    PlaceCopy(std::make_unique<VectorObject>(*this), dx, dy);
}

void VectorObject::Write(BoardSink& file) const
{
    WriteFormatted(file, "vector {\n");
    BoardObject::Write(file);
    WriteFormatted(file, "position %d %d %d %d\n", ends_.x1, ends_.y1, ends_.x2, ends_.y2);
    WriteFormatted(file, "}\n");
}

// The box is the hit rectangle: a slanted line is hit anywhere in the rectangle it spans.
BoardBox VectorObject::Bounds() const
{
    return ends_.Box();
}

BoardBox VectorObject::Reach() const
{
    // Grown by 0 units: the pixel margin that ShownArea adds to every reach covers a line one
    // pixel wide.
    return Grown(ends_.Box(), 0);
}

void VectorObject::Rotate(std::int16_t a, std::int16_t b)
{
    ends_.Rotate(a, b);
}

void VectorObject::DrawFigure(ObjectColour colour)
{
    DrawLine(CurrentView, ends_.x1, ends_.y1, ends_.x2, ends_.y2, colour, 0);
}
