/*
 * Decides nearness between capsules exactly in fine units, and measures it in doubles only for the
 * report. The exact tests rest on Turn, the sign of a 128-bit cross product, and on
 * PointCloserThan, which compares squared distances with squared limits. SegmentsMeet settles
 * whether two segments share a point. SegmentsCloserThan builds on it, and GapBelow and Touching
 * build on that by folding the radii into the limit. NearnessOf repeats the search in doubles to
 * find the gap and a place to report it.
 */
#include "rules/ExactGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

using Wide = __int128;

// 131072 units of 4800 fine units each: 629,145,600 fine units.
constexpr std::int64_t kFarthest = kFarthestUnits * kFinePerUnit;

std::int64_t Clamped(std::int64_t value)
{
    return std::clamp(value, -kFarthest, kFarthest);
}

// The sign of the turn from a->b to a->c: positive counterclockwise, 0 on one line.
int Turn(FinePoint a, FinePoint b, FinePoint c)
{
    const Wide cross = Wide(b.x - a.x) * (c.y - a.y) - Wide(b.y - a.y) * (c.x - a.x);
    return (cross > 0) - (cross < 0);
}

// Whether `p`, on the line through a and b, lies between them.
bool WithinBox(FinePoint a, FinePoint b, FinePoint p)
{
    // This only tells whether p lies between a and b when p is already on their line, so each
    // caller first checks that Turn is 0.
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool Compare(Wide distanceSquared, Wide limitSquared, bool orEqual)
{
    return orEqual ? distanceSquared <= limitSquared : distanceSquared < limitSquared;
}

Wide SquaredLength(std::int64_t dx, std::int64_t dy)
{
    return Wide(dx) * dx + Wide(dy) * dy;
}

// Whether the distance from `p` to the segment a-b is below (or at most) `limit`.
bool PointCloserThan(FinePoint p, FinePoint a, FinePoint b, std::int64_t limit, bool orEqual)
{
    const Wide limitSquared = Wide(limit) * limit;
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    const std::int64_t wx = p.x - a.x, wy = p.y - a.y;
    const Wide along = Wide(wx) * dx + Wide(wy) * dy;
    const Wide length = SquaredLength(dx, dy);
    // along <= 0 means a is the nearest point of the segment; a segment of one point has length 0
    // and along 0, so it always ends here.
    if (along <= 0) return Compare(SquaredLength(wx, wy), limitSquared, orEqual);
    if (along >= length) return Compare(SquaredLength(p.x - b.x, p.y - b.y), limitSquared, orEqual);
    // Beside the segment: the distance is |cross| / |d|, compared as cross^2 against
    // limit^2 |d|^2, both exact.
    const Wide cross = Wide(wx) * dy - Wide(wy) * dx;
    // For a=(0,0), b=(10,0), p=(5,3) and limit 3: cross is -30, so 900 is compared against 9 * 100
    // = 900, which is false strictly and true with orEqual.
    return Compare(cross * cross, limitSquared * length, orEqual);
}

struct DoublePoint {
    double x = 0;
    double y = 0;
};

DoublePoint AsDouble(FinePoint p)
{
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// The point of segment a-b nearest to `p`.
DoublePoint NearestOnSegment(DoublePoint p, DoublePoint a, DoublePoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    // A segment of one point has its only point as its nearest point.
    if (length == 0) return a;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return {a.x + t * dx, a.y + t * dy};
}

double Distance(DoublePoint a, DoublePoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A point that both segments share; they are known to meet.
DoublePoint MeetingPoint(const Capsule& a, const Capsule& b)
{
    for (const FinePoint end : {b.from, b.to}) {
        // Ends lying on the other segment are tried first; this covers both overlapping segments
        // along one line and one segment ending on the other.
        if (Turn(a.from, a.to, end) == 0 && WithinBox(a.from, a.to, end)) return AsDouble(end);
    }
    for (const FinePoint end : {a.from, a.to}) {
        if (Turn(b.from, b.to, end) == 0 && WithinBox(b.from, b.to, end)) return AsDouble(end);
    }
    // A proper crossing: where the line of b cuts a.
    const DoublePoint p = AsDouble(a.from), r{double(a.to.x - a.from.x), double(a.to.y - a.from.y)};
    const DoublePoint q = AsDouble(b.from), s{double(b.to.x - b.from.x), double(b.to.y - b.from.y)};
    // With no end on the other segment the crossing is proper, so the segments are not parallel
    // and the denominator is not zero; t is the fraction of the way along a.
    const double t = ((q.x - p.x) * s.y - (q.y - p.y) * s.x) / (r.x * s.y - r.y * s.x);
    return {p.x + t * r.x, p.y + t * r.y};
}

}  // namespace

std::int64_t ToFine(double boardUnits)
{
    // Rounds to the nearest fine unit, then pulls the value into the farthest bound: 6 units
    // become 28800.
    return Clamped(std::llround(boardUnits * kFinePerUnit));
}

FinePoint ToFine(StrokePoint point)
{
    return {ToFine(point.x), ToFine(point.y)};
}

double ToBoardUnits(std::int64_t fine)
{
    // This is the inverse of ToFine up to rounding: 28800 becomes 6.0.
    return static_cast<double>(fine) / kFinePerUnit;
}

StrokePoint ToBoardPoint(FinePoint point)
{
    return {ToBoardUnits(point.x), ToBoardUnits(point.y)};
}

Capsule Disc(FinePoint centre, std::int64_t radius)
{
    // A segment of one point makes the capsule a disc.
    return {centre, centre, radius};
}

bool SegmentsMeet(FinePoint a1, FinePoint a2, FinePoint b1, FinePoint b2)
{
    const int t1 = Turn(a1, a2, b1), t2 = Turn(a1, a2, b2);
    const int t3 = Turn(b1, b2, a1), t4 = Turn(b1, b2, a2);
    // Both ends of each segment lie strictly on opposite sides of the other's line: a proper
    // crossing.
    if (t1 * t2 < 0 && t3 * t4 < 0) return true;
    return (t1 == 0 && WithinBox(a1, a2, b1)) || (t2 == 0 && WithinBox(a1, a2, b2)) ||
           (t3 == 0 && WithinBox(b1, b2, a1)) || (t4 == 0 && WithinBox(b1, b2, a2));
}

bool SegmentsCloserThan(const Capsule& a, const Capsule& b, std::int64_t limit, bool orEqual)
{
    // No distance is below 0, so a limit of 0 that is not orEqual, or any negative limit, is never
    // met.
    if (limit < 0 || (limit == 0 && !orEqual)) return false;
    if (SegmentsMeet(a.from, a.to, b.from, b.to)) return true;
    // Segments that do not meet come nearest at an end of one of them.
    return PointCloserThan(a.from, b.from, b.to, limit, orEqual) ||
           PointCloserThan(a.to, b.from, b.to, limit, orEqual) ||
           PointCloserThan(b.from, a.from, a.to, limit, orEqual) ||
           PointCloserThan(b.to, a.from, a.to, limit, orEqual);
}

bool GapBelow(const Capsule& a, const Capsule& b, std::int64_t limit)
{
    // The gap is below the limit exactly when the segments are closer than the limit plus both
    // radii: two 14400 radius traces with a 28800 limit must have segments closer than 57600.
    return SegmentsCloserThan(a, b, limit + a.radius + b.radius);
}

bool Touching(const Capsule& a, const Capsule& b)
{
    // The segments must be at most the sum of the radii apart, so figures that only touch count.
    return SegmentsCloserThan(a, b, a.radius + b.radius, true);
}

Nearness NearnessOf(const Capsule& a, const Capsule& b)
{
    const DoublePoint a1 = AsDouble(a.from), a2 = AsDouble(a.to);
    const DoublePoint b1 = AsDouble(b.from), b2 = AsDouble(b.to);
    DoublePoint onA, onB;
    double distance = 0;
    // When the segments meet, the distance stays 0, the place is the meeting point, and the gap is
    // minus both radii.
    if (SegmentsMeet(a.from, a.to, b.from, b.to)) {
        onA = onB = MeetingPoint(a, b);
    } else {
        struct Pair {
            DoublePoint onA, onB;
        };
        const Pair candidates[] = {{a1, NearestOnSegment(a1, b1, b2)},
                                   {a2, NearestOnSegment(a2, b1, b2)},
                                   {NearestOnSegment(b1, a1, a2), b1},
                                   {NearestOnSegment(b2, a1, a2), b2}};
        distance = -1;
        for (const Pair& candidate : candidates) {
            const double d = Distance(candidate.onA, candidate.onB);
            // The smallest of the four end-to-segment distances wins, and on a tie the earlier
            // candidate is kept.
            if (distance < 0 || d < distance) {
                distance = d;
                onA = candidate.onA;
                onB = candidate.onB;
            }
        }
    }
    DoublePoint place = onA;
    if (distance > 0) {
        // Midway between the two outlines along the line from one nearest point to the other.
        const double shift = (a.radius - b.radius) / (2 * distance);
        place = {(onA.x + onB.x) / 2 + (onB.x - onA.x) * shift, (onA.y + onB.y) / 2 + (onB.y - onA.y) * shift};
    }
    const double gap = distance - static_cast<double>(a.radius) - static_cast<double>(b.radius);
    // The gap and place are converted back from fine units to board units.
    return {gap / kFinePerUnit, {place.x / kFinePerUnit, place.y / kFinePerUnit}};
}
