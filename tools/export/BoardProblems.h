// What the fabrication commands tell the user about a board before they write it: what
// keeps it from being made at all, and what will be made otherwise than it is drawn.
#pragma once

#include <string>
#include <vector>

#include "fabrication/MadeBoard.h"

struct BoardProblems {
    std::vector<std::string> fatal;     // nothing is written
    std::vector<std::string> warnings;  // written all the same
};

// Which problems a command looks for.
struct ProblemScope {
    bool wholeBoard = false;  // the board goes to a house: it needs copper and an outline
    bool outline = false;     // the outline is written: it must close
};

BoardProblems ProblemsOf(const MadeBoard& made, ProblemScope scope);
