// The editor as a user meets it: a separate process with an SDL window on an X server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "kit/Keys.h"
#include "kit/Palette.h"
#include "kit/Screen.h"
#include "settings/Settings.h"
#include "tests/realwindow/XSession.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/Subprocess.h"

namespace {

const std::string kEditor = std::string(VELDRIN_BINARY_DIR) + "/app/veldrin";
const std::filesystem::path kExampleBoard = std::filesystem::path(VELDRIN_TEST_FIXTURES) / "boards/example.pcb";

// The intro box: 42 x 10 cells in the middle of the 80 x 34 cell screen, title bar on top.
constexpr int kIntroLeft = 19 * 8;
constexpr int kIntroTop = 12 * 14;
constexpr int kIntroRight = kIntroLeft + 42 * 8 - 1;
constexpr int kIntroTitleRow = kIntroTop + 8;

// The window shows what the program draws a moment after it changes: look again until the
// pixel has the colour, or time is up.
EditorWindow::Picture WaitForColour(const EditorWindow& window, int x, int y, int colour)
{
    EditorWindow::Picture picture = window.Capture();
    for (int attempt = 0; attempt < 100 && picture.ColourAt(x, y) != colour; ++attempt) {
        usleep(100'000);
        picture = window.Capture();
    }
    return picture;
}

// The editor started in a real window on a private X server, in a directory of its own.
class EditorOnXServer : public testing::Test {
protected:
    void SetUp() override
    {
        if (!server.Running()) GTEST_SKIP() << "no Xvfb here";
        if (!ProgramOnPath("xdotool")) GTEST_SKIP() << "no xdotool here";
        directory = MakeTemporaryDirectory();
    }

    // Starts the editor with these arguments, in the test's directory, and finds its window.
    void StartEditor(const std::vector<std::string>& arguments = {})
    {
        editor = std::make_unique<EditorProcess>(kEditor, server.Name(), directory, arguments);
        if (const auto found = EditorWindow::Find(server, "Veldrin", 20)) window.emplace(*found);
        ASSERT_TRUE(window) << "the editor's window did not appear; it printed: " << editor->Output();
    }

    void TearDown() override
    {
        editor.reset();
        if (!directory.empty()) std::filesystem::remove_all(directory);
    }

    // Closes the desktop window as its window manager would and answers NO (Tab to the
    // button, Space) when asked whether to save; how the editor ended.
    ProcessResult QuitByDesktopWindow()
    {
        window->RequestClose();
        window->PressKey("Tab");
        window->PressKey("space");
        return editor->WaitForExit(20);
    }

    XServer server;
    std::filesystem::path directory;
    std::unique_ptr<EditorProcess> editor;
    std::optional<EditorWindow> window;
};

TEST_F(EditorOnXServer, IntroInTheMiddleClosesWithEnterAndTheDesktopCloseEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());

    EditorWindow::Picture picture = WaitForColour(*window, 320, kIntroTitleRow, kit::Blue);
    ASSERT_EQ(picture.width, 640 * picture.scale);
    EXPECT_EQ(picture.ColourAt(320, kIntroTitleRow), kit::Blue) << "title bar of the intro box";
    EXPECT_EQ(picture.ColourAt(kIntroRight + 4, 240), kit::Cyan) << "desktop right of the box";

    window->PressKey("Return");
    picture = WaitForColour(*window, kIntroRight - 20, kIntroTitleRow, kit::Cyan);
    EXPECT_EQ(picture.ColourAt(kIntroRight - 20, kIntroTitleRow), kit::Cyan) << "Enter closes the intro box";

    const ProcessResult result = QuitByDesktopWindow();
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    const std::string configuration = ReadWholeFile(directory / "VELDRIN.CFG");
    EXPECT_EQ(configuration, directory.string() + "\r\n" + directory.string() + "\r\n12\r\n60\r\n60\r\n100\r\n100\r\n");
}

// The configuration file without its two directory lines, which name each run's directory.
std::string SettingsLines(const std::string& configuration)
{
    std::string rest = configuration;
    for (int line = 0; line < 2; ++line) rest.erase(0, rest.find('\n') + 1);
    return rest;
}

// The same steps given to the editor in a real window and to a headless twin of it: keys
// for the Setup menu and the grid dialog, the mouse for Window > Create. The twin shows
// where the menus are and what each step must look like; the real window must look the
// same after every step, and end with the same settings when its desktop window closes.
TEST_F(EditorOnXServer, MenusByKeysAndMouseLookAsInTheHeadlessProgram)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ProgramDriver twin;
    ASSERT_EQ(WaitUntilShows(*window, twin.Screen()), 0) << "start-up with the intro";

    const auto both = [&](const std::string& keyName, const std::function<void()>& twinKey) {
        window->PressKey(keyName);
        twinKey();
        return WaitUntilShows(*window, twin.Screen());
    };
    EXPECT_EQ(both("Return", [&] { twin.Key(kit::keys::kEnter); }), 0) << "intro closed";
    // Typed after the old value, the grid is out of range: Enter brings the message, and
    // Enter again takes it away and ends the dialog with the grid as it was.
    EXPECT_EQ(both("alt+s", [&] { twin.AltKey('s'); }), 0) << "Setup menu open";
    EXPECT_EQ(both("g", [&] { twin.Type("g"); }), 0) << "Grid dialog open";
    ASSERT_NE(twin.WindowTitled("Set Grid & Snap"), nullptr);
    EXPECT_EQ(both("5", [&] { twin.Type("5"); }), 0);
    EXPECT_EQ(both("Return", [&] { twin.Key(kit::keys::kEnter); }), 0) << "range message";
    ASSERT_NE(twin.WindowTitled(" - ERROR - "), nullptr);
    EXPECT_EQ(both("Return", [&] { twin.Key(kit::keys::kEnter); }), 0) << "range message and dialog gone";
    ASSERT_EQ(twin.WindowTitled("Set Grid & Snap"), nullptr);
    EXPECT_EQ(settings.grid, 100);

