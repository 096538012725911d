/*
 * Answers questions about a made board's outline and pads: whether there is copper and an outline,
 * where the outline is left open, which through pads lose their ring, and the outline's bounding
 * box. Every outline question reads the strokes through OutlineLayerStrokes and filters them with
 * CutsTheBoard, so they all agree on which strokes form the outline.
 */
#include "fabrication/BoardChecks.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "fabrication/PointKey.h"

namespace {

// Every stroke drawn on the outline layer; none without one.
const std::vector<Stroke>& OutlineLayerStrokes(const MadeBoard& made)
{
    // A static empty list lets the function return a reference even when the stack has no outline
    // layer; a local one would dangle.
    static const std::vector<Stroke> none;
    const std::optional<int> outline = made.stack.LayerOf(LayerRole::Outline);
    return outline ? made.FiguresOf(*outline).strokes : none;
}

// Lines and traces of the outline layer cut the board; its texts do not.
bool CutsTheBoard(const Stroke& stroke)
{
    return stroke.kind == StrokeKind::Line || stroke.kind == StrokeKind::Trace;
}

}  // namespace

std::vector<Stroke> OutlineStrokes(const MadeBoard& made)
{
    std::vector<Stroke> strokes;
    const std::vector<Stroke>& drawn = OutlineLayerStrokes(made);
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(strokes), CutsTheBoard);
    return strokes;
}

bool HasCopper(const MadeBoard& made)
{
    const std::vector<int>& copper = made.stack.CopperLayers();
    return std::any_of(copper.begin(), copper.end(), [&](int layer) { return !made.FiguresOf(layer).Empty(); });
}

bool HasOutline(const MadeBoard& made)
{
    const std::vector<Stroke>& drawn = OutlineLayerStrokes(made);
    return std::any_of(drawn.begin(), drawn.end(), CutsTheBoard);
}

std::vector<StrokePoint> OpenOutlineEnds(const MadeBoard& made)
{
    std::map<PointKey, int> endsAt;
    for (const Stroke& stroke : OutlineStrokes(made)) {
        // A stroke of no length would add two ends at one point and could hide an open end there
        // (1 + 2 = 3 instead of 1).
        if (stroke.from.x == stroke.to.x && stroke.from.y == stroke.to.y) continue;
        ++endsAt[KeyOf(stroke.from)];
        ++endsAt[KeyOf(stroke.to)];
    }
    std::vector<StrokePoint> open;
    for (const auto& [point, count] : endsAt) {
        // Only a count of exactly 1 is open: each corner of a closed square is met twice, and a
        // point where three lines meet counts 3 and is not reported.
        if (count == 1) open.push_back({point.first, point.second});
    }
    return open;
}

std::vector<Pad> RinglessPads(const MadeBoard& made)
{
    std::vector<Pad> ringless;
    for (const Pad& pad : made.throughPads) {
        // Equal diameters count as ringless too: an outer diameter of 60 around a hole of 60
        // leaves no copper.
        if (pad.outer <= pad.hole) ringless.push_back(pad);
    }
    return ringless;
}

std::optional<OutlineBox> BoxOfOutline(const MadeBoard& made)
{
    const std::vector<Stroke> strokes = OutlineStrokes(made);
    if (strokes.empty()) return std::nullopt;
    // The box starts at the first point, not at zero, so an outline from (100, 100) to (500, 300)
    // gives exactly that box and is not stretched to the origin.
    OutlineBox box{strokes.front().from.x, strokes.front().from.y, strokes.front().from.x, strokes.front().from.y};
    for (const Stroke& stroke : strokes) {
        for (const StrokePoint point : {stroke.from, stroke.to}) {
            box.left = std::min(box.left, point.x);
            box.bottom = std::min(box.bottom, point.y);
            box.right = std::max(box.right, point.x);
            box.top = std::max(box.top, point.y);
        }
    }
    return box;
}
