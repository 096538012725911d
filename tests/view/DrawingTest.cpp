#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kit/Palette.h"
#include "view/Colours.h"
#include "view/Drawing.h"
#include "view/MidpointWalk.h"
#include "view/PointEntry.h"
#include "tests/support/HeadlessDesktop.h"

namespace {

// A view of 20 x 20 board units over a region whose span is 20 pixels both ways, so
// one board unit is one pixel: board (x, y) lands on pixel (x, 20 - y).
struct DrawingTest : ::testing::Test {
    kit::Screen surface{24, 24};
    BoardView view{surface, {0, 0, 20, 20}};

    DrawingTest()
    {
        view.extentX = 20;
        view.extentY = 20;
    }

    std::string Pixels(const kit::Rect& area) const { return surface.ToHex(area); }
    std::string Everything() const { return surface.ToHex(surface.Bounds()); }

    // Stripes of several colours, so exclusive-or and overwrites both show.
    void FillWithPattern()
    {
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) surface.Set(x, y, static_cast<std::uint8_t>((x + 3 * y) % 16));
        }
    }
};

// One of each figure, reaching inside and beyond the view.
void DrawEveryFigure(BoardView* view, ObjectColour colour, int exclusiveOr)
{
    DrawLine(view, -30, 3, 50, 17, colour, exclusiveOr);
    DrawLine(view, 4, 4, 4, 4, colour, exclusiveOr);
    DrawBand(view, 2, 18, 30, 6, 5, colour, exclusiveOr);
    DrawBand(view, 10, 10, 10, 10, 9, colour, exclusiveOr);
    DrawCircle(view, 12, 8, 0, 360, 14, -1, colour, exclusiveOr);
    DrawCircle(view, 3, 3, 30, 250, 30, 0, colour, exclusiveOr);
    DrawText(view, 1, 2, "Ab9", 12, 1, colour, exclusiveOr);
}

TEST(Colours, LayersTakeTheirPaletteEntriesAndUnknownLayersTakeLayerSeven)
{
    const struct {
        std::int16_t layer;
        ObjectColour entry;
    } rows[] = {
        {0, 13}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},  // the user's layers
        {8, 13}, {9, 1}, {15, 7},                                          // 8..15 repeat 0..7
        {16, 7}, {300, 7}, {-1, 7}, {-32768, 7},                           // beyond the table
    };
    for (const auto& row : rows) EXPECT_EQ(LayerColour(row.layer), row.entry) << row.layer;
}

TEST(Colours, PaletteEntriesNameTheirScreenColours)
{
    const std::uint8_t screen[16] = {kit::Black,    kit::Blue,       kit::Cyan,       kit::LightBlue,
                                     kit::Red,      kit::Magenta,    kit::Brown,      kit::DarkGrey,
                                     kit::DarkGrey, kit::Yellow,     kit::LightGreen, kit::LightCyan,
                                     kit::LightRed, kit::LightMagenta, kit::Green,    kit::White};
    for (int entry = 0; entry < 16; ++entry) EXPECT_EQ(ScreenColourOf(entry), screen[entry]) << entry;
}

TEST(MidpointWalk, VisitsTheQuadrantOfASmallDigitalCircle)
{
    using Offsets = std::vector<kit::Point>;
    EXPECT_EQ(MidpointWalk(1, 1), (Offsets{{1, 0}, {0, 1}}));
    EXPECT_EQ(MidpointWalk(2, 2), (Offsets{{2, 0}, {2, 1}, {1, 2}, {0, 2}}));
    EXPECT_TRUE(MidpointWalk(-3, -3).empty());
}

// Wide bands stay round: every offset of the walk lies within half a pixel or so of the
// circle, also where 16-bit squares would have overflowed.
TEST(MidpointWalk, WideRadiiStayOnTheCircle)
{
    for (const int radius : {50, 181, 182, 400, 5000}) {
        const std::vector<kit::Point> walk = MidpointWalk(radius, radius);
        ASSERT_FALSE(walk.empty());
        EXPECT_EQ(walk.front(), (kit::Point{radius, 0}));
        EXPECT_EQ(walk.back(), (kit::Point{0, radius}));
        for (const kit::Point p : walk) {
            const double distance = std::sqrt(double(p.x) * p.x + double(p.y) * p.y);
            EXPECT_NEAR(distance, radius, 1.0) << radius << ": " << p.x << "," << p.y;
        }
    }
}

