// veldrin-export fab as a user runs it: one archive to send a board house, read back with
// unzip (an independent zip reader). What it holds is checked against this test's own
// reading of the board: the files each role needs, the roles the job file and each file's
// attributes name, the holes of the drill files, the widths of the legend's strokes; and
// every kind of bad input gets its message and never a half-written archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "files/BoardFile.h"
#include "tests/support/Subprocess.h"
#include "tests/tools/ExportRun.h"
#include "tests/tools/PinReading.h"

namespace {

class Package : public ExportRun {
protected:
    void SetUp() override
    {
        // GTEST_SKIP inside SetUp returns from it at once, so when unzip is absent
        // ExportRun::SetUp never runs and the test body is skipped too.
        if (RunCommand({"unzip", "-v"}).status != 0) GTEST_SKIP() << "unzip is not installed";
        ExportRun::SetUp();
    }

    // The names in the archive, as unzip lists them, sorted.
    static std::vector<std::string> Names(const std::filesystem::path& archive)
    {
        const CommandResult list = RunCommand({"unzip", "-Z1", archive.string()});
        EXPECT_EQ(list.status, 0) << list.errors;
        std::vector<std::string> names;
        std::istringstream lines(list.output);
        for (std::string line; std::getline(lines, line);) names.push_back(line);
        std::sort(names.begin(), names.end());
        return names;
    }
    // The -p switch writes the entry's bytes to standard output, so the returned string is the
    // whole file as stored in the archive.
    static std::string Entry(const std::filesystem::path& archive, const std::string& name)
    {
        const CommandResult entry = RunCommand({"unzip", "-p", archive.string(), name});
        EXPECT_EQ(entry.status, 0) << name << entry.errors;
        return entry.output;
    }
};

// One hole of a drill file, in mils.
struct DrillHit {
    long diameter, x, y;
    // The defaulted comparison orders hits by diameter, then x, then y. Sorting therefore groups
    // holes by size, and two sorted vectors compare equal only when they hold the same holes the
    // same number of times.
    auto operator<=>(const DrillHit&) const = default;
};

// Rounds to the nearest whole thousandth, so "0.0350" gives 35 and "-0.1" gives -100.
long Mils(const std::string& inches)
{
    return std::lround(std::stod(inches) * 1000);
}

// The hits of an Excellon file in inches: its tools' diameters, then each hit of the tool
// last chosen.
std::vector<DrillHit> ReadDrillFile(const std::string& text)
{
    // Tool names map to diameters. operator[] on a tool selected before it is defined inserts 0,
    // so its hits get diameter 0, as do coordinates read before any tool is chosen.
    std::map<std::string, long> diameters;
    std::vector<DrillHit> hits;
    long diameter = 0;
    std::istringstream lines(text);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        // regex_match must cover the whole line. Headers, comments and lines carrying more than
        // one command are ignored, so a line such as "T1C0.035" defines a tool but "T1C0.035F100"
        // is dropped.
        if (std::regex_match(line, match, std::regex("(T[0-9]+)C([0-9.]+)"))) {
            diameters[match[1]] = Mils(match[2]);
        } else if (std::regex_match(line, match, std::regex("T[0-9]+"))) {
            diameter = diameters[match[0]];
        } else if (std::regex_match(line, match, std::regex("X(-?[0-9.]+)Y(-?[0-9.]+)"))) {
            // Coordinates go through Mils too, so they must carry a decimal point.
            // "X0.1000Y0.1000" becomes the hit (diameter, 100, 100).
            hits.push_back({diameter, Mils(match[1]), Mils(match[2])});
        }
    }
    // Sorted so the order in which the file lists tools and hits does not matter.
    std::sort(hits.begin(), hits.end());
    return hits;
}

