// The editor from start to end, driven headless: what the user sees at start, with and
// without a board named on the command line, and what the program leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "app/Program.h"
#include "kit/Keys.h"
#include "kit/Menu.h"
#include "kit/Palette.h"
#include "kit/Prompt.h"
#include "model/ObjectList.h"
#include "settings/Settings.h"
#include "tests/support/NamedAction.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/Subprocess.h"
#include "view/PositionWindow.h"

namespace {

const char* const kIntroTitle = " - Veldrin V2.7 Intro - ";
const std::string kExampleBoard = std::string(VELDRIN_TEST_FIXTURES) + "/boards/example.pcb";

std::string DefaultConfiguration(const std::filesystem::path& directory)
{
    return directory.string() + "\r\n" + directory.string() + "\r\n12\r\n60\r\n60\r\n100\r\n100\r\n";
}

// The text of the first prompt in a window (the message of an error or question).
std::string MessageOf(const kit::Window* window)
{
    if (!window) return "(no window)";
    for (const auto& object : window->Objects()) {
        if (auto* prompt = dynamic_cast<const kit::Prompt*>(object.get())) return prompt->Text();
    }
    return "(no message)";
}

TEST(Startup, WithoutABoardShowsTheIntroOverTheBoardWindowAndTheMenuBar)
{
    ProgramDriver program;
    const std::vector<kit::Window*> windows = program.Windows();
    ASSERT_EQ(windows.size(), 4u);
    EXPECT_EQ(windows[0]->Title(), kIntroTitle);
    EXPECT_TRUE(windows[0]->HasFlag(kit::kModal));
    EXPECT_EQ(windows[0]->Frame(), kit::Rect::FromSize(19 * 8, 12 * 14, 42 * 8, 10 * 14));  // the middle
    EXPECT_EQ(windows[1]->Title(), "Position");  // in front of the board window
    ASSERT_EQ(program.BoardWindows().size(), 1u);
    EXPECT_EQ(windows[2], program.BoardWindows()[0]);
    EXPECT_EQ(windows[2]->Frame(), kit::Rect::FromSize(7 * 8, 7 * 14, 40 * 8, 20 * 14));
    EXPECT_EQ(windows[2]->Title(), kIntroTitle);

    auto* bar = dynamic_cast<kit::MenuBar*>(windows[3]);
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> menus;
    for (int i = 0; i < bar->MenuCount(); ++i) menus.push_back(bar->MenuText(i));
    EXPECT_EQ(menus, (std::vector<std::string>{" ~File ", " ~Draw ", " ~Edit ", " ~Window ", " ~Component ",
                                               " ~Setup ", " ~Help "}));
    EXPECT_EQ(bar->Frame().top, 0);
}

TEST(Startup, ThePositionWindowSitsInTheBottomLeftCorner)
{
    ProgramDriver program;
    kit::Window* position = program.WindowTitled("Position");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->Frame().left, 0);
    EXPECT_EQ(position->Frame().bottom, 479);
    EXPECT_EQ(static_cast<PositionWindow*>(position)->Text(), "00000,00000");
}

using Closing = NamedAction<ProgramDriver>;

class IntroCloses : public testing::TestWithParam<Closing> {};

TEST_P(IntroCloses, AndTheBoardWindowSaysReady)
{
    ProgramDriver program;
    GetParam().act(program);
    EXPECT_EQ(program.WindowTitled("Position"), program.Front());
    EXPECT_FALSE(program.Finished());
    EXPECT_EQ(program.StatusText(), " Ready.");
    ASSERT_NE(program.View(), nullptr);
    EXPECT_EQ(program.View(), &program.BoardWindows()[0]->View());
    // A grid dot of the empty board, white on black.
    const kit::Point dot = program.PixelOf(1000, 1000);
    EXPECT_EQ(program.Pixel(dot.x, dot.y), kit::White);
    EXPECT_EQ(program.Pixel(dot.x + 1, dot.y), kit::Black);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, IntroCloses,
    testing::Values(Closing{"Enter", [](ProgramDriver& p) { p.Key(kit::keys::kEnter); }},
                    Closing{"KeypadEnter", [](ProgramDriver& p) { p.Key(kit::keys::kKeypadEnter); }},
                    Closing{"OkButton", [](ProgramDriver& p) { p.ClickButton("OK"); }}),
    ActionName<ProgramDriver>);

