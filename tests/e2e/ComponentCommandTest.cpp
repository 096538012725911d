// The component commands driven headless through their keys F2 to F8: a component built
// from the board and saved, loaded and placed again; taken apart; connection points,
// designators and edited fields; and each command ended from outside, by another menu
// item or by closing the desktop window, leaving the board whole and the view right.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/Keys.h"
#include "model/ComplexObject.h"
#include "model/ObjectList.h"
#include "tests/e2e/ComponentEditor.h"
#include "view/CommandRunner.h"

namespace {

using namespace component_test;

constexpr int kPlace = 2, kCreate = 3, kExplode = 4, kPin = 5, kRef = 6, kType = 7, kEdit = 8;

// The line of the component example: from (1000, 1000) to (2000, 1000), on layer 3 (the
// current layer at start, on which new components lie too).
const std::string kLineBoard = BoardFile(Vector(3, 1000, 1000, 2000, 1000));
// That line made a component with its reference point at the line's start.
const std::string kPartFile = BoardFile(Complex(3, 0, 0, Vector(3, 0, 0, 1000, 0)));

// A component file whose figure lies inside the view where it is loaded.
const std::string kChipFile = BoardFile(Complex(3, 0, 0, Vector(3, 1000, 2500, 2000, 2500)));

// The name a component command gave the Board's first object (it is not saved).
std::string NameOfFront()
{
    const auto* component = dynamic_cast<const ComplexObject*>(Board->Front());
    return component ? component->Name() : "(not a component)";
}

// --- Create and place ----------------------------------------------------------------------------

TEST(CreateComponent, SavesTheBoardRelativeToTheReferencePointAndPlacingPutsCopiesOnThePoints)
{
    ComponentEditor editor(kLineBoard);
    editor.Function(kCreate);
    EXPECT_EQ(editor.StatusText(), " Enter reference point for object: ");
    editor.ClickAt(1000, 1000);
    ASSERT_NE(editor.Dialog(), nullptr);
    EXPECT_EQ(editor.Dialog()->Title(), "Save Component...");
    EXPECT_EQ(editor.Dialog()->Directory(), editor.WorkingDirectory().string());
    EXPECT_EQ(editor.Dialog()->FileName(), "*.CMP");
    editor.NameFile("PART.CMP");
    EXPECT_EQ(editor.StatusText(), " Ready.");
    EXPECT_EQ(editor.ReadFile("PART.CMP"), OnDisk(kPartFile));
    EXPECT_EQ(NameOfFront(), "PART");
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0) << "the line shows where it was";
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile(Complex(3, 1000, 1000, Vector(3, 1000, 1000, 2000, 1000)))));

    editor.ChooseMenu(" ~File ", "~Clear PCB");
    editor.ClickButton("NO");
    ASSERT_EQ(BoardObjectCount(), 0);
    editor.Function(kPlace);
    ASSERT_NE(editor.Dialog(), nullptr);
    EXPECT_EQ(editor.Dialog()->Title(), "Load Component...");
    EXPECT_EQ(editor.Dialog()->FileName(), "*.CMP");
    editor.PickFile("PART.CMP");
    EXPECT_EQ(editor.StatusText(), "Enter reference point for object: ");
    editor.ClickAt(500, 500);
    editor.ClickAt(800, 500);
    editor.ClickAt(500, 900);
    EXPECT_EQ(editor.StatusText(), "Enter reference point for object: ");
    editor.ClickAt(2000, 2000, kit::kRightButton);
    EXPECT_EQ(editor.StatusText(), " Ready.");
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile(Complex(3, 500, 900, Vector(3, 500, 900, 1500, 900)) +
                                                   Complex(3, 800, 500, Vector(3, 800, 500, 1800, 500)) +
                                                   Complex(3, 500, 500, Vector(3, 500, 500, 1500, 500)))));
}

TEST(CreateComponent, CancelledAtTheReferencePointChangesNothingAndInTheFileWindowKeepsTheComponent)
{
    ComponentEditor editor(kLineBoard);
    editor.Function(kCreate);
    editor.ClickAt(1000, 1000, kit::kRightButton);
    EXPECT_EQ(editor.StatusText(), " Ready.");
    EXPECT_EQ(editor.Dialog(), nullptr);
    EXPECT_EQ(BoardText(), OnDisk(kLineBoard));

    editor.Function(kCreate);
    editor.ClickAt(2000, 1000);
    editor.ClickButton("~Cancel");
    EXPECT_EQ(editor.StatusText(), " Ready.");
    EXPECT_FALSE(editor.FileExists("PART.CMP"));
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile(Complex(3, 2000, 1000, Vector(3, 1000, 1000, 2000, 1000)))));
}

