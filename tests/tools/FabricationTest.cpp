// veldrin-export's Gerber and Excellon files read by an independent viewer: gerbv renders
// each file at a known scale, must say nothing (it exits 0 even on errors, so what it prints
// is what counts), and must cover the same pixels as veldrin-export png draws of the same
// layer at the same scale, within one pixel at every edge.
//
// The png side is the board as the editor draws it, turned by this test's own reading of
// what a house makes into the reference of each file: a copper file's reference keeps its
// layer's traces, lines and texts, its surface pads and every plated pad of the board, solid
// (holes are drilled); a solder mask's, a disc the margin larger than each pad of its side;
// a legend's, its layer's strokes widened to the narrowest legend stroke; the outline's, its
// lines and traces; a drill file's, a solid disc per hole of its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <regex>
#include <set>

#include "files/BoardFile.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "tests/support/Subprocess.h"
#include "tests/tools/ExportRun.h"
#include "tests/tools/CoveredPixels.h"
#include "tests/tools/PinReading.h"

namespace {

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
    for (BoardObject* object : dropped) list.RemoveAt(list.PathTo(*object));
}

// The layers of each role, as this test describes the stack it hands the export.
struct Stack {
    std::vector<int> copper{1, 2};  // from the top down
    int topLegend = 6;
    int bottomLegend = 5;
    int outline = 7;

    int Top() const { return copper.front(); }
    int Bottom() const { return copper.back(); }
    std::string FileText() const
    {
        std::string text = std::to_string(Top()) + " top-copper\n" + std::to_string(Bottom()) + " bottom-copper\n";
        for (std::size_t i = 1; i + 1 < copper.size(); ++i) text += std::to_string(copper[i]) + " inner-copper\n";
        return text + std::to_string(topLegend) + " top-legend\n" + std::to_string(bottomLegend) +
               " bottom-legend\n" + std::to_string(outline) + " outline\n";
    }
};

// The widths the export is asked for, in board units: the line width (1.5 pixels draws as
// near as a viewer comes to the editor's one-pixel lines), the narrowest legend stroke and
// the solder mask margin.
struct Widths {
    double line = 1.5;
    double legend = 1.5;
    int maskMargin = 2;

    std::vector<std::string> Options() const
    {
        char text[3][32];
        std::snprintf(text[0], sizeof text[0], "%g", line);
        std::snprintf(text[1], sizeof text[1], "%g", legend);
        std::snprintf(text[2], sizeof text[2], "%d", maskMargin);
        return {"--line-width", text[0], "--legend-width", text[1], "--mask-margin", text[2]};
    }
};

// A solid disc on the layer.
void AddDisc(ObjectList& board, int layer, std::int16_t x, std::int16_t y, std::int16_t diameter)
{
    board.Add(std::make_unique<PinObject>(x, y, diameter, diameter, 0));
    board.Front()->SetLayer(static_cast<std::int16_t>(layer));
}

struct Disc {
    std::int16_t x, y, diameter;
};

// Discs for the pins of the board for which `disc` gives a diameter above 0.
std::vector<Disc> PinDiscs(ObjectList& board, const std::function<int(const PinObject&)>& disc)
{
    std::vector<Disc> discs;
    ForEachObject(board, [&](BoardObject& object) {
        const auto* pin = dynamic_cast<PinObject*>(&object);
        if (!pin || !IsMadeLayer(pin->Layer())) return;
        if (const int diameter = disc(*pin); diameter > 0) {
            discs.push_back({pin->X(), pin->Y(), static_cast<std::int16_t>(diameter)});
        }
    });
    return discs;
}

