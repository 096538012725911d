// The grid that finds boxes near each other, against comparing every box with every other:
// every pair within the reach is found, once, and nothing much farther away; for boxes of
// very different sizes, many boxes in one place, a box far from the rest, and none at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "rules/BoxGrid.h"

namespace {

// The distance between two boxes along the axis where they lie farthest apart; 0 where they
// overlap or touch.
std::int64_t BoxGap(const FineBox& a, const FineBox& b)
{
    const std::int64_t across = std::max({std::int64_t{0}, b.left - a.right, a.left - b.right});
    const std::int64_t up = std::max({std::int64_t{0}, b.bottom - a.top, a.bottom - b.top});
    return std::max(across, up);
}

using Pairs = std::multiset<std::pair<std::size_t, std::size_t>>;

Pairs PairsFound(const std::vector<FineBox>& boxes, std::int64_t reach)
{
    Pairs found;
    BoxGrid(boxes, reach).ForEachPair([&](std::size_t a, std::size_t b) { found.insert({a, b}); });
    return found;
}

// Every pair within `reach` is found exactly once, in order, and none beyond reach + 1 (the
// half reach is rounded up on each box).
void ExpectPairsWithinReach(const std::vector<FineBox>& boxes, std::int64_t reach)
{
    const Pairs found = PairsFound(boxes, reach);
    for (const auto& [a, b] : found) {
        ASSERT_LT(a, b);
        EXPECT_EQ(found.count({a, b}), 1u) << a << " and " << b << " came more than once";
        EXPECT_LE(BoxGap(boxes[a], boxes[b]), reach + 1) << a << " and " << b << " lie too far apart";
    }
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            if (BoxGap(boxes[a], boxes[b]) <= reach) {
                EXPECT_EQ(found.count({a, b}), 1u) << a << " and " << b;
            }
        }
    }
    // The same boxes asked one by one.
    const BoxGrid grid(boxes, reach);
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        std::multiset<std::size_t> near;
        grid.ForEachNear(boxes[a], [&](std::size_t b) { near.insert(b); });
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (BoxGap(boxes[a], boxes[b]) <= reach) {
                EXPECT_EQ(near.count(b), 1u) << a << " asked, " << b;
            }
        }
        for (const std::size_t b : near) EXPECT_LE(BoxGap(boxes[a], boxes[b]), reach + 1);
    }
}

std::vector<FineBox> RandomBoxes(unsigned seed, int count, std::int64_t area, std::int64_t largest)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int64_t> place(-area, area), size(0, largest);
    std::vector<FineBox> boxes;
    for (int i = 0; i < count; ++i) {
        const std::int64_t x = place(random), y = place(random);
        boxes.push_back({x, y, x + size(random), y + size(random)});
    }
    return boxes;
}

TEST(BoxGrid, FindsEveryPairWithinTheReachOnceAndNoneFarAway)
{
    for (const std::int64_t reach : {0, 1, 7, 100}) {
        SCOPED_TRACE(reach);
        ExpectPairsWithinReach(RandomBoxes(1, 300, 2000, 60), reach);
    }
}

TEST(BoxGrid, CopesWithBoxesOfAnySizeManyInOnePlaceAndOneFarAway)
{
    std::vector<FineBox> boxes = RandomBoxes(2, 150, 1000, 20);
    boxes.push_back({-5000, -5000, 5000, 5000});          // over everything
    boxes.push_back({-1000, 0, 1000, 0});                 // a line across, no height
    for (int i = 0; i < 40; ++i) boxes.push_back({10, 10, 10, 10});  // one point many times
    boxes.push_back({900'000'000, 900'000'000, 900'000'010, 900'000'010});  // far from the rest
    ExpectPairsWithinReach(boxes, 5);
}

TEST(BoxGrid, BoxesThatJustTouchAreNearAtNoReach)
{
    const std::vector<FineBox> boxes = {{0, 0, 10, 10}, {10, 0, 20, 10}, {21, 0, 30, 10}, {0, 10, 10, 20}};
    EXPECT_EQ(PairsFound(boxes, 0), (Pairs{{0, 1}, {0, 3}, {1, 3}}));
    EXPECT_EQ(PairsFound(boxes, 1), (Pairs{{0, 1}, {0, 3}, {1, 2}, {1, 3}}));
}

TEST(BoxGrid, AnEmptyGridFindsNothing)
{
    const BoxGrid grid({}, 10);
    int found = 0;
    grid.ForEachPair([&](std::size_t, std::size_t) { ++found; });
    grid.ForEachNear({0, 0, 10, 10}, [&](std::size_t) { ++found; });
    EXPECT_EQ(found, 0);
}

}  // namespace
