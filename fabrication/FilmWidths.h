// How wide each stroke of the made board is on film, so that every tool that reads the made
// board (the Gerber files, the design-rule check) sees the same copper and legend.
//
// A trace is made at its width (one without a width like a line), a line at the line width,
// a text stroke at a fixed fraction of the text's size; a text without a size makes nothing.
// On a legend no stroke is narrower than the legend width.
#pragma once

#include <algorithm>

#include "fabrication/MadeBoard.h"

// Lines have no width of their own: 10 mil is a common width for artwork lines that houses
// make reliably.
inline constexpr double kDefaultLineWidthMils = 10;
// Legend strokes narrower than this print broken or not at all; 6 mil is the narrowest
// stroke houses print reliably.
inline constexpr double kDefaultLegendWidthMils = 6;

// The text's stroke is this fraction of its size: the font's strokes lie on a grid of a
// sixth of the size, so three quarters of one step keeps neighbouring strokes apart.
inline constexpr double kTextStrokeFraction = 1.0 / 8.0;

// Whether the stroke makes anything at all.
inline bool StrokeIsMade(const Stroke& stroke)
{
    return stroke.kind != StrokeKind::Text || stroke.size > 0;
}

// The stroke's width on film, in board units, never narrower than `narrowest` (the legend
// width on a legend, 0 on copper).
inline double MadeStrokeWidth(const Stroke& stroke, double lineWidth, double narrowest = 0)
{
    double width = lineWidth;
    if (stroke.kind == StrokeKind::Trace && stroke.size > 0) width = stroke.size;
    if (stroke.kind == StrokeKind::Text) width = stroke.size * kTextStrokeFraction;
    return std::max(width, narrowest);
}
