// Scanner inputs that read as a text-mode file does: every CR byte is dropped, and a
// Ctrl-Z byte (0x1A) ends the input.
#pragma once

#include <string_view>

#include "files/Scanner.h"

class TextModeInput : public ScannerInput {
public:
    int Read(char* buffer, int size) final;

protected:
    // Up to `size` raw bytes: the count, 0 at the end, negative on an error.
    virtual int ReadRaw(char* buffer, int size) = 0;

private:
    bool ctrlZSeen_ = false;
};

// An open POSIX file descriptor, read in blocks. The caller keeps it and closes it.
class FileInput : public TextModeInput {
public:
    explicit FileInput(int descriptor) : descriptor_(descriptor) {}

protected:
    int ReadRaw(char* buffer, int size) override;

private:
    int descriptor_;
};

// Bytes held in memory, for tests, tools and fuzzing. The bytes must outlive the input.
// A positive `blockLimit` caps every read, so that short reads can be tried.
class MemoryInput : public TextModeInput {
public:
    explicit MemoryInput(std::string_view bytes, int blockLimit = 0) : rest_(bytes), blockLimit_(blockLimit) {}

protected:
    int ReadRaw(char* buffer, int size) override;

private:
    std::string_view rest_;
    int blockLimit_;
};
