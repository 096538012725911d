// Board file output. Every line of a board file goes through WriteFormatted into a sink:
// a file, or memory for tests and tools. Output is in text mode: each "\n" becomes the two
// bytes CR LF, in the fixed text and in strings alike. Lines have no length limit, so a
// text string of any length is written whole.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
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

// The formatting routine itself. The format holds plain characters, "%d" and "%s" (each
// takes the next value, written as what it holds) and "%%"; each "\n" is written as CR LF.
void WriteFormattedValues(BoardSink& file, std::string_view format, const FormatValue* values, std::size_t count);

// Writes one line (or part of one) of a board file, printf style.
template <typename... Values>
void WriteFormatted(BoardSink& file, std::string_view format, const Values&... values)
{
    const std::array<FormatValue, sizeof...(Values)> list{FormatValue(values)...};
    WriteFormattedValues(file, format, list.data(), list.size());
}

// A whole board file: every record of the list from its front, then the end line "QUIT".
void WriteBoard(BoardSink& file, const ObjectList& list);