// The holes the board's pins ask for: the plated ones, or the bare holes where no plated pad is.
std::vector<DrillHit> HolesOf(const std::filesystem::path& path, bool plated)
{
    ObjectList board;
    // If the board does not open, the failure is recorded and the walk runs over an empty list, so
    // both hole lists come back empty.
    EXPECT_TRUE(ReadBoardFile(path.string(), board).opened);
    std::map<std::pair<long, long>, long> platedHoles, bareHoles;
    ForEachObject(board, [&](BoardObject& object) {
        const auto* pin = dynamic_cast<PinObject*>(&object);
        // ForEachObject also visits members of components, so a pin inside a component counts the
        // same as a loose one. Pins on layers outside 0..15 are left out.
        if (!pin || !IsMadeLayer(pin->Layer())) return;
        auto& holes = IsPlated(*pin) ? platedHoles : bareHoles;
        // Markers and surface pads are neither plated nor bare holes, so they add no hole. The map
        // picked just above is simply not used for them.
        if (!IsPlated(*pin) && !IsBareHole(*pin)) return;
        // Holes are keyed by centre, so pads drawn at one place on several layers merge into one
        // hole with the largest inner diameter. For example, plated holes of 30 and 35 at (100,
        // 100) give a single hole of 35.
        long& diameter = holes[{pin->X(), pin->Y()}];
        diameter = std::max<long>(diameter, pin->InnerDiameter());
    });
    std::vector<DrillHit> hits;
    for (const auto& [centre, diameter] : plated ? platedHoles : bareHoles) {
        // A bare hole that shares a centre with a plated one is left out of the bare list, since
        // the plated drill already makes it.
        if (plated || !platedHoles.contains(centre)) hits.push_back({diameter, centre.first, centre.second});
    }
    std::sort(hits.begin(), hits.end());
    return hits;
}

// The file function a file's attributes name, in a Gerber or a drill file.
std::string FileFunctionIn(const std::string& text)
{
    std::smatch match;
    // Only the form marked "#@! " is found, as in "G04 #@! TF.FileFunction,Copper,L1,Top*". The
    // capture stops at '*' or a newline. If there is no such attribute, the empty string is
    // returned, which never equals an expected function.
    if (std::regex_search(text, match, std::regex("#@! TF\\.FileFunction,([^*\n]*)"))) return match[1];
    return "";
}

// The paths and file functions of the job file, in its order.
std::map<std::string, std::string> JobFiles(const std::string& job)
{
    std::map<std::string, std::string> files;
    // An entry is matched only where "FileFunction" directly follows "Path" in the same object. An
    // entry written in another order is not captured and shows up as not listed.
    const std::regex entry(R"re(\{\s*"Path"\s*:\s*"([^"]*)"\s*,\s*"FileFunction"\s*:\s*"([^"]*)")re");
    for (auto at = std::sregex_iterator(job.begin(), job.end(), entry); at != std::sregex_iterator(); ++at) {
        // Keyed by path, so a path listed twice keeps its last function and counts once.
        files[(*at)[1]] = (*at)[2];
    }
    return files;
}

// One board to package. copperLayers is both the LayerNumber the job file must give and the n in
// the expected functions.
struct PackagedCase {
    const char* board;  // in examples/ or among the shared boards
    const char* stack;  // none: the default
    int copperLayers;
    std::vector<std::string> files;  // besides the job file
};

// Each line is a layer number and its role. Inner layers 3 and 4 are listed between the top layer
// 1 and the bottom layer 2.
const char* const kFourLayers = "1 top-copper\n3 inner-copper\n4 inner-copper\n2 bottom-copper\n"
                                "6 top-legend\n5 bottom-legend\n7 outline\n";

