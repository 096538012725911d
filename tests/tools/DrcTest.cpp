// veldrin-export drc as a user runs it: the problems of a small board, one line each in
// order, and the summary; the exit status; the rule options and the unit; the picture with
// every problem marked; and the shared boards with the figures the README gives.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/Subprocess.h"
#include "tests/tools/CoveredPixels.h"
#include "tests/tools/ExportRun.h"

namespace {

const std::filesystem::path kSharedBoards = VELDRIN_SHARED_BOARDS;

// Four problems, one of each of four rules, with the default rules:
//  - a trace 10 wide along y = 0 and a pad of 10 at (50, 15): 5 of board between them;
//  - a trace 5 wide on the bottom copper, its middle at (250, 300);
//  - a bare hole of 12 at (300, 100) on the outline layer;
//  - a pad of 60 at (100, 200) and a legend line along y = 234, made 10 wide: it reaches 1
//    over the pad's edge (a warning), halfway between the edges at y = 229.5.
const char* const kFourProblems =
    "trace {\n LEVEL 1\nposition 0 0 100 0\nwidth 10\n}\n"
    "pin {\n LEVEL 1\nposition 50 15 10 10 0\n}\n"
    "trace {\n LEVEL 2\nposition 200 300 300 300\nwidth 5\n}\n"
    "pin {\n LEVEL 7\nposition 300 100 12 12 12\n}\n"
    "pin {\n LEVEL 1\nposition 100 200 60 60 0\n}\n"
    "vector {\n LEVEL 6\nposition 0 234 200 234\n}\n"
    "QUIT\n";

const char* const kFourProblemsReport =
    "clearance 50 7.5 layer 1 measured 5 required 6\n"
    "trace-width 250 300 layer 2 measured 5 required 6\n"
    "legend-over-pad 100 229.5 layer 6 measured -1 required 0 warning\n"
    "drill 300 100 layer all measured 12 required 13\n"
    "4 problems (3 errors, 1 warning), 4 nets\n";

// Runs the drc command.
class Drc : public ExportRun {
protected:
    CommandResult Run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "drc");
        return ExportRun::Run(arguments);
    }
};

TEST_F(Drc, PrintsEveryProblemInOrderAndASummaryAndEndsWithStatusOne)
{
    const CommandResult result = Run({Write("four.pcb", kFourProblems)});
    EXPECT_EQ(result.output, kFourProblemsReport);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, 1);
}

TEST_F(Drc, ABoardWithinEveryRuleEndsWithStatusZero)
{
    const CommandResult result =
        Run({Write("clean.pcb", "trace {\n LEVEL 1\nposition 0 0 100 0\nwidth 10\n}\n"
                                "trace {\n LEVEL 1\nposition 0 16 100 16\nwidth 10\n}\nQUIT\n")});
    EXPECT_EQ(result.output, "no problems, 2 nets\n");
    EXPECT_EQ(result.status, 0);
}

struct OptionCase {
    const char* name;
    std::vector<std::string> options;
    std::string report;
};

// Each limit given just at the measure of its problem lets that problem pass.
const OptionCase kOptionCases[] = {
    {"every limit at its problem",
     {"--clearance", "5", "--trace-width", "5", "--drill", "12", "--legend-over-pad", "off"},
     "no problems, 4 nets\n"},
    {"a clearance with decimals",
     {"--clearance", "5.01", "--trace-width", "5", "--drill", "12", "--legend-over-pad", "off"},
     "clearance 50 7.5 layer 1 measured 5 required 5.01\n1 problem (1 error, 0 warnings), 4 nets\n"},
    // Lines made 8 wide: the legend line reaches 30 and just touches the pad.
    {"narrower lines", {"--line-width", "8", "--clearance", "5", "--trace-width", "5", "--drill", "12"},
     "no problems, 4 nets\n"},
    // In millimetres the defaults are their mils in millimetres (6 mil is 0.1524 mm), and
    // lines are made 0.254 mm wide: the board drawn in whole units passes every rule.
    {"millimetre boards", {"--unit", "mm"}, "no problems, 4 nets\n"},
    {"millimetre boards with a limit given", {"--unit", "mm", "--trace-width", "5.5"},
     "trace-width 250 300 layer 2 measured 5 required 5.5\n1 problem (1 error, 0 warnings), 4 nets\n"},
    {"the hole gap and edge, far off", {"--hole-gap", "1000", "--edge", "1000", "--annular-ring", "1000"},
     kFourProblemsReport},
};

