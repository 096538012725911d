/*
 * Holds a circle that moves and has a box, but writes nothing, is never selected and joins no
 * drawing pass.
 */
#include "model/ConicObject.h"

ConicObject::ConicObject(std::int16_t x, std::int16_t y, std::int16_t radius)
    : BoardObject(ObjectKind::Conic), x_(x), y_(y), radius_(radius)
{
}

void ConicObject::SetCircle(std::int16_t x, std::int16_t y, std::int16_t radius)
{
    x_ = x;
    y_ = y;
    radius_ = radius;
}

void ConicObject::MoveBy(std::int16_t dx, std::int16_t dy)
{
    x_ = Wrap(x_ + dx);
    y_ = Wrap(y_ + dy);
}

void ConicObject::Write(BoardSink&) const {}

BoardObject* ConicObject::SelectAt(std::int16_t, std::int16_t)
{
    return nullptr;
}

std::uint8_t ConicObject::Passes() const
{
    return 0;
}

BoardBox ConicObject::Bounds() const
{
    // Corners wrap separately: centre x 32767 with radius 1 gives right -32768, left of left.
    return {Wrap(x_ - radius_), Wrap(y_ - radius_), Wrap(x_ + radius_), Wrap(y_ + radius_)};
}