    // Again, replacing the old value.
    EXPECT_EQ(both("alt+s", [&] { twin.AltKey('s'); }), 0);
    EXPECT_EQ(both("g", [&] { twin.Type("g"); }), 0);
    EXPECT_EQ(both("End", [&] { twin.Key(kit::keys::kEnd); }), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(both("BackSpace", [&] { twin.Key(kit::keys::kBackspace); }), 0);
    EXPECT_EQ(both("5", [&] { twin.Type("5"); }), 0);
    EXPECT_EQ(both("0", [&] { twin.Type("0"); }), 0);
    EXPECT_EQ(both("Return", [&] { twin.Key(kit::keys::kEnter); }), 0) << "Grid dialog closed";
    ASSERT_EQ(twin.WindowTitled("Set Grid & Snap"), nullptr);
    EXPECT_EQ(settings.grid, 50);

    const auto click = [&](kit::Point at) {
        window->ClickAt(at.x, at.y);
        twin.MoveMouse(at.x, at.y);
        twin.Click(at.x, at.y);
        return WaitUntilShows(*window, twin.Screen());
    };
    EXPECT_EQ(click(twin.WhereMenuIs(" ~Window ")), 0) << "Window menu open";
    EXPECT_EQ(click(twin.WhereItemIs("~Create")), 0) << "a second board window";
    EXPECT_EQ(twin.BoardWindows().size(), 2u);

    const ProcessResult result = QuitByDesktopWindow();
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    twin.QuitByDesktopWindow();
    EXPECT_EQ(twin.Finish(), 0);
    EXPECT_EQ(SettingsLines(ReadWholeFile(directory / "VELDRIN.CFG")), SettingsLines(twin.ReadFile("VELDRIN.CFG")));
}

// The wheel over the board window, as SDL reports it from the X server, zooms the view about
// the board point under the pointer exactly as the headless program does with the same turns.
TEST_F(EditorOnXServer, TheWheelZoomsTheViewAsInTheHeadlessProgram)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    ProgramDriver twin;
    window->PressKey("Return");
    twin.Key(kit::keys::kEnter);
    ASSERT_EQ(WaitUntilShows(*window, twin.Screen()), 0) << "intro closed";

    const kit::Point pointer = twin.PixelOf(1000, 3000);
    const auto turn = [&](int notches) {
        window->TurnWheelAt(pointer.x, pointer.y, notches);
        twin.MoveMouse(pointer.x, pointer.y);
        twin.Wheel(pointer.x, pointer.y, notches);
        return WaitUntilShows(*window, twin.Screen());
    };
    EXPECT_EQ(turn(1), 0) << "one notch away";
    ASSERT_EQ(twin.View()->extentX, 2000);
    EXPECT_EQ(turn(-2), 0) << "two notches back";
    ASSERT_EQ(twin.View()->extentX, 8000);

    const ProcessResult result = QuitByDesktopWindow();
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
}

// Save PCB with keys only: Alt+F and S open the file window with its name field ready,
// the typed name and Enter save the board, which reads back as the export tool writes it.
TEST_F(EditorOnXServer, SavesABoardThroughTheFileWindowWithKeysOnly)
{
    std::filesystem::copy_file(kExampleBoard, directory / "EXAMPLE.PCB");
    ASSERT_NO_FATAL_FAILURE(StartEditor({"EXAMPLE.PCB"}));
    for (const char* key : {"alt+f", "s", "k", "e", "y", "s", "period", "p", "c", "b", "Return"}) window->PressKey(key);
    const std::filesystem::path saved = directory / "keys.pcb";
    for (int attempt = 0; attempt < 100 && !std::filesystem::exists(saved); ++attempt) usleep(100'000);
    ASSERT_TRUE(std::filesystem::exists(saved)) << "the board was not saved";

    const ProcessResult result = QuitByDesktopWindow();
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    const CommandResult exported =
        RunCommand({std::string(VELDRIN_BINARY_DIR) + "/tools/export/veldrin-export", "pcb", "EXAMPLE.PCB", "OUT.PCB"},
                   directory);
    ASSERT_EQ(exported.status, 0) << exported.errors;
    EXPECT_EQ(ReadWholeFile(saved), ReadWholeFile(directory / "OUT.PCB"));
}

TEST(RealWindow, WithoutADisplayTheEditorSaysSoAndEndsWithStatusOne)
{
    const std::filesystem::path directory = MakeTemporaryDirectory();
    EditorProcess editor(kEditor, "", directory);
    const ProcessResult result = editor.WaitForExit(20);
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(editor.Output(), "Unable to enter graphics.\n");
    EXPECT_FALSE(std::filesystem::exists(directory / "VELDRIN.CFG"));
    std::filesystem::remove_all(directory);
}

}  // namespace
