// The four drawing operations through which board objects and commands draw. Coordinates
// and lengths are in board units; the view maps them to pixels and clips them to its
// clip region. A non-zero `exclusiveOr` draws in exclusive-or mode (rubber bands), so that
// drawing the same figure twice restores the screen. A null view draws nothing.
#pragma once

#include <cstdint>

#include "view/BoardView.h"
#include "view/Colours.h"

// While one lives, the figures drawn on its view through its clip region share one painter
// made at the start, instead of each making its own through the window; batches of many
// figures (a whole board drawn, a block highlighted) open one. Nothing may change the
// windows while it lives. A batch inside another, or on no view, does nothing.
class FigureBatch {
public:
    explicit FigureBatch(BoardView* view);
    ~FigureBatch();
    FigureBatch(const FigureBatch&) = delete;
    FigureBatch& operator=(const FigureBatch&) = delete;

private:
    bool opened_ = false;
};

void DrawLine(BoardView* view, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              ObjectColour colour, int exclusiveOr);

// A band of the given full width around the segment, with round ends (a trace).
void DrawBand(BoardView* view, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::int16_t width, ObjectColour colour, int exclusiveOr);

// A circle or arc about (x, y); filled only when the angles are 0 and 360 and `fill` is -1.
void DrawCircle(BoardView* view, std::int16_t x, std::int16_t y, int startAngle, int endAngle,
                std::int16_t diameter, int fill, ObjectColour colour, int exclusiveOr);

// Text in the stroked font from the anchor on the base line of the first character; `size`
// is the height of a capital, `direction` 0 to 3 quarter turns counterclockwise.
void DrawText(BoardView* view, std::int16_t x, std::int16_t y, const char* text, std::int16_t size,
              std::int16_t direction, ObjectColour colour, int exclusiveOr);

// How far, in board units, a stroke of the program's font can reach from its character's
// origin (any direction) in text of the given size; 0 when the font draws nothing.
int StrokeReach(int size);

class StrokeFontReader;

// DrawText with the strokes of the given font instead of the program's own.
void DrawTextInFont(const StrokeFontReader& font, BoardView* view, std::int16_t x, std::int16_t y, const char* text,
                    std::int16_t size, std::int16_t direction, ObjectColour colour, int exclusiveOr);
