// The exact distances of the design-rule check: segments that meet, touch, lie along one
// line or pass at a distance, each distance compared with limits just below, exactly at and
// just above it; and where the gap between two figures is measured.
#include <gtest/gtest.h>

#include <cmath>

#include "rules/ExactGeometry.h"

namespace {

struct SegmentCase {
    const char* name;
    FinePoint a1, a2, b1, b2;
    bool meet;
    std::int64_t distance;  // exact, in the same units; 0 where they meet
};

// Coordinates in fine units, so every case is exact; the distances were worked out by hand
// (3-4-5 and 6-8-10 triangles where they are diagonal).
const SegmentCase kSegments[] = {
    {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, 0},
    {"one ends on the other (a T)", {0, 0}, {10, 0}, {5, 0}, {5, 7}, true, 0},
    {"end to end at an angle", {0, 0}, {10, 0}, {10, 0}, {10, 9}, true, 0},
    {"along one line, overlapping", {0, 0}, {10, 0}, {5, 0}, {20, 0}, true, 0},
    {"along one line, end to end", {0, 0}, {10, 0}, {10, 0}, {20, 0}, true, 0},
    {"along one line, one inside the other", {0, 0}, {30, 0}, {10, 0}, {20, 0}, true, 0},
    {"along one line, 10 apart", {0, 0}, {10, 0}, {20, 0}, {30, 0}, false, 10},
    {"along one diagonal line, 10 apart", {0, 0}, {6, 8}, {12, 16}, {18, 24}, false, 10},
    {"parallel, 7 apart", {0, 0}, {10, 0}, {-5, 7}, {5, 7}, false, 7},
    {"parallel, side by side only at the ends", {0, 0}, {10, 0}, {13, 4}, {30, 4}, false, 5},
    {"one would cross the other's line beyond its end", {0, 0}, {10, 0}, {15, -5}, {15, 5}, false, 5},
    {"an end beside the middle of a diagonal", {0, 0}, {6, 8}, {7, 1}, {17, 1}, false, 5},
    {"two points", {0, 0}, {0, 0}, {3, 4}, {3, 4}, false, 5},
    {"one point on a segment", {5, 5}, {5, 5}, {0, 0}, {10, 10}, true, 0},
    {"one point beside a segment", {3, -4}, {3, -4}, {-10, 0}, {10, 0}, false, 4},
    {"the same point twice", {7, 7}, {7, 7}, {7, 7}, {7, 7}, true, 0},
    {"far out at the edge of the range",
     {600'000'000, 0}, {600'000'000, 1000}, {600'000'030, 1040}, {600'000'030, 1040}, false, 50},
};

Capsule Line(FinePoint from, FinePoint to, std::int64_t radius = 0)
{
    return {from, to, radius};
}

TEST(ExactGeometry, SegmentsMeetOrComeAsNearAsWorkedOut)
{
    for (const SegmentCase& c : kSegments) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SegmentsMeet(c.a1, c.a2, c.b1, c.b2), c.meet);
        EXPECT_EQ(SegmentsMeet(c.b2, c.b1, c.a1, c.a2), c.meet) << "either way round";
        const Capsule a = Line(c.a1, c.a2), b = Line(c.b1, c.b2);
        // Below the distance, at it, just above it.
        EXPECT_FALSE(SegmentsCloserThan(a, b, c.distance));
        EXPECT_TRUE(SegmentsCloserThan(a, b, c.distance, true));
        EXPECT_TRUE(SegmentsCloserThan(a, b, c.distance + 1));
        EXPECT_TRUE(SegmentsCloserThan(b, a, c.distance + 1));
        if (c.distance > 0) {
            EXPECT_FALSE(SegmentsCloserThan(a, b, c.distance - 1, true));
        }
        EXPECT_NEAR(NearnessOf(a, b).gap * kFinePerUnit, static_cast<double>(c.distance), 1e-6);
    }
}

