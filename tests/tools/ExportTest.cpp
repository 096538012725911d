// veldrin-export as a user runs it: a separate process with arguments, its output, its
// exit status and the files it writes.
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>

#include "tests/support/OddFiles.h"
#include "tests/support/Subprocess.h"
#include "tests/tools/ExportRun.h"
#include "tests/tools/CoveredPixels.h"
#include "tools/export/ExportOptions.h"

namespace {

// A picture read back from a PNG file: its size and palette indices.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    // Callers must keep x in [0, width) and y in [0, height), since the index is computed
    // directly. For example, in a picture 101 wide, (50, 90) is byte 90 * 101 + 50 = 9140.
    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Picture ReadPng(const std::filesystem::path& path)
{
    // The colormap format gives one byte per pixel, a palette index. That lets the tests compare
    // pixels with colour numbers such as 1, the blue of layer 1, and 0 for the background.
    PngPixels png = ReadPngPixels(path, PNG_FORMAT_RGB_COLORMAP);
    // The bytes are moved into the picture rather than copied. A file that cannot be read gives
    // width 0, height 0 and no pixels.
    return {png.width, png.height, std::move(png.bytes)};
}

using Export = ExportRun;

// Gives the plain names of the entries directly inside the directory, without their paths.
std::vector<std::string> FileNames(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
    // The names are sorted so that a test can compare them with a fixed, sorted list whatever
    // order the directory iterator yields.
    std::sort(names.begin(), names.end());
    return names;
}

// A single vector on layer 1 from (0, 0) to (1000, 0), followed by QUIT.
const char* const kOneLine = "vector {\n LEVEL 1\nposition 0 0 1000 0\n}\nQUIT\n";

TEST_F(Export, HelpDescribesEveryCommand)
{
    const CommandResult result = Run({"--help"});
    EXPECT_EQ(result.status, 0);
    // Each word only has to appear somewhere in the help text, so one word can be matched inside
    // another. For example, "drill" is also found inside "--drill".
    for (const char* word :
         {"check", "png", "pcb", "fab", "gerber", "drill", "svg", "--view", "--layers", "--size", "--unit",
          "--line-width", "--stack", "--mask-margin", "--legend-width", "drc", "--clearance", "--trace-width",
          "--annular-ring", "--drill", "--hole-gap", "--edge", "--legend-over-pad", "--png"}) {
        EXPECT_NE(result.output.find(word), std::string::npos) << word;
    }
}

TEST_F(Export, CheckCountsEachKindOnTheBoardAndInsideComponents)
{
    // The pin sits in the outer component and the text in the inner one, so both count under "in
    // components". The inner complex counts as one component inside another.
    const std::string path = Write("parts.pcb",
                                   "complex {\n LEVEL 1\nposition 0 0\n"
                                   "pin {\n LEVEL 1\nposition 0 0 60 60 30\n}\n"
                                   "complex {\n LEVEL 1\nposition 0 0\ntext {\n LEVEL 6\nposition 0 0\n50 0 \"R1\"\n}\n}\n"
                                   "}\n"
                                   "trace {\n LEVEL 1\nposition 0 0 100 0\nwidth 12\n}\nQUIT\n");
    const CommandResult result = Run({"check", path});
    EXPECT_EQ(result.status, 0);
    // The whole output must match: every kind has a row, even with no objects, in this fixed
    // order, with counts right-aligned under their headings.
    EXPECT_EQ(result.output,
              "kind       on board  in components\n"
              "vector            0              0\n"
              "trace             1              0\n"
              "pin               0              1\n"
              "text              0              1\n"
              "conic             0              0\n"
              "complex           1              1\n");
}

TEST_F(Export, CheckPrintsTheReadersMessagesAndReportsItsErrors)
{
    // The vector lacks its "{": the reader says so twice and drops the token in its place
    // (the first "}"); the second "}" then stands where a record should start.
    const std::string path = Write("broken.pcb", "pin {\n LEVEL 1\nposition 5 5 60 60 30\n}\nvector\n}\n}\nQUIT\n");
    const CommandResult result = Run({"check", path});
    // The file is still read and counted, but the reader's complaints turn the status into 1
    // rather than 2.
    EXPECT_EQ(result.status, 1);
    // rfind at position 0 works as a starts-with check. The reader's two messages come first, run
    // together with no newline between them, and then one newline before the table.
    EXPECT_EQ(result.output.rfind("Left bracket missing.Right Bracket missing.\nkind", 0), 0u) << result.output;
    // The pin read before the broken vector is still counted on the board.
    EXPECT_NE(result.output.find("pin               1"), std::string::npos);
}

TEST_F(Export, AFileThatCannotBeOpenedIsNamedWithTheReason)
{
    // Every command given a missing board must stop with status 2 and name the file together with
    // the system's reason.
    for (const char* command : {"check", "png", "pcb", "fab", "gerber", "drill", "svg"}) {
        std::vector<std::string> arguments{command, (directory / "missing.pcb").string()};
        // Each command but check also takes an output path, so the argument count is right and the
        // failure can only come from opening the board.
        if (std::string(command) != "check") arguments.push_back((directory / "out").string());
        const CommandResult result = Run(arguments);
        EXPECT_EQ(result.status, 2) << command;
        EXPECT_NE(result.errors.find("missing.pcb: No such file or directory"), std::string::npos) << result.errors;
    }
}

// A directory, FIFO, socket or device named like a board cannot be opened, and nothing
// waits for it.
TEST_F(Export, CheckRefusesWhatIsNotARegularFile)
{
    // Each kind is paired with the reason expected on the error stream.
    const std::pair<OddKind, std::string> kinds[] = {
        {OddKind::Directory, "Is a directory"},
        {OddKind::Fifo, "Not a regular file"},
        {OddKind::Socket, "Not a regular file"},
        {OddKind::Device, "Not a regular file"},
    };
    for (const auto& [kind, reason] : kinds) {
        const std::string path = (directory / (KindName(kind) + ".pcb")).string();
        // The odd entry is made at the board's path. The test then expects WasOpened to stay
        // false, which the comment above reads as nothing having waited on it.
        const OddFile odd(kind, path);
        const CommandResult result = Run({"check", path});
        EXPECT_EQ(result.status, 2) << KindName(kind);
        // This is an exact match: the whole error stream must be this single line.
        EXPECT_EQ(result.errors, "veldrin-export: cannot open " + path + ": " + reason + "\n");
        EXPECT_FALSE(odd.WasOpened()) << KindName(kind);
    }
}

// A component nested one level deeper than the reader takes: the reading ends there, and
// check says so on the error stream and in its status.
TEST_F(Export, CheckSaysWhyTheReadingEndedEarly)
{
    std::string nested = "vector {\n LEVEL 1\nposition 0 0 10 0\n}\n";
    // The vector is wrapped in 25 components, one more than the 24 the reader takes. Each wrap
    // goes outside the previous text, so the vector ends up innermost.
    for (int level = 0; level < 25; ++level) nested = "complex {\n LEVEL 1\nposition 0 0\n" + nested + "}\n";
    const std::string path = Write("deep.pcb", nested + "QUIT\n");
    const CommandResult result = Run({"check", path});
    EXPECT_EQ(result.status, 1);
    // Status 1, not 2: the reading stopped early, but what was read is still reported.
    EXPECT_EQ(result.errors, "veldrin-export: " + path + ": Components nest deeper than 24 levels.\n");
    // The 24 components read stay on the board, one inside the other; the vector is not read.
    EXPECT_NE(result.output.find("vector            0              0\n"), std::string::npos) << result.output;
    // Of the 24 components read, the outermost counts on the board and the other 23 count inside
    // components.
    EXPECT_NE(result.output.find("complex           1             23\n"), std::string::npos) << result.output;
}

// A file cut off inside a vector inside a component inside a component: every object begun
// is on the board, and counted where it is.
TEST_F(Export, CheckCountsWhatAReadingCutShortLeavesOnTheBoard)
{
    // The file stops in the middle of the vector's position line, with no closing brackets and no
    // QUIT.
    const std::string path = Write("cut.pcb",
                                   "trace {\n LEVEL 1\nposition 0 0 100 0\nwidth 12\n}\n"
                                   "complex {\n LEVEL 1\nposition 0 0\npin {\n LEVEL 1\nposition 0 0 60 60 30\n}\n"
                                   "complex {\n LEVEL 1\nposition 0 0\ntext {\n LEVEL 6\nposition 0 0\n50 0 \"R1\"\n}\n"
                                   "vector {\n LEVEL 1\nposition 0 0 10");
    const CommandResult result = Run({"check", path});
    EXPECT_EQ(result.status, 1);
    // The error stream gives a single line, which names both the missing bracket and the early end
    // of the file.
    EXPECT_EQ(result.errors, "veldrin-export: " + path + ": Right Bracket missing. The file ends before \"QUIT\".\n");
    // The output begins with three bracket messages, as many as the records left open: the vector
    // and both components. The cut-off vector is still counted inside a component.
    EXPECT_EQ(result.output,
              "Right Bracket missing.Right Bracket missing.Right Bracket missing.\n"
              "kind       on board  in components\n"
              "vector            0              1\n"
              "trace             1              0\n"
              "pin               0              1\n"
              "text              0              1\n"
              "conic             0              0\n"
              "complex           1              1\n");
}

TEST_F(Export, BadArgumentsGiveTheUsageAndStatusTwo)
{
    const std::string board = Write("one.pcb", kOneLine);
    // Each list is wrong in one way. Examples: a size with a zero or with no height; a layer mask
    // of 0x10000, one past 0xFFFF; a view with three numbers or a zero extent. Others give an
    // option of another command, such as --unit to svg, --mask-margin to drill or --stack to png.
    // The rest are a negative or zero width, a width with a unit written after it, or an option
    // missing its value.
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"draw", board},
        {"check"},
        {"check", board, "extra"},
        {"png", board},
        {"png", board, "out.png", "--size", "0x10"},
        {"png", board, "out.png", "--size", "640"},
        {"png", board, "out.png", "--layers", "0x10000"},
        {"png", board, "out.png", "--view", "0", "0", "100"},
        {"png", board, "out.png", "--view", "0", "0", "0", "100"},
        {"png", board, "out.png", "--colour"},
        {"pcb", board},
        {"gerber", board},
        {"gerber", board, "out", "--unit", "cm"},
        {"gerber", board, "out", "--unit"},
        {"gerber", board, "out", "--layers", "all"},
        {"gerber", board, "out", "--line-width", "0"},
        {"gerber", board, "out", "--line-width", "-3"},
        {"gerber", board, "out", "--size", "10x10"},
        {"drill", board, "out.drl", "--layers", "2"},
        {"drill", board, "out.drl", "--line-width", "2"},
        {"svg", board, "out.svg", "--unit", "mm"},
        {"svg", board, "out.svg", "--legend-width", "6"},
        {"svg", board},
        {"fab", board},
        {"fab", board, "out.zip", "--layers", "2"},
        {"fab", board, "out.zip", "--mask-margin", "-1"},
        {"fab", board, "out.zip", "--legend-width", "0"},
        {"fab", board, "out.zip", "--legend-width", "6mil"},
        {"fab", board, "out.zip", "--stack"},
        {"drill", board, "out.drl", "--mask-margin", "2"},
        {"png", board, "out.png", "--stack", "board.stack"},
    };
    for (const auto& arguments : wrong) {
        const CommandResult result = Run(arguments);
        // PrintToString names the failing argument list, since the loop runs through many of them.
        EXPECT_EQ(result.status, 2) << testing::PrintToString(arguments);
        // Every refusal prints the usage text as well as ending with status 2.
        EXPECT_NE(result.errors.find("usage:"), std::string::npos) << testing::PrintToString(arguments);
    }
}

