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

// The width of lines (vectors) when none is given: 10 mil (0.254 mm), in output units. Lines
// have no width of their own; 10 mil is a common width for artwork lines and legend print
// that board houses make reliably.
double DefaultLineWidth(const OutputUnit& unit);
