// The owner filter of the painter: a painter for one window writes only that window's
// pixels, whether it tests each pixel or knows its whole clip belongs to the window, in
// both modes, and still after the owner map changed under it.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "kit/HeadlessBackend.h"
#include "kit/Painter.h"
#include "kit/Palette.h"
#include "kit/WindowManager.h"

namespace kit {
namespace {

constexpr std::uint16_t kBack = 1;   // a window filling the screen
constexpr std::uint16_t kFront = 2;  // a smaller window in front of it

// Every pixel a different colour, so that both copy and exclusive-or writes show.
void FillPattern(Screen& screen)
{
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) screen.Set(x, y, static_cast<std::uint8_t>((x + 3 * y) & 15));
    }
}

// Lines of every slope (some crossing the clip's edges, some inside it), spans, filled and
// outlined ellipses, frames, text and masks: every kind of figure the painter draws.
void DrawFigures(Painter& painter, std::uint32_t seed)
{
    std::mt19937 random(seed);
    const Rect bounds = painter.Target().Bounds();
    std::uniform_int_distribution<int> x(-10, bounds.right + 10);
    std::uniform_int_distribution<int> y(-10, bounds.bottom + 10);
    std::uniform_int_distribution<int> colour(1, 15);
    auto c = [&] { return static_cast<std::uint8_t>(colour(random)); };
    for (int i = 0; i < 60; ++i) painter.Line(x(random), y(random), x(random), y(random), c());
    for (int i = 0; i < 10; ++i) painter.HorizontalLine(x(random), x(random), y(random), c());
    painter.FillRect({x(random), y(random), x(random), y(random)}, c());
    painter.FrameRect({5, 5, bounds.right - 5, bounds.bottom - 5}, c());
    painter.Ellipse(x(random), y(random), 0, 360, 9, 6, c(), true);
    painter.Ellipse(x(random), y(random), 0, 360, 12, 12, c(), false);
    painter.Ellipse(x(random), y(random), 30, 250, 15, 10, c(), false);
    painter.Text(x(random), y(random), "Owner", c());
    const std::uint64_t rows[] = {0x0F0F, 0xFFFF, 0x8001, 0x7FFE};
    for (int i = 0; i < 8; ++i) {
        const int left = x(random);
        const int top = y(random);
        painter.Mask({left, top, left + 15, top + 3}, rows, c());
    }
}

// Figures drawn pixel by pixel through Plot, before any other figure: the dots of a grid,
// text and an outline.
void DrawPixelFigures(Painter& painter)
{
    for (int y = 0; y < painter.Target().Height(); y += 3) {
        for (int x = 0; x < painter.Target().Width(); x += 3) painter.Plot(x, y, static_cast<std::uint8_t>(x & 15));
    }
    painter.Text(20, 25, "Grid", Yellow);
    painter.Ellipse(45, 30, 0, 360, 20, 14, LightRed, false);
}

struct Picture {
    Screen screen{80, 60};
    Picture()
    {
        FillPattern(screen);
        screen.SetOwner(screen.Bounds(), kBack);
    }
};

// What a painter with only the clip would draw, compared with what the owner's painter
// drew: the same on the owner's pixels inside the clip, untouched everywhere else.
void ExpectOwnerPicture(const Screen& drawn, const Screen& unfiltered, const Screen& before, const Rect& clip,
                        std::uint16_t owner)
{
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            const bool writable = clip.Contains(x, y) && drawn.Owner(x, y) == owner;
            const std::uint8_t expected = writable ? unfiltered.Get(x, y) : before.Get(x, y);
            ASSERT_EQ(drawn.Get(x, y), expected) << "pixel " << x << "," << y << " owned by " << drawn.Owner(x, y);
        }
    }
}

// Draws the figures with a painter for `owner` and checks the picture against one drawn
// without any owner filter.
void CheckOwnerPainter(Picture& picture, const Rect& clip, std::uint16_t owner, DrawMode mode, std::uint32_t seed)
{
    const Screen before = picture.screen;
    Screen unfiltered = picture.screen;
    Painter plain(unfiltered, clip);
    plain.SetMode(mode);
    DrawFigures(plain, seed);

    Painter painter(picture.screen, clip, owner);
    painter.SetMode(mode);
    DrawFigures(painter, seed);
    ExpectOwnerPicture(picture.screen, unfiltered, before, clip, owner);
}

const DrawMode kModes[] = {DrawMode::Copy, DrawMode::Xor};

TEST(PainterOwner, AWindowsPainterNeedsNoOwnerTestWhereNothingCoversIt)
{
    Picture picture;
    picture.screen.SetOwner({50, 0, 79, 20}, kFront);
    EXPECT_FALSE(Painter(picture.screen, {0, 25, 79, 59}, kBack).TestsOwners());
    EXPECT_TRUE(Painter(picture.screen, {0, 0, 79, 59}, kBack).TestsOwners());
    EXPECT_FALSE(Painter(picture.screen, {50, 0, 79, 20}, kFront).TestsOwners());
    EXPECT_FALSE(Painter(picture.screen, picture.screen.Bounds()).TestsOwners());
}

TEST(PainterOwner, PaintersNeverWriteAnotherWindowsPixels)
{
    const Rect front{50, 0, 79, 20};
    const Rect clips[] = {{0, 25, 79, 59}, {0, 0, 79, 59}, {40, 10, 70, 40}, {52, 2, 77, 18}};
    std::uint32_t seed = 1;
    for (const DrawMode mode : kModes) {
        for (const Rect& clip : clips) {
            for (const std::uint16_t owner : {kBack, kFront}) {
                SCOPED_TRACE(testing::Message() << "clip " << clip.left << "," << clip.top << " owner " << owner
                                                << (mode == DrawMode::Xor ? " xor" : " copy"));
                Picture picture;
                picture.screen.SetOwner(front, kFront);
                CheckOwnerPainter(picture, clip, owner, mode, seed++);
            }
        }
    }
}

