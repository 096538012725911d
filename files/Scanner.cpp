// The board file scanner: follows the automaton of ScannerTables.h over the buffered input,
// takes the longest match by backing up to the last accepting state, and runs that state's
// rule.
//
// The input is read as a text-mode file gives it: every CR byte is dropped and a Ctrl-Z
// byte ends it. The scanner does this itself, so the bytes are not copied first: runs of
// white space take CR bytes as white space, the automaton stays in its state over them, a
// number goes on across them, and NextChar steps over them.
//
// The compressed tables are expanded once into a full table of next states by byte, so each
// step is one lookup (files/ScannerSteps.h). Most of a board file is white space, numbers
// and keywords, and those take fast steps that give the automaton's tokens without running
// it: white space and digits in plain loops, and a keyword compared whole, eight bytes at
// once, with the keywords read off the tables that begin with its first letter. Whatever a
// fast step cannot settle (a CR inside a token, a keyword cut by the end of the buffer, a
// long number) goes to the automaton or to the plain number loop.
//
// No input ends the program. A number of more than 511 characters or a failed read ends the
// reading of the current input: the message goes to the standard error stream and the
// scanner answers end of input until it restarts. An input that has ended is not read
// again, so it cannot report its end twice.
#include "files/Scanner.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "files/ScannerSteps.h"
#include "files/ScannerTables.h"

namespace {

using namespace scanner_tables;
using namespace scanner_steps;

// Input is read in blocks of up to this many bytes.
constexpr int kBufferSize = 1 << 16;
// Tokens up to this length are always scanned; a longer one (only a number can be longer)
// ends the reading of the input.
constexpr int kLongestToken = 511;
constexpr char kCtrlZ = 0x1A;

constexpr const char* kOverflowMessage = "flex input buffer overflowed";
constexpr const char* kReadFailedMessage = "read() in flex scanner failed";

struct ScannerState {
    ScannerInput* input = nullptr;
    // The buffered characters, always followed by a NUL byte: it stops every run of white
    // space or number characters, fails every keyword comparison and jams the automaton
    // after a token's first character, so the scanning steps need no test for the end of
    // the buffer. Eight more bytes let a word be read from any buffered position.
    char buffer[kBufferSize + 8] = {};
    int position = 0;      // the next character to examine
    int limit = 0;         // one past the last buffered character
    bool inputEnded = false;  // the input has ended or failed: it is not read again
    // Written when the scanner reaches the end of what is buffered (a read failed).
    const char* pendingMessage = nullptr;
    bool charsEnded = false;  // the last NextChar found the end, not a 0xFF byte
    ScannerFailure failure = ScannerFailure::None;  // what ended the reading of this input
};

ScannerState scanner;

}  // namespace

std::int16_t scanner_values::lastNumber = 0;

