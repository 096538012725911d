#include <gtest/gtest.h>

#include "view/Mapping.h"

namespace {

// A detached view whose region spans 600 x 400 pixels (right - left = 600), showing
// 4000 x 4000 board units from the origin.
struct MappingTest : ::testing::Test {
    kit::Screen surface{1, 1};
    BoardView view{surface, {20, 10, 620, 410}};
};

struct ForwardCase {
    std::int16_t x, y;
    int screenX, screenY;
};

TEST_F(MappingTest, BoardPointsMapOntoTheRegionSpanWithTruncation)
{
    const ForwardCase cases[] = {
        {0, 0, 20, 410},        // origin: left and bottom edges
        {2000, 0, 320, 410},    // half way across
        {4000, 4000, 620, 10},  // origin + extent: right and top edges
        {1, 1, 20, 410},        // 0.15 pixel truncates to the edge
        {1000, 1000, 170, 310}, // a quarter: 150 across, 100 up
        {-10, -10, 19, 411},    // 1.5 and 1 pixels beyond the corner, truncated toward zero
        {5000, 2000, 770, 210}, // outside the rectangle maps outside the region
    };
    for (const ForwardCase& c : cases) {
        const kit::Point p = MapToScreen(view, c.x, c.y);
        EXPECT_EQ(p, (kit::Point{c.screenX, c.screenY})) << c.x << "," << c.y;
    }
}

// The difference from the origin wraps in 16 bits, as all board arithmetic does.
TEST_F(MappingTest, TheDifferenceFromTheOriginWrapsInSixteenBits)
{
    view.originX = -10000;
    const kit::Point p = MapToScreen(view, 30000, 0);  // 40000 wraps to -25536
    EXPECT_EQ(p.x, 20 + (-25536 * 600) / 4000);
}

TEST_F(MappingTest, LengthsScaleWithTheHorizontalFactorAlone)
{
    view.extentY = 1000;  // a vertical factor four times as large changes nothing
    EXPECT_EQ(ScaleLength(view, 100), 15);
    EXPECT_EQ(ScaleLength(view, 6), 0);   // 0.9 truncates
    EXPECT_EQ(ScaleLength(view, -7), -1); // toward zero
}

struct OutsideCase {
    std::int16_t x1, y1, x2, y2;
    bool outside;
};

TEST_F(MappingTest, SegmentsBeyondOneEdgeAreOutside)
{
    const OutsideCase cases[] = {
        {-100, 50, -10, 900, true},       // both left of the rectangle
        {-100, 50, 100, 50, false},       // crosses the left edge
        {100, -1, 3000, -500, true},      // both below
        {4001, 10, 5000, 3999, true},     // both right
        {10, 4001, 3000, 4100, true},     // both above
        {-100, 50, 50, -100, false},      // left and below: no shared edge
        {-100, -100, 5000, 5000, false},  // corner to corner across the view
        {0, 0, 4000, 4000, false},        // the edges belong to the rectangle
    };
    for (const OutsideCase& c : cases) {
        EXPECT_EQ(SegmentOutside(view, c.x1, c.y1, c.x2, c.y2), c.outside)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    }
}

TEST_F(MappingTest, ScreenPointsMapBackThroughTheRecordedPixelSize)
{
    EXPECT_EQ(view.pixelWidth, 600);
    EXPECT_EQ(view.pixelHeight, 400);
    EXPECT_EQ(MapToBoard(view, 20, 410), (BoardPoint{0, 0}));
    EXPECT_EQ(MapToBoard(view, 620, 10), (BoardPoint{4000, 4000}));
    EXPECT_EQ(MapToBoard(view, 21, 409), (BoardPoint{6, 10}));  // 6.67 and 10 truncate
}

TEST_F(MappingTest, ViewsWithoutExtentOrRegionMapNothing)
{
    EXPECT_TRUE(ViewMaps(view));
    view.extentX = 0;
    EXPECT_FALSE(ViewMaps(view));
    view.extentX = 4000;
    view.extentY = 0;
    EXPECT_FALSE(ViewMaps(view));

    BoardView flat(surface, {5, 5, 300, 5});
    EXPECT_FALSE(ViewMaps(flat));
    BoardView empty(surface, {5, 5, 4, 4});
    EXPECT_FALSE(ViewMaps(empty));
    EXPECT_EQ(empty.pixelWidth, 0);  // a negative span is never recorded

    view.pixelHeight = 0;
    EXPECT_FALSE(MapToBoard(view, 100, 100).has_value());
}

// The mapping worked out once for a whole drawing gives the same pixels and lengths as the
// plain mapping above, for every 16-bit difference from the origin, through extents from 1
// to the largest and regions from a pixel to 32767 pixels wide (wider, a pixel of the
// largest difference over an extent of 1 would pass the range of an int).
TEST(ViewMappingTest, AgreesWithThePlainMappingEverywhere)
{
    kit::Screen surface{1, 1};
    const kit::Rect regions[] = {{0, 0, 1, 1}, {20, 10, 620, 410}, {0, 0, 639, 479}, {-5, 3, 32762, 32770}};
    const std::int16_t extents[] = {1, 2, 3, 7, 600, 4000, 12345, 32767};
    for (const kit::Rect& region : regions) {
        BoardView view{surface, region};
        for (std::size_t index = 0; index < std::size(extents); ++index) {
            view.extentX = extents[index];
            view.extentY = extents[(index + 3) % std::size(extents)];
            view.originX = -1234;
            view.originY = 777;
            const ViewMapping mapping(view);
            for (int value = -32768; value <= 32767; ++value) {
                const auto unit = static_cast<std::int16_t>(value);
                ASSERT_EQ(mapping.ToScreen(unit, unit), MapToScreen(view, unit, unit))
                    << "unit " << value << " extents " << view.extentX << "," << view.extentY;
                ASSERT_EQ(mapping.Length(unit), ScaleLength(view, unit)) << "length " << value;
            }
        }
    }
}

}  // namespace