// Each list is exactly what the archive must hold besides the job file. A board without bare holes
// has no NPTH file, and DEMO has no bottom legend file.
const PackagedCase kPackagedCases[] = {
    {"DEMO.PCB", nullptr, 2,
     {"DEMO-BottomCopper.gbl", "DEMO-BottomSolderMask.gbs", "DEMO-NPTH.drl", "DEMO-Outline.gm1", "DEMO-PTH.drl",
      "DEMO-TopCopper.gtl", "DEMO-TopSilkscreen.gto", "DEMO-TopSolderMask.gts"}},
    {"small.pcb", nullptr, 2,
     {"small-BottomCopper.gbl", "small-BottomSilkscreen.gbo", "small-BottomSolderMask.gbs", "small-Outline.gm1",
      "small-PTH.drl", "small-TopCopper.gtl", "small-TopSilkscreen.gto", "small-TopSolderMask.gts"}},
    {"medium.pcb", kFourLayers, 4,
     {"medium-BottomCopper.gbl", "medium-BottomSilkscreen.gbo", "medium-BottomSolderMask.gbs",
      "medium-InnerCopper1.g1", "medium-InnerCopper2.g2", "medium-Outline.gm1", "medium-PTH.drl",
      "medium-TopCopper.gtl", "medium-TopSilkscreen.gto", "medium-TopSolderMask.gts"}},
    {"dense.pcb", kFourLayers, 4,
     {"dense-BottomCopper.gbl", "dense-BottomSilkscreen.gbo", "dense-BottomSolderMask.gbs", "dense-InnerCopper1.g1",
      "dense-InnerCopper2.g2", "dense-NPTH.drl", "dense-Outline.gm1", "dense-PTH.drl", "dense-TopCopper.gtl",
      "dense-TopSilkscreen.gto", "dense-TopSolderMask.gts"}},
    {"large.pcb",
     "1 top-copper\n3 inner-copper\n4 inner-copper\n0 inner-copper\n2 bottom-copper\n"
     "6 top-legend\n5 bottom-legend\n7 outline\n",
     5,
     {"large-BottomCopper.gbl", "large-BottomSilkscreen.gbo", "large-BottomSolderMask.gbs", "large-InnerCopper1.g1",
      "large-InnerCopper2.g2", "large-InnerCopper3.g3", "large-NPTH.drl", "large-Outline.gm1", "large-PTH.drl",
      "large-TopCopper.gtl", "large-TopSilkscreen.gto", "large-TopSolderMask.gts"}},
};

// The file function a house reads off each name, for a board of n copper layers.
std::string FunctionOfName(const std::string& name, int copperLayers)
{
    const std::string n = std::to_string(copperLayers);
    std::smatch match;
    // Inner copper k is layer k + 1, so InnerCopper1 gives "Copper,L2,Inr" and InnerCopper3 gives
    // "Copper,L4,Inr". Only a single digit is read.
    if (std::regex_match(name, match, std::regex(".*-InnerCopper([0-9])\\.g[0-9]"))) {
        return "Copper,L" + std::to_string(std::stoi(match[1]) + 1) + ",Inr";
    }
    // With n = 4, bottom copper is "Copper,L4,Bot" and the plated drill spans "Plated,1,4,PTH".
    // The "-PTH.drl" suffix cannot match an NPTH name, because the character before "PTH" there is
    // 'N'.
    const std::pair<const char*, std::string> functions[] = {
        {"-TopCopper.gtl", "Copper,L1,Top"},          {"-BottomCopper.gbl", "Copper,L" + n + ",Bot"},
        {"-TopSolderMask.gts", "Soldermask,Top"},     {"-BottomSolderMask.gbs", "Soldermask,Bot"},
        {"-TopSilkscreen.gto", "Legend,Top"},         {"-BottomSilkscreen.gbo", "Legend,Bot"},
        {"-Outline.gm1", "Profile,NP"},               {"-PTH.drl", "Plated,1," + n + ",PTH"},
        {"-NPTH.drl", "NonPlated,1," + n + ",NPTH"},
    };
    for (const auto& [suffix, function] : functions) {
        if (name.ends_with(suffix)) return function;
    }
    // An unknown name gets "?", which matches no listed or embedded function, so that file's
    // checks fail.
    return "?";
}

// Lets gtest name a failing case by its board rather than by the bytes of the struct.
void PrintTo(const PackagedCase& packaged, std::ostream* out)
{
    *out << packaged.board;
}

class PackagedBoard : public Package, public testing::WithParamInterface<PackagedCase> {};

