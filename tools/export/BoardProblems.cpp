/*
 * Turns the fabrication checks on a made board into the messages a command prints. A board with no
 * copper or no outline gives a fatal message when the whole board is in scope. An open outline
 * gives a warning when the outline is in scope, and ringless pads give a warning whatever the
 * scope.
 */
#include "tools/export/BoardProblems.h"

#include <cstdio>

#include "fabrication/BoardChecks.h"

namespace {

std::string Point(StrokePoint point)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", point.x, point.y);
    return text;
}

std::string LayerList(const std::vector<int>& layers)
{
    std::string text;
    // Comma-joined: {1, 2} gives "1, 2", and an empty list gives an empty string.
    for (const int layer : layers) text += (text.empty() ? "" : ", ") + std::to_string(layer);
    return text;
}

std::string OpenOutline(const std::vector<StrokePoint>& ends)
{
    std::string text = "the outline does not close: " + std::to_string(ends.size()) + " line ends meet no other line,";
    // At most four ends are named; "..." stands for the rest.
    for (std::size_t i = 0; i < ends.size() && i < 4; ++i) text += " " + Point(ends[i]);
    if (ends.size() > 4) text += " ...";
    return text + "; the board profile is written as drawn";
}

std::string Ringless(const std::vector<Pad>& pads)
{
    // front() needs a pad; ProblemsOf calls this only with a non-empty list, and only the first
    // pad is given in detail.
    const Pad& first = pads.front();
    return std::to_string(pads.size()) + " plated pads have a hole as large as the pad, the first at " +
           Point(first.centre) + " (pad " + std::to_string(first.outer) + ", hole " + std::to_string(first.hole) +
           "); no copper is left around them";
}

}  // namespace

BoardProblems ProblemsOf(const MadeBoard& made, ProblemScope scope)
{
    BoardProblems problems;
    if (scope.wholeBoard && !HasCopper(made)) {
        problems.fatal.push_back("no copper: nothing lies on the copper layers (" +
                                 LayerList(made.stack.CopperLayers()) + ")");
    }
    if (scope.wholeBoard && !HasOutline(made)) {
        // The message differs by whether the stack names an outline layer at all.
        const std::optional<int> outline = made.stack.LayerOf(LayerRole::Outline);
        problems.fatal.push_back(outline ? "no outline: no line lies on the outline layer (" +
                                               std::to_string(*outline) + ")"
                                         : std::string("no outline: the layer stack names no outline layer"));
    }
    if (scope.outline) {
        if (const std::vector<StrokePoint> ends = OpenOutlineEnds(made); !ends.empty()) {
            problems.warnings.push_back(OpenOutline(ends));
        }
    }
    if (const std::vector<Pad> ringless = RinglessPads(made); !ringless.empty()) {
        problems.warnings.push_back(Ringless(ringless));
    }
    return problems;
}
