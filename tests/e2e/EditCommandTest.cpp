// The Edit menu's commands on one object, driven headless: Delete, Move, Copy and Modify
// with their selection among overlapping objects, on components and on their members,
// their texts, and each of them ended from outside while it waits. Every scenario ends by
// comparing the board file written with the exact text expected.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "tests/e2e/EditSession.h"
#include "view/Colours.h"
#include "view/Mapping.h"

namespace {

using namespace edit_test;

// Two traces crossing at (700, 500); the newer one is read last, so it lies in front.
const std::string kOlder = Trace(1, {500, 500}, {900, 500});
// Vertical and on layer 2, it crosses kOlder's horizontal run at x 700, the only point the two
// traces share.
const std::string kNewer = Trace(2, {700, 300}, {700, 700});
const std::string kCrossingBoard = BoardFile({kOlder, kNewer});
// Saving writes the front object first, so the same two records come back in the reverse of the
// order they were read.
const std::string kCrossingSaved = BoardFile({kNewer, kOlder});
constexpr Point kCrossing{700, 500};
// (650, 500) lies on the horizontal older trace 50 units left of the newer one, (700, 650) lies on
// the newer trace 150 units above the older one, and kEmpty lies far from both.
constexpr Point kOnOlderOnly{650, 500};
constexpr Point kOnNewerOnly{700, 650};
constexpr Point kEmpty{2500, 2500};

// A component whose members lie apart: a vector and, above it, a trace. Read from the file,
// the members come in the other order.
const std::string kMemberVector = Vector(1, {1000, 1000}, {1400, 1000});
const std::string kMemberTrace = Trace(2, {1000, 1200}, {1400, 1200});
const std::string kComponentBoard = BoardFile({Complex(1, {0, 0}, {kMemberVector, kMemberTrace})});
// The middles of the two members lie 200 units apart, so a click on one does not reach the other.
constexpr Point kOnMemberVector{1200, 1000};
constexpr Point kOnMemberTrace{1200, 1200};

// How many pixels of the view between two board points show a screen colour.
int PixelsOfColour(EditSession& program, Point lowerLeft, Point upperRight, std::uint8_t colour)
{
    // Board y grows upward while pixel y grows downward, so the lower-left board point maps to the
    // larger pixel y. The loops run from the upper-right pixel's row down to it, and from left to
    // right. If the points are given the other way round, both ranges are empty and the count is
    // 0.
    const kit::Point a = program.PixelOf(lowerLeft.x, lowerLeft.y);
    const kit::Point b = program.PixelOf(upperRight.x, upperRight.y);
    int count = 0;
    for (int y = b.y; y <= a.y; ++y) {
        for (int x = a.x; x <= b.x; ++x) count += program.Pixel(x, y) == colour;
    }
    return count;
}

std::uint8_t ColourOfLayer(int layer)
{
    // Turns the layer's colour into the screen palette's index, so that it can be compared with
    // what Pixel and ColourAt return.
    return ScreenColourOf(LayerColour(static_cast<std::int16_t>(layer)));
}

// --- Delete -----------------------------------------------------------------------------------

TEST(EditDelete, OffersTheNewerOfTwoOverlappingTracesFirstAndTheRightButtonPassesOn)
{
    EditSession program(kCrossingBoard);
    program.Edit("~Delete");
    EXPECT_EQ(program.StatusText(), " Select object: ");
    // Both traces lie under the crossing; the one in front, the newer, is offered first and is the
    // only one highlighted.
    program.Click(kCrossing);
    EXPECT_EQ(program.StatusText(), " Select? ");
    EXPECT_TRUE(program.HighlightedAt(kOnNewerOnly));
    EXPECT_FALSE(program.HighlightedAt(kOnOlderOnly));

    // The right button at the same point declines the newer trace and offers the next candidate,
    // the older one.
    program.Right(kCrossing);
    EXPECT_EQ(program.StatusText(), " Select? ");
    EXPECT_FALSE(program.HighlightedAt(kOnNewerOnly));
    EXPECT_TRUE(program.HighlightedAt(kOnOlderOnly));

    // The left button takes the offered older trace and deletes it, so its own pixels go black,
    // and the prompt returns for the next object.
    program.Click(kCrossing);
    EXPECT_EQ(program.StatusText(), " Select object: ");
    EXPECT_EQ(program.ColourAt(kOnOlderOnly), kit::Black);  // erased
    EXPECT_EQ(program.ColourAt(kOnNewerOnly), ColourOfLayer(2));

    // The right button at the bare prompt ends the command.
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), " Ready");
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({kNewer})));
}

