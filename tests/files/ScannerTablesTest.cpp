// The scanner's compressed tables against the generator's uncompressed automaton, and the
// committed tables against what the generator makes from the token rules now.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "files/Scanner.h"
#include "files/ScannerTables.h"
#include "files/scangen/Automaton.h"
#include "files/scangen/TableWriter.h"
#include "files/scangen/TokenRules.h"

namespace {

using namespace scanner_tables;

const scangen::Automaton& Reference() {
    static const scangen::Automaton automaton = scangen::BuildAutomaton(scangen::TokenRules());
    return automaton;
}

TEST(ScannerTables, CompressedLookupEqualsTheFullTableForEveryStateAndClass) {
    ASSERT_EQ(kStateCount, Reference().StateCount());
    static_assert(kClassCount == scangen::kClassCount);
    for (int state = 0; state < kStateCount; ++state) {
        for (int characterClass = 0; characterClass < kClassCount; ++characterClass) {
            EXPECT_EQ(NextState(state, characterClass), Reference().transitions[state][characterClass])
                << "state " << state << ", class " << characterClass;
        }
        EXPECT_EQ(kAcceptingRule[state], Reference().acceptingRule[state]) << "state " << state;
    }
    const auto classes = scangen::CharacterClasses();
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(kCharacterClass[byte], classes[byte]) << "byte " << byte;
}

TEST(ScannerTables, CommittedSourceIsWhatTheGeneratorMakesNow) {
    std::ifstream file(SCANNER_TABLES_SOURCE, std::ios::binary);
    ASSERT_TRUE(file) << SCANNER_TABLES_SOURCE;
    std::ostringstream committed;
    committed << file.rdbuf();
    EXPECT_TRUE(committed.str() == scangen::ScannerTablesSource())
        << "files/ScannerTables.cpp is out of date: make regenerate-scanner-tables";
}

// Backing up always finds an accepting state: the first character of every token is one.
TEST(ScannerTables, EveryCharacterAcceptsFromTheStartState) {
    for (int characterClass = 0; characterClass < kClassCount; ++characterClass) {
        const int state = NextState(kStartState, characterClass);
        EXPECT_NE(kAcceptingRule[state], kNotAccepting) << "class " << characterClass;
    }
}

// The scanner drops a pending run of white space when it refills its buffer; that is sound
// only because white space goes on as nothing but white space.
TEST(ScannerTables, WhiteSpaceStatesOnlyGoOnWithWhiteSpace) {
    for (int state = 0; state < kStateCount; ++state) {
        if (kAcceptingRule[state] != kWhiteSpaceRule) continue;
        for (int characterClass = 0; characterClass < kClassCount; ++characterClass) {
            const int next = NextState(state, characterClass);
            EXPECT_TRUE(next == kJamState || kAcceptingRule[next] == kWhiteSpaceRule)
                << "state " << state << ", class " << characterClass;
        }
    }
}

TEST(ScannerTables, LettersOfBothCasesShareAClass) {
    for (int letter = 'A'; letter <= 'Z'; ++letter) {
        EXPECT_EQ(kCharacterClass[letter], kCharacterClass[letter - 'A' + 'a']) << static_cast<char>(letter);
    }
    EXPECT_EQ(kCharacterClass['B'], kCharacterClass['+']) << "letters of no keyword are other characters";
}

}  // namespace