TEST_P(PackagedBoard, HoldsEachRolesFileListedInTheJobFileAndEachHoleOnce)
{
    const PackagedCase& packaged = GetParam();
    const std::string name = packaged.board;
    // DEMO.PCB comes from the source tree; the other boards come from the shared boards directory.
    const std::filesystem::path board = name == "DEMO.PCB"
                                            ? std::filesystem::path(VELDRIN_SOURCE_DIR) / "examples" / name
                                            : std::filesystem::path(VELDRIN_SHARED_BOARDS) / name;
    // The error_code overload keeps exists from throwing on an unreadable path; such a path counts
    // as missing and the case is skipped.
    std::error_code missing;
    if (!std::filesystem::exists(board, missing)) GTEST_SKIP() << "no shared board " << board;
    std::vector<std::string> arguments{"fab", board.string(), (directory / "out.zip").string()};
    // --stack is passed only when the case gives a stack, so the two-layer boards use the default.
    if (packaged.stack) arguments.insert(arguments.end(), {"--stack", Write("board.stack", packaged.stack)});
    const CommandResult result = Run(arguments);
    ASSERT_EQ(result.status, 0) << result.errors;
    // A good board must produce no output on the error stream at all, not even a warning.
    EXPECT_EQ(result.errors, "");

    const std::string stem = board.stem().string();
    std::vector<std::string> expected = packaged.files;
    expected.push_back(stem + "-job.gbrjob");
    std::sort(expected.begin(), expected.end());
    // ASSERT rather than EXPECT, because every read below needs these entries to exist.
    ASSERT_EQ(Names(directory / "out.zip"), expected);

    const std::string job = Entry(directory / "out.zip", stem + "-job.gbrjob");
    // A plain text search, so it depends on exactly one space after the colon.
    EXPECT_NE(job.find("\"LayerNumber\": " + std::to_string(packaged.copperLayers)), std::string::npos) << job;
    const std::map<std::string, std::string> listed = JobFiles(job);
    // Together with the loop, this means the job file lists each non-job file and nothing more,
    // unless it lists a path twice.
    EXPECT_EQ(listed.size(), packaged.files.size()) << job;
    for (const std::string& file : packaged.files) {
        SCOPED_TRACE(file);
        const std::string function = FunctionOfName(file, packaged.copperLayers);
        // "not listed" stands in for a missing path, so the failure message shows which file the
        // job file left out.
        EXPECT_EQ(listed.count(file) ? listed.at(file) : "not listed", function);
        // The file's own attribute must agree with the function its name implies, and so with the
        // job file.
        EXPECT_EQ(FileFunctionIn(Entry(directory / "out.zip", file)), function);
    }

    // When no NPTH file is expected, the board must have no bare holes: the empty list has to
    // equal HolesOf(board, false).
    const bool bareHoles = std::find(expected.begin(), expected.end(), stem + "-NPTH.drl") != expected.end();
    EXPECT_EQ(ReadDrillFile(Entry(directory / "out.zip", stem + "-PTH.drl")), HolesOf(board, true));
    EXPECT_EQ(bareHoles ? ReadDrillFile(Entry(directory / "out.zip", stem + "-NPTH.drl")) : std::vector<DrillHit>{},
              HolesOf(board, false));
}

// Case names are board stems such as "DEMO" and "small".
INSTANTIATE_TEST_SUITE_P(Package, PackagedBoard, testing::ValuesIn(kPackagedCases),
                         [](const testing::TestParamInfo<PackagedCase>& info) {
                             return std::filesystem::path(info.param.board).stem().string();
                         });

