// The token rules read straight off the automaton's compressed tables, plainly and slowly:
// the text as a text-mode file gives it (CR bytes dropped, the end at a Ctrl-Z byte), then
// the longest match from each position. The scanner, with its expanded table and its fast
// paths for white space and numbers, must answer exactly the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/Scanner.h"
#include "files/ScannerTables.h"

// Every token of `raw` as NextToken answers them, each NUMBER followed by its value, up to
// and including the end (0). A number of more than 511 characters ends the list there.
inline std::vector<int> ReferenceTokens(std::string_view raw)
{
    using namespace scanner_tables;
    std::string text;
    for (char c : raw) {
        if (c == 0x1A) break;
        if (c != '\r') text += c;
    }
    std::vector<int> answers;
    std::size_t start = 0;
    while (start < text.size()) {
        int state = kStartState, rule = kNotAccepting;
        std::size_t end = start;
        for (std::size_t next = start; next < text.size(); ++next) {
            state = NextState(state, kCharacterClass[static_cast<unsigned char>(text[next])]);
            if (state == kJamState) break;
            if (kAcceptingRule[state] != kNotAccepting) {
                rule = kAcceptingRule[state];
                end = next + 1;
            }
        }
        const std::string token = text.substr(start, end - start);
        start = end;
        if (rule == kWhiteSpaceRule) continue;
        if (rule == kSingleCharacterRule) {
            const auto character = static_cast<unsigned char>(token[0]);
            answers.push_back(character == 0 ? int{NUL_CHARACTER} : int{character});
            continue;
        }
        if (rule != NUMBER) {
            answers.push_back(rule);
            continue;
        }
        if (token.size() > 511) break;
        std::size_t digit = token[0] == '-' ? 1 : 0;
        std::uint16_t value = 0;
        for (; digit < token.size() && token[digit] >= '0' && token[digit] <= '9'; ++digit) {
            value = static_cast<std::uint16_t>(value * 10 + (token[digit] - '0'));
        }
        answers.push_back(NUMBER);
        answers.push_back(static_cast<std::int16_t>(token[0] == '-' ? -value : value));
    }
    answers.push_back(END_OF_INPUT);
    return answers;
}
