// The board file scanner: tokens, number values, raw characters, restarts, and the inputs
// that must end the reading of a file without ending the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "files/Scanner.h"
#include "tests/files/ReferenceScanner.h"

namespace {

// Hands the scanner bytes as they are (CR, Ctrl-Z and NUL included), in reads of at most
// `blockLimit` bytes. It can fail with -1 or report a premature end once `stopAt` bytes have
// been given.
class ScriptedInput : public ScannerInput {
public:
    enum class Stop { kNone, kFail, kEndOnce };

    explicit ScriptedInput(std::string_view text, int blockLimit = 512, Stop stop = Stop::kNone, std::size_t stopAt = 0)
        : text_(text), blockLimit_(blockLimit), stop_(stop), stopAt_(stopAt) {}

    int Read(char* buffer, int size) override {
        ++reads;
        if (stop_ != Stop::kNone && given_ == stopAt_) {
            if (stop_ == Stop::kFail) return -1;
            stop_ = Stop::kNone;
            return 0;
        }
        std::size_t count = std::min({static_cast<std::size_t>(size), static_cast<std::size_t>(blockLimit_), text_.size() - given_});
        if (stop_ != Stop::kNone) count = std::min(count, stopAt_ - given_);
        text_.copy(buffer, count, given_);
        given_ += count;
        return static_cast<int>(count);
    }

