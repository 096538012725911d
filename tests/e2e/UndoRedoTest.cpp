// Undo and redo driven headless through their keys: every kind of change the commands make,
// undone and redone, with the board saved each time and compared with the board worked
// out by hand; one user action is one step; a command that waits for a point ends before
// the undo; a new change ends what could be redone; a save keeps the history; the history
// keeps at most its limit of steps; every board window shows the board after each key;
// and the board's index stays right throughout.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/ObjectList.h"
#include "tests/e2e/UndoSession.h"
#include "view/CommandRunner.h"

namespace {

using namespace undo_test;

constexpr int kPlaceComponent = 2, kSaveComponent = 3, kDisassemble = 4, kPlacePin = 5, kPlaceRef = 6,
              kPlaceType = 7, kEditField = 8;

constexpr Point kEmpty{2500, 2500};

// FROM (100, 100) and TO (600, 200): an offset of (500, 100).
void FromTo(UndoSession& program)
{
    program.Click({100, 100});
    program.Click({600, 200});
}

// --- Objects of the cases --------------------------------------------------------------------------

const std::string kTraceA = Trace(1, {500, 500}, {900, 500});
const std::string kVectorB = Vector(2, {500, 1000}, {900, 1000});
const std::string kTraceC = Trace(2, {500, 1500}, {900, 1500});
constexpr Point kOnA{700, 500};
constexpr Point kOnB{700, 1000};

// A component of a vector and a trace, apart; read from a file its members come in the
// other order.
const std::string kMemberVector = Vector(1, {1000, 2000}, {1400, 2000});
const std::string kMemberTrace = Trace(2, {1000, 2200}, {1400, 2200});
const std::string kPartFile = Complex(1, {0, 0}, {kMemberVector, kMemberTrace});
const std::string kPartSaved = Complex(1, {0, 0}, {kMemberTrace, kMemberVector});
constexpr Point kOnMemberVector{1200, 2000};

// The block (1000, 1000) - (2000, 2000) and what lies in and around it.
const std::string kEdgeToEdge = Trace(1, {1000, 1500}, {2000, 1500});
const std::string kInside = Vector(2, {1200, 1200}, {1400, 1400});
const std::string kOneUnitOut = Trace(1, {1600, 1200}, {1600, 2001});
const std::string kOutside = Trace(2, {3000, 3000}, {3500, 3000});
const std::string kBlockFile = BoardFile({kEdgeToEdge, kInside, kOneUnitOut, kOutside});
const std::string kBlockSaved = BoardFile({kOutside, kOneUnitOut, kInside, kEdgeToEdge});

void SelectBlock(UndoSession& program)
{
    program.Click({1000, 1000});
    program.MoveTo(2000, 2000);
    program.Click({2000, 2000});
}

// A component file whose figure lies inside the view where it is placed.
const std::string kChipFile = BoardFile({Complex(3, {0, 0}, {Vector(3, {1000, 2500}, {2000, 2500})})});

// A connection point labelled A1.
const std::string kConnection =
    Complex(3, {0, 0}, {Text(6, {1000, 1200}, 100, 0, "A1"), Pin(5, {1000, 1000}, 0, 0, 0)});

// --- Every kind of change ----------------------------------------------------------------------------

struct ChangeCase {
    std::string step;    // the step's name on the status line
    std::string board;   // the board file the editor starts on
    Files files;         // files beside it
    std::function<void(UndoSession&)> change;  // the user's action, the command ended afterwards
    std::string before;  // the board saved before the change
    std::string after;   // and after it
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.step;
}

// The settings of the sessions: layer 3, trace width 30, pins 60 and 60 with a hole of 30,
// texts of size 100 in direction 0.
const ChangeCase kChanges[] = {
    {"Line", BoardFile(), {},
     [](UndoSession& p) {
         p.Draw("~Line");
         p.Click({500, 500});
         p.Click({900, 500});
         p.Right(kEmpty);
         p.Right(kEmpty);
     },
     BoardFile(), BoardFile({Vector(3, {500, 500}, {900, 500})})},
    {"Trace", BoardFile(), {},
     [](UndoSession& p) {
         p.Draw("~Trace");
         p.Click({500, 500});
         p.Click({900, 500});
         p.Right(kEmpty);
         p.Right(kEmpty);
     },
     BoardFile(), BoardFile({Trace(3, {500, 500}, {900, 500}, 30)})},
    {"Pin", BoardFile(), {},
     [](UndoSession& p) {
         p.Draw("~Pin");
         p.Click({500, 500});
         p.Right(kEmpty);
     },
     BoardFile(), BoardFile({Pin(3, {500, 500}, 60, 60, 30)})},
    {"Hole", BoardFile(), {},
     [](UndoSession& p) {
         p.Draw("~Hole");
         p.Click({500, 500});
         p.Right(kEmpty);
     },
     BoardFile(), BoardFile({Pin(3, {500, 500}, 30, 30, 30)})},
    {"Text", BoardFile(), {},
     [](UndoSession& p) {
         p.Draw("T~ext");
         p.Click({500, 500});
         p.AnswerText("AB");
         p.Right(kEmpty);
     },
     BoardFile(), BoardFile({Text(3, {500, 500}, 100, 0, "AB")})},
    // The middle one of three goes, and comes back between the two others.
    {"Delete", BoardFile({kTraceC, kVectorB, kTraceA}), {},
     [](UndoSession& p) {
         p.Edit("~Delete");
         Take(p, kOnB);
         p.Right(kEmpty);
     },
     BoardFile({kTraceA, kVectorB, kTraceC}), BoardFile({kTraceA, kTraceC})},
    // The last member goes, and its component with it; both come back.
    {"Delete", BoardFile({kTraceA, Complex(1, {0, 0}, {kMemberVector})}), {},
     [](UndoSession& p) {
         p.Edit("~Delete");
         TakeMember(p, kOnMemberVector);
         p.Right(kEmpty);
     },
     BoardFile({Complex(1, {0, 0}, {kMemberVector}), kTraceA}), BoardFile({kTraceA})},
    {"Move", BoardFile({kVectorB, kTraceA}), {},
     [](UndoSession& p) {
         p.Edit("~Move");
         Take(p, kOnA);
         FromTo(p);
         p.Right(kEmpty);
     },
     BoardFile({kTraceA, kVectorB}), BoardFile({Trace(1, {1000, 600}, {1400, 600}), kVectorB})},
    // A member moves inside its component.
    {"Move", BoardFile({kPartFile}), {},
     [](UndoSession& p) {
         p.Edit("~Move");
         TakeMember(p, kOnMemberVector);
         FromTo(p);
         p.Right(kEmpty);
     },
     BoardFile({kPartSaved}),
     BoardFile({Complex(1, {0, 0}, {kMemberTrace, Vector(1, {1500, 2100}, {1900, 2100})})})},
    {"Copy", BoardFile({kTraceA}), {},
     [](UndoSession& p) {
         p.Edit("~Copy");
         Take(p, kOnA);
         FromTo(p);
         p.Right(kEmpty);
     },
     BoardFile({kTraceA}), BoardFile({Trace(1, {1000, 600}, {1400, 600}), kTraceA})},
    {"Modify", BoardFile({kVectorB, kTraceA}), {},
     [](UndoSession& p) {
         p.Edit("Modify");
         Take(p, kOnA);
         p.Right(kEmpty);
     },
     BoardFile({kTraceA, kVectorB}), BoardFile({Trace(3, {500, 500}, {900, 500}, 30), kVectorB})},
    {"Block Delete", kBlockFile, {},
     [](UndoSession& p) {
         p.Edit("Block Delete");
         SelectBlock(p);
         p.Click(kEmpty);  // " Do Delete? "
     },
     kBlockSaved, BoardFile({kOutside, kOneUnitOut})},
    {"Block Move", kBlockFile, {},
     [](UndoSession& p) {
         p.Edit("Block Move");
         SelectBlock(p);
         FromTo(p);
     },
     kBlockSaved,
     BoardFile({kOutside, kOneUnitOut, Vector(2, {1700, 1300}, {1900, 1500}), Trace(1, {1500, 1600}, {2500, 1600})})},
    {"Block Copy", kBlockFile, {},
     [](UndoSession& p) {
         p.Edit("Block Copy");
         SelectBlock(p);
         FromTo(p);
     },
     kBlockSaved,
     BoardFile({Trace(1, {1500, 1600}, {2500, 1600}), Vector(2, {1700, 1300}, {1900, 1500}), kOutside, kOneUnitOut,
                kInside, kEdgeToEdge})},
    // A quarter turn about (1000, 1000): (x, y) becomes (2000 - y, x).
    {"Block Rotate", kBlockFile, {},
     [](UndoSession& p) {
         p.Edit("Block ~Rotate");
         SelectBlock(p);
         p.Click({1000, 1000});
         p.Right(kEmpty);
     },
     kBlockSaved,
     BoardFile({kOutside, kOneUnitOut, Vector(2, {800, 1200}, {600, 1400}), Trace(1, {500, 1000}, {500, 2000})})},
    // A text with direction 7 (only a file brings one) turns to direction 0; undone, it has
    // its 7 again.
    {"Block Rotate", BoardFile({Text(1, {1200, 1200}, 100, 7, "AB")}), {},
     [](UndoSession& p) {
         p.Edit("Block ~Rotate");
         SelectBlock(p);
         p.Click({1000, 1000});
         p.Right(kEmpty);
     },
     BoardFile({Text(1, {1200, 1200}, 100, 7, "AB")}), BoardFile({Text(1, {800, 1200}, 100, 0, "AB")})},
    // Reading puts each record in front of those read before it.
    {"Load PCB", BoardFile({kTraceA}), {{"MORE.PCB", FileText(BoardFile({kVectorB, kTraceC}))}},
     [](UndoSession& p) {
         p.File("~Load PCB");
         p.NameFile("MORE.PCB");
     },
     BoardFile({kTraceA}), BoardFile({kTraceC, kVectorB, kTraceA})},
    {"Clear PCB", BoardFile({kTraceA, kVectorB}), {},
     [](UndoSession& p) {
         p.File("~Clear PCB");
         p.ClickButton("NO");
     },
     BoardFile({kVectorB, kTraceA}), BoardFile()},
    // The board becomes one component on the current layer, its reference point where
    // clicked; its members are the board's objects in the other order.
    {"Save Component", BoardFile({kTraceA, kVectorB}), {},
     [](UndoSession& p) {
         p.Function(kSaveComponent);
         p.Click({500, 500});
         p.NameFile("PART.CMP");
     },
     BoardFile({kVectorB, kTraceA}), BoardFile({Complex(3, {500, 500}, {kTraceA, kVectorB})})},
    {"Load Component", BoardFile(), {{"CHIP.CMP", FileText(kChipFile)}},
     [](UndoSession& p) {
         p.Function(kPlaceComponent);
         p.NameFile("CHIP.CMP");
         p.Click({500, 500});
         p.Right(kEmpty);
     },
     BoardFile(), BoardFile({Complex(3, {500, 500}, {Vector(3, {1500, 3000}, {2500, 3000})})})},
    // The members' copies go to the front one after the other.
    {"Disassemble", BoardFile({kPartFile}), {},
     [](UndoSession& p) {
         p.Function(kDisassemble);
         p.Click(kOnMemberVector);
         ASSERT_EQ(p.StatusText(), "Select? ");
         p.Click(kOnMemberVector);
         p.Right(kEmpty);
     },
     BoardFile({kPartSaved}), BoardFile({kMemberVector, kMemberTrace})},
    {"Place Pin", BoardFile(), {},
     [](UndoSession& p) {
         p.Function(kPlacePin);
         p.Click({100, 100});
         p.Click({200, 100});
         p.AnswerText("A1");
         p.MoveOn();
         p.Right(kEmpty);
     },
     BoardFile(), BoardFile({Complex(3, {0, 0}, {Text(6, {200, 100}, 100, 0, "A1"), Pin(5, {100, 100}, 0, 0, 0)})})},
    {"Place Ref", BoardFile(), {},
     [](UndoSession& p) {
         p.Function(kPlaceRef);
         p.Click({1000, 1000});
         p.AnswerText("R1");
     },
     BoardFile(), BoardFile({Text(12, {1000, 1000}, 100, 0, "R1")})},
    {"Place Type", BoardFile(), {},
     [](UndoSession& p) {
         p.Function(kPlaceType);
         p.Click({1000, 1000});
         p.AnswerText("T1");
     },
     BoardFile(), BoardFile({Text(10, {1000, 1000}, 100, 0, "T1")})},
    {"Edit Field", BoardFile({Complex(3, {0, 0}, {Pin(5, {1000, 1000}, 0, 0, 0), Text(6, {1000, 1200}, 100, 0, "A1")})}),
     {},
     [](UndoSession& p) {
         p.Function(kEditField);
         Take(p, {1100, 1200});
         p.RetypeText("GND");
         p.Right(kEmpty);
     },
     BoardFile({kConnection}),
     BoardFile({Complex(3, {0, 0}, {Text(6, {1000, 1200}, 100, 0, "GND"), Pin(5, {1000, 1000}, 0, 0, 0)})})},
};

// After every key: the status line, the index against its objects, and every view as a
// fresh redraw shows it; then the board as saved.
void ExpectAfterKey(UndoSession& program, const std::string& status, const std::string& saved)
{
    EXPECT_EQ(program.StatusText(), status);
    EXPECT_EQ(Board->Check(), "");
    for (const int differences : program.DifferencesFromRedraw()) EXPECT_EQ(differences, 0);
    EXPECT_EQ(program.SavedBoard(), FileText(saved));
}

class EveryChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(EveryChange, IsOneStepThatUndoAndRedoTakeBackAndMakeAgain)
{
    const ChangeCase& c = GetParam();
    UndoSession program(c.board, c.files);
    ASSERT_EQ(program.SavedBoard(), FileText(c.before));
    c.change(program);
    program.MoveOn();
    ASSERT_FALSE(CommandRunning());
    ASSERT_EQ(program.SavedBoard(), FileText(c.after));