// A distance that is no whole number is still compared exactly: from (500, 4) to the line
// through (0, 0) and (1000, 1) is 3500 / sqrt(1000001), a little below 3.5.
TEST(ExactGeometry, AnIrrationalDistanceIsCloserThanTheWholeNumberAboveItAndNotTheOneBelow)
{
    const Capsule slanted = Line({0, 0}, {1000, 1});
    const Capsule point = Line({500, 4}, {500, 4});
    EXPECT_TRUE(SegmentsCloserThan(slanted, point, 4));
    EXPECT_FALSE(SegmentsCloserThan(slanted, point, 3, true));
    // In fine units scaled by 2: 7000 / sqrt(1000001) = 6.9999965..., below 7 but not 6.
    const Capsule slanted2 = Line({0, 0}, {2000, 2});
    const Capsule point2 = Line({1000, 8}, {1000, 8});
    EXPECT_TRUE(SegmentsCloserThan(slanted2, point2, 7));
    EXPECT_NEAR(NearnessOf(slanted2, point2).gap * kFinePerUnit, 7000 / std::sqrt(1000001.0), 1e-6);
}

struct GapCase {
    const char* name;
    Capsule a, b;
    std::int64_t gap;  // the distance less both radii, worked out by hand
};

const GapCase kGaps[] = {
    {"traces 10 wide, 16 apart", Line({0, 0}, {100, 0}, 5), Line({0, 16}, {100, 16}, 5), 6},
    {"traces touching side by side", Line({0, 0}, {100, 0}, 5), Line({0, 10}, {100, 10}, 5), 0},
    {"traces overlapping by 3", Line({0, 0}, {100, 0}, 5), Line({0, 7}, {100, 7}, 5), -3},
    {"a trace's end and a disc on a diagonal", Line({0, 0}, {100, 0}, 5), Disc({130, 40}, 39), 6},
    {"two discs", Disc({0, 0}, 10), Disc({30, 40}, 15), 25},
};

TEST(ExactGeometry, TheGapBetweenFiguresIsTheirDistanceLessBothRadii)
{
    for (const GapCase& c : kGaps) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(GapBelow(c.a, c.b, c.gap));
        EXPECT_TRUE(GapBelow(c.a, c.b, c.gap + 1));
        EXPECT_EQ(Touching(c.a, c.b), c.gap <= 0);
        EXPECT_NEAR(NearnessOf(c.a, c.b).gap * kFinePerUnit, static_cast<double>(c.gap), 1e-6);
    }
}

// The place of a gap lies halfway between the two outlines, on the line joining the nearest
// points: a trace 10 wide along y = 0 (edge at 5) and a disc of radius 20 at (50, 35) (edge
// at 15) meet their gap at y = 10; where they overlap, at a point both come nearest at.
TEST(ExactGeometry, TheGapIsMeasuredHalfwayBetweenTheOutlines)
{
    const Capsule trace = Line({0, 0}, {100 * kFinePerUnit, 0}, 5 * kFinePerUnit);
    const Capsule disc = Disc({50 * kFinePerUnit, 35 * kFinePerUnit}, 20 * kFinePerUnit);
    for (const Nearness near : {NearnessOf(trace, disc), NearnessOf(disc, trace)}) {
        EXPECT_DOUBLE_EQ(near.gap, 10);
        EXPECT_DOUBLE_EQ(near.place.x, 50);
        EXPECT_DOUBLE_EQ(near.place.y, 10);
    }
    const Capsule crossing = Line({40 * kFinePerUnit, -10 * kFinePerUnit}, {40 * kFinePerUnit, 10 * kFinePerUnit}, 0);
    const Nearness over = NearnessOf(trace, crossing);
    EXPECT_DOUBLE_EQ(over.gap, -5);
    EXPECT_DOUBLE_EQ(over.place.x, 40);
    EXPECT_DOUBLE_EQ(over.place.y, 0);
}

TEST(ExactGeometry, BoardUnitsBecomeWholeFineUnitsAndBack)
{
    EXPECT_EQ(ToFine(1.0), kFinePerUnit);
    EXPECT_EQ(ToFine(6.0), 6 * kFinePerUnit);
    EXPECT_EQ(ToFine(0.01), kFinePerUnit / 100);
    EXPECT_EQ(ToFine(40.0 / 6), 32000) << "a sixth of a text's size";
    EXPECT_EQ(ToFine(40.0 / 16), 12000) << "half a text stroke";
    EXPECT_EQ(ToFine(-2.5), -12000);
    EXPECT_DOUBLE_EQ(ToBoardUnits(12000), 2.5);
}

}  // namespace
