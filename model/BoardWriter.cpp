#include "model/BoardWriter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <unistd.h>

#include "model/ObjectList.h"

namespace {

// The size of the blocks a file sink writes: few calls for a large board (each costs the
// system its own work on the file), and still within the processor's cache, from which
// the system copies a block more cheaply than from main memory.
constexpr std::size_t kBlockSize = 1024 * 1024;

}  // namespace

char* board_writer_detail::PutText(char* out, std::string_view text)
{
    const char* from = text.data();
    const char* const end = from + text.size();
    while (from != end) {
        const auto* lineFeed = static_cast<const char*>(std::memchr(from, '\n', end - from));
        const char* const stop = lineFeed ? lineFeed : end;
        std::memcpy(out, from, stop - from);
        out += stop - from;
        if (!lineFeed) break;
        *out++ = '\r';
        *out++ = '\n';
        from = lineFeed + 1;
    }
    return out;
}

void BoardSink::MakeRoom(std::size_t size)
{
    BufferFull();
    if (buffer_.size() - used_ >= size) return;
    buffer_.resize(std::max({2 * buffer_.size(), used_ + size, kBlockSize}));
}

int WriteEvery(int descriptor, const void* data, std::size_t size, FileSink::WriteCall write)
{
    const auto* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write ? write(descriptor, next, size) : ::write(descriptor, next, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        next += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

bool FileSink::Flush()
{
    const std::string_view pending = Pending();
    if (error_ == 0) error_ = WriteEvery(descriptor_, pending.data(), pending.size(), write_);
    DropPending();
    return error_ == 0;
}

void WriteBoard(BoardSink& file, const ObjectList& list)
{
    list.WriteAll(file);
    WriteFormatted(file, "QUIT\n");
}
