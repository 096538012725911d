// An exclusive lock that a running program holds on a lock file for as long as it lives
// (flock): the system lets it go when the program ends in any way, a kill included, so a
// lock nobody holds means that its last holder is gone. A holder takes its lock file away
// when it ends cleanly; one that takes a lock makes sure that its name still names the file
// it locked, since the file may have been taken away just before.
#pragma once

#include <optional>
#include <string>
#include <utility>

class FileLock {
public:
    // The lock on the file at `path` (made when missing), or none when another program
    // holds it or the file cannot be made; then `error` (when given) is why it could not be
    // made (an errno value), or 0 when another program holds it.
    static std::optional<FileLock> TryTake(const std::string& path, int* error = nullptr);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    // Lets the lock go and leaves the lock file.
    ~FileLock();

    // Takes the lock file away, then lets the lock go.
    void Drop();

private:
    FileLock(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

    std::string path_;
    int descriptor_ = -1;
};