TEST_F(Drc, TheRuleOptionsSetTheLimits)
{
    const std::string board = Write("four.pcb", kFourProblems);
    for (const OptionCase& c : kOptionCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {board};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CommandResult result = Run(arguments);
        EXPECT_EQ(result.output, c.report);
        EXPECT_EQ(result.status, c.report.starts_with("no problems") ? 0 : 1);
    }
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;  // after "drc"
    const char* said;                    // in the error output
};

TEST_F(Drc, ABoardThatCannotBeCheckedEndsWithStatusTwo)
{
    const std::string board = Write("four.pcb", kFourProblems);
    const std::string unknown = Write("unknown.pcb", "bogus {\n}\nQUIT\n");
    const std::string unclosed = Write("unclosed.pcb", "trace {\n LEVEL 1\nposition 0 0 100 0\nwidth 10\n\nQUIT\n");
    const std::string badStack = Write("bad.stack", "1 top-copper\n2 sideways\n");
    const RefusedCase cases[] = {
        {"no such board", {(directory / "none.pcb").string()}, "cannot open"},
        {"a board with a record the reader does not know", {unknown}, "could not be read whole"},
        {"a board with a record left open", {unclosed}, "could not be read whole"},
        {"a negative limit", {board, "--clearance", "-1"}, "--clearance takes"},
        {"a limit that is no number", {board, "--drill", "ten"}, "--drill takes"},
        {"a limit missing", {board, "--edge"}, "unknown or incomplete option"},
        {"on or off only", {board, "--legend-over-pad", "maybe"}, "--legend-over-pad takes on or off"},
        {"an option of another command", {board, "--mask-margin", "2"}, "unknown or incomplete option"},
        {"a wrong stack", {board, "--stack", badStack}, "bad layer stack"},
        {"a picture that cannot be written", {board, "--png", (directory / "no" / "dir" / "x.png").string()},
         "cannot write"},
        {"no board", {}, "wrong number of arguments"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.errors.find(c.said), std::string::npos) << result.errors;
    }
}

// The picture: 400 board units across 400 pixels from (0, 0), so board point (x, y) is the
// pixel (x, 400 - y). Marks are yellow (palette index 14), a colour no layer has; each mark
// lies within a few pixels of its problem's place, and the same board drawn by png has none.
TEST_F(Drc, ThePictureMarksEveryProblemWhereItIs)
{
    const std::string board = Write("four.pcb", kFourProblems);
    const auto marked = directory / "marked.png";
    const auto plain = directory / "plain.png";
    const std::vector<std::string> view = {"--view", "0", "0", "400", "400", "--size", "401x401"};
    std::vector<std::string> drc = {board, "--png", marked.string()};
    drc.insert(drc.end(), view.begin(), view.end());
    ASSERT_EQ(Run(drc).status, 1);
    std::vector<std::string> png = {kExport, "png", board, plain.string()};
    png.insert(png.end(), view.begin(), view.end());
    ASSERT_EQ(RunCommand(png, directory).status, 0);

    constexpr std::uint8_t kYellow = 14;
    constexpr int kReach = 8;
    const PngPixels picture = ReadPngPixels(marked, PNG_FORMAT_RGB_COLORMAP);
    ASSERT_EQ(picture.width, 401);
    const std::vector<std::pair<double, double>> places = {{50, 7.5}, {250, 300}, {100, 229.5}, {300, 100}};
    std::vector<int> near(places.size(), 0);
    int yellow = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.bytes[static_cast<std::size_t>(y) * picture.width + x] != kYellow) continue;
            ++yellow;
            bool nearOne = false;
            for (std::size_t i = 0; i < places.size(); ++i) {
                if (std::abs(x - places[i].first) <= kReach && std::abs(y - (400 - places[i].second)) <= kReach) {
                    ++near[i];
                    nearOne = true;
                }
            }
            EXPECT_TRUE(nearOne) << "yellow at " << x << "," << y;
        }
    }
    EXPECT_GT(yellow, 0);
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_GT(near[i], 0) << "no mark at problem " << i;
    const PngPixels unmarked = ReadPngPixels(plain, PNG_FORMAT_RGB_COLORMAP);
    EXPECT_EQ(std::count(unmarked.bytes.begin(), unmarked.bytes.end(), kYellow), 0);
}