TEST_F(Export, PcbWritesTheBoardBackReversedAndTwiceGivesTheFirstFileAgain)
{
    // CRLF line ends, with the records in file order: the vector, then the pin.
    const std::string original =
        "vector {\r\n LEVEL 1\r\nposition 0 0 10 10\r\n}\r\npin {\r\n LEVEL 2\r\nposition 5 5 60 60 30\r\n}\r\nQUIT\r\n";
    const std::string path = Write("a.pcb", original);
    ASSERT_EQ(Run({"pcb", path, (directory / "b.pcb").string()}).status, 0);
    // Reading puts each record in front, so writing the board back reverses the order. The CRLF
    // line ends are written as they came.
    EXPECT_EQ(ReadWholeFile(directory / "b.pcb"),
              "pin {\r\n LEVEL 2\r\nposition 5 5 60 60 30\r\n}\r\nvector {\r\n LEVEL 1\r\nposition 0 0 10 10\r\n}\r\nQUIT\r\n");
    ASSERT_EQ(Run({"pcb", (directory / "b.pcb").string(), (directory / "c.pcb").string()}).status, 0);
    // Reversing twice restores the first order, so the second copy equals the original byte for
    // byte.
    EXPECT_EQ(ReadWholeFile(directory / "c.pcb"), original);
}

