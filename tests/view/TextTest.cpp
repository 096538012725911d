#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "view/Drawing.h"
#include "view/StrokeFontReader.h"

namespace {

// A stroked font block in the classic layout with three glyphs: "L" (a corner), "/" (a
// 45-degree stroke) and "." (a move alone); every other character of 32..127 has no strokes.
class TinyFont {
public:
    static constexpr std::size_t kStrokeData = 0x160;

    TinyFont() : bytes_(kStrokeData, 0)
    {
        bytes_[0x84] = 32;                                       // first character
        bytes_[0x85] = static_cast<std::uint8_t>(kStrokeData - 0x80);  // stroke data offset
        bytes_[0x86] = 0;
        bytes_[0x88] = 6;                                        // capital height
        End();                                                   // offset 0: no strokes
        Glyph('L', {{Move, 0, 6}, {Draw, 0, 0}, {Draw, 4, 0}});
        Glyph('/', {{Move, 0, 0}, {Draw, 3, 3}, {Move, -1, -2}, {Draw, -1, -2}});
        Glyph('.', {{Move, 1, 1}});  // moves only: nothing drawn
    }

    StrokeFontReader Reader() const { return {bytes_.data(), bytes_.size()}; }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    enum Action { Move, Draw };
    struct Stroke {
        Action action;
        int dx, dy;
    };

    void Glyph(unsigned char character, std::initializer_list<Stroke> strokes)
    {
        const std::size_t offset = bytes_.size() - kStrokeData;
        bytes_[0x90 + 2 * (character - 32)] = static_cast<std::uint8_t>(offset);
        bytes_[0x91 + 2 * (character - 32)] = static_cast<std::uint8_t>(offset >> 8);
        for (const Stroke& s : strokes) {
            bytes_.push_back(static_cast<std::uint8_t>(0x80 | (s.dx & 0x7F)));
            bytes_.push_back(static_cast<std::uint8_t>((s.action == Draw ? 0x80 : 0) | (s.dy & 0x7F)));
        }
        End();
    }
    void End()
    {
        bytes_.push_back(0);
        bytes_.push_back(0);
    }

    std::vector<std::uint8_t> bytes_;
};

using PixelSet = std::set<std::pair<int, int>>;

// One board unit per pixel over a 60 x 60 region: board (x, y) is pixel (x, 60 - y).
struct TextTest : ::testing::Test {
    kit::Screen surface{64, 64};
    BoardView view{surface, {0, 0, 60, 60}};
    TinyFont font;

    TextTest()
    {
        view.extentX = 60;
        view.extentY = 60;
    }

    PixelSet DrawWith(const StrokeFontReader& reader, const char* text, std::int16_t size,
                      std::int16_t direction = 0)
    {
        surface = kit::Screen(64, 64);
        DrawTextInFont(reader, &view, 30, 30, text, size, direction, kHighlightColour, 0);
        PixelSet lit;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                if (surface.Get(x, y)) lit.insert({x, y});
            }
        }
        return lit;
    }

    // The text anchored at board (30, 30), which is pixel (30, 30).
    PixelSet Draw(const char* text, std::int16_t size, std::int16_t direction = 0)
    {
        return DrawWith(font.Reader(), text, size, direction);
    }
};

PixelSet Shifted(const PixelSet& pixels, int dx)
{
    PixelSet moved;
    for (const auto& [x, y] : pixels) moved.insert({x + dx, y});
    return moved;
}

TEST_F(TextTest, GlyphsScaleByTheSizeOverTheCapitalHeight)
{
    // Size 12 gives s = 12 pixels and k = 2: the L stands 12 pixels high and 8 wide.
    PixelSet expected;
    for (int y = 18; y <= 30; ++y) expected.insert({30, y});
    for (int x = 30; x <= 38; ++x) expected.insert({x, 30});
    EXPECT_EQ(Draw("L", 12), expected);
}

TEST_F(TextTest, CharactersAdvanceBySizePixelsAndUnknownOnesDrawNothing)
{
    const PixelSet one = Draw("L", 12);
    EXPECT_EQ(Draw("LL", 12), [&] {
        PixelSet both = one;
        both.merge(Shifted(one, 12));
        return both;
    }());
    EXPECT_EQ(Draw(" L", 12), Shifted(one, 12));       // a character without strokes
    EXPECT_EQ(Draw("\x01L", 12), Shifted(one, 12));    // below 32
    EXPECT_EQ(Draw("\xC8L\x7F", 12), Shifted(one, 12));  // above 127, and 127 itself is empty here
}