TEST_F(Package, TheExampleBoardsJobFileGivesItsSizeAndWhatMadeIt)
{
    const auto board = std::filesystem::path(VELDRIN_SOURCE_DIR) / "examples" / "DEMO.PCB";
    ASSERT_EQ(Run({"fab", board.string(), (directory / "demo.zip").string()}).status, 0);
    const std::string job = Entry(directory / "demo.zip", "DEMO-job.gbrjob");
    // The outline is 3000 by 2000 mil: 76.2 by 50.8 mm.
    const std::regex size(R"("Size"\s*:\s*\{\s*"X"\s*:\s*76\.20*\s*,\s*"Y"\s*:\s*50\.80*\s*\})");
    EXPECT_TRUE(std::regex_search(job, size)) << job;
    EXPECT_TRUE(std::regex_search(job, std::regex(R"("Name"\s*:\s*"DEMO")"))) << job;
    EXPECT_TRUE(std::regex_search(job, std::regex(R"("Application"\s*:\s*"veldrin-export")"))) << job;
    EXPECT_TRUE(std::regex_search(job, std::regex(R"("CreationDate"\s*:\s*"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z")")))
        << job;
    // The match must stay inside the mask's own object, up to the first '}' after its name.
    EXPECT_TRUE(std::regex_search(job, std::regex(R"("DEMO-TopSolderMask.gts"[^}]*"FilePolarity"\s*:\s*"Negative")")))
        << "a mask's figures are its openings";
}

// Where a Gerber file flashes its apertures, in its order.
std::vector<std::string> Flashes(const std::string& gerber)
{
    std::vector<std::string> flashes;
    // D03 is the Gerber flash command. The coordinates are captured as written, and repeats are
    // kept, so a pad flashed twice shows up twice.
    const std::regex flash("(X-?[0-9]+Y-?[0-9]+)D03\\*");
    for (auto at = std::sregex_iterator(gerber.begin(), gerber.end(), flash); at != std::sregex_iterator(); ++at) {
        flashes.push_back((*at)[1]);
    }
    return flashes;
}

// Pads drawn on both sides, in a component and as bare holes, at three places.
const char* const kPadsOnBothSides =
    "pin {\n LEVEL 1\nposition 100 100 60 60 30\n}\npin {\n LEVEL 2\nposition 100 100 80 80 35\n}\n"
    "complex {\n LEVEL 1\nposition 0 0\npin {\n LEVEL 1\nposition 100 100 60 60 30\n}\n}\n"
    "pin {\n LEVEL 7\nposition 100 100 40 40 40\n}\n"
    "pin {\n LEVEL 1\nposition 300 100 60 60 30\n}\npin {\n LEVEL 2\nposition 300 100 60 60 30\n}\n"
    "pin {\n LEVEL 7\nposition 500 100 40 40 40\n}\npin {\n LEVEL 1\nposition 500 100 40 40 40\n}\n"
    "vector {\n LEVEL 7\nposition 0 0 600 0\n}\nvector {\n LEVEL 7\nposition 600 0 0 0\n}\nQUIT\n";

TEST_F(Package, NoHoleIsDrilledTwiceWhenPadsAreDrawnOnBothSides)
{
    const std::string board = Write("BOTH.PCB", kPadsOnBothSides);
    ASSERT_EQ(Run({"fab", board, (directory / "both.zip").string()}).status, 0);
    // Where pads of two sizes meet, the larger pad and the larger hole; the bare hole drawn
    // where a plated pad is goes with it; the bare hole drawn twice is drilled once.
    EXPECT_EQ(ReadDrillFile(Entry(directory / "both.zip", "BOTH-PTH.drl")),
              (std::vector<DrillHit>{{30, 300, 100}, {35, 100, 100}}));
    EXPECT_EQ(ReadDrillFile(Entry(directory / "both.zip", "BOTH-NPTH.drl")), (std::vector<DrillHit>{{40, 500, 100}}));
    for (const char* copper : {"BOTH-TopCopper.gtl", "BOTH-BottomCopper.gbl"}) {
        const std::string film = Entry(directory / "both.zip", copper);
        // Each copper side flashes one pad at each plated place. The layer 1 bare hole at (500,
        // 100) gets no flash.
        EXPECT_EQ(Flashes(film), (std::vector<std::string>{"X100000Y100000", "X300000Y100000"}))
            << copper << ": one pad at each plated place, none at the bare hole:\n" << film;
    }
}

// The apertures a Gerber file declares, in mils.
std::set<double> ApertureMils(const std::string& gerber)
{
    std::set<double> widths;
    // Only circular apertures are read.
    const std::regex aperture(R"(%ADD[0-9]+C,([0-9.]+)\*%)");
    for (auto at = std::sregex_iterator(gerber.begin(), gerber.end(), aperture); at != std::sregex_iterator(); ++at) {
        // Inches times 10000, rounded, then divided by 10 gives mils to a tenth. So "0.0025"
        // becomes 25 and then 2.5. The set drops repeats and ignores order.
        widths.insert(std::round(std::stod((*at)[1]) * 10000) / 10);
    }
    return widths;
}

