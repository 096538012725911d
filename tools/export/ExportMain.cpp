// veldrin-export: board files without the editor's screen. Checks a board file, draws it
// into a PNG or SVG picture, writes it back as the editor saves it, or writes the Gerber and
// Excellon files a board house makes it from.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "files/BoardFile.h"
#include "files/BoardParser.h"
#include "files/RegularFile.h"
#include "files/SafeFile.h"
#include "model/ObjectList.h"
#include "tools/export/BoardPicture.h"
#include "tools/export/DrillWriter.h"
#include "tools/export/ExportOptions.h"
#include "tools/export/GerberWriter.h"
#include "tools/export/ObjectCounts.h"
#include "tools/export/SvgWriter.h"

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

// Reads the input into the board; prints why when the file cannot be opened, and what went
// wrong in the reading.
bool Load(const std::string& path, ObjectList& board, int& parseErrors)
{
    const ReadResult result = ReadBoardFile(path, board);
    std::cout.flush();
    if (!result.opened) {
        std::cerr << "veldrin-export: cannot open " << path << ": " << FileErrorText(result.error) << "\n";
        return false;
    }
    if (!result.problem.empty()) std::cerr << "veldrin-export: " << path << ": " << result.problem << "\n";
    parseErrors = result.parseErrors;
    return true;
}

// Says why an output file was not written.
bool Written(const std::string& path, const WriteResult& result)
{
    if (result.error == 0) return true;
    std::cerr << "veldrin-export: cannot write " << path << ": " << FileErrorText(result.error) << "\n";
    if (!result.keptCopy.empty()) std::cerr << "veldrin-export: the whole output is in " << result.keptCopy << "\n";
    return false;
}

// Writes one output file whole; says why when it cannot.
bool WriteOutput(const std::string& path, const std::string& text)
{
    return Written(path, WriteBytesSafely(path, text));
}

// One Gerber file per layer into the directory, made when missing; the files are named after
// the board: BOARD-L1.gbr for layer 1 of BOARD.PCB.
bool WriteGerberFiles(const ObjectList& board, const ExportOptions& options)
{
    const std::filesystem::path directory(options.output);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory)) {
        const std::string reason = error ? error.message() : std::strerror(ENOTDIR);
        std::cerr << "veldrin-export: cannot write into " << options.output << ": " << reason << "\n";
        return false;
    }
    const std::string stem = std::filesystem::path(options.input).stem().string();
    const GerberSettings settings{options.unit, options.layers, options.lineWidth};
    for (const auto& [layer, text] : GerberLayers(board, settings)) {
        const std::string name = stem + "-L" + std::to_string(layer) + ".gbr";
        if (!WriteOutput((directory / name).string(), text)) return false;
    }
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
        return Written(options.output, WriteBoardFile(options.output, board)) ? status : kCannotOpen;
    case ExportCommand::Gerber:
        return WriteGerberFiles(board, options) ? status : kCannotOpen;
    case ExportCommand::Drill:
        return WriteOutput(options.output, DrillFile(board, options.unit)) ? status : kCannotOpen;
    case ExportCommand::Svg:
        return WriteOutput(options.output, SvgPicture(board, options.layers)) ? status : kCannotOpen;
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
