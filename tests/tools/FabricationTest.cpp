// veldrin-export's Gerber and Excellon files read by an independent viewer: gerbv renders
// each file at a known scale, must say nothing (it exits 0 even on errors, so what it prints
// is what counts), and must cover the same pixels as veldrin-export png draws of the same
// layer at the same scale, within one pixel at every edge.
//
// The png side is the board as the editor draws it, less what a file rightly leaves out: a
// layer's reference keeps that layer's objects without holes and markers and with its pads
// solid (their holes are drilled); the drill file's reference is a solid disc per hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>

#include "files/BoardFile.h"
#include "model/ConicObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "tests/support/Subprocess.h"
#include "tests/tools/CoveredPixels.h"

namespace {

const std::string kExport = std::string(VELDRIN_BINARY_DIR) + "/tools/export/veldrin-export";

// Pixels of both renderers line up when one pixel spans the same board units in both: gerbv's
// dots per inch and origin (in inches) are worked out from the board units per pixel.
//
// The editor draws a figure about the pixel that its board point falls in, so where board
// points fall on whole pixels, a point stands for the middle of its pixel. gerbv fills the
// pixels whose middles a figure covers, and moves its origin only by whole pixels. So gerbv
// draws at twice the resolution with its origin half an editor pixel down and left, and each
// two-by-two block of its pixels makes one pixel, covered when at least two of the four are:
// a board point then lies in the middle of the same pixel in both pictures. Every scale below
// puts the boards' points on whole pixels.
constexpr int kGerbvFineness = 2;
// gerbv draws no picture wider or higher than this.
constexpr int kGerbvLargestSide = 2000;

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
        const double half = unitsPerPixel / 2;
        char text[64];
        std::snprintf(text, sizeof text, "%.6fx%.6f", (originX - half) * InchesPerUnit(),
                      (originY - half) * InchesPerUnit());
        return text;
    }
    std::string ExtentX() const { return std::to_string(std::lround((width - 1) * unitsPerPixel)); }
    std::string ExtentY() const { return std::to_string(std::lround((height - 1) * unitsPerPixel)); }
    // Names the picture by its lower-left corner.
    std::string Name() const { return "@" + std::to_string(originX) + "," + std::to_string(originY); }
    std::string Size() const { return std::to_string(width) + "x" + std::to_string(height); }
    std::string FineSize() const
    {
        return std::to_string(width * kGerbvFineness) + "x" + std::to_string(height * kGerbvFineness);
    }
};

// The box around every object of the board.
BoardBox BoundsOf(const ObjectList& board)
{
    BoardBox box{SHRT_MAX, SHRT_MAX, SHRT_MIN, SHRT_MIN};
    for (const BoardObject& object : board) {
        const BoardBox bounds = object.Bounds();
        if (bounds.left > bounds.right || bounds.bottom > bounds.top) continue;  // a component without members
        box = {std::min(box.left, bounds.left), std::min(box.bottom, bounds.bottom), std::max(box.right, bounds.right),
               std::max(box.top, bounds.top)};
    }
    return box;
}

// The editor leaves out a trace or line whose two ends lie beyond the same edge of the view,
// even where its width reaches into the view; so a picture's edge is compared only in the
// next picture over, which overlaps it by this many pixels on each side.
constexpr int kTileBorder = 50;

// Pictures of one mil a pixel, as large as gerbv draws them, whose middles (all but the
// border) together cover the box.
std::vector<Scale> MilTiles(const BoardBox& box)
{
    constexpr int kSide = kGerbvLargestSide / kGerbvFineness;
    constexpr int kStep = kSide - 2 * kTileBorder;
    std::vector<Scale> tiles;
    for (int y = box.bottom - kTileBorder; y <= box.top + kTileBorder; y += kStep) {
        for (int x = box.left - kTileBorder; x <= box.right + kTileBorder; x += kStep) {
            tiles.push_back({"mil", 1, x - kTileBorder, y - kTileBorder, kSide, kSide});
        }
    }
    return tiles;
}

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