    program.Undo();
    ExpectAfterKey(program, "Undo: " + c.step, c.before);
    program.Undo();
    EXPECT_EQ(program.StatusText(), "Nothing to undo.") << "the change is one step";
    program.Redo();
    ExpectAfterKey(program, "Redo: " + c.step, c.after);
    program.Redo();
    EXPECT_EQ(program.StatusText(), "Nothing to redo.");
    program.Undo();
    ExpectAfterKey(program, "Undo: " + c.step, c.before);
    program.RedoWithShift();
    ExpectAfterKey(program, "Redo: " + c.step, c.after);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryChange, testing::ValuesIn(kChanges), [](const auto& info) {
    std::string name;
    for (const char c : info.param.step) {
        if (c != ' ') name += c;
    }
    return name + std::to_string(info.index);
});

// --- Steps --------------------------------------------------------------------------------------------

// Each segment of a chain is a step, and so is each copy placed after a component.
TEST(UndoSteps, EachObjectACommandPlacesIsAStepOfItsOwn)
{
    UndoSession program(BoardFile(), {{"CHIP.CMP", FileText(kChipFile)}});
    program.Draw("~Line");
    program.Click({500, 500});
    program.Click({900, 500});
    program.Click({900, 900});
    program.Right(kEmpty);
    program.Right(kEmpty);
    program.Function(kPlaceComponent);
    program.NameFile("CHIP.CMP");
    program.Click({100, 100});
    program.Click({600, 100});
    program.Right(kEmpty);
    program.MoveOn();
    const std::string chip = Complex(3, {100, 100}, {Vector(3, {1100, 2600}, {2100, 2600})});
    const std::string copy = Complex(3, {600, 100}, {Vector(3, {1600, 2600}, {2600, 2600})});
    const std::string first = Vector(3, {500, 500}, {900, 500});
    const std::string second = Vector(3, {900, 500}, {900, 900});
    ASSERT_EQ(program.SavedBoard(), FileText(BoardFile({copy, chip, second, first})));

    const std::string expected[] = {BoardFile({chip, second, first}), BoardFile({second, first}),
                                    BoardFile({first}), BoardFile()};
    const char* const steps[] = {"Load Component", "Load Component", "Line", "Line"};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        program.Undo();
        EXPECT_EQ(program.StatusText(), std::string("Undo: ") + steps[i]);
        EXPECT_EQ(program.SavedBoard(), FileText(expected[i]));
    }
    program.Undo();
    EXPECT_EQ(program.StatusText(), "Nothing to undo.");
    for (int i = 0; i < 4; ++i) program.Redo();
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({copy, chip, second, first})));
}

