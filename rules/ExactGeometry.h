// The geometry of the design-rule check: distances between the figures of a made board,
// decided exactly in whole numbers, never from a raster.
//
// Every figure is a capsule: the points within `radius` of a segment. A trace, a line or a
// text stroke is its segment with half its made width; a pad is a capsule whose segment is
// one point; the board's profile is made of capsules of no radius.
//
// Lengths are whole numbers of fine units. A board unit holds 4800 of them, so that the
// points of text strokes (on a grid of a sixth of the text's size), every half width (an
// eighth of a text's size halved, half a trace's width) and limits given to a hundredth of a
// unit are whole numbers. Comparisons of a distance with a limit are made on squares in
// 128-bit integers, so they are exact: a gap exactly at a limit is never taken for one just
// below it.
#pragma once

#include <cstdint>

#include "view/TextStrokes.h"

inline constexpr std::int64_t kFinePerUnit = 4800;

// Points farther from the origin than this many board units (a text running far off any
// board) are pulled in to it, so that no product of the exact comparisons overflows.
inline constexpr std::int64_t kFarthestUnits = 1 << 17;

struct FinePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const FinePoint&, const FinePoint&) = default;
};

struct Capsule {
    FinePoint from;
    FinePoint to;
    std::int64_t radius = 0;
};

// A length in board units as fine units, rounded to the nearest.
std::int64_t ToFine(double boardUnits);
FinePoint ToFine(StrokePoint point);
double ToBoardUnits(std::int64_t fine);
StrokePoint ToBoardPoint(FinePoint point);

// A disc of `radius` about `centre`.
Capsule Disc(FinePoint centre, std::int64_t radius);

// Whether the two segments have a point in common: they cross, one ends on the other, or
// they lie along one line and overlap. A segment may be a single point.
bool SegmentsMeet(FinePoint a1, FinePoint a2, FinePoint b1, FinePoint b2);

// Whether the distance between the segments of `a` and `b` is below `limit`, or at most
// `limit` where `orEqual`.
bool SegmentsCloserThan(const Capsule& a, const Capsule& b, std::int64_t limit, bool orEqual = false);

// The gap between two figures is the distance between their segments less both radii: the
// width of board between their copper, negative where they overlap.
//
// Whether the gap is below `limit`.
bool GapBelow(const Capsule& a, const Capsule& b, std::int64_t limit);
// Whether the figures touch or overlap (a gap of 0 or less).
bool Touching(const Capsule& a, const Capsule& b);

// How near two figures come, in board units: the gap, and the place between them where it
// is measured (midway between the nearest points of the two outlines; where they overlap,
// a point both segments come nearest at).
struct Nearness {
    double gap = 0;
    StrokePoint place;
};
Nearness NearnessOf(const Capsule& a, const Capsule& b);
