#include "files/SafeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "files/FileCalls.h"

namespace {

// New files get the usual permissions; a replaced file keeps its own.
mode_t PermissionsFor(const std::string& path)
{
    struct stat status{};
    if (stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Takes the temporary file away after a failure and says what failed.
WriteResult Fail(int descriptor, const std::string& temporary, int error)
{
    if (descriptor >= 0) close(descriptor);
    unlink(temporary.c_str());
    return {error, true};
}

}  // namespace

FileCalls& SafeFileCalls()
{
    static FileCalls calls{::write, ::fsync, ::close};
    return calls;
}

WriteResult WriteFileSafely(const std::string& path, const std::function<int(int descriptor)>& writeContent)
{
    const FileCalls& calls = SafeFileCalls();
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return {errno, false};
    if (fchmod(descriptor, PermissionsFor(path)) != 0) return Fail(descriptor, temporary, errno);
    if (const int error = writeContent(descriptor)) return Fail(descriptor, temporary, error);
    if (calls.fsync(descriptor) != 0) return Fail(descriptor, temporary, errno);
    if (calls.close(descriptor) != 0) return Fail(-1, temporary, errno);
    if (rename(temporary.c_str(), path.c_str()) != 0) return Fail(-1, temporary, errno);
    return {0, true};
}

WriteResult WriteBytesSafely(const std::string& path, std::string_view bytes)
{
    return WriteFileSafely(path, [&](int descriptor) {
        const auto write = SafeFileCalls().write;
        while (!bytes.empty()) {
            const ssize_t result = write(descriptor, bytes.data(), bytes.size());
            if (result < 0 && errno == EINTR) continue;
            if (result <= 0) return result < 0 ? errno : EIO;
            bytes.remove_prefix(static_cast<std::size_t>(result));
        }
        return 0;
    });
}
