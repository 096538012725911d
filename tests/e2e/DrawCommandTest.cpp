// The Draw menu driven headless: chains of lines and traces with their rubber band, pins
// and holes, texts with their dialog, and every command ended from outside (another item,
// the desktop window's close) leaving the board and the screen as they should be. Each
// scenario ends by comparing the board file written with the exact text expected.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "boardwindow/BoardWindow.h"
#include "kit/Button.h"
#include "kit/Keys.h"
#include "kit/Painter.h"
#include "kit/Prompt.h"
#include "kit/StringField.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "settings/Settings.h"
#include "tests/support/ProgramDriver.h"
#include "view/CommandRunner.h"

namespace {

struct Point {
    int x;
    int y;
};

constexpr Point kA{500, 500};
constexpr Point kB{1500, 500};
constexpr Point kC{1500, 1500};
constexpr Point kD{2500, 2000};
constexpr Point kBesideTheView{-600, 2000};  // left of the view's board rectangle

const char* const kReady = " Ready.";
const char* const kSaveQuestion = "   Save Current PCB?";

// --- The board file expected ------------------------------------------------------------------

std::string Numbers(std::initializer_list<int> numbers)
{
    std::string text;
    for (const int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

// A record on layer 3, the current layer at start.
std::string Record(const std::string& kind, const std::string& lines)
{
    return kind + " {\r\n LEVEL 3\r\n" + lines + "}\r\n";
}

std::string VectorRecord(Point a, Point b)
{
    return Record("vector", "position " + Numbers({a.x, a.y, b.x, b.y}) + "\r\n");
}

std::string TraceRecord(Point a, Point b, int width)
{
    return Record("trace", "position " + Numbers({a.x, a.y, b.x, b.y}) + "\r\nwidth " + std::to_string(width) + "\r\n");
}

std::string PinRecord(Point c, int outer, int second, int inner)
{
    return Record("pin", "position " + Numbers({c.x, c.y, outer, second, inner}) + "\r\n");
}

std::string TextRecord(Point at, int size, int direction, const std::string& text)
{
    return Record("text", "position " + Numbers({at.x, at.y}) + "\r\n" + Numbers({size, direction}) + " \"" + text +
                              "\"\r\n");
}

// Records front first, as the Board holds them (the newest first).
std::string BoardFile(std::initializer_list<std::string> records = {})
{
    std::string text;
    for (const std::string& record : records) text += record;
    return text + "QUIT\r\n";
}

// What a save would write of the Board as it is; for runs that have ended.
std::string BoardText()
{
    MemorySink sink;
    WriteBoard(sink, *Board);
    return std::string(sink.Text());
}

// --- What the screen shows ----------------------------------------------------------------------

// What a board window showed of the board (its view below the status strip), to be compared
// later with what a window shows at the same place.
struct BoardPicture {
    kit::Screen screen;
    kit::Rect area;
};

BoardPicture PictureOf(ProgramDriver& program, BoardWindow& window)
{
    kit::Rect area = window.View().ViewRegion();
    area.top += kit::Painter::kCellHeight + 2;
    return {program.Screen(), area};
}

// How many pixels of the picture's area `window` now shows in another colour. Pixels it does
// not show (under a dialog) are not compared; at least some must be.
int ChangedPixels(ProgramDriver& program, const BoardPicture& before, const BoardWindow& window)
{
    const kit::Screen& now = program.Screen();
    int compared = 0;
    int changed = 0;
    for (int y = before.area.top; y <= before.area.bottom; ++y) {
        for (int x = before.area.left; x <= before.area.right; ++x) {
            if (now.Owner(x, y) != window.Id()) continue;
            ++compared;
            if (now.Get(x, y) != before.screen.Get(x, y)) ++changed;
        }
    }
    EXPECT_GT(compared, 1000) << "the window shows too little of the area to compare";
    return changed;
}

// --- The editor ---------------------------------------------------------------------------------

// The helpers are public so that the tables of cases can name steps made of them.
class DrawCommandTest : public testing::Test {
public:
    void SetUp() override { program.Key(kit::keys::kEnter); }  // past the intro box

    void Draw(const std::string& item) { program.ChooseMenu(" ~Draw ", item); }
    void Click(Point p, std::uint16_t button = kit::kLeftButton) { program.ClickAt(p.x, p.y, button); }
    void Cancel(Point p = kD) { Click(p, kit::kRightButton); }
    void Move(Point p) { program.MoveTo(p.x, p.y); }
    const std::string& Status() { return program.StatusText(); }
    BoardWindow& Window(std::size_t index = 0) { return *program.BoardWindows().at(index); }
    BoardPicture Picture(std::size_t window = 0) { return PictureOf(program, Window(window)); }
    int Changed(const BoardPicture& before, std::size_t window = 0)
    {
        return ChangedPixels(program, before, Window(window));
    }

    // Puts `text` in place of what a field of the front dialog holds.
    void Replace(kit::StringField& field, const std::string& text)
    {
        program.ClickOn(field);
        program.Key(kit::keys::kHome);
        for (std::size_t left = field.Text().size(); left > 0; --left) program.Key(kit::keys::kDelete);
        program.Type(text);
    }
    // A setup dialog's number fields filled in order, then OK.
    void Setup(const std::string& item, const std::string& title, std::initializer_list<std::string> values)
    {
        program.ChooseMenu(" ~Setup ", item);
        kit::Window* dialog = program.WindowTitled(title);
        ASSERT_NE(dialog, nullptr);
        std::size_t field = 0;
        for (const std::string& value : values) Replace(*ObjectsOf<kit::StringField>(*dialog).at(field++), value);
        program.ClickButton("OK");
    }
    // In the open text dialog: the string, then the size, then the direction a number of
    // steps further down its list.
    void FillTextDialog(const std::string& text, const std::string& size, int turns)
    {
        program.Type(text);
        program.Key(kit::keys::kTab);
        program.Key(kit::keys::kEnd);
        for (int i = 0; i < 4; ++i) program.Key(kit::keys::kBackspace);
        program.Type(size);
        program.Key(kit::keys::kTab);
        for (int i = 0; i < turns; ++i) program.Key(kit::keys::kDown);
    }
    std::string ErrorMessage()
    {
        kit::Window* front = program.Front();
        if (!front || front->Title() != " - ERROR - ") return "";
        return ObjectsOf<kit::Prompt>(*front).at(0)->Text();
    }
    // The text of the question in front, or "".
    std::string Question()
    {
        kit::Window* front = program.Front();
        if (!front || ObjectsOf<kit::Button>(*front).size() != 2) return "";
        return ObjectsOf<kit::Prompt>(*front).at(0)->Text();
    }
    void DragBy(kit::Window& window, int dx, int dy)
    {
        const kit::Rect title = window.TitleBar();
        const int x = (title.left + title.right) / 2;
        const int y = (title.top + title.bottom) / 2;
        program.Press(x, y);
        program.MoveMouse(x + dx, y + dy);
        program.Release(x + dx, y + dy);
    }
    std::string SavedBoard()
    {
        program.ChooseMenu(" ~File ", "~Save PCB");
        program.Type("OUT.PCB");
        program.Key(kit::keys::kEnter);
        return program.ReadFile("OUT.PCB");
    }

    ProgramDriver program;
};

// --- Line and Trace -----------------------------------------------------------------------------

struct ChainCase {
    const char* name;
    const char* item;
    const char* firstPrompt;
    const char* secondPrompt;
    std::string (*segment)(Point from, Point to);  // with the settings at start
};

void PrintTo(const ChainCase& chain, std::ostream* out)
{
    *out << chain.name;
}

const ChainCase kLine{"Line", "~Line", " LINE - Enter first coordinate: ", " LINE - Enter second coordinate: ",
                      VectorRecord};
const ChainCase kTrace{"Trace", "~Trace", " TRACE - Enter first coordinate: ", " TRACE - Enter second coordinate: ",
                       [](Point from, Point to) { return TraceRecord(from, to, 12); }};

class DrawChain : public DrawCommandTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(DrawChain, EveryCornerEndsASegmentUntilTheRightButtonEndsTheChainAndThenTheCommand)
{
    const ChainCase& chain = GetParam();
    Draw(chain.item);
    EXPECT_EQ(Status(), chain.firstPrompt);
    Click(kA);
    EXPECT_EQ(Status(), chain.secondPrompt);
    EXPECT_EQ(BoardObjectCount(), 0);
    Click(kB);
    EXPECT_EQ(BoardObjectCount(), 1);
    EXPECT_EQ(Status(), chain.secondPrompt);
    Move(kC);
    program.Screen().SavePng(testing::TempDir() + "draw-" + chain.name + "-band.png");
    Click(kC);
    Click(kD);
    EXPECT_EQ(BoardObjectCount(), 3);

    Cancel();
    EXPECT_EQ(Status(), chain.firstPrompt);
    EXPECT_TRUE(CommandRunning());
    Cancel();
    EXPECT_EQ(Status(), kReady);
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(BoardObjectCount(), 3);
    EXPECT_EQ(SavedBoard(), BoardFile({chain.segment(kC, kD), chain.segment(kB, kC), chain.segment(kA, kB)}));
}

// A corner on the last one makes nothing and the chain goes on from there; the middle
// button takes a corner like the left one.
TEST_P(DrawChain, ACornerEqualToTheLastMakesNoSegment)
{
    const ChainCase& chain = GetParam();
    Draw(chain.item);
    Click(kA);
    Click(kA);
    EXPECT_EQ(BoardObjectCount(), 0);
    EXPECT_EQ(Status(), chain.secondPrompt);
    Click(kB);
    Click(kC, kit::kMiddleButton);
    Cancel();
    Cancel();
    EXPECT_EQ(SavedBoard(), BoardFile({chain.segment(kB, kC), chain.segment(kA, kB)}));
}

TEST_P(DrawChain, TheNextSegmentStartsWhereTheButtonWasLetGo)
{
    const ChainCase& chain = GetParam();
    Draw(chain.item);
    Click(kA);
    program.PressAt(kB.x, kB.y);
    program.ReleaseAt(kC.x, kC.y);
    Click(kD);
    Cancel();
    Cancel();
    EXPECT_EQ(SavedBoard(), BoardFile({chain.segment(kC, kD), chain.segment(kA, kB)}));
}

// The band shows while the second corner is awaited; a press beside the view ends the chain
// like the right button, and the view shows what it showed before the chain began.
TEST_P(DrawChain, APressBesideTheViewEndsTheChainAndTakesTheBandAway)
{
    const ChainCase& chain = GetParam();
    Draw(chain.item);
    const BoardPicture before = Picture();
    Click(kA);
    Move(kC);
    EXPECT_GT(Changed(before), 0);
    Click(kBesideTheView);
    EXPECT_EQ(Status(), chain.firstPrompt);
    EXPECT_EQ(Changed(before), 0);
    EXPECT_EQ(BoardObjectCount(), 0);
    Cancel();
    EXPECT_EQ(Status(), kReady);
    EXPECT_EQ(SavedBoard(), BoardFile());
}

INSTANTIATE_TEST_SUITE_P(Draw, DrawChain, testing::Values(kLine, kTrace),
                         [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST_F(DrawCommandTest, EachTraceTakesTheTraceWidthOfWhenItWasMade)
{
    Setup("~Trace", "Set Trace Width", {"20"});
    Draw("~Trace");
    Click(kA);
    Click(kB);
    Click(kC);
    Cancel();
    Cancel();
    Setup("~Trace", "Set Trace Width", {"40"});
    Draw("~Trace");
    Click(kC);
    Click(kD);
    Cancel();
    Cancel();
    EXPECT_EQ(SavedBoard(), BoardFile({TraceRecord(kC, kD, 40), TraceRecord(kB, kC, 20), TraceRecord(kA, kB, 20)}));
}

// The band follows the mouse into another board window and back, each time leaving the
// window it left as it was; the right button then takes it away.
TEST_F(DrawCommandTest, TheBandMovesWithTheMouseFromOneWindowToAnother)
{
    program.ChooseMenu(" ~Window ", "~Create");
    ASSERT_EQ(program.BoardWindows().size(), 2u);
    BoardWindow& left = Window(1);
    BoardWindow& right = Window(0);
    DragBy(right, program.Screen().Width() - 1 - right.Frame().right, 0);
    DragBy(left, -left.Frame().left, 0);  // to the front, and its view current
    ASSERT_FALSE(left.Frame().Overlaps(right.Frame()));
    ASSERT_EQ(program.View(), &left.View());
    const BoardPicture leftBefore = PictureOf(program, left);
    const BoardPicture rightBefore = PictureOf(program, right);

    Draw("~Line");
    Click(kA);
    Move(kC);
    EXPECT_GT(ChangedPixels(program, leftBefore, left), 0);
    Move({4600, 2000});  // beyond the left view's right edge: into the right window
    ASSERT_EQ(program.View(), &right.View());
    EXPECT_EQ(ChangedPixels(program, leftBefore, left), 0);
    EXPECT_GT(ChangedPixels(program, rightBefore, right), 0);
    program.Screen().SavePng(testing::TempDir() + "draw-band-in-second-window.png");
    Move({-600, 2000});  // beyond the right view's left edge: back into the left window
    ASSERT_EQ(program.View(), &left.View());
    EXPECT_EQ(ChangedPixels(program, rightBefore, right), 0);
    EXPECT_GT(ChangedPixels(program, leftBefore, left), 0);

    Cancel(kC);
    EXPECT_EQ(ChangedPixels(program, leftBefore, left), 0);
    EXPECT_EQ(ChangedPixels(program, rightBefore, right), 0);
    Cancel(kC);
    EXPECT_EQ(Status(), kReady);
    EXPECT_EQ(SavedBoard(), BoardFile());
}

// --- Pin and Hole -------------------------------------------------------------------------------

struct PinCase {
    const char* name;
    const char* item;
    const char* prompt;
    int outer, second, inner;  // with the setup's outer 80 and inner 30 (second 60 as at start)
};

void PrintTo(const PinCase& pin, std::ostream* out)
{
    *out << pin.name;
}

class DrawPin : public DrawCommandTest, public testing::WithParamInterface<PinCase> {};

TEST_P(DrawPin, EveryPressPlacesOneUntilTheRightButton)
{
    const PinCase& pin = GetParam();
    Setup("~Pin", "Set Pin Diameters", {"80", "30"});
    Draw(pin.item);
    EXPECT_EQ(Status(), pin.prompt);
    Click(kA);
    EXPECT_EQ(BoardObjectCount(), 1);
    EXPECT_EQ(Status(), pin.prompt);
    Click(kB, kit::kMiddleButton);
    EXPECT_EQ(BoardObjectCount(), 2);
    Cancel();
    EXPECT_EQ(Status(), kReady);
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(SavedBoard(), BoardFile({PinRecord(kB, pin.outer, pin.second, pin.inner),
                                       PinRecord(kA, pin.outer, pin.second, pin.inner)}));
}

INSTANTIATE_TEST_SUITE_P(Draw, DrawPin,
                         testing::Values(PinCase{"Pin", "~Pin", " PIN - Enter center coordinate: ", 80, 60, 30},
                                         PinCase{"Hole", "~Hole", " HOLE - Enter center coordinate: ", 30, 30, 30}),
                         [](const testing::TestParamInfo<PinCase>& info) { return info.param.name; });

// --- Text ---------------------------------------------------------------------------------------

using DrawTextCommand = DrawCommandTest;

TEST_F(DrawTextCommand, CancelEndsTheCommandButKeepsTheChosenSizeAndDirection)
{
    Draw("T~ext");
    EXPECT_EQ(Status(), " Text - Enter text coordinate: ");
    Click(kA);
    ASSERT_NE(program.WindowTitled("Text"), nullptr);
    FillTextDialog("AB", "250", 1);
    program.ClickButton("Cancel");
    EXPECT_EQ(program.WindowTitled("Text"), nullptr);
    EXPECT_EQ(Status(), kReady);
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(BoardObjectCount(), 0);
    EXPECT_EQ(settings.textSize, 250);
    EXPECT_EQ(settings.textDirection, 1);

    Draw("T~ext");
    Click(kB);
    program.Type("CD");
    program.ClickButton("OK");
    EXPECT_EQ(BoardObjectCount(), 1);
    EXPECT_EQ(Status(), " Text - Enter text coordinate: ");
    Cancel();
    EXPECT_EQ(Status(), kReady);
    EXPECT_EQ(SavedBoard(), BoardFile({TextRecord(kB, 250, 1, "CD")}));
}

TEST_F(DrawTextCommand, AnEmptyStringIsRefusedAndTheNextPositionAskedFor)
{
    Draw("T~ext");
    Click(kA);
    program.ClickButton("OK");
    EXPECT_EQ(ErrorMessage(), " No Text Placed. ");
    program.ClickButton("OK");
    EXPECT_EQ(program.Front(), &Window());
    EXPECT_EQ(Status(), " Text - Enter text coordinate: ");
    EXPECT_EQ(BoardObjectCount(), 0);
    Click(kB);
    program.Type("R1");
    program.ClickButton("OK");
    Click(kC);
    program.Type("R2");
    program.ClickButton("OK");
    Cancel();
    EXPECT_EQ(Status(), kReady);
    EXPECT_EQ(SavedBoard(), BoardFile({TextRecord(kC, 100, 0, "R2"), TextRecord(kB, 100, 0, "R1")}));
}

// The Layer Menu always shows the current layer, so the view's own layers are set here to
// hide it, as nothing the user can do would.
TEST_F(DrawTextCommand, ATextOnAHiddenLayerIsOnTheBoardButNotDrawn)
{
    BoardPicture before = Picture();
    Draw("T~ext");
    Click(kA);
    program.Type("SEEN");
    program.ClickButton("OK");
    Cancel();
    EXPECT_GT(Changed(before), 0);

    Window().View().visibleLayers &= ~(1u << 3);
    program.ChooseWindowMenu(Window(), "~Redraw");
    before = Picture();
    Draw("T~ext");
    Click(kB);
    program.Type("HIDDEN");
    program.ClickButton("OK");
    Cancel();
    EXPECT_EQ(BoardObjectCount(), 2);
    EXPECT_EQ(Changed(before), 0);
    EXPECT_EQ(SavedBoard(), BoardFile({TextRecord(kB, 100, 0, "HIDDEN"), TextRecord(kA, 100, 0, "SEEN")}));
}

TEST_F(DrawTextCommand, TheDesktopClosedWhileTheDialogIsOpenPlacesNothing)
{
    Draw("T~ext");
    Click(kA);
    program.Type("LOST");
    program.CloseHostWindow();
    EXPECT_EQ(Question(), kSaveQuestion);
    EXPECT_EQ(program.WindowTitled("Text"), nullptr);
    EXPECT_EQ(Status(), kReady);
    program.ClickButton("NO");
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(BoardText(), BoardFile());
}

// --- Ended from outside ---------------------------------------------------------------------------

// A command that has made one object and waits for the next point (Line and Trace with their
// band showing).
struct WaitingCommand {
    const char* name;
    const char* item;
    void (*makeOne)(DrawCommandTest&);
    std::string made;
    bool bandShows;
};

void PrintTo(const WaitingCommand& command, std::ostream* out)
{
    *out << command.name;
}

enum class Interruption { DrawPinByKeys, WindowCreate, DesktopClose };

std::string NameOf(Interruption interruption)
{
    switch (interruption) {
    case Interruption::DrawPinByKeys: return "DrawPinByKeys";
    case Interruption::WindowCreate: return "WindowCreate";
    case Interruption::DesktopClose: return "DesktopClose";
    }
    return "";
}

void MakeSegment(DrawCommandTest& test)
{
    test.Click(kA);
    test.Click(kB);
}

void PlacePin(DrawCommandTest& test)
{
    test.Click(kA);
}

void PlaceText(DrawCommandTest& test)
{
    test.Click(kA);
    test.program.Type("T1");
    test.program.ClickButton("OK");
}

const WaitingCommand kWaiting[] = {
    {"Line", "~Line", MakeSegment, VectorRecord(kA, kB), true},
    {"Trace", "~Trace", MakeSegment, TraceRecord(kA, kB, 12), true},
    {"Pin", "~Pin", PlacePin, PinRecord(kA, 60, 60, 30), false},
    {"Hole", "~Hole", PlacePin, PinRecord(kA, 30, 30, 30), false},
    {"Text", "T~ext", PlaceText, TextRecord(kA, 100, 0, "T1"), false},
};

class DrawInterrupted : public DrawCommandTest,
                        public testing::WithParamInterface<std::tuple<WaitingCommand, Interruption>> {};

TEST_P(DrawInterrupted, EndsKeepingWhatWasMadeAndLeavesNoBand)
{
    const auto& [command, interruption] = GetParam();
    Draw(command.item);
    command.makeOne(*this);
    ASSERT_EQ(BoardObjectCount(), 1);
    const BoardPicture before = Picture();
    Move(kC);
    EXPECT_EQ(Changed(before) > 0, command.bandShows);

    switch (interruption) {
    case Interruption::DrawPinByKeys:
        program.AltKey('d');
        program.Type("p");
        EXPECT_EQ(Status(), " PIN - Enter center coordinate: ");
        EXPECT_EQ(Changed(before), 0);
        Cancel();
        EXPECT_FALSE(CommandRunning());
        EXPECT_EQ(SavedBoard(), BoardFile({command.made}));
        break;
    case Interruption::WindowCreate:
        // The press that opens the menu lies beside the view: it ends a chain, and the band
        // with it, before the item is chosen. The new window then covers the old one.
        program.ChooseMenu(" ~Window ", "~Create");
        ASSERT_EQ(program.BoardWindows().size(), 2u);
        EXPECT_FALSE(CommandRunning());
        EXPECT_EQ(Window(1).View().statusText, kReady);
        EXPECT_EQ(SavedBoard(), BoardFile({command.made}));
        break;
    case Interruption::DesktopClose:
        program.CloseHostWindow();
        EXPECT_EQ(Question(), kSaveQuestion);
        EXPECT_EQ(Status(), kReady);
        EXPECT_EQ(Changed(before), 0);  // where the question leaves the view to be seen
        program.ClickButton("NO");
        EXPECT_EQ(program.Finish(), 0);
        EXPECT_EQ(BoardText(), BoardFile({command.made}));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Draw, DrawInterrupted,
                         testing::Combine(testing::ValuesIn(kWaiting),
                                          testing::Values(Interruption::DrawPinByKeys, Interruption::WindowCreate,
                                                          Interruption::DesktopClose)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "By" + NameOf(std::get<1>(info.param));
                         });

}  // namespace
