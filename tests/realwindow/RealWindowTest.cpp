// The editor as a user meets it: a separate process with an SDL window on an X server, and
// the editor as a desktop user installs it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>

#include "kit/Keys.h"
#include "kit/Palette.h"
#include "kit/Prompt.h"
#include "kit/Screen.h"
#include "settings/Settings.h"
#include "tests/realwindow/XSession.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/Subprocess.h"

namespace {

const std::string kEditor = std::string(VELDRIN_BINARY_DIR) + "/app/veldrin";
const std::filesystem::path kExampleBoard = std::filesystem::path(VELDRIN_TEST_FIXTURES) / "boards/example.pcb";
const std::filesystem::path kExampleSaved = std::filesystem::path(VELDRIN_TEST_FIXTURES) / "boards/example-saved.pcb";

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

// How many pixels of an area of the real window differ from the headless screen.
int DifferingPixels(const EditorWindow::Picture& picture, const kit::Screen& screen, const kit::Rect& area)
{
    int count = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) count += picture.ColourAt(x, y) != screen.Get(x, y);
    }
    return count;
}

// Waits until an area of the real window (the whole screen unless told) shows what the
// headless screen shows there; the pixels that still differ when time is up.
int WaitUntilShows(const EditorWindow& window, const kit::Screen& screen, const kit::Rect& area)
{
    int differing = DifferingPixels(window.Capture(), screen, area);
    for (int attempt = 0; attempt < 100 && differing != 0; ++attempt) {
        usleep(100'000);
        differing = DifferingPixels(window.Capture(), screen, area);
    }
    return differing;
}

int WaitUntilShows(const EditorWindow& window, const kit::Screen& screen)
{
    return WaitUntilShows(window, screen, screen.Bounds());
}

// The question whether to save, as the headless program shows it when its desktop
// window closes: the screen, and the frame of the question's window on it.
struct ShownWindow {
    kit::Screen screen;
    kit::Rect frame;
};

ShownWindow SaveQuestionAsShown()
{
    ProgramDriver twin;
    twin.Key(kit::keys::kEnter);  // the intro
    twin.CloseHostWindow();
    const kit::Window* question = twin.Finished() ? nullptr : twin.Front();
    if (!question || ObjectsOf<kit::Prompt>(*question).empty() ||
        ObjectsOf<kit::Prompt>(*question).at(0)->Text() != "   Save Current PCB?") {
        throw std::logic_error("the headless program did not ask whether to save");
    }
    ShownWindow shown{twin.Screen(), question->Frame()};
    twin.ClickButton("NO");
    return shown;
}

// The editor started in a real window on a private X server, in a directory of its own.
class EditorOnXServer : public testing::Test {
protected:
    void SetUp() override
    {
        if (!server.Running()) GTEST_SKIP() << "no Xvfb here";
        if (!ProgramOnPath("xdotool")) GTEST_SKIP() << "no xdotool here";
        directory = MakeTemporaryDirectory();
        saveQuestion.emplace(SaveQuestionAsShown());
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

    // Closes the desktop window as its window manager would and, once the question shows,
    // answers NO (Tab to the button, Space) when asked whether to save; how the editor ended.
    ProcessResult QuitByDesktopWindow()
    {
        window->RequestClose();
        EXPECT_EQ(WaitUntilShows(*window, saveQuestion->screen, saveQuestion->frame), 0)
            << "the question whether to save did not show";
        window->PressKey("Tab");
        window->PressKey("space");
        return editor->WaitForExit(20);
    }

    XServer server;
    std::filesystem::path directory;
    std::unique_ptr<EditorProcess> editor;
    std::optional<EditorWindow> window;
    std::optional<ShownWindow> saveQuestion;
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

// Save PCB with keys only: Alt+F and S open the file window with its name field ready,
// the typed name and Enter save the board.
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
    // Every list of the board comes out reversed, as reading put each object in front.
    EXPECT_EQ(ReadWholeFile(saved), ReadWholeFile(kExampleSaved));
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

// --- Installed ----------------------------------------------------------------------------------

namespace fs = std::filesystem;

const fs::path kBuild = VELDRIN_BINARY_DIR;

bool Executable(const fs::path& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IXUSR);
}

// What groff says of a manual page beyond the page itself (its warnings), and the page as
// plain text.
CommandResult Render(const fs::path& page)
{
    return RunCommand({"groff", "-man", "-Tascii", "-ww", "-P-cbou", page.string()});
}

// One test, so that one install runs at a time: `cmake --install` writes its list of
// installed files into the build folder.
TEST(InstalledEditor, RunsFromAMovedPrefixWithItsHelpManualPagesAndDesktopEntry)
{
    const fs::path scratch = MakeTemporaryDirectory();
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> removed(&scratch, [](const fs::path* path) {
        fs::remove_all(*path);
    });
    const CommandResult installed =
        RunCommand({VELDRIN_CMAKE, "--install", kBuild.string(), "--prefix", (scratch / "prefix").string()});
    ASSERT_EQ(installed.status, 0) << installed.output << installed.errors;
    const fs::path prefix = scratch / "moved";
    fs::rename(scratch / "prefix", prefix);
    const fs::path work = scratch / "work";  // no help texts here
    fs::create_directory(work);

    // The programs, the help texts, a manual page for each program, the desktop entry.
    EXPECT_TRUE(Executable(prefix / "bin/veldrin"));
    EXPECT_TRUE(Executable(prefix / "bin/veldrin-export"));
    EXPECT_EQ(ReadWholeFile(prefix / "share/veldrin/veldrin.dat"), ReadWholeFile(kBuild / "app/veldrin.dat"));
    for (const std::string program : {"veldrin", "veldrin-export"}) {
        SCOPED_TRACE(program);
        const fs::path page = prefix / "share/man/man1" / (program + ".1");
        ASSERT_TRUE(fs::exists(page));
        if (!ProgramOnPath("groff")) continue;
        const CommandResult rendered = Render(page);
        EXPECT_EQ(rendered.status, 0);
        EXPECT_EQ(rendered.errors, "") << "the page's roff has faults";
        EXPECT_NE(rendered.output.find("NAME\n       " + program + " - "), std::string::npos) << rendered.output;
        EXPECT_NE(rendered.output.find("SYNOPSIS\n       " + program + " "), std::string::npos);
    }
    const fs::path entry = prefix / "share/applications/veldrin.desktop";
    const std::string desktop = ReadWholeFile(entry);
    EXPECT_NE(desktop.find("\nExec=veldrin %f\n"), std::string::npos) << desktop;
    if (ProgramOnPath("desktop-file-validate")) {
        const CommandResult validated = RunCommand({"desktop-file-validate", entry.string()});
        EXPECT_EQ(validated.status, 0);
        EXPECT_EQ(validated.output + validated.errors, "");
    }

    // The installed export tool says what the built one says.
    const CommandResult help = RunCommand({(prefix / "bin/veldrin-export").string(), "--help"}, work);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind("usage: veldrin-export check BOARD.PCB\n", 0), 0u) << help.output;
    EXPECT_EQ(help.output, RunCommand({(kBuild / "tools/export/veldrin-export").string(), "--help"}).output);

    // Without a display the installed editor starts, says so and ends.
    {
        EditorProcess headless((prefix / "bin/veldrin").string(), "", work);
        const ProcessResult ended = headless.WaitForExit(20);
        ASSERT_TRUE(ended.exited);
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(headless.Output(), "Unable to enter graphics.\n");
    }

    // On an X server, the installed editor shows a help topic from its installed data as
    // the built editor, driven headless beside it, shows it from its own copy.
    XServer server;
    if (!server.Running() || !ProgramOnPath("xdotool")) {
        GTEST_SKIP() << "no Xvfb or xdotool here: the installed editor's window was not tried";
    }
    EditorProcess editor((prefix / "bin/veldrin").string(), server.Name(), work);
    const std::optional<EditorWindow> window = EditorWindow::Find(server, "Veldrin", 20);
    ASSERT_TRUE(window) << "the installed editor's window did not appear; it printed: " << editor.Output();
    ProgramDriver twin;
    window->PressKey("Return");
    twin.Key(kit::keys::kEnter);
    EXPECT_EQ(WaitUntilShows(*window, twin.Screen()), 0) << "intro closed";
    const auto click = [&](kit::Point at) {
        window->ClickAt(at.x, at.y);
        twin.MoveMouse(at.x, at.y);
        twin.Click(at.x, at.y);
    };
    click(twin.WhereMenuIs(" ~Help "));
    click(twin.WhereItemIs("General"));
    ASSERT_NE(twin.WindowTitled("Help: General"), nullptr);
    EXPECT_EQ(WaitUntilShows(*window, twin.Screen()), 0) << "the help text of General";
    EXPECT_FALSE(fs::exists(work / "veldrin.dat"));
}

}  // namespace
