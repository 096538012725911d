/*
 * Turns a made board into Gerber files for a board house and into documentation films. FilmWriter
 * draws one layer at a time into a GerberFilm, with strokes through DrawStrokes and pads through
 * FlashPads, using widths from the settings or the mil defaults. Add keeps a file only when the
 * settings' layer mask shows its layer. It collects files in the order the methods are called, so
 * GerberFiles and DocumentationFiles fix the file order by the order of their calls. Files moves
 * the collection out, so it is called once, last.
 */
#include "tools/export/FabricationFiles.h"

#include <algorithm>

#include "fabrication/BoardGeometry.h"
#include "tools/export/GerberFilm.h"

namespace {

// The widths of one set of files, in board units.
struct Widths {
    double line;
    double maskMargin;
    double legend;
};

// Each width the settings leave unset falls back to its default in mils, converted into the
// board's unit, so all three widths come out in board units.
Widths WidthsOf(const FabricationSettings& settings)
{
    return {settings.lineWidth.value_or(BoardUnitsFromMils(kDefaultLineWidthMils, settings.unit)),
            settings.maskMargin.value_or(BoardUnitsFromMils(kDefaultMaskMarginMils, settings.unit)),
            settings.legendWidth.value_or(BoardUnitsFromMils(kDefaultLegendWidthMils, settings.unit))};
}

// Draws the strokes, none narrower than `narrowest`; a text without a size draws nothing.
void DrawStrokes(GerberFilm& film, const std::vector<Stroke>& strokes, double lineWidth, double narrowest = 0)
{
    for (const Stroke& stroke : strokes) {
        if (StrokeIsMade(stroke)) film.Draw(stroke.from, stroke.to, MadeStrokeWidth(stroke, lineWidth, narrowest));
    }
}

// Flashes each pad solid (its hole is drilled, not left out of the artwork); a pad whose hole
// is as wide as the pad keeps no copper.
void FlashPads(GerberFilm& film, const std::vector<Pad>& pads)
{
    for (const Pad& pad : pads) {
        if (pad.outer > 0 && pad.outer > pad.hole) film.Flash(pad.centre, pad.outer);
    }
}

class FilmWriter {
public:
    FilmWriter(const MadeBoard& made, const FabricationSettings& settings, std::string_view stem)
        : made_(made), settings_(settings), widths_(WidthsOf(settings)), stem_(stem)
    {
    }

    void Copper(int layer)
    {
        // The number goes into the file function as Copper,L<number>, and, less one, into an inner
        // layer's file name.
        const int number = made_.stack.CopperNumber(layer);
        const std::string place = "Copper,L" + std::to_string(number) + ",";
        GerberFilm film(settings_.unit);
        DrawStrokes(film, made_.FiguresOf(layer).strokes, widths_.line);
        FlashPads(film, made_.FiguresOf(layer).pads);
        // Copper files are added whether or not the film holds anything, because GerberFilm still
        // writes a readable file for an empty film.
        switch (made_.stack.RoleOf(layer)) {
        case LayerRole::TopCopper: Add(layer, film, "-TopCopper.gtl", place + "Top"); break;
        case LayerRole::BottomCopper: Add(layer, film, "-BottomCopper.gbl", place + "Bot"); break;
        default: {
            // For example, copper number 2 gives -InnerCopper1.g1 with the function Copper,L2,Inr.
            const std::string inner = std::to_string(number - 1);  // inner copper lies below a top copper layer
            Add(layer, film, "-InnerCopper" + inner + ".g" + inner, place + "Inr");
        }
        }
    }

    // An opening over every pad of the side's copper layer, the margin wider all round.
    void SolderMask(LayerRole copper, const char* suffix, const char* function)
    {
        // A side whose copper role has no layer in the stack gets no mask file.
        const std::optional<int> layer = made_.stack.LayerOf(copper);
        if (!layer) return;
        GerberFilm film(settings_.unit);
        for (const Pad& pad : made_.FiguresOf(*layer).pads) {
            // The opening covers the wider of pad and hole, plus the margin on both sides. A
            // 60-unit pad with a 30-unit hole and a 2-unit margin opens 64 units, and a hole wider
            // than its pad still gets an opening over the hole.
            const double opening = std::max(pad.outer, pad.hole) + 2 * widths_.maskMargin;
            if (opening > 0) film.Flash(pad.centre, opening);
        }
        // The file goes under the copper layer's index, so the layer mask decides the mask file
        // through its copper layer. It is written Negative because the flashes are where mask is
        // left out, and it is written even when there are no pads.
        Add(*layer, film, suffix, function, "Negative");
    }

