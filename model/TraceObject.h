// A copper track: a straight segment with a width, drawn as a band with round ends.
#pragma once

#include "model/BoardObject.h"

class TraceObject final : public BoardObject {
public:
    // The width is the trace width setting.
    TraceObject(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

    void SetEnds(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
    void Erase() override;
    void MoveBy(std::int16_t dx, std::int16_t dy) override;
    void CopyBy(std::int16_t dx, std::int16_t dy) override;
    void Write(BoardSink& file) const override;
    // The box spans the two end points; the width plays no part.
    BoardBox Bounds() const override;
    // The box and half the width around it: the band's round ends and sides.
    BoardBox Reach() const override;
    void Rotate(std::int16_t a, std::int16_t b) override;
    // The current layer and the trace width setting.
    void ApplySettings() override;

    void SetWidth(std::int16_t width);
    const Segment& Ends() const { return ends_; }
    std::int16_t Width() const { return width_; }

private:
    void DrawFigure(ObjectColour colour) override;

    Segment ends_;
    std::int16_t width_;
};
