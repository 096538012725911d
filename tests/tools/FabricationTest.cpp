// veldrin-export's Gerber and Excellon files read by an independent viewer: gerbv renders
// each file at a known scale, must say nothing (it exits 0 even on errors, so what it prints
// is what counts), and must cover the same pixels as veldrin-export png draws of the same
// layer at the same scale, within one pixel at every edge.
//
// The png side is the board as the editor draws it, less what a file rightly leaves out: a
// layer's reference keeps that layer's objects without holes and markers and with its pads
// solid (their holes are drilled); the drill file's reference is a solid disc per hole.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <cstdio>
#include <functional>
#include <regex>

#include "files/BoardFile.h"
#include "model/ConicObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "tests/support/Subprocess.h"
#include "tests/tools/CoveredPixels.h"

namespace {

const std::string kExport = std::string(VELDRIN_BINARY_DIR) + "/tools/export/veldrin-export";

// Pixels of both renderers line up when one pixel spans the same board units in both: gerbv's
// dots per inch and origin (in inches) are worked out from the board units per pixel.
//
// The editor draws a board point in the pixel whose lower-left corner it is past, so the
// point stands for that whole pixel; gerbv fills the pixels whose middles a figure covers and
// moves its origin only by whole pixels. So gerbv draws at twice the resolution with its
// origin half an editor pixel down and left, and each two-by-two block of its pixels makes
// one pixel, covered when at least two of the four are: then a board point lies in the
// middle of the same pixel in both pictures.
constexpr int kGerbvFineness = 2;

struct Scale {
    std::string unit = "mil";
    double unitsPerPixel = 1;
    int originX = 0;
    int originY = 0;
    int width = 300;
    int height = 200;

    double InchesPerUnit() const { return unit == "mm" ? 1 / 25.4 : unit == "inch" ? 1 : 0.001; }
    std::string FineDpi() const
    {
        return std::to_string(std::lround(kGerbvFineness / (unitsPerPixel * InchesPerUnit())));
    }
    std::string Origin() const
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.6fx%.6f", originX * InchesPerUnit(), originY * InchesPerUnit());
        return text;
    }
    std::string ExtentX() const { return std::to_string(std::lround((width - 1) * unitsPerPixel)); }
    std::string ExtentY() const { return std::to_string(std::lround((height - 1) * unitsPerPixel)); }
    std::string Size() const { return std::to_string(width) + "x" + std::to_string(height); }
    std::string FineSize() const
    {
        return std::to_string(width * kGerbvFineness) + "x" + std::to_string(height * kGerbvFineness);
    }
};

// Every object of the list and of its components, at any depth.
void ForEachObject(ObjectList& list, const std::function<void(BoardObject&)>& act)
{
    for (BoardObject& object : list) {
        act(object);
        if (ObjectList* members = object.Members()) ForEachObject(*members, act);
    }
}

bool IsComponent(BoardObject& object)
{
    return object.Members() != nullptr;
}

// Takes out of the list, wherever they lie, the objects for which `drop` holds.
void DropObjects(ObjectList& list, const std::function<bool(BoardObject&)>& drop)
{
    std::vector<BoardObject*> dropped;
    ForEachObject(list, [&](BoardObject& object) {
        if (!IsComponent(object) && drop(object)) dropped.push_back(&object);
    });
    for (BoardObject* object : dropped) list.RemoveAnywhere(object);
}

bool PutsNoCopper(const PinObject& pin)
{
    return pin.IsMarker() || pin.IsHole() || pin.OuterDiameter() <= 0 || pin.InnerDiameter() >= pin.OuterDiameter();
}

// What the Gerber file of `layer` shows: that layer's objects, pads solid, no holes or markers.
void KeepCopperOf(ObjectList& board, int layer)
{
    DropObjects(board, [&](BoardObject& object) {
        const auto* pin = dynamic_cast<PinObject*>(&object);
        return object.Layer() != layer || (pin && PutsNoCopper(*pin));
    });
    ForEachObject(board, [](BoardObject& object) {
        if (auto* pin = dynamic_cast<PinObject*>(&object)) {
            pin->SetPin(pin->X(), pin->Y(), pin->OuterDiameter(), pin->SecondDiameter(), 0);
        }
    });
}

