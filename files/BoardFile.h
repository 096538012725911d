// Reading and writing whole board files by path.
//
// Reading opens the file, points the scanner at it and runs the parser, which adds what
// the file holds to a list. Writing never leaves a half-written file behind: the board
// goes to a temporary file beside the target, which replaces the target only after every
// write and the close have succeeded.
#pragma once

#include <string>

class ObjectList;

struct ReadResult {
    bool opened = false;  // false: the file could not be opened (see error)
    int error = 0;        // errno of the failed open
    int parseErrors = 0;  // the parser's error count
};

// Reads the board file at `path` into `list` (in front of what it holds).
ReadResult ReadBoardFile(const std::string& path, ObjectList& list);

// How writing a board file ended: error is 0, or the errno of what failed, and `created`
// tells whether the file could be made at all (a failure after that is a write error).
// After any failure the old file at the path is as it was.
struct WriteResult {
    int error = 0;
    bool created = false;
};

// Writes `list` as a whole board file to `path`.
WriteResult WriteBoardFile(const std::string& path, const ObjectList& list);