// The loaded figure is not left on the screen where it was read, and a middle button press
// neither places it nor loads another.
TEST(PlaceComponent, ErasesTheLoadedFigureAndIgnoresTheMiddleButton)
{
    ComponentEditor editor("", {{"CHIP.CMP", kChipFile}});
    editor.Function(kPlace);
    editor.PickFile("CHIP.CMP");
    editor.ClickAt(1500, 1500, kit::kMiddleButton);
    EXPECT_EQ(editor.Dialog(), nullptr);
    EXPECT_EQ(editor.StatusText(), "Enter reference point for object: ");
    EXPECT_EQ(BoardObjectCount(), 1);
    editor.ClickAt(500, 500);
    editor.ClickAt(500, 500, kit::kRightButton);
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile(Complex(3, 500, 500, Vector(3, 1500, 3000, 2500, 3000)))));
}

TEST(PlaceComponent, TheRightButtonBeforeThePlacementTakesTheLoadedComponentOffTheBoard)
{
    ComponentEditor editor(kLineBoard, {{"CHIP.CMP", kChipFile}});
    editor.Function(kPlace);
    editor.PickFile("CHIP.CMP");
    EXPECT_EQ(BoardObjectCount(), 2);
    editor.ClickAt(1500, 1500, kit::kRightButton);
    EXPECT_EQ(editor.StatusText(), " Ready.");
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0) << "the loaded figure is gone";
    EXPECT_EQ(editor.SaveBoard(), OnDisk(kLineBoard));
}

// A click whose button is held while the mouse moves places one copy, not one more for
// every point the mouse passes.
TEST(PlaceComponent, ADragPlacesOnce)
{
    ComponentEditor editor("", {{"CHIP.CMP", kChipFile}});
    editor.Function(kPlace);
    editor.PickFile("CHIP.CMP");
    editor.PressAt(500, 500);
    editor.MoveTo(600, 500);
    editor.MoveTo(700, 600);
    editor.ReleaseAt(700, 600);
    editor.ClickAt(700, 600, kit::kRightButton);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile(Complex(3, 500, 500, Vector(3, 1500, 3000, 2500, 3000)))));
}

struct UnloadedCase {
    const char* name;
    std::function<void(ComponentEditor&)> answer;  // what the user does in the file window
    std::string message;                           // the error message, if any
};

void PrintTo(const UnloadedCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlaceComponentUnloaded : public testing::TestWithParam<UnloadedCase> {};

// When nothing new comes onto the board the command ends, and what the board held before
// is neither moved nor taken off.
TEST_P(PlaceComponentUnloaded, EndsLeavingTheBoardAsItWas)
{
    ComponentEditor editor(kLineBoard, {{"EMPTY.CMP", "QUIT\r\n"}});
    editor.Function(kPlace);
    GetParam().answer(editor);
    if (!GetParam().message.empty()) {
        EXPECT_EQ(editor.Message(), GetParam().message);
        editor.ClickButton("OK");
    }
    EXPECT_EQ(editor.StatusText(), " Ready.");
    editor.ClickAt(500, 500);
    editor.ClickAt(500, 500, kit::kRightButton);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(kLineBoard));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlaceComponentUnloaded,
    testing::Values(UnloadedCase{"Cancelled", [](ComponentEditor& e) { e.ClickButton("~Cancel"); }, ""},
                    UnloadedCase{"Missing", [](ComponentEditor& e) { e.NameFile("MISSING.CMP"); },
                                 "Error openning file."},
                    UnloadedCase{"Empty", [](ComponentEditor& e) { e.PickFile("EMPTY.CMP"); }, ""}),
    [](const testing::TestParamInfo<UnloadedCase>& info) { return std::string(info.param.name); });

// --- Explode ---------------------------------------------------------------------------------------