TEST_F(Export, PcbThatCannotWriteLeavesNothingBehind)
{
    const std::string path = Write("a.pcb", kOneLine);
    // A directory already stands at the second target's name. The write must fail without removing
    // that directory or putting anything into it.
    std::filesystem::create_directory(directory / "taken.pcb");
    const struct {
        const char* target;  // inside the test's directory
        const char* why;
    } rows[] = {
        {"no/such/dir.pcb", "the directory is missing"},
        {"taken.pcb", "a directory has the name: the file is written, then cannot take its place"},
    };
    for (const auto& row : rows) {
        const CommandResult result = Run({"pcb", path, (directory / row.target).string()});
        EXPECT_EQ(result.status, 2) << row.why;
        EXPECT_NE(result.errors.find("cannot write " + (directory / row.target).string()), std::string::npos)
            << result.errors;
        // Only the board and the directory remain afterwards: no temporary or partial file is left
        // beside them.
        EXPECT_EQ(FileNames(directory), (std::vector<std::string>{"a.pcb", "taken.pcb"})) << row.why;
        EXPECT_TRUE(std::filesystem::is_empty(directory / "taken.pcb")) << row.why;
    }
}

TEST_F(Export, PngDrawsThroughTheViewMappingGiven)
{
    // 1000 board units across 100 pixels: the line at y = 0 lies 10 pixels above the bottom.
    const std::string path = Write("one.pcb", kOneLine);
    const auto out = directory / "one.png";
    // The view starts at (0, -100) and spans 1000 by 1000 units over 101 pixels, so each pixel is
    // 10 units. The line at y = 0 is therefore 100 units above the bottom edge, which is 10
    // pixels, or row 100 - 10 = 90 counted from the top.
    ASSERT_EQ(Run({"png", path, out.string(), "--view", "0", "-100", "1000", "1000", "--size", "101x101"}).status, 0);
    const Picture picture = ReadPng(out);
    ASSERT_EQ(picture.width, 101);
    ASSERT_EQ(picture.height, 101);
    // The line spans x from 0 to 1000, which is columns 0 to 100 at 10 units per pixel. So every
    // column of row 90 must be blue.
    for (int x = 0; x <= 100; ++x) EXPECT_EQ(picture.At(x, 90), 1) << x;  // layer 1 is blue
    // At this scale the line is one pixel thick, so the rows just above and below it are
    // background.
    EXPECT_EQ(picture.At(50, 89), 0);
    EXPECT_EQ(picture.At(50, 91), 0);

    // 0xFFFD has every bit set except bit 1, so layer 1 alone is hidden and row 90 turns to
    // background.
    ASSERT_EQ(Run({"png", path, out.string(), "--view", "0", "-100", "1000", "1000", "--size", "101x101", "--layers",
                   "0xFFFD"})
                  .status,
              0);
    EXPECT_EQ(ReadPng(out).At(50, 90), 0) << "layer 1 hidden";
}

