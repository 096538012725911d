// The Edit menu's block commands driven headless: the rectangle dragged open with its
// rubber band, what it selects (whole boxes only, edges included, visible layers only),
// Block Delete, Move, Copy and Rotate, their questions answered and cancelled, and each of
// them ended from outside while it waits. Every scenario ends by comparing the board file
// written with the exact text expected.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "kit/ListWindow.h"
#include "tests/e2e/EditSession.h"
#include "view/Colours.h"

namespace {

using namespace edit_test;

// The rectangle (1000, 1000) - (2000, 2000) and what lies in and around it.
constexpr Point kLowerLeft{1000, 1000};
// The four corners let the rectangle be entered in any of its diagonal orders.
constexpr Point kUpperRight{2000, 2000};
constexpr Point kLowerRight{2000, 1000};
constexpr Point kUpperLeft{1000, 2000};
const std::string kEdgeToEdge = Trace(1, {1000, 1500}, {2000, 1500});  // ends on the left and right edges
const std::string kInside = Vector(2, {1200, 1200}, {1400, 1400});
// This trace runs to y = 2001, one unit past the top edge, so it is never selected.
const std::string kOneUnitOut = Trace(1, {1600, 1200}, {1600, 2001});
const std::string kOutside = Trace(2, {3000, 3000}, {3500, 3000});
const std::string kBlockBoard = BoardFile({kEdgeToEdge, kInside, kOneUnitOut, kOutside});
// The saved file lists the same four objects in the reverse of their loaded order.
const std::string kBlockSaved = BoardFile({kOutside, kOneUnitOut, kInside, kEdgeToEdge});
constexpr Point kOnEdgeToEdge{1550, 1500};
constexpr Point kOnOneUnitOut{1600, 1250};
// No object lies here, so clicks at this point choose nothing.
constexpr Point kEmpty{3500, 500};

// The status text begins with a space.
const char* const kReady = " Ready.";

std::uint8_t ColourOfLayer(int layer)
{
    // The layer's colour is turned into the screen's colour, so it can be compared with a pixel
    // read by ColourAt.
    return ScreenColourOf(LayerColour(static_cast<std::int16_t>(layer)));
}

// Both corners of a rectangle, checking the prompts on the way.
void EnterRectangle(EditSession& program, Point first, Point second)
{
    ASSERT_EQ(program.StatusText(), "Enter first coordinate: ");
    program.Click(first);
    ASSERT_EQ(program.StatusText(), "Enter second coordinate: ");
    // The pointer moves to the second corner before the click, so the rubber band is drawn as in a
    // real drag.
    program.MoveTo(second.x, second.y);
    program.Click(second);
}

void SelectTheBlock(EditSession& program)
{
    EnterRectangle(program, kLowerLeft, kUpperRight);
}

// --- Each command on the rectangle ----------------------------------------------------------

struct BlockCase {
    std::string name;
    std::string item;
    // This runs after the rectangle has been entered, and it must leave the command finished.
    std::function<void(EditSession&)> answer;  // the command's question, with the block highlighted
    std::string saved;
};

void AnswerDelete(EditSession& program)
{
    ASSERT_EQ(program.StatusText(), " Do Delete? ");
    // A left click at the question confirms the deletion.
    program.Click(kEmpty);
}

// From (100, 100) to (600, 200): by (500, 100).
void AnswerFromTo(EditSession& program, const std::string& from, const std::string& to)
{
    ASSERT_EQ(program.StatusText(), from);
    // Moving from (100, 100) to (600, 200) shifts by (500, 100): kInside (1200, 1200)-(1400, 1400)
    // ends at (1700, 1300)-(1900, 1500), which is kMovedInside.
    program.Click({100, 100});
    ASSERT_EQ(program.StatusText(), to);
    program.Click({600, 200});
}

// A turn about (1000, 1000): (x, y) becomes (2000 - y, x). Then the right button ends.
void AnswerRotate(EditSession& program)
{
    ASSERT_EQ(program.StatusText(), "Rotate About: ");
    // One click turns the block once and asks again. For example, kEdgeToEdge (1000, 1500)-(2000,
    // 1500) becomes (500, 1000)-(500, 2000).
    program.Click(kLowerLeft);
    ASSERT_EQ(program.StatusText(), "Rotate About: ");
    program.Right(kEmpty);
}

const std::string kMovedInside = Vector(2, {1700, 1300}, {1900, 1500});
const std::string kMovedEdgeToEdge = Trace(1, {1500, 1600}, {2500, 1600});

// Each expected board lists the objects in the order of the saved file: the unselected objects and
// the moved ones, or the copies ahead of all four originals.
const BlockCase kBlockCases[] = {
    {"Delete", "Block Delete", AnswerDelete, BoardFile({kOutside, kOneUnitOut})},
    {"Move", "Block Move", [](EditSession& p) { AnswerFromTo(p, "Move From: ", "Move To: "); },
     BoardFile({kOutside, kOneUnitOut, kMovedInside, kMovedEdgeToEdge})},
    {"Copy", "Block Copy", [](EditSession& p) { AnswerFromTo(p, "Copy From: ", "Copy To: "); },
     BoardFile({kMovedEdgeToEdge, kMovedInside, kOutside, kOneUnitOut, kInside, kEdgeToEdge})},
    {"Rotate", "Block ~Rotate", AnswerRotate,
     BoardFile({kOutside, kOneUnitOut, Vector(2, {800, 1200}, {600, 1400}), Trace(1, {500, 1000}, {500, 2000})})},
};

// With this, gtest prints the case's name instead of the bytes of the struct.
void PrintTo(const BlockCase& c, std::ostream* out)
{
    *out << c.name;
}

// The rectangle by two opposite corners, in the order given.
struct CornerOrder {
    std::string name;
    Point first;
    Point second;
};

const CornerOrder kCornerOrders[] = {
    {"LowerLeftFirst", kLowerLeft, kUpperRight},
    {"UpperRightFirst", kUpperRight, kLowerLeft},
    {"LowerRightFirst", kLowerRight, kUpperLeft},
    {"UpperLeftFirst", kUpperLeft, kLowerRight},
};

void PrintTo(const CornerOrder& c, std::ostream* out)
{
    *out << c.name;
}

// Combine runs every command with every corner order, 16 tests in all.
class BlockOnRectangle : public testing::TestWithParam<std::tuple<BlockCase, CornerOrder>> {};

TEST_P(BlockOnRectangle, ActsOnWhatLiesWhollyInsideEdgesIncludedWhateverTheCornerOrder)
{
    const auto& [c, corners] = GetParam();
    EditSession program(kBlockBoard);
    program.Edit(c.item);
    EnterRectangle(program, corners.first, corners.second);
    // While the question waits, the selected trace is highlighted. The trace that ends one unit
    // outside keeps its layer's colour, which shows it was not selected.
    EXPECT_TRUE(program.HighlightedAt(kOnEdgeToEdge));
    EXPECT_EQ(program.ColourAt(kOnOneUnitOut), ColourOfLayer(1));
    c.answer(program);
    EXPECT_EQ(program.StatusText(), kReady);
    EXPECT_EQ(program.SavedBoard(), FileText(c.saved));
}

INSTANTIATE_TEST_SUITE_P(BlockCommands, BlockOnRectangle,
                         testing::Combine(testing::ValuesIn(kBlockCases), testing::ValuesIn(kCornerOrders)),
                         [](const auto& info) {
                             // This builds names such as "MoveUpperRightFirst".
                             return std::get<0>(info.param).name + std::get<1>(info.param).name;
                         });

// --- Rotate -------------------------------------------------------------------------------------

struct TurnsCase {
    int turns;
    std::string saved;
};

class BlockRotate : public testing::TestWithParam<TurnsCase> {};

TEST_P(BlockRotate, TurnsAQuarterCounterclockwiseAboutThePointOnceForEachClick)
{
    const TurnsCase& c = GetParam();
    // One turn about (1000, 1000) takes this vector to (1000, 1100)-(1000, 1200), and the text to
    // anchor (900, 1100) with direction 3 going to 0. Four turns bring back the board as loaded.
    const std::string vector = Vector(1, {1100, 1000}, {1200, 1000});
    const std::string text = Text(1, {1100, 1100}, 100, 3, "A");
    EditSession program(BoardFile({vector, text}));
    program.Edit("Block ~Rotate");
    EnterRectangle(program, {900, 800}, {1400, 1300});
    for (int turn = 1; turn <= c.turns; ++turn) {
        program.Click(kLowerLeft);
        EXPECT_EQ(program.StatusText(), "Rotate About: ");
    }
    if (c.turns == 1) {
        // (1000, 1150) lies on the vector after one turn, which shows the turned block is still
        // selected for the next click.
        EXPECT_TRUE(program.HighlightedAt({1000, 1150})) << "the turned vector, selected again";
    }
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), kReady);
    EXPECT_EQ(program.SavedBoard(), FileText(c.saved));
}

