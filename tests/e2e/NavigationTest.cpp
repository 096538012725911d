// Moving about the board with the wheel and keys, driven headless: the wheel zooms the view
// under the pointer about the board point there, in the steps and within the limits of the
// window menu's zooms; the arrow keys move the current view by a quarter of its extent;
// Home shows the whole board; all of it while a command waits, its rubber band and its
// highlighted objects following the view; none of it while a menu or a dialog has the input.
//
// The expected views are worked out by hand from the window the editor opens with: its view
// spans 313 x 257 pixels (checked first), so that a new view's 4000 x 4000 board units
// put board (0, 0) at its lower-left pixel and (4000, 4000) at its upper-right one.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "kit/Keys.h"
#include "kit/Palette.h"
#include "model/Layers.h"
#include "tests/e2e/EditSession.h"
#include "tests/support/ViewMappingValues.h"
#include "view/Colours.h"
#include "view/CommandRunner.h"
#include "view/Mapping.h"
#include "view/PointEntry.h"
#include "view/PositionWindow.h"

namespace {

using namespace edit_test;

using view_test::Mapping;
using view_test::MappingOf;

const Mapping kNewView{0, 0, 4000, 4000};

std::uint8_t ColourOfLayer(int layer)
{
    return ScreenColourOf(LayerColour(static_cast<std::int16_t>(layer)));
}

kit::Point Middle(const kit::Rect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The board window brought to the front, as a user would, by a click on its title, so that
// the keys go to it.
void BringToFront(EditSession& program)
{
    const kit::Point title = Middle(program.Window().TitleBar());
    program.Click(title.x, title.y);
    ASSERT_EQ(program.Front(), &program.Window());
}

// The editor on a board of the test's own, its one board window as it opens.
class Navigation : public testing::Test {
protected:
    explicit Navigation(const std::string& board = BoardFile()) : program(board) {}

    void SetUp() override
    {
        ASSERT_EQ(View().pixelWidth, 313);
        ASSERT_EQ(View().pixelHeight, 257);
        ASSERT_EQ(Now(), kNewView);
        BringToFront(program);
    }

    BoardView& View() { return program.Window().View(); }
    Mapping Now() { return MappingOf(View()); }
    void Choose(const std::string& item) { program.ChooseWindowMenu(program.Window(), item); }

    EditSession program;
};

// --- The wheel ------------------------------------------------------------------------------

using Step = std::function<void(EditSession&)>;

Step Wheel(int boardX, int boardY, int notches)
{
    return [=](EditSession& program) { program.WheelAt(boardX, boardY, notches); };
}

Step Centre(int boardX, int boardY)
{
    return [=](EditSession& program) {
        program.ChooseWindowMenu(program.Window(), "~Center");
        program.Click({boardX, boardY});
    };
}

struct MoveCase {
    std::string what;
    Step step;
    Mapping expected;
};

void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << c.what;
}

// A case's text as a test name.
template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char c : info.param.what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Each step starts from the view the one before it left. A step of Zoom In halves the
// extents and one of Zoom Out doubles them; the board point under the pointer stays where
// it is, so the corner of the view under the pointer keeps its board point.
const std::vector<MoveCase> kWheelSteps = {
    {"in at the lower-left corner", Wheel(0, 0, 1), {0, 0, 2000, 2000}},
    {"out at the lower-left corner", Wheel(0, 0, -1), kNewView},
    {"in at the lower-right corner", Wheel(4000, 0, 1), {2000, 0, 2000, 2000}},
    {"out at the lower-right corner", Wheel(4000, 0, -1), kNewView},
    {"in at the upper-right corner", Wheel(4000, 4000, 1), {2000, 2000, 2000, 2000}},
    {"out at the upper-right corner", Wheel(4000, 4000, -1), kNewView},
    // Board (1000, 3000) is shown at pixel 78 across and 192 up from the lower-left one,
    // which shows board x trunc(78 x 4000 / 313) = 996 and y trunc(192 x 4000 / 257) = 2988.
    // At 2000 x 2000 those pixels span trunc(78 x 2000 / 313) = 498 and
    // trunc(192 x 2000 / 257) = 1494 units: the origin goes to (996 - 498, 2988 - 1494).
    {"in at a point inside", Wheel(1000, 3000, 1), {498, 1494, 2000, 2000}},
    {"out at the lower-left corner again", Wheel(498, 1494, -1), {498, 1494, 4000, 4000}},
    // Zoom In stops where half the extent would be less than 639 x 479: 2000, 1000, no more.
    {"three notches in, one refused", Wheel(498, 1494, 3), {498, 1494, 1000, 1000}},
    // Zoom Out stops at 8000 across and up for a square view; the view, 8000 high from
    // 1494, would reach past the board's top at 8000 and is held down to 0 there.
    {"five notches out, the last refused", Wheel(498, 1494, -5), {498, 0, 8000, 8000}},
    // Center at (8000, 7000) keeps the 8000 x 8000 view within the board's right and top
    // edges (11000, 8000).
    {"centred at the upper right", Centre(8000, 7000), {3000, 0, 8000, 8000}},
    {"in at the upper-right corner", Wheel(11000, 8000, 1), {7000, 4000, 4000, 4000}},
    // Doubled about its lower-left corner the view would reach to (15000, 12000): it is held
    // within the board's right and top edges.
    {"out beside the board's edges", Wheel(7000, 4000, -1), {3000, 0, 8000, 8000}},
};

TEST_F(Navigation, TheWheelZoomsAboutTheBoardPointUnderThePointerInTheStepsOfTheWindowMenu)
{
    for (const MoveCase& step : kWheelSteps) {
        step.step(program);
        ASSERT_EQ(Now(), step.expected) << step.what;
        EXPECT_EQ(program.StatusText(), " Ready.") << step.what;
    }
}

TEST_F(Navigation, TheBoardPointUnderThePointerStaysUnderIt)
{
    const kit::Point pointer = program.PixelOf(1000, 3000);
    const std::optional<BoardPoint> before = MapToBoard(View(), pointer.x, pointer.y);
    ASSERT_TRUE(before);
    EXPECT_EQ(*before, (BoardPoint{996, 2988}));
    for (const int notches : {1, 1, -1, -1}) {
        program.Wheel(pointer.x, pointer.y, notches);
        EXPECT_EQ(MapToBoard(View(), pointer.x, pointer.y), before) << "after a notch of " << notches;
    }
    EXPECT_EQ(Now(), kNewView);
    // What lies at a board point is drawn where the new mapping puts it: the grid dots.
    program.Wheel(pointer.x, pointer.y, 1);
    const kit::Point dot = program.PixelOf(1100, 2000);
    EXPECT_EQ(program.Pixel(dot.x, dot.y), kit::White);
}

// The wheel turns the view under the pointer, also when its window is not in front; that
// view becomes the current one, as any pointer input in it makes it, and its window stays
// where it is among the others.
TEST_F(Navigation, TheWheelZoomsTheViewUnderThePointer)
{
    program.ChooseMenu(" ~Window ", "~Create");
    std::vector<BoardWindow*> windows = program.BoardWindows();
    ASSERT_EQ(windows.size(), 2u);
    BoardWindow& front = *windows[0];
    BoardWindow& back = *windows[1];
    program.DragWindow(front, 200, 0);
    const kit::Rect shown = back.View().ViewRegion();
    program.Wheel(shown.left + 20, shown.bottom - 20, 1);
    EXPECT_EQ(back.View().extentX, 2000);
    EXPECT_EQ(MappingOf(front.View()), kNewView);
    EXPECT_EQ(program.BoardWindows().front(), &front);
    EXPECT_EQ(program.View(), &back.View());
}

// --- The arrow keys --------------------------------------------------------------------------

Step Press(std::uint16_t key)
{
    return [=](EditSession& program) { program.Key(key); };
}

Step Repeat(std::uint16_t key, int times)
{
    return [=](EditSession& program) {
        for (int i = 0; i < times; ++i) program.Key(key);
    };
}

// A quarter of 4000 is 1000, of 2000 is 500. The view stays within 0 to 11000 across and
// 0 to 8000 up, as Center keeps it.
const std::vector<MoveCase> kArrowSteps = {
    {"right", Press(kit::keys::kRight), {1000, 0, 4000, 4000}},
    {"right again", Press(kit::keys::kRight), {2000, 0, 4000, 4000}},
    {"up", Press(kit::keys::kUp), {2000, 1000, 4000, 4000}},
    {"left", Press(kit::keys::kLeft), {1000, 1000, 4000, 4000}},
    {"down", Press(kit::keys::kDown), {1000, 0, 4000, 4000}},
    {"down at the bottom edge", Press(kit::keys::kDown), {1000, 0, 4000, 4000}},
    {"left", Press(kit::keys::kLeft), {0, 0, 4000, 4000}},
    {"left at the left edge", Press(kit::keys::kLeft), {0, 0, 4000, 4000}},
    {"zoomed in from the menu", [](EditSession& p) { p.ChooseWindowMenu(p.Window(), "Zoom ~In"); },
     {1000, 1000, 2000, 2000}},
    {"right by a quarter of 2000", Press(kit::keys::kRight), {1500, 1000, 2000, 2000}},
    {"up by a quarter of 2000", Press(kit::keys::kUp), {1500, 1500, 2000, 2000}},
    {"right until the right edge", Repeat(kit::keys::kRight, 20), {9000, 1500, 2000, 2000}},
    {"up until the top edge", Repeat(kit::keys::kUp, 20), {9000, 6000, 2000, 2000}},
    {"right at the right edge", Press(kit::keys::kRight), {9000, 6000, 2000, 2000}},
    {"up at the top edge", Press(kit::keys::kUp), {9000, 6000, 2000, 2000}},
};

TEST_F(Navigation, TheArrowKeysMoveTheViewByAQuarterWithinTheBoard)
{
    for (const MoveCase& step : kArrowSteps) {
        step.step(program);
        ASSERT_EQ(Now(), step.expected) << step.what;
    }
    // Drawn where the mapping puts it: the grid dot at (9500, 6500).
    const kit::Point dot = program.PixelOf(9500, 6500);
    EXPECT_EQ(program.Pixel(dot.x, dot.y), kit::White);
}

// Right after start-up the position window is in front; the keys still reach the view, as
// the function keys do.
TEST(NavigationAtStartUp, TheArrowsReachTheViewWithThePositionWindowInFront)
{
    EditSession program(BoardFile());
    ASSERT_EQ(program.Front()->Title(), "Position");
    program.Key(kit::keys::kRight);
    EXPECT_EQ(MappingOf(program.Window().View()), (Mapping{1000, 0, 4000, 4000}));
    program.Key(kit::keys::kUp);
    EXPECT_EQ(MappingOf(program.Window().View()), (Mapping{1000, 1000, 4000, 4000}));
}

// --- Home --------------------------------------------------------------------------------------

struct HomeCase {
    std::string what;
    std::string board;
    Mapping expected;
};

void PrintTo(const HomeCase& c, std::ostream* out)
{
    *out << c.what;
}

// The box of a line is its two ends, of a pin its centre and outer diameter across, second
// diameter up. Home gives the view as many board units per pixel across (313 pixels) as up
// (257), and fits the box into the 241 pixel rows below the 16 of the status line: `width`
// units across must be at least the box's width, and at least its height x 313 / 241; the
// view is then ceil(width x 257 / 313) high, and the rows below the status line show
// trunc(height x 241 / 257) of it. The box sits in the middle of that, halves rounded toward
// zero. No view is less than 639 across and 479 up (as far as Zoom In goes), none more than
// the board's 11000 x 8000, and the view is kept within the board.
const std::vector<HomeCase> kHomeCases = {
    // 2000 x 1600: 1600 x 313 / 241 = 2078.01, so 2079 across (39 left of the box);
    // 2079 x 257 / 313 = 1707.04, so 1708 up, 1601 of it shown (none spare below).
    {"a wide board", BoardFile({Vector(3, {1000, 2600}, {1000, 1000}), Vector(1, {1000, 1000}, {3000, 1200})}),
     {961, 1000, 2079, 1708}},
    // 2060 x 2060 with the pin's box (2940, 2940) - (3060, 3060): 2060 x 313 / 241 = 2675.4,
    // so 2676 across, 308 left of the box; 2676 x 257 / 313 = 2197.2, so 2198 up, 2061 shown.
    {"a tall board", BoardFile({Vector(3, {1000, 1000}, {1000, 2000}), Record("pin", 1, "position 3000 3000 60 60 30\n")}),
     {692, 1000, 2676, 2198}},
    // 100 x 0 is less than Zoom In goes: 639 across (479 x 313 / 257 = 583.4 is less),
    // 639 x 257 / 313 = 524.7, so 525 up, 492 shown; (639 - 100) / 2 = 269 left of the line,
    // 492 / 2 = 246 below it.
    {"a small board", BoardFile({Vector(3, {5000, 5000}, {5100, 5000})}), {4731, 4754, 639, 525}},
    // The same near the board's upper-right corner: held within 11000 and 8000.
    {"a small board at the corner", BoardFile({Vector(3, {10800, 7900}, {10900, 7950})}),
     {10361, 7475, 639, 525}},
    // 11000 across would need 9032 up: the view is no higher than the board's 8000.
    {"a board as large as can be", BoardFile({Vector(3, {0, 0}, {11000, 8000})}), {0, 0, 11000, 8000}},
    // A component's box is that of its members, wherever its reference point is: 2000 x
    // 1000 needs 2000 across (1000 x 313 / 241 = 1298.8 is less), so 1643 up, 1540 shown,
    // (1540 - 1000) / 2 = 270 below the box.
    {"a component", BoardFile({Complex(1, {9000, 100}, {Vector(6, {2000, 2000}, {4000, 2000}),
                                                        Vector(6, {3000, 3000}, {3000, 2500})})}),
     {2000, 1730, 2000, 1643}},
};

class HomeKey : public testing::TestWithParam<HomeCase> {};

TEST_P(HomeKey, ShowsTheSmallestViewThatHoldsEveryObject)
{
    EditSession program(GetParam().board);
    BoardView& view = program.Window().View();
    ASSERT_EQ(view.pixelWidth, 313);
    ASSERT_EQ(view.pixelHeight, 257);
    BringToFront(program);
    program.Key(kit::keys::kHome);
    EXPECT_EQ(MappingOf(view), GetParam().expected);
    EXPECT_EQ(program.StatusText(), " Ready.");
    // The view is drawn anew: the first line drawn again where the new mapping puts it.
    program.Key(kit::keys::kHome);  // a second time changes nothing
    EXPECT_EQ(MappingOf(view), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Boards, HomeKey, testing::ValuesIn(kHomeCases), NameOf<HomeCase>);

TEST_F(Navigation, HomeOnAnEmptyBoardShowsWhatANewViewShows)
{
    Choose("Zoom ~In");
    program.Key(kit::keys::kRight);
    ASSERT_NE(Now(), kNewView);
    program.Key(kit::keys::kHome);
    EXPECT_EQ(Now(), kNewView);
}

class HomeOnABoard : public Navigation {
protected:
    HomeOnABoard() : Navigation(BoardFile({Vector(3, {1000, 2600}, {1000, 1000}), Vector(1, {1000, 1000}, {3000, 1200})})) {}
};

TEST_F(HomeOnABoard, DrawsTheBoardWhereTheNewViewPutsIt)
{
    program.Key(kit::keys::kHome);
    ASSERT_EQ(Now(), (Mapping{961, 1000, 2079, 1708}));
    // The line on layer 3 runs up at x 1000, trunc(39 x 313 / 2079) = 5 pixels right of the
    // view's left edge, to (1000, 2600), 1600 of 1708 units up: trunc(1600 x 257 / 1708) =
    // 240 pixel rows above the view's bottom, below the status line's strip (a grid dot
    // shows there). Its point (1000, 2550) is 233 rows up.
    const kit::Rect region = View().ViewRegion();
    ASSERT_GT(region.bottom - 240, region.top + kStatusStripHeight - 1);
    EXPECT_EQ(program.Pixel(region.left + 5, region.bottom - 233), ColourOfLayer(3));
    EXPECT_EQ(program.Pixel(region.left + 5, region.bottom - 242), kit::Black);  // above its end
}

// --- While a menu or a dialog has the input -------------------------------------------------

struct InputHolder {
    std::string what;
    Step open;
    Step close;
    bool holdsTheMouse;  // an open menu or a modal dialog: the view takes no wheel either
};

const std::vector<InputHolder> kInputHolders = {
    {"a pull-down menu", [](EditSession& p) { p.AltKey('f'); }, Press(kit::keys::kEscape), true},
    {"the window menu",
     [](EditSession& p) {
         const kit::Point button = Middle(p.Window().SystemButton());
         p.Click(button.x, button.y);
     },
     Press(kit::keys::kEscape), true},
    {"a setup dialog", [](EditSession& p) { p.ChooseMenu(" ~Setup ", "~Grid"); },
     [](EditSession& p) { p.ClickButton("CANCEL"); }, true},
    {"the Layer Menu", [](EditSession& p) { p.ChooseWindowMenu(p.Window(), "~Layer"); }, Press(kit::keys::kEnter),
     false},
    {"a help text", [](EditSession& p) { p.ChooseMenu(" ~Help ", "General"); }, Press(kit::keys::kEscape), false},
};

// Keys and the wheel reach what has the input, never the view behind it: the view stays as
// it was and what was open stays open (in a pull-down menu, Right opens the next one). Once
// it closes, they move the view again.
TEST_F(Navigation, KeysAndTheWheelLeaveTheViewAloneWhileAMenuOrADialogHasTheInput)
{
    for (const InputHolder& holder : kInputHolders) {
        holder.open(program);
        ASSERT_NE(program.Front(), &program.Window()) << holder.what;
        for (const std::uint16_t key : {kit::keys::kRight, kit::keys::kUp, kit::keys::kHome}) program.Key(key);
        kit::Window* open = program.Front();
        ASSERT_NE(open, &program.Window()) << holder.what << " stays open";
        // The wheel over the open window itself, and over a pixel where the view shows (a
        // window that is neither a menu nor modal leaves the view to the wheel).
        program.Wheel(Middle(open->Frame()).x, Middle(open->Frame()).y, 1);
        const kit::Rect region = View().ViewRegion();
        if (holder.holdsTheMouse) program.Wheel(region.left + 4, region.bottom - 4, 1);
        EXPECT_EQ(Now(), kNewView) << holder.what;
        EXPECT_EQ(program.Front(), open) << holder.what << " stays open";
        holder.close(program);
        ASSERT_EQ(program.Front(), &program.Window()) << holder.what << " closed";
    }
    program.Key(kit::keys::kRight);
    EXPECT_EQ(Now(), (Mapping{1000, 0, 4000, 4000}));
}

// Over the other windows and the desktop the wheel does nothing.
TEST_F(Navigation, TheWheelOverAnotherWindowOrTheDesktopChangesNoView)
{
    const kit::Rect menuBar = program.Windows().back()->Frame();
    const std::vector<kit::Point> places = {
        Middle(PositionWindow::Instance()->Frame()),
        program.WhereMenuIs(" ~Setup "),
        {kit::getmaxx() - 4, kit::getmaxy() - 4},  // the desktop
        Middle(program.Window().TitleBar()),
    };
    ASSERT_TRUE(menuBar.Contains(places[1]));
    for (const kit::Point at : places) {
        program.Wheel(at.x, at.y, 1);
        EXPECT_EQ(Now(), kNewView) << at.x << ", " << at.y;
    }
}

// --- While a command waits -------------------------------------------------------------------

// What the view shows while something is shown over the board (a rubber band, objects
// highlighted) against what it shows without it: where `plain` shows `colour` (the line
// shown over, on its own layer), `shown` must be white; everywhere else the two must be the
// same, except that a grid dot under the line may be white or black (a rubber band drawn
// over a dot takes it away). Returns how many pixels break that, and counts the pixels of
// the line.
int PixelsNotShownOver(const ViewPicture& shown, const ViewPicture& plain, std::uint8_t colour, int& line)
{
    int wrong = 0;
    line = 0;
    for (std::size_t i = 0; i < shown.pixels.size() && i < plain.pixels.size(); ++i) {
        const std::uint8_t is = shown.pixels[i];
        const std::uint8_t should = plain.pixels[i];
        if (is == ViewPicture::kHidden || should == ViewPicture::kHidden) continue;
        if (should == colour) {
            ++line;
            wrong += is != kit::White;
        } else if (should == kit::White) {
            wrong += is != kit::White && is != kit::Black;
        } else {
            wrong += is != should;
        }
    }
    return wrong;
}

const std::vector<MoveCase> kMovesWhileWaiting = {
    // The pointer is on the pixel 156 across and 96 up from the view's lower-left one,
    // which shows board (trunc(156 x 4000 / 313), trunc(96 x 4000 / 257)) = (1993, 1494);
    // at 2000 x 2000 the pixels span 996 and 747 units, at 8000 x 8000 more than the
    // point's own coordinates (the view is held at 0).
    {"wheel in at the pointer", Wheel(2000, 1500, 1), {997, 747, 2000, 2000}},
    {"wheel out at the pointer", Wheel(2000, 1500, -1), {0, 0, 8000, 8000}},
    {"right arrow", Press(kit::keys::kRight), {1000, 0, 4000, 4000}},
    {"up arrow", Press(kit::keys::kUp), {0, 1000, 4000, 4000}},
    // The board holds a line on layer 1 from (1900, 1700) to (2200, 1700): Home shows
    // 639 x 525 around it (as for the small board above), which holds the band's end.
    {"Home", Press(kit::keys::kHome), {1731, 1454, 639, 525}},
};

class MovedWhileDrawing : public testing::TestWithParam<MoveCase> {};

// A line's rubber band runs from (1000, 1000) to the pointer at (2000, 1500); the view
// moves; the band must show through the new mapping, and the command goes on: the same
// point taken again makes the line, which must lie exactly where the band showed.
TEST_P(MovedWhileDrawing, TheRubberBandFollowsTheViewAndTheCommandGoesOn)
{
    const std::string other = Vector(1, {1900, 1700}, {2200, 1700});
    EditSession program(BoardFile({other}));
    program.ChooseMenu(" ~Draw ", "~Line");
    program.Click({1000, 1000});
    program.MoveTo(2000, 1500);
    const std::string waiting = program.StatusText();
    ASSERT_EQ(waiting, " LINE - Enter second coordinate: ");

    GetParam().step(program);
    BoardView& view = program.Window().View();
    ASSERT_EQ(MappingOf(view), GetParam().expected);
    EXPECT_TRUE(CommandRunning());
    EXPECT_EQ(program.StatusText(), waiting);
    const ViewPicture band = program.Picture();

    program.Click({2000, 1500});
    program.Right({2000, 1500});
    program.Right({2000, 1500});
    EXPECT_EQ(program.StatusText(), " Ready.");
    EXPECT_FALSE(CommandRunning());
    const ViewPicture ended = program.Picture();
    program.ChooseWindowMenu(program.Window(), "~Redraw");
    const ViewPicture redrawn = program.Picture();
    EXPECT_EQ(StrayPixels(redrawn, ended), 0) << "something of the band was left behind";

    int line = 0;
    EXPECT_EQ(PixelsNotShownOver(band, redrawn, ColourOfLayer(3), line), 0);
    EXPECT_GT(line, 20) << "too little of the line shows to compare";
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({Vector(3, {1000, 1000}, {2000, 1500}), other})));
}

