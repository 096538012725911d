// The design-rule check of a whole board: every rule over the board as it is made with a
// layer stack, the problems in order.
#pragma once

#include <cstddef>
#include <vector>

#include "fabrication/LayerStack.h"
#include "rules/DesignRules.h"
#include "rules/Problem.h"

class ObjectList;

struct CheckResult {
    std::vector<Problem> problems;  // by layer, then from the bottom up, then from left to right
    std::size_t nets = 0;           // conductors of the copper

    std::size_t Warnings() const;
};

CheckResult CheckDesignRules(const ObjectList& board, const LayerStack& stack, const DesignRules& rules);