TEST_F(Export, PngFitsTheWholeBoardByDefault)
{
    const std::string path = Write("one.pcb", kOneLine);
    const auto out = directory / "fit.png";
    ASSERT_EQ(Run({"png", path, out.string()}).status, 0);
    const Picture picture = ReadPng(out);
    // With no --size the picture is 640 by 480.
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 480);
    // left starts past every column and right before every column. If no blue pixel is found, the
    // values stay at 640 and -1, and the checks below fail.
    int left = 640;
    int right = -1;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (picture.At(x, y) == 1) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GT(left, 0) << "a margin on the left";
    EXPECT_LT(right, 639) << "a margin on the right";
    // The line spans more than 500 of the 640 columns, yet leaves a margin at both sides.
    EXPECT_GT(right - left, 500) << "the line fills most of the width";
}

TEST_F(Export, WorksOnEverySharedBoard)
{
    std::error_code error;
    // The error_code overload reports a missing or unreachable path through error instead of
    // throwing.
    if (!std::filesystem::exists(VELDRIN_SHARED_BOARDS, error)) GTEST_SKIP() << "no shared boards here";
    int boards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELDRIN_SHARED_BOARDS)) {
        // Only .pcb files count as boards; other entries in the directory are skipped.
        if (entry.path().extension() != ".pcb") continue;
        ++boards;
        const std::string board = entry.path().string();
        const CommandResult check = Run({"check", board});
        // Check must read every shared board without any complaint.
        EXPECT_EQ(check.status, 0) << board << check.output;
        const std::string stem = entry.path().stem().string();
        const auto out = directory / (stem + ".png");
        EXPECT_EQ(Run({"png", board, out.string()}).status, 0) << board;
        // A width of 640 shows that the default picture was written and can be read back.
        EXPECT_EQ(ReadPng(out).width, 640) << board;
        // The fabrication outputs too (gerbv checks their content in the fabrication tests).
        EXPECT_EQ(Run({"fab", board, (directory / (stem + ".zip")).string()}).status, 0) << board;
        EXPECT_EQ(Run({"gerber", board, (directory / stem).string()}).status, 0) << board;
        EXPECT_EQ(Run({"drill", board, (directory / (stem + ".drl")).string()}).status, 0) << board;
        EXPECT_EQ(Run({"svg", board, (directory / (stem + ".svg")).string()}).status, 0) << board;
    }
    // The test is skipped rather than passed when the directory holds no board at all.
    if (boards == 0) GTEST_SKIP() << "no shared boards in " << VELDRIN_SHARED_BOARDS;
}

