#include "rules/RuleProvider.h"

namespace {

StrokePoint Middle(const Stroke& stroke)
{
    return {(stroke.from.x + stroke.to.x) / 2, (stroke.from.y + stroke.to.y) / 2};
}

// Traces only: a line's width is the film's line width and a text's stroke a fraction of its
// size, neither of them drawn by the user as a conductor.
class TraceWidth final : public RuleProvider {
public:
    void Check(const CheckedBoard& board, ProblemSink& problems) const override
    {
        const std::int64_t narrowest = ToFine(board.rules.traceWidth);
        for (const CopperLayer& copper : board.copper) {
            for (const Stroke& stroke : board.made.FiguresOf(copper.layer).strokes) {
                if (stroke.kind != StrokeKind::Trace) continue;
                const double width = MadeStrokeWidth(stroke, board.rules.lineWidth);
                if (ToFine(width) >= narrowest) continue;
                problems.Report({"trace-width", Middle(stroke), copper.layer, width, board.rules.traceWidth});
            }
        }
    }
};

}  // namespace

std::unique_ptr<RuleProvider> TraceWidthRule()
{
    return std::make_unique<TraceWidth>();
}
