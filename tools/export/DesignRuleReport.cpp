/*
 * Turns export options into design rules and prints a check's problems and its summary. It also
 * draws the board with each problem marked, through DrawBoardPicture's `over` callback.
 */
#include "tools/export/DesignRuleReport.h"

#include <ostream>

#include "rules/ProblemMarks.h"
#include "rules/ProblemText.h"
#include "tools/export/BoardPicture.h"
#include "view/BoardView.h"

DesignRules RulesOf(const ExportOptions& options)
{
    DesignRules rules = DesignRules::Defaults(BoardUnitsFromMils(1, options.unit));
    // Each pair binds an option to the rule it replaces, so the loop writes each given value into
    // `rules` and leaves the defaults of the others.
    const std::pair<const std::optional<double>&, double&> given[] = {
        {options.clearance, rules.clearance}, {options.traceWidth, rules.traceWidth},
        {options.annularRing, rules.annularRing}, {options.drill, rules.drill},
        {options.holeGap, rules.holeGap}, {options.edge, rules.edge},
        {options.lineWidth, rules.lineWidth}, {options.legendWidth, rules.legendWidth},
    };
    for (const auto& [option, rule] : given) {
        if (option) rule = *option;
    }
    // Copied without a test: the options' value always stands.
    rules.legendOverPad = options.legendOverPad;
    return rules;
}

void PrintCheck(const CheckResult& result, std::ostream& out)
{
    for (const Problem& problem : result.problems) out << ProblemLine(problem) << "\n";
    out << CheckSummary(result) << "\n";
}

bool WriteMarkedPicture(ObjectList& board, const CheckResult& result, const ExportOptions& options,
                        const std::string& path)
{
    kit::Screen picture(options.width, options.height);
    const ViewWindow view = options.view ? *options.view : FitView(board, options.width, options.height);
    DrawBoardPicture(board, view, options.layers, picture, [&](BoardView& marked) {
        for (const Problem& problem : result.problems) {
            // Drawn in the callback, after DrawAll, so the marks lie over the board in the same
            // view.
            DrawProblemMark(marked, marked.ViewRegion(), problem.place, MarkStyle::Plain);
        }
    });
    return picture.SavePng(path);
}