// A board with something on several layers: layer 1 twice with one width, a line on 6, a hole
// alone on 3, a trace on 12, one on 20 (no Gerber layer), and inside components a pad on 1
// and a hole alone on 2. Reading puts each record in front, so the component comes first.
const char* const kLayeredBoard =
    "trace {\n LEVEL 1\nposition 0 0 1000 0\nwidth 25\n}\n"
    "trace {\n LEVEL 1\nposition 1000 0 1000 500\nwidth 25\n}\n"
    "vector {\n LEVEL 6\nposition 0 0 0 800\n}\n"
    "pin {\n LEVEL 3\nposition 100 100 40 40 40\n}\n"
    "trace {\n LEVEL 12\nposition 0 0 10 10\nwidth 8\n}\n"
    "trace {\n LEVEL 20\nposition 0 0 10 10\nwidth 8\n}\n"
    "complex {\n LEVEL 1\nposition 500 500\n"
    "complex {\n LEVEL 1\nposition 500 500\npin {\n LEVEL 1\nposition 600 700 60 60 30\n}\n}\n"
    "pin {\n LEVEL 2\nposition 400 300 40 40 40\n}\n}\nQUIT\n";

// Counts every place where part occurs, overlapping ones included, because each search resumes one
// character past the last match's start. For example, "aaa" holds "aa" twice.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(Export, GerberWritesAFileForEachRoleAndDocumentationLayerNamedAfterTheBoard)
{
    const std::string board = Write("MAIN.PCB", kLayeredBoard);
    // Neither "made" nor "here" exists yet; the command creates both before writing into them.
    const auto out = directory / "made" / "here";
    const CommandResult result = Run({"gerber", board, out.string()});
    ASSERT_EQ(result.status, 0) << result.errors;
    // Copper and solder mask for both sides (the nested pad is plated, so on both), the top
    // legend (layer 6), layer 12 as documentation; layer 3 holds only a hole, no outline is
    // drawn, layer 20 is never made.
    EXPECT_EQ(FileNames(out), (std::vector<std::string>{"MAIN-BottomCopper.gbl", "MAIN-BottomSolderMask.gbs",
                                                        "MAIN-Documentation12.gbr", "MAIN-TopCopper.gtl",
                                                        "MAIN-TopSilkscreen.gto", "MAIN-TopSolderMask.gts"}));

    // 0x42 sets bits 1 and 6, so only layers 1 and 6 are written: the top copper with its solder
    // mask, and the top silkscreen.
    ASSERT_EQ(Run({"gerber", board, (directory / "masked").string(), "--layers", "0x42"}).status, 0);
    EXPECT_EQ(FileNames(directory / "masked"),
              (std::vector<std::string>{"MAIN-TopCopper.gtl", "MAIN-TopSilkscreen.gto", "MAIN-TopSolderMask.gts"}));
}

