#include <gtest/gtest.h>

#include <memory>

#include "settings/Settings.h"
#include "kit/Palette.h"
#include "kit/Window.h"
#include "tests/support/HeadlessDesktop.h"
#include "view/PointEntry.h"

namespace {

constexpr std::uint16_t kLeftPress = kit::kLeftButton | kit::kLeftChanged;

// A headless desktop with a detached current view that records 640 x 480 pixels for
// 4000 x 4000 board units, as a full-screen view would.
struct PointEntryTest : ::testing::Test {
    HeadlessDesktop desk;
    kit::Screen surface{1, 1};
    BoardView view{surface, {0, 0, 640, 480}};
    Settings savedSettings = settings;

    PointEntryTest() { CurrentView = &view; }
    ~PointEntryTest() override
    {
        settings = savedSettings;
        CurrentView = nullptr;
    }

    struct Pick {
        std::uint16_t code;
        std::int16_t x, y;
        int screenX, screenY;
    };

    Pick PickAfter(const kit::Event& event, std::int16_t previousX = -1, std::int16_t previousY = -1)
    {
        desk.Queue(event);
        Pick pick{0, previousX, previousY, -1, -1};
        pick.code = PickPoint(&view, pick.x, pick.y, pick.screenX, pick.screenY);
        return pick;
    }
};

TEST_F(PointEntryTest, MousePositionsMapThroughTheCurrentViewAndSnap)
{
    const struct {
        std::int16_t snap;
        int mouseX;
        std::int16_t boardX;
    } rows[] = {
        {100, 10, 100},   // 62 rounds up
        {100, 7, 0},      // 43 rounds down
        {100, 639, 4000}, // 3993
        {100, 640, 4000}, // the right edge itself
        {1, 10, 62},      // snap 1 keeps every mapped value
        {1, 7, 43},
        {1, 639, 3993},
        {0, 10, 62},      // a snap below 1 counts as 1
        {-5, 7, 43},
        {250, 639, 4000}, // 3993 + 125 = 4118, down to 16 x 250
    };
    for (const auto& row : rows) {
        settings.snap = row.snap;
        const Pick pick = PickAfter(kit::Event::Mouse(row.mouseX, 480, 0));
        EXPECT_EQ(pick.x, row.boardX) << "snap " << row.snap << ", mouse x " << row.mouseX;
        EXPECT_EQ(pick.y, 0);
        EXPECT_EQ(pick.screenX, row.mouseX);
        EXPECT_EQ(pick.screenY, 480);
    }
}

TEST_F(PointEntryTest, TheScreenYGrowsDownwardAndTheBoardYUpward)
{
    settings.snap = 1;
    EXPECT_EQ(PickAfter(kit::Event::Mouse(0, 0, 0)).y, 4000);
    EXPECT_EQ(PickAfter(kit::Event::Mouse(0, 120, 0)).y, 3000);
    EXPECT_EQ(PickAfter(kit::Event::Mouse(0, 479, 0)).y, 8);  // 8.33 truncates
}

TEST_F(PointEntryTest, PressesOutsideTheBoardRectangleComeBackAsCancel)
{
    view.extentX = 3999;
    const struct {
        int mouseX;
        std::uint16_t rawCode;
        std::uint16_t result;
    } rows[] = {
        {639, kLeftPress, kLeftPress | kCancelButton},  // snaps to 4000, past 3999
        {600, kLeftPress, kLeftPress},                  // 3749 snaps to 3700: inside
        {639, kit::kLeftChanged, kit::kLeftChanged},    // a release is never a cancel
        {639, 0, 0},                                    // a pure movement neither
        {639, kit::kMiddleButton | 0x05, kit::kMiddleButton | kCancelButton | 0x05},  // shift bits stay
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PickAfter(kit::Event::Mouse(row.mouseX, 240, row.rawCode)).code, row.result)
            << "mouse x " << row.mouseX << ", code " << row.rawCode;
    }
}

TEST_F(PointEntryTest, OtherEventsGoToTheWindowManagerUntilAMouseEventArrives)
{
    auto* window = desk.windows.Add(std::make_unique<kit::Window>(2, 2, 20, 10));
    desk.Queue(kit::Event::OfType(kit::kCloseEvent));  // closes the window on the way
    desk.Queue(kit::Event::Key(kit::keys::kEnter));
    const Pick pick = PickAfter(kit::Event::Mouse(320, 240, kLeftPress));
    EXPECT_FALSE(desk.windows.Holds(window));
    EXPECT_EQ(pick.code, kLeftPress);
    EXPECT_EQ(pick.x, 2000);
    EXPECT_EQ(pick.y, 2000);
}

TEST_F(PointEntryTest, AViewThatCannotMapKeepsThePreviousBoardPoint)
{
    settings.snap = 1;
    const Pick first = PickAfter(kit::Event::Mouse(64, 48, 0));
    ASSERT_EQ(first.x, 400);
    ASSERT_EQ(first.y, 3600);

    view.pixelWidth = 0;
    Pick kept = PickAfter(kit::Event::Mouse(320, 240, kLeftPress));
    EXPECT_EQ(kept.x, 400);
    EXPECT_EQ(kept.y, 3600);
    EXPECT_EQ(kept.screenX, 320);  // the screen point is still the mouse's

    view.pixelWidth = 640;
    view.pixelHeight = 0;
    kept = PickAfter(kit::Event::Mouse(320, 240, 0));
    EXPECT_EQ(kept.x, 400);

    CurrentView = nullptr;
    kept = PickAfter(kit::Event::Mouse(320, 240, 0));
    EXPECT_EQ(kept.x, 400);
    EXPECT_EQ(kept.y, 3600);
}