// A left press off the view while an object is offered (here on the menu bar) declines it
// like the right button: it was meant for the menu, not for the object.
TEST(EditDelete, APressOnTheMenuBarAtSelectDoesNotTakeTheOfferedObject)
{
    EditSession program(kCrossingBoard);
    program.Edit("~Delete");
    program.Click(kCrossing);
    ASSERT_EQ(program.StatusText(), " Select? ");
    // The menu bar lies outside the view, so this left press declines the offered newer trace and
    // moves the offer on to the older one, as the highlight check confirms.
    const kit::Point menu = program.WhereMenuIs(" ~Setup ");
    program.Click(menu.x, menu.y);
    program.Key(kit::keys::kEscape);  // the menu the press opened
    EXPECT_EQ(program.StatusText(), " Select? ");
    EXPECT_TRUE(program.HighlightedAt(kOnOlderOnly));
    // Declining the older trace leaves no candidate, so an error box appears and Enter dismisses
    // it. Nothing was deleted, so the saved file holds both traces.
    program.Right(kCrossing);
    program.Key(kit::keys::kEnter);  // " Nothing found!"
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), " Ready");
    EXPECT_EQ(program.SavedBoard(), FileText(kCrossingSaved));
}

TEST(EditDelete, TakesAMemberOutOfItsComponentAndAnEmptiedComponentGoesWithItsLastMember)
{
    EditSession program(kComponentBoard);
    program.Edit("~Delete");
    // Deleting the vector leaves the component holding the trace alone.
    TakeMember(program, kOnMemberVector);
    EXPECT_EQ(program.StatusText(), " Select object: ");
    EXPECT_EQ(program.ColourAt(kOnMemberVector), kit::Black);
    program.Right(kEmpty);
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({Complex(1, {0, 0}, {kMemberTrace})})));

    program.Edit("~Delete");
    // The trace was the last member, so the component goes with it and the board is left empty.
    TakeMember(program, kOnMemberTrace);
    program.Right(kEmpty);
    EXPECT_EQ(BoardObjectCount(), 0);
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile()));
}

TEST(EditDelete, AWholeComponentGoesWithItsMembers)
{
    EditSession program(kComponentBoard);
    program.Edit("~Delete");
    // A plain click on a member offers its whole component, and a second left click takes all of
    // it.
    program.Click(kOnMemberTrace);
    ASSERT_EQ(program.StatusText(), "Select? ");
    EXPECT_TRUE(program.HighlightedAt(kOnMemberVector)) << "every member is highlighted";
    program.Click(kOnMemberTrace);
    EXPECT_EQ(program.ColourAt(kOnMemberVector), kit::Black);
    EXPECT_EQ(program.ColourAt(kOnMemberTrace), kit::Black);
    program.Right(kEmpty);
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile()));
}

// --- The texts of the four commands ---------------------------------------------------------

struct TextsCase {
    // The texts one command shows are its prompt, the error when nothing is left to offer, and the
    // status once it has ended. Each is compared exactly, spaces included.
    std::string name;
    std::string item;
    std::string prompt;
    std::string nothingFound;
    std::string closing;
};

class EditTexts : public testing::TestWithParam<TextsCase> {};

TEST_P(EditTexts, NothingFoundWhereNothingLiesOrEveryCandidateIsDeclinedAndTheRightButtonEnds)
{
    const TextsCase& c = GetParam();
    // The board holds one trace, so declining it leaves no candidate and gives the same error as a
    // click on empty board.
    EditSession program(BoardFile({kOlder}));
    program.Edit(c.item);
    EXPECT_EQ(program.StatusText(), c.prompt);

    program.Click(kEmpty);
    EXPECT_EQ(program.ErrorMessage(), c.nothingFound);
    program.ClickButton("OK");
    EXPECT_EQ(program.StatusText(), c.prompt);

    program.Click(kOnOlderOnly);
    EXPECT_EQ(program.StatusText(), " Select? ");
    // The right button declines the only candidate, and the same error follows.
    program.Right(kOnOlderOnly);
    EXPECT_EQ(program.ErrorMessage(), c.nothingFound);
    program.ClickButton("OK");
    EXPECT_EQ(program.StatusText(), c.prompt);

    // The right button at the prompt ends the command, and the board is saved as it was read.
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), c.closing);
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({kOlder})));
}

