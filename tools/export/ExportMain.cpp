// veldrin-export: board files without the editor's screen. Checks a board file, draws it
// into a PNG or SVG picture, writes it back as the editor saves it, or writes the Gerber and
// Excellon files a board house makes it from, one by one or as one archive.
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "files/BoardFile.h"
#include "files/BoardParser.h"
#include "files/RegularFile.h"
#include "files/SafeFile.h"
#include "fabrication/MadeBoard.h"
#include "model/ObjectList.h"
#include "tools/export/BoardPicture.h"
#include "tools/export/BoardProblems.h"
#include "tools/export/DesignRuleReport.h"
#include "tools/export/ExportOptions.h"
#include "tools/export/FabricationFiles.h"
#include "tools/export/ObjectCounts.h"
#include "tools/export/Package.h"
#include "tools/export/SvgWriter.h"
#include "tools/export/ZipArchive.h"

namespace {

constexpr int kClean = 0;
constexpr int kReaderError = 1;
constexpr int kCannotOpen = 2;
constexpr int kCannotMake = 3;
// The design-rule check's own: problems found, and a board that cannot be checked.
constexpr int kProblemsFound = 1;
constexpr int kCannotCheck = 2;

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
// wrong in the reading. `objects` tells what the board holds then: it was empty before.
bool Load(const std::string& path, ObjectList& board, int& parseErrors, ObjectCounts& objects)
{
    const ReadResult result = ReadBoardFile(path, board);
    std::cout.flush();
    if (!result.opened) {
        std::cerr << "veldrin-export: cannot open " << path << ": " << FileErrorText(result.error) << "\n";
        return false;
    }
    if (!result.problem.empty()) std::cerr << "veldrin-export: " << path << ": " << result.problem << "\n";
    parseErrors = result.parseErrors;
    objects = result.objects;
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

FabricationSettings SettingsOf(const ExportOptions& options)
{
    return {options.unit, options.lineWidth, options.maskMargin, options.legendWidth, options.layers};
}

// The name the board's files take: BOARD for BOARD.PCB.
std::string StemOf(const ExportOptions& options)
{
    return std::filesystem::path(options.input).stem().string();
}

// Tells the user what is wrong; false when nothing may be written.
bool Report(const BoardProblems& problems, const std::string& board)
{
    for (const std::string& problem : problems.fatal) {
        std::cerr << "veldrin-export: " << board << ": " << problem << "\n";
    }
    for (const std::string& warning : problems.warnings) {
        std::cerr << "veldrin-export: " << board << ": warning: " << warning << "\n";
    }
    return problems.fatal.empty();
}

// The Gerber files into the directory, made when missing.
bool WriteGerberFiles(const MadeBoard& made, const ExportOptions& options)
{
    const std::filesystem::path directory(options.output);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory)) {
        const std::string reason = error ? error.message() : std::strerror(ENOTDIR);
        std::cerr << "veldrin-export: cannot write into " << options.output << ": " << reason << "\n";
        return false;
    }
    const FabricationSettings settings = SettingsOf(options);
    const std::string stem = StemOf(options);
    std::vector<FabricationFile> files = GerberFiles(made, settings, stem);
    for (FabricationFile& file : DocumentationFiles(made, settings, stem)) {
        files.push_back(std::move(file));
    }
    for (const FabricationFile& file : files) {
        if (!WriteOutput((directory / file.name).string(), file.text)) return false;
    }
    return true;
}

// The plated holes to the output, the non-plated ones beside it: OUT-NPTH.drl for OUT.drl.
bool WriteDrillFiles(const MadeBoard& made, const ExportOptions& options)
{
    const std::vector<FabricationFile> files = DrillFiles(made, options.unit, StemOf(options));
    const std::filesystem::path plated(options.output);
    const std::filesystem::path nonPlated =
        plated.parent_path() / (plated.stem().string() + "-NPTH" + plated.extension().string());
    return WriteOutput(plated.string(), files[0].text) && WriteOutput(nonPlated.string(), files[1].text);
}

