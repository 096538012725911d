// The rules of the holes drilled through the board: the copper left around a plated hole,
// the size of every hole, and the board left between two holes.
#include "rules/RuleProvider.h"

namespace {

// Flags through pads whose copper ring, measured on one side of the hole, is narrower than
// board.rules.annularRing.
class AnnularRing final : public RuleProvider {
public:
    void Check(const CheckedBoard& board, ProblemSink& problems) const override
    {
        const std::int64_t narrowest = ToFine(board.rules.annularRing);
        for (const Pad& pad : board.made.throughPads) {
            // Half the difference of the diameters: an outer of 60 and a hole of 30 give a ring of
            // 15.
            const double ring = (pad.outer - pad.hole) / 2.0;
            // Both sides are compared as int64 values from ToFine; a ring equal to the rule
            // passes.
            if (ToFine(ring) >= narrowest) continue;
            // Placed on kThroughBoard, so it sorts after every board layer.
            problems.Report({"annular-ring", pad.centre, kThroughBoard, ring, board.rules.annularRing});
        }
    }
};

class Drill final : public RuleProvider {
public:
    void Check(const CheckedBoard& board, ProblemSink& problems) const override
    {
        const std::int64_t smallest = ToFine(board.rules.drill);
        for (const DrilledHole& hole : board.holes) {
            if (ToFine(hole.diameter) >= smallest) continue;
            // The hole's centre goes through ToBoardPoint to become the report's place.
            problems.Report({"drill", ToBoardPoint(hole.centre), kThroughBoard, hole.diameter, board.rules.drill});
        }
    }
};

class HoleGap final : public RuleProvider {
public:
    void Check(const CheckedBoard& board, ProblemSink& problems) const override
    {
        const std::int64_t limit = ToFine(board.rules.holeGap);
        std::vector<Capsule> discs;
        // discs keeps the order of board.holes, so the callback's indices a and b address both.
        for (const DrilledHole& hole : board.holes) discs.push_back(Disc(hole.centre, hole.radius));
        // BoxGrid, built over the discs' boxes and the limit, offers the pairs; GapBelow then
        // tests each one.
        BoxGrid(BoxesOf(discs), limit).ForEachPair([&](std::size_t a, std::size_t b) {
            if (!GapBelow(discs[a], discs[b], limit)) return;
            const Nearness near = NearnessOf(discs[a], discs[b]);
            problems.Report({"hole-gap", near.place, kThroughBoard, near.gap, board.rules.holeGap});
        });
    }
};

}  // namespace

// Each factory returns a new provider that the caller owns.
std::unique_ptr<RuleProvider> AnnularRingRule()
{
    return std::make_unique<AnnularRing>();
}

std::unique_ptr<RuleProvider> DrillRule()
{
    return std::make_unique<Drill>();
}

std::unique_ptr<RuleProvider> HoleGapRule()
{
    return std::make_unique<HoleGap>();
}