TEST(UndoSteps, ANewChangeEndsWhatCouldBeRedoneAndASaveKeepsTheHistory)
{
    UndoSession program;
    program.Undo();
    EXPECT_EQ(program.StatusText(), "Nothing to undo.");
    program.Redo();
    EXPECT_EQ(program.StatusText(), "Nothing to redo.");

    program.Draw("~Pin");
    program.Click({500, 500});
    program.Click({1000, 500});
    program.Right(kEmpty);
    program.Undo();
    program.Draw("~Hole");
    program.Click({1500, 500});
    program.Right(kEmpty);
    program.Redo();
    EXPECT_EQ(program.StatusText(), "Nothing to redo.");
    const std::string pin = Pin(3, {500, 500}, 60, 60, 30);
    const std::string hole = Pin(3, {1500, 500}, 30, 30, 30);
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({hole, pin})));

    program.Undo();
    EXPECT_EQ(program.StatusText(), "Undo: Hole") << "the save took nothing of the history";
    program.Undo();
    EXPECT_EQ(program.StatusText(), "Undo: Pin");
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile()));
}

// The oldest steps go past the hundredth: after 101 pins, 100 can be undone.
TEST(UndoSteps, TheHistoryKeepsTheNewestHundredSteps)
{
    UndoSession program;
    program.Draw("~Pin");
    std::vector<Point> pins;
    for (int i = 0; i < 101; ++i) {
        pins.push_back({200 + i % 20 * 150, 300 + i / 20 * 200});
        program.Click(pins.back());
    }
    program.Right(kEmpty);
    for (int i = 0; i < 100; ++i) {
        program.Undo();
        ASSERT_EQ(program.StatusText(), "Undo: Pin") << "undo " << i + 1;
    }
    program.Undo();
    EXPECT_EQ(program.StatusText(), "Nothing to undo.");
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({Pin(3, pins.front(), 60, 60, 30)})));
    EXPECT_EQ(Board->Check(), "");
}

