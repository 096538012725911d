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