TEST_F(Export, GerberFilesNameTheirRoleAndDeclareEachApertureOnce)
{
    const std::string board = Write("MAIN.PCB", kLayeredBoard);
    // This time the files go straight into the test's own directory.
    ASSERT_EQ(Run({"gerber", board, directory.string()}).status, 0);
    const std::pair<const char*, const char*> functions[] = {
        {"MAIN-TopCopper.gtl", "Copper,L1,Top*\nG04 #@! TF.FilePolarity,Positive*"},
        {"MAIN-BottomCopper.gbl", "Copper,L2,Bot*\nG04 #@! TF.FilePolarity,Positive*"},
        {"MAIN-TopSolderMask.gts", "Soldermask,Top*\nG04 #@! TF.FilePolarity,Negative*"},
        {"MAIN-BottomSolderMask.gbs", "Soldermask,Bot*\nG04 #@! TF.FilePolarity,Negative*"},
        {"MAIN-TopSilkscreen.gto", "Legend,Top*\nG04 #@! TF.FilePolarity,Positive*"},
        {"MAIN-Documentation12.gbr", "Other,Documentation layer 12*\nG04 #@! TF.FilePolarity,Positive*"},
    };
    for (const auto& [name, function] : functions) {
        const std::string file = ReadWholeFile(directory / name);
        EXPECT_NE(file.find("G04 #@! TF.GenerationSoftware,Veldrin,veldrin-export"), std::string::npos) << name;
        EXPECT_NE(file.find(std::string("G04 #@! TF.FileFunction,") + function), std::string::npos) << name;
    }
    const std::string copper = ReadWholeFile(directory / "MAIN-TopCopper.gtl");
    EXPECT_NE(copper.find("%MOIN*%"), std::string::npos) << "mils are written in inches";
    // The two traces, each 25 mil wide, both need a circle of 0.025 inch, and that aperture is
    // declared once.
    EXPECT_EQ(Occurrences(copper, "C,0.025000*%"), 1u) << "both traces share one aperture";
    EXPECT_EQ(Occurrences(copper, "C,0.060000*%"), 1u) << "the pad flashes its outer diameter";
    // Coordinates are written in millionths of an inch: 600 mil is 0.6 inch, which is X600000.
    EXPECT_NE(copper.find("X600000Y700000D03*"), std::string::npos) << "the nested pad at its place";
    EXPECT_NE(copper.find("X1000000Y500000D01*"), std::string::npos);
    EXPECT_NE(ReadWholeFile(directory / "MAIN-BottomCopper.gbl").find("X600000Y700000D03*"), std::string::npos)
        << "the plated pad on the bottom too";
    // The mask opening is the pad's 60 mil plus the default 2 mil margin on each side: 60 + 2 * 2
    // = 64, written as 0.064.
    EXPECT_NE(ReadWholeFile(directory / "MAIN-TopSolderMask.gts").find("C,0.064000*%"), std::string::npos)
        << "the opening 2 mil wider than the pad all round";
    EXPECT_NE(ReadWholeFile(directory / "MAIN-TopSilkscreen.gto").find("C,0.010000*%"), std::string::npos)
        << "lines take 10 mil by default";

    // In millimetres, every board unit is read as one millimetre.
    ASSERT_EQ(Run({"gerber", board, directory.string(), "--unit", "mm", "--line-width", "0.2", "--mask-margin",
                   "0.1"})
                  .status,
              0);
    EXPECT_NE(ReadWholeFile(directory / "MAIN-TopCopper.gtl").find("%MOMM*%"), std::string::npos);
    // 1000 mm in millionths is 1000000000.
    EXPECT_NE(ReadWholeFile(directory / "MAIN-TopCopper.gtl").find("X1000000000Y0D01*"), std::string::npos)
        << "1000 mm";
    EXPECT_NE(ReadWholeFile(directory / "MAIN-TopSilkscreen.gto").find("C,0.200000*%"), std::string::npos);
    // The mask opening is 60 + 2 * 0.1 = 60.2 mm.
    EXPECT_NE(ReadWholeFile(directory / "MAIN-TopSolderMask.gts").find("C,60.200000*%"), std::string::npos);
}

