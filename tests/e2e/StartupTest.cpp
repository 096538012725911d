// The editor from start to end, driven headless: what the user sees at start, with and
// without a board named on the command line, and what the program leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/Program.h"
#include "dialogs/FileDialog.h"
#include "kit/ListWindow.h"
#include "kit/Keys.h"
#include "kit/Menu.h"
#include "kit/Palette.h"
#include "kit/Prompt.h"
#include "model/ObjectList.h"
#include "settings/Settings.h"
#include "tests/support/NamedAction.h"
#include "tests/support/OddFiles.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/Subprocess.h"
#include "view/PositionWindow.h"

namespace {

// The intro's title. The board window carries it too, so a test tells whether the intro box is up
// by comparing `WindowTitled` against the board window, as the command-line test does.
const char* const kIntroTitle = " - Veldrin V2.7 Intro - ";
// The example board from the `VELDRIN_TEST_FIXTURES` directory. Tests copy it into the run's
// working directory, and they expect four board objects from it.
const std::string kExampleBoard = std::string(VELDRIN_TEST_FIXTURES) + "/boards/example.pcb";

// The configuration file written when nothing was stored: for a directory D, the lines are D, D,
// 12, 60, 60, 100 and 100, each ending in CR LF.
std::string DefaultConfiguration(const std::filesystem::path& directory)
{
    return directory.string() + "\r\n" + directory.string() + "\r\n12\r\n60\r\n60\r\n100\r\n100\r\n";
}

// The text of the first prompt in a window (the message of an error or question).
std::string MessageOf(const kit::Window* window)
{
    // A missing window yields a readable placeholder rather than a crash, so a failing `EXPECT_EQ`
    // shows what was there instead.
    if (!window) return "(no window)";
    // Objects are scanned in their stored order, and anything that is not a `Prompt`, such as a
    // button, is skipped.
    for (const auto& object : window->Objects()) {
        if (auto* prompt = dynamic_cast<const kit::Prompt*>(object.get())) return prompt->Text();
    }
    return "(no message)";
}

TEST(Startup, WithoutABoardShowsTheIntroOverTheBoardWindowAndTheMenuBar)
{
    ProgramDriver program;
    // Windows are listed from the front: the intro, Position, the board window, then the menu bar.
    const std::vector<kit::Window*> windows = program.Windows();
    ASSERT_EQ(windows.size(), 4u);
    EXPECT_EQ(windows[0]->Title(), kIntroTitle);
    EXPECT_TRUE(windows[0]->HasFlag(kit::kModal));
    // The screen counts in 8-by-14-pixel cells, so the intro spans columns 19 to 60 and rows 12 to
    // 21.
    EXPECT_EQ(windows[0]->Frame(), kit::Rect::FromSize(19 * 8, 12 * 14, 42 * 8, 10 * 14));  // the middle
    EXPECT_EQ(windows[1]->Title(), "Position");  // in front of the board window
    ASSERT_EQ(program.BoardWindows().size(), 1u);
    EXPECT_EQ(windows[2], program.BoardWindows()[0]);
    EXPECT_EQ(windows[2]->Frame(), kit::Rect::FromSize(7 * 8, 7 * 14, 40 * 8, 20 * 14));
    // Before any board is loaded, the board window is titled like the intro.
    EXPECT_EQ(windows[2]->Title(), kIntroTitle);

    auto* bar = dynamic_cast<kit::MenuBar*>(windows[3]);
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> menus;
    // The menu texts include their padding spaces and the `~` that marks the hot letter.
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
    // The frame's bottom is inclusive, so the window's last row is pixel row 479.
    EXPECT_EQ(position->Frame().bottom, 479);
    // Before the pointer moves, both coordinates show as zero in two five-digit fields.
    EXPECT_EQ(static_cast<PositionWindow*>(position)->Text(), "00000,00000");
}

using Closing = NamedAction<ProgramDriver>;

// Each parameter is one named way of closing the intro, and the test is the same for all of them.
class IntroCloses : public testing::TestWithParam<Closing> {};

TEST_P(IntroCloses, AndTheBoardWindowSaysReady)
{
    ProgramDriver program;
    GetParam().act(program);
    // Once the intro is gone, Position is the front window and the program keeps running.
    EXPECT_EQ(program.WindowTitled("Position"), program.Front());
    EXPECT_FALSE(program.Finished());
    EXPECT_EQ(program.StatusText(), " Ready.");
    ASSERT_NE(program.View(), nullptr);
    // `View()` must be the view of the single board window.
    EXPECT_EQ(program.View(), &program.BoardWindows()[0]->View());
    // A grid dot of the empty board, white on black.
    const kit::Point dot = program.PixelOf(1000, 1000);
    EXPECT_EQ(program.Pixel(dot.x, dot.y), kit::White);
    EXPECT_EQ(program.Pixel(dot.x + 1, dot.y), kit::Black);
}

// `ActionName` names each instance after its action, giving `Startup/IntroCloses/Enter` and so on.
INSTANTIATE_TEST_SUITE_P(
    Startup, IntroCloses,
    testing::Values(Closing{"Enter", [](ProgramDriver& p) { p.Key(kit::keys::kEnter); }},
                    Closing{"KeypadEnter", [](ProgramDriver& p) { p.Key(kit::keys::kKeypadEnter); }},
                    Closing{"OkButton", [](ProgramDriver& p) { p.ClickButton("OK"); }}),
    ActionName<ProgramDriver>);

TEST(Startup, ABoardNamedOnTheCommandLineIsShownWithoutTheIntro)
{
    // The callback fills the working directory before the program starts, so the relative path
    // named on the command line exists by then.
    ProgramDriver program({"boards/demo/EXAMPLE.PCB"}, [](const std::filesystem::path& directory) {
        WriteWholeFile(directory / "boards/demo/EXAMPLE.PCB", ReadWholeFile(kExampleBoard));
    });
    EXPECT_EQ(program.WindowTitled(kIntroTitle), program.BoardWindows()[0]);  // no intro box
    EXPECT_EQ(program.Front()->Title(), "Position");
    // The directory part of the argument, trailing slash included, becomes the PCB directory.
    EXPECT_EQ(settings.pcbDirectory, "boards/demo/");
    EXPECT_EQ(BoardObjectCount(), 4);
    EXPECT_EQ(program.StatusText(), " Ready.");
    // The trace on layer 1 from (500, 500) to (900, 500) is drawn in its layer's colour.
    const kit::Point middle = program.PixelOf(750, 500);
    // The fixture's trace lies on layer 1, drawn in blue.
    EXPECT_EQ(program.Pixel(middle.x, middle.y), kit::Blue);
}

TEST(Startup, OnlyTheLastBoardIsLoadedAndABareNameEmptiesTheBoardDirectory)
{
    // The first name points at a directory that does not exist. No error box follows, so only the
    // last name is opened.
    ProgramDriver program({"missing/FIRST.PCB", "EXAMPLE.PCB"}, [](const std::filesystem::path& directory) {
        WriteWholeFile(directory / "EXAMPLE.PCB", ReadWholeFile(kExampleBoard));
    });
    EXPECT_EQ(program.Front()->Title(), "Position");  // no error box
    // A name with no directory part leaves the PCB directory empty rather than keeping the working
    // directory.
    EXPECT_EQ(settings.pcbDirectory, "");
    EXPECT_EQ(BoardObjectCount(), 4);
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    // The empty directory is written as an empty first line, not replaced by a default.
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG").substr(0, 2), "\r\n");  // the empty directory is kept
}

TEST(Startup, ABoardThatCannotBeOpenedGivesTwoMessagesAndAnEmptyBoard)
{
    // Nothing is written into the working directory, so the named board cannot be found.
    ProgramDriver program({"nowhere/GONE.PCB"});
    EXPECT_EQ(program.Front()->Title(), " - ERROR - ");
    // The two messages come in order, and each needs its own dismissal, by the OK button or by
    // Enter.
    EXPECT_EQ(MessageOf(program.Front()), "Error openning file.");
    program.ClickButton("OK");
    EXPECT_EQ(MessageOf(program.Front()), "Error loading file.");
    program.Key(kit::keys::kEnter);
    EXPECT_EQ(program.Front()->Title(), "Position");
    EXPECT_EQ(BoardObjectCount(), 0);
    // The directory is taken from the argument even though loading failed.
    EXPECT_EQ(settings.pcbDirectory, "nowhere/");
    EXPECT_EQ(program.StatusText(), " Ready.");
}

TEST(Startup, ClosingTheDesktopWindowEndsWithStatusZeroAndWritesTheSettings)
{
    ProgramDriver program;
    // The intro is closed first, so this tests the ordinary end of a run.
    program.Key(kit::keys::kEnter);
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG"), DefaultConfiguration(program.WorkingDirectory()));
}

TEST(Startup, ClosingTheDesktopWindowWhileTheIntroIsOpenStillEnds)
{
    ProgramDriver program;
    // Quitting works even with the modal intro still in front.
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_TRUE(program.FileExists("VELDRIN.CFG"));
}

TEST(Startup, ReadsTheConfigurationAndWritesItBack)
{
    // Seven CR LF lines. The same bytes must come back at the end of the run unchanged.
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
    // LF-only endings and mode 0444. The comparison at the end shows the file is neither read nor
    // rewritten.
    const std::string stored = "/boards\n/parts\n20\n80\n70\n50\n25\n";
    ProgramDriver program({}, [&](const std::filesystem::path& directory) {
        WriteWholeFile(directory / "VELDRIN.CFG", stored);
        chmod((directory / "VELDRIN.CFG").c_str(), 0444);
    });
    EXPECT_EQ(settings.traceWidth, 12);  // not read: the file could not be opened for update
    // With no readable configuration, the PCB directory falls back to the working directory.
    EXPECT_EQ(settings.pcbDirectory, program.WorkingDirectory().string());
    program.Key(kit::keys::kEnter);
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG"), stored);
}

// A working directory longer than 255 characters is kept whole: in both directories, in
// the file window and in the configuration file, which the next start reads back.
TEST(Startup, AWorkingDirectoryOfAnyLengthIsKeptWhole)
{
    const std::filesystem::path base = MakeTemporaryDirectory();
    std::filesystem::path deep = base;
    while (deep.string().size() <= 300) deep /= "a directory with a long name";
    WriteWholeFile(deep / "DEEP.PCB", "QUIT\n");
    const std::filesystem::path previous = std::filesystem::current_path();
    // The process's own current directory changes, so it is restored before the temporary tree is
    // removed.
    std::filesystem::current_path(deep);
    // The second run reads back the file the first run wrote, which checks that the long path
    // survives the round trip.
    for (int run = 1; run <= 2; ++run) {
        // The program runs from `RunVeldrin` with no arguments besides its name, so no board is
        // loaded.
        DrivenSession program([](kit::HeadlessBackend& backend) { return RunVeldrin({"veldrin"}, backend); });
        program.Key(kit::keys::kEnter);  // the intro
        EXPECT_EQ(settings.pcbDirectory, deep.string()) << "run " << run;
        EXPECT_EQ(settings.componentDirectory, deep.string()) << "run " << run;
        program.ChooseMenu(" ~File ", "~Load PCB");
        const auto* dialog = dynamic_cast<const FileDialog*>(program.Front());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Directory(), deep.string());
        // The file list of the deep directory starts with the board written above.
        EXPECT_EQ(dialog->FileList().Item(0)->Text(), "DEEP.PCB");
        // Escape leaves the file dialog before quitting.
        program.Key(kit::keys::kEscape);
        program.QuitByDesktopWindow();
        EXPECT_EQ(program.Finish(), 0);
        EXPECT_EQ(ReadWholeFile(deep / "VELDRIN.CFG"), DefaultConfiguration(deep));
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(base);
}

// Opening a FIFO waits for a writer: the configuration file is read and written only when
// it is a regular file.
TEST(Startup, AConfigurationFileThatIsAFifoIsLeftAlone)
{
    // Declared outside the scope so that it outlives the program, letting `WasOpened` be checked
    // after the run has ended.
    std::unique_ptr<OddFile> fifo;
    {
        ProgramDriver program({}, [&](const std::filesystem::path& directory) {
            fifo = std::make_unique<OddFile>(OddKind::Fifo, directory / "VELDRIN.CFG");
        });
        // The FIFO is not read, so the settings take the working-directory defaults.
        EXPECT_EQ(settings.pcbDirectory, program.WorkingDirectory().string());
        program.Key(kit::keys::kEnter);
        program.QuitByDesktopWindow();
        EXPECT_EQ(program.Finish(), 0);
    }
    EXPECT_FALSE(fifo->WasOpened());
}

TEST(Startup, WithoutADisplaySaysSoAndEndsWithStatusOne)
{
    testing::internal::CaptureStdout();
    DrivenSession session([](kit::HeadlessBackend& backend) {
        // Having no display makes the program give up before any window is made.
        backend.SetDisplayAvailable(false);
        return RunVeldrin({"veldrin"}, backend);
    });
    const int status = session.Finish();
    // The message goes to standard output, captured here, and the exit status is 1, not the 0 of a
    // normal end.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unable to enter graphics.\n");
    EXPECT_EQ(status, 1);
}

}  // namespace
