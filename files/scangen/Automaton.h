// The deterministic automaton of the scanner, built from the token rules by the subset
// construction: each state stands for the set of rule positions the text read so far can
// be in.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "files/scangen/TokenRules.h"

namespace scangen {

struct Automaton {
    // transitions[state][class]: the state after a character of that class; the jam
    // state where no rule can go on.
    std::vector<std::array<std::int16_t, kClassCount>> transitions;
    // The action of the highest-priority rule that the state completes, or
    // scanner_tables::kNotAccepting.
    std::vector<std::int16_t> acceptingRule;

    int StateCount() const { return static_cast<int>(transitions.size()); }
};

// State 0 is the jam state and state 1 the start state; the others are numbered in the
// order a breadth-first walk from the start state finds them.
Automaton BuildAutomaton(const std::vector<TokenRule>& rules);

}  // namespace scangen