TEST_F(DrawingTest, ThinBandsCoverThreeRowsOrColumnsWithALongerMiddle)
{
    for (const std::int16_t width : {0, 1, 2, 3}) {  // all scale to h = 1
        surface = kit::Screen(24, 24);
        DrawBand(&view, 5, 10, 10, 10, width, kHighlightColour, 0);
        EXPECT_EQ(Pixels({3, 8, 12, 12}),
                  "0000000000\n"
                  "00FFFFFF00\n"
                  "0FFFFFFFF0\n"
                  "00FFFFFF00\n"
                  "0000000000\n")
            << "horizontal, width " << width;

        surface = kit::Screen(24, 24);
        DrawBand(&view, 10, 5, 10, 9, width, kHighlightColour, 0);
        EXPECT_EQ(Pixels({8, 9, 12, 17}),
                  "00000\n"
                  "00F00\n"
                  "0FFF0\n"
                  "0FFF0\n"
                  "0FFF0\n"
                  "0FFF0\n"
                  "0FFF0\n"
                  "00F00\n"
                  "00000\n")
            << "vertical, width " << width;
    }
}

// The walk of h = 2 visits (2, 0), (2, 1), (1, 2) and (0, 2): the rows of the circle reach
// 2, 2 and 1 pixels from the centre, and the whole circle is filled, not only its outline.
TEST_F(DrawingTest, ABandOfOnePointIsTheFilledDigitalCircleOfItsHalfWidth)
{
    DrawBand(&view, 10, 10, 10, 10, 4, kHighlightColour, 0);  // h = 2
    EXPECT_EQ(Pixels({7, 7, 13, 13}),
              "0000000\n"
              "00FFF00\n"
              "0FFFFF0\n"
              "0FFFFF0\n"
              "0FFFFF0\n"
              "00FFF00\n"
              "0000000\n");
}

// Bands shorter than they are wide, at several slopes: every pixel closer to the segment
// than h - 1.5 (pixel centres, h the half width in pixels) is drawn, and none farther
// than h + 1.5, so the band is the solid round-ended figure of a trace.
TEST(ShortBand, IsSolidAndNoWiderThanItsWidth)
{
    const struct {
        int x1, y1, x2, y2, width;
    } rows[] = {
        {30, 30, 30, 30, 20},  // a single point: a disc, not a ring
        {30, 30, 33, 30, 12},  // across
        {30, 30, 30, 36, 14},  // up
        {30, 30, 35, 35, 16},  // diagonal
        {30, 30, 37, 33, 18},  // shallow
        {30, 30, 28, 21, 20},  // steep, backward
        {30, 30, 31, 31, 6},   // h = 3, one pixel apart
    };
    for (const auto& row : rows) {
        kit::Screen surface(64, 64);
        BoardView view(surface, {0, 0, 60, 60});  // one board unit a pixel; y upward
        view.extentX = 60;
        view.extentY = 60;
        DrawBand(&view, static_cast<std::int16_t>(row.x1), static_cast<std::int16_t>(row.y1),
                 static_cast<std::int16_t>(row.x2), static_cast<std::int16_t>(row.y2),
                 static_cast<std::int16_t>(row.width), kHighlightColour, 0);
        const double h = row.width / 2;
        const double ax = row.x1, ay = 60 - row.y1, bx = row.x2, by = 60 - row.y2;
        int holes = 0;
        int beyond = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const double dx = bx - ax, dy = by - ay;
                const double length2 = dx * dx + dy * dy;
                const double t = length2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
                const double distance = std::hypot(ax + t * dx - x, ay + t * dy - y);
                const bool drawn = surface.Get(x, y) == kit::White;
                holes += !drawn && distance <= h - 1.5;
                beyond += drawn && distance > h + 1.5;
            }
        }
        EXPECT_EQ(holes, 0) << "from (" << row.x1 << ", " << row.y1 << ") to (" << row.x2 << ", " << row.y2 << ")";
        EXPECT_EQ(beyond, 0) << "from (" << row.x1 << ", " << row.y1 << ") to (" << row.x2 << ", " << row.y2 << ")";
    }
}

