/*
 * Turns the directory names typed in the file selection dialog into absolute, normalised paths,
 * and lists what a directory holds. ReadDirectory sorts each entry into subdirectories, or into
 * files that pass MatchesMask; it joins paths with JoinPath only to stat entries whose type the
 * listing leaves open. ParentDirectory normalises before cutting, so it works on any input
 * NormalDirectory accepts.
 */
#include "dialogs/HostPaths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

std::string JoinPath(std::string_view directory, std::string_view name)
{
    std::string path(directory);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

std::string ParentDirectory(std::string_view directory)
{
    const std::string normal = NormalDirectory(directory);
    const std::size_t slash = normal.rfind('/');
    // The normal form is absolute, so a slash at 0 means a name right under the root: "/home" and
    // "/" both give "/", while "/usr/lib" gives "/usr".
    if (slash == 0 || slash == std::string::npos) return "/";
    return normal.substr(0, slash);
}

std::string NormalDirectory(std::string_view directory)
{
    std::error_code error;
    std::filesystem::path path(directory);
    if (path.empty()) path = ".";
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When the working directory cannot be found, a relative path is taken as if it lay under the
    // root.
    if (error) absolute = std::filesystem::path("/") / path;
    // lexically_normal works on the text alone, without following links, and keeps a final
    // separator ("/a/b/.." becomes "/a/"), so the loop below strips it but leaves the root's
    // single "/".
    std::string normal = absolute.lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

namespace {

bool SameLetter(char a, char b)
{
    // The cast keeps bytes above 127 from reaching toupper as negative values, which it does not
    // accept.
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// Whether `path` names a directory, following a symbolic link to see what it points at.
bool IsDirectory(const std::string& path)
{
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// Matches with one saved place to go back to: at a "*" the match first tries to take no
// characters, and on a mismatch later the last "*" takes one more.
bool MatchesMask(std::string_view mask, std::string_view name)
{
    std::size_t m = 0;
    std::size_t n = 0;
    std::size_t starMask = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        // A "?" takes any one character; a "*" never matches a letter here and goes to the next
        // branch. Example: "*.pcb" against "a.pcb" first lets the star take nothing, fails on "a"
        // against ".", then lets the star take "a" and matches the rest.
        if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && SameLetter(mask[m], name[n])))) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

DirectoryContents ReadDirectory(const std::string& directory, std::string_view mask)
{
    DirectoryContents contents;
    // The stream is closed through closedir on every return.
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(directory.c_str()), closedir);
    if (!stream) return contents;
    while (const dirent* entry = readdir(stream.get())) {
        const std::string name = entry->d_name;
        // The leading-dot test also drops "." and "..".
        if (name.empty() || name[0] == '.') continue;
        // A link's entry type tells nothing of its target, and some file systems give no type at
        // all; for those, stat decides.
        const bool directoryEntry = entry->d_type == DT_DIR ||
                                    ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
                                     IsDirectory(JoinPath(directory, name)));
        if (directoryEntry) {
            contents.directories.push_back(name);
        } else if (MatchesMask(mask, name)) {
            contents.files.push_back(name);
        }
    }
    // Plain string order is byte order, so "Zeta" comes before "alpha".
    std::sort(contents.directories.begin(), contents.directories.end());
    std::sort(contents.files.begin(), contents.files.end());
    return contents;
}
