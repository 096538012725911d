// The colours of board objects: the object palette (sixteen entries, each naming a screen
// colour) and the table that gives each layer its entry.
#pragma once

#include <cstdint>

// An entry of the object palette, 0 to 15.
using ObjectColour = std::uint8_t;

constexpr ObjectColour kBackgroundColour = 0;  // black: erasing, clearing the view
constexpr ObjectColour kHighlightColour = 15;  // white: highlight, rubber bands, grid, status

// The screen colour (kit::Colour index) of a palette entry; only its low four bits count.
std::uint8_t ScreenColourOf(ObjectColour entry);

// The palette entry of a layer: layers 8 to 15 take the entries of 0 to 7; layers above
// 15 and below 0 take the entry of layer 7, so no table is read past its end.
ObjectColour LayerColour(std::int16_t layer);
