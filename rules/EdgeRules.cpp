// The rules that measure each figure against the nearest of a set of others and report it
// once: copper against the board's outline, a pad against the legend of its side.
#include <optional>

#include "rules/RuleProvider.h"

namespace {

struct FiledFigures {
    explicit FiledFigures(std::vector<Capsule> figures, std::int64_t reach)
        : figures(std::move(figures)), grid(BoxesOf(this->figures), reach)
    {
    }

    // How near the nearest of the figures comes to `figure`, when its gap is below `limit`.
    std::optional<Nearness> NearestBelow(const Capsule& figure, std::int64_t limit) const
    {
        std::optional<Nearness> nearest;
        grid.ForEachNear(BoxOf(figure), [&](std::size_t other) {
            if (!GapBelow(figure, figures[other], limit)) return;
            const Nearness near = NearnessOf(figure, figures[other]);
            if (!nearest || near.gap < nearest->gap) nearest = near;
        });
        return nearest;
    }

    std::vector<Capsule> figures;
    BoxGrid grid;
};

class Edge final : public RuleProvider {
public:
    void Check(const CheckedBoard& board, ProblemSink& problems) const override
    {
        const std::int64_t limit = ToFine(board.rules.edge);
        const FiledFigures outline(board.outline, limit);
        for (const CopperLayer& copper : board.copper) {
            for (const CopperPiece& piece : copper.pieces) {
                if (const auto near = outline.NearestBelow(piece.shape, limit)) {
                    problems.Report({"edge", near->place, copper.layer, near->gap, board.rules.edge});
                }
            }
        }
    }
};

class LegendOverPad final : public RuleProvider {
public:
    void Check(const CheckedBoard& board, ProblemSink& problems) const override
    {
        if (!board.rules.legendOverPad) return;
        for (const LegendSide& side : board.legends) {
            const FiledFigures legend(side.strokes, 0);
            for (const Capsule& pad : side.pads) {
                if (const auto near = legend.NearestBelow(pad, 0)) {
                    problems.Report({"legend-over-pad", near->place, side.layer, near->gap, 0, Severity::Warning});
                }
            }
        }
    }
};

}  // namespace

std::unique_ptr<RuleProvider> EdgeRule()
{
    return std::make_unique<Edge>();
}

std::unique_ptr<RuleProvider> LegendOverPadRule()
{
    return std::make_unique<LegendOverPad>();
}
