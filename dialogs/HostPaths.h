// Directories and file names of the host as the file selection dialog shows them: a
// directory is an absolute path with "/" between names and no "/" at its end except for
// the root itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The directory and the name joined with one "/" between them: none is added when the
// directory already ends with one, and an empty directory gives the name alone.
std::string JoinPath(std::string_view directory, std::string_view name);

// The directory one level up; the root stays the root.
std::string ParentDirectory(std::string_view directory);

// The absolute form of a directory, with "." and ".." and doubled or final "/" gone;
// a relative one is taken from the process's working directory.
std::string NormalDirectory(std::string_view directory);

// Whether a file name matches a mask of "*" (any run of characters) and "?" (any one
// character), letters compared regardless of case: "*.PCB" matches "demo.pcb".
bool MatchesMask(std::string_view mask, std::string_view name);

// What a directory holds, by name in byte order: its subdirectories (a symbolic link to a
// directory counts as one) and the other entries that match the mask. Names beginning
// with "." are left out, as hidden. A directory that cannot be read holds nothing.
struct DirectoryContents {
    std::vector<std::string> directories;
    std::vector<std::string> files;
};
DirectoryContents ReadDirectory(const std::string& directory, std::string_view mask);
