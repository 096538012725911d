// What the scanner's fast steps know, all read off the automaton's tables when the program
// starts: the full table of next states, which bytes make up white space and numbers,
// which are a token of their own, and the keywords that can be compared whole.
#pragma once

#include <array>
#include <cstdint>

namespace scanner_steps {

constexpr char kCarriageReturn = '\r';

// The automaton's next state for every state and byte, and each state's rule. A CR byte
// leaves every state but the start state as it is: the text goes on as if the byte were
// not there, as in a text-mode file.
struct FullTable {
    std::array<std::array<std::uint8_t, 256>, 128> next{};
    std::array<std::int16_t, 128> rule{};
};
extern const FullTable kTable;

// White space and numbers are runs of one set of bytes: a byte that starts such a token
// also continues it.
extern const std::array<bool, 256> kIsWhiteSpace;
extern const std::array<bool, 256> kIsNumberByte;
// The bytes that are a token of their own whatever follows them.
extern const std::array<bool, 256> kIsLoneCharacter;

// A keyword as eight bytes in lower case, the mask of its length, and its token.
struct Keyword {
    std::uint64_t text = 0;
    std::uint64_t mask = 0;
    int length = 0;
    int token = 0;
};

// The keywords that can be compared whole, by the byte they begin with (either case).
struct KeywordsByFirstByte {
    std::array<std::array<Keyword, 4>, 256> candidates{};
    std::array<std::uint8_t, 256> count{};
};
extern const KeywordsByFirstByte kKeywords;

// What the first byte of a token says about the fast step that may take it.
enum class Lead : std::uint8_t { kOther, kKeyword, kLone, kNumber };
extern const std::array<Lead, 256> kLead;

}  // namespace scanner_steps