TEST_F(Export, DrillWritesThePlatedAndTheBareHolesApartWithAToolForEachDiameter)
{
    const std::string board = Write("MAIN.PCB", kLayeredBoard);
    const auto out = directory / "MAIN.drl";
    ASSERT_EQ(Run({"drill", board, out.string()}).status, 0);
    // Only the nested pad has a ring around its hole, so the plated file holds just one tool, 30
    // mil, written as 0.0300 inch. Its place, 600 and 700 mil, is written with four decimals.
    EXPECT_EQ(ReadWholeFile(out),
              "M48\n"
              "; #@! TF.GenerationSoftware,Veldrin,veldrin-export,1.0\n"
              "; #@! TF.FileFunction,Plated,1,2,PTH\n"
              "FMAT,2\n"
              "INCH,LZ\n"
              "; #@! TA.AperFunction,Plated,PTH,ComponentDrill\n"
              "T1C0.0300\n"
              "%\n"
              "G90\n"
              "G05\n"
              "T1\n"
              "X0.6000Y0.7000\n"
              "T0\n"
              "M30\n");
    // The bare holes go to a second file, named from the output's stem with "-NPTH" added. Both
    // holes are 40 mil, so they share one tool.
    EXPECT_EQ(ReadWholeFile(directory / "MAIN-NPTH.drl"),
              "M48\n"
              "; #@! TF.GenerationSoftware,Veldrin,veldrin-export,1.0\n"
              "; #@! TF.FileFunction,NonPlated,1,2,NPTH\n"
              "FMAT,2\n"
              "INCH,LZ\n"
              "; #@! TA.AperFunction,NonPlated,NPTH,ComponentDrill\n"
              "T1C0.0400\n"
              "%\n"
              "G90\n"
              "G05\n"
              "T1\n"
              "X0.1000Y0.1000\n"
              "X0.4000Y0.3000\n"
              "T0\n"
              "M30\n");
}

TEST_F(Export, FabricationOutputThatCannotBeWrittenSaysWhereAndWhy)
{
    const std::string board = Write("MAIN.PCB", kLayeredBoard);
    // A regular file stands where gerber expects an output directory.
    Write("file", "not a directory");
    const CommandResult gerber = Run({"gerber", board, (directory / "file").string()});
    EXPECT_EQ(gerber.status, 2);
    EXPECT_NE(gerber.errors.find("cannot write into " + (directory / "file").string()), std::string::npos)
        << gerber.errors;
    for (const char* command : {"drill", "svg"}) {
        const CommandResult result = Run({command, board, (directory / "no" / "such.out").string()});
        EXPECT_EQ(result.status, 2) << command;
        EXPECT_NE(result.errors.find("such.out: No such file or directory"), std::string::npos) << result.errors;
    }
    // After all three failures, only the board and the blocking file remain.
    EXPECT_EQ(FileNames(directory), (std::vector<std::string>{"MAIN.PCB", "file"})) << "nothing half-written";
}

