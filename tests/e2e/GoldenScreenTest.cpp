// Whole screens of the editor at a few fixed moments, compared pixel for pixel with the
// pictures kept in tests/golden. A change of the look that is meant shows up here first:
// scripts/update-golden-screens takes the pictures anew (look at them before committing).
// On a difference the test names the screen and writes the live picture beside the build
// (VELDRIN_GOLDEN_ACTUAL) for a person to compare.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kit/Keys.h"
#include "kit/Palette.h"
#include "kit/Screen.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/ScreenPng.h"

namespace {

const std::filesystem::path kGoldenDirectory = VELDRIN_GOLDEN_SCREENS;
const std::filesystem::path kActualDirectory = VELDRIN_GOLDEN_ACTUAL;
const std::filesystem::path kExampleBoard = std::filesystem::path(VELDRIN_TEST_FIXTURES) / "boards/example.pcb";

// Set (to anything but "0") by scripts/update-golden-screens: write the pictures instead
// of comparing with them.
bool UpdatingGoldenScreens()
{
    const char* value = std::getenv("VELDRIN_UPDATE_GOLDEN");
    return value && std::string(value) != "0";
}

// Where the live screen differs from a golden one: how many pixels, within which box.
std::string Differences(const kit::Screen& screen, const std::vector<std::uint8_t>& golden)
{
    int count = 0;
    kit::Rect box{screen.Width(), screen.Height(), -1, -1};
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            if (screen.Get(x, y) == golden[static_cast<std::size_t>(y) * screen.Width() + x]) continue;
            ++count;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    if (count == 0) return {};
    std::ostringstream text;
    text << count << " pixels differ between (" << box.left << ", " << box.top << ") and (" << box.right << ", "
         << box.bottom << ")";
    return text.str();
}

struct GoldenScreen {
    const char* name;
    std::vector<std::string> arguments;
    std::function<void(ProgramDriver&)> reach;  // what the user does to get there
};

void PrintTo(const GoldenScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

void CopyExampleBoard(const std::filesystem::path& directory)
{
    std::filesystem::copy_file(kExampleBoard, directory / "EXAMPLE.PCB");
}

class GoldenScreens : public testing::TestWithParam<GoldenScreen> {};

TEST_P(GoldenScreens, LookAsKept)
{
    const GoldenScreen& wanted = GetParam();
    const bool withBoard = !wanted.arguments.empty();
    ProgramDriver program(wanted.arguments, withBoard ? CopyExampleBoard : nullptr);
    if (wanted.reach) wanted.reach(program);
    const kit::Screen& screen = program.Screen();
    const std::filesystem::path golden = kGoldenDirectory / (std::string(wanted.name) + ".png");

    if (UpdatingGoldenScreens()) {
        ASSERT_TRUE(screen.SavePng(golden.string())) << "cannot write " << golden;
        std::cout << "wrote " << golden.string() << "\n";
        return;
    }
    const auto kept = ReadScreenPng(golden, screen.Width(), screen.Height());
    const std::string differences = kept ? Differences(screen, *kept) : "the golden picture cannot be read";
    if (differences.empty()) return;
    std::filesystem::create_directories(kActualDirectory);
    const std::filesystem::path actual = kActualDirectory / (std::string(wanted.name) + ".png");
    screen.SavePng(actual.string());
    ADD_FAILURE() << "screen \"" << wanted.name << "\" is not as kept in " << golden.string() << ": " << differences
                  << ".\nThe live screen is in " << actual.string()
                  << "; if the change is meant, run scripts/update-golden-screens.";
}

void CloseIntro(ProgramDriver& program)
{
    program.Key(kit::keys::kEnter);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GoldenScreens,
    testing::Values(GoldenScreen{"Startup", {}, nullptr},
                    GoldenScreen{"ExampleBoard", {"EXAMPLE.PCB"}, nullptr},
                    GoldenScreen{"LayerMenu", {"EXAMPLE.PCB"},
                                 [](ProgramDriver& p) { p.ChooseWindowMenu(*p.BoardWindows().at(0), "~Layer"); }},
                    GoldenScreen{"GridSetup", {},
                                 [](ProgramDriver& p) {
                                     CloseIntro(p);
                                     p.ChooseMenu(" ~Setup ", "~Grid");
                                 }}),
    [](const testing::TestParamInfo<GoldenScreen>& info) { return std::string(info.param.name); });

}  // namespace
