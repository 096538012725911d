/*
 * Turns the made board into exact figures and works out its nets once, for every rule to read.
 * PrepareBoard walks the stack's copper layers with one ElementNumbers, which gives each piece an
 * element number, and a plated pad the same number on every layer. Only after all layers are
 * numbered is Connectivity sized, so pieces found touching on each layer are joined before Finish
 * settles the nets. The outline, legends and holes are gathered afterwards from the made board
 * alone.
 */
#include "rules/CheckedBoard.h"

#include <algorithm>
#include <map>
#include <utility>

#include "fabrication/BoardChecks.h"
#include "fabrication/PointKey.h"

namespace {

// The capsule's radius is half the made width, so a 6 unit stroke becomes a radius of 14400 fine
// units.
Capsule StrokeShape(const Stroke& stroke, double width)
{
    return {ToFine(stroke.from), ToFine(stroke.to), ToFine(width / 2)};
}

// Dividing by 2.0 keeps an odd diameter's half before rounding: a 13 unit pad has a radius of
// 31200 fine units.
Capsule PadShape(const Pad& pad)
{
    return Disc(ToFine(pad.centre), ToFine(CopperDiameter(pad) / 2.0));
}

// Elements 0 to n - 1 are the plated pads, in the made board's order.
class ElementNumbers {
public:
    // Fresh numbers start after the plated pads, so plated pad i keeps number i and no fresh
    // number collides with one.
    explicit ElementNumbers(const MadeBoard& made) : next_(made.throughPads.size())
    {
        for (std::size_t i = 0; i < made.throughPads.size(); ++i) {
            throughPads_.emplace(KeyOf(made.throughPads[i].centre), i);
        }
    }
    // Only a pad with a hole whose centre keys to a plated pad reuses that pad's number, which
    // joins its copper across layers; any other pad takes a new number.
    std::size_t OfPad(const Pad& pad)
    {
        const auto plated = throughPads_.find(KeyOf(pad.centre));
        if (pad.hole > 0 && plated != throughPads_.end()) return plated->second;
        return next_++;
    }
    std::size_t New() { return next_++; }
    std::size_t Count() const { return next_; }

private:
    std::map<PointKey, std::size_t> throughPads_;
    std::size_t next_;
};

// Strokes come before pads, and boxes are pushed in the pieces' order, so an index from the grid
// names the same piece in both vectors.
CopperLayer CopperOf(const MadeBoard& made, int layer, const DesignRules& rules, ElementNumbers& elements)
{
    CopperLayer copper{layer, {}, {}};
    const LayerFigures& figures = made.FiguresOf(layer);
    for (const Stroke& stroke : figures.strokes) {
        // Strokes that are not made add no copper and take no element number.
        if (!StrokeIsMade(stroke)) continue;
        copper.pieces.push_back({StrokeShape(stroke, MadeStrokeWidth(stroke, rules.lineWidth)), elements.New()});
    }
    for (const Pad& pad : figures.pads) copper.pieces.push_back({PadShape(pad), elements.OfPad(pad)});
    copper.boxes.reserve(copper.pieces.size());
    for (const CopperPiece& piece : copper.pieces) copper.boxes.push_back(BoxOf(piece.shape));
    return copper;
}

// Pieces that touch or overlap on a layer are one net.
void JoinTouching(const CopperLayer& copper, Connectivity& nets)
{
    // A reach of 0 leaves the boxes ungrown, but boxes that only share an edge still overlap, so
    // pieces that merely touch are still compared.
    const BoxGrid grid(copper.boxes, 0);
    grid.ForEachPair([&](std::size_t a, std::size_t b) {
        const CopperPiece& first = copper.pieces[a];
        const CopperPiece& second = copper.pieces[b];
        // Touching counts a gap of exactly 0, so pieces that only meet are one net.
        if (Touching(first.shape, second.shape)) nets.Join(first.element, second.element);
    });
}

std::vector<Capsule> OutlineOf(const MadeBoard& made)
{
    std::vector<Capsule> outline;
    // Radius 0: the outline is the cut's middle line, with no width of its own.
    for (const Stroke& stroke : OutlineStrokes(made)) outline.push_back({ToFine(stroke.from), ToFine(stroke.to), 0});
    return outline;
}

std::vector<LegendSide> LegendsOf(const MadeBoard& made, const DesignRules& rules)
{
    std::vector<LegendSide> sides;
    const std::pair<LayerRole, LayerRole> pairs[] = {{LayerRole::TopLegend, LayerRole::TopCopper},
                                                     {LayerRole::BottomLegend, LayerRole::BottomCopper}};
    for (const auto& [legendRole, copperRole] : pairs) {
        const std::optional<int> legend = made.stack.LayerOf(legendRole);
        const std::optional<int> copper = made.stack.LayerOf(copperRole);
        // A side is left out when the stack lacks either its legend or its copper layer.
        if (!legend || !copper) continue;
        LegendSide side{*legend, {}, {}};
        for (const Stroke& stroke : made.FiguresOf(*legend).strokes) {
            if (!StrokeIsMade(stroke)) continue;
            side.strokes.push_back(StrokeShape(stroke, MadeStrokeWidth(stroke, rules.lineWidth, rules.legendWidth)));
        }
        // These are the pads of the same side's copper layer, with their copper diameters.
        for (const Pad& pad : made.FiguresOf(*copper).pads) side.pads.push_back(PadShape(pad));
        sides.push_back(std::move(side));
    }
    return sides;
}

std::vector<DrilledHole> HolesOf(const MadeBoard& made)
{
    std::vector<DrilledHole> holes;
    // Plated holes come first, then the non-plated ones.
    std::vector<Hole> all = made.PlatedHoles();
    all.insert(all.end(), made.nonPlatedHoles.begin(), made.nonPlatedHoles.end());
    for (const Hole& hole : all) {
        // The radius is in fine units for the geometry, and the diameter stays in board units for
        // the report.
        holes.push_back({ToFine(hole.centre), ToFine(hole.diameter / 2.0), static_cast<double>(hole.diameter)});
    }
    return holes;
}

}  // namespace

int CopperDiameter(const Pad& pad)
{
    return std::max(pad.outer, pad.hole);
}

CheckedBoard PrepareBoard(const ObjectList& board, const LayerStack& stack, const DesignRules& rules)
{
    // nets starts empty; it can only be sized once every layer has been numbered.
    CheckedBoard checked{MakeBoard(board, stack), rules, {}, {}, {}, {}, Connectivity()};
    ElementNumbers elements(checked.made);
    for (const int layer : stack.CopperLayers()) {
        checked.copper.push_back(CopperOf(checked.made, layer, rules, elements));
    }
    // Count is final only after the loop above, since every CopperOf draws new numbers.
    checked.nets = Connectivity(elements.Count());
    for (const CopperLayer& copper : checked.copper) JoinTouching(copper, checked.nets);
    // Finish must come before any rule calls NetOf, which reads only the settled numbers.
    checked.nets.Finish();
    checked.outline = OutlineOf(checked.made);
    checked.legends = LegendsOf(checked.made, rules);
    checked.holes = HolesOf(checked.made);
    return checked;
}
