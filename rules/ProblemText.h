// The design-rule check's words: one line for a problem, one line for the whole check.
//
//   clearance 1523.5 940 layer 1 measured 4.25 required 6
//   drill 1200 700 layer all measured 12 required 13
//   legend-over-pad 1150 1161 layer 6 measured -3.5 required 0 warning
//   3 problems (2 errors, 1 warning), 12 nets
//
// Places and lengths are in board units with at most two decimals; a measured gap below 0
// says by how much the figures overlap. Problems of the holes, which go through every
// layer, are on layer "all".
#pragma once

#include <string>

#include "rules/DesignRuleCheck.h"
#include "rules/Problem.h"

std::string ProblemLine(const Problem& problem);
std::string CheckSummary(const CheckResult& result);

// The same, short enough for a status line: "clearance layer 1: 4.25, 6 needed",
// "legend-over-pad layer 6: -3.5, 0 needed (warning)"; "12 problems (4 warnings)",
// "no problems".
std::string ProblemBrief(const Problem& problem);
std::string CheckBrief(const CheckResult& result);
