/*
 * Writes a file whole or not at all. The text goes to a uniquely named temporary file beside the
 * target, and rename then replaces the target in one step, so readers see either the old file or
 * the complete new one.
 */
#include "tools/export/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int WriteAll(int descriptor, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than asked for; the loop resumes where it stopped and retries
        // after a signal interruption.
        const ssize_t result = write(descriptor, text.data() + written, text.size() - written);
        if (result < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<std::size_t>(result);
    }
    return 0;
}

}  // namespace

int WriteOutputFile(const std::string& path, const std::string& text)
{
    std::string temporaryName = path + ".XXXXXX";
    // mkstemp rewrites the six X's in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> temporary(temporaryName.begin(), temporaryName.end());
    temporary.push_back('\0');
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return errno;
    // A new file gets the permissions any program would give it, not mkstemp's private ones.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    int error = WriteAll(descriptor, text);
    // A close failure can report a delayed write error; only the first error is kept.
    if (close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.data(), path.c_str()) != 0) error = errno;
    if (error != 0) unlink(temporary.data());
    return error;
}