// What the drill file shows: a solid disc of each hole's diameter, pads' holes and bare holes.
void HolesAsDiscs(ObjectList& board, ObjectList& discs)
{
    ForEachObject(board, [&](BoardObject& object) {
        const auto* pin = dynamic_cast<PinObject*>(&object);
        if (!pin || pin->IsMarker() || pin->Layer() < 0 || pin->Layer() > 15) return;
        const std::int16_t diameter = pin->InnerDiameter();
        if (diameter > 0) discs.Add(std::make_unique<PinObject>(pin->X(), pin->Y(), diameter, 0, 0));
    });
}

class Fabrication : public testing::Test {
protected:
    void SetUp() override
    {
        if (RunCommand({"gerbv", "--version"}).status != 0) GTEST_SKIP() << "gerbv is not installed";
        directory = MakeTemporaryDirectory();
    }
    void TearDown() override
    {
        if (!directory.empty() && !std::getenv("KEEPDBG")) std::filesystem::remove_all(directory); else if (!directory.empty()) std::cerr << "KEPT " << directory << "\n";
    }

    CommandResult Export(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), kExport);
        return RunCommand(arguments, directory);
    }

    // gerbv's picture of one file; it must print nothing.
    CoveredPixels Gerbv(const std::filesystem::path& file, const Scale& scale)
    {
        const auto picture = directory / (file.filename().string() + ".gerbv.png");
        const CommandResult result =
            RunCommand({"gerbv", "--export=png", "--output=" + picture.string(), "--dpi=" + scale.FineDpi(),
                        "--origin=" + scale.Origin(), "--window=" + scale.FineSize(), "--border=0",
                        "--background=#000000", "--foreground=#FFFFFFFF", file.string()});
        EXPECT_EQ(result.status, 0) << file;
        EXPECT_EQ(result.output + result.errors, "") << "gerbv complains about " << file;
        return ReadCoveredPixels(picture).Reduced(kGerbvFineness);
    }

    // veldrin-export's picture of a board at the same scale.
    CoveredPixels Veldrin(const ObjectList& board, const std::string& name, const Scale& scale)
    {
        const auto path = directory / (name + ".PCB");
        const auto picture = directory / (name + ".veldrin.png");
        EXPECT_EQ(WriteBoardFile(path.string(), board).error, 0);
        const CommandResult result =
            Export({"png", path.string(), picture.string(), "--view", std::to_string(scale.originX),
                    std::to_string(scale.originY), scale.ExtentX(), scale.ExtentY(), "--size", scale.Size()});
        EXPECT_EQ(result.status, 0) << result.errors;
        return ReadCoveredPixels(picture);
    }

    static void Load(const std::filesystem::path& path, ObjectList& board)
    {
        ASSERT_TRUE(ReadBoardFile(path.string(), board).opened) << path;
    }

    // Exports the board's Gerber files and checks each against its layer.
    void CheckGerberFiles(const std::filesystem::path& board, const Scale& scale, std::vector<std::string> options)
    {
        const auto out = directory / "gerber";
        std::vector<std::string> arguments{"gerber", board.string(), out.string(), "--unit", scale.unit};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CommandResult result = Export(arguments);
        ASSERT_EQ(result.status, 0) << result.errors;
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(out)) {
            std::smatch match;
            const std::string name = entry.path().filename().string();
            ASSERT_TRUE(std::regex_match(name, match, std::regex(".*-L([0-9]+)\\.gbr"))) << name;
            const int layer = std::stoi(match[1]);
            SCOPED_TRACE(name);
            ObjectList reference;
            Load(board, reference);
            KeepCopperOf(reference, layer);
            const CoveredPixels gerbv = Gerbv(entry.path(), scale);
            const CoveredPixels veldrin = Veldrin(reference, "layer" + std::to_string(layer), scale);
            EXPECT_EQ(CoverageDifference(gerbv, veldrin), "");
            ++files;
        }
        EXPECT_GT(files, 0);
        if (!std::getenv("KEEPDBG")) std::filesystem::remove_all(out);
    }

    // Exports the board's drill file and checks it against the holes.
    void CheckDrillFile(const std::filesystem::path& board, const Scale& scale)
    {
        const auto out = directory / "board.drl";
        const CommandResult result = Export({"drill", board.string(), out.string(), "--unit", scale.unit});
        ASSERT_EQ(result.status, 0) << result.errors;
        ObjectList loaded;
        Load(board, loaded);
        ObjectList discs;
        HolesAsDiscs(loaded, discs);
        const CoveredPixels gerbv = Gerbv(out, scale);
        const CoveredPixels veldrin = Veldrin(discs, "holes", scale);
        EXPECT_EQ(CoverageDifference(gerbv, veldrin), "");
    }

    std::filesystem::path directory;
};

