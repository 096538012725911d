// The limits a board is checked against, in board units, and the widths its lines and
// legend are made with (the same as the fabrication files').
//
// The defaults are the published limits of OSH Park's two-layer service, a common house for
// small boards, in mils (one board unit is one mil unless a tool is told otherwise): 6 mil
// traces and 6 mil between copper of different nets, 13 mil drills with a 7 mil annular
// ring, copper 15 mil inside the board's edge. That house publishes no gap between holes;
// 10 mil of board between two drills is what houses commonly ask.
#pragma once

#include "fabrication/FilmWidths.h"

struct DesignRules {
    double clearance = 6;    // between copper of different nets on one copper layer
    double traceWidth = 6;   // the narrowest trace
    double annularRing = 7;  // copper around a plated hole: (pad diameter - hole) / 2
    double drill = 13;       // the smallest hole
    double holeGap = 10;     // board left between two holes
    double edge = 15;        // from copper to the board's outline
    bool legendOverPad = true;  // a warning for legend printed over a pad
    double lineWidth = kDefaultLineWidthMils;      // lines are made this wide
    double legendWidth = kDefaultLegendWidthMils;  // no legend stroke is made narrower

    // The defaults, given in mils, for a board with `unitsPerMil` board units to the mil.
    static DesignRules Defaults(double unitsPerMil = 1);
};
