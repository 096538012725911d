// The strokes of a text in board units, as the stroked font lays them out: the same glyphs,
// advance and quarter turns that DrawText puts on the screen, but at their exact size, with
// no rounding to pixels. Fabrication output draws texts from these.
#pragma once

#include <cstdint>
#include <functional>

struct StrokePoint {
    double x = 0;
    double y = 0;
};

// Calls visit(from, to) for every drawn stroke of `text` anchored at (x, y) on the base line
// of its first character; `size` is the height of a capital and the advance per character,
// `direction` 0 to 3 quarter turns counterclockwise.
void ForEachTextStroke(std::int16_t x, std::int16_t y, const char* text, std::int16_t size, std::int16_t direction,
                       const std::function<void(StrokePoint from, StrokePoint to)>& visit);