// A component of a line, a pad and a text, with its reference point at (1000, 1000).
const std::string kThreeMembers = BoardFile(
    Complex(4, 1000, 1000, Text(2, 1000, 1200, 100, 0, "U1") + Pin(1, 1500, 1500, 60, 60, 30) +
                               Vector(3, 1000, 1000, 2000, 1000)));

TEST(Explode, LeavesTheMembersAsSeparateObjectsInTheirPlaces)
{
    ComponentEditor editor(kThreeMembers);
    const std::string loaded = BoardText();
    editor.Function(kExplode);
    EXPECT_EQ(editor.StatusText(), " Select object: ");
    editor.ClickAt(1500, 1000);
    EXPECT_EQ(editor.StatusText(), "Select? ");
    editor.ClickAt(1500, 1000);
    EXPECT_EQ(editor.StatusText(), " Select object: ");
    EXPECT_EQ(BoardObjectCount(), 3);
    editor.ClickAt(3000, 3000, kit::kRightButton);
    EXPECT_EQ(editor.StatusText(), " Ready");
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile(Text(2, 1000, 1200, 100, 0, "U1") + Pin(1, 1500, 1500, 60, 60, 30) +
                                                   Vector(3, 1000, 1000, 2000, 1000))))
        << "loaded as:\n" << loaded;
}

TEST(Explode, LeavesAnObjectThatIsNotAComponentAloneAndReportsNothingFound)
{
    ComponentEditor editor(kLineBoard);
    editor.Function(kExplode);
    editor.ClickAt(1500, 1000);
    EXPECT_EQ(editor.StatusText(), " Select? ");
    editor.ClickAt(1500, 1000);
    EXPECT_EQ(editor.StatusText(), " Select object: ");
    editor.ClickAt(3000, 3000);
    EXPECT_EQ(editor.Message(), " Nothing found!");
    editor.ClickButton("OK");
    EXPECT_EQ(editor.StatusText(), " Select object: ");
    editor.ClickAt(3000, 3000, kit::kRightButton);
    EXPECT_EQ(editor.StatusText(), " Ready");
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0) << "the line still shows";
    EXPECT_EQ(editor.SaveBoard(), OnDisk(kLineBoard));
}

// A component nested in another, taken after declining the outer one: its parts come onto
// the board and it leaves the outer component, which keeps its other member.
TEST(Explode, TakesANestedComponentOutOfTheComponentThatHoldsIt)
{
    ComponentEditor editor(BoardFile(Complex(
        3, 0, 0, Vector(3, 500, 500, 2500, 500) + Complex(4, 1000, 1000, Pin(1, 1000, 1000, 60, 60, 30) +
                                                                             Text(2, 1100, 1000, 100, 0, "Q1")))));
    editor.Function(kExplode);
    editor.ClickAt(1000, 1000);
    EXPECT_EQ(editor.StatusText(), "Select? ");
    editor.ClickAt(1000, 1000, kit::kRightButton);  // not the outer component
    EXPECT_EQ(editor.StatusText(), "Select? ");
    editor.ClickAt(1000, 1000);  // the inner one
    editor.ClickAt(3000, 3000, kit::kRightButton);
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile(Pin(1, 1000, 1000, 60, 60, 30) + Text(2, 1100, 1000, 100, 0, "Q1") +
                                                   Complex(3, 0, 0, Vector(3, 500, 500, 2500, 500)))));
}

// A component that is the only member of the components around it, `depth` levels deep,
// taken after declining each of them: its parts come onto the board, and every component
// left without members goes too. An empty component would count as lying inside every
// rectangle, so a block command on an empty part of the board would find it.
class ExplodeOnlyMember : public testing::TestWithParam<int> {};