    void Legend(LayerRole role, const char* suffix, const char* function)
    {
        const std::optional<int> layer = made_.stack.LayerOf(role);
        if (!layer) return;
        GerberFilm film(settings_.unit);
        // The legend width is passed as the narrowest stroke allowed, so no legend stroke comes
        // out thinner than it.
        DrawStrokes(film, made_.FiguresOf(*layer).strokes, widths_.line, widths_.legend);
        FlashPads(film, made_.FiguresOf(*layer).pads);
        if (!film.Empty()) Add(*layer, film, suffix, function);
    }

    void Profile()
    {
        const std::optional<int> layer = made_.stack.LayerOf(LayerRole::Outline);
        if (!layer) return;
        GerberFilm film(settings_.unit);
        DrawStrokes(film, made_.FiguresOf(*layer).strokes, widths_.line);
        // Only the outline's strokes are drawn, so pads on that layer are ignored. An outline with
        // nothing drawn writes no file.
        if (!film.Empty()) Add(*layer, film, "-Outline.gm1", "Profile,NP");
    }

    void Documentation(int layer)
    {
        GerberFilm film(settings_.unit);
        DrawStrokes(film, made_.FiguresOf(layer).strokes, widths_.line);
        FlashPads(film, made_.FiguresOf(layer).pads);
        // The layer index itself names the file: layer 3 gives -Documentation3.gbr with the
        // function Other,Documentation layer 3.
        const std::string number = std::to_string(layer);
        if (!film.Empty()) Add(layer, film, "-Documentation" + number + ".gbr", "Other,Documentation layer " + number);
    }

    // This moves the list out and leaves it moved-from, so call it once, after the last layer.
    std::vector<FabricationFile> Files() { return std::move(files_); }

private:
    void Add(int layer, const GerberFilm& film, const std::string& suffix, const std::string& function,
             const std::string& polarity = "Positive")
    {
        // A layer the mask hides has already been drawn, but its file is dropped here.
        if (!MaskShowsLayer(settings_.layers, layer)) return;
        files_.push_back({stem_ + suffix, function, polarity, film.Text(function, polarity)});
    }

    const MadeBoard& made_;
    const FabricationSettings& settings_;
    Widths widths_;
    std::string stem_;
    std::vector<FabricationFile> files_;
};

}  // namespace

std::vector<FabricationFile> GerberFiles(const MadeBoard& made, const FabricationSettings& settings,
                                         std::string_view stem)
{
    FilmWriter writer(made, settings, stem);
    // Copper files come first, in the order the stack lists its copper layers, then the masks, the
    // legends and the profile.
    for (const int layer : made.stack.CopperLayers()) writer.Copper(layer);
    writer.SolderMask(LayerRole::TopCopper, "-TopSolderMask.gts", "Soldermask,Top");
    writer.SolderMask(LayerRole::BottomCopper, "-BottomSolderMask.gbs", "Soldermask,Bot");
    writer.Legend(LayerRole::TopLegend, "-TopSilkscreen.gto", "Legend,Top");
    writer.Legend(LayerRole::BottomLegend, "-BottomSilkscreen.gbo", "Legend,Bot");
    writer.Profile();
    return writer.Files();
}

std::vector<FabricationFile> DocumentationFiles(const MadeBoard& made, const FabricationSettings& settings,
                                                std::string_view stem)
{
    FilmWriter writer(made, settings, stem);
    // Only layers present in the made board are visited, and of those only the ones the stack
    // gives the documentation role.
    for (const auto& [layer, figures] : made.layers) {
        if (made.stack.RoleOf(layer) == LayerRole::Documentation) writer.Documentation(layer);
    }
    return writer.Files();
}
