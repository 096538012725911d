#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "settings/Settings.h"
#include "kit/Look.h"
#include "tests/support/HeadlessDesktop.h"
#include "view/PointEntry.h"
#include "view/PositionWindow.h"

namespace {

// The position window as start-up builds it: at column 0 and a row far below the screen,
// from where the window manager moves it into the bottom-left corner.
struct PositionWindowTest : ::testing::Test {
    HeadlessDesktop desk;
    std::unique_ptr<PositionWindow> window = std::make_unique<PositionWindow>(0, kit::getmaxy() - 35);
};

TEST_F(PositionWindowTest, SitsInTheBottomLeftCornerAndFirstReadsZeros)
{
    EXPECT_TRUE(desk.windows.Holds(window.get()));
    EXPECT_EQ(window->Frame(), kit::Rect::FromSize(0, 480 - 3 * 14, 14 * 8, 3 * 14));
    EXPECT_EQ(window->Title(), "Position");
    EXPECT_TRUE(window->HasFlag(kit::kNoSize));
    EXPECT_EQ(window->Text(), "00000,00000");
    EXPECT_EQ(PositionWindow::Instance(), window.get());
    EXPECT_EQ(window->Focus(), nullptr);  // the field only shows
}

TEST_F(PositionWindowTest, ShowsFivePlacesWithTheSignWithinThem)
{
    const struct {
        int x, y;
        const char* text;
    } rows[] = {
        {-50, 123, "-0050,00123"},
        {11000, 8000, "11000,08000"},
        {-32768, 32767, "-32768,32767"},  // wider than five places: nothing is cut
    };
    for (const auto& row : rows) {
        window->Show(row.x, row.y);
        EXPECT_EQ(window->Text(), row.text);
    }
}

// The pixels of the window's client area.
std::vector<std::uint8_t> ClientPixels(const kit::Screen& screen, const kit::Window& window)
{
    std::vector<std::uint8_t> pixels;
    const kit::Rect client = window.ClientArea();
    for (int y = client.top; y <= client.bottom; ++y) {
        for (int x = client.left; x <= client.right; ++x) pixels.push_back(screen.Get(x, y));
    }
    return pixels;
}

// The widest text, a negative x of five places and its comma and y, is twelve characters:
// two texts that differ only in one character differ on the screen too, the last one
// included.
TEST_F(PositionWindowTest, ShowsEveryOneOfTheTwelveCharactersOfTheWidestText)
{
    const struct {
        int x, y;
        int otherY;
        const char* differing;
    } rows[] = {
        {-32600, 0, 8, "the twelfth character"},
        {-32600, 10, 70, "the eleventh character"},
        {-3260, 0, 8, "the last of eleven characters"},
    };
    for (const auto& row : rows) {
        window->Show(row.x, row.y);
        const std::vector<std::uint8_t> one = ClientPixels(desk.screen, *window);
        window->Show(row.x, row.otherY);
        EXPECT_NE(ClientPixels(desk.screen, *window), one) << row.differing << " does not show";
    }
}

TEST_F(PositionWindowTest, PointEntryShowsEverySnappedPoint)
{
    kit::Screen surface(1, 1);
    BoardView view(surface, {0, 0, 640, 480});
    CurrentView = &view;
    const std::int16_t savedSnap = settings.snap;
    settings.snap = 100;
    desk.Queue(kit::Event::Mouse(10, 240, 0));  // a movement without buttons
    std::int16_t x, y;
    int screenX, screenY;
    PickPoint(&view, x, y, screenX, screenY);
    EXPECT_EQ(window->Text(), "00100,02000");
    settings.snap = savedSnap;
    CurrentView = nullptr;
}

TEST_F(PositionWindowTest, ClosingTakesItOffTheScreenWithoutDestroyingIt)
{
    kit::Event close = kit::Event::OfType(kit::kCloseEvent);
    desk.windows.Dispatch(close);
    kit::Event next = kit::Event::OfType(12345);
    desk.windows.Dispatch(next);
    EXPECT_FALSE(desk.windows.Holds(window.get()));
    window->Show(7, 8);
    EXPECT_EQ(window->Text(), "00007,00008");
    window.reset();
    EXPECT_EQ(PositionWindow::Instance(), nullptr);
}

}  // namespace
