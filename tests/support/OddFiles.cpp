#include "tests/support/OddFiles.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

void MakeSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.native().size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long");
    std::strcpy(address.sun_path, path.c_str());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = socket >= 0 && bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0) close(socket);
    if (!bound) throw std::runtime_error("cannot make the socket " + path.string());
}

}  // namespace

std::string KindName(OddKind kind)
{
    switch (kind) {
    case OddKind::Directory: return "Directory";
    case OddKind::Fifo: return "Fifo";
    case OddKind::Socket: return "Socket";
    case OddKind::Device: return "Device";
    }
    return "?";
}

OddFile::OddFile(OddKind kind, const std::filesystem::path& path) : path_(path)
{
    switch (kind) {
    case OddKind::Directory: std::filesystem::create_directory(path); break;
    case OddKind::Socket: MakeSocket(path); break;
    case OddKind::Device: std::filesystem::create_symlink("/dev/null", path); break;
    case OddKind::Fifo:
        if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the FIFO " + path.string());
        watch_ = std::thread([this] { WatchFifo(); });
        break;
    }
}

OddFile::~OddFile()
{
    stop_ = true;
    if (watch_.joinable()) watch_.join();
}

// The watch holds both ends of the FIFO with a small board waiting in it, so that no open
// of the program waits. Anyone who opens it changes what waits: a reader takes the board,
// a writer adds to it. Then the watch lets go of its ends, which ends the input of a
// reader (who would otherwise wait for more), and starts again.
void OddFile::WatchFifo()
{
    static const char kBoard[] = "QUIT\n";
    constexpr int kWaiting = sizeof kBoard - 1;
    while (!stop_) {
        const int descriptor = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) return;
        if (write(descriptor, kBoard, kWaiting) == kWaiting) {
            int waiting = kWaiting;
            while (!stop_ && ioctl(descriptor, FIONREAD, &waiting) == 0 && waiting == kWaiting) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (waiting != kWaiting) opened_ = true;
        }
        close(descriptor);
    }
}
