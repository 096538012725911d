// Board file output. Every line of a board file goes through WriteFormatted into a sink:
// a file, or memory for tests and tools. Output is in text mode: each "\n" becomes the two
// bytes CR LF, in the fixed text and in strings alike. Lines have no length limit, so a
// text string of any length is written whole.
#pragma once

#include <sys/types.h>

#include <array>
#include <charconv>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class ObjectList;

// Where board file bytes go. It gathers them in a buffer; a file sink hands the buffer on
// whenever it fills, a memory sink keeps everything.
class BoardSink {
public:
    virtual ~BoardSink() = default;

    // Room for `size` more bytes at the end of the output; Commit says how many were used.
    char* Reserve(std::size_t size)
    {
        if (buffer_.size() - used_ < size) MakeRoom(size);
        return buffer_.data() + used_;
    }
    void Commit(std::size_t size) { used_ += size; }

protected:
    std::string_view Pending() const { return {buffer_.data(), used_}; }
    void DropPending() { used_ = 0; }

private:
    // Called when the buffer cannot take `size` more bytes; a sink that writes out does so
    // here and drops what it wrote.
    virtual void BufferFull() {}
    void MakeRoom(std::size_t size);

    std::string buffer_;
    std::size_t used_ = 0;
};

// Keeps the whole output in memory.
class MemorySink final : public BoardSink {
public:
    std::string_view Text() const { return Pending(); }
};

// Writes to an open file descriptor in blocks, which the sink does not close. The first
// failing write is remembered (its errno) and everything after it is dropped.
class FileSink final : public BoardSink {
public:
    using WriteCall = ssize_t (*)(int descriptor, const void* data, std::size_t size);

    // Writes through `write`, the system's own call unless given.
    explicit FileSink(int descriptor, WriteCall write = nullptr) : descriptor_(descriptor), write_(write) {}
    ~FileSink() override { Flush(); }

    // Writes out what is pending; false once any write has failed.
    bool Flush();
    // The errno of the first failed write, 0 while none failed.
    int Error() const { return error_; }

private:
    void BufferFull() override { Flush(); }

    int descriptor_;
    WriteCall write_;
    int error_ = 0;
};

// Writes every byte to the open file through `write` (the system's own call unless given),
// going on after an interrupted call; the errno of a failed write (EIO when a write wrote
// nothing), or 0.
int WriteEvery(int descriptor, const void* data, std::size_t size, FileSink::WriteCall write = nullptr);

// One value for a conversion of WriteFormatted: a number for "%d", a string for "%s".
struct FormatValue {
    FormatValue(int number) : number(number) {}
    FormatValue(std::string_view text) : text(text), isText(true) {}
    FormatValue(const char* text) : text(text), isText(true) {}
    FormatValue(const std::string& text) : text(text), isText(true) {}

    int number = 0;
    std::string_view text;
    bool isText = false;
};

// A format taken apart once: its plain characters, with each "\n" already CR LF, and the
// places where the values go. The format holds plain characters, "%d" and "%s" (each
// takes the next value, written as what it holds) and "%%"; a "%" at the very end stays.
// The formats written in the code are taken apart when the program is compiled, so
// writing a line only copies and converts.
class BoardFormat {
public:
    static constexpr std::size_t kTextRoom = 64;
    static constexpr std::size_t kValueRoom = 8;

    template <std::size_t size>
    consteval BoardFormat(const char (&format)[size]) { Parse(std::string_view(format, size - 1)); }
    // A format that is not known before the program runs.
    static constexpr BoardFormat AtRunTime(std::string_view format)
    {
        BoardFormat parsed;
        parsed.Parse(format);
        return parsed;
    }

    // The plain characters from `from` up to `to`.
    std::string_view Text(std::size_t from, std::size_t to) const { return {text_ + from, to - from}; }
    std::size_t TextLength() const { return textLength_; }
    std::size_t ValueCount() const { return valueCount_; }
    // Where among the plain characters value `index` goes.
    std::size_t ValuePlace(std::size_t index) const { return valuePlaces_[index]; }

private:
    constexpr BoardFormat() = default;

    constexpr void Parse(std::string_view format)
    {
        for (std::size_t i = 0; i < format.size(); ++i) {
            const char c = format[i];
            if (c == '\n') {
                Append('\r');
                Append('\n');
            } else if (c != '%' || i + 1 == format.size()) {
                Append(c);
            } else if (format[++i] == '%') {
                Append('%');
            } else {
                if (valueCount_ == kValueRoom) throw std::length_error("too many values in a board format");
                valuePlaces_[valueCount_++] = static_cast<std::uint8_t>(textLength_);
            }
        }
    }
    constexpr void Append(char c)
    {
        if (textLength_ == kTextRoom) throw std::length_error("board format too long");
        text_[textLength_++] = c;
    }

    char text_[kTextRoom] = {};
    std::uint8_t textLength_ = 0;
    std::uint8_t valuePlaces_[kValueRoom] = {};
    std::uint8_t valueCount_ = 0;
};

namespace board_writer_detail {
// The longest int in decimal: a sign and ten digits.
constexpr std::size_t kNumberRoom = 11;
// Copies `text` to `out`, each line feed as CR LF; returns the end of what was written.
char* PutText(char* out, std::string_view text);
}  // namespace board_writer_detail

// The formatting routine itself; a value missing for a place writes nothing there. It is
// inline so that, for a format known when compiling, the places and lengths are constants.
[[gnu::always_inline]] inline void WriteFormattedValues(BoardSink& file, const BoardFormat& format,
                                                        const FormatValue* values, std::size_t count)
{
    using namespace board_writer_detail;
    std::size_t room = format.TextLength();
    for (std::size_t i = 0; i < count; ++i) room += values[i].isText ? 2 * values[i].text.size() : kNumberRoom;
    char* const start = file.Reserve(room);
    char* out = start;
    std::size_t written = 0;  // plain characters
    for (std::size_t index = 0; index < format.ValueCount(); ++index) {
        const std::size_t place = format.ValuePlace(index);
        std::memcpy(out, format.Text(written, place).data(), place - written);
        out += place - written;
        written = place;
        if (index >= count) continue;
        const FormatValue& value = values[index];
        out = value.isText ? PutText(out, value.text) : std::to_chars(out, out + kNumberRoom, value.number).ptr;
    }
    std::memcpy(out, format.Text(written, format.TextLength()).data(), format.TextLength() - written);
    out += format.TextLength() - written;
    file.Commit(static_cast<std::size_t>(out - start));
}

// Writes one line (or part of one) of a board file, printf style.
template <typename... Values>
[[gnu::always_inline]] inline void WriteFormatted(BoardSink& file, const BoardFormat& format, const Values&... values)
{
    const std::array<FormatValue, sizeof...(Values)> list{FormatValue(values)...};
    WriteFormattedValues(file, format, list.data(), list.size());
}

// A whole board file: every record of the list from its front, then the end line "QUIT".
void WriteBoard(BoardSink& file, const ObjectList& list);
