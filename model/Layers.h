// The layer state that the model shares with the board view: the current layer that new
// objects take, and the mask of visible layers that drawing and selection test. The
// current board view copies its own values into these when it becomes current and at every
// redraw.
#pragma once

#include <cstdint>

// The layer new objects are put on; 3 at start.
extern std::int16_t CurrentLayer;

// Bit n set: layer n is shown; all set at start. A list's DrawAll narrows it to one layer
// for the time of each drawing pass.
extern std::uint16_t VisibleLayers;

// Drawing goes in passes from layer 7 down to 0; layers above 7 are drawn in the pass of
// layer 7 and negative ones never. The bit of the pass that draws the layer, none for a
// negative layer.
constexpr std::uint8_t PassBit(std::int16_t layer)
{
    if (layer < 0) return 0;
    return static_cast<std::uint8_t>(1u << (layer > 7 ? 7 : layer));
}

// Negative layers are never shown; layers 0 to 7 follow their own bit, every layer above 7
// follows the bit of layer 7: the bit of the pass that draws the layer.
inline bool LayerVisible(std::int16_t layer)
{
    return (VisibleLayers & PassBit(layer)) != 0;
}
