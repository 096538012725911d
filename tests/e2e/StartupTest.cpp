// The editor from start to end, driven headless: what the user sees at start, how the
// intro box closes, and what the program leaves behind when it ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "app/Program.h"
#include "app/Settings.h"
#include "kit/Keys.h"
#include "kit/Palette.h"
#include "tests/support/ProgramDriver.h"
#include "view/PositionWindow.h"

namespace {

const char* const kIntroTitle = " - Veldrin V2.7 Intro - ";
const kit::Rect kIntroFrame{152, 168, 152 + 42 * 8 - 1, 168 + 10 * 14 - 1};

std::string DefaultConfiguration(const std::filesystem::path& directory)
{
    return directory.string() + "\r\n" + directory.string() + "\r\n12\r\n60\r\n60\r\n100\r\n100\r\n";
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(Startup, ShowsTheIntroInTheMiddleOfTheScreen)
{
    ProgramDriver program;
    kit::Window* intro = program.Front();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->Title(), kIntroTitle);
    EXPECT_EQ(intro->Frame(), kIntroFrame);
    EXPECT_TRUE(intro->HasFlag(kit::kModal));
    EXPECT_EQ(program.Pixel(320, kIntroFrame.top + 8), kit::Blue);  // its title bar
    program.Screen().SavePng(testing::TempDir() + "startup.png");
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

struct Closing {
    const char* name;
    std::function<void(ProgramDriver&)> act;
};

// Test names show the case's name, not its bytes.
void PrintTo(const Closing& value, std::ostream* out)
{
    *out << value.name;
}

class IntroCloses : public testing::TestWithParam<Closing> {};

TEST_P(IntroCloses, AndTheProgramWaitsForInput)
{
    ProgramDriver program;
    GetParam().act(program);
    EXPECT_EQ(program.WindowTitled(kIntroTitle), nullptr);
    EXPECT_FALSE(program.Finished());
    EXPECT_EQ(program.Pixel(320, kIntroFrame.top + 8), kit::Cyan);  // the desktop again
}

INSTANTIATE_TEST_SUITE_P(
    Startup, IntroCloses,
    testing::Values(Closing{"Enter", [](ProgramDriver& p) { p.Key(kit::keys::kEnter); }},
                    Closing{"KeypadEnter", [](ProgramDriver& p) { p.Key(kit::keys::kKeypadEnter); }},
                    Closing{"OkButton", [](ProgramDriver& p) { p.Click(155 + 18 * 8 + 20, 187 + 6 * 14 + 6); }}),
    [](const testing::TestParamInfo<Closing>& info) { return info.param.name; });

TEST(Startup, ClosingTheDesktopWindowEndsWithStatusZeroAndWritesTheSettings)
{
    ProgramDriver program;
    program.Key(kit::keys::kEnter);
    program.CloseHostWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG"), DefaultConfiguration(program.WorkingDirectory()));
}

TEST(Startup, ClosingTheDesktopWindowWhileTheIntroIsOpenStillEnds)
{
    ProgramDriver program;
    program.CloseHostWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_TRUE(program.FileExists("VELDRIN.CFG"));
}

TEST(Startup, ReadsTheConfigurationAndWritesItBack)
{
    const std::string stored = "/boards\r\n/parts\r\n20\r\n80\r\n70\r\n50\r\n25\r\n";
    ProgramDriver program({}, [&](const std::filesystem::path& directory) {
        WriteText(directory / "VELDRIN.CFG", stored);
    });
    EXPECT_EQ(settings.pcbDirectory, "/boards");
    EXPECT_EQ(settings.traceWidth, 20);
    EXPECT_EQ(settings.snap, 25);
    EXPECT_EQ(settings.pinInnerDiameter, 30);
    program.Key(kit::keys::kEnter);
    program.CloseHostWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG"), stored);
}

TEST(Startup, LeavesAReadOnlyConfigurationAlone)
{
    const std::string stored = "/boards\n/parts\n20\n80\n70\n50\n25\n";
    ProgramDriver program({}, [&](const std::filesystem::path& directory) {
        WriteText(directory / "VELDRIN.CFG", stored);
        chmod((directory / "VELDRIN.CFG").c_str(), 0444);
    });
    EXPECT_EQ(settings.traceWidth, 12);  // not read: the file could not be opened for update
    EXPECT_EQ(settings.pcbDirectory, program.WorkingDirectory().string());
    program.Key(kit::keys::kEnter);
    program.CloseHostWindow();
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
