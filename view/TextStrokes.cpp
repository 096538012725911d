/*
 * Lays a text out in the stroke font. Each character's strokes are scaled from font units to board
 * units and placed at an origin that steps along the unturned base line; only then are they turned
 * about the anchor, so the whole line of text turns as one.
 */
#include "view/TextStrokes.h"

#include "view/StrokeFontReader.h"

namespace {

// Turns a point of the unturned text frame about the anchor by quarter turns
// counterclockwise, in board units (y upward).
StrokePoint TurnAbout(StrokePoint anchor, StrokePoint point, int direction)
{
    const double u = point.x - anchor.x;
    const double v = point.y - anchor.y;
    switch (direction & 3) {
    case 1: return {anchor.x - v, anchor.y + u};
    case 2: return {anchor.x - u, anchor.y - v};
    case 3: return {anchor.x + v, anchor.y - u};
    default: return {anchor.x + u, anchor.y + v};
    }
}

}  // namespace

void ForEachTextStroke(std::int16_t x, std::int16_t y, const char* text, std::int16_t size, std::int16_t direction,
                       const std::function<void(StrokePoint from, StrokePoint to)>& visit)
{
    const StrokeFontReader& font = ProgramFont();
    // A capital height of 0 would divide by zero in the scale, so such a block gives no strokes.
    if (!text || font.CapitalHeight() == 0) return;
    const StrokePoint anchor{static_cast<double>(x), static_cast<double>(y)};
    // Size 12 over a capital height of 6 gives scale 2, so a point (3, 6) lands 6 across and 12 up
    // from the character's origin.
    const double scale = static_cast<double>(size) / font.CapitalHeight();

    StrokePoint origin = anchor;
    for (const char* character = text; *character; ++character) {
        // The pen starts at the character's origin, so a draw before any move runs from there;
        // moves only shift the pen.
        StrokePoint pen = origin;
        font.ForEachStroke(static_cast<unsigned char>(*character), [&](StrokeFontReader::Pen action, int dx, int dy) {
            const StrokePoint next{origin.x + dx * scale, origin.y + dy * scale};
            if (action == StrokeFontReader::Pen::Draw) {
                visit(TurnAbout(anchor, pen, direction), TurnAbout(anchor, next, direction));
            }
            pen = next;
        });
        origin.x += size;
    }
}