INSTANTIATE_TEST_SUITE_P(Moves, MovedWhileDrawing, testing::ValuesIn(kMovesWhileWaiting), NameOf<MoveCase>);

struct HighlightCase {
    std::string what;
    Step start;  // brings the command to where it waits with the line highlighted
    std::string waiting;
    Step end;
    std::string closing;
    std::string board;  // after the command
};

void PrintTo(const HighlightCase& c, std::ostream* out)
{
    *out << c.what;
}

// Between the rows of grid dots, so that erasing it takes no dot away.
const std::string kLine = Vector(3, {1000, 1550}, {2500, 1550});

const std::vector<HighlightCase> kHighlightCases = {
    {"the Select? offer of Delete",
     [](EditSession& p) {
         p.Edit("~Delete");
         p.Click({1500, 1550});
     },
     " Select? ",
     [](EditSession& p) {
         p.Click({1500, 1550});
         p.Right({1500, 1550});
     },
     " Ready", BoardFile()},
    {"a block waiting for Move From",
     [](EditSession& p) {
         p.Edit("Block Move");
         p.Click({500, 1000});
         p.MoveTo(3000, 2000);
         p.Click({3000, 2000});
     },
     "Move From: ", [](EditSession& p) { p.Right({1500, 1550}); }, " Ready.", BoardFile({kLine})},
};

