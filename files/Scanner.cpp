// The board file scanner: follows the automaton of ScannerTables.h over the buffered input,
// takes the longest match by backing up to the last accepting state, and runs that state's
// rule.
//
// No input ends the program. A token too long for the buffer or a failed read ends the
// reading of the current input: the message goes to the standard error stream and the
// scanner answers end of input until it restarts. An input that has ended is not read
// again, so it cannot report its end twice.
#include "files/Scanner.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "files/ScannerTables.h"

namespace {

using namespace scanner_tables;

constexpr int kBlockSize = 512;
// Room for an unfinished token of up to 511 characters moved to the front and a block read
// after it.
constexpr int kBufferSize = 2 * kBlockSize + 1;

struct ScannerState {
    ScannerInput* input = nullptr;
    char buffer[kBufferSize];
    // The automaton's state after each buffered character, for backing up.
    std::int16_t states[kBufferSize];
    int position = -1;    // index of the last character examined
    int lastValid = -1;   // index of the last buffered character
    bool endSeen = false; // the input has ended (or failed): it is not read again
    bool needsInit = true;
    bool charsEnded = false;  // the last NextChar found the end, not a 0xFF byte
    std::int16_t number = 0;
};

ScannerState scanner;

enum class Fill { kRead, kEnded, kFailed };

void StartAfresh() {
    scanner.position = scanner.lastValid = -1;
    scanner.endSeen = false;
    scanner.needsInit = false;
    scanner.charsEnded = false;
}

// Ends the reading of the current input: reports `message` and drops what is buffered, so
// that only the end of the input is left until the scanner restarts.
Fill Fail(const char* message) {
    std::fputs(message, stderr);
    std::fputc('\n', stderr);
    scanner.endSeen = true;
    scanner.position = scanner.lastValid;
    return Fill::kFailed;
}

// Called when every buffered character has been examined: reads the next block after
// them. The unfinished token from `tokenStart` on (its characters and their states) is
// kept; when the buffer is past its first block it is moved to the front first.
Fill FillBuffer(int& tokenStart) {
    ScannerState& s = scanner;
    if (s.endSeen) return Fill::kEnded;
    if (s.lastValid >= kBlockSize - 1) {
        const int kept = s.position - tokenStart + 1;
        if (kept >= kBlockSize) return Fail("flex input buffer overflowed");
        std::memmove(s.buffer, s.buffer + tokenStart, kept);
        std::memmove(s.states, s.states + tokenStart, kept * sizeof s.states[0]);
        tokenStart = 0;
        s.position = s.lastValid = kept - 1;
    }
    const int count = s.input ? s.input->Read(s.buffer + (s.lastValid + 1), kBlockSize) : 0;
    if (count < 0) return Fail("read() in flex scanner failed");
    if (count == 0) {
        s.endSeen = true;
        return Fill::kEnded;
    }
    s.lastValid += count;
    return Fill::kRead;
}

// The value of a number token: the optional leading minus sign and the digits after it, up
// to the first character that is not a digit, kept to 16 bits as a signed value.
std::int16_t NumberValue(const char* text, const char* end) {
    const bool negative = *text == '-';
    if (negative) ++text;
    std::uint16_t value = 0;
    for (; text != end && *text >= '0' && *text <= '9'; ++text) {
        value = static_cast<std::uint16_t>(value * 10 + (*text - '0'));
    }
    return static_cast<std::int16_t>(negative ? -value : value);
}

// The bytes that the automaton's first step takes into white space. NextToken steps over
// them before each token rather than running every blank through the automaton as a token
// of its own; a run that reaches the end of the buffer is left to the automaton.
const std::array<bool, 256> kStartsWhiteSpace = [] {
    std::array<bool, 256> starts{};
    for (int byte = 0; byte < 256; ++byte) {
        starts[byte] = kAcceptingRule[NextState(kStartState, kCharacterClass[byte])] == kWhiteSpaceRule;
    }
    return starts;
}();

void SkipWhiteSpace() {
    ScannerState& s = scanner;
    int position = s.position;
    while (position < s.lastValid && kStartsWhiteSpace[static_cast<unsigned char>(s.buffer[position + 1])]) ++position;
    s.position = position;
}

enum class Scan { kJammed, kEnded, kFailed };

// Follows the automaton from the start state over the characters after the current
// position, keeping the state after each, until it jams or the input ends; the current
// position is then the character it jammed on or the last one of the input. The token
// begins at `tokenStart`, which a refill of the buffer may move.
Scan RunAutomaton(int& tokenStart) {
    ScannerState& s = scanner;
    int position = s.position;
    int lastValid = s.lastValid;
    int state = kStartState;
    for (;;) {
        if (position == lastValid) {
            // White space only goes on as white space, so a run of it can be dropped here
            // and scanned afresh after the refill: it never fills the buffer.
            if (kAcceptingRule[state] == kWhiteSpaceRule) {
                tokenStart = position + 1;
                state = kStartState;
            }
            s.position = position;
            const Fill fill = FillBuffer(tokenStart);
            if (fill == Fill::kFailed) return Scan::kFailed;
            if (fill == Fill::kEnded) return Scan::kEnded;
            position = s.position;
            lastValid = s.lastValid;
        }
        ++position;
        state = NextState(state, kCharacterClass[static_cast<unsigned char>(s.buffer[position])]);
        s.states[position] = static_cast<std::int16_t>(state);
        if (state == kJamState) {
            s.position = position;
            return Scan::kJammed;
        }
    }
}

}  // namespace

void SetScannerInput(ScannerInput* input) { scanner.input = input; }

void RestartScanner() { scanner.needsInit = true; }

std::int16_t ScannerNumber() { return scanner.number; }

int NextToken() {
    ScannerState& s = scanner;
    if (s.needsInit) StartAfresh();
    for (;;) {
        SkipWhiteSpace();
        int tokenStart = s.position + 1;
        const Scan scan = RunAutomaton(tokenStart);
        if (scan == Scan::kFailed) return END_OF_INPUT;
        if (scan == Scan::kEnded && s.position < tokenStart) return END_OF_INPUT;

        // Back up to the last character after which the automaton accepted; the character
        // it jammed on is not part of the token.
        int end = scan == Scan::kJammed ? s.position - 1 : s.position;
        while (end >= tokenStart && kAcceptingRule[s.states[end]] == kNotAccepting) --end;
        if (end < tokenStart) {
            // Every character is a token of the single-character rule, so this cannot be.
            Fail("fatal flex scanner internal error");
            return END_OF_INPUT;
        }
        s.position = end;

        const int rule = kAcceptingRule[s.states[end]];
        if (rule == kWhiteSpaceRule) continue;
        if (rule == kSingleCharacterRule) {
            const unsigned char character = s.buffer[tokenStart];
            return character == 0 ? int{NUL_CHARACTER} : int{character};
        }
        if (rule == NUMBER) s.number = NumberValue(s.buffer + tokenStart, s.buffer + end + 1);
        return rule;
    }
}

int NextChar() {
    ScannerState& s = scanner;
    if (s.needsInit) StartAfresh();
    if (s.position == s.lastValid) {
        int tokenStart = s.position + 1;
        if (FillBuffer(tokenStart) != Fill::kRead) {
            s.charsEnded = true;
            return -1;
        }
    }
    s.charsEnded = false;
    return static_cast<signed char>(s.buffer[++s.position]);
}

bool ScannerAtEnd() {
    return scanner.charsEnded;
}