TEST_P(ExplodeOnlyMember, LeavesNoEmptyComponentBehind)
{
    const std::string parts = Vector(3, 1000, 1000, 2000, 1000) + Text(2, 1000, 1200, 100, 0, "U1");
    std::string board = Complex(4, 1000, 1000, parts);
    for (int level = 0; level < GetParam(); ++level) board = Complex(1, 0, 0, board);
    ComponentEditor editor(BoardFile(board));
    editor.Function(kExplode);
    editor.ClickAt(1500, 1000);
    for (int level = 0; level < GetParam(); ++level) {
        ASSERT_EQ(editor.StatusText(), "Select? ");
        editor.ClickAt(1500, 1000, kit::kRightButton);  // not this one
    }
    ASSERT_EQ(editor.StatusText(), "Select? ");
    editor.ClickAt(1500, 1000);
    EXPECT_EQ(editor.StatusText(), " Select object: ");
    editor.ClickAt(3000, 3000, kit::kRightButton);
    EXPECT_EQ(editor.StatusText(), " Ready");
    EXPECT_EQ(BoardObjectCount(), 2);

    editor.MoveOn();
    editor.ChooseMenu(" ~Edit ", "Block Delete");
    editor.ClickAt(3000, 3000);
    editor.ClickAt(3500, 3500);
    EXPECT_EQ(editor.Message(), "Nothing found!");
    editor.ClickButton("OK");
    editor.ClickAt(3000, 3000, kit::kRightButton);
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile(parts)));
}

INSTANTIATE_TEST_SUITE_P(Explode, ExplodeOnlyMember, testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "Levels"; });

// --- The keys, whichever window is in front ---------------------------------------------------

// A window of the editor's own brought to the front after start-up, with no modal window up.
struct InFront {
    std::string name;
    std::function<void(ProgramDriver&)> bring;
    std::string title;
};

void PrintTo(const InFront& c, std::ostream* out)
{
    *out << c.name;
}

const InFront kInFront[] = {
    {"PositionWindowAfterStartUp", [](ProgramDriver&) {}, "Position"},
    {"HelpWindow", [](ProgramDriver& p) { p.ChooseMenu(" ~Help ", "Disassemble"); }, "Help: Disassemble"},
};

class KeysWithAWindowInFront : public testing::TestWithParam<InFront> {};

TEST_P(KeysWithAWindowInFront, ReachTheCurrentBoardViewButNotPastAModalDialog)
{
    ProgramDriver program;
    const auto disassemble = static_cast<std::uint16_t>(kit::keys::kF1 + (kExplode - 1) * 0x100);
    ASSERT_EQ(program.Front()->Title(), " - Veldrin V2.7 Intro - ");
    program.Key(disassemble);
    EXPECT_FALSE(CommandRunning()) << "the intro box is modal";
    program.Key(kit::keys::kEnter);
    ASSERT_EQ(program.StatusText(), " Ready.");

    GetParam().bring(program);
    ASSERT_EQ(program.Front()->Title(), GetParam().title);
    program.Key(disassemble);
    EXPECT_TRUE(CommandRunning());
    EXPECT_EQ(program.StatusText(), " Select object: ");
    EXPECT_EQ(program.View(), &program.BoardWindows().at(0)->View());
    program.ClickAt(2000, 2000, kit::kRightButton);
    EXPECT_EQ(program.StatusText(), " Ready");
}

INSTANTIATE_TEST_SUITE_P(ComponentKeys, KeysWithAWindowInFront, testing::ValuesIn(kInFront),
                         [](const auto& info) { return info.param.name; });

// --- Connection points and designators -------------------------------------------------------------

TEST(PlacePin, MakesAComponentOfACrossAndItsLabelAndAsksForTheNext)
{
    ComponentEditor editor;
    editor.Function(kPin);
    EXPECT_EQ(editor.StatusText(), "Enter Connect coordinate: ");
    editor.ClickAt(100, 100);
    EXPECT_EQ(editor.StatusText(), "Enter Text coordinate: ");
    editor.ClickAt(300, 100, kit::kRightButton);  // back to the connect point
    EXPECT_EQ(editor.StatusText(), "Enter Connect coordinate: ");
    editor.ClickAt(100, 100);
    editor.ClickAt(200, 100);
    ASSERT_NE(editor.TextWindow(), nullptr);
    EXPECT_EQ(editor.TextInWindow(), "");
    editor.Type("A1");
    editor.ClickButton("OK");
    editor.MoveOn();
    EXPECT_EQ(editor.StatusText(), "Enter Connect coordinate: ");
    editor.ClickAt(1000, 1000);
    editor.ClickAt(1000, 1100);
    editor.ClickButton("Cancel");  // no second pin
    editor.MoveOn();
    EXPECT_EQ(editor.StatusText(), "Enter Connect coordinate: ");
    editor.ClickAt(1000, 1000, kit::kRightButton);
    EXPECT_EQ(editor.StatusText(), "Ready.");
    EXPECT_EQ(NameOfFront(), "PIN");
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(),
              OnDisk(BoardFile(Complex(3, 0, 0, Text(6, 200, 100, 100, 0, "A1") + Pin(5, 100, 100, 0, 0, 0)))));
}

