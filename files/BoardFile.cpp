#include "files/BoardFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "files/BoardParser.h"
#include "files/FileCalls.h"
#include "model/BoardWriter.h"
#include "files/Scanner.h"
#include "files/ScannerInputs.h"

ReadResult ReadBoardFile(const std::string& path, ObjectList& list)
{
    ReadResult result;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        result.error = errno;
        return result;
    }
    result.opened = true;
    FileInput input(descriptor);
    SetScannerInput(&input);
    RestartScanner();
    result.parseErrors = ParseBoardInto(list);
    SetScannerInput(nullptr);
    close(descriptor);
    return result;
}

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

FileCalls& BoardFileCalls()
{
    static FileCalls calls{::write, ::fsync, ::close};
    return calls;
}

WriteResult WriteBoardFile(const std::string& path, const ObjectList& list)
{
    const FileCalls& calls = BoardFileCalls();
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return {errno, false};
    if (fchmod(descriptor, PermissionsFor(path)) != 0) return Fail(descriptor, temporary, errno);
    int writeError = 0;
    {
        FileSink sink(descriptor, calls.write);
        WriteBoard(sink, list);
        if (!sink.Flush()) writeError = sink.Error();
    }
    if (writeError) return Fail(descriptor, temporary, writeError);
    if (calls.fsync(descriptor) != 0) return Fail(descriptor, temporary, errno);
    if (calls.close(descriptor) != 0) return Fail(-1, temporary, errno);
    if (rename(temporary.c_str(), path.c_str()) != 0) return Fail(-1, temporary, errno);
    return {0, true};
}
