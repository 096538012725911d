// The board file scanner: turns the bytes of a board or component file into tokens for
// the parser, and hands out raw characters for the strings of text records.
//
// There is one scanner in the program. The file loader points it at a file with
// SetScannerInput and RestartScanner; the parser then calls NextToken and NextChar.
#pragma once

#include <cstdint>

// Token codes returned by NextToken. Any other single character comes back as its own
// code (1 to 127, and the bytes NUL and 0x80 to 0xFF as single-character tokens); 0 is
// the end of the input.
enum Token : int {
    END_OF_INPUT = 0,
    // The bytes 0x80 to 0xFF come back as 128 to 255; NUL comes back as this code, since
    // its own code would read as the end of the input.
    NUL_CHARACTER = 256,
    COMPLEX = 258,
    CONIC = 259,
    LEVEL = 260,
    NAME = 261,
    NUMBER = 262,
    PIN = 263,
    POSITION = 264,
    TEXT = 266,
    TRACE = 267,
    QUIT = 268,
    VECTOR = 269,
    WIDTH = 270,
    XORG = 271,
    YORG = 272,
    XLEN = 273,
    YLEN = 274,
};

// Where the scanner reads from: blocks of the bytes as they are. The scanner reads them as a
// text-mode file: CR bytes are dropped and a Ctrl-Z byte ends the input.
class ScannerInput {
public:
    virtual ~ScannerInput() = default;
    // Up to `size` bytes into `buffer`: the count, 0 at the end, negative on a read error.
    virtual int Read(char* buffer, int size) = 0;
};

void SetScannerInput(ScannerInput* input);
void RestartScanner();
int NextToken();
// The next raw byte as a signed character value, or -1 at the end and on every later call.
int NextChar();
// Whether the last NextChar's -1 was the end of the input rather than a 0xFF byte.
bool ScannerAtEnd();
// What ended the reading of the current input early, if anything: a token too long for the
// buffer, a failed read, or a fault of the scanner itself. Its message went to the error
// stream.
enum class ScannerFailure { None, TokenTooLong, ReadFailed, Internal };
ScannerFailure LastScannerFailure();
// The value of the last NUMBER token, read in line: the reader asks for it after every
// number.
namespace scanner_values {
extern std::int16_t lastNumber;
}
inline std::int16_t ScannerNumber() { return scanner_values::lastNumber; }
