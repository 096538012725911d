// The board as an SVG picture for a browser: what a board view shows, as vectors.
//
// Black background, every object in its layer's colour, drawn in the board view's order
// (layer passes from 7 down to 0, objects in list order within a pass): traces are strokes of
// their width with round caps, pads filled discs with their hole in black, holes circle
// outlines, markers crosses; lines and text strokes are hairlines one screen pixel wide, as
// the view draws them at any zoom. A plated pad is drawn on its own layer and on every copper
// layer of the stack, as the board is made, so a picture of one copper layer shows it whole.
#pragma once

#include <cstdint>
#include <string>

#include "fabrication/LayerStack.h"

class ObjectList;

std::string SvgPicture(const ObjectList& board, std::uint16_t layers, const LayerStack& stack);