INSTANTIATE_TEST_SUITE_P(
    BlockCommands, BlockRotate,
    testing::Values(TurnsCase{1, BoardFile({Text(1, {900, 1100}, 100, 0, "A"), Vector(1, {1000, 1100}, {1000, 1200})})},
                    TurnsCase{4, BoardFile({Text(1, {1100, 1100}, 100, 3, "A"), Vector(1, {1100, 1000}, {1200, 1000})})}),
    [](const auto& info) { return std::to_string(info.param.turns) + "Turns"; });

// --- Questions answered with the right button, copies in place --------------------------------

TEST(BlockDelete, TheRightButtonAtTheQuestionDeletesNothingAndGivesEveryObjectItsOwnColourBack)
{
    EditSession program(kBlockBoard);
    // The picture is taken before the command starts, so StrayPixels can show that the highlight
    // was fully erased.
    program.Enlarge();
    const ViewPicture before = program.Picture();
    program.Edit("Block Delete");
    SelectTheBlock(program);
    ASSERT_EQ(program.StatusText(), " Do Delete? ");
    EXPECT_TRUE(program.HighlightedAt(kOnEdgeToEdge));
    // The picture is written to the temporary directory so it can be looked at.
    program.Screen().SavePng(testing::TempDir() + "block-delete-question.png");

    // The right button at the question deletes nothing and ends the command.
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), kReady);
    EXPECT_EQ(program.ColourAt(kOnEdgeToEdge), ColourOfLayer(1));
    EXPECT_EQ(StrayPixels(before, program.Picture()), 0);
    EXPECT_EQ(program.SavedBoard(), FileText(kBlockSaved));
}

