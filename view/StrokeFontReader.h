// Reads a stroked font held as one block of bytes in the classic CHR layout:
//
//   0x84        first character code (8 bits)
//   0x85        offset of the stroke data, counted from 0x80 (16 bits, little-endian)
//   0x88        capital height: from the base line to the top of a capital (8 bits)
//   0x90        per character from the first: offset of its strokes in the stroke data
//               (16 bits each)
//
// A character's strokes are byte pairs (b0, b1). Bit 7 of b0 and of b1 give the operation
// (b0 bit 7) x 2 + (b1 bit 7): 0 ends the character, 1 does nothing, 2 moves the pen,
// 3 draws to the point. The low seven bits of each byte are a signed 7-bit offset from
// the character's origin on the base line, y upward.
//
// Every read is checked against the block: a short or damaged block gives fewer strokes,
// never a read past its end. Only characters 32 to 127 have strokes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class StrokeFontReader {
public:
    enum class Pen { Move, Draw };

    StrokeFontReader(const std::uint8_t* data, std::size_t size);

    // The capital height, or 0 when the block is too short to hold the header.
    int CapitalHeight() const;

    // Whether any of the character's strokes draws; a character of moves alone leaves nothing.
    bool Draws(unsigned char character) const { return draws_[character]; }
    // The furthest any stroke of any character goes from its origin, across or up.
    int FurthestOffset() const { return furthest_; }

    // Calls visit(Pen, dx, dy) for each move and draw of the character, in order.
    template <class Visit>
    void ForEachStroke(unsigned char character, Visit visit) const
    {
        std::size_t at = StrokesOf(character);
        if (at == kNone) return;
        for (; at + 1 < size_; at += 2) {
            const std::uint8_t b0 = data_[at];
            const std::uint8_t b1 = data_[at + 1];
            const int operation = (b0 >> 7) * 2 + (b1 >> 7);
            if (operation == 0) return;
            if (operation == 1) continue;
            visit(operation == 3 ? Pen::Draw : Pen::Move, SignedSeven(b0), SignedSeven(b1));
        }
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static int SignedSeven(std::uint8_t byte)
    {
        const int value = byte & 0x7F;
        return (value & 0x40) ? value - 0x80 : value;
    }

    bool HasHeader() const;
    std::size_t Word(std::size_t at) const { return data_[at] | (data_[at + 1] << 8); }
    // Where the character's strokes start in the block, or kNone.
    std::size_t StrokesOf(unsigned char character) const;

    const std::uint8_t* data_;
    std::size_t size_;
    std::array<bool, 256> draws_{};
    int furthest_ = 0;
};

// A reader of the program's own font block (StrokeFont.h), made once: every text drawn or
// traced reads through it.
const StrokeFontReader& ProgramFont();
