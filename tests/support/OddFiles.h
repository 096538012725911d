// Files named like boards that are no regular files: a directory, a FIFO, a socket, a
// device. The program must take each for a file that cannot be opened, and never wait on
// one. A FIFO is watched from a thread of its own, which tells whether anyone opened it
// (for reading or for writing) and sees to it that such an open does not wait, so that a
// test fails instead of hanging.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

enum class OddKind { Directory, Fifo, Socket, Device };

std::string KindName(OddKind kind);
inline void PrintTo(OddKind kind, std::ostream* out)
{
    *out << KindName(kind);
}

class OddFile {
public:
    // Makes the file at `path`; a device is a symbolic link to /dev/null.
    OddFile(OddKind kind, const std::filesystem::path& path);
    ~OddFile();
    OddFile(const OddFile&) = delete;
    OddFile& operator=(const OddFile&) = delete;

    // Whether anyone opened it and read or wrote (only a FIFO tells).
    bool WasOpened() const { return opened_; }

private:
    void WatchFifo();

    std::filesystem::path path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watch_;
};
