// The inputs the scanner reads board files from. They hand over the bytes as they are; the
// scanner itself drops CR bytes and stops at a Ctrl-Z byte, as a text-mode file does.
#pragma once

#include <string_view>

#include "files/Scanner.h"

// An open POSIX file descriptor. The caller keeps it and closes it.
class FileInput : public ScannerInput {
public:
    explicit FileInput(int descriptor) : descriptor_(descriptor) {}

    int Read(char* buffer, int size) override;

private:
    int descriptor_;
};

// Bytes held in memory, for tests, tools and fuzzing. The bytes must outlive the input.
// A positive `blockLimit` caps every read, so that short reads can be tried.
class MemoryInput : public ScannerInput {
public:
    explicit MemoryInput(std::string_view bytes, int blockLimit = 0) : rest_(bytes), blockLimit_(blockLimit) {}

    int Read(char* buffer, int size) override;

private:
    std::string_view rest_;
    int blockLimit_;
};
