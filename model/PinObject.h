// A round pad at a centre point with three diameters. The diameters tell three kinds
// apart, tested in this order:
//   marker  outer and second diameter both 0      a small cross
//   hole    outer = second = inner                a circle outline
//   pad     every other pin                       a filled disc with a black hole
// The outer and second diameters are the half-extents of the box, so the box is twice as
// wide and high as the drawn pad.
#pragma once

#include "model/BoardObject.h"

class PinObject final : public BoardObject {
public:
    PinObject(std::int16_t x, std::int16_t y, std::int16_t outer, std::int16_t second, std::int16_t inner);

    // A marker loses its cross; a hole or pad the disc it covers.
    void Erase() override;
    void MoveBy(std::int16_t dx, std::int16_t dy) override;
    void CopyBy(std::int16_t dx, std::int16_t dy) override;
    void Write(BoardSink& file) const override;
    BoardBox Bounds() const override;
    // Round the centre, as far as the largest diameter or a marker's arms reach: the disc
    // and its hole are drawn with the outer and inner diameters whatever the second is.
    BoardBox Reach() const override;
    // The centre turns; the diameters stay as they are.
    void Rotate(std::int16_t a, std::int16_t b) override;
    // The current layer and the three pin diameter settings.
    void ApplySettings() override;

    void SetPin(std::int16_t x, std::int16_t y, std::int16_t outer, std::int16_t second, std::int16_t inner);
    std::int16_t X() const { return x_; }
    std::int16_t Y() const { return y_; }
    std::int16_t OuterDiameter() const { return outerDiameter_; }
    std::int16_t SecondDiameter() const { return secondDiameter_; }
    std::int16_t InnerDiameter() const { return innerDiameter_; }
    bool IsMarker() const;
    bool IsHole() const;

private:
    void DrawFigure(ObjectColour colour) override;
    void DrawCross(ObjectColour colour);

    std::int16_t x_;
    std::int16_t y_;
    std::int16_t outerDiameter_;
    std::int16_t secondDiameter_;
    std::int16_t innerDiameter_;
};