struct DesignatorCase {
    const char* name;
    int key;
    std::string prompt;
    int layer;
};

void PrintTo(const DesignatorCase& c, std::ostream* out)
{
    *out << c.name;
}

class Designator : public testing::TestWithParam<DesignatorCase> {};

TEST_P(Designator, PlacesOneTextOnItsLayerAndEnds)
{
    ComponentEditor editor;
    editor.Function(GetParam().key);
    EXPECT_EQ(editor.StatusText(), GetParam().prompt);
    editor.ClickAt(1000, 1000);
    ASSERT_NE(editor.TextWindow(), nullptr);
    editor.Type("R1");
    editor.ClickButton("OK");
    EXPECT_EQ(editor.StatusText(), "Ready.");
    editor.MoveOn();
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile(Text(GetParam().layer, 1000, 1000, 100, 0, "R1"))));
}

TEST_P(Designator, CancelledInTheTextWindowPlacesNothing)
{
    ComponentEditor editor;
    editor.Function(GetParam().key);
    editor.ClickAt(1000, 1000);
    editor.Type("R1");
    editor.ClickButton("Cancel");
    EXPECT_EQ(editor.StatusText(), "Ready.");
    editor.MoveOn();
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(), OnDisk(BoardFile("")));
}

INSTANTIATE_TEST_SUITE_P(
    RefAndType, Designator,
    testing::Values(DesignatorCase{"Ref", kRef, " Reference - Enter Reference Designator coordinate: ", 12},
                    DesignatorCase{"Type", kType, " Type - Enter Type Designator coordinate: ", 10}),
    [](const testing::TestParamInfo<DesignatorCase>& info) { return std::string(info.param.name); });

// --- Edit field ----------------------------------------------------------------------------------

// A connection point labelled A1 on the board.
const std::string kPinBoard =
    BoardFile(Complex(3, 0, 0, Pin(5, 1000, 1000, 0, 0, 0) + Text(6, 1000, 1200, 100, 0, "A1")));

TEST(EditField, EditsALabelInsideAComponentAndReportsNothingFound)
{
    ComponentEditor editor(kPinBoard);
    editor.Function(kEdit);
    EXPECT_EQ(editor.StatusText(), " Select object: ");
    editor.ClickAt(1100, 1200);
    EXPECT_EQ(editor.StatusText(), " Select? ");
    editor.ClickAt(1100, 1200);
    ASSERT_NE(editor.TextWindow(), nullptr);
    EXPECT_EQ(editor.TextInWindow(), "A1");
    editor.Retype("GND");
    editor.ClickButton("OK");
    EXPECT_EQ(editor.StatusText(), " Select object: ");
    editor.ClickAt(3000, 3000);
    EXPECT_EQ(editor.Message(), "Nothing found!");
    editor.ClickButton("OK");
    editor.ClickAt(3000, 3000, kit::kRightButton);
    EXPECT_EQ(editor.StatusText(), " Ready");
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    EXPECT_EQ(editor.SaveBoard(),
              OnDisk(BoardFile(Complex(3, 0, 0, Text(6, 1000, 1200, 100, 0, "GND") + Pin(5, 1000, 1000, 0, 0, 0)))));
}

// --- Ended from outside ------------------------------------------------------------------------

// A component with a designator, and a component file to place beside it. Reading puts
// each object at the front of its list, so the members are saved in the reverse order.
const std::string kPartBoard = BoardFile(Complex(4, 1000, 1000, Text(2, 1000, 1200, 100, 0, "U1") +
                                                                   Vector(3, 1000, 1000, 2000, 1000)));
const std::string kPartBoardSaved = BoardFile(Complex(4, 1000, 1000, Vector(3, 1000, 1000, 2000, 1000) +
                                                                        Text(2, 1000, 1200, 100, 0, "U1")));
const Files kChip = {{"CHIP.CMP", kChipFile}};