INSTANTIATE_TEST_SUITE_P(EditCommands, EditTexts,
                         testing::Values(TextsCase{"Delete", "~Delete", " Select object: ", " Nothing found!", " Ready"},
                                         TextsCase{"Move", "~Move", " Move - Select object: ", " Nothing found!", " Ready."},
                                         TextsCase{"Copy", "~Copy", " Select object: ", "Nothing found!", " Ready."},
                                         TextsCase{"Modify", "Modify", " Select object: ", " Nothing found!", " Ready"}),
                         [](const auto& info) { return info.param.name; });

// --- Move ---------------------------------------------------------------------------------------

struct MoveCase {
    // from and to are the FROM and TO points with the buttons that give them; moved is the record
    // expected after the move.
    std::string name;
    Point from;
    std::uint16_t fromButton;
    Point to;
    std::uint16_t toButton;
    std::string moved;
};

class EditMove : public testing::TestWithParam<MoveCase> {};

// From (100, 100) to (300, 50) is a shift of (200, -50), so kOlder's (500, 500)-(900, 500) becomes
// (700, 450)-(1100, 450). The middle-button case swaps the two points, shifts by (-200, 50) and
// gives (300, 550)-(700, 550). Equal points shift nothing.
TEST_P(EditMove, ShiftsTheObjectByTheDifferenceOfToAndFromTakenWithAnyButton)
{
    const MoveCase& c = GetParam();
    EditSession program(BoardFile({kOlder}));
    program.Edit("~Move");
    EXPECT_EQ(program.StatusText(), " Move - Select object: ");
    Take(program, kOnOlderOnly);
    EXPECT_EQ(program.StatusText(), " Move - FROM position: ");
    // At FROM and TO the right button gives a point instead of ending the command, as the
    // RightButtonIsAPoint case checks.
    program.Click(c.from, c.fromButton);
    EXPECT_EQ(program.StatusText(), " Move - TO position: ");
    program.Click(c.to, c.toButton);
    EXPECT_EQ(program.StatusText(), " Move - Select object: ");
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), " Ready.");
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({c.moved})));
}

INSTANTIATE_TEST_SUITE_P(
    EditCommands, EditMove,
    testing::Values(MoveCase{"LeftButton", {100, 100}, kit::kLeftButton, {300, 50}, kit::kLeftButton,
                             Trace(1, {700, 450}, {1100, 450})},
                    MoveCase{"RightButtonIsAPoint", {100, 100}, kit::kRightButton, {300, 50}, kit::kRightButton,
                             Trace(1, {700, 450}, {1100, 450})},
                    MoveCase{"MiddleButton", {300, 50}, kit::kMiddleButton, {100, 100}, kit::kLeftButton,
                             Trace(1, {300, 550}, {700, 550})},
                    MoveCase{"FromEqualToTo", {100, 100}, kit::kLeftButton, {100, 100}, kit::kLeftButton, kOlder}),
    [](const auto& info) { return info.param.name; });

TEST(EditMoveTo, APointerMovedWhileTheRightButtonIsHeldDoesNotEndTheCommand)
{
    EditSession program(BoardFile({kOlder}));
    program.Edit("~Move");
    Take(program, kOnOlderOnly);
    program.Click({100, 100});
    // The TO point is where the right button went down. The shift is (300, 50) minus (100, 100),
    // which is (200, -50), and neither the move nor the release at (1500, 1500) changes it.
    program.PressAt(300, 50, kit::kRightButton);
    program.MoveTo(1500, 1500);
    program.ReleaseAt(1500, 1500, kit::kRightButton);
    EXPECT_EQ(program.StatusText(), " Move - Select object: ");
    EXPECT_TRUE(CommandRunning());
    program.Right(kEmpty);
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({Trace(1, {700, 450}, {1100, 450})})));
}

// --- FROM and TO off the board window ---------------------------------------------------------

// A click at a board point whose pixel lies on the desktop, outside every window: the
// view's mapping reaches past its region there.
void ClickOnTheDesktop(EditSession& program, Point p, std::uint16_t button = kit::kLeftButton)
{
    // Before clicking at the raw pixel, it asserts that the pixel lies on the screen and that no
    // window owns it (owner 0), so the press really reaches the desktop.
    const kit::Point at = program.PixelOf(p.x, p.y);
    ASSERT_TRUE(program.Screen().Bounds().Contains(at));
    ASSERT_EQ(program.Screen().Owner(at.x, at.y), 0) << "a window lies at (" << at.x << ", " << at.y << ")";
    program.Click(at.x, at.y, button);
}

