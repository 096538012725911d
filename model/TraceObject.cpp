/*
 * Keeps a segment and a width. The segment moves, turns and boxes itself, while the width, taken
 * from the settings on creation and on ApplySettings, is used by drawing, Reach and Write.
 */
#include "model/TraceObject.h"

#include "settings/Settings.h"
#include "model/BoardWriter.h"
#include "view/Drawing.h"

TraceObject::TraceObject(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
    : BoardObject(ObjectKind::Trace), ends_{x1, y1, x2, y2}, width_(settings.traceWidth)
{
}

void TraceObject::SetEnds(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    ends_ = {x1, y1, x2, y2};
}

// The centre line first, then the whole band.
void TraceObject::Erase()
{
    // Both are drawn in the background colour over what DrawFigure drew in the object's colour.
    DrawLine(CurrentView, ends_.x1, ends_.y1, ends_.x2, ends_.y2, kBackgroundColour, 0);
    DrawFigure(kBackgroundColour);
}

void TraceObject::MoveBy(std::int16_t dx, std::int16_t dy)
{
    ends_.MoveBy(dx, dy);
}

void TraceObject::CopyBy(std::int16_t dx, std::int16_t dy)
{
    PlaceCopy(std::make_unique<TraceObject>(*this), dx, dy);
}

void TraceObject::Write(BoardSink& file) const
{
    WriteFormatted(file, "trace {\n");
    BoardObject::Write(file);
    WriteFormatted(file, "position %d %d %d %d\n", ends_.x1, ends_.y1, ends_.x2, ends_.y2);
    WriteFormatted(file, "width %d\n", width_);
    WriteFormatted(file, "}\n");
}

BoardBox TraceObject::Bounds() const
{
    return ends_.Box();
}

BoardBox TraceObject::Reach() const
{
    // Half the width by size, plus one for what the halving drops: width 21 grows the box by 10 +
    // 1 = 11 units, and width -8 by 5.
    return Grown(ends_.Box(), (width_ < 0 ? -width_ : width_) / 2 + 1);
}

void TraceObject::Rotate(std::int16_t a, std::int16_t b)
{
    ends_.Rotate(a, b);
}

void TraceObject::ApplySettings()
{
    BoardObject::ApplySettings();
    // The base part first, then the width; the ends stay where they are.
    width_ = settings.traceWidth;
}

void TraceObject::SetWidth(std::int16_t width)
{
    // Stored as given, with no redraw.
    width_ = width;
}

void TraceObject::DrawFigure(ObjectColour colour)
{
    DrawBand(CurrentView, ends_.x1, ends_.y1, ends_.x2, ends_.y2, width_, colour, 0);
}
