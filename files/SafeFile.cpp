#include "files/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "files/FileCalls.h"
#include "files/FilePlaces.h"
#include "files/RegularFile.h"
#include "model/BoardWriter.h"

namespace {

// The file being replaced, open for writing (which also proves that the user may write it),
// or none when the target is a new file.
class OldFile {
public:
    OldFile() = default;
    ~OldFile()
    {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OldFile(const OldFile&) = delete;
    OldFile& operator=(const OldFile&) = delete;

    // 0 when the target is open or does not exist yet, else why it cannot be written.
    int Open(const std::string& target)
    {
        int error = 0;
        descriptor_ = OpenRegularFile(target, O_WRONLY, error);
        if (descriptor_ < 0) return error == ENOENT ? 0 : error;
        return fstat(descriptor_, &status_) == 0 ? 0 : errno;
    }

    bool Exists() const { return descriptor_ >= 0; }
    const struct stat& Status() const { return status_; }
    int Descriptor() const { return descriptor_; }
    // Closes the file through the given close call: its errno, or 0.
    int Close(const FileCalls& calls)
    {
        const int result = calls.close(descriptor_);
        descriptor_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int descriptor_ = -1;
    struct stat status_{};
};

// A temporary file made with a hidden name beside `name` in `directory`; errno, or 0.
int MakeTemporary(const std::string& directory, const std::string& name, std::string& path, int& descriptor)
{
    path = TemporaryPattern(directory, name);
    descriptor = mkostemp(path.data(), O_CLOEXEC);
    return descriptor < 0 ? errno : 0;
}

// New files get the usual permissions.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Gives the new file the old one's owner, group and permissions; false when the system
// does not allow this user to give it that owner or group.
bool TakeOverAttributes(int descriptor, const struct stat& old)
{
    struct stat made{};
    if (fstat(descriptor, &made) != 0) return false;
    const bool sameOwner = made.st_uid == old.st_uid && made.st_gid == old.st_gid;
    if (!sameOwner && fchown(descriptor, old.st_uid, old.st_gid) != 0) return false;
    return fchmod(descriptor, old.st_mode & 07777) == 0;
}

// The renames that fail because of where the old file is (a directory with the sticky bit,
// a file mounted over), not because of what the new one is: writing in place still works.
bool InPlaceWorksInstead(int renameError)
{
    return renameError == EPERM || renameError == EACCES || renameError == EBUSY || renameError == EXDEV;
}

// The whole content of the file at `from` becomes the content of the open file `into`,
// flushed to the device; errno, or 0.
int CopyInto(const std::string& from, int into, const FileCalls& calls)
{
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return errno;
    char block[1 << 16];
    off_t total = 0;
    int error = lseek(into, 0, SEEK_SET) < 0 ? errno : 0;
    while (error == 0) {
        const ssize_t count = read(source, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count < 0) error = errno;
            break;
        }
        error = WriteEvery(into, block, static_cast<std::size_t>(count), calls.write);
        total += count;
    }
    close(source);
    if (error == 0 && ftruncate(into, total) != 0) error = errno;
    if (error == 0 && calls.fsync(into) != 0) error = errno;
    return error;
}

// One safe write of one file.
class SafeWrite {
public:
    SafeWrite(const std::string& path, const std::function<int(int)>& writeContent, const FileCalls& calls)
        : target_(path), writeContent_(writeContent), calls_(calls)
    {
    }

    WriteResult Run()
    {
        if (const int error = FollowLinks(target_)) return {error, false, {}};
        if (const int error = old_.Open(target_)) return {error, false, {}};
        const int error = MakeCopy();
        if (error) return {error, old_.Exists(), {}};
        if (!old_.Exists() && fchmod(descriptor_, NewFileMode()) != 0) return Discard(errno);
        const bool replace = !old_.Exists() || (beside_ && MayReplace());
        if (const int writeError = WriteCopy()) return Discard(writeError);
        if (replace) {
            if (rename(temporary_.c_str(), target_.c_str()) == 0) return {0, true, {}};
            if (!old_.Exists() || !InPlaceWorksInstead(errno)) return Discard(errno);
        }
        return WriteInPlace();
    }

private:
    // The temporary copy goes beside the target; when an old file's directory takes no new
    // file, elsewhere. A new file that cannot be made beside cannot be made at all.
    int MakeCopy()
    {
        const int error = MakeTemporary(DirectoryOf(target_), NameOf(target_), temporary_, descriptor_);
        beside_ = error == 0;
        if (beside_ || !old_.Exists()) return error;
        return MakeTemporary(ElsewhereDirectory(), NameOf(target_), temporary_, descriptor_);
    }

    // Whether the copy may take the old file's place: it is the old file's only name, and
    // the copy can have its owner, group and permissions.
    bool MayReplace() const
    {
        return old_.Status().st_nlink == 1 && TakeOverAttributes(descriptor_, old_.Status());
    }

    // The content, flushed to the device, and the copy closed; errno, or 0.
    int WriteCopy()
    {
        int error = writeContent_(descriptor_);
        if (error == 0 && calls_.fsync(descriptor_) != 0) error = errno;
        const int descriptor = descriptor_;
        descriptor_ = -1;
        if (error == 0) return calls_.close(descriptor) == 0 ? 0 : errno;
        close(descriptor);
        return error;
    }

    WriteResult Discard(int error)
    {
        if (descriptor_ >= 0) close(descriptor_);
        unlink(temporary_.c_str());
        return {error, true, {}};
    }

    // The old file gets the content of the complete copy, which goes once that worked and
    // stays (named in the result) when it did not.
    WriteResult WriteInPlace()
    {
        int error = CopyInto(temporary_, old_.Descriptor(), calls_);
        if (const int closeError = old_.Close(calls_); error == 0) error = closeError;
        if (error != 0) return {error, true, temporary_};
        unlink(temporary_.c_str());
        return {0, true, {}};
    }

    std::string target_;
    const std::function<int(int)>& writeContent_;
    const FileCalls& calls_;
    OldFile old_;
    std::string temporary_;
    int descriptor_ = -1;
    bool beside_ = false;
};

}  // namespace

FileCalls& SafeFileCalls()
{
    static FileCalls calls{::write, ::fsync, ::close};
    return calls;
}

const FileCalls& SystemFileCalls()
{
    static const FileCalls calls{::write, ::fsync, ::close};
    return calls;
}

WriteResult WriteFileSafely(const std::string& path, const std::function<int(int descriptor)>& writeContent,
                            const FileCalls& calls)
{
    return SafeWrite(path, writeContent, calls).Run();
}

WriteResult WriteFileSafely(const std::string& path, const std::function<int(int descriptor)>& writeContent)
{
    return WriteFileSafely(path, writeContent, SafeFileCalls());
}

WriteResult WriteBytesSafely(const std::string& path, std::string_view bytes, const FileCalls& calls)
{
    return WriteFileSafely(
        path, [&](int descriptor) { return WriteEvery(descriptor, bytes.data(), bytes.size(), calls.write); }, calls);
}

WriteResult WriteBytesSafely(const std::string& path, std::string_view bytes)
{
    return WriteBytesSafely(path, bytes, SafeFileCalls());
}