namespace {

unsigned char Byte(const char* at) { return static_cast<unsigned char>(*at); }
const char* BufferEnd() { return scanner.buffer + scanner.limit; }

// The buffered characters end before `limit`.
void SetLimit(int limit) {
    scanner.limit = limit;
    scanner.buffer[limit] = 0;
}

void StartAfresh() {
    scanner.position = 0;
    SetLimit(0);
    scanner.inputEnded = false;
    scanner.pendingMessage = nullptr;
    scanner.charsEnded = false;
    scanner.failure = ScannerFailure::None;
}

// Ends the reading of the current input at once: reports `message` and drops what is
// buffered.
int Fail(const char* message) {
    std::fputs(message, stderr);
    std::fputc('\n', stderr);
    scanner.failure = message == kOverflowMessage  ? ScannerFailure::TokenTooLong
                      : message == kReadFailedMessage ? ScannerFailure::ReadFailed
                                                      : ScannerFailure::Internal;
    scanner.inputEnded = true;
    scanner.pendingMessage = nullptr;
    scanner.position = 0;
    SetLimit(0);
    return END_OF_INPUT;
}

// Every buffered character has been used: writes the message of a failed read, if any.
int End() {
    if (scanner.pendingMessage) Fail(scanner.pendingMessage);
    scanner.position = scanner.limit;
    return END_OF_INPUT;
}

// After a failed read, the characters that were still to be scanned are kept only up to
// their last white space: a token cut off by the failure must not be read as a shorter one.
// A CR byte does not count, since the token may go on after it.
void KeepWholeTokens() {
    int end = scanner.limit;
    for (; end > scanner.position; --end) {
        const char before = scanner.buffer[end - 1];
        if (before != kCarriageReturn && kIsWhiteSpace[Byte(&before)]) break;
    }
    SetLimit(end);
}

// Moves the characters from the current position on to the front, without their CR bytes;
// returns how many there are.
int KeepUnfinishedToken() {
    ScannerState& s = scanner;
    int kept = 0;
    for (int from = s.position; from < s.limit; ++from) {
        if (s.buffer[from] != kCarriageReturn) s.buffer[kept++] = s.buffer[from];
    }
    s.position = 0;
    SetLimit(kept);
    return kept;
}

// Reads the next block after the characters from the current position on, which are kept.
// Once the input has ended nothing more is read. False when the kept token is already too
// long: the reading has then failed.
bool Refill() {
    ScannerState& s = scanner;
    if (s.inputEnded) return true;
    const int kept = KeepUnfinishedToken();
    if (kept > kLongestToken) {
        Fail(kOverflowMessage);
        return false;
    }
    const int count = s.input ? s.input->Read(s.buffer + kept, kBufferSize - kept) : 0;
    if (count <= 0) {
        s.inputEnded = true;
        if (count < 0) {
            s.pendingMessage = kReadFailedMessage;
            KeepWholeTokens();
        }
        return true;
    }
    if (const void* ctrlZ = std::memchr(s.buffer + kept, kCtrlZ, static_cast<std::size_t>(count))) {
        s.inputEnded = true;
        SetLimit(static_cast<int>(static_cast<const char*>(ctrlZ) - s.buffer));
    } else {
        SetLimit(kept + count);
    }
    return true;
}

bool IsDigit(unsigned char c) { return static_cast<unsigned>(c - '0') < 10; }

const char* SkipWhiteSpace(const char* at) {
    while (kIsWhiteSpace[Byte(at)]) ++at;
    return at;
}

// A character that is a token of its own comes back as its code; NUL has a code of its own,
// since its value would read as the end of the input.
int CharacterToken(unsigned char character) { return character == 0 ? int{NUL_CHARACTER} : int{character}; }

// The outcome of scanning one token from the current position.
struct Match {
    const char* end = nullptr;  // one past the token's last character; none: more input is needed
    int rule = kNotAccepting;
    std::int16_t value = 0;  // of a number
    int length = 0;          // of a number, CR bytes not counted
};

// A number's value: the optional leading minus sign and the digits after it, up to the
// first character that is not a digit, kept to 16 bits as a signed value.
std::int16_t NumberValue(const char* text) {
    const bool negative = *text == '-';
    if (negative) ++text;
    std::uint16_t value = 0;
    for (; IsDigit(Byte(text)); ++text) value = static_cast<std::uint16_t>(value * 10 + (*text - '0'));
    return static_cast<std::int16_t>(negative ? -value : value);
}

// A number with CR bytes inside, as "12<CR>34": the value and length are those of its text
// without them.
Match ScanNumberAcrossCarriageReturns(const char* start) {
    char text[kLongestToken + 2];
    int length = 0;
    const char* next = start;
    for (;; ++next) {
        if (*next == kCarriageReturn) continue;
        if (!kIsNumberByte[Byte(next)]) break;
        if (length <= kLongestToken) text[length] = *next;
        ++length;
    }
    if (next == BufferEnd() && !scanner.inputEnded) return {};
    if (length > kLongestToken) return {next, NUMBER, 0, length};  // too long: NextToken fails
    text[length] = 0;
    return {next, NUMBER, NumberValue(text), length};
}

// A run of number characters, whose end is the first byte that is not one.
Match ScanNumberRun(const char* start) {
    const char* end = start + 1;
    while (kIsNumberByte[Byte(end)]) ++end;
    if (*end == kCarriageReturn) {
        const char* after = end + 1;
        while (*after == kCarriageReturn) ++after;
        if (kIsNumberByte[Byte(after)]) return ScanNumberAcrossCarriageReturns(start);
        if (after == BufferEnd() && !scanner.inputEnded) return {};
    }
    if (end == BufferEnd() && !scanner.inputEnded) return {};
    return {end, NUMBER, NumberValue(start), static_cast<int>(end - start)};
}

// Most numbers are an optional minus sign and up to seven digits, followed by a byte that
// is neither a number character nor a CR that might join more digits to them (a CR before
// a line feed cannot). Such a number is taken here; false for any other, which is left to
// the general steps. (A plain loop: its branches are predicted, so the next token's place
// is known early, which a branch-free count of the digits would hold up.)
bool TakeShortNumber(const char* start) {
    const bool negative = *start == '-';
    const char* digits = start + (negative ? 1 : 0);
    const char* end = digits;
    std::uint32_t value = 0;
    while (IsDigit(Byte(end))) value = value * 10 + static_cast<std::uint32_t>(*end++ - '0');
    const long count = end - digits;
    if (count >= 8 || kIsNumberByte[Byte(end)] || end == BufferEnd()) return false;
    if (*end == kCarriageReturn && end[1] != '\n') return false;
    const auto value16 = static_cast<std::uint16_t>(value);
    scanner_values::lastNumber = static_cast<std::int16_t>(negative ? -value16 : value16);
    scanner.position = static_cast<int>(end - scanner.buffer);
    return true;
}

static_assert(std::endian::native == std::endian::little, "a keyword's first byte is its word's lowest");

// A keyword compared whole with those that begin with its first letter; none when no
// keyword is there in full. Setting bit 0x20 of every byte makes letters lower case (and
// no other byte a letter).
const Keyword* MatchKeyword(const char* start) {
    const auto first = Byte(start);
    const int count = kKeywords.count[first];
    if (count == 0) return nullptr;
    std::uint64_t word;
    std::memcpy(&word, start, sizeof word);
    const std::uint64_t folded = word | 0x2020202020202020ULL;
    for (int candidate = 0; candidate < count; ++candidate) {
        const Keyword& keyword = kKeywords.candidates[first][candidate];
        if ((folded & keyword.mask) == keyword.text) return &keyword;
    }
    return nullptr;
}

// Any other token: follows the automaton until it jams and backs up to the last accepting
// state.
Match ScanWithAutomaton(const char* start) {
    Match match;
    int state = kStartState;
    const char* next = start;
    for (;; ++next) {
        state = kTable.next[state][Byte(next)];
        if (state == kJamState) break;
        if (kTable.rule[state] != kNotAccepting) match = {next + 1, kTable.rule[state]};
    }
    if (next == BufferEnd() && !scanner.inputEnded) return {};
    return match;
}

// The general steps: refills, CR bytes inside tokens, long numbers, keywords cut short, and
// every token the fast steps of NextToken leave.
[[gnu::noinline]] int ScanToken() {
    ScannerState& s = scanner;
    for (;;) {
        const char* start = SkipWhiteSpace(s.buffer + s.position);
        s.position = static_cast<int>(start - s.buffer);
        if (start == BufferEnd()) {
            if (s.inputEnded) return End();
            Refill();
            continue;
        }
        const Match match = kIsNumberByte[Byte(start)] ? ScanNumberRun(start) : ScanWithAutomaton(start);
        if (!match.end) {
            // The token may go on in the next block.
            if (!Refill()) return END_OF_INPUT;
            continue;
        }
        // Only a number can be long (the automaton's other tokens are at most a keyword).
        if (match.length > kLongestToken) return Fail(kOverflowMessage);
        s.position = static_cast<int>(match.end - s.buffer);
        switch (match.rule) {
        case kNotAccepting: return Fail("fatal flex scanner internal error");
        case kWhiteSpaceRule: continue;
        case kSingleCharacterRule: return CharacterToken(Byte(start));
        case NUMBER: scanner_values::lastNumber = match.value; return NUMBER;
        default: return match.rule;
        }
    }
}

}  // namespace

