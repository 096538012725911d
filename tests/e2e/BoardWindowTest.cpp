// The board window as the user works it: its menu's zoom, centre, redraw and layer
// operations, its size changes, the grid, several windows over one board, and closing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boardwindow/BoardWindow.h"
#include "kit/Keys.h"
#include "kit/ListWindow.h"
#include "kit/Palette.h"
#include "model/Layers.h"
#include "settings/Settings.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/ViewMappingValues.h"
#include "view/PositionWindow.h"

namespace {

using view_test::Mapping;
using view_test::MappingOf;

// The editor past its intro box, with one board window.
class BoardWindowTest : public testing::Test {
protected:
    void SetUp() override { program.Key(kit::keys::kEnter); }

    BoardWindow& Window(std::size_t index = 0) { return *program.BoardWindows().at(index); }
    void Choose(const std::string& item) { program.ChooseWindowMenu(Window(), item); }
    void Drag(kit::Window& window, int dx, int dy) { program.DragWindow(window, dx, dy); }
    // Brings a window to the front by a click on a part of its title bar that shows.
    void Raise(kit::Window& window)
    {
        const kit::Rect title = window.TitleBar();
        const kit::Rect text{window.SystemButton().right + 1, title.top, window.MinimizeButton().left - 1, title.bottom};
        for (int x = text.left; x <= text.right; ++x) {
            if (program.Screen().Owner(x, text.top + 2) == window.Id()) {
                program.Click(x, text.top + 2);
                return;
            }
        }
        FAIL() << "no part of the window's title bar shows";
    }
    bool GridDotAt(int x, int y)
    {
        const kit::Point at = program.PixelOf(x, y);
        return program.Pixel(at.x, at.y) == kit::White;
    }

