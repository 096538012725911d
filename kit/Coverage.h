// Which pixels of a screen are settled while figures are drawn from the last to the first.
//
// In copy mode a figure drawn later paints over an earlier one, so each pixel ends in the
// colour of the last figure that writes it. Drawing the figures in the reverse order, each
// writing only the pixels that no figure drawn before it (a later one in the usual order)
// has written, leaves the same picture; and a figure whose every pixel is settled can be
// left out without changing one. A figure may write a pixel several times (a pad and its
// hole): its pixels are only settled when it ends (EndFigure), so among its own writes the
// last still wins.
//
// One bit a pixel, in the order of the screen's pixels; pixels outside the open rectangle
// start settled, so that nothing drawn there counts and a figure wholly outside it is left
// out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/Geometry.h"

namespace kit {

class Coverage {
public:
    Coverage(int width, int height, const Rect& open);

    int Width() const { return width_; }

    bool Settled(std::size_t index) const { return (settled_[index >> 6] >> (index & 63)) & 1u; }
    // Settles a pixel before any figure is drawn (one the painter may not write).
    void Settle(std::size_t index) { settled_[index >> 6] |= Bit(index); }

    // Writes the pixel at `index` unless it is settled.
    void Write(std::uint8_t* pixels, std::size_t index, std::uint8_t colour)
    {
        const std::size_t word = index >> 6;
        const std::uint64_t bit = Bit(index);
        if (settled_[word] & bit) return;
        pixels[index] = colour;
        Note(word, bit);
    }
    // Writes the pixels from `first` to `last` (indices on one row) that are not settled.
    void WriteSpan(std::uint8_t* pixels, std::size_t first, std::size_t last, std::uint8_t colour);

    // Whether every pixel of the rectangle (the part on the screen) is settled.
    bool Covers(const Rect& area) const;

    // The pixels written since the last end are settled.
    void EndFigure();

private:
    static std::uint64_t Bit(std::size_t index) { return std::uint64_t{1} << (index & 63); }
    void Note(std::size_t word, std::uint64_t bits)
    {
        if (!written_[word]) touched_.push_back(static_cast<std::uint32_t>(word));
        written_[word] |= bits;
    }
    // Whether every bit from `first` to `last` is set.
    bool AllSettled(std::size_t first, std::size_t last) const;

    int width_;
    int height_;
    std::vector<std::uint64_t> settled_;
    std::vector<std::uint64_t> written_;   // by the figure being drawn
    std::vector<std::uint32_t> touched_;   // the words of written_ that are not 0
};

}  // namespace kit