TEST_F(TextTest, BelowTheCapitalHeightEveryStrokeCollapsesOntoItsOrigin)
{
    EXPECT_EQ(Draw("LL/", 5), (PixelSet{{30, 30}, {35, 30}, {40, 30}}));  // k = 0, s = 5
    // A character without strokes leaves its place empty; the origins turn with the text.
    EXPECT_EQ(Draw("L /", 5, 1), (PixelSet{{30, 30}, {30, 20}}));
    EXPECT_EQ(Draw("L./", 5), (PixelSet{{30, 30}, {40, 30}}));
}

// How far a text's strokes may reach beyond its run: the furthest point of any stroke, moves
// included ("L" moves to 6 above its origin and draws no further than 4).
TEST_F(TextTest, TheFurthestOffsetCountsEveryStrokePoint)
{
    EXPECT_EQ(font.Reader().FurthestOffset(), 6);
}

TEST_F(TextTest, OtherDirectionsTurnTheTextAboutTheAnchor)
{
    const PixelSet unturned = Draw("L/L", 6);
    for (int direction = 1; direction <= 3; ++direction) {
        PixelSet turned;
        for (auto [x, y] : unturned) {
            for (int quarter = 0; quarter < direction; ++quarter) {  // a quarter counterclockwise on the screen
                const int u = x - 30;
                const int v = y - 30;
                x = 30 + v;
                y = 30 - u;
            }
            turned.insert({x, y});
        }
        EXPECT_EQ(Draw("L/L", 6, static_cast<std::int16_t>(direction)), turned) << "direction " << direction;
    }
}

TEST_F(TextTest, DamagedFontBlocksDrawOnlyWhatLiesInside)
{
    // A glyph whose offset points past the end of the block.
    TinyFont astray;
    astray.Bytes()[0x90 + 2 * ('L' - 32)] = 0xFF;
    astray.Bytes()[0x91 + 2 * ('L' - 32)] = 0x7F;
    EXPECT_TRUE(DrawWith(astray.Reader(), "L", 12).empty());

    // Strokes that run to the end of the block without an end mark still draw.
    TinyFont cut;
    cut.Bytes().resize(cut.Bytes().size() - 2);
    EXPECT_EQ(DrawWith(cut.Reader(), "/", 12), Draw("/", 12));

    // A block too short for its header, none at all, and a capital height of 0, which
    // would divide by zero.
    const std::vector<std::uint8_t> stub(0x40, 0x80);
    EXPECT_TRUE(DrawWith(StrokeFontReader(stub.data(), stub.size()), "L", 12).empty());
    EXPECT_TRUE(DrawWith(StrokeFontReader(nullptr, 0), "L", 12).empty());
    TinyFont flat;
    flat.Bytes()[0x88] = 0;
    EXPECT_TRUE(DrawWith(flat.Reader(), "L", 12).empty());
}

// --- The program's own font ---------------------------------------------------------------

struct ProgramFontTest : ::testing::Test {
    kit::Screen surface{200, 200};
    BoardView view{surface, {0, 0, 200, 200}};  // one board unit per pixel

    ProgramFontTest()
    {
        view.extentX = 200;
        view.extentY = 200;
    }

    PixelSet Draw(const char* text, std::int16_t size, std::int16_t direction = 0)
    {
        surface = kit::Screen(200, 200);
        DrawText(&view, 100, 100, text, size, direction, kHighlightColour, 0);
        PixelSet lit;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                if (surface.Get(x, y)) lit.insert({x, y});
            }
        }
        return lit;
    }
};

TEST_F(ProgramFontTest, BelowTheCapitalHeightTheTextCollapsesOntoOriginsStillStepping)
{
    EXPECT_EQ(Draw("AB1", 5), (PixelSet{{100, 100}, {105, 100}, {110, 100}}));
}

TEST_F(ProgramFontTest, CapitalsStandTheirSizeAboveTheBaseLine)
{
    const PixelSet letters = Draw("HE", 18);  // k = 3
    ASSERT_FALSE(letters.empty());
    int top = 200, bottom = 0;
    for (const auto& [x, y] : letters) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    EXPECT_EQ(top, 100 - 18);
    EXPECT_EQ(bottom, 100);
}

TEST_F(ProgramFontTest, DirectionOneIsDirectionZeroTurnedAQuarterCounterclockwise)
{
    const char* text = "Vel 2.7*";
    PixelSet turned;
    for (const auto& [x, y] : Draw(text, 12)) turned.insert({100 + (y - 100), 100 - (x - 100)});
    EXPECT_EQ(Draw(text, 12, 1), turned);
}

}  // namespace
