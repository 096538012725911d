// Writing a file whole or not at all, to the file its name finally names.
//
// The name is followed through symbolic links to the file they end at; a link that ends at
// nothing names the file to create there. A file the user may not open for writing is not
// written (the reason is the one that opening it for writing gives), and nothing but a
// regular file is ever written.
//
// The new content always goes whole to a temporary file first, which is flushed to the
// device and closed. Then either
// - the temporary file takes the target's name in one step: for a new file (with the usual
//   permissions), and for an old one that it can stand in for (with the old file's owner,
//   group and permissions); or
// - the content is written into the old file itself, when replacing it would lose what it
//   was: its other hard links, an owner or group the user cannot give a new file, or a
//   directory that takes no new file (the temporary copy is then made elsewhere). When that
//   write fails, the complete copy stays where it is and the result names it.
// After any other failure the temporary file is taken away and the old file is as it was.
// Temporary files are hidden (their names begin with "."), end in none of the board
// files' endings, and fit the directory's limit on name lengths.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/FileCalls.h"

struct WriteResult {
    // 0, or why the file was not written: an errno value or kNotARegularFile
    // (files/RegularFile.h gives the text).
    int error = 0;
    // Whether the file could be opened or made at all (a failure after that is a write error).
    bool created = false;
    // After a failed write into the old file: the complete new content's temporary copy.
    std::string keptCopy;
};

// Writes what `writeContent` writes into the open descriptor it is given; it returns 0, or
// the errno of what failed. Files are written, flushed and closed through SafeFileCalls()
// (FileCalls.h), or through the calls given.
WriteResult WriteFileSafely(const std::string& path, const std::function<int(int descriptor)>& writeContent);
WriteResult WriteFileSafely(const std::string& path, const std::function<int(int descriptor)>& writeContent,
                            const FileCalls& calls);

// Writes `bytes` as the whole file.
WriteResult WriteBytesSafely(const std::string& path, std::string_view bytes);
WriteResult WriteBytesSafely(const std::string& path, std::string_view bytes, const FileCalls& calls);
