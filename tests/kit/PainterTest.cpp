#include <algorithm>

#include <gtest/gtest.h>

#include "kit/Painter.h"
#include "kit/Palette.h"

namespace kit {
namespace {

TEST(Painter, ClippedFiguresNeverWriteOutsideTheClip)
{
    Screen screen(40, 30);
    const Rect clip{10, 5, 25, 20};
    Painter painter(screen, clip);
    painter.Line(-100, -50, 100, 80, White);
    painter.Line(0, 12, 39, 12, White);
    painter.FillRect({0, 0, 39, 29}, Yellow);
    painter.Ellipse(17, 12, 0, 360, 30, 20, Red, true);
    painter.Text(0, 8, "Hello", Blue);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (!clip.Contains(x, y)) {
                EXPECT_EQ(screen.Get(x, y), 0) << x << "," << y;
            }
        }
    }
}

// Rectangles beside, above, below and around the clip: only their overlap is filled (a
// rectangle right of the clip once ran backwards across it).
TEST(Painter, FillRectFillsOnlyWhereItMeetsTheClip)
{
    const Rect clip{10, 5, 25, 20};
    const Rect areas[] = {{30, 8, 35, 12}, {0, 8, 5, 12}, {12, 0, 20, 3}, {12, 22, 20, 29}, {20, 15, 35, 29}};
    for (const Rect& area : areas) {
        Screen screen(40, 30);
        Painter painter(screen, clip);
        painter.FillRect(area, Yellow);
        const Rect filled = area.Intersect(clip);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inside = !filled.Empty() && filled.Contains(x, y);
                ASSERT_EQ(screen.Get(x, y), inside ? Yellow : 0) << x << "," << y << " area " << area.left;
            }
        }
    }
}

// Spans of every length up to a few words, from every place in a word: exactly their own
// pixels change (short spans are written in whole words that overlap).
TEST(Painter, SpansWriteExactlyTheirPixels)
{
    for (int length = 1; length <= 40; ++length) {
        for (int start = 0; start < 8; ++start) {
            Screen screen(64, 3);
            Painter(screen).FillRect(screen.Bounds(), Blue);
            Painter(screen).HorizontalLine(start + 4, start + 4 + length - 1, 1, Yellow);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 64; ++x) {
                    const bool inSpan = y == 1 && x >= start + 4 && x < start + 4 + length;
                    ASSERT_EQ(screen.Get(x, y), inSpan ? Yellow : Blue) << "length " << length << " from " << start;
                }
            }
        }
    }
}

TEST(Painter, ExclusiveOrTwiceRestoresTheScreen)
{
    Screen screen(64, 48);
    Painter background(screen);
    background.FillRect({0, 0, 31, 47}, Blue);
    background.Text(2, 2, "Ab", Yellow);
    const std::string before = screen.ToHex(screen.Bounds());
    Painter painter(screen);
    painter.SetMode(DrawMode::Xor);
    for (int pass = 0; pass < 2; ++pass) {
        painter.Line(3, 40, 60, 2, White);
        painter.Ellipse(30, 24, 0, 360, 12, 9, LightRed, false);
        painter.Ellipse(30, 24, 45, 200, 20, 15, LightRed, false);
        painter.Ellipse(30, 24, 0, 360, 7, 7, Green, true);
        painter.FillRect({5, 5, 50, 10}, Cyan);
    }
    EXPECT_EQ(screen.ToHex(screen.Bounds()), before);
}

TEST(Painter, OwnerFilterWritesOnlyTheOwnersPixels)
{
    Screen screen(20, 10);
    screen.SetOwner({0, 0, 9, 9}, 1);
    screen.SetOwner({10, 0, 19, 9}, 2);
    Painter painter(screen, screen.Bounds(), 2);
    painter.FillRect(screen.Bounds(), White);
    EXPECT_EQ(screen.Get(9, 5), 0);
    EXPECT_EQ(screen.Get(10, 5), White);
}

TEST(Painter, LineCoversBothEndsAndEachPixelOnce)
{
    Screen screen(16, 16);
    Painter painter(screen);
    painter.SetMode(DrawMode::Xor);
    painter.Line(1, 2, 13, 7, White);
    EXPECT_EQ(screen.Get(1, 2), White);
    EXPECT_EQ(screen.Get(13, 7), White);
    int lit = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) lit += screen.Get(x, y) == White;
    EXPECT_EQ(lit, 13);  // one pixel per column of the longer axis
}

TEST(Painter, FilledCircleIsSymmetricAndSpansItsDiameter)
{
    Screen screen(21, 21);
    Painter painter(screen);
    painter.Ellipse(10, 10, 0, 360, 6, 6, White, true);
    EXPECT_EQ(screen.Get(4, 10), White);
    EXPECT_EQ(screen.Get(16, 10), White);
    EXPECT_EQ(screen.Get(3, 10), 0);
    EXPECT_EQ(screen.Get(10, 4), White);
    EXPECT_EQ(screen.Get(10, 3), 0);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) EXPECT_EQ(screen.Get(x, y), screen.Get(20 - x, 20 - y));
}