// Each command brought to a point where it waits for the user.
struct WaitingCommand {
    const char* name;
    std::function<void(ComponentEditor&)> reach;
    std::string closingText;  // the status line once the command has ended
};

void PrintTo(const WaitingCommand& c, std::ostream* out)
{
    *out << c.name;
}

void StartAndPick(ComponentEditor& e, int key, int x, int y)
{
    e.Function(key);
    e.ClickAt(x, y);
}

// Where the command waits for a point or an answer of " Select? ".
const WaitingCommand kAtPoints[] = {
    {"CreateAtTheReferencePoint", [](ComponentEditor& e) { e.Function(kCreate); }, " Ready."},
    {"PlaceBeforeThePlacement",
     [](ComponentEditor& e) {
         e.Function(kPlace);
         e.PickFile("CHIP.CMP");
     },
     " Ready."},
    {"ExplodeAtTheSelection", [](ComponentEditor& e) { e.Function(kExplode); }, " Ready"},
    {"ExplodeAtSelect", [](ComponentEditor& e) { StartAndPick(e, kExplode, 1500, 1000); }, " Ready"},
    {"PinAtTheTextPoint", [](ComponentEditor& e) { StartAndPick(e, kPin, 3000, 3000); }, "Ready."},
    {"RefAtItsPoint", [](ComponentEditor& e) { e.Function(kRef); }, "Ready."},
    {"TypeAtItsPoint", [](ComponentEditor& e) { e.Function(kType); }, "Ready."},
    {"EditAtSelect", [](ComponentEditor& e) { StartAndPick(e, kEdit, 1100, 1200); }, " Ready"},
};

// Where the command waits in a window of its own.
const WaitingCommand kInWindows[] = {
    {"CreateInTheFileWindow",
     [](ComponentEditor& e) {
         StartAndPick(e, kCreate, 1000, 1000);
         e.Type("PART.CMP");
     },
     " Ready."},
    {"PlaceInTheFileWindow", [](ComponentEditor& e) { e.Function(kPlace); }, " Ready."},
    {"PinInTheTextWindow",
     [](ComponentEditor& e) {
         StartAndPick(e, kPin, 3000, 3000);
         e.ClickAt(3000, 3200);
         e.Type("A1");
     },
     "Ready."},
    {"RefInTheTextWindow",
     [](ComponentEditor& e) {
         StartAndPick(e, kRef, 3000, 3000);
         e.Type("R1");
     },
     "Ready."},
    {"EditInTheTextWindow",
     [](ComponentEditor& e) {
         StartAndPick(e, kEdit, 1100, 1200);
         e.ClickAt(1100, 1200);
         e.Retype("U9");
     },
     " Ready"},
};

// The ways a user chooses another item while a command waits.
enum class Choice {
    ByMouse,       // File > Save PCB: the press on the menu bar comes to the command first
    ByKeys,        // File > Save PCB by its keys: the item ends the command as it waits
    OverTheView,   // Edit > Modify, from the menu opened by its key, on a pixel over the view
};

const char* ChoiceName(Choice choice)
{
    switch (choice) {
    case Choice::ByMouse: return "by the mouse";
    case Choice::ByKeys: return "by the keys";
    case Choice::OverTheView: return "over the view";
    }
    return "";
}

// Chooses the item; once the command has ended, the board is saved to OUT.PCB.
void ChooseAnotherItem(ComponentEditor& editor, Choice choice)
{
    switch (choice) {
    case Choice::ByMouse:
        editor.ChooseMenu(" ~File ", "~Save PCB");
        break;
    case Choice::ByKeys:
        editor.AltKey('f');
        editor.Type("s");
        break;
    case Choice::OverTheView: {
        editor.AltKey('e');
        const kit::Point item = editor.WhereItemIs("Modify");
        ASSERT_TRUE(editor.View()->ViewRegion().Contains(item)) << "the item must lie over the view";
        editor.Click(item.x, item.y);
        EXPECT_EQ(editor.StatusText(), " Select object: ") << "Modify runs once the command has ended";
        editor.ClickAt(3000, 3000, kit::kRightButton);
        editor.SaveBoard();
        return;
    }
    }
    ASSERT_NE(editor.Dialog(), nullptr);
    EXPECT_EQ(editor.Dialog()->Title(), "Save PCB...");
    editor.NameFile("OUT.PCB");
}

