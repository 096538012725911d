/*
 * Hands the scanner raw blocks of bytes from a file descriptor or from memory. Each read returns
 * the byte count, 0 at the end, or -1 on a read error.
 */
#include "files/ScannerInputs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

int FileInput::Read(char* buffer, int size) {
    ssize_t count;
    do {
        // A read interrupted by a signal is tried again rather than reported as a failure.
        count = ::read(descriptor_, buffer, static_cast<std::size_t>(size));
    } while (count < 0 && errno == EINTR);
    return count < 0 ? -1 : static_cast<int>(count);
}

int MemoryInput::Read(char* buffer, int size) {
    std::size_t count = std::min(rest_.size(), static_cast<std::size_t>(size));
    if (blockLimit_ > 0) count = std::min(count, static_cast<std::size_t>(blockLimit_));
    if (count > 0) std::memcpy(buffer, rest_.data(), count);
    rest_.remove_prefix(count);
    return static_cast<int>(count);
}