// Texts of size 20 (strokes of 2.5 mil) on the top legend and the top copper, a trace of 3
// and one of 9 mil on the top legend, a line on the bottom legend.
const char* const kStrokes =
    "text {\n LEVEL 6\nposition 100 100\n20 0 \"R1\"\n}\ntext {\n LEVEL 1\nposition 100 300\n20 0 \"R1\"\n}\n"
    "trace {\n LEVEL 6\nposition 0 0 100 0\nwidth 3\n}\ntrace {\n LEVEL 6\nposition 0 50 100 50\nwidth 9\n}\n"
    "vector {\n LEVEL 5\nposition 0 0 100 100\n}\n"
    "vector {\n LEVEL 7\nposition 0 0 600 0\n}\nvector {\n LEVEL 7\nposition 600 0 0 0\n}\nQUIT\n";

// The extra command-line options for one run, then the aperture sizes expected on the top legend,
// the bottom legend and the top copper.
struct LegendCase {
    std::vector<std::string> options;
    std::set<double> top, bottom, copper;
};

// Row by row: with no options, the 2.5 text and the 3 trace are expected at 6 and the line at 10.
// With a legend width of 8, the 4 line becomes 8 and the 9 trace stays. With a legend width of 1,
// nothing below 9 is widened. Copper text stays at 2.5 in every row.
const LegendCase kLegendCases[] = {
    {{}, {6, 9}, {10}, {2.5}},
    {{"--legend-width", "8", "--line-width", "4"}, {8, 9}, {8}, {2.5}},
    {{"--legend-width", "1", "--line-width", "4"}, {2.5, 3, 9}, {4}, {2.5}},
};

TEST_F(Package, LegendStrokesAreNoNarrowerThanTheNarrowestLegendStroke)
{
    const std::string board = Write("INK.PCB", kStrokes);
    for (const LegendCase& legend : kLegendCases) {
        SCOPED_TRACE(testing::PrintToString(legend.options));
        // Every row writes the same archive path, so each run replaces the last one's archive.
        std::vector<std::string> arguments{"fab", board, (directory / "ink.zip").string()};
        arguments.insert(arguments.end(), legend.options.begin(), legend.options.end());
        ASSERT_EQ(Run(arguments).status, 0);
        EXPECT_EQ(ApertureMils(Entry(directory / "ink.zip", "INK-TopSilkscreen.gto")), legend.top);
        EXPECT_EQ(ApertureMils(Entry(directory / "ink.zip", "INK-BottomSilkscreen.gbo")), legend.bottom);
        EXPECT_EQ(ApertureMils(Entry(directory / "ink.zip", "INK-TopCopper.gtl")), legend.copper)
            << "copper text keeps its exact stroke";
    }
}

