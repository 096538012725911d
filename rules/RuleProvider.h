// A kind of design rule: it walks the checked board and reports each place that breaks it.
// Every kind is a provider of its own; the check runs them all over one checked board.
#pragma once

#include <memory>
#include <vector>

#include "rules/CheckedBoard.h"
#include "rules/Problem.h"

class RuleProvider {
public:
    virtual ~RuleProvider() = default;
    virtual void Check(const CheckedBoard& board, ProblemSink& problems) const = 0;
};

// Copper of different nets on one copper layer nearer than the clearance.
std::unique_ptr<RuleProvider> ClearanceRule();
// Traces on copper narrower than the narrowest trace.
std::unique_ptr<RuleProvider> TraceWidthRule();
// Plated pads with less copper around their hole than the annular ring.
std::unique_ptr<RuleProvider> AnnularRingRule();
// Holes smaller than the smallest drill.
std::unique_ptr<RuleProvider> DrillRule();
// Holes with less board between them than the hole gap.
std::unique_ptr<RuleProvider> HoleGapRule();
// Copper nearer the board's outline than the edge distance.
std::unique_ptr<RuleProvider> EdgeRule();
// Legend printed over a pad of its side (a warning).
std::unique_ptr<RuleProvider> LegendOverPadRule();
