// The system calls that files are written, flushed and closed with when they are written
// safely (SafeFile.h). A test replaces them to make a save fail part of the way (a full disk,
// a failing device) on a healthy machine.
#pragma once

#include <sys/types.h>

#include <cstddef>

struct FileCalls {
    ssize_t (*write)(int descriptor, const void* data, std::size_t size);
    int (*fsync)(int descriptor);
    int (*close)(int descriptor);
};

// The calls in use; the system's own unless a test changed them.
FileCalls& SafeFileCalls();
// The system's own calls, whatever a test did: for files written from another thread while
// a test may change the calls in use.
const FileCalls& SystemFileCalls();