// A filled ellipse covers, in each row, the span between the leftmost and rightmost pixels
// of its outline in that row. Radii run past the largest drawn from a kept mask (31), the
// centres lie inside the clip and across each of its edges, over a patterned screen, in copy
// and exclusive-or mode.
TEST(Painter, FilledEllipseRowsSpanTheirOutline)
{
    const Rect clip{8, 6, 111, 93};
    const int centres[][2] = {{60, 50}, {10, 50}, {109, 50}, {60, 8}, {60, 91}, {9, 7}};
    for (const DrawMode mode : {DrawMode::Copy, DrawMode::Xor}) {
        for (int rx = 0; rx <= 34; rx += (rx < 6 ? 1 : 7)) {
            for (int ry = 0; ry <= 34; ry += (ry < 6 ? 1 : 5)) {
                for (const auto& centre : centres) {
                    // The outline, drawn whole on a larger screen, 40 pixels right and down.
                    Screen outline(200, 180);
                    Painter(outline).Ellipse(centre[0] + 40, centre[1] + 40, 0, 360, rx, ry, White, false);
                    Screen filled(120, 100);
                    for (int y = 0; y < 100; ++y)
                        for (int x = 0; x < 120; ++x) filled.Set(x, y, static_cast<std::uint8_t>((x ^ y) & 7));
                    Screen expected = filled;
                    Painter painter(filled, clip);
                    painter.SetMode(mode);
                    painter.Ellipse(centre[0], centre[1], 0, 360, rx, ry, LightRed, true);
                    for (int y = clip.top; y <= clip.bottom; ++y) {
                        int left = 200;
                        int right = -100;
                        for (int x = -40; x < 160; ++x) {
                            if (outline.Get(x + 40, y + 40) == 0) continue;
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                        for (int x = std::max(left, clip.left); x <= std::min(right, clip.right); ++x) {
                            const auto old = expected.Get(x, y);
                            expected.Set(x, y, mode == DrawMode::Xor ? static_cast<std::uint8_t>(old ^ LightRed) : std::uint8_t{LightRed});
                        }
                    }
                    for (int y = 0; y < 100; ++y) {
                        for (int x = 0; x < 120; ++x) {
                            ASSERT_EQ(filled.Get(x, y), expected.Get(x, y))
                                << "radii " << rx << "," << ry << " centre " << centre[0] << "," << centre[1]
                                << " pixel " << x << "," << y << (mode == DrawMode::Xor ? " xor" : " copy");
                        }
                    }
                }
            }
        }
    }
}

TEST(Painter, TextSkipsTheHotkeyMarkAndUnderlinesItsLetter)
{
    Screen plain(32, 14);
    Screen marked(32, 14);
    Painter(plain).Text(0, 0, "OK", White);
    Painter(marked).Text(0, 0, "~OK", White, true);
    EXPECT_EQ(Painter::TextWidth("~OK", true), 16);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(marked.Get(x, 13), White);
    for (int x = 8; x < 16; ++x) EXPECT_EQ(marked.Get(x, 13), plain.Get(x, 13));
}

// A mask of a checkered pattern (with a full row and a lone top bit) at the screen's
// corners, inside the clip and across its edge, in copy and exclusive-or mode: exactly the
// set bits inside the clip change, to the colour or by it, and every other pixel keeps its
// own value (the screen starts with a different value at every pixel).
TEST(Painter, MaskWritesExactlyItsSetBitsInsideTheClip)
{
    constexpr int kWidth = 70;
    constexpr int kHeight = 12;
    std::uint64_t rows[5];
    for (int row = 0; row < 5; ++row) rows[row] = row % 2 ? 0x5555555555555555u >> 1 : 0x3333333333333333u >> 2;
    rows[2] = (std::uint64_t{1} << 63) - 1;
    rows[4] |= std::uint64_t{1} << 62;
    struct Case {
        Rect box;
        Rect clip;
        DrawMode mode;
    };
    const Case cases[] = {
        {{kWidth - 63, kHeight - 5, kWidth - 1, kHeight - 1}, {0, 0, kWidth - 1, kHeight - 1}, DrawMode::Copy},
        {{0, 0, 62, 4}, {0, 0, kWidth - 1, kHeight - 1}, DrawMode::Copy},
        {{kWidth - 12, kHeight - 5, kWidth - 1, kHeight - 1}, {0, 0, kWidth - 1, kHeight - 1}, DrawMode::Copy},
        {{3, 4, 65, 8}, {10, 5, 40, 11}, DrawMode::Copy},
        {{3, 4, 65, 8}, {0, 0, kWidth - 1, kHeight - 1}, DrawMode::Xor},
    };
    for (const Case& c : cases) {
        Screen screen(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) screen.Set(x, y, static_cast<std::uint8_t>((x + 3 * y) % 13));
        }
        // A mask holds no bits right of its box.
        const std::uint64_t inBox = (std::uint64_t{1} << c.box.Width()) - 1;
        std::uint64_t boxRows[5];
        for (int row = 0; row < 5; ++row) boxRows[row] = rows[row] & inBox;
        Painter painter(screen, c.clip);
        painter.SetMode(c.mode);
        painter.Mask(c.box, boxRows, 14);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const auto before = static_cast<std::uint8_t>((x + 3 * y) % 13);
                const int column = x - c.box.left;
                const bool set = c.box.Contains(x, y) && c.clip.Contains(x, y) && ((rows[y - c.box.top] >> column) & 1);
                const std::uint8_t expected = !set ? before : c.mode == DrawMode::Copy ? 14 : before ^ 14;
                ASSERT_EQ(screen.Get(x, y), expected) << x << "," << y << " box at " << c.box.left << "," << c.box.top;
            }
        }
    }
}

}  // namespace
}  // namespace kit
