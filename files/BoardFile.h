// Reading and writing whole board files by path.
//
// Reading opens the file, points the scanner at it and runs the parser, which adds what
// the file holds to a list. Writing never leaves a half-written file behind (SafeFile.h).
#pragma once

#include <string>

#include "files/SafeFile.h"

class ObjectList;

struct ReadResult {
    bool opened = false;  // false: the file could not be opened (see error)
    int error = 0;        // errno of the failed open
    int parseErrors = 0;  // the parser's error count
};

// Reads the board file at `path` into `list` (in front of what it holds).
ReadResult ReadBoardFile(const std::string& path, ObjectList& list);

// Writes `list` as a whole board file to `path`.
WriteResult WriteBoardFile(const std::string& path, const ObjectList& list);