void ClickOnThePositionWindow(EditSession& program)
{
    // Presses the middle of the window titled Position, which is a window other than the board
    // window.
    const kit::Rect frame = program.WindowTitled("Position")->Frame();
    program.Click((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
}

struct OffWindowCase {
    std::string name;
    std::string item;
    // from and to are steps that give the FROM and TO points; a step that does nothing stands for
    // a point never given because the command has already ended.
    std::function<void(EditSession&)> from;
    std::function<void(EditSession&)> to;
    std::string saved;
    std::string status;  // once TO was pressed
};

void PrintTo(const OffWindowCase& c, std::ostream* out)
{
    *out << c.name;
}

// Above the board window (board y 4500) and right of it (board x 5000) lies the desktop.
const OffWindowCase kOffWindowCases[] = {
    {"MoveFromAndToOnTheDesktop", "~Move", [](EditSession& p) { ClickOnTheDesktop(p, {1000, 4500}); },
     [](EditSession& p) { ClickOnTheDesktop(p, {5000, 4500}, kit::kRightButton); },
     BoardFile({Trace(1, {4500, 500}, {4900, 500})}), " Move - Select object: "},
    {"CopyToOnTheDesktop", "~Copy", [](EditSession& p) { p.Click({100, 100}); },
     [](EditSession& p) { ClickOnTheDesktop(p, {5000, 100}, kit::kMiddleButton); },
     BoardFile({Trace(1, {5400, 500}, {5800, 500}), kOlder}), " Select object: "},
    {"MoveToOnAnotherWindowEndsTheCommand", "~Move", [](EditSession& p) { p.Click({100, 100}); },
     ClickOnThePositionWindow, BoardFile({kOlder}), " Ready."},
    {"CopyFromOnAnotherWindowEndsTheCommand", "~Copy", ClickOnThePositionWindow, [](EditSession&) {},
     BoardFile({kOlder}), " Ready."},
};

class EditOffWindow : public testing::TestWithParam<OffWindowCase> {};

// Moving from (1000, 4500) to (5000, 4500) shifts by (4000, 0) and puts kOlder at (4500,
// 500)-(4900, 500). Copying from (100, 100) to (5000, 100) shifts by (4900, 0) and adds (5400,
// 500)-(5800, 500) in front of the source. A press on the Position window ends either command and
// changes nothing.
TEST_P(EditOffWindow, APressOnTheDesktopGivesThePointAndOneOnAnotherWindowEndsTheCommand)
{
    const OffWindowCase& c = GetParam();
    EditSession program(BoardFile({kOlder}));
    program.Edit(c.item);
    Take(program, kOnOlderOnly);
    c.from(program);
    c.to(program);
    EXPECT_EQ(program.StatusText(), c.status);
    // Only the closing status " Ready." means the command has ended; the other expected statuses
    // belong to a command still waiting for its next object.
    EXPECT_EQ(CommandRunning(), c.status != " Ready.");
    EXPECT_EQ(program.SavedBoard(), FileText(c.saved));
}

INSTANTIATE_TEST_SUITE_P(EditCommands, EditOffWindow, testing::ValuesIn(kOffWindowCases),
                         [](const auto& info) { return info.param.name; });

// --- Copy ---------------------------------------------------------------------------------------

TEST(EditCopy, ThreeTimesLeavesThreeCopiesOnTopOfEachOtherAndTheSourceAsItWas)
{
    EditSession program(BoardFile({kOlder}));
    program.Edit("~Copy");
    // Each round takes the source again at (650, 500), which no copy reaches, and copies it by (0,
    // 200) to (500, 700)-(900, 700). The board grows by one object each time.
    for (int copy = 1; copy <= 3; ++copy) {
        EXPECT_EQ(program.StatusText(), " Select object: ");
        Take(program, kOnOlderOnly);
        EXPECT_EQ(program.StatusText(), " Copy - Enter FROM position: ");
        program.Click({100, 100});
        EXPECT_EQ(program.StatusText(), " Copy - Enter TO position: ");
        program.Click({100, 300});
        EXPECT_EQ(BoardObjectCount(), 1 + copy);
        // (600, 700) lies on the copies, so from the first round on it shows layer 1's colour.
        EXPECT_EQ(program.ColourAt({600, 700}), ColourOfLayer(1));
    }
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), " Ready.");
    const std::string copied = Trace(1, {500, 700}, {900, 700});
    // The three copies come before the source in the saved file, each one in front of what was
    // there before it.
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({copied, copied, copied, kOlder})));
}

