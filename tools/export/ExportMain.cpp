// veldrin-export: board files without the editor's screen. Checks a board file, draws it
// into a PNG picture, or writes it back as the editor saves it.
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "files/BoardFile.h"
#include "files/BoardParser.h"
#include "model/ObjectList.h"
#include "tools/export/BoardPicture.h"
#include "tools/export/ExportOptions.h"
#include "tools/export/ObjectCounts.h"

namespace {

constexpr int kClean = 0;
constexpr int kReaderError = 1;
constexpr int kCannotOpen = 2;

// The board lives until the program ends, as the editor's does: taking apart a board of
// many thousand objects only to end the process would cost time for nothing. It is built in
// static storage that no destructor runs on.
ObjectList& ProgramBoard()
{
    alignas(ObjectList) static unsigned char storage[sizeof(ObjectList)];
    static ObjectList* const board = new (storage) ObjectList;
    return *board;
}

// Reads the input into the board; prints why when the file cannot be opened.
bool Load(const std::string& path, ObjectList& board, int& parseErrors)
{
    const ReadResult result = ReadBoardFile(path, board);
    std::cout.flush();
    if (!result.opened) {
        std::cerr << "veldrin-export: cannot open " << path << ": " << std::strerror(result.error) << "\n";
        return false;
    }
    parseErrors = result.parseErrors;
    return true;
}

int Run(const ExportOptions& options)
{
    ObjectList& board = ProgramBoard();
    Board = &board;  // copies and components reach the board through this
    int parseErrors = 0;
    if (!Load(options.input, board, parseErrors)) return kCannotOpen;
    // The reader's messages have no line ends; end their line before anything else.
    if (ParserMessageCount() > 0) std::cout << "\n";
    const int status = parseErrors ? kReaderError : kClean;

    switch (options.command) {
    case ExportCommand::Check:
        PrintCounts(CountObjects(board), std::cout);
        return status;
    case ExportCommand::Png: {
        kit::Screen picture(options.width, options.height);
        const ViewWindow view = options.view ? *options.view : FitView(board, options.width, options.height);
        DrawBoardPicture(board, view, options.layers, picture);
        if (!picture.SavePng(options.output)) {
            std::cerr << "veldrin-export: cannot write " << options.output << ": " << std::strerror(errno) << "\n";
            return kCannotOpen;
        }
        return status;
    }
    case ExportCommand::Pcb:
        if (const int error = WriteBoardFile(options.output, board).error) {
            std::cerr << "veldrin-export: cannot write " << options.output << ": " << std::strerror(error) << "\n";
            return kCannotOpen;
        }
        return status;
    case ExportCommand::Help:
        break;
    }
    return kClean;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseExportOptions(arguments, error);
    if (!options) {
        std::cerr << "veldrin-export: " << error << "\n" << kExportUsage;
        return kCannotOpen;
    }
    if (options->command == ExportCommand::Help) {
        std::cout << kExportUsage;
        return kClean;
    }
    const int status = Run(*options);
    Board = nullptr;
    return status;
}
