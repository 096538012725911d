// The tables of the board file scanner's automaton. ScannerTables.cpp is made by the
// generator in files/scangen from the token rules; rebuild it with the target
// regenerate-scanner-tables after changing them.
#pragma once

#include <cstdint>

namespace scanner_tables {

constexpr int kClassCount = 26;
// The state after a character that no rule can take: the token ended before it.
constexpr std::int16_t kJamState = 0;
constexpr std::int16_t kStartState = 1;

// What an accepting state does with its token. The keyword and number rules are named by
// the token code they return (files/Scanner.h); these have no code of their own.
enum Rule : std::int16_t {
    kNotAccepting = 0,
    kWhiteSpaceRule = 1,        // skipped
    kSingleCharacterRule = 2,   // returns the character
};

// The number of states, the jam and start states included (the template state is not).
extern const int kStateCount;
// The class of every byte value.
extern const std::uint8_t kCharacterClass[256];
// Per state: the rule of the longest token that ends there, or kNotAccepting.
extern const std::int16_t kAcceptingRule[];
extern const std::int16_t kBase[];
extern const std::int16_t kDefault[];
extern const std::int16_t kNext[];
extern const std::int16_t kCheck[];

// Note: table compression. The full transition table has a row of kClassCount next states
// for every state, and most of it says the same thing: almost every state jams on almost
// every class, since after "posi" only a "t" goes on. So each state keeps only the entries
// in which it differs from a shared template state, whose complete row jams everywhere,
// and names that template as its default. All the kept entries live in one pair of arrays:
// a state's entry for a class is at kBase[state] + class in kNext, and kCheck there holds
// the state that owns the slot. The rows are interleaved so that their entries fall on each
// other's gaps; when the slot belongs to another state, the state has no entry of its own
// for that class, and the lookup goes on with its default state's row instead.
inline int NextState(int state, int characterClass) {
    while (kCheck[kBase[state] + characterClass] != state) state = kDefault[state];
    return kNext[kBase[state] + characterClass];
}

}  // namespace scanner_tables
