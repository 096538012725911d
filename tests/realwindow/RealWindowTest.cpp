// The editor as a user meets it: a separate process with an SDL window on an X server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "kit/Palette.h"
#include "tests/realwindow/XSession.h"
#include "tests/support/Subprocess.h"

namespace {

const std::string kEditor = std::string(VELDRIN_BINARY_DIR) + "/app/veldrin";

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

TEST(RealWindow, IntroInTheMiddleClosesWithEnterAndTheDesktopCloseEndsTheProgram)
{
    XServer server;
    if (!server.Running()) GTEST_SKIP() << "no Xvfb here";
    if (!ProgramOnPath("xdotool")) GTEST_SKIP() << "no xdotool here";
    const std::filesystem::path directory = MakeTemporaryDirectory();
    EditorProcess editor(kEditor, server.Name(), directory);
    const auto window = EditorWindow::Find(server, "Veldrin", 20);
    ASSERT_TRUE(window) << "the editor's window did not appear; it printed: " << editor.Output();

    EditorWindow::Picture picture = WaitForColour(*window, 320, kIntroTitleRow, kit::Blue);
    ASSERT_EQ(picture.width, 640 * picture.scale);
    EXPECT_EQ(picture.ColourAt(320, kIntroTitleRow), kit::Blue) << "title bar of the intro box";
    EXPECT_EQ(picture.ColourAt(kIntroRight + 4, 240), kit::Cyan) << "desktop right of the box";

    window->PressKey("Return");
    picture = WaitForColour(*window, kIntroRight - 20, kIntroTitleRow, kit::Cyan);
    EXPECT_EQ(picture.ColourAt(kIntroRight - 20, kIntroTitleRow), kit::Cyan) << "Enter closes the intro box";

    window->RequestClose();
    const ProcessResult result = editor.WaitForExit(20);
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    const std::string configuration = ReadWholeFile(directory / "VELDRIN.CFG");
    EXPECT_EQ(configuration, directory.string() + "\r\n" + directory.string() + "\r\n12\r\n60\r\n60\r\n100\r\n100\r\n");
    std::filesystem::remove_all(directory);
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