// --- A command that waits ------------------------------------------------------------------------------

// The board has a trace of layer 1, which a Modify put on layer 3; then a command is
// brought to where it waits. The key ends it as another menu item would (no rubber band,
// no highlight stays), and the Modify is undone.
struct WaitingCase {
    std::string name;
    std::function<void(UndoSession&)> start;
    std::string waiting;
};

void PrintTo(const WaitingCase& c, std::ostream* out)
{
    *out << c.name;
}

const WaitingCase kWaiting[] = {
    {"LineAtItsSecondCorner",
     [](UndoSession& p) {
         p.Draw("~Line");
         p.Click({500, 1500});
         p.MoveTo(900, 1700);
     },
     " LINE - Enter second coordinate: "},
    {"MoveAtTo",
     [](UndoSession& p) {
         p.Edit("~Move");
         Take(p, kOnA);
         p.Click({100, 100});
     },
     " Move - TO position: "},
    {"BlockMoveWithTheBlockHighlighted",
     [](UndoSession& p) {
         p.Edit("Block Move");
         p.Click({400, 400});
         p.MoveTo(1000, 600);
         p.Click({1000, 600});
     },
     "Move From: "},
    {"LoadComponentBeforeItsFirstPoint",
     [](UndoSession& p) {
         p.Function(kPlaceComponent);
         p.NameFile("CHIP.CMP");
     },
     "Enter reference point for object: "},
};

