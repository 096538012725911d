// The 8 x 14 text font of the window system: 14 rows of 8 pixels per character, the
// leftmost pixel in bit 7. It is generated at build time from the Terminus console font.
#pragma once

#include <cstdint>

namespace kit {

// The 14 rows of the glyph for a byte; bytes without a glyph give an empty cell.
const std::uint8_t* Glyph8x14(unsigned char code);

}  // namespace kit