TEST(BlockCopy, FromEqualToToPutsACopyExactlyOnEachSelectedObject)
{
    EditSession program(kBlockBoard);
    program.Edit("Block Copy");
    SelectTheBlock(program);
    // With From equal to To, each copy lies exactly on its original. The saved file lists the two
    // copies, then all four originals.
    program.Click({100, 100});
    program.Click({100, 100});
    EXPECT_EQ(program.StatusText(), kReady);
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({kEdgeToEdge, kInside, kOutside, kOneUnitOut, kInside, kEdgeToEdge})));
}

// --- The rubber band ----------------------------------------------------------------------------

TEST(BlockRubberBand, FollowsThePointerAndTheRightButtonTakesItAwayAndAsksForANewFirstCorner)
{
    EditSession program(kBlockBoard);
    program.Enlarge();
    const ViewPicture before = program.Picture();
    program.Edit("Block Move");
    program.Click(kLowerLeft);
    program.MoveTo(kUpperRight.x, kUpperRight.y);
    // These are the midpoints of the rectangle's four sides, so each lies on the rubber band.
    for (const Point p : {Point{1550, 2000}, Point{2000, 1550}, Point{1000, 1550}, Point{1550, 1000}}) {
        EXPECT_TRUE(program.HighlightedAt(p)) << p.x << ", " << p.y;
    }
    program.Screen().SavePng(testing::TempDir() + "block-rubber-band.png");

    // Moving the pointer redraws the band: the old top side at y = 2000 is erased and the new one
    // runs at y = 1800.
    program.MoveTo(1800, 1800);
    EXPECT_FALSE(program.HighlightedAt({1550, 2000}));
    EXPECT_TRUE(program.HighlightedAt({1550, 1800}));

    // The right button, with the pointer moved while it is held down.
    program.PressAt(1800, 1800, kit::kRightButton);
    program.MoveTo(2500, 2500);
    program.ReleaseAt(2500, 2500, kit::kRightButton);
    EXPECT_EQ(program.StatusText(), "Enter first coordinate: ");
    EXPECT_EQ(StrayPixels(before, program.Picture()), 0);

    // The right button at the first corner ends the command with the board unchanged.
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), kReady);
    EXPECT_EQ(program.SavedBoard(), FileText(kBlockSaved));
}