// The whole package as one zip archive, made in memory and written in one safe write.
bool WritePackage(const MadeBoard& made, const ExportOptions& options)
{
    const std::vector<FabricationFile> files =
        FabricationPackage(made, SettingsOf(options), StemOf(options), std::time(nullptr));
    std::vector<ZipEntry> entries;
    for (const FabricationFile& file : files) entries.push_back({file.name, file.text});
    std::string error;
    const std::optional<std::string> archive = ZipArchiveBytes(entries, error);
    if (!archive) {
        std::cerr << "veldrin-export: cannot make the archive " << options.output << ": " << error << "\n";
        return false;
    }
    return WriteOutput(options.output, *archive);
}

// The fabrication commands: the board as made with the stack, checked, then written.
int RunFabrication(const ObjectList& board, const LayerStack& stack, const ExportOptions& options, int status)
{
    const MadeBoard made = MakeBoard(board, stack);
    const bool package = options.command == ExportCommand::Fab;
    const bool profile = package || options.command == ExportCommand::Gerber;
    if (!Report(ProblemsOf(made, {package, profile}), options.input)) return kCannotMake;
    switch (options.command) {
    case ExportCommand::Fab: return WritePackage(made, options) ? status : kCannotOpen;
    case ExportCommand::Gerber: return WriteGerberFiles(made, options) ? status : kCannotOpen;
    default: return WriteDrillFiles(made, options) ? status : kCannotOpen;
    }
}

// The stack the options name: the file's, or the default; none, with the reason told, when
// the file cannot be read or is not a stack.
std::optional<LayerStack> StackOf(const ExportOptions& options)
{
    if (!options.stackFile) return LayerStack::Default();
    std::string error;
    std::optional<LayerStack> stack = LoadLayerStack(*options.stackFile, error);
    if (!stack) std::cerr << "veldrin-export: bad layer stack: " << error << "\n";
    return stack;
}

// The design-rule check: only a board read whole, without a message from the reader, is
// checked, since a check of part of a board would pass what the rest of it breaks.
int RunDesignRuleCheck(ObjectList& board, const LayerStack& stack, const ExportOptions& options, int status)
{
    if (status != kClean || ParserMessageCount() > 0) {
        std::cerr << "veldrin-export: " << options.input << ": the board could not be read whole; nothing is checked\n";
        return kCannotCheck;
    }
    const CheckResult result = CheckDesignRules(board, stack, RulesOf(options));
    PrintCheck(result, std::cout);
    if (options.picture && !WriteMarkedPicture(board, result, options, *options.picture)) {
        std::cerr << "veldrin-export: cannot write " << *options.picture << ": " << std::strerror(errno) << "\n";
        return kCannotCheck;
    }
    return result.problems.empty() ? kClean : kProblemsFound;
}

int Run(const ExportOptions& options)
{
    // A wrong stack is told before a large board is read.
    const std::optional<LayerStack> stack = StackOf(options);
    if (!stack) return kCannotOpen;
    ObjectList& board = ProgramBoard();
    Board = &board;  // copies and components reach the board through this
    int parseErrors = 0;
    ObjectCounts objects;
    if (!Load(options.input, board, parseErrors, objects)) return kCannotOpen;
    // The reader's messages have no line ends; end their line before anything else.
    if (ParserMessageCount() > 0) std::cout << "\n";
    const int status = parseErrors ? kReaderError : kClean;

    switch (options.command) {
    case ExportCommand::Check:
        PrintCounts(objects, std::cout);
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
    case ExportCommand::Fab:
    case ExportCommand::Gerber:
    case ExportCommand::Drill:
        return RunFabrication(board, *stack, options, status);
    case ExportCommand::Svg:
        return WriteOutput(options.output, SvgPicture(board, options.layers, *stack)) ? status : kCannotOpen;
    case ExportCommand::Drc:
        return RunDesignRuleCheck(board, *stack, options, status);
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
