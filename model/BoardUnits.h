// Arithmetic in board units. Coordinates are signed 16-bit values and every sum wraps
// around like the 16-bit registers the format was made for; nothing clamps.
#pragma once

#include <cstdint>

// The low 16 bits of a value computed in int, as a signed board unit.
constexpr std::int16_t Wrap(int value)
{
    return static_cast<std::int16_t>(value);
}

// The quarter turn that every Rotate applies: (x, y) becomes (-y - a, x - b). To turn
// about (cx, cy) counterclockwise, pass a = -(cx + cy) and b = cx - cy.
constexpr void QuarterTurn(std::int16_t& x, std::int16_t& y, std::int16_t a, std::int16_t b)
{
    const std::int16_t oldX = x;
    x = Wrap(-y - a);
    y = Wrap(oldX - b);
}

// The arguments of Rotate that turn a quarter counterclockwise about (cx, cy).
struct TurnCentre {
    std::int16_t a;
    std::int16_t b;
};
constexpr TurnCentre TurnAbout(std::int16_t cx, std::int16_t cy)
{
    return {Wrap(-(cx + cy)), Wrap(cx - cy)};
}

// A box given by its corners, inclusive on all four sides.
struct BoardBox {
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
    std::int16_t top;

    constexpr bool Holds(std::int16_t x, std::int16_t y) const
    {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
    // The corners as an object's LowerLeft and UpperRight report them.
    constexpr void LowerLeft(std::int16_t& x, std::int16_t& y) const
    {
        x = left;
        y = bottom;
    }
    constexpr void UpperRight(std::int16_t& x, std::int16_t& y) const
    {
        x = right;
        y = top;
    }
    constexpr bool Within(const BoardBox& outer) const
    {
        return left >= outer.left && bottom >= outer.bottom && right <= outer.right && top <= outer.top;
    }
    // The smallest box that holds both.
    constexpr BoardBox Union(const BoardBox& other) const
    {
        return {left < other.left ? left : other.left, bottom < other.bottom ? bottom : other.bottom,
                right > other.right ? right : other.right, top > other.top ? top : other.top};
    }
};

// The whole 16-bit plane: the reach of anything whose figure may wrap around.
inline constexpr BoardBox kEverywhere{-32768, -32768, 32767, 32767};

// True when the two boxes share at least one point.
constexpr bool Meet(const BoardBox& a, const BoardBox& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// The box grown by `margin` on every side, in plain integers: the whole plane when it would
// leave the 16-bit range, or when the box is inverted (its corners wrapped around).
constexpr BoardBox Grown(const BoardBox& box, int margin)
{
    const int left = box.left - margin;
    const int bottom = box.bottom - margin;
    const int right = box.right + margin;
    const int top = box.top + margin;
    if (box.left > box.right || box.bottom > box.top || left < -32768 || bottom < -32768 || right > 32767 ||
        top > 32767) {
        return kEverywhere;
    }
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom), static_cast<std::int16_t>(right),
            static_cast<std::int16_t>(top)};
}

// The box between two opposite corners given in either order.
constexpr BoardBox NormalisedBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    return {x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1};
}

// Two end points, kept in the order given; the geometry of vectors and traces.
struct Segment {
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;

    constexpr void MoveBy(std::int16_t dx, std::int16_t dy)
    {
        x1 = Wrap(x1 + dx);
        y1 = Wrap(y1 + dy);
        x2 = Wrap(x2 + dx);
        y2 = Wrap(y2 + dy);
    }
    constexpr void Rotate(std::int16_t a, std::int16_t b)
    {
        QuarterTurn(x1, y1, a, b);
        QuarterTurn(x2, y2, a, b);
    }
    constexpr BoardBox Box() const { return NormalisedBox(x1, y1, x2, y2); }
};
