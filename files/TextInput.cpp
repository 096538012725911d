#include "files/TextInput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

constexpr char kCtrlZ = 0x1A;

// Drops every CR byte from the `count` bytes at `buffer` and returns how many are left. The
// bytes are moved a line at a time, so a file without CR bytes costs one search.
int DropCarriageReturns(char* buffer, int count) {
    char* const end = buffer + count;
    char* from = static_cast<char*>(std::memchr(buffer, '\r', static_cast<std::size_t>(count)));
    if (!from) return count;
    char* to = from;
    while (from != end) {
        ++from;  // over the CR
        char* next = static_cast<char*>(std::memchr(from, '\r', static_cast<std::size_t>(end - from)));
        if (!next) next = end;
        std::memmove(to, from, static_cast<std::size_t>(next - from));
        to += next - from;
        from = next;
    }
    return static_cast<int>(to - buffer);
}

}  // namespace

int TextModeInput::Read(char* buffer, int size) {
    // A block of nothing but CR bytes keeps nothing, which must not read as the end.
    while (!ctrlZSeen_) {
        int count = ReadRaw(buffer, size);
        if (count <= 0) return count;
        if (const void* ctrlZ = std::memchr(buffer, kCtrlZ, static_cast<std::size_t>(count))) {
            ctrlZSeen_ = true;
            count = static_cast<int>(static_cast<const char*>(ctrlZ) - buffer);
        }
        const int kept = DropCarriageReturns(buffer, count);
        if (kept > 0) return kept;
    }
    return 0;
}

int FileInput::ReadRaw(char* buffer, int size) {
    ssize_t count;
    do {
        count = ::read(descriptor_, buffer, static_cast<std::size_t>(size));
    } while (count < 0 && errno == EINTR);
    return count < 0 ? -1 : static_cast<int>(count);
}

int MemoryInput::ReadRaw(char* buffer, int size) {
    std::size_t count = std::min(rest_.size(), static_cast<std::size_t>(size));
    if (blockLimit_ > 0) count = std::min(count, static_cast<std::size_t>(blockLimit_));
    if (count > 0) std::memcpy(buffer, rest_.data(), count);
    rest_.remove_prefix(count);
    return static_cast<int>(count);
}
