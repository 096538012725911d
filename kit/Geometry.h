// Points and rectangles in screen pixels. Rectangles are inclusive on all four sides,
// the way the window system and the board view speak of them (right - left is the span).
#pragma once

#include <algorithm>

namespace kit {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    static Rect FromSize(int left, int top, int width, int height)
    {
        return {left, top, left + width - 1, top + height - 1};
    }

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool Empty() const { return right < left || bottom < top; }
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool Contains(Point p) const { return Contains(p.x, p.y); }
    bool Overlaps(const Rect& other) const { return !Intersect(other).Empty(); }

    Rect Intersect(const Rect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    // The smallest rectangle holding both; an empty side is ignored.
    Rect Union(const Rect& other) const
    {
        if (Empty()) return other;
        if (other.Empty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace kit
