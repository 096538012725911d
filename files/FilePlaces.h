// Where a safe write puts its files: the file a name finally names, and the temporary
// files' names and directories.
#pragma once

#include <string>

// The directory part of a path ("." when it has none) and the name after its last "/".
std::string DirectoryOf(const std::string& path);
std::string NameOf(const std::string& path);

// Follows `path` through symbolic links to the file they end at, which may not exist yet;
// a relative link is taken from the link's own directory. errno (ELOOP after too many
// links), or 0.
int FollowLinks(std::string& path);

// The pattern (for mkstemp) of a temporary file for `name` in `directory`: "." and as much
// of the name as fits, then "." and six characters. The whole fits the directory's limit on
// name lengths, and a name is cut between characters, never inside one.
std::string TemporaryPattern(const std::string& directory, const std::string& name);

// Where a temporary copy goes when the target's own directory takes no new file: $TMPDIR
// when it is set to an absolute path, else the system's temporary directory.
std::string ElsewhereDirectory();