TEST_F(Package, TheGerberAndDrillCommandsWriteTheArchivesFiles)
{
    const auto board = std::filesystem::path(VELDRIN_SOURCE_DIR) / "examples" / "DEMO.PCB";
    const std::string stack = Write("four.stack", kFourLayers);
    const std::vector<std::string> options = {"--stack", stack, "--mask-margin", "5", "--legend-width", "7"};
    std::vector<std::string> fab{"fab", board.string(), (directory / "demo.zip").string()};
    std::vector<std::string> gerber{"gerber", board.string(), (directory / "gerber").string()};
    fab.insert(fab.end(), options.begin(), options.end());
    gerber.insert(gerber.end(), options.begin(), options.end());
    ASSERT_EQ(Run(fab).status, 0);
    ASSERT_EQ(Run(gerber).status, 0);
    ASSERT_EQ(Run({"drill", board.string(), (directory / "DEMO.drl").string(), "--stack", stack}).status, 0);

    std::set<std::string> gerberFiles;
    for (const auto& entry : std::filesystem::directory_iterator(directory / "gerber")) {
        gerberFiles.insert(entry.path().filename());
    }
    for (const std::string& name : Names(directory / "demo.zip")) {
        SCOPED_TRACE(name);
        if (name.ends_with(".gbrjob")) continue;
        if (!name.ends_with(".drl")) {
            // erase returns 1 only when gerber wrote a file of that name. Each match is removed,
            // so whatever is left afterwards was written by gerber alone.
            EXPECT_EQ(gerberFiles.erase(name), 1u) << "written by gerber";
        }
        // The PTH entry is compared with the drill command's DEMO.drl. Any other drill entry must
        // exist under its own name beside it in the test directory.
        const std::filesystem::path written = name == "DEMO-PTH.drl" ? directory / "DEMO.drl"
                                              : name.ends_with(".drl")   ? directory / name
                                                                         : directory / "gerber" / name;
        EXPECT_EQ(ReadWholeFile(written), Entry(directory / "demo.zip", name));
    }
    EXPECT_TRUE(gerberFiles.empty()) << "with four copper layers, no layer of the example is documentation; "
                                     << "gerber wrote " << testing::PrintToString(gerberFiles);
}

// Where fab is told to write: the archive path, a path under directories that do not exist, or an
// existing directory.
enum class Output { Archive, InMissingDirectory, IsADirectory };

// status is the exit status a run must end with. message must appear somewhere on the error
// stream; it is part of the line where the path varies.
struct BadInput {
    const char* name;
    const char* board;
    const char* stack;  // none: the default; "missing" or "directory" for a stack that cannot be read
    Output output;
    int status;
    const char* message;
};

const char* const kCopper = "trace {\n LEVEL 1\nposition 0 0 100 0\nwidth 10\n}\n";
// Three lines forming a closed triangle with corners (0, 0), (1000, 0) and (0, 1000).
const char* const kClosedOutline = "vector {\n LEVEL 7\nposition 0 0 1000 0\n}\nvector {\n LEVEL 7\nposition 1000 0 "
                                   "0 1000\n}\nvector {\n LEVEL 7\nposition 0 1000 0 0\n}\n";

// Concatenates the given pieces and ends the text with the QUIT line.
std::string BoardOf(std::initializer_list<const char*> parts)
{
    std::string text;
    for (const char* part : parts) text += part;
    return text + "QUIT\n";
}

// These strings are defined above kBadInputs, so in this file they are built first. The c_str
// pointers stored there stay valid for the whole run.
const std::string kLegendOnly = BoardOf({"vector {\n LEVEL 6\nposition 0 0 10 10\n}\n", kClosedOutline});
const std::string kNoOutline = BoardOf({kCopper});
const std::string kGood = BoardOf({kCopper, kClosedOutline});
// The triangle without its third side, so the ends at (0, 0) and (0, 1000) meet no other line, as
// the warning expects.
const std::string kOpenOutline = BoardOf({kCopper, "vector {\n LEVEL 7\nposition 0 0 1000 0\n}\n"
                                                   "vector {\n LEVEL 7\nposition 1000 0 0 1000\n}\n"});
const std::string kRingless = BoardOf({kCopper, kClosedOutline, "pin {\n LEVEL 1\nposition 500 500 40 60 60\n}\n"});