TEST(PainterOwner, APainterFollowsTheOwnerMapWhenAWindowMovesOverItsClip)
{
    for (const DrawMode mode : kModes) {
        Picture picture;
        const Rect clip{0, 0, 79, 59};
        Painter painter(picture.screen, clip, kBack);
        painter.SetMode(mode);
        ASSERT_FALSE(painter.TestsOwners());

        picture.screen.SetOwner({30, 20, 60, 45}, kFront);  // the front window arrives
        const Screen before = picture.screen;
        Screen unfiltered = picture.screen;
        Painter plain(unfiltered, clip);
        plain.SetMode(mode);
        for (Painter* each : {&plain, &painter}) {
            DrawPixelFigures(*each);
            DrawFigures(*each, 7);
        }
        EXPECT_TRUE(painter.TestsOwners());
        ExpectOwnerPicture(picture.screen, unfiltered, before, clip, kBack);
    }
}

TEST(PainterOwner, APainterTakesBackPixelsAWindowLeft)
{
    for (const DrawMode mode : kModes) {
        Picture picture;
        picture.screen.SetOwner({30, 20, 60, 45}, kFront);
        const Rect clip{10, 10, 70, 50};
        Painter painter(picture.screen, clip, kBack);
        painter.SetMode(mode);
        ASSERT_TRUE(painter.TestsOwners());

        picture.screen.SetOwner({30, 20, 60, 45}, kBack);  // the front window went away
        EXPECT_FALSE(painter.TestsOwners());
        const Screen before = picture.screen;
        Screen unfiltered = picture.screen;
        Painter plain(unfiltered, clip);
        plain.SetMode(mode);
        DrawFigures(plain, 11);
        DrawFigures(painter, 11);
        ExpectOwnerPicture(picture.screen, unfiltered, before, clip, kBack);
    }
}

TEST(PainterOwner, ANewClipIsJudgedOnItsOwn)
{
    Picture picture;
    picture.screen.SetOwner({50, 0, 79, 20}, kFront);
    Painter painter(picture.screen, {0, 30, 40, 59}, kBack);
    EXPECT_FALSE(painter.TestsOwners());
    painter.SetClip({40, 10, 70, 40});
    EXPECT_TRUE(painter.TestsOwners());
    const Screen before = picture.screen;
    Screen unfiltered = picture.screen;
    Painter plain(unfiltered, painter.Clip());
    DrawFigures(plain, 5);
    DrawFigures(painter, 5);
    ExpectOwnerPicture(picture.screen, unfiltered, before, painter.Clip(), kBack);
}

// The screen's answer, whether kept or new, always agrees with the owner map: the box of
// the pixels in the area that another owner holds.
TEST(ScreenOwners, ForeignBoxAgreesWithTheMapAfterEveryChange)
{
    Screen screen(40, 30);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> x(-5, 44);
    std::uniform_int_distribution<int> y(-5, 34);
    std::uniform_int_distribution<int> owner(0, 2);
    auto scan = [&](const Rect& area, std::uint16_t who) {
        const Rect clipped = area.Intersect(screen.Bounds());
        Rect foreign;
        for (int py = clipped.top; py <= clipped.bottom; ++py) {
            for (int px = clipped.left; px <= clipped.right; ++px) {
                if (screen.Owner(px, py) != who) foreign = foreign.Union({px, py, px, py});
            }
        }
        return foreign;
    };
    std::vector<Rect> asked;
    for (int change = 0; change < 200; ++change) {
        const unsigned version = screen.OwnerVersion();
        if (change % 50 == 0) {
            screen.ClearOwners();
        } else {
            screen.SetOwner({x(random), y(random), x(random), y(random)}, static_cast<std::uint16_t>(owner(random)));
        }
        EXPECT_NE(screen.OwnerVersion(), version);
        asked.push_back({x(random), y(random), x(random), y(random)});
        if (asked.size() > 6) asked.erase(asked.begin());
        for (int twice = 0; twice < 2; ++twice) {
            for (const Rect& area : asked) {
                for (std::uint16_t who = 0; who <= 2; ++who) {
                    const Rect expected = scan(area, who);
                    const Rect foreign = screen.ForeignBox(area, who);
                    ASSERT_EQ(foreign.Empty(), expected.Empty()) << "change " << change;
                    if (!expected.Empty()) {
                        ASSERT_EQ(foreign, expected) << "change " << change;
                    }
                }
            }
        }
    }
}

// The same through the window system: a window's painter made before and after another
// window moved over it leaves the other window's pixels as that window painted them.
TEST(PainterOwner, AWindowMovedInFrontIsNotPaintedOver)
{
    HeadlessBackend backend;
    Screen screen;
    EventManager events{backend};
    WindowManager windows{screen, events};
    auto* back = windows.Add(std::make_unique<Window>(0, 0, 60, 30));
    auto* front = windows.Add(std::make_unique<Window>(62, 2, 18, 8));  // beside it
    Painter early = back->MakePainter(back->Frame());
    EXPECT_FALSE(early.TestsOwners());

    front->MoveTo(100, 100);
    const Screen afterMove = screen;
    for (const DrawMode mode : kModes) {
        Painter late = back->MakePainter(back->Frame());
        EXPECT_TRUE(late.TestsOwners());
        for (Painter* painter : {&early, &late}) {
            painter->SetMode(mode);
            DrawFigures(*painter, 13);
        }
    }
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            if (screen.Owner(x, y) != back->Id()) {
                ASSERT_EQ(screen.Get(x, y), afterMove.Get(x, y)) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace kit
