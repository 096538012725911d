// The design-rule keys of a board window driven headless: F9 checks the board and marks
// every problem, F10 steps through them with the view centred on each, and the marks go
// when the board changes or the check runs again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/Keys.h"
#include "kit/Painter.h"
#include "kit/Palette.h"
#include "tests/support/ProgramDriver.h"
#include "view/CommandRunner.h"

namespace {

// Marks are yellow (no layer's colour) with a white ring about the current problem; every
// pixel of a mark lies within this many pixels of its problem's place.
constexpr int kMarkReach = 16;

struct Place {
    double x;
    double y;
};

std::string Record(const std::string& kind, int layer, const std::string& lines)
{
    return kind + " {\n LEVEL " + std::to_string(layer) + "\n" + lines + "}\n";
}

std::string Trace(int layer, int x1, int y1, int x2, int y2, int width)
{
    return Record("trace", layer,
                  "position " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                      std::to_string(y2) + "\nwidth " + std::to_string(width) + "\n");
}

std::string Pad(int layer, int x, int y, int diameter)
{
    const std::string d = std::to_string(diameter);
    return Record("pin", layer, "position " + std::to_string(x) + " " + std::to_string(y) + " " + d + " " + d + " 0\n");
}

// The board's outline, well away from every figure, on the outline layer 7.
const std::string kOutline = Trace(7, 2000, 2000, 8000, 2000, 0) + Trace(7, 8000, 2000, 8000, 6000, 0) +
                             Trace(7, 8000, 6000, 2000, 6000, 0) + Trace(7, 2000, 6000, 2000, 2000, 0);

// Two problems on the top copper (layer 1), far apart and far from the board limits so the
// view can be centred on each:
//  - a trace 20 wide along y = 3000 and a pad of 40 at (3500, 3035): 35 between their middles,
//    less 10 and 20, leaves 5 of board between them where 6 is needed, halfway at y = 3012.5;
//  - a trace 4 wide from (5000, 4500) to (5400, 4500), where 6 is the narrowest: at its middle.
const std::string kTwoProblems =
    kOutline + Trace(1, 3000, 3000, 4000, 3000, 20) + Pad(1, 3500, 3035, 40) + Trace(1, 5000, 4500, 5400, 4500, 4);
constexpr Place kClearancePlace{3500, 3012.5};
constexpr Place kThinTracePlace{5200, 4500};

// The same board with the pad moved 10 up: 15 of board between pad and trace.
const std::string kOneProblem =
    kOutline + Trace(1, 3000, 3000, 4000, 3000, 20) + Pad(1, 3500, 3045, 40) + Trace(1, 5000, 4500, 5400, 4500, 4);
const std::string kNoProblem = kOutline + Trace(1, 3000, 3000, 4000, 3000, 20);

// The editor on a board, with a grid too fine to draw (no white dots in the view), so
// that white in the view is the current problem's mark alone.
class RulesSession : public ProgramDriver {
public:
    explicit RulesSession(const std::string& board)
        : ProgramDriver({"BOARD.PCB"}, [&board](const std::filesystem::path& directory) {
              std::ofstream(directory / "BOARD.PCB") << board << "QUIT\n";
              const std::string here = directory.string();
              std::ofstream(directory / "VELDRIN.CFG") << here << "\n" << here << "\n30\n60\n60\n10\n50\n";
          })
    {
        // The position window starts in front; keys reach the board window once it is clicked.
        const kit::Rect title = BoardWindows().at(0)->TitleBar();
        Click((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    }
    ~RulesSession() override
    {
        if (!Finished()) QuitByDesktopWindow();
    }

    void Check() { Key(kit::keys::kF1 + 8 * 0x100); }        // F9
    void NextProblem() { Key(kit::keys::kF1 + 9 * 0x100); }  // F10

    // The board point in the middle of the current view.
    Place Centre()
    {
        const BoardView& view = *View();
        return {view.originX + view.extentX / 2.0, view.originY + view.extentY / 2.0};
    }

    // The pixels of the given colour in the view below its status line.
    std::vector<kit::Point> PixelsOf(std::uint8_t colour)
    {
        const kit::Rect region = View()->ViewRegion();
        std::vector<kit::Point> found;
        for (int y = region.top + kit::Painter::kCellHeight + 2; y <= region.bottom; ++y) {
            for (int x = region.left; x <= region.right; ++x) {
                if (Pixel(x, y) == colour) found.push_back({x, y});
            }
        }
        return found;
    }

    kit::Point PixelOfPlace(Place place) { return PixelOf(int(std::lround(place.x)), int(std::lround(place.y))); }
    bool Shows(Place place)
    {
        const kit::Rect region = View()->ViewRegion();
        const kit::Point at = PixelOfPlace(place);
        return at.x - kMarkReach > region.left && at.x + kMarkReach < region.right &&
               at.y - kMarkReach > region.top + kit::Painter::kCellHeight + 2 && at.y + kMarkReach < region.bottom;
    }
};

bool Near(kit::Point a, kit::Point b)
{
    return std::abs(a.x - b.x) <= kMarkReach && std::abs(a.y - b.y) <= kMarkReach;
}

// Every pixel of the colour lies near one of the places, and there is some near each place
// that the view shows.
void ExpectMarksAt(RulesSession& program, std::uint8_t colour, const std::vector<Place>& places)
{
    const std::vector<kit::Point> pixels = program.PixelsOf(colour);
    std::vector<kit::Point> at;
    for (const Place place : places) at.push_back(program.PixelOfPlace(place));
    for (const kit::Point pixel : pixels) {
        const bool nearOne = std::any_of(at.begin(), at.end(), [&](kit::Point p) { return Near(pixel, p); });
        ASSERT_TRUE(nearOne) << "a mark's pixel at " << pixel.x << "," << pixel.y << " lies near no problem";
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!program.Shows(places[i])) continue;
        const bool marked = std::any_of(pixels.begin(), pixels.end(), [&](kit::Point p) { return Near(p, at[i]); });
        EXPECT_TRUE(marked) << "no mark at problem " << i;
    }
}

void ExpectCentredOn(RulesSession& program, Place place)
{
    const Place centre = program.Centre();
    EXPECT_NEAR(centre.x, place.x, 1);
    EXPECT_NEAR(centre.y, place.y, 1);
}

TEST(DesignRuleKeys, CheckMarksEveryProblemAndStepsThroughThemInOrderCentringTheView)
{
    RulesSession program(kTwoProblems);
    ASSERT_TRUE(program.PixelsOf(kit::Yellow).empty());
    program.Check();
    EXPECT_EQ(program.StatusText(), " Rules: 2 problems.");
    EXPECT_FALSE(CommandRunning());
    ASSERT_TRUE(program.Shows(kClearancePlace)) << "the view at the start shows the clearance problem";
    ExpectMarksAt(program, kit::Yellow, {kClearancePlace, kThinTracePlace});
    EXPECT_TRUE(program.PixelsOf(kit::White).empty()) << "no problem is the current one yet";

    program.NextProblem();
    EXPECT_EQ(program.StatusText(), " 1/2 clearance layer 1: 5, 6 needed");
    ExpectCentredOn(program, kClearancePlace);
    ExpectMarksAt(program, kit::Yellow, {kClearancePlace, kThinTracePlace});
    ExpectMarksAt(program, kit::White, {kClearancePlace});
    EXPECT_FALSE(program.PixelsOf(kit::White).empty());

    program.NextProblem();
    EXPECT_EQ(program.StatusText(), " 2/2 trace-width layer 1: 4, 6 needed");
    ExpectCentredOn(program, kThinTracePlace);
    ExpectMarksAt(program, kit::White, {kThinTracePlace});
    EXPECT_FALSE(program.PixelsOf(kit::White).empty());

    program.NextProblem();
    EXPECT_EQ(program.StatusText(), " 1/2 clearance layer 1: 5, 6 needed");
    ExpectCentredOn(program, kClearancePlace);

    // A repaint of the view draws the marks again.
    program.ChooseWindowMenu(*program.BoardWindows().at(0), "~Redraw");
    ExpectMarksAt(program, kit::Yellow, {kClearancePlace, kThinTracePlace});
    ExpectMarksAt(program, kit::White, {kClearancePlace});
    EXPECT_FALSE(program.PixelsOf(kit::White).empty());
}

TEST(DesignRuleKeys, TheMarksGoWhenTheBoardChangesOrAChangeIsUndoneAndTheNextCheckSeesIt)
{
    RulesSession program(kTwoProblems);
    program.Check();
    program.NextProblem();
    ASSERT_FALSE(program.PixelsOf(kit::Yellow).empty());

    // The pad is deleted: the clearance problem is gone with it.
    program.ChooseMenu(" ~Edit ", "~Delete");
    program.ClickAt(3500, 3050);
    ASSERT_EQ(program.StatusText(), " Select? ");
    program.ClickAt(3500, 3050);
    program.ClickAt(3500, 3050, kit::kRightButton);
    ASSERT_EQ(program.StatusText(), " Ready");
    EXPECT_TRUE(program.PixelsOf(kit::Yellow).empty());
    EXPECT_TRUE(program.PixelsOf(kit::White).empty());

    program.NextProblem();
    EXPECT_EQ(program.StatusText(), " 1/1 trace-width layer 1: 4, 6 needed");
    ExpectCentredOn(program, kThinTracePlace);
    ExpectMarksAt(program, kit::Yellow, {kThinTracePlace});

    // Undoing the delete brings the pad back, and its problem: the marks go again.
    program.Key(kit::keys::Control('z'), kit::kControl);
    ASSERT_EQ(program.StatusText(), "Undo: Delete");
    EXPECT_TRUE(program.PixelsOf(kit::Yellow).empty());
    program.NextProblem();
    EXPECT_EQ(program.StatusText().rfind(" 1/2 ", 0), 0u) << program.StatusText();
}

// A pad moved by nothing is erased and drawn again over its mark; the board did not
// change, so the mark is drawn again whole when the command ends.
TEST(DesignRuleKeys, TheMarksStayWholeAfterACommandThatChangesNothing)
{
    RulesSession program(kTwoProblems);
    program.Check();
    const std::vector<kit::Point> marks = program.PixelsOf(kit::Yellow);
    ASSERT_FALSE(marks.empty());

    program.ChooseMenu(" ~Edit ", "~Move");
    program.ClickAt(3500, 3050);
    ASSERT_EQ(program.StatusText(), " Select? ");
    program.ClickAt(3500, 3050);
    ASSERT_EQ(program.StatusText(), " Move - FROM position: ");
    program.ClickAt(3500, 3050);
    program.ClickAt(3500, 3050);
    program.ClickAt(3500, 3050, kit::kRightButton);
    ASSERT_EQ(program.StatusText(), " Ready.");
    EXPECT_EQ(program.PixelsOf(kit::Yellow), marks);
}

TEST(DesignRuleKeys, ViewingCommandsKeepTheMarksAndACheckAgainReplacesThem)
{
    RulesSession program(kOneProblem);
    program.NextProblem();  // checks first
    EXPECT_EQ(program.StatusText(), " 1/1 trace-width layer 1: 4, 6 needed");
    program.ChooseWindowMenu(*program.BoardWindows().at(0), "Zoom ~Out");
    ExpectMarksAt(program, kit::Yellow, {kThinTracePlace});
    EXPECT_FALSE(program.PixelsOf(kit::Yellow).empty());

    program.Check();
    EXPECT_EQ(program.StatusText(), " Rules: 1 problem.");
    EXPECT_TRUE(program.PixelsOf(kit::White).empty()) << "the check starts the stepping afresh";
    ExpectMarksAt(program, kit::Yellow, {kThinTracePlace});
}

TEST(DesignRuleKeys, ABoardWithoutProblemsSaysSoAndTheViewStays)
{
    RulesSession program(kNoProblem);
    const Place before = program.Centre();
    program.Check();
    EXPECT_EQ(program.StatusText(), " Rules: no problems.");
    program.NextProblem();
    EXPECT_EQ(program.StatusText(), " Rules: no problems.");
    EXPECT_EQ(program.Centre().x, before.x);
    EXPECT_EQ(program.Centre().y, before.y);
    EXPECT_TRUE(program.PixelsOf(kit::Yellow).empty());
}

}  // namespace