    ProgramDriver program;
};

TEST_F(BoardWindowTest, ZoomInHalvesTheViewAboutItsCentreUntilTheScreenLimit)
{
    const BoardView& view = Window().View();
    EXPECT_EQ(MappingOf(view), (Mapping{0, 0, 4000, 4000}));
    Choose("Zoom ~In");
    EXPECT_EQ(MappingOf(view), (Mapping{1000, 1000, 2000, 2000}));
    EXPECT_EQ(program.Front(), &Window());  // the menu closed
    Choose("Zoom ~In");
    EXPECT_EQ(MappingOf(view), (Mapping{1500, 1500, 1000, 1000}));
    Choose("Zoom ~In");  // half of 1000 is less than 639: refused
    EXPECT_EQ(MappingOf(view), (Mapping{1500, 1500, 1000, 1000}));
}

TEST_F(BoardWindowTest, ZoomOutDoublesTheViewWithinTheBoardLimits)
{
    const BoardView& view = Window().View();
    Choose("Zoom ~Out");
    EXPECT_EQ(MappingOf(view), (Mapping{0, 0, 8000, 8000}));
    Choose("Zoom ~Out");
    EXPECT_EQ(MappingOf(view), (Mapping{0, 0, 8000, 8000}));
    EXPECT_FALSE(GridDotAt(1000, 1000));  // 80 grid steps across: no dots
}

TEST_F(BoardWindowTest, CenterMovesThePickedPointToTheMiddleWithinTheBoardLimits)
{
    const BoardView& view = Window().View();
    Choose("~Center");
    EXPECT_EQ(program.StatusText(), " Enter new center location.");
    program.ClickAt(3000, 2500);
    EXPECT_EQ(MappingOf(view), (Mapping{1000, 500, 4000, 4000}));
    EXPECT_EQ(program.StatusText(), " Ready.");

    Choose("~Center");
    program.ClickAt(1100, 1000);  // would put the origin below 0: clamped
    EXPECT_EQ(MappingOf(view), (Mapping{0, 0, 4000, 4000}));

    Choose("~Center");
    program.ClickAt(3000, 3000, kit::kRightButton);  // cancel
    EXPECT_EQ(MappingOf(view), (Mapping{0, 0, 4000, 4000}));
    EXPECT_EQ(program.StatusText(), " Ready.");
}

TEST_F(BoardWindowTest, CenterIgnoresAPressOutsideTheView)
{
    const BoardView& view = Window().View();
    Choose("~Center");
    const kit::Rect title = Window().TitleBar();
    program.Click((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    EXPECT_EQ(MappingOf(view), (Mapping{0, 0, 4000, 4000}));
    EXPECT_EQ(program.StatusText(), " Ready.");
}

TEST_F(BoardWindowTest, ASizeChangeKeepsTheScaleAndTheLowerLeftCorner)
{
    BoardWindow& window = Window();
    const BoardView& view = window.View();
    Choose("Zoom ~In");
    const int oldWidth = view.pixelWidth;
    const int oldHeight = view.pixelHeight;

    // Drag the bottom-right corner of the frame up and left by 100 x 70 pixels.
    const kit::Rect frame = window.Frame();
    program.Press(frame.right, frame.bottom);
    program.MoveMouse(frame.right - 100, frame.bottom - 70);
    program.Release(frame.right - 100, frame.bottom - 70);
    ASSERT_EQ(view.pixelWidth, oldWidth - 100);
    EXPECT_EQ(MappingOf(view), (Mapping{1000, 1000, 2000 * (oldWidth - 100) / oldWidth,
                                        2000 * (oldHeight - 70) / oldHeight}));

    // Maximised, the same scale shows more of the board.
    const Mapping small = MappingOf(view);
    const int smallWidth = view.pixelWidth;
    const kit::Rect maximize = window.MaximizeButton();
    program.Click(maximize.left + 2, maximize.top + 2);
    EXPECT_EQ(view.extentX, small.extentX * view.pixelWidth / smallWidth);
    EXPECT_EQ(view.originX, 1000);
    // What lies at a board point is drawn where the mapping puts it.
    EXPECT_TRUE(GridDotAt(1500, 1500));
    // The window fills the screen below the menu bar, whose menus still open by the mouse.
    const kit::Point menu = program.WhereMenuIs(" ~Window ");
    EXPECT_FALSE(window.Frame().Contains(menu.x, menu.y));
    EXPECT_EQ(window.Frame().bottom, program.Screen().Height() - 1);
    program.ChooseMenu(" ~Window ", "~Create");
    EXPECT_EQ(program.BoardWindows().size(), 2u);
}

TEST_F(BoardWindowTest, RedrawShowsTheHourglassWhileItDraws)
{
    const int before = program.HourglassShown();
    Choose("~Redraw");
    EXPECT_GT(program.HourglassShown(), before);
    EXPECT_EQ(program.Pointer(), kit::kPointerArrow);
    EXPECT_EQ(program.StatusText(), " Ready.");
    EXPECT_EQ(program.Front(), &Window());
}

TEST_F(BoardWindowTest, GridDotsShowUpToFortyStepsAcross)
{
    BoardView& view = Window().View();
    for (const int x : {100, 2000, 3900}) EXPECT_TRUE(GridDotAt(x, 1000)) << x;
    EXPECT_FALSE(GridDotAt(1000, 0));  // never on the lower edge

    view.extentX = 4100;  // 41 steps across
    Choose("~Redraw");
    EXPECT_FALSE(GridDotAt(1000, 1000));
    view.extentX = 4099;
    Choose("~Redraw");
    EXPECT_TRUE(GridDotAt(1000, 1000));
}

TEST_F(BoardWindowTest, TheLayerMenuShowsOnlyTheChosenLayersAndTheCurrentOne)
{
    BoardView& view = Window().View();
    Choose("~Layer");
    kit::Window* menu = program.Front();
    ASSERT_EQ(menu->Title(), "Layer Menu");
    EXPECT_EQ(menu->Frame(), kit::Rect::FromSize(5 * 8, 5 * 14, 40 * 8, 14 * 14));
    const std::vector<kit::ListWindow*> lists = ObjectsOf<kit::ListWindow>(*menu);
    ASSERT_EQ(lists.size(), 2u);
    const kit::ListWindow& onOff = *lists[0];
    const kit::ListWindow& current = *lists[1];
    for (int layer = 0; layer < 8; ++layer) {
        EXPECT_TRUE(onOff.Item(layer)->Checked()) << layer;
        EXPECT_EQ(current.Item(layer)->Checked(), layer == 3) << layer;
    }
    for (int layer = 0; layer < 8; ++layer) program.ClickEntry(onOff, " Layer " + std::to_string(layer) + " ");
    program.ClickEntry(current, " Layer 5 ");
    program.ClickButton("OK");
    EXPECT_EQ(program.Front(), &Window());
    EXPECT_EQ(view.visibleLayers, 1u << 5);
    EXPECT_EQ(view.currentLayer, 5);
    EXPECT_EQ(CurrentLayer, 5);
    EXPECT_EQ(VisibleLayers, 1u << 5);
}

TEST_F(BoardWindowTest, TheLayerMenuClosesWithEnterAndKeepsEverythingWhenLeftThroughItsMenu)
{
    BoardView& view = Window().View();
    Choose("~Layer");
    const std::vector<kit::ListWindow*> lists = ObjectsOf<kit::ListWindow>(*program.Front());
    program.ClickEntry(*lists[0], " Layer 2 ");
    program.Key(kit::keys::kEnter);
    EXPECT_EQ(view.visibleLayers, 0xFFu & ~(1u << 2));  // layers 8 to 15 follow layer 7

    Choose("~Layer");
    kit::Window* menu = program.Front();
    program.ClickEntry(*ObjectsOf<kit::ListWindow>(*menu)[1], " Layer 6 ");
    program.ChooseWindowMenu(*menu, "~Close");
    EXPECT_EQ(program.WindowTitled("Layer Menu"), nullptr);
    EXPECT_EQ(view.currentLayer, 3);
    // The program goes on taking input.
    Choose("Zoom ~In");
    EXPECT_EQ(view.extentX, 2000);
}

TEST_F(BoardWindowTest, EachWindowKeepsItsOwnMappingAndLayers)
{
    program.ChooseMenu(" ~Window ", "~Create");
    program.ChooseMenu(" ~Window ", "~Create");
    const std::vector<BoardWindow*> windows = program.BoardWindows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(program.View(), &windows[0]->View());  // the newest is current
    Drag(*windows[0], 200, 0);  // new windows open in the same place
    Drag(*windows[1], 100, 50);

    program.ChooseWindowMenu(*windows[0], "Zoom ~In");
    program.ChooseWindowMenu(*windows[0], "~Layer");
    program.ClickEntry(*ObjectsOf<kit::ListWindow>(*program.Front())[1], " Layer 1 ");
    program.ClickButton("OK");
    EXPECT_EQ(CurrentLayer, 1);

    // Bringing another window to the front makes its view current, with its own layers.
    Raise(*windows[2]);
    EXPECT_EQ(program.View(), &windows[2]->View());
    EXPECT_EQ(CurrentLayer, 3);
    EXPECT_EQ(MappingOf(windows[2]->View()), (Mapping{0, 0, 4000, 4000}));
    EXPECT_EQ(MappingOf(windows[0]->View()), (Mapping{1000, 1000, 2000, 2000}));
    EXPECT_EQ(windows[0]->View().currentLayer, 1);
}

// How many pixels of `area` show the colour.
int PixelsOfColour(const kit::Screen& screen, const kit::Rect& area, std::uint8_t colour)
{
    int count = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) count += screen.Get(x, y) == colour;
    }
    return count;
}

// A small window zoomed far out and then enlarged shows the board up to its last unit:
// there the snapped point wraps to a negative x of five places, the widest text the
// position window shows. Its field shows as much ink as the whole text written alone.
TEST_F(BoardWindowTest, ThePositionWindowShowsTheWidestPointWhole)
{
    BoardWindow& window = Window();
    const kit::Rect frame = window.Frame();
    program.Press(frame.right, frame.bottom);  // as small as the window gets
    program.MoveMouse(frame.left, frame.top);
    program.Release(frame.left, frame.top);
    for (int i = 0; i < 5; ++i) Choose("Zoom ~Out");
    const kit::Rect small = window.Frame();
    const kit::Rect& positionFrame = PositionWindow::Instance()->Frame();
    program.Press(small.right, small.bottom);  // to the right edge, just above the position window
    program.MoveMouse(kit::getmaxx(), positionFrame.top - 1);
    program.Release(kit::getmaxx(), positionFrame.top - 1);
    ASSERT_EQ(window.View().extentX, 32767);

    program.ChooseMenu(" ~Draw ", "~Line");
    const kit::Rect view = window.View().ViewRegion();
    program.MoveMouse(view.right, (view.top + view.bottom) / 2);
    const PositionWindow& position = *PositionWindow::Instance();
    ASSERT_EQ(position.Text().size(), 12u) << position.Text();
    EXPECT_EQ(position.Text().substr(0, 3), "-32");
    kit::Screen alone(12 * 8, 14);
    kit::Painter painter(alone);
    painter.FillRect(alone.Bounds(), kit::White);
    painter.Text(0, 0, position.Text(), kit::Black);
    EXPECT_EQ(PixelsOfColour(program.Screen(), position.Objects().at(0)->Region(), kit::Black),
              PixelsOfColour(alone, alone.Bounds(), kit::Black));
}

// --- Only the user's work makes a view current ----------------------------------------------

// Something that covers the first window's view for a moment and so makes the window
// system repaint part of it, while the second window is the one the user works in.
struct Covering {
    std::string name;
    std::function<void(ProgramDriver&)> cover;
};

void PrintTo(const Covering& c, std::ostream* out)
{
    *out << c.name;
}

const Covering kCoverings[] = {
    {"PullDownMenu", [](ProgramDriver& p) {
         p.AltKey('e');
         p.Key(kit::keys::kEscape);
     }},
    {"DialogClosing", [](ProgramDriver& p) {
         p.ChooseMenu(" ~File ", "~Info...");
         p.ClickButton("OK");
     }},
    // The third window opens over the first; once it is closed the second window is in
    // front again, and its title bar, drawn anew, lies over the first window's view.
    {"WindowClosingWithTheNextTitleBarOverIt", [](ProgramDriver& p) {
         p.ChooseMenu(" ~Window ", "~Create");
         p.ChooseWindowMenu(*p.BoardWindows().at(0), "~Close");
         p.MoveMouse(2, 470);  // the next event collects the closed window
     }},
};

class ViewRepainted : public testing::TestWithParam<Covering> {};

// The second window lies to the lower right of the first, zoomed out: a point of the board
// it shows lies beyond the first window's board rectangle.
TEST_P(ViewRepainted, StaysARepaintAndTheNextCommandWorksInTheViewTheUserWorksIn)
{
    ProgramDriver program;
    program.Key(kit::keys::kEnter);
    program.ChooseMenu(" ~Window ", "~Create");
    BoardWindow& first = *program.BoardWindows().at(1);
    BoardWindow& second = *program.BoardWindows().at(0);
    program.DragWindow(second, 150, 120);
    ASSERT_TRUE(first.View().ViewRegion().Overlaps(second.TitleBar()));
    program.ChooseWindowMenu(second, "Zoom ~Out");
    program.ClickAt(6000, 6000);  // inside the second window's view
    ASSERT_EQ(program.View(), &second.View());

    GetParam().cover(program);
    EXPECT_EQ(program.View(), &second.View());
    EXPECT_EQ(CurrentLayer, second.View().currentLayer);

    program.ChooseMenu(" ~Edit ", "Block Delete");
    ASSERT_EQ(program.View(), &second.View());
    EXPECT_EQ(second.View().statusText, "Enter first coordinate: ");
    EXPECT_NE(first.View().statusText, "Enter first coordinate: ");
    program.ClickAt(6000, 6000);
    EXPECT_EQ(second.View().statusText, "Enter second coordinate: ") << "the click gave the first corner";
    program.ClickAt(6000, 6000, kit::kRightButton);
    program.ClickAt(6000, 6000, kit::kRightButton);
    EXPECT_EQ(second.View().statusText, " Ready.");
}

INSTANTIATE_TEST_SUITE_P(BoardWindows, ViewRepainted, testing::ValuesIn(kCoverings),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoardWindowTest, ClosingTheCurrentWindowHandsOverToTheLastActiveOther)
{
    program.ChooseMenu(" ~Window ", "~Create");
    program.ChooseMenu(" ~Window ", "~Create");
    std::vector<BoardWindow*> windows = program.BoardWindows();
    BoardWindow* first = windows[2];
    BoardWindow* second = windows[1];
    Drag(*windows[0], 200, 0);
    Drag(*second, 100, 50);
    Raise(*first);  // active last but one
    Raise(*second);
    ASSERT_EQ(program.View(), &second->View());

    program.ChooseWindowMenu(*second, "~Close");
    ASSERT_EQ(program.BoardWindows().size(), 2u);
    program.MoveMouse(2, 470);  // the next event collects the closed window
    EXPECT_EQ(program.View(), &first->View());

    // With no board window left, view operations have nothing to act on until one is made.
    for (BoardWindow* window : program.BoardWindows()) program.ChooseWindowMenu(*window, "~Close");
    program.MoveMouse(2, 470);
    EXPECT_EQ(program.View(), nullptr);
    program.ChooseMenu(" ~Window ", "~Create");
    ASSERT_EQ(program.BoardWindows().size(), 1u);
    EXPECT_EQ(program.View(), &program.BoardWindows()[0]->View());
    EXPECT_EQ(program.StatusText(), "");
}

}  // namespace
