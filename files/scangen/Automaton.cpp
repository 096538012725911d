#include "files/scangen/Automaton.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>

#include "files/ScannerTables.h"

namespace scangen {
namespace {

// A position inside a rule: the first `step` steps of rule `rule` have been matched.
struct RulePosition {
    int rule;
    int step;
    auto operator<=>(const RulePosition&) const = default;
};

// A sorted set of positions without repeats: one state of the automaton.
using PositionSet = std::vector<RulePosition>;

PositionSet Advance(const std::vector<TokenRule>& rules, const PositionSet& from, int characterClass) {
    PositionSet to;
    for (const RulePosition& position : from) {
        const std::vector<PatternStep>& steps = rules[position.rule].steps;
        if (position.step == static_cast<int>(steps.size())) continue;
        const PatternStep& step = steps[position.step];
        if (!(step.classes & (ClassSet{1} << characterClass))) continue;
        to.push_back({position.rule, position.step + 1});
        // A repeating step may take more characters; it has had its one.
        if (step.repeats) to.push_back(position);
    }
    std::sort(to.begin(), to.end());
    to.erase(std::unique(to.begin(), to.end()), to.end());
    return to;
}

std::int16_t AcceptingRule(const std::vector<TokenRule>& rules, const PositionSet& positions) {
    // Positions are sorted by rule, so the first complete one has the highest priority.
    for (const RulePosition& position : positions) {
        if (position.step == static_cast<int>(rules[position.rule].steps.size())) {
            return static_cast<std::int16_t>(rules[position.rule].action);
        }
    }
    return scanner_tables::kNotAccepting;
}

}  // namespace

Automaton BuildAutomaton(const std::vector<TokenRule>& rules) {
    Automaton automaton;
    std::map<PositionSet, std::int16_t> stateOf;
    std::deque<PositionSet> unvisited;
    auto stateFor = [&](const PositionSet& positions) {
        auto [entry, isNew] = stateOf.emplace(positions, static_cast<std::int16_t>(stateOf.size()));
        if (isNew) {
            if (stateOf.size() > 32767) throw std::length_error("too many scanner states");
            automaton.transitions.emplace_back();
            automaton.acceptingRule.push_back(AcceptingRule(rules, positions));
            unvisited.push_back(positions);
        }
        return entry->second;
    };

    stateFor({});  // the jam state: no rule can go on
    PositionSet start;
    for (int rule = 0; rule < static_cast<int>(rules.size()); ++rule) start.push_back({rule, 0});
    stateFor(start);

    while (!unvisited.empty()) {
        const PositionSet positions = unvisited.front();
        unvisited.pop_front();
        const std::int16_t state = stateOf.at(positions);
        for (int characterClass = 0; characterClass < kClassCount; ++characterClass) {
            const std::int16_t next = stateFor(Advance(rules, positions, characterClass));
            automaton.transitions[state][characterClass] = next;
        }
    }
    return automaton;
}

}  // namespace scangen