// A band drawn in copy mode is the union of its brushed lines (the painter's line from
// end to end moved by each offset of the walk and each of its mirror images) and, when
// it is shorter than it is wide, its fill: in each row, from the leftmost to the
// rightmost pixel of the discs about the points stepped along the segment, each disc's
// rows reaching as far as the walk does. Bands of many half widths, lengths and slopes,
// each drawn at two places, some beyond the screen's edges or cut by a clip region (a
// band with both ends beyond one edge of the board the view shows is not drawn at all).
TEST(CopiedBand, IsTheUnionOfItsBrushedLinesAndItsFill)
{
    std::mt19937 random(18);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int band = 0; band < 1000; ++band) {
        const int h = between(0, 9) < 7 ? between(1, 2) : between(3, 12);
        const int spread = std::array{2, 8, 20}[between(0, 2)];  // mostly the short bands of a board seen whole
        const int stretch = between(0, 4) == 0 ? 4 : 1;  // now and then too long for a small band
        const int dx = between(-spread, spread) * stretch;
        const int dy = between(-spread, spread) * stretch;
        for (int place = 0; place < 2; ++place) {
            const int x1 = between(-10, 130);
            const int y1 = between(-10, 130);
            kit::Screen drawn(128, 128);
            BoardView view(drawn, {0, 0, 120, 120});  // one board unit a pixel; pixel (x, 120 - y)
            view.extentX = 120;
            view.extentY = 120;
            if (between(0, 2) == 0) view.clipRegion = {between(0, 60), between(0, 60), between(61, 127), between(61, 127)};
            DrawBand(&view, static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                     static_cast<std::int16_t>(x1 + dx), static_cast<std::int16_t>(y1 + dy),
                     static_cast<std::int16_t>(2 * h + between(0, 1)), kHighlightColour, 0);

            kit::Screen expected(128, 128);
            kit::Painter painter(expected, view.clipRegion);
            const kit::Point from{x1, 120 - y1};
            const kit::Point to{x1 + dx, 120 - (y1 + dy)};
            const std::vector<kit::Point> walk = MidpointWalk(h, h);
            // Both ends beyond one edge of the board the view shows: not drawn at all.
            const auto beyond = [](int a, int b) { return (a < 0 && b < 0) || (a > 120 && b > 120); };
            const bool shown = !beyond(x1, x1 + dx) && !beyond(y1, y1 + dy);
            for (const kit::Point offset : walk) {
                for (const int sx : {-1, 1}) {
                    for (const int sy : {-1, 1}) {
                        if (!shown) continue;
                        painter.Line(from.x + sx * offset.x, from.y + sy * offset.y, to.x + sx * offset.x,
                                     to.y + sy * offset.y, kit::White);
                    }
                }
            }
            if (shown && dx * dx + dy * dy < 4 * h * h) {
                std::vector<int> reach(static_cast<std::size_t>(h) + 1, 0);
                for (const kit::Point offset : walk) reach[offset.y] = std::max(reach[offset.y], offset.x);
                std::map<int, std::pair<int, int>> rows;  // y: leftmost and rightmost x
                const int steps = std::max(std::abs(dx), std::abs(dy));
                for (int step = 0; step <= steps; ++step) {
                    const int x = from.x + (steps ? (to.x - from.x) * step / steps : 0);
                    const int y = from.y + (steps ? (to.y - from.y) * step / steps : 0);
                    for (int row = -h; row <= h; ++row) {
                        const int across = reach[static_cast<std::size_t>(std::abs(row))];
                        auto& span = rows.try_emplace(y + row, x - across, x + across).first->second;
                        span = {std::min(span.first, x - across), std::max(span.second, x + across)};
                    }
                }
                for (const auto& [y, span] : rows) painter.HorizontalLine(span.first, span.second, y, kit::White);
            }
            ASSERT_TRUE(drawn.ToHex(drawn.Bounds()) == expected.ToHex(expected.Bounds()))
                << "h " << h << " from (" << x1 << ", " << y1 << ") by (" << dx << ", " << dy << ")";
        }
    }
}

TEST_F(DrawingTest, LinesBeyondOneEdgeAreSkippedAndOthersAreClipped)
{
    DrawLine(&view, -100, 5, -10, 15, kHighlightColour, 0);
    EXPECT_EQ(Everything(), kit::Screen(24, 24).ToHex(surface.Bounds()));

    DrawLine(&view, -100, 5, 100, 5, kHighlightColour, 0);
    for (int x = 0; x < 24; ++x) EXPECT_EQ(surface.Get(x, 15), x <= 20 ? kit::White : kit::Black) << x;
}

TEST_F(DrawingTest, FiguresTakeTheScreenColourOfTheirEntry)
{
    DrawLine(&view, 0, 10, 20, 10, LayerColour(2), 0);
    EXPECT_EQ(surface.Get(7, 10), kit::Cyan);
}

