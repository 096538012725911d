// Opening a file that must be a regular file, and the texts of the reasons a file could not
// be opened, read or written.
//
// A board is only ever read from or written to a regular file. A directory, a FIFO, a device
// or a socket named like a board is a file that cannot be opened: opening a FIFO would wait
// for a writer that never comes, and reading a device may never end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The reason of a file that is neither a regular file nor a directory.
inline constexpr int kNotARegularFile = -1;

// The system's text for an errno value ("Permission denied"), or "Not a regular file".
std::string FileErrorText(int error);

// Opens `path` (following symbolic links) with `flags` (O_RDONLY, O_WRONLY...) when it is a
// regular file; anything else is never opened, so this never blocks. The descriptor, or -1
// with `error` set: the errno of the failure, EISDIR for a directory, kNotARegularFile for
// a FIFO, device or socket.
int OpenRegularFile(const std::string& path, int flags, int& error);

// The whole content of a regular file of at most `limit` bytes (a small file of settings);
// none, with `error` set as OpenRegularFile sets it, or EFBIG when the file is larger.
std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t limit, int& error);