struct FeatureCase {
    const char* name;
    const char* board;
    Scale scale;
    std::vector<std::string> options;
};

// Lines have no width: the export draws them one pixel and a half wide, as near as a
// viewer's line comes to the editor's one-pixel lines.
const std::vector<std::string> kThinLines = {"--line-width", "1.5"};

// Texts draw true to size only where their size spans a whole number of pixels per font
// step (a sixth of the size): the editor rounds that step down to whole pixels.
const FeatureCase kFeatureCases[] = {
    {"a slanted trace with an odd width",
     "trace {\n LEVEL 1\nposition 30 30 250 140\nwidth 25\n}\nQUIT\n", {}, {}},
    {"a line, on layer 6",
     "vector {\n LEVEL 6\nposition 20 180 280 20\n}\nQUIT\n", {}, kThinLines},
    {"a pad and its plated hole, on layer 12 (drawn with layer 7)",
     "pin {\n LEVEL 12\nposition 150 100 60 60 30\n}\nQUIT\n", {}, {}},
    {"a hole and a marker put no copper; the trace beside them does",
     "pin {\n LEVEL 3\nposition 60 100 40 40 40\n}\npin {\n LEVEL 3\nposition 150 100 0 0 10\n}\n"
     "trace {\n LEVEL 3\nposition 200 40 280 40\nwidth 10\n}\nQUIT\n",
     {}, {}},
    {"members of components at any depth, on their own layers",
     "complex {\n LEVEL 1\nposition 100 100\npin {\n LEVEL 1\nposition 40 40 50 50 20\n}\n"
     "complex {\n LEVEL 2\nposition 150 100\ntrace {\n LEVEL 2\nposition 120 150 260 150\nwidth 20\n}\n"
     "complex {\n LEVEL 1\nposition 0 0\npin {\n LEVEL 1\nposition 240 60 70 70 0\n}\n}\n}\n}\nQUIT\n",
     {}, {}},
    {"texts in the four directions",
     "text {\n LEVEL 6\nposition 20 20\n12 0 \"Veldrin 2.7 AgW\"\n}\n"
     "text {\n LEVEL 6\nposition 260 20\n12 1 \"R12 x\"\n}\n"
     "text {\n LEVEL 6\nposition 200 180\n12 2 \"TOP #1\"\n}\n"
     "text {\n LEVEL 6\nposition 30 190\n12 3 \"C3+\"\n}\nQUIT\n",
     {}, {}},
    {"a large text at a coarser scale",
     "text {\n LEVEL 5\nposition 100 200\n60 0 \"PCB-9\"\n}\nQUIT\n", {"mil", 5, 0, 0, 300, 200}, {}},
    {"a board in millimetres",
     "trace {\n LEVEL 1\nposition 2 2 16 12\nwidth 1\n}\npin {\n LEVEL 1\nposition 10 5 3 3 1\n}\n"
     "pin {\n LEVEL 7\nposition 17 3 2 2 2\n}\nQUIT\n",
     {"mm", 0.1, 0, 0, 201, 151}, {}},
    {"a board in inches",
     "trace {\n LEVEL 2\nposition 0 0 2 1\nwidth 1\n}\npin {\n LEVEL 2\nposition 2 0 1 1 0\n}\nQUIT\n",
     {"inch", 0.01, -1, -1, 401, 301}, {}},
};

