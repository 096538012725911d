// Gerber (RS-274X) artwork, one file per layer, as a board house takes it.
//
// Each layer's file holds its figures in dark polarity: traces and lines are draws with a
// round aperture of their width, pads flashes of a solid round aperture of their outer
// diameter (their holes are in the drill file), text strokes draws with a round aperture of
// an eighth of the text's size.
// Holes, markers and conics put nothing. Every aperture is declared once per size. The file
// attributes (generator, layer, polarity) are written as standard comments ("G04 #@! TF..."),
// the form the format keeps for readers that know only RS-274X.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/export/OutputUnits.h"

class ObjectList;

struct GerberSettings {
    BoardUnit unit = BoardUnit::Mil;
    std::uint16_t layers = 0xFFFF;     // the visible-layers mask of the layers to write
    std::optional<double> lineWidth;   // board units; none: DefaultLineWidth
};

// The Gerber text of every layer from 0 to 15 that the mask shows and that has something to
// put on the film, by layer number. A layer of holes and markers alone has nothing: its holes
// are in the drill file, and a file without an image would only puzzle the board house.
std::map<int, std::string> GerberLayers(const ObjectList& board, const GerberSettings& settings);

// The text's aperture is this fraction of its size: the font's strokes lie on a grid of a
// sixth of the size, so three quarters of one step keeps neighbouring strokes apart.
inline constexpr double kTextStrokeFraction = 1.0 / 8.0;