TEST(Startup, ABoardNamedOnTheCommandLineIsShownWithoutTheIntro)
{
    ProgramDriver program({"boards/demo/EXAMPLE.PCB"}, [](const std::filesystem::path& directory) {
        WriteWholeFile(directory / "boards/demo/EXAMPLE.PCB", ReadWholeFile(kExampleBoard));
    });
    EXPECT_EQ(program.WindowTitled(kIntroTitle), program.BoardWindows()[0]);  // no intro box
    EXPECT_EQ(program.Front()->Title(), "Position");
    EXPECT_EQ(settings.pcbDirectory, "boards/demo/");
    EXPECT_EQ(BoardObjectCount(), 4);
    EXPECT_EQ(program.StatusText(), " Ready.");
    // The trace on layer 1 from (500, 500) to (900, 500) is drawn in its layer's colour.
    const kit::Point middle = program.PixelOf(750, 500);
    EXPECT_EQ(program.Pixel(middle.x, middle.y), kit::Blue);
}

TEST(Startup, OnlyTheLastBoardIsLoadedAndABareNameEmptiesTheBoardDirectory)
{
    ProgramDriver program({"missing/FIRST.PCB", "EXAMPLE.PCB"}, [](const std::filesystem::path& directory) {
        WriteWholeFile(directory / "EXAMPLE.PCB", ReadWholeFile(kExampleBoard));
    });
    EXPECT_EQ(program.Front()->Title(), "Position");  // no error box
    EXPECT_EQ(settings.pcbDirectory, "");
    EXPECT_EQ(BoardObjectCount(), 4);
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG").substr(0, 2), "\r\n");  // the empty directory is kept
}

TEST(Startup, ABoardThatCannotBeOpenedGivesTwoMessagesAndAnEmptyBoard)
{
    ProgramDriver program({"nowhere/GONE.PCB"});
    EXPECT_EQ(program.Front()->Title(), " - ERROR - ");
    EXPECT_EQ(MessageOf(program.Front()), "Error openning file.");
    program.ClickButton("OK");
    EXPECT_EQ(MessageOf(program.Front()), "Error loading file.");
    program.Key(kit::keys::kEnter);
    EXPECT_EQ(program.Front()->Title(), "Position");
    EXPECT_EQ(BoardObjectCount(), 0);
    EXPECT_EQ(settings.pcbDirectory, "nowhere/");
    EXPECT_EQ(program.StatusText(), " Ready.");
}

TEST(Startup, ClosingTheDesktopWindowEndsWithStatusZeroAndWritesTheSettings)
{
    ProgramDriver program;
    program.Key(kit::keys::kEnter);
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG"), DefaultConfiguration(program.WorkingDirectory()));
}

TEST(Startup, ClosingTheDesktopWindowWhileTheIntroIsOpenStillEnds)
{
    ProgramDriver program;
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_TRUE(program.FileExists("VELDRIN.CFG"));
}

TEST(Startup, ReadsTheConfigurationAndWritesItBack)
{
    const std::string stored = "/boards\r\n/parts\r\n20\r\n80\r\n70\r\n50\r\n25\r\n";
    ProgramDriver program({}, [&](const std::filesystem::path& directory) {
        WriteWholeFile(directory / "VELDRIN.CFG", stored);
    });
    EXPECT_EQ(settings.pcbDirectory, "/boards");
    EXPECT_EQ(settings.traceWidth, 20);
    EXPECT_EQ(settings.snap, 25);
    EXPECT_EQ(settings.pinInnerDiameter, 30);
    program.Key(kit::keys::kEnter);
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG"), stored);
}

TEST(Startup, LeavesAReadOnlyConfigurationAlone)
{
    const std::string stored = "/boards\n/parts\n20\n80\n70\n50\n25\n";
    ProgramDriver program({}, [&](const std::filesystem::path& directory) {
        WriteWholeFile(directory / "VELDRIN.CFG", stored);
        chmod((directory / "VELDRIN.CFG").c_str(), 0444);
    });
    EXPECT_EQ(settings.traceWidth, 12);  // not read: the file could not be opened for update
    EXPECT_EQ(settings.pcbDirectory, program.WorkingDirectory().string());
    program.Key(kit::keys::kEnter);
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG"), stored);
}

TEST(Startup, WithoutADisplaySaysSoAndEndsWithStatusOne)
{
    testing::internal::CaptureStdout();
    DrivenSession session([](kit::HeadlessBackend& backend) {
        backend.SetDisplayAvailable(false);
        return RunVeldrin({"veldrin"}, backend);
    });
    const int status = session.Finish();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unable to enter graphics.\n");
    EXPECT_EQ(status, 1);
}

}  // namespace
