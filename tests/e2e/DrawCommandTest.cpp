// The Draw menu driven headless: chains of lines and traces with their rubber band, pins
// and holes, texts with their dialog, and every command ended from outside (another item,
// the desktop window's close) leaving the board and the screen as they should be. Each
// scenario ends by comparing the board file written with the exact text expected.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "kit/Keys.h"
#include "kit/Palette.h"
#include "settings/Settings.h"
#include "tests/e2e/DrawSession.h"
#include "view/CommandRunner.h"

namespace {

using namespace draw_test;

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

// Nothing shows of a segment on a hidden layer, so nothing may stay of its band either.
TEST_P(DrawChain, ASegmentOnAHiddenLayerLeavesNothingOnTheScreen)
{
    const ChainCase& chain = GetParam();
    HideCurrentLayer();
    const BoardPicture before = Picture();
    Draw(chain.item);
    Click(kA);
    Move(kB);
    EXPECT_GT(Changed(before), 0);
    Click(kB);
    EXPECT_EQ(BoardObjectCount(), 1);
    EXPECT_EQ(Changed(before), 0);
    Cancel();
    Cancel();
    EXPECT_EQ(SavedBoard(), BoardFile({chain.segment(kA, kB)}));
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

// A trace 200 wide and 100 long shows as its solid figure: at the default scale its half
// width is 7 pixels and its length 7 or 8, so a brush of the band's outline alone would
// leave a hole around its middle. No pixel up to 5 pixels from the middle shows the black
// background (white grid dots may lie on it).
TEST_F(DrawCommandTest, ATraceShorterThanItsWidthShowsSolid)
{
    Setup("~Trace", "Set Trace Width", {"200"});
    Draw("~Trace");
    Click({2000, 2000});
    Click({2100, 2000});
    Cancel();
    Cancel();
    ASSERT_EQ(SavedBoard(), BoardFile({TraceRecord({2000, 2000}, {2100, 2000}, 200)}));
    const kit::Point middle = program.PixelOf(2050, 2000);
    EXPECT_EQ(program.Pixel(middle.x, middle.y), kit::LightBlue);  // layer 3
    int holes = 0;
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -5; dx <= 5; ++dx) {
            if (dx * dx + dy * dy <= 25) holes += program.Pixel(middle.x + dx, middle.y + dy) == kit::Black;
        }
    }
    EXPECT_EQ(holes, 0);
}

// The band follows the mouse into another board window and back, each time leaving the
// window it left as it was. The right button in the window behind brings it to the front,
// which paints it anew: the band is gone from both.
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
    const Point intoRight{4600, 2000};  // beyond the left view's right edge
    const Point intoLeft{-600, 2000};   // beyond the right view's left edge

    Draw("~Line");
    Click(kA);
    Move(kC);
    EXPECT_GT(ChangedPixels(program, leftBefore, left), 0);
    Move(intoRight);
    ASSERT_EQ(program.View(), &right.View());
    EXPECT_EQ(ChangedPixels(program, leftBefore, left), 0);
    EXPECT_GT(ChangedPixels(program, rightBefore, right), 0);
    program.Screen().SavePng(testing::TempDir() + "draw-band-in-second-window.png");
    Move(intoLeft);
    ASSERT_EQ(program.View(), &left.View());
    EXPECT_EQ(ChangedPixels(program, rightBefore, right), 0);
    EXPECT_GT(ChangedPixels(program, leftBefore, left), 0);
    Move(intoRight);

    Cancel(kC);
    EXPECT_EQ(program.Front(), &right);
    EXPECT_EQ(ChangedPixels(program, leftBefore, left), 0);
    EXPECT_EQ(ChangedPixels(program, rightBefore, right), 0);
    Cancel(kC);
    EXPECT_EQ(Status(), kReady);
    EXPECT_EQ(SavedBoard(), BoardFile());
}

// A menu opened over the band and closed again repaints the view under it: the band is
// drawn there again, so that it shows whole and goes whole when the chain ends.
TEST_F(DrawCommandTest, TheBandStaysWholeUnderAMenuOpenedAndClosedOverIt)
{
    Maximize(Window());
    const BoardPicture before = PictureOf(program, Window());
    program.AltKey('d');
    const kit::Point underTheMenu = program.WhereItemIs("~Hole");
    program.Key(kit::keys::kEscape);

    Draw("~Line");
    Click(kA);
    program.MoveMouse(underTheMenu.x, underTheMenu.y);
    const BoardPicture withBand = PictureOf(program, Window());
    program.AltKey('d');
    program.Key(kit::keys::kEscape);
    EXPECT_EQ(ChangedPixels(program, withBand, Window()), 0);
    Cancel();
    EXPECT_EQ(ChangedPixels(program, before, Window()), 0);
    Cancel();
    EXPECT_EQ(Status(), kReady);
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

// With the window maximised, the Draw menu lies over the view: the press
// that chooses an item there ends the waiting command and places nothing.
TEST_F(DrawCommandTest, ThePressThatChoosesAMenuItemOverTheViewPlacesNothing)
{
    Maximize(Window());
    program.AltKey('d');
    program.Type("p");
    Click(kA);
    program.AltKey('d');
    ASSERT_TRUE(Window().View().ViewRegion().Contains(program.WhereItemIs("T~ext")));
    program.ChooseItem("T~ext");
    EXPECT_EQ(Status(), " Text - Enter text coordinate: ");
    EXPECT_EQ(BoardObjectCount(), 1);
    Cancel();
    program.AltKey('f');
    program.Type("s");
    program.Type("OUT.PCB");
    program.Key(kit::keys::kEnter);
    EXPECT_EQ(program.ReadFile("OUT.PCB"), BoardFile({PinRecord(kA, 60, 60, 30)}));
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

TEST_F(DrawTextCommand, ATextOnAHiddenLayerIsOnTheBoardButNotDrawn)
{
    BoardPicture before = Picture();
    Draw("T~ext");
    Click(kA);
    program.Type("SEEN");
    program.ClickButton("OK");
    Cancel();
    EXPECT_GT(Changed(before), 0);

    HideCurrentLayer();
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
