#include "files/TextInput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

constexpr char kCtrlZ = 0x1A;

}  // namespace

int TextModeInput::Read(char* buffer, int size) {
    // A block of nothing but CR bytes keeps nothing, which must not read as the end.
    while (!ctrlZSeen_) {
        const int count = ReadRaw(buffer, size);
        if (count <= 0) return count;
        char* end = std::find(buffer, buffer + count, kCtrlZ);
        ctrlZSeen_ = end != buffer + count;
        const int kept = static_cast<int>(std::remove(buffer, end, '\r') - buffer);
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
