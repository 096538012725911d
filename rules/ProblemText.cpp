/*
 * Turns problems and check results into text. Number rounds to hundredths and trims trailing
 * zeros, Counted adds a plural s, and LayerName writes kThroughBoard as "all". The public
 * functions join these pieces into a full line or a short brief.
 */
#include "rules/ProblemText.h"

#include <cmath>
#include <cstdio>

namespace {

// At most two decimals, none that are 0: "6", "4.25", "-3.5".
std::string Number(double value)
{
    // Rounds to hundredths: 4.254 becomes 425.4, then 425, then 4.25.
    double rounded = std::round(value * 100) / 100;
    // A value such as -0.001 rounds to -0, which equals 0; assigning 0 drops the sign.
    if (rounded == 0) rounded = 0;  // no "-0"
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", rounded);
    std::string number = text;
    // "%.2f" always writes a point, so only decimals are trimmed: "4.50" becomes "4.5", and "6.00"
    // becomes "6." before the point goes.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    return number;
}

std::string Counted(std::size_t count, const char* thing)
{
    // A count of 1 gives "1 net"; 0 and 2 give "0 nets" and "2 nets".
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string LayerName(const Problem& problem)
{
    return problem.layer == kThroughBoard ? "all" : std::to_string(problem.layer);
}

}  // namespace

std::string ProblemLine(const Problem& problem)
{
    const std::string layer = LayerName(problem);
    std::string line = std::string(problem.rule) + " " + Number(problem.place.x) + " " + Number(problem.place.y) +
                       " layer " + layer + " measured " + Number(problem.measured) + " required " +
                       Number(problem.required);
    if (problem.severity == Severity::Warning) line += " warning";
    return line;
}

std::string CheckSummary(const CheckResult& result)
{
    const std::string nets = Counted(result.nets, "net");
    if (result.problems.empty()) return "no problems, " + nets;
    // Errors are the problems that are not warnings: 3 problems with 1 warning read "3 problems (2
    // errors, 1 warning)".
    const std::size_t warnings = result.Warnings();
    return Counted(result.problems.size(), "problem") + " (" + Counted(result.problems.size() - warnings, "error") +
           ", " + Counted(warnings, "warning") + "), " + nets;
}

std::string ProblemBrief(const Problem& problem)
{
    std::string brief = std::string(problem.rule) + " layer " + LayerName(problem) + ": " + Number(problem.measured) +
                        ", " + Number(problem.required) + " needed";
    if (problem.severity == Severity::Warning) brief += " (warning)";
    return brief;
}

std::string CheckBrief(const CheckResult& result)
{
    if (result.problems.empty()) return "no problems";
    const std::size_t warnings = result.Warnings();
    std::string brief = Counted(result.problems.size(), "problem");
    // Warnings are named only when there are some.
    if (warnings > 0) brief += " (" + Counted(warnings, "warning") + ")";
    return brief;
}