// A solid disc on the layer.
void AddDisc(ObjectList& board, int layer, std::int16_t x, std::int16_t y, std::int16_t diameter)
{
    board.Add(std::make_unique<PinObject>(x, y, diameter, diameter, 0));
    board.Front()->SetLayer(static_cast<std::int16_t>(layer));
}

// What the Gerber file of `layer` shows: that layer's objects, pads solid, no holes or
// markers. The editor's band brush paints the rim of a trace's round ends, not what lies
// inside them beyond the band's body (a trace shorter than its width shows hollow ends, one
// of no length a ring), so each trace gets a disc of its width at both ends: together they
// make the trace's true shape.
void KeepCopperOf(ObjectList& board, int layer)
{
    DropObjects(board, [&](BoardObject& object) {
        const auto* pin = dynamic_cast<PinObject*>(&object);
        return object.Layer() != layer || (pin && PutsNoCopper(*pin));
    });
    std::vector<std::pair<Segment, std::int16_t>> traces;
    ForEachObject(board, [&](BoardObject& object) {
        if (const auto* trace = dynamic_cast<TraceObject*>(&object); trace && trace->Width() > 0) {
            traces.emplace_back(trace->Ends(), trace->Width());
        }
    });
    for (const auto& [ends, width] : traces) {
        AddDisc(board, layer, ends.x1, ends.y1, width);
        AddDisc(board, layer, ends.x2, ends.y2, width);
    }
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
        if (!directory.empty()) std::filesystem::remove_all(directory);
    }

    CommandResult Export(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), kExport);
        return RunCommand(arguments, directory);
    }

    // gerbv's picture of one file; it must print nothing.
    CoveredPixels Gerbv(const std::filesystem::path& file, const Scale& scale)
    {
        const auto picture = directory / (file.filename().string() + scale.Name() + ".gerbv.png");
        const CommandResult result =
            RunCommand({"gerbv", "--export=png", "--output=" + picture.string(), "--dpi=" + scale.FineDpi(),
                        "--origin=" + scale.Origin(), "--window=" + scale.FineSize(), "--border=0",
                        "--background=#000000", "--foreground=#FFFFFFFF", file.string()});
        EXPECT_EQ(result.status, 0) << file;
        EXPECT_EQ(result.output + result.errors, "") << "gerbv complains about " << file;
        return ReadCoveredPixels(picture).Reduced(kGerbvFineness);
    }

    // veldrin-export's picture of a board file at the same scale.
    CoveredPixels Veldrin(const std::filesystem::path& board, const Scale& scale)
    {
        const auto picture = directory / (board.stem().string() + scale.Name() + ".veldrin.png");
        const CommandResult result =
            Export({"png", board.string(), picture.string(), "--view", std::to_string(scale.originX),
                    std::to_string(scale.originY), scale.ExtentX(), scale.ExtentY(), "--size", scale.Size()});
        EXPECT_EQ(result.status, 0) << result.errors;
        return ReadCoveredPixels(picture);
    }

    std::filesystem::path Save(const ObjectList& board, const std::string& name)
    {
        const auto path = directory / (name + ".PCB");
        EXPECT_EQ(WriteBoardFile(path.string(), board).error, 0);
        return path;
    }

    static void Load(const std::filesystem::path& path, ObjectList& board)
    {
        ASSERT_TRUE(ReadBoardFile(path.string(), board).opened) << path;
    }

    // gerbv's pictures of the file against the editor's of the reference board, tile by tile.
    void Compare(const std::filesystem::path& file, const std::filesystem::path& reference,
                 const std::vector<Scale>& tiles)
    {
        const int border = tiles.size() > 1 ? kTileBorder : 0;
        for (const Scale& tile : tiles) {
            SCOPED_TRACE("picture from " + std::to_string(tile.originX) + ", " + std::to_string(tile.originY));
            EXPECT_EQ(CoverageDifference(Gerbv(file, tile), Veldrin(reference, tile), border), "");
        }
    }

    // Exports the board's Gerber files and checks each against its layer.
    void CheckGerberFiles(const std::filesystem::path& board, const std::vector<Scale>& tiles,
                          std::vector<std::string> options)
    {
        const auto out = directory / "gerber";
        std::vector<std::string> arguments{"gerber", board.string(), out.string(), "--unit", tiles.front().unit};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CommandResult result = Export(arguments);
        ASSERT_EQ(result.status, 0) << result.errors;
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(out)) {
            std::smatch match;
            const std::string name = entry.path().filename().string();
            ASSERT_TRUE(std::regex_match(name, match, std::regex(".*-L([0-9]+)\\.gbr"))) << name;
            SCOPED_TRACE(name);
            ObjectList reference;
            Load(board, reference);
            KeepCopperOf(reference, std::stoi(match[1]));
            Compare(entry.path(), Save(reference, "layer" + match[1].str()), tiles);
            ++files;
        }
        EXPECT_GT(files, 0);
        std::filesystem::remove_all(out);
    }

    // Exports the board's drill file and checks it against the holes.
    void CheckDrillFile(const std::filesystem::path& board, const std::vector<Scale>& tiles)
    {
        const auto out = directory / "board.drl";
        const CommandResult result = Export({"drill", board.string(), out.string(), "--unit", tiles.front().unit});
        ASSERT_EQ(result.status, 0) << result.errors;
        ObjectList loaded;
        Load(board, loaded);
        ObjectList discs;
        HolesAsDiscs(loaded, discs);
        Compare(out, Save(discs, "holes"), tiles);
    }

    // Everything the export writes for the board, texts included, reads in gerbv without a word.
    void CheckEveryFileReadsSilently(const std::filesystem::path& board)
    {
        const Scale scale{"mil", 10, 0, 0, 600, 400};
        const auto out = directory / "whole";
        ASSERT_EQ(Export({"gerber", board.string(), out.string()}).status, 0);
        ASSERT_EQ(Export({"drill", board.string(), (out / "holes.drl").string()}).status, 0);
        for (const auto& file : std::filesystem::directory_iterator(out)) Gerbv(file.path(), scale);
        std::filesystem::remove_all(out);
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
        CheckGerberFiles(board, {feature.scale}, feature.options);
        CheckDrillFile(board, {feature.scale});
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
    CheckEveryFileReadsSilently(example);
    CheckDrillFile(example, {scale});
    ObjectList board;
    Load(example, board);
    DropTexts(board);
    const auto withoutTexts = directory / "DEMO.PCB";
    ASSERT_EQ(WriteBoardFile(withoutTexts.string(), board).error, 0);
    CheckGerberFiles(withoutTexts, {scale}, {"--line-width", "7.5"});
}

// The shared boards, one test each, at one mil a pixel: there every board point falls on a
// whole pixel, so nothing but the renderers' own rounding tells the pictures apart.
class SharedBoard : public Fabrication, public testing::WithParamInterface<const char*> {};

TEST_P(SharedBoard, LooksInGerbvAsTheEditorDrawsIt)
{
    const std::filesystem::path path = std::filesystem::path(VELDRIN_SHARED_BOARDS) / GetParam();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) GTEST_SKIP() << "no shared board " << path;
    ObjectList board;
    Load(path, board);
    CheckEveryFileReadsSilently(path);
    const std::vector<Scale> tiles = MilTiles(BoundsOf(board));
    CheckDrillFile(path, tiles);
    DropTexts(board);
    CheckGerberFiles(Save(board, path.stem().string()), tiles, kThinLines);
}

INSTANTIATE_TEST_SUITE_P(Fabrication, SharedBoard,
                         testing::Values("small.pcb", "medium.pcb", "dense.pcb", "large.pcb"));

}  // namespace