// --- Modify -------------------------------------------------------------------------------------

TEST(EditModify, GivesATraceTheCurrentLayerAndWidthAndATextOnlyTheCurrentLayer)
{
    const std::string text = Text(1, {500, 1000}, 100, 1, "AB");
    EditSession program(BoardFile({kOlder, text}));
    const Point textLowerLeft{300, 1000};  // direction 1: the text runs upward, left of its anchor
    const Point textUpperRight{500, 1200};
    // Before Modify, the text shows in layer 1's colour somewhere in its box.
    ASSERT_GT(PixelsOfColour(program, textLowerLeft, textUpperRight, ColourOfLayer(1)), 0);

    program.Edit("Modify");
    // The trace is taken first, and the command returns to its prompt for the next object.
    Take(program, kOnOlderOnly);
    EXPECT_EQ(program.StatusText(), " Select object: ");
    // (450, 1100) lies inside the text's box, left of its anchor and 100 units above it.
    Take(program, {450, 1100});
    // Once modified, the text is drawn again in layer 3's colour, and nothing of layer 1's colour
    // stays in its box.
    EXPECT_EQ(PixelsOfColour(program, textLowerLeft, textUpperRight, ColourOfLayer(1)), 0);
    EXPECT_GT(PixelsOfColour(program, textLowerLeft, textUpperRight, ColourOfLayer(3)), 0);
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), " Ready");
    // The trace takes layer 3 and width 30. The text takes layer 3 and keeps its size, direction
    // and string.
    EXPECT_EQ(program.SavedBoard(),
              FileText(BoardFile({Text(3, {500, 1000}, 100, 1, "AB"), Trace(3, {500, 500}, {900, 500}, 30)})));
}

// --- A text reaching past the last board unit ----------------------------------------------------

// 29 characters of size 1000 from x 3800: the run ends at 32800, beyond the largest board
// unit, yet every point of the text's box up to the view's edge picks it. What is stored
// stays as it was, apart from what the command changes.
const std::string kLongLine(29, 'W');
const std::string kLongText = Text(1, {3800, 1000}, 1000, 0, kLongLine);
// (3900, 1500) lies inside the text's box near its start, 100 units right of its anchor and 500
// above it.
constexpr Point kOnLongText{3900, 1500};

struct LongTextCase {
    std::string name;
    std::function<void(EditSession&)> start;
    std::function<void(EditSession&)> act;  // once the text was taken
    std::string saved;
};

void PrintTo(const LongTextCase& c, std::ostream* out)
{
    *out << c.name;
}

const LongTextCase kLongTextCases[] = {
    {"Delete", [](EditSession& p) { p.Edit("~Delete"); }, [](EditSession&) {}, BoardFile()},
    {"Move", [](EditSession& p) { p.Edit("~Move"); },
     [](EditSession& p) {
         // A shift of (1900, 2500) minus (2000, 2000), which is (-100, 500), moves the anchor from
         // (3800, 1000) to (3700, 1500).
         p.Click({2000, 2000});
         p.Click({1900, 2500});
     },
     BoardFile({Text(1, {3700, 1500}, 1000, 0, kLongLine)})},
    {"Modify", [](EditSession& p) { p.Edit("Modify"); }, [](EditSession&) {},
     BoardFile({Text(3, {3800, 1000}, 1000, 0, kLongLine)})},
    {"EditFieldByItsKey", [](EditSession& p) { p.Key(kit::keys::kF1 + 7 * 0x100); },  // F8
     [](EditSession& p) {
         // The key opens the Text dialog on the text taken, and Cancel closes it leaving the
         // record as it was.
         ASSERT_EQ(p.Front()->Title(), "Text");
         p.ClickButton("Cancel");
     },
     BoardFile({kLongText})},
};

class EditLongText : public testing::TestWithParam<LongTextCase> {};

TEST_P(EditLongText, PicksATextWhoseRunPassesTheLastBoardUnit)
{
    const LongTextCase& c = GetParam();
    EditSession program(BoardFile({kLongText}));
    c.start(program);
    // The first click offers the text and the second takes it, whichever command or key started
    // the selection.
    program.Click(kOnLongText);
    ASSERT_EQ(program.StatusText(), " Select? ");
    program.Click(kOnLongText);
    c.act(program);
    program.Right(kEmpty);
    EXPECT_EQ(program.SavedBoard(), FileText(c.saved));
}

