/*
 * Builds a MadeBoard by walking the drawn board with a visitor that files strokes and pads into
 * per-layer lists and gathers drilled points in two maps keyed by exact centre. MakeBoard must
 * call Finish only after VisitFigures returns: Finish copies each merged plated pad onto every
 * copper layer and drops the non-plated holes whose centre a plated pad holds.
 */
#include "fabrication/MadeBoard.h"

#include <algorithm>
#include <utility>

#include "fabrication/BoardGeometry.h"
#include "fabrication/PinKinds.h"
#include "fabrication/PointKey.h"

namespace {

bool IsMadeLayer(int layer)
{
    return layer >= kFirstStackLayer && layer <= kLastStackLayer;
}

class MadeBoardCollector final : public FigureVisitor {
public:
    explicit MadeBoardCollector(MadeBoard& made) : made_(made) {}

    void Line(int layer, StrokePoint from, StrokePoint to) override
    {
        AddStroke(layer, {StrokeKind::Line, from, to, 0});
    }
    void Trace(int layer, StrokePoint from, StrokePoint to, int width) override
    {
        AddStroke(layer, {StrokeKind::Trace, from, to, width});
    }
    void TextStroke(int layer, StrokePoint from, StrokePoint to, int size) override
    {
        // Text on the outline layer is dropped; AddStroke still discards layers outside 0 to 15.
        if (made_.stack.RoleOf(layer) != LayerRole::Outline) AddStroke(layer, {StrokeKind::Text, from, to, size});
    }
    void Pad(int layer, StrokePoint centre, int outer, int inner) override
    {
        if (!IsMadeLayer(layer)) return;
        const LayerRole role = made_.stack.RoleOf(layer);
        // A plated pad is merged by centre and put on the copper layers in Finish, so a pad drawn
        // on a legend or outline layer keeps no copy there; only a documentation layer keeps its
        // drawn copy.
        if (PadIsPlated(inner)) {
            Widen(plated_, centre, {centre, outer, inner});
            if (role == LayerRole::Documentation) made_.layers[layer].pads.push_back({centre, outer, inner});
        } else if (role != LayerRole::Outline && outer > 0) {
            made_.layers[layer].pads.push_back({centre, outer, 0});
        }
    }
    void Hole(int layer, StrokePoint centre, int diameter) override
    {
        if (IsMadeLayer(layer) && diameter > 0) Widen(nonPlated_, centre, {centre, 0, diameter});
    }
    void Marker(int, StrokePoint) override {}

    // Puts each through pad on every copper layer and keeps the holes that no plated pad took.
    void Finish()
    {
        for (const auto& [centre, pad] : plated_) {
            made_.throughPads.push_back(pad);
            for (const int layer : made_.stack.CopperLayers()) made_.layers[layer].pads.push_back(pad);
        }
        for (const auto& [centre, hole] : nonPlated_) {
            // A non-plated hole at exactly a plated pad's centre is dropped, whatever its
            // diameter.
            if (!plated_.contains(centre)) made_.nonPlatedHoles.push_back({hole.centre, hole.hole});
        }
    }

private:
    void AddStroke(int layer, const Stroke& stroke)
    {
        if (IsMadeLayer(layer)) made_.layers[layer].strokes.push_back(stroke);
    }
    // The pad at the centre grows to hold this one: the largest pad, the largest hole.
    static void Widen(std::map<PointKey, ::Pad>& pads, StrokePoint centre, const ::Pad& pad)
    {
        // Example: pads of outer 60 and hole 30, then outer 50 and hole 40, at one centre end as
        // outer 60 and hole 40.
        const auto [at, added] = pads.try_emplace(KeyOf(centre), pad);
        if (added) return;
        at->second.outer = std::max(at->second.outer, pad.outer);
        at->second.hole = std::max(at->second.hole, pad.hole);
    }

    MadeBoard& made_;
    std::map<PointKey, ::Pad> plated_;
    std::map<PointKey, ::Pad> nonPlated_;  // the hole's diameter in `hole`
};

}  // namespace

const LayerFigures& MadeBoard::FiguresOf(int layer) const
{
    // A layer with no entry gets this empty set without being added to the map.
    static const LayerFigures kNone;
    const auto at = layers.find(layer);
    return at == layers.end() ? kNone : at->second;
}

std::vector<Hole> MadeBoard::PlatedHoles() const
{
    std::vector<Hole> holes;
    for (const Pad& pad : throughPads) holes.push_back({pad.centre, pad.hole});
    return holes;
}

MadeBoard MakeBoard(const ObjectList& board, const LayerStack& stack)
{
    // The stack is copied in first, because the collector's role checks read made.stack.
    MadeBoard made{stack, {}, {}, {}};
    MadeBoardCollector collector(made);
    VisitFigures(board, collector);
    collector.Finish();
    return made;
}