class HighlightedWhileZooming : public testing::TestWithParam<HighlightCase> {};

// The line, highlighted by the waiting command, stays highlighted when the wheel zooms the
// view: it shows white exactly where the zoomed view draws it in its own colour.
TEST_P(HighlightedWhileZooming, TheHighlightFollowsTheView)
{
    EditSession program(BoardFile({kLine}));
    const kit::Point pointer = program.PixelOf(1500, 1550);
    program.Wheel(pointer.x, pointer.y, 1);
    const ViewPicture zoomed = program.Picture();
    const Mapping zoomedMapping = MappingOf(program.Window().View());
    program.Wheel(pointer.x, pointer.y, -1);
    ASSERT_EQ(MappingOf(program.Window().View()), kNewView);

    GetParam().start(program);
    ASSERT_EQ(program.StatusText(), GetParam().waiting);
    program.Wheel(pointer.x, pointer.y, 1);
    ASSERT_EQ(MappingOf(program.Window().View()), zoomedMapping);
    EXPECT_EQ(program.StatusText(), GetParam().waiting);
    int line = 0;
    EXPECT_EQ(PixelsNotShownOver(program.Picture(), zoomed, ColourOfLayer(3), line), 0);
    EXPECT_GT(line, 100);

    GetParam().end(program);
    EXPECT_EQ(program.StatusText(), GetParam().closing);
    const ViewPicture ended = program.Picture();
    program.ChooseWindowMenu(program.Window(), "~Redraw");
    EXPECT_EQ(StrayPixels(program.Picture(), ended), 0) << "something stayed highlighted";
    EXPECT_EQ(program.SavedBoard(), FileText(GetParam().board));
}

INSTANTIATE_TEST_SUITE_P(Commands, HighlightedWhileZooming, testing::ValuesIn(kHighlightCases), NameOf<HighlightCase>);

}  // namespace