TEST_F(Fabrication, OneFeatureBoardsLookInGerbvAsTheEditorDrawsThem)
{
    for (const FeatureCase& feature : kFeatureCases) {
        SCOPED_TRACE(feature.name);
        const auto board = directory / "feature.PCB";
        WriteWholeFile(board, feature.board);
        CheckGerberFiles(board, feature.scale, feature.options);
        CheckDrillFile(board, feature.scale);
    }
}

// Texts are left out of the larger boards' comparison: their sizes do not all span whole
// pixels per font step at any one scale (the one-feature texts above cover them).
void DropTexts(ObjectList& board)
{
    DropObjects(board, [](BoardObject& object) { return dynamic_cast<TextObject*>(&object) != nullptr; });
}

TEST_F(Fabrication, TheExampleBoardLooksInGerbvAsTheEditorDrawsIt)
{
    const std::filesystem::path example = std::filesystem::path(VELDRIN_SOURCE_DIR) / "examples" / "DEMO.PCB";
    const Scale scale{"mil", 5, -100, -100, 641, 441};
    CheckDrillFile(example, scale);
    ObjectList board;
    Load(example, board);
    DropTexts(board);
    const auto withoutTexts = directory / "DEMO.PCB";
    ASSERT_EQ(WriteBoardFile(withoutTexts.string(), board).error, 0);
    CheckGerberFiles(withoutTexts, scale, {"--line-width", "7.5"});
}

TEST_F(Fabrication, TheSharedBoardsLookInGerbvAsTheEditorDrawsThem)
{
    std::error_code error;
    if (!std::filesystem::exists(VELDRIN_SHARED_BOARDS, error)) GTEST_SKIP() << "no shared boards here";
    // Every shared board lies within 500..5300 x 500..3500 mils; gerbv draws at most 2000
    // pixels across, at twice this resolution.
    const Scale scale{"mil", 5, 400, 400, 1000, 640};
    for (const auto& entry : std::filesystem::directory_iterator(VELDRIN_SHARED_BOARDS)) {
        if (entry.path().extension() != ".pcb") continue;
        if (std::getenv("DBGBOARD") && entry.path().stem() != std::getenv("DBGBOARD")) continue;
        SCOPED_TRACE(entry.path().filename().string());
        CheckDrillFile(entry.path(), scale);
        ObjectList board;
        Load(entry.path(), board);
        DropTexts(board);
        const auto withoutTexts = directory / entry.path().filename();
        ASSERT_EQ(WriteBoardFile(withoutTexts.string(), board).error, 0);
        CheckGerberFiles(withoutTexts, scale, {"--line-width", "7.5"});
    }
}

// Everything the export writes for a board, texts included, reads in gerbv without a word.
TEST_F(Fabrication, GerbvReadsEveryFileOfEveryBoardWithoutComplaint)
{
    std::vector<std::filesystem::path> boards = {std::filesystem::path(VELDRIN_SOURCE_DIR) / "examples" / "DEMO.PCB"};
    std::error_code error;
    if (std::filesystem::exists(VELDRIN_SHARED_BOARDS, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(VELDRIN_SHARED_BOARDS)) {
            if (entry.path().extension() == ".pcb") boards.push_back(entry.path());
        }
    }
    const Scale scale{"mil", 10, 0, 0, 600, 400};
    for (const auto& board : boards) {
        SCOPED_TRACE(board.filename().string());
        const auto out = directory / board.stem();
        ASSERT_EQ(Export({"gerber", board.string(), out.string()}).status, 0);
        ASSERT_EQ(Export({"drill", board.string(), (out / "holes.drl").string()}).status, 0);
        for (const auto& file : std::filesystem::directory_iterator(out)) Gerbv(file.path(), scale);
    }
}

}  // namespace
