#include "files/ScannerSteps.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "files/Scanner.h"
#include "files/ScannerTables.h"

namespace scanner_steps {
namespace {

using namespace scanner_tables;

FullTable ExpandTables() {
    FullTable table;
    if (kStateCount > static_cast<int>(table.next.size())) {
        std::fputs("scanner tables too large\n", stderr);
        return table;  // every state jams: nothing is scanned
    }
    for (int state = 0; state < kStateCount; ++state) {
        table.rule[state] = kAcceptingRule[state];
        if (state == kJamState) continue;
        for (int byte = 0; byte < 256; ++byte) {
            table.next[state][byte] = static_cast<std::uint8_t>(NextState(state, kCharacterClass[byte]));
        }
        if (state != kStartState) {
            table.next[state][static_cast<unsigned char>(kCarriageReturn)] = static_cast<std::uint8_t>(state);
        }
    }
    return table;
}

}  // namespace

const FullTable kTable = ExpandTables();

namespace {

// The bytes that begin a token of `rule` from the start state.
std::array<bool, 256> BytesStarting(int rule) {
    std::array<bool, 256> starts{};
    for (int byte = 0; byte < 256; ++byte) starts[byte] = kTable.rule[kTable.next[kStartState][byte]] == rule;
    return starts;
}

// From the start state the byte leads to a single-character state that goes on with no
// byte (a CR leaves it as it is).
bool IsLone(int byte) {
    const int state = kTable.next[kStartState][byte];
    if (kTable.rule[state] != kSingleCharacterRule) return false;
    for (int next = 0; next < 256; ++next) {
        if (next != kCarriageReturn && kTable.next[state][next] != kJamState) return false;
    }
    return true;
}

// A letter's upper and lower case lead the automaton alike, so a keyword can be compared
// with its text in lower case after folding the input's letters with 0x20.
bool CaseFolds(char lower) {
    const int upper = lower - 'a' + 'A';
    for (int state = kStartState; state < kStateCount; ++state) {
        if (kTable.next[state][static_cast<unsigned char>(lower)] != kTable.next[state][upper]) return false;
    }
    return true;
}

using KeywordList = std::vector<std::pair<std::string, int>>;

// Collects the keywords the automaton accepts: the texts of lower-case letters that lead
// from the start state to a state whose rule is a token code.
void CollectKeywords(int state, std::string& text, KeywordList& keywords) {
    if (text.size() > 8) return;
    if (!text.empty() && kTable.rule[state] >= COMPLEX) keywords.emplace_back(text, kTable.rule[state]);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const int next = kTable.next[state][static_cast<unsigned char>(letter)];
        if (next == kJamState) continue;
        text.push_back(letter);
        CollectKeywords(next, text, keywords);
        text.pop_back();
    }
}

// A keyword can be compared whole when it has at most eight letters, they fold case, and it
// is no beginning of a longer keyword (the longest match would go on past it).
bool Comparable(const std::string& keyword, const KeywordList& keywords) {
    if (keyword.size() > 8) return false;
    for (char letter : keyword) {
        if (!CaseFolds(letter)) return false;
    }
    for (const auto& other : keywords) {
        if (other.first != keyword && other.first.rfind(keyword, 0) == 0) return false;
    }
    return true;
}

KeywordsByFirstByte ComparableKeywords() {
    KeywordsByFirstByte table;
    KeywordList keywords;
    std::string text;
    CollectKeywords(kStartState, text, keywords);
    for (const auto& [keyword, token] : keywords) {
        if (!Comparable(keyword, keywords)) continue;
        Keyword entry;
        std::memcpy(&entry.text, keyword.data(), keyword.size());
        entry.mask = keyword.size() == 8 ? ~0ULL : (1ULL << (8 * keyword.size())) - 1;
        entry.length = static_cast<int>(keyword.size());
        entry.token = token;
        for (char first : {keyword[0], static_cast<char>(keyword[0] - 'a' + 'A')}) {
            const auto index = static_cast<unsigned char>(first);
            auto& count = table.count[index];
            if (count < table.candidates[index].size()) table.candidates[index][count++] = entry;
        }
    }
    return table;
}

}  // namespace

const std::array<bool, 256> kIsWhiteSpace = BytesStarting(kWhiteSpaceRule);
const std::array<bool, 256> kIsNumberByte = BytesStarting(NUMBER);

const std::array<bool, 256> kIsLoneCharacter = [] {
    std::array<bool, 256> lone{};
    for (int byte = 0; byte < 256; ++byte) lone[byte] = IsLone(byte);
    return lone;
}();

const KeywordsByFirstByte kKeywords = ComparableKeywords();

const std::array<Lead, 256> kLead = [] {
    std::array<Lead, 256> lead{};
    for (int byte = 0; byte < 256; ++byte) {
        if (kKeywords.count[byte] > 0) lead[byte] = Lead::kKeyword;
        else if (kIsLoneCharacter[byte]) lead[byte] = Lead::kLone;
        else if (kIsNumberByte[byte]) lead[byte] = Lead::kNumber;
    }
    return lead;
}();

}  // namespace scanner_steps
