/*
 * Storage for the layer state shared by model and view, with its start values.
 */
#include "model/Layers.h"

std::int16_t CurrentLayer = 3;
std::uint16_t VisibleLayers = 0xFFFF;
