// Files named like boards that are no regular files: a directory, a FIFO, a socket, a
// device. The program must take each for a file that cannot be opened, and never wait on
// one. A FIFO is watched from a thread of its own: opening one for reading waits until a
// writer comes, so when anyone has opened it for reading, the watch writes a small board
// into it and closes it; the reader goes on, and the test fails instead of hanging.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

enum class OddKind { Directory, Fifo, Socket, Device };

std::string KindName(OddKind kind);

class OddFile {
public:
    // Makes the file at `path`; a device is a symbolic link to /dev/null.
    OddFile(OddKind kind, const std::filesystem::path& path);
    ~OddFile();
    OddFile(const OddFile&) = delete;
    OddFile& operator=(const OddFile&) = delete;

    // Whether anyone opened it for reading (only a FIFO tells).
    bool WasOpened() const { return opened_; }

private:
    void WatchFifo();

    std::filesystem::path path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watch_;
};
