#include "model/BoardWriter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <unistd.h>

#include "model/ObjectList.h"

namespace {

// The size of the blocks a file sink writes.
constexpr std::size_t kBlockSize = 64 * 1024;
// The longest int in decimal: a sign and ten digits.
constexpr std::size_t kNumberRoom = 11;

// Copies `text` to `out`, each line feed as CR LF; returns the end of what was written.
char* PutText(char* out, std::string_view text)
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

// Room enough for the format and its values at their longest, line feeds doubled.
std::size_t Bound(std::string_view format, const FormatValue* values, std::size_t count)
{
    std::size_t room = 2 * format.size();
    for (std::size_t i = 0; i < count; ++i) room += values[i].isText ? 2 * values[i].text.size() : kNumberRoom;
    return room;
}

}  // namespace

void BoardSink::MakeRoom(std::size_t size)
{
    BufferFull();
    if (buffer_.size() - used_ >= size) return;
    buffer_.resize(std::max({2 * buffer_.size(), used_ + size, kBlockSize}));
}

bool FileSink::Flush()
{
    const std::string_view pending = Pending();
    std::size_t written = 0;
    while (error_ == 0 && written < pending.size()) {
        const void* data = pending.data() + written;
        const std::size_t size = pending.size() - written;
        const ssize_t result = write_ ? write_(descriptor_, data, size) : ::write(descriptor_, data, size);
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) {
            error_ = result < 0 ? errno : EIO;
            break;
        }
        written += static_cast<std::size_t>(result);
    }
    DropPending();
    return error_ == 0;
}

void WriteFormattedValues(BoardSink& file, std::string_view format, const FormatValue* values, std::size_t count)
{
    char* const start = file.Reserve(Bound(format, values, count));
    char* out = start;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\n') {
            *out++ = '\r';
            *out++ = '\n';
        } else if (c != '%' || i + 1 == format.size()) {
            *out++ = c;
        } else if (format[++i] == '%') {
            *out++ = '%';
        } else if (next < count) {
            const FormatValue& value = values[next++];
            out = value.isText ? PutText(out, value.text) : std::to_chars(out, out + kNumberRoom, value.number).ptr;
        }
    }
    file.Commit(static_cast<std::size_t>(out - start));
}

void WriteBoard(BoardSink& file, const ObjectList& list)
{
    list.WriteAll(file);
    WriteFormatted(file, "QUIT\n");
}