TEST_F(Export, SvgDrawsTheLayersShownInTheirColours)
{
    const std::string board = Write("MAIN.PCB", kLayeredBoard);
    const auto out = directory / "MAIN.svg";
    // 0xFFBF has every bit set except bit 6, so layer 6 is hidden.
    ASSERT_EQ(Run({"svg", board, out.string(), "--layers", "0xFFBF"}).status, 0);
    const std::string picture = ReadWholeFile(out);
    EXPECT_EQ(picture.rfind("<?xml", 0), 0u);
    EXPECT_NE(picture.find("<line x1=\"0\" y1=\"0\" x2=\"1000\" y2=\"0\" stroke=\"#0000aa\" stroke-width=\"25\" "
                           "stroke-linecap=\"round\"/>"),
              std::string::npos)
        << "a trace on layer 1: blue, its width, round ends";
    // The hole of 30 is drawn as a black circle of radius 15 over the pad.
    EXPECT_NE(picture.find("<circle cx=\"600\" cy=\"700\" r=\"15\" fill=\"black\"/>"), std::string::npos)
        << "the nested pad's hole";
    EXPECT_EQ(picture.find("layer-6"), std::string::npos) << "layer 6 hidden";
    EXPECT_NE(picture.find("layer-7"), std::string::npos) << "layers 12 and 20 draw with layer 7";
    // find gives the first occurrence, so layer-7's group must start before layer-1's group.
    EXPECT_LT(picture.find("layer-7"), picture.find("layer-1")) << "layers draw from 7 down to 0";
    // The search starts at the layer-2 group, so the circle below must appear there or later, not
    // in layer 1's group. Its radius of 30 is half the pad's 60.
    const std::string bottom = picture.substr(picture.find("<g id=\"layer-2\">"));
    EXPECT_NE(bottom.find("<circle cx=\"600\" cy=\"700\" r=\"30\" fill=\"#00aaaa\"/>"), std::string::npos)
        << "the plated pad on the bottom copper too, in its cyan";
    // The file must end with the closing tag followed by a single newline.
    EXPECT_EQ(picture.substr(picture.size() - 7), "</svg>\n");
}

TEST(ExportOptions, ReadTheViewLayersAndSize)
{
    std::string error;
    // The arguments come without the program's own name, starting with the command. error is
    // filled when parsing fails.
    const auto options = ParseExportOptions(
        {"png", "in.pcb", "out.png", "--layers", "0x81", "--view", "-10", "20", "300", "400", "--size", "320x200"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->command, ExportCommand::Png);
    EXPECT_EQ(options->layers, 0x81);
    ASSERT_TRUE(options->view);
    // The view is read in the order origin x, origin y, extent x, extent y. So -10 is the origin's
    // x and 400 is the extent in y.
    EXPECT_EQ(options->view->originX, -10);
    EXPECT_EQ(options->view->extentY, 400);
    EXPECT_EQ(options->width, 320);
    EXPECT_EQ(options->height, 200);
}

TEST(ExportOptions, ReadTheFabricationOptions)
{
    std::string error;
    const auto options =
        ParseExportOptions({"gerber", "in.pcb", "out", "--unit", "inch", "--layers", "0x3", "--line-width", "0.25",
                            "--mask-margin", "0", "--legend-width", "0.008", "--stack", "four.stack"},
                           error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->command, ExportCommand::Gerber);
    EXPECT_EQ(options->unit, BoardUnit::Inch);
    EXPECT_EQ(options->layers, 0x3);
    EXPECT_EQ(options->lineWidth, 0.25);
    // A margin of 0 is accepted, although -1 is refused.
    EXPECT_EQ(options->maskMargin, 0.0) << "no margin at all may be asked for";
    EXPECT_EQ(options->legendWidth, 0.008);
    EXPECT_EQ(options->stackFile, "four.stack");
    EXPECT_EQ(options->output, "out");

    const auto package = ParseExportOptions({"fab", "in.pcb", "out.zip"}, error);
    ASSERT_TRUE(package) << error;
    EXPECT_EQ(package->command, ExportCommand::Fab);
    // Options that are not given stay empty rather than taking a value, so the command is the one
    // to apply its defaults.
    EXPECT_FALSE(package->stackFile) << "the default stack";
    EXPECT_FALSE(package->maskMargin);
    EXPECT_FALSE(package->legendWidth);
}

}  // namespace
