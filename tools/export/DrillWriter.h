// The Excellon drill file of a board: every hole at its absolute place.
//
// The holes of pads are plated, holes (pins whose three diameters are equal) are not. Each
// tool drills one diameter with one plating, so a diameter used both ways has two tools;
// an attribute comment above each tool says which ("; #@! TA.AperFunction,Plated,PTH,...").
// No file function is written: it would name the copper layers the holes join, and a board
// file does not say which of its layers are copper. Pins on layers 0 to 15 count.
#pragma once

#include <string>

#include "tools/export/OutputUnits.h"

class ObjectList;

std::string DrillFile(const ObjectList& board, BoardUnit unit);
