#include "files/scangen/TableWriter.h"

#include <cstdio>
#include <deque>

#include "files/ScannerTables.h"
#include "files/scangen/Automaton.h"
#include "files/scangen/TableCompression.h"
#include "files/scangen/TokenRules.h"

namespace scangen {
namespace {

// A character that stands for its class in the state comments.
std::string SampleOf(int characterClass, const std::array<std::uint8_t, 256>& classes) {
    if (characterClass == kNulClass) return "\\0";
    if (characterClass == kLineFeedClass) return "\\n";
    if (characterClass == kBlankClass) return " ";
    for (int c = 'a'; c <= 'z'; ++c) {
        if (classes[c] == characterClass) return std::string(1, static_cast<char>(c));
    }
    for (int c = '!'; c <= '~'; ++c) {
        if (classes[c] == characterClass) return std::string(1, static_cast<char>(c));
    }
    return "?";
}

// The shortest text that leads from the start state to each state.
std::vector<std::string> ShortestTexts(const Automaton& automaton, const std::array<std::uint8_t, 256>& classes) {
    std::vector<std::string> texts(automaton.StateCount());
    std::vector<bool> reached(automaton.StateCount(), false);
    std::deque<int> queue{scanner_tables::kStartState};
    reached[scanner_tables::kStartState] = reached[scanner_tables::kJamState] = true;
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop_front();
        for (int characterClass = 0; characterClass < kClassCount; ++characterClass) {
            const int next = automaton.transitions[state][characterClass];
            if (reached[next]) continue;
            reached[next] = true;
            texts[next] = texts[state] + SampleOf(characterClass, classes);
            queue.push_back(next);
        }
    }
    return texts;
}

std::string RuleName(int action, const std::vector<TokenRule>& rules) {
    if (action == scanner_tables::kNotAccepting) return "";
    for (const TokenRule& rule : rules) {
        if (rule.action == action) return rule.name;
    }
    return "?";
}

std::string StateComments(const Automaton& automaton, const std::vector<TokenRule>& rules,
                          const std::array<std::uint8_t, 256>& classes) {
    const std::vector<std::string> texts = ShortestTexts(automaton, classes);
    std::string out = "// States, with the shortest text that reaches each and the rule it accepts:\n";
    char line[128];
    for (int state = 0; state < automaton.StateCount(); ++state) {
        std::string text = state == scanner_tables::kJamState ? "(jam)"
                           : state == scanner_tables::kStartState ? "(start)"
                                                                    : "\"" + texts[state] + "\"";
        std::snprintf(line, sizeof line, "// %4d  %-12s %s", state, text.c_str(),
                      RuleName(automaton.acceptingRule[state], rules).c_str());
        std::string trimmed = line;
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        out += trimmed + "\n";
    }
    return out;
}

template <typename Value>
std::string Array(const char* type, const char* name, const std::vector<Value>& values) {
    std::string out = std::string("const ") + type + " " + name + "[" + std::to_string(values.size()) + "] = {";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += i % 16 == 0 ? "\n   " : "";
        char number[16];
        std::snprintf(number, sizeof number, " %3d,", static_cast<int>(values[i]));
        out += number;
    }
    return out + "\n};\n";
}

}  // namespace

std::string ScannerTablesSource() {
    const std::array<std::uint8_t, 256> classes = CharacterClasses();
    const std::vector<TokenRule> rules = TokenRules();
    const Automaton automaton = BuildAutomaton(rules);
    const CompressedTables tables = CompressTransitions(automaton);

    std::string out =
        "// The tables of the board file scanner, made by scangen (files/scangen) from its token\n"
        "// rules. Do not edit: the build target regenerate-scanner-tables rewrites this file.\n"
        "//\n";
    out += StateComments(automaton, rules, classes);
    out += "// The template state is " + std::to_string(tables.TemplateState()) + ".\n\n";
    out += "#include \"files/ScannerTables.h\"\n\nnamespace scanner_tables {\n\n";
    out += "const int kStateCount = " + std::to_string(automaton.StateCount()) + ";\n\n";
    out += Array("std::uint8_t", "kCharacterClass", std::vector<std::uint8_t>(classes.begin(), classes.end())) + "\n";
    out += Array("std::int16_t", "kAcceptingRule", automaton.acceptingRule) + "\n";
    out += Array("std::int16_t", "kBase", tables.base) + "\n";
    out += Array("std::int16_t", "kDefault", tables.defaultState) + "\n";
    out += Array("std::int16_t", "kNext", tables.next) + "\n";
    out += Array("std::int16_t", "kCheck", tables.check) + "\n";
    return out + "}  // namespace scanner_tables\n";
}

}  // namespace scangen
