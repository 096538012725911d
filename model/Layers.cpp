#include "model/Layers.h"

std::int16_t CurrentLayer = 3;
std::uint16_t VisibleLayers = 0xFFFF;

bool LayerVisible(std::int16_t layer)
{
    if (layer < 0) return false;
    const int bit = layer > 7 ? 7 : layer;
    return (VisibleLayers >> bit) & 1u;
}