// Keeps the layer's traces, lines (and texts, when `texts`) and nothing else. The editor's
// band brush paints the rim of a trace's round ends, not what lies inside them beyond the
// band's body (a trace shorter than its width shows hollow ends, one of no length a ring),
// so each trace gets a disc of its width at both ends: together they make the trace's true
// shape.
void KeepStrokesOf(ObjectList& board, int layer, bool texts)
{
    DropObjects(board, [&](BoardObject& object) {
        return object.Layer() != layer || dynamic_cast<PinObject*>(&object) ||
               (!texts && dynamic_cast<TextObject*>(&object));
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
}

// Lines and traces narrower than the legend's narrowest stroke become traces of that width.
void WidenLegend(ObjectList& board, int layer, const Widths& widths)
{
    if (widths.legend <= widths.line) return;
    const auto narrowest = static_cast<std::int16_t>(widths.legend);
    std::vector<Segment> lines;
    ForEachObject(board, [&](BoardObject& object) {
        if (auto* trace = dynamic_cast<TraceObject*>(&object); trace && trace->Width() < narrowest) {
            trace->SetWidth(narrowest);
        } else if (const auto* line = dynamic_cast<VectorObject*>(&object)) {
            lines.push_back(line->Ends());
        }
    });
    DropObjects(board, [](BoardObject& object) { return dynamic_cast<VectorObject*>(&object) != nullptr; });
    for (const Segment& ends : lines) {
        board.Add(std::make_unique<TraceObject>(ends.x1, ends.y1, ends.x2, ends.y2));
        board.Front()->SetLayer(static_cast<std::int16_t>(layer));
        static_cast<TraceObject*>(board.Front())->SetWidth(narrowest);
    }
}

// What a Gerber file shows, by its name: the board's own objects on the file's layer, with
// the pads that the made board puts there, each solid (holes are drilled).
enum class Film { Copper, SolderMask, Legend, Profile, Documentation };

void KeepFilm(ObjectList& board, Film film, int layer, const Widths& widths)
{
    std::vector<Disc> discs;
    switch (film) {
    case Film::Copper:
        discs = PinDiscs(board, [&](const PinObject& pin) {
            const bool here = IsPlated(pin) || (IsSurfacePad(pin) && pin.Layer() == layer);
            return here && pin.OuterDiameter() > pin.InnerDiameter() ? pin.OuterDiameter() : 0;
        });
        KeepStrokesOf(board, layer, true);
        break;
    case Film::SolderMask:
        discs = PinDiscs(board, [&](const PinObject& pin) {
            const bool here = IsPlated(pin) || (IsSurfacePad(pin) && pin.Layer() == layer && pin.OuterDiameter() > 0);
            return here ? std::max(pin.OuterDiameter(), pin.InnerDiameter()) + 2 * widths.maskMargin : 0;
        });
        DropObjects(board, [](BoardObject&) { return true; });
        break;
    case Film::Legend:
        discs = PinDiscs(board, [&](const PinObject& pin) {
            return IsSurfacePad(pin) && pin.Layer() == layer ? int{pin.OuterDiameter()} : 0;
        });
        KeepStrokesOf(board, layer, true);
        WidenLegend(board, layer, widths);
        break;
    case Film::Profile: KeepStrokesOf(board, layer, false); break;
    case Film::Documentation:
        discs = PinDiscs(board, [&](const PinObject& pin) {
            const bool drawn = pin.Layer() == layer && !IsMarker(pin) && !IsBareHole(pin);
            return drawn && pin.OuterDiameter() > pin.InnerDiameter() ? pin.OuterDiameter() : 0;
        });
        KeepStrokesOf(board, layer, true);
        break;
    }
    for (const Disc& disc : discs) AddDisc(board, layer, disc.x, disc.y, disc.diameter);
}

struct FilmOfFile {
    Film film;
    int layer;
};

// The film and layer a file's name gives, as a house would read it off the name.
std::optional<FilmOfFile> FilmNamed(const std::string& name, const Stack& stack)
{
    std::smatch match;
    if (std::regex_match(name, match, std::regex(".*-InnerCopper([0-9]+)\\.g([0-9]+)")) && match[1] == match[2]) {
        return FilmOfFile{Film::Copper, stack.copper.at(std::stoul(match[1]))};
    }
    if (std::regex_match(name, match, std::regex(".*-Documentation([0-9]+)\\.gbr"))) {
        return FilmOfFile{Film::Documentation, std::stoi(match[1])};
    }
    const std::pair<const char*, FilmOfFile> named[] = {
        {"-TopCopper.gtl", {Film::Copper, stack.Top()}},
        {"-BottomCopper.gbl", {Film::Copper, stack.Bottom()}},
        {"-TopSolderMask.gts", {Film::SolderMask, stack.Top()}},
        {"-BottomSolderMask.gbs", {Film::SolderMask, stack.Bottom()}},
        {"-TopSilkscreen.gto", {Film::Legend, stack.topLegend}},
        {"-BottomSilkscreen.gbo", {Film::Legend, stack.bottomLegend}},
        {"-Outline.gm1", {Film::Profile, stack.outline}},
    };
    for (const auto& [suffix, film] : named) {
        if (name.ends_with(suffix)) return film;
    }
    return std::nullopt;
}

// What a drill file shows: a solid disc of each hole's diameter. The plated ones are the
// holes of plated pads; the bare ones those of bare holes where no plated pad is.
void KeepHoles(ObjectList& board, bool plated)
{
    std::set<std::pair<int, int>> platedCentres;
    for (const Disc& disc : PinDiscs(board, [](const PinObject& pin) { return IsPlated(pin) ? 1 : 0; })) {
        platedCentres.emplace(disc.x, disc.y);
    }
    const std::vector<Disc> discs = PinDiscs(board, [&](const PinObject& pin) {
        if (plated) return IsPlated(pin) ? int{pin.InnerDiameter()} : 0;
        return IsBareHole(pin) && !platedCentres.contains({pin.X(), pin.Y()}) ? int{pin.InnerDiameter()} : 0;
    });
    DropObjects(board, [](BoardObject&) { return true; });
    for (const Disc& disc : discs) AddDisc(board, 1, disc.x, disc.y, disc.diameter);
}

class Fabrication : public ExportRun {
protected:
    void SetUp() override
    {
        if (RunCommand({"gerbv", "--version"}).status != 0) GTEST_SKIP() << "gerbv is not installed";
        ExportRun::SetUp();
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
            Run({"png", board.string(), picture.string(), "--view", std::to_string(scale.originX),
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

    // Exports the board's Gerber files and checks each against what the board puts on it.
    void CheckGerberFiles(const std::filesystem::path& board, const std::vector<Scale>& tiles, const Stack& stack,
                          const Widths& widths)
    {
        const auto out = directory / "gerber";
        std::vector<std::string> arguments{"gerber", board.string(), out.string(), "--unit", tiles.front().unit,
                                           "--stack", WriteStack(stack)};
        for (const std::string& option : widths.Options()) arguments.push_back(option);
        const CommandResult result = Run(arguments);
        ASSERT_EQ(result.status, 0) << result.errors;
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(out)) {
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            const std::optional<FilmOfFile> film = FilmNamed(name, stack);
            ASSERT_TRUE(film) << "a file whose name tells no role";
            ObjectList reference;
            Load(board, reference);
            KeepFilm(reference, film->film, film->layer, widths);
            Compare(entry.path(), Save(reference, "reference"), tiles);
            ++files;
        }
        EXPECT_GT(files, 0);
        std::filesystem::remove_all(out);
    }

    // Exports the board's drill files and checks each against its holes.
    void CheckDrillFiles(const std::filesystem::path& board, const std::vector<Scale>& tiles, const Stack& stack)
    {
        const auto out = directory / "board.drl";
        const CommandResult result =
            Run({"drill", board.string(), out.string(), "--unit", tiles.front().unit, "--stack", WriteStack(stack)});
        ASSERT_EQ(result.status, 0) << result.errors;
        for (const bool plated : {true, false}) {
            SCOPED_TRACE(plated ? "plated holes" : "bare holes");
            ObjectList holes;
            Load(board, holes);
            KeepHoles(holes, plated);
            Compare(plated ? out : directory / "board-NPTH.drl", Save(holes, "holes"), tiles);
        }
    }

    // Every Gerber and drill file of the board's archive reads in gerbv without a word.
    void CheckEveryFileReadsSilently(const std::filesystem::path& board, const Stack& stack)
    {
        if (RunCommand({"unzip", "-v"}).status != 0) GTEST_SKIP() << "unzip is not installed";
        const Scale scale{"mil", 10, 0, 0, 600, 400};
        const auto archive = directory / "board.zip";
        const auto out = directory / "whole";
        ASSERT_EQ(Run({"fab", board.string(), archive.string(), "--stack", WriteStack(stack)}).status, 0);
        ASSERT_EQ(RunCommand({"unzip", "-q", archive.string(), "-d", out.string()}).status, 0);
        int files = 0;
        for (const auto& file : std::filesystem::directory_iterator(out)) {
            if (file.path().extension() == ".gbrjob") continue;
            Gerbv(file.path(), scale);
            ++files;
        }
        EXPECT_GE(files, 5) << "copper, solder mask and outline at least";
        std::filesystem::remove_all(out);
    }

    std::string WriteStack(const Stack& stack)
    {
        const auto path = directory / "board.stack";
        WriteWholeFile(path, stack.FileText());
        return path.string();
    }

};

struct FeatureCase {
    const char* name;
    const char* board;
    Scale scale;
    Widths widths;
    Stack stack;
};

// Texts draw true to size only where their size spans a whole number of pixels per font
// step (a sixth of the size): the editor rounds that step down to whole pixels.
const FeatureCase kFeatureCases[] = {
    {"a slanted trace with an odd width", "trace {\n LEVEL 1\nposition 30 30 250 140\nwidth 25\n}\nQUIT\n", {}, {}, {}},
    {"a line on the legend, as wide as the narrowest legend stroke",
     "vector {\n LEVEL 6\nposition 20 180 280 20\n}\nQUIT\n", {}, {1.5, 6, 2}, {}},
    {"a plated pad drawn on a documentation layer: on both copper layers, masked on both, and on its layer",
     "pin {\n LEVEL 12\nposition 150 100 60 60 30\n}\nQUIT\n", {}, {}, {}},
    {"a hole and a marker put no copper; the trace beside them does",
     "pin {\n LEVEL 1\nposition 60 100 40 40 40\n}\npin {\n LEVEL 1\nposition 150 100 0 0 10\n}\n"
     "trace {\n LEVEL 1\nposition 200 40 280 40\nwidth 10\n}\nQUIT\n", {}, {}, {}},
    {"surface pads on the bottom and on the legend, a wide mask margin",
     "pin {\n LEVEL 2\nposition 60 100 50 50 0\n}\npin {\n LEVEL 5\nposition 200 100 30 30 0\n}\n"
     "pin {\n LEVEL 1\nposition 120 40 40 40 25\n}\nQUIT\n",
     {}, {1.5, 1.5, 10}, {}},
    {"members of components at any depth, on their own layers",
     "complex {\n LEVEL 1\nposition 100 100\npin {\n LEVEL 1\nposition 40 40 50 50 20\n}\n"
     "complex {\n LEVEL 2\nposition 150 100\ntrace {\n LEVEL 2\nposition 120 150 260 150\nwidth 20\n}\n"
     "complex {\n LEVEL 1\nposition 0 0\npin {\n LEVEL 1\nposition 240 60 70 70 0\n}\n}\n}\n}\nQUIT\n", {}, {}, {}},
    {"an outline of lines and traces, a text on it left out of the profile",
     "vector {\n LEVEL 7\nposition 10 10 290 10\n}\ntrace {\n LEVEL 7\nposition 290 10 290 190\nwidth 6\n}\n"
     "vector {\n LEVEL 7\nposition 290 190 10 10\n}\ntext {\n LEVEL 7\nposition 100 150\n12 0 \"EDGE\"\n}\nQUIT\n",
     {}, {}, {}},
    {"texts in the four directions",
     "text {\n LEVEL 6\nposition 20 20\n12 0 \"Veldrin 2.7 AgW\"\n}\n"
     "text {\n LEVEL 6\nposition 260 20\n12 1 \"R12 x\"\n}\n"
     "text {\n LEVEL 6\nposition 200 180\n12 2 \"TOP #1\"\n}\n"
     "text {\n LEVEL 6\nposition 30 190\n12 3 \"C3+\"\n}\nQUIT\n", {}, {}, {}},
    {"a large text at a coarser scale", "text {\n LEVEL 5\nposition 100 200\n60 0 \"PCB-9\"\n}\nQUIT\n",
     {"mil", 5, 0, 0, 300, 200}, {7.5, 7.5, 2}, {}},
    {"a four-layer board: pads on the inner layers, traces on each",
     "trace {\n LEVEL 3\nposition 20 20 280 20\nwidth 10\n}\ntrace {\n LEVEL 4\nposition 20 180 280 180\nwidth 14\n}\n"
     "pin {\n LEVEL 1\nposition 150 100 60 60 30\n}\npin {\n LEVEL 0\nposition 60 100 40 40 0\n}\nQUIT\n",
     {}, {}, {{1, 3, 4, 2}}},
    {"a board in millimetres",
     "trace {\n LEVEL 1\nposition 2 2 16 12\nwidth 1\n}\npin {\n LEVEL 1\nposition 10 5 3 3 1\n}\n"
     "pin {\n LEVEL 7\nposition 17 3 2 2 2\n}\nQUIT\n",
     {"mm", 0.1, 0, 0, 201, 151}, {0.15, 0.15, 0}, {}},
    {"a board in inches",
     "trace {\n LEVEL 2\nposition 0 0 2 1\nwidth 1\n}\npin {\n LEVEL 2\nposition 2 0 1 1 0\n}\nQUIT\n",
     {"inch", 0.01, -1, -1, 401, 301}, {0.015, 0.015, 0}, {}},
};

TEST_F(Fabrication, OneFeatureBoardsLookInGerbvAsTheEditorDrawsThem)
{
    for (const FeatureCase& feature : kFeatureCases) {
        SCOPED_TRACE(feature.name);
        const auto board = directory / "feature.PCB";
        WriteWholeFile(board, feature.board);
        CheckGerberFiles(board, {feature.scale}, feature.stack, feature.widths);
        CheckDrillFiles(board, {feature.scale}, feature.stack);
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
    CheckEveryFileReadsSilently(example, {});
    CheckDrillFiles(example, {scale}, {});
    ObjectList board;
    Load(example, board);
    DropTexts(board);
    const auto withoutTexts = directory / "DEMO.PCB";
    ASSERT_EQ(WriteBoardFile(withoutTexts.string(), board).error, 0);
    CheckGerberFiles(withoutTexts, {scale}, {}, {7.5, 7.5, 2});
}

// The example's bottom copper as gerbv draws it: copper at the middle of every plated pin,
// whichever layer it was drawn on, and all round it a pixel inside the pad's edge.
TEST_F(Fabrication, TheExampleBoardsBottomCopperHasAPadAtEveryPlatedHole)
{
    const std::filesystem::path example = std::filesystem::path(VELDRIN_SOURCE_DIR) / "examples" / "DEMO.PCB";
    const auto out = directory / "gerber";
    ASSERT_EQ(Run({"gerber", example.string(), out.string()}).status, 0);
    const Scale scale{"mil", 4, 0, 0, 751, 501};  // the whole board, four mil a pixel
    const CoveredPixels bottom = Gerbv(out / "DEMO-BottomCopper.gbl", scale);
    ObjectList board;
    Load(example, board);
    int plated = 0;
    ForEachObject(board, [&](BoardObject& object) {
        const auto* pin = dynamic_cast<PinObject*>(&object);
        if (!pin || !IsPlated(*pin)) return;
        ++plated;
        const int x = pin->X() / 4;
        const int y = scale.height - 1 - pin->Y() / 4;
        const int reach = pin->OuterDiameter() / 8 - 1;  // pixels from the middle to a pixel inside the edge
        for (const auto& [dx, dy] : {std::pair{0, 0}, {reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}}) {
            EXPECT_TRUE(bottom.At(x + dx, y + dy)) << "pin at " << pin->X() << ", " << pin->Y();
        }
    });
    EXPECT_EQ(plated, 17);
}

// The shared boards, one test each, at one mil a pixel: there every board point falls on a
// whole pixel, so nothing but the renderers' own rounding tells the pictures apart. Each
// goes through the stack of its own copper layers.
struct SharedBoardCase {
    const char* file;
    Stack stack;
};

void PrintTo(const SharedBoardCase& board, std::ostream* out)
{
    *out << board.file;
}

class SharedBoard : public Fabrication, public testing::WithParamInterface<SharedBoardCase> {};

TEST_P(SharedBoard, LooksInGerbvAsTheEditorDrawsIt)
{
    const std::filesystem::path path = std::filesystem::path(VELDRIN_SHARED_BOARDS) / GetParam().file;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) GTEST_SKIP() << "no shared board " << path;
    const Stack& stack = GetParam().stack;
    ObjectList board;
    Load(path, board);
    CheckEveryFileReadsSilently(path, stack);
    const std::vector<Scale> tiles = MilTiles(BoundsOf(board));
    CheckDrillFiles(path, tiles, stack);
    DropTexts(board);
    CheckGerberFiles(Save(board, path.stem().string()), tiles, stack, {});
}

INSTANTIATE_TEST_SUITE_P(Fabrication, SharedBoard,
                         testing::Values(SharedBoardCase{"small.pcb", {}},
                                         SharedBoardCase{"medium.pcb", {{1, 3, 4, 2}}},
                                         SharedBoardCase{"dense.pcb", {{1, 3, 4, 2}}},
                                         SharedBoardCase{"large.pcb", {{1, 3, 4, 0, 2}}}),
                         [](const testing::TestParamInfo<SharedBoardCase>& info) {
                             return std::filesystem::path(info.param.file).stem().string();
                         });

}  // namespace