// --- Nothing found ------------------------------------------------------------------------------

struct EmptyCase {
    std::string name;
    Point first;
    Point second;
    bool layer2Hidden;
};

class BlockNothingFound : public testing::TestWithParam<EmptyCase> {};

TEST_P(BlockNothingFound, SaysSoAndAsksForANewFirstCorner)
{
    const EmptyCase& c = GetParam();
    EditSession program(kBlockBoard);
    if (c.layer2Hidden) {
        // Layer 2 is hidden through the Layer window before the command starts.
        program.ChooseWindowMenu(program.Window(), "~Layer");
        program.ClickEntry(*ObjectsOf<kit::ListWindow>(*program.Front()).at(0), " Layer 2 ");
        program.ClickButton("OK");
    }
    program.Edit("Block Delete");
    EnterRectangle(program, c.first, c.second);
    // The message must be closed with OK before the command asks for a first corner again.
    EXPECT_EQ(program.ErrorMessage(), "Nothing found!");
    program.ClickButton("OK");
    EXPECT_EQ(program.StatusText(), "Enter first coordinate: ");
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), kReady);
    EXPECT_EQ(program.SavedBoard(), FileText(kBlockSaved));
}

INSTANTIATE_TEST_SUITE_P(BlockCommands, BlockNothingFound,
                         testing::Values(EmptyCase{"EmptyArea", {2500, 500}, {3800, 2500}, false},
                                         EmptyCase{"OneUnitShort", {1500, 1100}, {1700, 2000}, false},
                                         EmptyCase{"OnlyAHiddenLayer", {1100, 1100}, {1450, 1450}, true}),
                         [](const auto& info) { return info.param.name; });

// --- Ended from outside -------------------------------------------------------------------------

const WaitingCase kWaitingCases[] = {
    {"AtTheFirstCorner", "Block Delete", [](EditSession&) {}, "Enter first coordinate: "},
    {"WithTheRubberBand", "Block Move",
     [](EditSession& p) {
         // The first corner is given and the band is drawn, so the command waits for the second
         // corner.
         p.Click(kLowerLeft);
         p.MoveTo(kUpperRight.x, kUpperRight.y);
     },
     "Enter second coordinate: "},
    {"AtDoDelete", "Block Delete", SelectTheBlock, " Do Delete? "},
    {"AtMoveTo", "Block Move",
     [](EditSession& p) {
         SelectTheBlock(p);
         // From is given, so the command waits at "Move To: ".
         p.Click({100, 100});
     },
     "Move To: "},
    {"AtCopyFrom", "Block Copy", SelectTheBlock, "Copy From: "},
    {"AtRotateAbout", "Block ~Rotate", SelectTheBlock, "Rotate About: "},
};

// Every waiting case runs with every way of ending it.
class BlockEndedFromOutside : public testing::TestWithParam<std::tuple<WaitingCase, Ending>> {};

TEST_P(BlockEndedFromOutside, LeavesTheBoardAsItWasWithNoHighlightAndNoRubberBand)
{
    const auto& [c, ending] = GetParam();
    // The board written afterwards must be kBlockSaved, the loaded board in saved order.
    EndWaitingCommand(kBlockBoard, c, ending, kBlockSaved);
}

INSTANTIATE_TEST_SUITE_P(BlockCommands, BlockEndedFromOutside, EveryWayOfEnding(kWaitingCases), WaitingCaseName);

}  // namespace