class ComponentEndedByAnItem : public testing::TestWithParam<WaitingCommand> {};

TEST_P(ComponentEndedByAnItem, LeavesTheBoardAsItWasAndTheViewRight)
{
    for (const Choice choice : {Choice::ByMouse, Choice::ByKeys, Choice::OverTheView}) {
        SCOPED_TRACE(ChoiceName(choice));
        // Edit Field's selection takes the text with the press on the menu bar and shows the
        // text window at once, so the menu closes.
        if (choice == Choice::ByMouse && std::string(GetParam().name) == "EditAtSelect") continue;
        ComponentEditor editor(kPartBoard, kChip);
        GetParam().reach(editor);
        ChooseAnotherItem(editor, choice);
        EXPECT_FALSE(CommandRunning());
        if (choice != Choice::OverTheView) {
            EXPECT_EQ(editor.StatusText(), GetParam().closingText);
        }
        EXPECT_EQ(editor.ReadFile("OUT.PCB"), OnDisk(kPartBoardSaved));
        EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ComponentEndedByAnItem, testing::ValuesIn(kAtPoints),
                         [](const testing::TestParamInfo<WaitingCommand>& info) { return std::string(info.param.name); });

// Copies placed before the end stay; the end itself places none.
TEST(PlaceComponent, EndedByAnItemKeepsTheCopiesPlacedBefore)
{
    ComponentEditor editor(kPartBoard, kChip);
    editor.Function(kPlace);
    editor.PickFile("CHIP.CMP");
    editor.ClickAt(500, 500);
    editor.ClickAt(1500, 500);
    ChooseAnotherItem(editor, Choice::OverTheView);
    EXPECT_EQ(editor.ReadFile("OUT.PCB"), OnDisk(Complex(3, 1500, 500, Vector(3, 2500, 3000, 3500, 3000)) +
                                                 Complex(3, 500, 500, Vector(3, 1500, 3000, 2500, 3000)) +
                                                 kPartBoardSaved));
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);
}

class ComponentEndedByTheDesktopWindow : public testing::TestWithParam<WaitingCommand> {};

// The desktop window closed: the command ends, and Quit asks whether to save what the
// board held before the command began, shown as it was.
TEST_P(ComponentEndedByTheDesktopWindow, LeavesTheBoardAsItWasForTheSaveQuestion)
{
    ComponentEditor editor(kPartBoard, kChip);
    const ViewPicture before = editor.Picture();
    GetParam().reach(editor);
    editor.CloseHostWindow();
    ASSERT_FALSE(editor.Finished());
    EXPECT_EQ(editor.Message(), "   Save Current PCB?");
    EXPECT_EQ(editor.StatusText(), GetParam().closingText);
    EXPECT_EQ(editor.Picture().DifferencesFrom(before), 0);
    EXPECT_EQ(BoardText(), OnDisk(kPartBoardSaved));
    editor.ClickButton("NO");
    ASSERT_TRUE(editor.Finished());
    EXPECT_EQ(editor.Finish(), 0);
    EXPECT_FALSE(editor.FileExists("PART.CMP"));
}

