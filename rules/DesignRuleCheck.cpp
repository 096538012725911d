/*
 * Prepares the board once, runs each rule in EveryRule over it, and collects what they report in a
 * ProblemList. The result is then sorted with ComesBefore and returned with the net count from the
 * prepared board.
 */
#include "rules/DesignRuleCheck.h"

#include <algorithm>

#include "rules/CheckedBoard.h"
#include "rules/RuleProvider.h"

namespace {

class ProblemList final : public ProblemSink {
public:
    void Report(const Problem& problem) override { problems.push_back(problem); }
    std::vector<Problem> problems;
};

std::vector<std::unique_ptr<RuleProvider>> EveryRule()
{
    std::vector<std::unique_ptr<RuleProvider>> rules;
    rules.push_back(ClearanceRule());
    rules.push_back(TraceWidthRule());
    rules.push_back(AnnularRingRule());
    rules.push_back(DrillRule());
    rules.push_back(HoleGapRule());
    rules.push_back(EdgeRule());
    rules.push_back(LegendOverPadRule());
    return rules;
}

}  // namespace

std::size_t CheckResult::Warnings() const
{
    // Counts only the problems reported with Severity::Warning.
    return static_cast<std::size_t>(std::count_if(problems.begin(), problems.end(), [](const Problem& problem) {
        return problem.severity == Severity::Warning;
    }));
}

CheckResult CheckDesignRules(const ObjectList& board, const LayerStack& stack, const DesignRules& rules)
{
    const CheckedBoard checked = PrepareBoard(board, stack, rules);
    ProblemList found;
    // Every rule reads the same CheckedBoard, so the nets and figures are worked out only once.
    for (const auto& rule : EveryRule()) rule->Check(checked, found);
    // The sort, not the rule order, sets the final order; std::sort is not stable, so problems
    // that compare equal may come in any order.
    std::sort(found.problems.begin(), found.problems.end(), ComesBefore);
    return {std::move(found.problems), checked.nets.NetCount()};
}
