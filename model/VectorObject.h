// A plain straight line between two end points.
#pragma once

#include "model/BoardObject.h"

class VectorObject final : public BoardObject {
public:
    VectorObject(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

    void SetEnds(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
    void MoveBy(std::int16_t dx, std::int16_t dy) override;
    void CopyBy(std::int16_t dx, std::int16_t dy) override;
    void Write(BoardSink& file) const override;
    BoardBox Bounds() const override;
    // The box itself: a vector is drawn one pixel wide.
    BoardBox Reach() const override;
    void Rotate(std::int16_t a, std::int16_t b) override;

    const Segment& Ends() const { return ends_; }

private:
    void DrawFigure(ObjectColour colour) override;

    Segment ends_;
};