    int reads = 0;

private:
    std::string_view text_;
    int blockLimit_;
    Stop stop_;
    std::size_t stopAt_;
    std::size_t given_ = 0;
};

// Points the scanner at `input` and restarts it.
void ScanFrom(ScannerInput& input) {
    SetScannerInput(&input);
    RestartScanner();
}

std::string TokenName(int token) {
    switch (token) {
        case END_OF_INPUT: return "end";
        case NUL_CHARACTER: return "NUL";
        case COMPLEX: return "COMPLEX";
        case CONIC: return "CONIC";
        case LEVEL: return "LEVEL";
        case NAME: return "NAME";
        case NUMBER: return "NUMBER " + std::to_string(ScannerNumber());
        case PIN: return "PIN";
        case POSITION: return "POSITION";
        case TEXT: return "TEXT";
        case TRACE: return "TRACE";
        case QUIT: return "QUIT";
        case VECTOR: return "VECTOR";
        case WIDTH: return "WIDTH";
        case XORG: return "XORG";
        case YORG: return "YORG";
        case XLEN: return "XLEN";
        case YLEN: return "YLEN";
    }
    if (token > ' ' && token < 127) return std::string("'") + static_cast<char>(token) + "'";
    return "code " + std::to_string(token);
}

// The names of the tokens up to the end of the input (which is not listed). The end must
// then repeat.
std::vector<std::string> ScanAll() {
    std::vector<std::string> tokens;
    for (int token = NextToken(); token != END_OF_INPUT; token = NextToken()) {
        tokens.push_back(TokenName(token));
        if (tokens.size() > 100000) break;
    }
    EXPECT_EQ(NextToken(), END_OF_INPUT) << "the end of the input must repeat";
    EXPECT_EQ(NextToken(), END_OF_INPUT);
    return tokens;
}

std::vector<std::string> Tokens(std::string_view text, int blockLimit = 512) {
    ScriptedInput input(text, blockLimit);
    ScanFrom(input);
    const std::vector<std::string> tokens = ScanAll();
    SetScannerInput(nullptr);
    return tokens;
}

using Names = std::vector<std::string>;

struct TokenCase {
    const char* what;
    std::string text;
    Names tokens;
};

// Test names show the case, not its bytes.
void PrintTo(const TokenCase& value, std::ostream* out)
{
    *out << value.what;
}

class ScannerTokens : public testing::TestWithParam<TokenCase> {};

// Every case gives the same tokens however the input is cut into reads.
TEST_P(ScannerTokens, GiveTheListedTokensForEveryReadSize) {
    const TokenCase& row = GetParam();
    for (int blockLimit : {512, 1, 2, 3, 7}) {
        EXPECT_EQ(Tokens(row.text, blockLimit), row.tokens) << row.what << ", reads of " << blockLimit;
    }
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(Cases, ScannerTokens, testing::Values(
    // Keywords are read in any mixture of cases.
    TokenCase{"lower case keyword", "vector", {"VECTOR"}},
    TokenCase{"upper case keyword", "VECTOR", {"VECTOR"}},
    TokenCase{"capitalised keyword", "Vector", {"VECTOR"}},
    TokenCase{"mixed case keyword", "vEcToR", {"VECTOR"}},
    TokenCase{"every keyword", "complex conic LEVEL name pin position text trace QUIT vector width xorg yorg xlen ylen",
              {"COMPLEX", "CONIC", "LEVEL", "NAME", "PIN", "POSITION", "TEXT", "TRACE", "QUIT", "VECTOR", "WIDTH",
               "XORG", "YORG", "XLEN", "YLEN"}},
    // The longest match wins and keywords need no white space around them.
    TokenCase{"keyword followed by a letter", "vectors", {"VECTOR", "'s'"}},
    TokenCase{"keyword prefix", "vec", {"'v'", "'e'", "'c'"}},
    TokenCase{"long keyword prefix backs up seven characters", "positiox",
              {"'p'", "'o'", "'s'", "'i'", "'t'", "'i'", "'o'", "'x'"}},
    TokenCase{"keyword followed by a digit", "position1", {"POSITION", "NUMBER 1"}},
    TokenCase{"keywords run together", "pinpositionxorgylen", {"PIN", "POSITION", "XORG", "YLEN"}},
    TokenCase{"keyword then its own prefix", "textext", {"TEXT", "'e'", "'x'", "'t'"}},
    // Numbers are runs of digits and minus signs.
    TokenCase{"plus sign before digits", "+5", {"'+'", "NUMBER 5"}},
    TokenCase{"lone minus sign", "-", {"NUMBER 0"}},
    TokenCase{"minus sign inside a run", "1-2", {"NUMBER 1"}},
    TokenCase{"negative numbers", "-100 -32768", {"NUMBER -100", "NUMBER -32768"}},
    // Other characters come back as their codes (123, 125 and 34 here).
    TokenCase{"braces and quote", "{}\"", {"'{'", "'}'", "'\"'"}},
    TokenCase{"letters outside every keyword", "BFJKZ bfjkz", {"'B'", "'F'", "'J'", "'K'", "'Z'", "'b'", "'f'", "'j'", "'k'", "'z'"}},
    TokenCase{"NUL is a token of its own", "a\0b"s, {"'a'", "NUL", "'b'"}},
    TokenCase{"high bytes are single tokens", "\x80\xe9\xff", {"code 128", "code 233", "code 255"}},
    // The input is read as a text-mode file: CR bytes are dropped, Ctrl-Z ends it.
    TokenCase{"Ctrl-Z ends the input", "pin\x1a vector", {"PIN"}},
    TokenCase{"Ctrl-Z first gives nothing", "\x1apin", {}},
    TokenCase{"a CR inside a keyword is dropped", "pos\rition po\r\rsition", {"POSITION", "POSITION"}},
    TokenCase{"a CR inside a number is dropped", "12\r34 -\r5 6\r\r-7", {"NUMBER 1234", "NUMBER -5", "NUMBER 6"}},
    TokenCase{"CR bytes around single characters", "\r{\r}\r", {"'{'", "'}'"}},
    TokenCase{"a block of nothing but CR is not the end", std::string(700, '\r') + "pin", {"PIN"}},
    // White space separates and is skipped.
    TokenCase{"empty input", "", {}},
    TokenCase{"only white space", " \t\r\n ", {}},
    TokenCase{"white space of every kind", " \t\r\n\n pin \r\n", {"PIN"}},
    TokenCase{"last token without a line end", "}\r\npin", {"'}'", "PIN"}},
    TokenCase{"a written text record", "text {\r\n LEVEL 2\r\nposition 800 600\r\n100 0 \"U1\"\r\n}\r\n",
              {"TEXT", "'{'", "LEVEL", "NUMBER 2", "POSITION", "NUMBER 800", "NUMBER 600", "NUMBER 100", "NUMBER 0",
               "'\"'", "'U'", "NUMBER 1", "'\"'", "'}'"}}),
    [](const testing::TestParamInfo<TokenCase>& info) { return "Case" + std::to_string(info.index); });

// Every token and number value the scanner answers, up to and including the end.
std::vector<int> Answers(std::string_view text, int blockLimit) {
    ScriptedInput input(text, blockLimit);
    ScanFrom(input);
    std::vector<int> answers;
    for (int token = -1; token != END_OF_INPUT;) {
        token = NextToken();
        answers.push_back(token);
        if (token == NUMBER) answers.push_back(ScannerNumber());
    }
    SetScannerInput(nullptr);
    return answers;
}

// Random texts of keyword pieces, digits, signs, white space, CR, braces and odd bytes give
// the tokens of the automaton's tables, however the reads are cut.
TEST(ScannerTokens, AreThoseOfTheAutomatonsTablesForRandomTexts) {
    const std::vector<std::string> pieces = {
        "position", "posit", "pin", "trace", "tra", "text", "vector", "VeCtOr", "complex", "conic", "co", "LEVEL",
        "name", "QUIT", "width", "xorg", "yorg", "xlen", "ylen", "x", "y", "q", "-", "--", "0", "7", "12345",
        "65536", " ", "\t", "\n", "\r", "\r\n", "{", "}", "\"", "+", "B", "z", std::string(1, '\0'), "\xe9", "\xff"};
    std::mt19937 random(20261213);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int count = std::uniform_int_distribution<int>(0, 60)(random);
        for (int piece = 0; piece < count; ++piece) text += pieces[random() % pieces.size()];
        const std::vector<int> expected = ReferenceTokens(text);
        for (int blockLimit : {512, 1, 3}) {
            ASSERT_EQ(Answers(text, blockLimit), expected) << "round " << round << ", reads of " << blockLimit;
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST(ScannerNumbers, AreTheLeadingSignedDigitsKeptTo16Bits) {
    const struct {
        std::string_view text;
        int value;
    } rows[] = {
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"32767", 32767},
        {"32768", -32768},        // wraps into the negative half
        {"65535", -1},
        {"65536", 0},
        {"-32768", -32768},
        {"-32769", 32767},
        {"123456789", -13035},    // 123456789 modulo 65536 is 52501
        {"-", 0},                 // no digit after the sign
        {"--5", 0},               // the second minus sign ends the digits
        {"10-20", 10},            // digits after a later minus sign are ignored
        {"5--", 5},
    };
    for (const auto& row : rows) {
        ScriptedInput input(row.text);
        ScanFrom(input);
        EXPECT_EQ(NextToken(), NUMBER) << row.text;
        EXPECT_EQ(ScannerNumber(), row.value) << row.text;
        EXPECT_EQ(NextToken(), END_OF_INPUT) << row.text << " is one token";
    }
}

TEST(ScannerNumbers, KeepTheirValueUntilTheNextNumberAcrossInputs) {
    ScriptedInput first("5 pin");
    ScanFrom(first);
    EXPECT_EQ(NextToken(), NUMBER);
    EXPECT_EQ(NextToken(), PIN);
    EXPECT_EQ(ScannerNumber(), 5);
    ScriptedInput second("}");
    ScanFrom(second);
    EXPECT_EQ(NextToken(), '}');
    EXPECT_EQ(ScannerNumber(), 5);
}

TEST(ScannerNextChar, GoesOnRightAfterTheLastToken) {
    ScriptedInput input("12x\"");
    ScanFrom(input);
    EXPECT_EQ(NextToken(), NUMBER);
    EXPECT_EQ(NextChar(), 'x');
    EXPECT_EQ(NextToken(), '"');
    EXPECT_EQ(NextToken(), END_OF_INPUT);
}

TEST(ScannerNextChar, ReadsATextStringAsTheParserDoes) {
    ScriptedInput input("position 1 2 50 0 \"U\r 1{\"}\r\n");
    ScanFrom(input);
    EXPECT_EQ(NextToken(), POSITION);
    for (int value : {1, 2, 50, 0}) {
        EXPECT_EQ(NextToken(), NUMBER);
        EXPECT_EQ(ScannerNumber(), value);
    }
    std::string skipped, string;
    for (int c = NextChar(); c != '"' && c != -1; c = NextChar()) skipped += static_cast<char>(c);
    for (int c = NextChar(); c != '"' && c != -1; c = NextChar()) string += static_cast<char>(c);
    EXPECT_EQ(skipped, " ");
    EXPECT_EQ(string, "U 1{");
    EXPECT_EQ(NextToken(), '}');
    EXPECT_EQ(NextToken(), END_OF_INPUT);
}

TEST(ScannerNextChar, DropsCRBytesAndEndsAtCtrlZ) {
    for (int blockLimit : {512, 1, 2}) {
        ScriptedInput input("a\r\rb\r\n\x1a" "c", blockLimit);
        ScanFrom(input);
        std::string read;
        for (int c = NextChar(); c != -1; c = NextChar()) read += static_cast<char>(c);
        EXPECT_EQ(read, "ab\n") << "reads of " << blockLimit;
    }
}

TEST(ScannerNextChar, SignExtendsAndEndsWithMinusOneForGood) {
    ScriptedInput input("a\xe9");
    ScanFrom(input);
    EXPECT_EQ(NextChar(), 'a');
    EXPECT_EQ(NextChar(), -23);  // 0xE9 as a signed character
    EXPECT_EQ(NextChar(), -1);
    EXPECT_EQ(NextChar(), -1);
    EXPECT_EQ(NextToken(), END_OF_INPUT);
}

TEST(ScannerNextChar, GivesBackEveryByteAcrossManyBlocks) {
    // Every byte but 0xFF, which reads as -1 like the end, and CR and Ctrl-Z, which a text
    // file does not give.
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        const char c = static_cast<char>((i * 7919) % 255);
        if (c != '\r' && c != '\x1a') text += c;
    }
    for (int blockLimit : {512, 1, 100}) {
        ScriptedInput input(text, blockLimit);
        ScanFrom(input);
        std::string read;
        for (int c = NextChar(); c != -1 && read.size() <= text.size(); c = NextChar()) read += static_cast<char>(c);
        EXPECT_EQ(read, text) << "reads of " << blockLimit;
    }
}

TEST(ScannerNextChar, MixesWithTokensAcrossBlocks) {
    // Tokens and raw characters taken in turns read the whole text exactly once.
    std::string text;
    for (int i = 0; i < 200; ++i) text += "pin 12 \"ab\" ";
    for (int blockLimit : {512, 5}) {
        ScriptedInput input(text, blockLimit);
        ScanFrom(input);
        int pins = 0, quotes = 0;
        for (int token = NextToken(); token != END_OF_INPUT; token = NextToken()) {
            if (token == PIN) ++pins;
            if (token == NUMBER) {
                EXPECT_EQ(ScannerNumber(), 12);
            }
            if (token == '"') {
                EXPECT_EQ(NextChar(), 'a');
                EXPECT_EQ(NextChar(), 'b');
                EXPECT_EQ(NextChar(), '"');
                ++quotes;
            }
        }
        EXPECT_EQ(pins, 200);
        EXPECT_EQ(quotes, 200);
    }
}

TEST(ScannerRestart, DropsWhatIsBufferedOfThePreviousInput) {
    ScriptedInput first("pin vector");
    ScanFrom(first);
    EXPECT_EQ(NextToken(), PIN);
    ScriptedInput second("trace");
    ScanFrom(second);
    EXPECT_EQ(ScanAll(), Names{"TRACE"});

    ScriptedInput third("abc");
    ScanFrom(third);
    EXPECT_EQ(NextChar(), 'a');
    ScriptedInput fourth("xyz");
    ScanFrom(fourth);
    EXPECT_EQ(NextChar(), 'x');
}

// A token too long for the buffer ends the reading of the input, not the program.
TEST(ScannerFailures, TooLongATokenEndsTheInputWithAMessage) {
    const std::string text = "pin " + std::string(2000, '7') + " trace";
    ScriptedInput input(text);
    ScanFrom(input);
    EXPECT_EQ(NextToken(), PIN);
    testing::internal::CaptureStderr();
    EXPECT_EQ(NextToken(), END_OF_INPUT);
    EXPECT_EQ(NextToken(), END_OF_INPUT);
    EXPECT_EQ(NextChar(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "flex input buffer overflowed\n");

    ScriptedInput next("trace");
    ScanFrom(next);
    EXPECT_EQ(ScanAll(), Names{"TRACE"}) << "a restart reads the next input as usual";
}

TEST(ScannerFailures, TokensOf511CharactersAreScannedWhereverTheyFall) {
    const std::string number(511, '1');
    testing::internal::CaptureStderr();
    for (std::size_t offset = 0; offset < 1100; offset += 3) {
        const std::string text = std::string(offset, 'z') + number + "}";
        for (int blockLimit : {512, 100}) {
            ScriptedInput input(text, blockLimit);
            ScanFrom(input);
            const Names tokens = ScanAll();
            ASSERT_EQ(tokens.size(), offset + 2) << "offset " << offset;
            EXPECT_EQ(tokens[offset].substr(0, 7), "NUMBER ");
            EXPECT_EQ(tokens[offset + 1], "'}'");
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ScannerFailures, WhiteSpaceOfAnyLengthIsSkipped) {
    std::string blanks;
    for (int i = 0; i < 1 << 20; ++i) blanks += " \t\r\n"[i % 4];
    const std::string text = "pin" + blanks + "trace" + blanks;
    for (int blockLimit : {512, 333}) {
        ScriptedInput input(text, blockLimit);
        ScanFrom(input);
        testing::internal::CaptureStderr();
        EXPECT_EQ(ScanAll(), (Names{"PIN", "TRACE"}));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(ScannerFailures, AReadErrorEndsTheInputWithAMessage) {
    const std::string text = "pin " + std::string(1000, 'x') + " trace";
    ScriptedInput input(text, 512, ScriptedInput::Stop::kFail, 1005);
    ScanFrom(input);
    EXPECT_EQ(NextToken(), PIN);
    testing::internal::CaptureStderr();
    int tokens = 0;
    while (NextToken() != END_OF_INPUT) ++tokens;
    EXPECT_EQ(NextToken(), END_OF_INPUT);
    EXPECT_EQ(NextChar(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "read() in flex scanner failed\n");
    EXPECT_LE(tokens, 1001);
}

// A read that fails cuts the input where it stands; a token that may go on past the cut
// is not taken as a shorter one (a number 12 out of 1234, "pos" out of "position").
TEST(ScannerFailures, ATokenCutByAFailedReadIsDropped) {
    const std::string text = "pin 1234 position 56";
    const struct {
        std::size_t failAt;
        Names tokens;
    } rows[] = {
        {6, {"PIN"}},                  // "pin 12"
        {9, {"PIN", "NUMBER 1234"}},   // "pin 1234 "
        {12, {"PIN", "NUMBER 1234"}},  // "pin 1234 pos"
        {17, {"PIN", "NUMBER 1234"}},  // "pin 1234 position": what follows was never seen
        {18, {"PIN", "NUMBER 1234", "POSITION"}},
    };
    for (const auto& row : rows) {
        for (int blockLimit : {512, 1, 4}) {
            ScriptedInput input(text, blockLimit, ScriptedInput::Stop::kFail, row.failAt);
            ScanFrom(input);
            testing::internal::CaptureStderr();
            EXPECT_EQ(ScanAll(), row.tokens) << "failing after " << row.failAt << ", reads of " << blockLimit;
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "read() in flex scanner failed\n");
        }
    }
}

TEST(ScannerFailures, AReadErrorInNextCharEndsTheInputWithAMessage) {
    ScriptedInput input("", 512, ScriptedInput::Stop::kFail, 0);
    ScanFrom(input);
    testing::internal::CaptureStderr();
    EXPECT_EQ(NextChar(), -1);
    EXPECT_EQ(NextChar(), -1);
    EXPECT_EQ(NextToken(), END_OF_INPUT);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "read() in flex scanner failed\n");
}

TEST(ScannerFailures, AnEndedInputIsNotReadAgainUntilARestart) {
    // The input reports its end once and then has more to give, as a terminal may.
    ScriptedInput input("pin", 512, ScriptedInput::Stop::kEndOnce, 0);
    ScanFrom(input);
    EXPECT_EQ(NextToken(), END_OF_INPUT);
    EXPECT_EQ(NextToken(), END_OF_INPUT);
    EXPECT_EQ(NextChar(), -1);
    EXPECT_EQ(input.reads, 1);
    RestartScanner();
    EXPECT_EQ(ScanAll(), Names{"PIN"});
}

TEST(ScannerFailures, NoInputGivesTheEndAtOnce) {
    SetScannerInput(nullptr);
    RestartScanner();
    EXPECT_EQ(NextToken(), END_OF_INPUT);
    EXPECT_EQ(NextChar(), -1);
}

// Inputs with which the fuzzer once found a fault, kept as tests/fixtures/scanner/fuzz-*:
//   fuzz-empty.pcb: the first read of any input formed a pointer before the buffer.
// Each is scanned to its end with tokens and raw characters in turns (the sanitizer builds
// watch for the fault itself).
TEST(ScannerFuzzFindings, AreScannedToTheirEnd) {
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELDRIN_TEST_FIXTURES "/scanner")) {
        if (entry.path().filename().string().rfind("fuzz-", 0) != 0) continue;
        ++found;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const std::string text = bytes.str();
        ScriptedInput input(text);
        ScanFrom(input);
        bool ended = false;
        for (std::size_t call = 0; call < 2 * text.size() + 4 && !ended; ++call) {
            if (call % 3 == 2) {
                NextChar();
            } else {
                ended = NextToken() == END_OF_INPUT;
            }
        }
        EXPECT_TRUE(ended) << entry.path();
    }
    EXPECT_GT(found, 0);
}

}  // namespace
