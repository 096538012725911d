#include "files/BoardFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/BoardParser.h"
#include "files/FileCalls.h"
#include "files/SafeFile.h"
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

WriteResult WriteBoardFile(const std::string& path, const ObjectList& list)
{
    return WriteFileSafely(path, [&](int descriptor) {
        FileSink sink(descriptor, SafeFileCalls().write);
        WriteBoard(sink, list);
        return sink.Flush() ? 0 : sink.Error();
    });
}