INSTANTIATE_TEST_SUITE_P(EditCommands, EditLongText, testing::ValuesIn(kLongTextCases),
                         [](const auto& info) { return info.param.name; });

// --- A member of a component ------------------------------------------------------------------

struct MemberCase {
    std::string name;
    std::string item;
    // asksPoints is set for the commands that need FROM and TO after the member is taken.
    bool asksPoints;
    std::string closing;
    std::string saved;
};

class EditMember : public testing::TestWithParam<MemberCase> {};

TEST_P(EditMember, ActsOnTheMemberTakenAfterTheComponentWasDeclined)
{
    const MemberCase& c = GetParam();
    EditSession program(kComponentBoard);
    program.Edit(c.item);
    TakeMember(program, kOnMemberVector);
    if (c.asksPoints) {
        // FROM (100, 100) and TO (300, 200) shift by (200, 100), which turns the vector (1000,
        // 1000)-(1400, 1000) into kMovedVector.
        program.Click({100, 100});
        program.Click({300, 200});
    }
    program.Right(kEmpty);
    EXPECT_EQ(program.StatusText(), c.closing);
    EXPECT_EQ(program.SavedBoard(), FileText(c.saved));
}

// Move keeps the shifted vector inside the component. Copy writes it as a separate object, and the
// component keeps the original.
const std::string kMovedVector = Vector(1, {1200, 1100}, {1600, 1100});

INSTANTIATE_TEST_SUITE_P(
    EditCommands, EditMember,
    testing::Values(
        MemberCase{"MoveMovesItInsideItsComponent", "~Move", true, " Ready.",
                   BoardFile({Complex(1, {0, 0}, {kMemberTrace, kMovedVector})})},
        MemberCase{"CopyPutsASeparateCopyOnTheBoard", "~Copy", true, " Ready.",
                   BoardFile({kMovedVector, Complex(1, {0, 0}, {kMemberTrace, kMemberVector})})},
        MemberCase{"ModifyChangesItInsideItsComponent", "Modify", false, " Ready",
                   BoardFile({Complex(1, {0, 0}, {kMemberTrace, Vector(3, {1000, 1000}, {1400, 1000})})})}),
    [](const auto& info) { return info.param.name; });

// --- Ended from outside -------------------------------------------------------------------------

const WaitingCase kWaitingCases[] = {
    {"DeleteAtItsPrompt", "~Delete", [](EditSession&) {}, " Select object: ", " Ready"},
    {"DeleteOfferingAnObject", "~Delete", [](EditSession& p) { p.Click(kCrossing); }, " Select? ", " Ready"},
    {"MoveAtFrom", "~Move", [](EditSession& p) { Take(p, kOnOlderOnly); }, " Move - FROM position: ", " Ready."},
    {"MoveAtTo", "~Move",
     [](EditSession& p) {
         Take(p, kOnOlderOnly);
         // At FROM the right button gives the point, so the command goes on to wait for TO.
         p.Right({100, 100});
     },
     " Move - TO position: ", " Ready."},
    {"CopyAtTo", "~Copy",
     [](EditSession& p) {
         Take(p, kOnOlderOnly);
         // Giving the FROM point leaves Copy waiting for TO.
         p.Click({100, 100});
     },
     " Copy - Enter TO position: ", " Ready."},
    {"ModifyOfferingAnObject", "Modify", [](EditSession& p) { p.Click(kCrossing); }, " Select? ", " Ready"},
};

// Each waiting case is paired with one way of ending it from outside.
class EditEndedFromOutside : public testing::TestWithParam<std::tuple<WaitingCase, Ending>> {};

TEST_P(EditEndedFromOutside, LeavesTheBoardAsItWasAndNothingHighlighted)
{
    const auto& [c, ending] = GetParam();
    // The board read and the file expected hold the same two traces, only in the reverse order a
    // save writes, so ending the command from outside changes nothing.
    EndWaitingCommand(kCrossingBoard, c, ending, kCrossingSaved);
}

// EveryWayOfEnding supplies the pairs of case and ending, and WaitingCaseName names each run.
INSTANTIATE_TEST_SUITE_P(EditCommands, EditEndedFromOutside, EveryWayOfEnding(kWaitingCases), WaitingCaseName);

}  // namespace