// A view in a window becomes current when the mouse reaches it, and the point is mapped
// through it.
TEST_F(PointEntryTest, AViewInAWindowMapsItsOwnClientArea)
{
    settings.snap = 1;
    auto* window = desk.windows.Add(std::make_unique<kit::Window>(10, 5, 30, 20));
    auto* windowView = window->Add(std::make_unique<BoardView>());
    window->SetFrame(window->Frame());  // the size notification records the client area
    const kit::Rect area = windowView->ViewRegion();
    ASSERT_EQ(area, window->ClientArea());
    EXPECT_EQ(windowView->pixelWidth, area.right - area.left);
    EXPECT_EQ(windowView->pixelHeight, area.bottom - area.top);

    const Pick pick = PickAfter(kit::Event::Mouse(area.left, area.bottom, kLeftPress));
    EXPECT_EQ(CurrentView, windowView);
    EXPECT_EQ(pick.x, 0);
    EXPECT_EQ(pick.y, 0);
    EXPECT_EQ(windowView->clipRegion, area);
}

// Tools and tests may select objects with no window system at all: the usual waits, first
// for a press and then for its release, must both end, with a cancel.
TEST(PointEntryWithoutDesktop, APressWaitAndAReleaseWaitBothEndWithCancel)
{
    std::int16_t x = 0, y = 0;
    int sx = 0, sy = 0;
    std::uint16_t code = 0;
    int calls = 0;
    while (!((code = PickPoint(nullptr, x, y, sx, sy)) & kAnyButton)) ASSERT_LT(++calls, 3);
    EXPECT_TRUE(code & kCancelButton);
    while (PickPoint(nullptr, x, y, sx, sy) & kAnyButton) ASSERT_LT(++calls, 3);
}

// Input and being made the current window mean the user works in a view; the window
// system's notifications that a view must be painted again or has moved do not.
TEST(BoardView, BecomesCurrentByTheUsersWorkAndIsNoLongerCurrentWhenItGoesAway)
{
    const struct {
        const char* name;
        kit::Event event;
        bool current;
    } rows[] = {
        {"mouse", kit::Event::Mouse(3, 3, 0), true},
        {"key", kit::Event::Key(kit::keys::kEnter), true},
        {"made current", kit::Event::OfType(kit::kCurrentCode), true},
        {"redisplay", kit::Event::OfType(kit::kRedisplayCode), false},
        {"region uncovered", kit::Event::OfType(kit::kRegionCode), false},
        {"no longer current", kit::Event::OfType(kit::kNonCurrentCode), false},
        {"moved", kit::Event::OfType(kit::kMoveCode), false},
    };
    kit::Screen surface(8, 8);
    for (const auto& row : rows) {
        BoardView other(surface, {0, 0, 7, 7});
        CurrentView = &other;
        {
            BoardView view(surface, {0, 0, 7, 7});
            kit::Event event = row.event;
            view.HandleEvent(event);
            EXPECT_EQ(CurrentView == &view, row.current) << row.name;
        }
        EXPECT_EQ(CurrentView, row.current ? nullptr : &other) << row.name;
        CurrentView = nullptr;
    }
}

// --- The status line ----------------------------------------------------------------------

struct StatusLineTest : ::testing::Test {
    kit::Screen surface{400, 60};
    BoardView view{surface, {20, 10, 340, 50}};  // 321 pixels wide

    StatusLineTest()
    {
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) surface.Set(x, y, kit::Blue);
        }
    }
};

TEST_F(StatusLineTest, ClearsAStripOfSixteenRowsAndWritesTheTextInWhite)
{
    view.clipRegion = {0, 0, -1, -1};  // the status line ignores the clip region
    StatusLine(&view, " Ready.");
    EXPECT_EQ(view.statusText, " Ready.");
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const bool inStrip = x >= 20 && x <= 340 && y >= 10 && y <= 25;
            const std::uint8_t pixel = surface.Get(x, y);
            if (!inStrip) {
                ASSERT_EQ(pixel, kit::Blue) << x << "," << y;
            } else if (y < 12 || x >= 20 + 8 * 7) {
                ASSERT_EQ(pixel, kit::Black) << x << "," << y;  // above the text and after it
            } else {
                ASSERT_TRUE(pixel == kit::Black || pixel == kit::White) << x << "," << y;
            }
        }
    }
    kit::Screen expected(400, 60);
    kit::Painter(expected).Text(20, 12, " Ready.", kit::White);
    for (int x = 20; x < 20 + 8 * 7; ++x) {
        for (int y = 12; y < 26; ++y) EXPECT_EQ(surface.Get(x, y) == kit::White, expected.Get(x, y) == kit::White);
    }
}

TEST_F(StatusLineTest, FormatsAndCutsLongTextsToSeventyNineCharacters)
{
    StatusLine(&view, " TRACE - width %d, layer %d ", 12, 3);
    EXPECT_EQ(view.statusText, " TRACE - width 12, layer 3 ");

    const std::string longText(200, 'x');
    StatusLine(&view, "%s|%d", longText.c_str(), 42);
    EXPECT_EQ(view.statusText, std::string(BoardView::kStatusCapacity, 'x'));
    StatusLine(&view, "%s", std::string(79, 'y').c_str());
    EXPECT_EQ(view.statusText.size(), 79u);
    StatusLine(nullptr, "no view: nothing happens");
}

}  // namespace