// Exit status 3 is for a board that cannot be made, 0 for a warning that still writes, and 2 for a
// path or stack that cannot be used.
const BadInput kBadInputs[] = {
    {"no copper", kLegendOnly.c_str(), nullptr, Output::Archive, 3,
     "BAD.PCB: no copper: nothing lies on the copper layers (1, 2)"},
    {"no outline", kNoOutline.c_str(), nullptr, Output::Archive, 3,
     "BAD.PCB: no outline: no line lies on the outline layer (7)"},
    {"a stack without an outline", kGood.c_str(), "1 top-copper\n2 bottom-copper\n", Output::Archive, 3,
     "BAD.PCB: no outline: the layer stack names no outline layer"},
    {"an outline that does not close", kOpenOutline.c_str(), nullptr, Output::Archive, 0,
     "BAD.PCB: warning: the outline does not close: 2 line ends meet no other line, (0, 0) (0, 1000); the board "
     "profile is written as drawn"},
    {"a pin whose hole is as large as its pad", kRingless.c_str(), nullptr, Output::Archive, 0,
     "BAD.PCB: warning: 1 plated pads have a hole as large as the pad, the first at (500, 500) (pad 40, hole 60); "
     "no copper is left around them"},
    {"an output in a missing directory", kGood.c_str(), nullptr, Output::InMissingDirectory, 2,
     "cannot write " /* the path */},
    {"an output that is a directory", kGood.c_str(), nullptr, Output::IsADirectory, 2, "cannot write "},
    {"a stack file that is not there", kGood.c_str(), "missing", Output::Archive, 2,
     "bad layer stack: " /* the path */},
    {"a stack file that is a directory", kGood.c_str(), "directory", Output::Archive, 2, ": Is a directory"},
    {"a stack naming an unknown role", kGood.c_str(), "1 top-copper\n6 silkscreen\n", Output::Archive, 2,
     "board.stack: line 2: unknown role \"silkscreen\""},
    {"a stack naming a layer twice", kGood.c_str(), "1 top-copper\n2 bottom-copper\n2 outline\n", Output::Archive,
     2, "board.stack: line 3: layer 2 is named twice"},
    {"a stack with no copper", kGood.c_str(), "7 outline\n", Output::Archive, 2,
     "board.stack: no copper layer: a stack names at least one top-copper, inner-copper or bottom-copper"},
};

std::filesystem::path OutputPath(const std::filesystem::path& directory, Output output)
{
    switch (output) {
    case Output::InMissingDirectory: return directory / "no" / "such" / "out.zip";
    // The test directory itself, which always exists, so fab is asked to write over a directory.
    case Output::IsADirectory: return directory;
    case Output::Archive: break;
    }
    return directory / "out.zip";
}

TEST_F(Package, BadInputGetsAClearMessageAndNeverAHalfWrittenArchive)
{
    // Planted at out.zip before each archive case, so a failed run can be shown to have left it
    // byte for byte.
    constexpr const char* kOldArchive = "the archive sent last week";
    for (const BadInput& bad : kBadInputs) {
        SCOPED_TRACE(bad.name);
        const std::string board = Write("BAD.PCB", bad.board);
        const std::filesystem::path out = OutputPath(directory, bad.output);
        if (bad.output == Output::Archive) Write("out.zip", kOldArchive);
        std::vector<std::string> arguments{"fab", board, out.string()};
        if (bad.stack) {
            // "missing" names a file that is never created. "directory" passes the test directory.
            // Any other text is written to board.stack.
            const std::string stack = std::string(bad.stack) == "missing"     ? (directory / "missing.stack").string()
                                      : std::string(bad.stack) == "directory" ? directory.string()
                                                                               : Write("board.stack", bad.stack);
            arguments.insert(arguments.end(), {"--stack", stack});
        }
        const CommandResult result = Run(arguments);
        EXPECT_EQ(result.status, bad.status) << result.errors;
        EXPECT_NE(result.errors.find(bad.message), std::string::npos) << result.errors;
        // Exactly one newline on the error stream means exactly one message line.
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << "one message: " << result.errors;
        // The other cases write nowhere that the test can inspect.
        if (bad.output != Output::Archive) continue;
        if (bad.status == 0) {
            EXPECT_FALSE(Names(out).empty()) << "written all the same";
        } else {
            EXPECT_EQ(ReadWholeFile(out), kOldArchive) << "the old archive is as it was";
        }
        // Removed so the next case starts from its own planted archive and the listing below sees
        // no archive.
        std::filesystem::remove(out);
    }
    // Every case rewrites the same two names, so any other file left in the directory was stray
    // output from a run.
    const std::set<std::string> left = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
        return names;
    }();
    EXPECT_EQ(left, (std::set<std::string>{"BAD.PCB", "board.stack"})) << "no temporary file left behind";
}

}  // namespace
