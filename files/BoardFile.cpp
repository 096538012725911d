#include "files/BoardFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "files/BoardParser.h"
#include "files/FileCalls.h"
#include "files/RegularFile.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "files/Scanner.h"
#include "files/ScannerInputs.h"

namespace {

const char* ScannerFailureText(ScannerFailure failure)
{
    switch (failure) {
    case ScannerFailure::TokenTooLong: return "A number is longer than the reader takes.";
    case ScannerFailure::ReadFailed: return "The file could not be read.";
    case ScannerFailure::Internal: return "The reader failed.";
    case ScannerFailure::None: break;
    }
    return nullptr;
}

// The reader's first message, then why the reading ended early. A failure of the scanner
// comes before the parser's reason, which is then only its consequence (the input ended).
std::string ReadingProblem()
{
    std::string problem = FirstParserMessage() ? FirstParserMessage() : "";
    const char* failure = ScannerFailureText(LastScannerFailure());
    const std::string reason = failure ? std::string(failure) : ParserStopReason();
    if (!problem.empty() && !reason.empty()) problem += " ";
    return problem + reason;
}

}  // namespace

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

int ComponentNesting(const ObjectList& list)
{
    int deepest = 0;
    for (BoardObject& object : list) {
        if (const ObjectList* members = object.Members()) deepest = std::max(deepest, 1 + ComponentNesting(*members));
    }
    return deepest;
}
