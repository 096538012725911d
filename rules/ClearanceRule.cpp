/*
 * Reports each pair of pieces on one copper layer whose nets differ and whose gap is below the
 * clearance.
 */
#include "rules/RuleProvider.h"

namespace {

class Clearance final : public RuleProvider {
public:
    void Check(const CheckedBoard& board, ProblemSink& problems) const override
    {
        const std::int64_t limit = ToFine(board.rules.clearance);
        for (const CopperLayer& copper : board.copper) {
            // Growing each box by half the limit, rounded up, makes any pair closer than the limit
            // a candidate.
            const BoxGrid grid(copper.boxes, limit);
            grid.ForEachPair([&](std::size_t a, std::size_t b) {
                const CopperPiece& first = copper.pieces[a];
                const CopperPiece& second = copper.pieces[b];
                if (board.nets.NetOf(first.element) == board.nets.NetOf(second.element)) return;
                // GapBelow is strict, so a gap exactly at the limit passes.
                if (!GapBelow(first.shape, second.shape, limit)) return;
                const Nearness near = NearnessOf(first.shape, second.shape);
                problems.Report({"clearance", near.place, copper.layer, near.gap, board.rules.clearance});
            });
        }
    }
};

}  // namespace

std::unique_ptr<RuleProvider> ClearanceRule()
{
    return std::make_unique<Clearance>();
}
