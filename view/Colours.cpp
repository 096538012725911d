#include "view/Colours.h"

#include <array>

#include "kit/Palette.h"

namespace {

// The screen colour of each object palette entry. Entries 1 to 7 and 13 are the layers'
// colours; 0 is the background and 15 the highlight.
constexpr std::array<std::uint8_t, 16> kObjectPalette = {
    kit::Black,    kit::Blue,       kit::Cyan,      kit::LightBlue,  // 0 to 3
    kit::Red,      kit::Magenta,    kit::Brown,     kit::DarkGrey,   // 4 to 7
    kit::DarkGrey, kit::Yellow,     kit::LightGreen, kit::LightCyan, // 8 to 11
    kit::LightRed, kit::LightMagenta, kit::Green,   kit::White,      // 12 to 15
};

// The palette entry of layers 0 to 7 (and of 8 to 15).
constexpr std::array<ObjectColour, 8> kLayerEntries = {13, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

std::uint8_t ScreenColourOf(ObjectColour entry)
{
    return kObjectPalette[entry & 0x0F];
}

ObjectColour LayerColour(std::int16_t layer)
{
    if (layer < 0 || layer > 15) return kLayerEntries[7];
    return kLayerEntries[layer & 7];
}
