// Reading and writing whole board files by path.
//
// Reading opens the file, points the scanner at it and runs the parser, which adds what
// the file holds to a list. Only a regular file is read (files/RegularFile.h). Writing
// never leaves a half-written file behind (files/SafeFile.h).
#pragma once

#include <string>

#include "files/BoardParser.h"
#include "files/SafeFile.h"

class ObjectList;

struct ReadResult {
    bool opened = false;  // false: the file could not be opened (see error)
    int error = 0;        // why not: errno, or kNotARegularFile (files/RegularFile.h)
    int parseErrors = 0;  // the parser's error count
    // What went wrong in the reading, in words for the user: the reader's first message
    // and why the reading ended early; empty when it read the file without a fault.
    std::string problem;
    // The objects the reading added to the list.
    ObjectCounts objects;
};

// Reads the board file at `path` into `list` (in front of what it holds).
ReadResult ReadBoardFile(const std::string& path, ObjectList& list);

// Writes `list` as a whole board file to `path`.
WriteResult WriteBoardFile(const std::string& path, const ObjectList& list);
