// The small stroked font of board texts, held in the program as one block of bytes.
//
// Fields of the block that the text drawing reads:
//   0x84      code of the first character (32)
//   0x85      16-bit little-endian offset of the stroke data, counted from 0x80
//   0x88      capital height: the distance from the base line to the top of a capital (6)
//   0x90      one 16-bit little-endian offset per character, codes 32 to 127, of that
//             character's strokes within the stroke data
// A stroke is a pair of bytes (b0, b1). Its operation is (bit 7 of b0) * 2 + (bit 7 of b1):
// 0 ends the character, 1 does nothing, 2 moves the pen, 3 draws a line to the point. The
// point (dx, dy) is the low 7 bits of b0 and of b1, each a signed 7-bit number, relative to
// the character's origin on the base line, dy upward. Every character advances by the same
// amount, so the block's width table (0x150, one byte per character) is only informative.
#pragma once

#include <cstddef>
#include <cstdint>

// The font block; it lives as long as the program.
const std::uint8_t* StrokeFontData();
// Its length in bytes: every offset in it points inside this length.
std::size_t StrokeFontSize();