class UndoWhileWaiting : public testing::TestWithParam<WaitingCase> {};

TEST_P(UndoWhileWaiting, EndsTheCommandFirstThenUndoes)
{
    UndoSession program(BoardFile({kTraceA}), {{"CHIP.CMP", FileText(kChipFile)}});
    program.Edit("Modify");
    Take(program, kOnA);
    program.Right(kEmpty);
    program.MoveOn();
    ASSERT_EQ(program.SavedBoard(), FileText(BoardFile({Trace(3, {500, 500}, {900, 500}, 30)})));

    GetParam().start(program);
    ASSERT_TRUE(CommandRunning());
    ASSERT_EQ(program.StatusText(), GetParam().waiting);
    program.Undo();
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(program.StatusText(), "Undo: Modify");
    EXPECT_EQ(Board->Check(), "");
    for (const int differences : program.DifferencesFromRedraw()) EXPECT_EQ(differences, 0);
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({kTraceA})));
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoWhileWaiting, testing::ValuesIn(kWaiting),
                         [](const auto& info) { return info.param.name; });

// A dialog keeps the keyboard: the file window of Save Component stays, and nothing is undone.
TEST(UndoWhileWaiting, ADialogKeepsTheKey)
{
    UndoSession program(BoardFile({kTraceA}));
    program.Function(kSaveComponent);
    program.Click({500, 500});
    ASSERT_NE(program.WindowTitled("Save Component..."), nullptr);
    program.Undo();
    EXPECT_NE(program.WindowTitled("Save Component..."), nullptr);
    program.ClickButton("~Cancel");
    program.MoveOn();
    program.Undo();
    EXPECT_EQ(program.StatusText(), "Undo: Save Component");
    EXPECT_EQ(program.SavedBoard(), FileText(BoardFile({kTraceA})));
}

// --- Every view ----------------------------------------------------------------------------------------

TEST(UndoViews, EveryBoardWindowShowsTheBoardAfterEachKey)
{
    UndoSession program(kBlockFile);
    program.ChooseMenu(" ~Window ", "~Create");
    ASSERT_EQ(program.BoardWindows().size(), 2u);
    // The new window goes to the right, so that most of the first one shows beside it.
    program.DragWindow(*program.BoardWindows().front(), 300, 0);
    program.Edit("Block Move");
    SelectBlock(program);
    FromTo(program);
    program.Undo();
    EXPECT_EQ(program.StatusText(), "Undo: Block Move");
    const std::vector<int> afterUndo = program.DifferencesFromRedraw();
    EXPECT_EQ(afterUndo, std::vector<int>(2, 0));
    program.Redo();
    const std::vector<int> afterRedo = program.DifferencesFromRedraw();
    EXPECT_EQ(afterRedo, std::vector<int>(2, 0));
}

}  // namespace