TEST_F(DrawingTest, CirclesAreFilledOnlyForAWholeTurnWithFillRequestMinusOne)
{
    const struct {
        int start, end, fill;
        bool filled;
    } rows[] = {
        {0, 360, -1, true},    // a pin: filled
        {0, 360, 1, false},    // another fill request: outline
        {0, 360, 0, false},
        {0, 180, -1, false},   // half a turn: the upper arc only
    };
    for (const auto& row : rows) {
        surface = kit::Screen(24, 24);
        DrawCircle(&view, 10, 10, row.start, row.end, 11, row.fill, kHighlightColour, 0);  // r = 11 / 2 = 5
        EXPECT_EQ(surface.Get(10, 10) != 0, row.filled) << row.start << ".." << row.end << " fill " << row.fill;
        EXPECT_EQ(surface.Get(15, 10), kit::White);  // angle 0 lies on every figure
        EXPECT_EQ(surface.Get(16, 10), kit::Black);  // the radius is 5
        EXPECT_EQ(surface.Get(10, 5), kit::White);   // 90 degrees: up on the screen
        EXPECT_EQ(surface.Get(10, 15) != 0, row.end == 360);
    }
}

TEST_F(DrawingTest, ExclusiveOrTwiceRestoresTheScreen)
{
    FillWithPattern();
    const std::string before = Everything();
    DrawEveryFigure(&view, LayerColour(4), 1);
    EXPECT_NE(Everything(), before);
    DrawEveryFigure(&view, LayerColour(4), 1);
    EXPECT_EQ(Everything(), before);
}

TEST_F(DrawingTest, NothingIsWrittenOutsideTheClipRegion)
{
    FillWithPattern();
    const kit::Screen before = surface;
    view.clipRegion = {5, 6, 14, 13};
    DrawEveryFigure(&view, kHighlightColour, 0);
    DrawEveryFigure(&view, LayerColour(1), 1);
    bool drewInside = false;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (view.clipRegion.Contains(x, y)) {
                drewInside |= surface.Get(x, y) != before.Get(x, y);
            } else {
                EXPECT_EQ(surface.Get(x, y), before.Get(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(drewInside);
}

TEST_F(DrawingTest, ViewsWithoutExtentOrRegionDrawNothing)
{
    FillWithPattern();
    const std::string before = Everything();
    const std::function<void(BoardView&)> breakages[] = {
        [](BoardView& v) { v.extentX = 0; },
        [](BoardView& v) { v.extentY = 0; },
        [](BoardView& v) { v.extentX = v.extentY = 0; },
    };
    for (const auto& breakage : breakages) {
        BoardView broken(surface, {0, 0, 20, 20});
        breakage(broken);
        DrawEveryFigure(&broken, kHighlightColour, 0);
    }
    for (const kit::Rect region : {kit::Rect{4, 4, 4, 4}, kit::Rect{4, 4, 3, 3}, kit::Rect{4, 4, 20, 4}}) {
        BoardView collapsed(surface, region);
        DrawEveryFigure(&collapsed, kHighlightColour, 0);
    }
    DrawEveryFigure(nullptr, kHighlightColour, 0);
    EXPECT_EQ(Everything(), before);
}

// A view in a window draws only on the pixels its window shows: never on a window in
// front of it, nor on its own frame, even where its figures and status line reach.
TEST(WindowView, DrawsOnlyWhereItsWindowShows)
{
    HeadlessDesktop desk;
    auto* back = desk.windows.Add(std::make_unique<kit::Window>(2, 2, 40, 20));
    back->AddBorder();
    back->SetTitle("Board");
    auto* view = back->Add(std::make_unique<BoardView>());
    back->SetFrame(back->Frame());
    desk.windows.Add(std::make_unique<kit::Window>(20, 8, 30, 20));
    const kit::Screen before = desk.screen;

    view->extentX = 4000;
    view->extentY = 4000;
    for (int i = -2000; i <= 6000; i += 250) {
        DrawLine(view, i, -2000, 4000 - i, 6000, kHighlightColour, 0);
        DrawBand(view, -1000, i, 5000, i / 2, 80, LayerColour(4), 0);
    }
    DrawCircle(view, 2000, 2000, 0, 360, 9000, -1, LayerColour(2), 0);
    StatusLine(view, "%s", std::string(79, 'W').c_str());

    const kit::Rect client = back->ClientArea();
    bool drew = false;
    for (int y = 0; y < desk.screen.Height(); ++y) {
        for (int x = 0; x < desk.screen.Width(); ++x) {
            const bool mayChange = client.Contains(x, y) && desk.screen.Owner(x, y) == back->Id();
            if (!mayChange) {
                ASSERT_EQ(desk.screen.Get(x, y), before.Get(x, y)) << x << "," << y;
            }
            drew |= mayChange && desk.screen.Get(x, y) != before.Get(x, y);
        }
    }
    EXPECT_TRUE(drew);
}

}  // namespace
