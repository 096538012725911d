/*
 * Builds the byte-to-class table and the ordered rule list that the generator turns into the
 * scanner's automaton. CharacterClasses gives each keyword letter its own class, shared by both
 * cases, and puts every other byte in a fixed class. KeywordRule turns a keyword into one
 * non-repeating step per letter, with ClassOf reading that same table. TokenRules lists the
 * keywords first, then number, white space and a one-character catch-all.
 */
#include "files/scangen/TokenRules.h"

#include <cctype>
#include <string_view>

#include "files/Scanner.h"
#include "files/ScannerTables.h"

namespace scangen {
namespace {

// The letters that keywords are made of, in class order from kFirstLetterClass.
constexpr std::string_view kKeywordLetters = "ACDEGHILMNOPQRSTUVWXY";

struct Keyword {
    std::string_view text;
    Token token;
};

constexpr Keyword kKeywords[] = {
    {"complex", COMPLEX}, {"conic", CONIC}, {"level", LEVEL},       {"name", NAME},
    {"pin", PIN},         {"position", POSITION}, {"text", TEXT},   {"trace", TRACE},
    {"quit", QUIT},       {"vector", VECTOR}, {"width", WIDTH},     {"xorg", XORG},
    {"yorg", YORG},       {"xlen", XLEN},     {"ylen", YLEN},
};

ClassSet ClassOf(char letter) {
    // The table is built on the first call and kept; a letter becomes the one bit of its class.
    static const std::array<std::uint8_t, 256> classes = CharacterClasses();
    return ClassSet{1} << classes[static_cast<unsigned char>(letter)];
}

TokenRule KeywordRule(const Keyword& keyword) {
    TokenRule rule{std::string(keyword.text), {}, keyword.token};
    for (char letter : keyword.text) rule.steps.push_back({ClassOf(letter), false});
    return rule;
}

}  // namespace

std::array<std::uint8_t, 256> CharacterClasses() {
    std::array<std::uint8_t, 256> classes;
    classes.fill(kOtherClass);
    classes[0] = kNulClass;
    classes['\t'] = classes['\r'] = classes[' '] = kBlankClass;
    classes['\n'] = kLineFeedClass;
    classes['-'] = kNumberClass;
    for (int digit = '0'; digit <= '9'; ++digit) classes[digit] = kNumberClass;
    for (std::size_t i = 0; i < kKeywordLetters.size(); ++i) {
        const int upper = kKeywordLetters[i];
        // Both cases share the class kFirstLetterClass + i; the 21 letters take classes 5 to 25,
        // just inside kClassCount. Letters not in kKeywordLetters, such as B or Z, stay in
        // kOtherClass.
        classes[upper] = classes[std::tolower(upper)] = static_cast<std::uint8_t>(kFirstLetterClass + i);
    }
    return classes;
}

std::vector<TokenRule> TokenRules() {
    using namespace scanner_tables;
    std::vector<TokenRule> rules;
    for (const Keyword& keyword : kKeywords) rules.push_back(KeywordRule(keyword));
    const ClassSet numberClasses = ClassSet{1} << kNumberClass;
    const ClassSet whiteClasses = (ClassSet{1} << kBlankClass) | (ClassSet{1} << kLineFeedClass);
    // The step repeats over "-" and the digits, so "-12" and "--" are each one number token.
    rules.push_back({"number", {{numberClasses, true}}, NUMBER});
    rules.push_back({"white space", {{whiteClasses, true}}, kWhiteSpaceRule});
    // Last and lowest in priority: any single byte matches it, so every input starts some token.
    rules.push_back({"any other character", {{kAllClasses, false}}, kSingleCharacterRule});
    return rules;
}

}  // namespace scangen
