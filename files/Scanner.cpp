// The board file scanner: follows the automaton of ScannerTables.h over the buffered input,
// takes the longest match by backing up to the last accepting state, and runs that state's
// rule.
//
// The compressed tables are expanded once into a full table of next states by byte, so each
// step is one lookup. Runs of white space and of number characters, which make up most of a
// board file, are stepped over without the automaton: which bytes start and continue them
// is read off the tables, so the rules stay those of the tables.
//
// No input ends the program. A number of more than 511 characters or a failed read ends the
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

// Input is read in blocks of up to this many bytes.
constexpr int kBufferSize = 1 << 16;
// Tokens up to this length are always scanned; a longer one (only a run of number
// characters can be longer) ends the reading of the input.
constexpr int kLongestToken = 511;

constexpr const char* kOverflowMessage = "flex input buffer overflowed";
constexpr const char* kReadFailedMessage = "read() in flex scanner failed";

struct ScannerState {
    ScannerInput* input = nullptr;
    // The buffered characters, always followed by a NUL byte: it stops every run of white
    // space or number characters and jams the automaton after a token's first character,
    // so the scanning loops need no test for the end of the buffer.
    char buffer[kBufferSize + 1] = {};
    int position = 0;      // the next character to examine
    int limit = 0;         // one past the last buffered character
    bool inputEnded = false;  // the input has ended or failed: it is not read again
    // Written when the scanner reaches the end of what is buffered (a read failed).
    const char* pendingMessage = nullptr;
    bool needsInit = true;
    bool charsEnded = false;  // the last NextChar found the end, not a 0xFF byte
    std::int16_t number = 0;
};

ScannerState scanner;

// The automaton's next state for every state and byte.
struct FullTable {
    std::array<std::array<std::uint8_t, 256>, 128> next{};
    std::array<std::int16_t, 128> rule{};
};

const FullTable kTable = [] {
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
    }
    return table;
}();

// The bytes that begin a token of `rule` from the start state.
std::array<bool, 256> BytesStarting(int rule) {
    std::array<bool, 256> starts{};
    for (int byte = 0; byte < 256; ++byte) starts[byte] = kTable.rule[kTable.next[kStartState][byte]] == rule;
    return starts;
}

// White space and numbers are runs of one set of bytes: a byte that starts such a token
// also continues it.
const std::array<bool, 256> kIsWhiteSpace = BytesStarting(kWhiteSpaceRule);
const std::array<bool, 256> kIsNumberByte = BytesStarting(NUMBER);

unsigned char ByteAt(int index) { return static_cast<unsigned char>(scanner.buffer[index]); }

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
    scanner.needsInit = false;
    scanner.charsEnded = false;
}

// Ends the reading of the current input at once: reports `message` and drops what is
// buffered.
int Fail(const char* message) {
    std::fputs(message, stderr);
    std::fputc('\n', stderr);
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
void KeepWholeTokens() {
    int end = scanner.limit;
    while (end > scanner.position && !kIsWhiteSpace[ByteAt(end - 1)]) --end;
    SetLimit(end);
}

// Reads the next block after the characters from the current position on, which are kept
// (moved to the front). Once the input has ended nothing more is read.
void Refill() {
    ScannerState& s = scanner;
    if (s.inputEnded) return;
    const int kept = s.limit - s.position;
    std::memmove(s.buffer, s.buffer + s.position, static_cast<std::size_t>(kept));
    s.position = 0;
    SetLimit(kept);
    const int count = s.input ? s.input->Read(s.buffer + kept, kBufferSize - kept) : 0;
    if (count <= 0) {
        s.inputEnded = true;
        if (count < 0) {
            s.pendingMessage = kReadFailedMessage;
            KeepWholeTokens();
        }
        return;
    }
    SetLimit(kept + count);
}

bool IsDigit(unsigned char c) { return static_cast<unsigned>(c - '0') < 10; }

// The outcome of scanning one token from the current position.
struct Match {
    const char* end = nullptr;  // one past the token's last character; none: more input is needed
    int rule = kNotAccepting;
    std::int16_t value = 0;  // of a number
};

// A run of number characters, whose end is the first byte that is not one. Its value is the
// optional leading minus sign and the digits after it, up to the first character that is
// not a digit, kept to 16 bits as a signed value.
Match ScanNumber(const char* start) {
    const auto* text = reinterpret_cast<const unsigned char*>(start);
    const bool negative = *text == '-';
    if (negative) ++text;
    std::uint16_t value = 0;
    for (; IsDigit(*text); ++text) value = static_cast<std::uint16_t>(value * 10 + (*text - '0'));
    while (kIsNumberByte[*text]) ++text;
    const char* end = reinterpret_cast<const char*>(text);
    if (end == scanner.buffer + scanner.limit && !scanner.inputEnded) return {};
    return {end, NUMBER, static_cast<std::int16_t>(negative ? -value : value)};
}

// Any other token: follows the automaton until it jams and backs up to the last accepting
// state.
Match ScanWithAutomaton(const char* start) {
    Match match;
    int state = kStartState;
    const char* next = start;
    for (;; ++next) {
        state = kTable.next[state][static_cast<unsigned char>(*next)];
        if (state == kJamState) break;
        if (kTable.rule[state] != kNotAccepting) match = {next + 1, kTable.rule[state], 0};
    }
    if (next == scanner.buffer + scanner.limit && !scanner.inputEnded) return {};
    return match;
}

}  // namespace

void SetScannerInput(ScannerInput* input) { scanner.input = input; }

void RestartScanner() { scanner.needsInit = true; }

std::int16_t ScannerNumber() { return scanner.number; }

int NextToken() {
    ScannerState& s = scanner;
    if (s.needsInit) StartAfresh();
    for (;;) {
        const char* start = s.buffer + s.position;
        while (kIsWhiteSpace[static_cast<unsigned char>(*start)]) ++start;
        s.position = static_cast<int>(start - s.buffer);
        if (s.position == s.limit) {
            if (s.inputEnded) return End();
            Refill();
            continue;
        }
        const Match match = kIsNumberByte[static_cast<unsigned char>(*start)] ? ScanNumber(start) : ScanWithAutomaton(start);
        if (!match.end) {
            // The token may go on in the next block; a number already too long will not fit.
            if (s.limit - s.position > kLongestToken) return Fail(kOverflowMessage);
            Refill();
            continue;
        }
        if (match.rule == kNotAccepting) return Fail("fatal flex scanner internal error");
        if (match.end - start > kLongestToken) return Fail(kOverflowMessage);

        s.position = static_cast<int>(match.end - s.buffer);
        if (match.rule == kWhiteSpaceRule) continue;
        if (match.rule == NUMBER) s.number = match.value;
        if (match.rule == kSingleCharacterRule) {
            const unsigned char character = *start;
            return character == 0 ? int{NUL_CHARACTER} : int{character};
        }
        return match.rule;
    }
}

int NextChar() {
    ScannerState& s = scanner;
    if (s.needsInit) StartAfresh();
    if (s.position == s.limit) Refill();
    if (s.position == s.limit) {
        End();
        s.charsEnded = true;
        return -1;
    }
    s.charsEnded = false;
    return static_cast<signed char>(s.buffer[s.position++]);
}

bool ScannerAtEnd() {
    return scanner.charsEnded;
}
