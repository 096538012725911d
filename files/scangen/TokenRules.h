// The token rules of the board file scanner, written over character classes: the class of
// every byte, and the patterns that make a token with what the scanner does with each. The
// generator builds the scanner's automaton from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace scangen {

constexpr int kClassCount = 26;
constexpr int kNulClass = 0;
constexpr int kOtherClass = 1;
constexpr int kBlankClass = 2;      // tab, CR, space
constexpr int kLineFeedClass = 3;
constexpr int kNumberClass = 4;     // "-" and the digits
constexpr int kFirstLetterClass = 5;

// A set of character classes, one bit per class.
using ClassSet = std::uint32_t;
constexpr ClassSet kAllClasses = (ClassSet{1} << kClassCount) - 1;

// The class of every byte value. The letters of the keywords have a class each (both cases
// in one class); bytes 0x80 to 0xFF are "other" characters.
std::array<std::uint8_t, 256> CharacterClasses();

// One step of a pattern: a character of one of `classes`, with `repeats` one or more.
struct PatternStep {
    ClassSet classes;
    bool repeats;
};

struct TokenRule {
    std::string name;                // for messages and tests
    std::vector<PatternStep> steps;
    int action;                      // a token code, or a rule of files/ScannerTables.h
};

// The rules by priority: when two rules match the same longest text, the earlier one wins.
std::vector<TokenRule> TokenRules();

}  // namespace scangen
