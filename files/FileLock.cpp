#include "files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// Whether the path still names the open file.
bool StillNamed(int descriptor, const std::string& path)
{
    struct stat open{};
    struct stat named{};
    return fstat(descriptor, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

}  // namespace

// A holder that ends cleanly takes the file away while it still holds the lock, so a file
// locked here may already have no name; it is then made anew. A few rounds are enough
// for any number of programs starting at once.
std::optional<FileLock> FileLock::TryTake(const std::string& path, int* error)
{
    if (error) *error = 0;
    for (int round = 0; round < 8; ++round) {
        const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (descriptor < 0) {
            if (error) *error = errno;
            return std::nullopt;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor);
            return std::nullopt;
        }
        if (StillNamed(descriptor, path)) return FileLock(path, descriptor);
        close(descriptor);
    }
    return std::nullopt;
}

FileLock::FileLock(FileLock&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1))
{
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0) close(descriptor_);
        path_ = std::move(other.path_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileLock::~FileLock()
{
    if (descriptor_ >= 0) close(descriptor_);
}

void FileLock::Drop()
{
    if (descriptor_ < 0) return;
    unlink(path_.c_str());
    close(descriptor_);
    descriptor_ = -1;
}
