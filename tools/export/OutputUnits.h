// What one board unit is, and the unit the fabrication files are written in.
//
// Mil boards are written in inches: a mil is exactly a thousandth of an inch, so every board
// value stays exact. Millimetre boards are written in millimetres, inch boards in inches.
#pragma once

#include <string_view>

enum class BoardUnit { Mil, Millimetre, Inch };

// The name on the command line: "mil", "mm" or "inch".
std::string_view UnitName(BoardUnit unit);

struct OutputUnit {
    bool metric;          // millimetres; otherwise inches
    double perBoardUnit;  // output units in one board unit
};

OutputUnit OutputUnitOf(BoardUnit unit);

// How many millimetres one board unit is.
double MillimetresPerBoardUnit(BoardUnit unit);

// A length given in mils, in board units: the defaults of widths and margins are mils, the
// sizes board houses state theirs in.
double BoardUnitsFromMils(double mils, BoardUnit unit);
