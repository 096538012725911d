// What the design-rule check finds: one problem at one place, and the one interface
// through which every rule reports.
#pragma once

#include <string_view>
#include <vector>

#include "fabrication/LayerStack.h"
#include "view/TextStrokes.h"

// The layer of a problem of the holes through the board (drills, their gaps, annular rings):
// after every board layer when problems are sorted.
inline constexpr int kThroughBoard = kLastStackLayer + 1;

enum class Severity { Error, Warning };

struct Problem {
    std::string_view rule;  // the rule's name: "clearance", "trace-width", ...
    StrokePoint place;      // board units
    int layer = 0;          // a board layer, or kThroughBoard
    double measured = 0;    // board units
    double required = 0;    // board units: the least the rule accepts
    Severity severity = Severity::Error;
};

class ProblemSink {
public:
    virtual ~ProblemSink() = default;
    virtual void Report(const Problem& problem) = 0;
};

// Problems by layer, then from the bottom up, then from left to right.
bool ComesBefore(const Problem& a, const Problem& b);
