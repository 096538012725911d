/*
 * Path helpers for the safe write: splitting a path at its last slash, following symbolic links
 * one link at a time up to a bound, and building a hidden mkstemp pattern that fits the
 * directory's name limit. FollowLinks uses DirectoryOf and Joined to resolve a relative link
 * against the link's own directory.
 */
#include "files/FilePlaces.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;
constexpr char kTemporaryEnd[] = ".XXXXXX";

std::string Joined(const std::string& directory, const std::string& name)
{
    // Avoids a doubled slash at the root: "/" and "a" give "/a", not "//a".
    return directory == "/" ? "/" + name : directory + "/" + name;
}

// The text of a symbolic link; errno, or 0.
int LinkText(const std::string& link, std::string& text)
{
    text.assign(256, '\0');
    // The buffer doubles until readlink returns fewer bytes than it holds, since a full buffer may
    // mean the text was cut.
    for (;;) {
        const ssize_t length = readlink(link.c_str(), text.data(), text.size());
        if (length < 0) return errno;
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return 0;
        }
        text.resize(text.size() * 2);
    }
}

// The second and later bytes of a character in UTF-8.
bool ContinuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

int FollowLinks(std::string& path)
{
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        struct stat status{};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
        std::string target;
        if (const int error = LinkText(path, target)) return error;
        if (target.empty()) return ENOENT;
        // Relative text is joined to the link's directory: "/d/l" pointing at "x" becomes "/d/x".
        path = target.front() == '/' ? target : Joined(DirectoryOf(path), target);
    }
    return ELOOP;
}

std::string TemporaryPattern(const std::string& directory, const std::string& name)
{
    long limit = pathconf(directory.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = NAME_MAX;
    // The limit less the leading "." and the seven characters of ".XXXXXX": a limit of 255 leaves
    // 247 bytes of the name.
    const std::size_t room = static_cast<std::size_t>(limit) - 1 - (sizeof kTemporaryEnd - 1);
    // Backing up past continuation bytes cuts the name before a multibyte character rather than
    // inside it.
    std::size_t kept = std::min(name.size(), room);
    while (kept > 0 && kept < name.size() && ContinuesCharacter(name[kept])) --kept;
    return Joined(directory, "." + name.substr(0, kept) + kTemporaryEnd);
}

std::string ElsewhereDirectory()
{
    const char* directory = std::getenv("TMPDIR");
    return directory && directory[0] == '/' ? directory : P_tmpdir;
}