// The figures of the shared boards, as the README gives them. On the small board every
// clearance and annular ring problem was also worked out by hand: its chip's pads of 45 at a
// pitch of 50 leave 5 between neighbours, and its two vias of 35 around holes of 25 have
// rings of 5.
struct SharedBoardFigures {
    const char* name;
    const char* summary;
    std::map<std::string, int> byRule;
};

const SharedBoardFigures kSharedFigures[] = {
    {"small",
     "12 problems (8 errors, 4 warnings), 13 nets",
     {{"clearance", 6}, {"annular-ring", 2}, {"legend-over-pad", 4}}},
    {"medium",
     "687 problems (311 errors, 376 warnings), 216 nets",
     {{"clearance", 5}, {"annular-ring", 240}, {"drill", 12}, {"edge", 50}, {"hole-gap", 4}, {"legend-over-pad", 376}}},
    {"dense",
     "1554 problems (1136 errors, 418 warnings), 241 nets",
     {{"clearance", 159},
      {"annular-ring", 509},
      {"drill", 445},
      {"edge", 6},
      {"hole-gap", 17},
      {"legend-over-pad", 418}}},
    {"large",
     "9624 problems (8742 errors, 882 warnings), 799 nets",
     {{"clearance", 2561},
      {"trace-width", 4150},
      {"annular-ring", 1014},
      {"drill", 891},
      {"edge", 18},
      {"hole-gap", 108},
      {"legend-over-pad", 882}}},
};

TEST_F(Drc, TheSharedBoardsHaveTheFiguresOfTheReadme)
{
    int checked = 0;
    for (const SharedBoardFigures& figures : kSharedFigures) {
        const auto path = kSharedBoards / (std::string(figures.name) + ".pcb");
        if (!std::filesystem::exists(path)) continue;
        SCOPED_TRACE(figures.name);
        ++checked;
        const CommandResult result = Run({path.string()});
        EXPECT_EQ(result.status, 1);
        std::istringstream lines(result.output);
        std::map<std::string, int> byRule;
        std::string line, last;
        while (std::getline(lines, line)) {
            last = line;
            ++byRule[line.substr(0, line.find(' '))];
        }
        --byRule[last.substr(0, last.find(' '))];
        std::erase_if(byRule, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(last, figures.summary);
        EXPECT_EQ(byRule, figures.byRule);
    }
    if (checked == 0) GTEST_SKIP() << "the shared boards are not in " << kSharedBoards;
}

TEST_F(Drc, OnTheSmallSharedBoardTheChipsPadsAndTheViasAreWhereWorkedOut)
{
    const auto path = kSharedBoards / "small.pcb";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path;
    const std::string output = Run({path.string()}).output;
    // Between the chip's pads at x = 1025 and 1275, y = 945, 995, 1045 and 1095.
    for (const char* y : {"970", "1020", "1070"}) {
        for (const char* x : {"1025", "1275"}) {
            const std::string line = std::string("clearance ") + x + " " + y + " layer 1 measured 5 required 6\n";
            EXPECT_NE(output.find(line), std::string::npos) << line;
        }
    }
    EXPECT_NE(output.find("annular-ring 950 1160 layer all measured 5 required 7\n"), std::string::npos);
    EXPECT_NE(output.find("annular-ring 1110 620 layer all measured 5 required 7\n"), std::string::npos);
}

}  // namespace