INSTANTIATE_TEST_SUITE_P(AtPoints, ComponentEndedByTheDesktopWindow, testing::ValuesIn(kAtPoints),
                         [](const testing::TestParamInfo<WaitingCommand>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(InWindows, ComponentEndedByTheDesktopWindow, testing::ValuesIn(kInWindows),
                         [](const testing::TestParamInfo<WaitingCommand>& info) { return std::string(info.param.name); });

// --- A part from start to end ----------------------------------------------------------------

// The members of a two-pin part, moved by (dx, dy) from where they were drawn: two pads, an
// outline, its designators, and the connection point of pin 1 (a component of its own).
struct TwoPinPart {
    int dx, dy;

    std::string Pad1() const { return Pin(1, 1000 + dx, 1000 + dy, 60, 60, 30); }
    std::string Pad2() const { return Pin(1, 2000 + dx, 1000 + dy, 60, 60, 30); }
    std::string Side(int x1, int y1, int x2, int y2) const { return Vector(4, x1 + dx, y1 + dy, x2 + dx, y2 + dy); }
    std::string Bottom() const { return Side(1200, 800, 1800, 800); }
    std::string Right() const { return Side(1800, 800, 1800, 1200); }
    std::string Top() const { return Side(1800, 1200, 1200, 1200); }
    std::string Left() const { return Side(1200, 1200, 1200, 800); }
    std::string Reference() const { return Text(12, 1200 + dx, 1300 + dy, 100, 0, "R1"); }
    std::string Type() const { return Text(10, 1200 + dx, 500 + dy, 100, 0, "10K"); }
    std::string Cross() const { return Pin(5, 1000 + dx, 1000 + dy, 0, 0, 0); }
    std::string Label() const { return Text(6, 800 + dx, 1100 + dy, 100, 0, "1"); }
};

// The part as drawn, before it gets its designators and connection point.
const std::string kTwoPinBoard =
    BoardFile(TwoPinPart{0, 0}.Pad1() + TwoPinPart{0, 0}.Pad2() + TwoPinPart{0, 0}.Bottom() +
              TwoPinPart{0, 0}.Right() + TwoPinPart{0, 0}.Top() + TwoPinPart{0, 0}.Left());

TEST(ComponentKeys, APartGetsItsFieldsIsSavedAndIsPlacedTwice)
{
    ComponentEditor editor(kTwoPinBoard);
    editor.Function(kRef);
    editor.ClickAt(1200, 1300);
    editor.Type("R1");
    editor.ClickButton("OK");
    editor.Function(kType);
    editor.ClickAt(1200, 500);
    editor.Type("10K");
    editor.ClickButton("OK");
    editor.Function(kPin);
    editor.ClickAt(1000, 1000);
    editor.ClickAt(800, 1100);
    editor.Type("1");
    editor.ClickButton("OK");
    editor.MoveOn();
    editor.ClickAt(3000, 3000, kit::kRightButton);

    // Read back, the board's objects come in the reverse order: the component holds them
    // in the order they were drawn, each relative to the reference point at pad 1.
    editor.Function(kCreate);
    editor.ClickAt(1000, 1000);
    editor.NameFile("R.CMP");
    const TwoPinPart saved{-1000, -1000};
    EXPECT_EQ(editor.ReadFile("R.CMP"),
              OnDisk(BoardFile(Complex(3, 0, 0,
                                       saved.Pad1() + saved.Pad2() + saved.Bottom() + saved.Right() + saved.Top() +
                                           saved.Left() + saved.Reference() + saved.Type() +
                                           Complex(3, -1000, -1000, saved.Label() + saved.Cross())))));

    editor.ChooseMenu(" ~File ", "~Clear PCB");
    editor.ClickButton("NO");
    ASSERT_EQ(BoardObjectCount(), 0);
    editor.Function(kPlace);
    editor.PickFile("R.CMP");
    editor.ClickAt(1000, 1000);
    editor.ClickAt(2500, 2500);
    editor.ClickAt(2500, 2500, kit::kRightButton);
    EXPECT_EQ(editor.DifferencesFromRedraw(), 0);

    // The first placement is the part as loaded (read back in reverse); the copy reverses
    // its members once more.
    const TwoPinPart first{0, 0};
    const TwoPinPart copy{1500, 1500};
    EXPECT_EQ(editor.SaveBoard(),
              OnDisk(BoardFile(Complex(3, 2500, 2500,
                                       copy.Pad1() + copy.Pad2() + copy.Bottom() + copy.Right() + copy.Top() +
                                           copy.Left() + copy.Reference() + copy.Type() +
                                           Complex(3, 1500, 1500, copy.Label() + copy.Cross())) +
                               Complex(3, 1000, 1000,
                                       Complex(3, 0, 0, first.Cross() + first.Label()) + first.Type() +
                                           first.Reference() + first.Left() + first.Top() + first.Right() +
                                           first.Bottom() + first.Pad2() + first.Pad1()))));

    // A picture to look at: the largest view, closer to the two parts.
    const kit::Rect maximize = editor.Window().MaximizeButton();
    editor.Click(maximize.left + 2, maximize.top + 2);
    editor.ChooseWindowMenu(editor.Window(), "Zoom ~In");
    editor.ChooseWindowMenu(editor.Window(), "~Center");
    editor.ClickAt(2300, 2000);
    editor.Screen().SavePng(testing::TempDir() + "component-placed-twice.png");
}

}  // namespace
