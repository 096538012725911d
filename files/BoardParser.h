// The board file reader: takes records from the scanner and turns each into an object,
// added at the front of the Board or of the member list of the component being read. It
// never clears anything, so a file adds to what is there; each load reverses the order of
// the objects of every list.
//
// Problems inside a file are printed on the standard output stream without line ends
// ("Left bracket missing.", "Right Bracket missing.", "out of memory") and the reading goes
// on; an unexpected token where a record should start counts one error and ends it.
#pragma once

#include <array>
#include <string>

#include "model/BoardObject.h"

class ObjectList;

// How many objects of each kind: those in a list itself, and apart from them those inside
// its components (at any depth).
struct ObjectCounts {
    std::array<long, kObjectKinds> onBoard{};
    std::array<long, kObjectKinds> inComponents{};
};

// How deep components may nest in a file: a component this many levels inside others is
// read, one deeper ends the reading as an error.
inline constexpr int kDeepestNesting = 24;
class ScannerInput;

// Reads records until "QUIT" or an error, into the Board; returns the error count. The
// scanner must already be restarted on the input.
int ParseBoard();
// The same into the given list.
int ParseBoardInto(ObjectList& list);

// A whole reading for tools and tests: points the scanner at `input`, restarts it, reads
// into `list` and lets go of the input again. Returns the error count.
int ReadBoard(ScannerInput& input, ObjectList& list);

// How many messages the last reading printed.
int ParserMessageCount();
// The objects the last reading added: to the list it read into, and inside components. A
// tool that reads into an empty list learns what the list holds without walking it.
const ObjectCounts& ObjectsRead();
// What went wrong in the last reading, in words for the user: its first message, then why
// it ended early ("Right Bracket missing. A record cannot start with "{".");
// empty when it read to "QUIT" without a message.
std::string ReadingProblem();

// Handles one record whose keyword token has just been read, during a reading; used by
// ParseBoard and by the component body reader for members.
void ParseRecord(int token);
