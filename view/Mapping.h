// How a view turns board units into pixels and back, all in integers: differences of
// 16-bit board values, products in 32 bits, division truncating toward zero.
//
// Forward: the view's origin maps to the region's lower-left corner and origin + extent
// to its upper-right corner; the span is right - left (and bottom - top), not the pixel
// count. Lengths scale with the horizontal factor alone, so circles stay round.
// Backward: through the pixel size the view last recorded, which the point entry uses.
//
// A view whose extent is 0 or whose region has collapsed (a span of 0 or less) maps
// nothing, so that nothing ever divides by zero.
#pragma once

#include <cstdint>
#include <optional>

#include "kit/Geometry.h"
#include "view/BoardView.h"

struct BoardPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// True when the view can map board points to pixels: a non-zero extent both ways and a
// region at least two pixels wide and high.
bool ViewMaps(const BoardView& view);

// The pixel of a board point; only meaningful when ViewMaps holds.
kit::Point MapToScreen(const BoardView& view, std::int16_t x, std::int16_t y);

// A length in pixels: trunc(length x (right - left) / extentX).
int ScaleLength(const BoardView& view, std::int16_t length);

// True when both ends lie beyond the same edge of the visible board rectangle, so the
// segment cannot show; such segments are skipped without mapping them.
bool SegmentOutside(const BoardView& view, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

// True when the point lies outside the visible board rectangle (edges included in it).
bool OutsideBoardRectangle(const BoardView& view, std::int16_t x, std::int16_t y);

// A view's forward mapping worked out once for many points (a whole board drawn): the same
// pixels as MapToScreen and ScaleLength, and the same test as SegmentOutside. Where the
// view's extents are positive and its spans below 65536, each division by an extent is a
// multiplication by its reciprocal, exact for every product a view forms.
class ViewMapping {
public:
    explicit ViewMapping(const BoardView& view);

    bool Maps() const { return maps_; }  // ViewMaps
    kit::Point ToScreen(std::int16_t x, std::int16_t y) const;
    int Length(std::int16_t length) const;
    bool SegmentOutside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) const;

private:
    // trunc(value / divisor) for |value| below 2^32 and a positive divisor below 2^16:
    // floor(|value| x ceil(2^62 / divisor) / 2^62) is exact there.
    struct Divider {
        std::uint64_t reciprocal = 0;
        int Divide(std::int64_t value) const;
    };

    bool maps_;
    bool fast_;
    int left_;
    int bottom_;
    int spanX_;
    int spanY_;
    int originX_;
    int originY_;
    int extentX_;
    int extentY_;
    Divider byExtentX_;
    Divider byExtentY_;
};

// The board point of a pixel, through the view's recorded pixel size; none while that
// size is 0 in either direction.
std::optional<BoardPoint> MapToBoard(const BoardView& view, int screenX, int screenY);
