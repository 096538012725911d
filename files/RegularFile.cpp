#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int KindError(mode_t mode)
{
    return S_ISDIR(mode) ? EISDIR : kNotARegularFile;
}

}  // namespace

std::string FileErrorText(int error)
{
    return error == kNotARegularFile ? "Not a regular file" : std::strerror(error);
}

// The kind is looked at before the open, so nothing else is opened at all (opening some
// devices has effects of its own), and again after it, since the name may have been given
// to something else in between; the open itself does not wait even then.
int OpenRegularFile(const std::string& path, int flags, int& error)
{
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        error = errno;
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        error = KindError(status.st_mode);
        return -1;
    }
    const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        error = errno;
        return -1;
    }
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = S_ISREG(status.st_mode) ? errno : KindError(status.st_mode);
        close(descriptor);
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

std::optional<std::string> ReadSmallRegularFile(const std::string& path, std::size_t limit, int& error)
{
    const int descriptor = OpenRegularFile(path, O_RDONLY, error);
    if (descriptor < 0) return std::nullopt;
    error = 0;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) error = errno;
        if (count <= 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > limit) {
            error = EFBIG;
            break;
        }
    }
    close(descriptor);
    if (error != 0) return std::nullopt;
    return text;
}
