// A circle given by centre and radius that the model carries but never shows: only the
// file reader makes one. It has a box and takes part in rectangle operations, but it is
// never drawn, written, selected, copied or turned, so a saved board loses it.
#pragma once

#include "model/BoardObject.h"

class ConicObject final : public BoardObject {
public:
    ConicObject(std::int16_t x, std::int16_t y, std::int16_t radius);

    void SetCircle(std::int16_t x, std::int16_t y, std::int16_t radius) override;
    void MoveBy(std::int16_t dx, std::int16_t dy) override;
    void Write(BoardSink& file) const override;
    BoardObject* SelectAt(std::int16_t x, std::int16_t y) override;
    BoardBox Bounds() const override;
    // Never drawn.
    std::uint8_t Passes() const override;

private:
    std::int16_t x_;
    std::int16_t y_;
    std::int16_t radius_;
};