void SetScannerInput(ScannerInput* input) { scanner.input = input; }

void RestartScanner() { StartAfresh(); }

ScannerFailure LastScannerFailure() { return scanner.failure; }

int NextToken() {
    ScannerState& s = scanner;
    const char* start = SkipWhiteSpace(s.buffer + s.position);
    s.position = static_cast<int>(start - s.buffer);
    if (start == BufferEnd()) return ScanToken();
    const unsigned char first = Byte(start);
    switch (kLead[first]) {
    case Lead::kKeyword: {
        // A keyword that ends the buffered text waits, as the automaton would, for the
        // byte after it: should the next read fail, it is dropped with the rest of the cut.
        const Keyword* keyword = MatchKeyword(start);
        if (keyword && (start + keyword->length != BufferEnd() || s.inputEnded)) {
            s.position += keyword->length;
            return keyword->token;
        }
        break;
    }
    case Lead::kLone:
        ++s.position;
        return CharacterToken(first);
    case Lead::kNumber:
        if (TakeShortNumber(start)) return NUMBER;
        break;
    case Lead::kOther: break;
    }
    return ScanToken();
}

int NextChar() {
    ScannerState& s = scanner;
    for (;;) {
        if (s.position == s.limit) Refill();
        if (s.position == s.limit) {
            End();
            s.charsEnded = true;
            return -1;
        }
        const char c = s.buffer[s.position++];
        if (c == kCarriageReturn) continue;
        s.charsEnded = false;
        return static_cast<signed char>(c);
    }
}

bool ScannerAtEnd() {
    return scanner.charsEnded;
}
