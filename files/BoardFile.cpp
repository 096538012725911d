/*
 * Reads a board by pointing the shared scanner at the opened file, parsing into the list and
 * copying the problem text and counts. Writing hands WriteFileSafely a sink on its descriptor.
 */
#include "files/BoardFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "files/BoardParser.h"
#include "files/FileCalls.h"
#include "files/RegularFile.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "files/ScannerInputs.h"

ReadResult ReadBoardFile(const std::string& path, ObjectList& list)
{
    ReadResult result;
    const int descriptor = OpenRegularFile(path, O_RDONLY, result.error);
    if (descriptor < 0) return result;
    result.opened = true;
    FileInput input(descriptor);
    SetScannerInput(&input);
    RestartScanner();
    result.parseErrors = ParseBoardInto(list);
    result.problem = ReadingProblem();
    result.objects = ObjectsRead();
    SetScannerInput(nullptr);
    close(descriptor);
    return result;
}

WriteResult WriteBoardFile(const std::string& path, const ObjectList& list)
{
    return WriteFileSafely(path, [&](int descriptor) {
        FileSink sink(descriptor, SafeFileCalls().write);
        WriteBoard(sink, list);
        // A failed flush returns the sink's error to WriteFileSafely; 0 reports success.
        return sink.Flush() ? 0 : sink.Error();
    });
}
