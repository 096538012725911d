/*
 * Runs the editor for a test in a directory of its own. MakeDirectory makes a unique directory
 * under the system temporary directory with mkdtemp, copies the help file into it and lets
 * `prepare` add files. The constructor then makes it the process's working directory and starts
 * the program through the session. The board-point helpers turn a board point into a screen pixel
 * with PixelOf and pass it on to the session's pointer events. The destructor stops the program
 * before it restores the old working directory and removes the new one.
 */
#include "tests/support/ProgramDriver.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/HelpFile.h"
#include "app/Program.h"
#include "kit/Desktop.h"
#include "kit/WindowManager.h"
#include "model/ObjectList.h"
#include "view/Mapping.h"

namespace {

std::vector<std::string> WithProgramName(std::vector<std::string> arguments)
{
    // The program name goes first, as argv[0], so the test's own arguments start at the second
    // place.
    arguments.insert(arguments.begin(), "veldrin");
    return arguments;
}

}  // namespace

std::filesystem::path ProgramDriver::MakeDirectory(const std::function<void(const std::filesystem::path&)>& prepare)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "veldrin-e2e-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("cannot make a temporary directory");
    const std::filesystem::path directory(made);
    // The help texts, where the program looks for them first.
    std::error_code error;
    // A failed copy is only recorded in `error`, so the program then starts without the help file
    // instead of the test throwing.
    std::filesystem::copy_file(std::filesystem::path(VELDRIN_BINARY_DIR) / "app" / kHelpFileName,
                               directory / kHelpFileName, error);
    if (prepare) prepare(directory);
    return directory;
}

ProgramDriver::ProgramDriver(std::vector<std::string> arguments,
                             const std::function<void(const std::filesystem::path&)>& prepare)
    : previousDirectory_(std::filesystem::current_path()), directory_(MakeDirectory(prepare))
{
    // The working directory belongs to the whole process; the program reads and writes
    // its files there, and the test thread waits while the program runs.
    std::filesystem::current_path(directory_);
    Start([arguments = WithProgramName(std::move(arguments))](kit::HeadlessBackend& backend) {
        return RunVeldrin(arguments, backend);
    });
}

ProgramDriver::~ProgramDriver()
{
    // The program must be stopped first, since it works with files relative to the directory that
    // is removed below.
    Stop();
    std::error_code error;
    if (!previousDirectory_.empty()) std::filesystem::current_path(previousDirectory_, error);
    // The error codes keep a failed restore or removal from throwing out of the destructor.
    if (!directory_.empty() && !keepDirectory_) std::filesystem::remove_all(directory_, error);
}

std::string ProgramDriver::ReadFile(const std::string& name) const
{
    std::ifstream file(directory_ / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

bool ProgramDriver::FileExists(const std::string& name) const
{
    return std::filesystem::exists(directory_ / name);
}

BoardView* ProgramDriver::View()
{
    Screen();  // waits until the program is idle
    return CurrentView;
}

const std::string& ProgramDriver::StatusText()
{
    // Static, so that a reference can still be returned when there is no view.
    static const std::string none;
    BoardView* view = View();
    return view ? view->statusText : none;
}

std::vector<BoardWindow*> ProgramDriver::BoardWindows()
{
    std::vector<BoardWindow*> found;
    for (kit::Window* window : Windows()) {
        if (auto* board = dynamic_cast<BoardWindow*>(window)) found.push_back(board);
    }
    return found;
}

kit::Point ProgramDriver::PixelOf(int boardX, int boardY)
{
    BoardView* view = View();
    if (!view || !ViewMaps(*view)) throw std::logic_error("there is no current view that maps board points");
    // Board coordinates are narrowed to std::int16_t, so a value outside -32768..32767 does not
    // keep its value.
    return MapToScreen(*view, static_cast<std::int16_t>(boardX), static_cast<std::int16_t>(boardY));
}

void ProgramDriver::PressAt(int boardX, int boardY, std::uint16_t button)
{
    const kit::Point at = PixelOf(boardX, boardY);
    Press(at.x, at.y, button);
}

void ProgramDriver::ReleaseAt(int boardX, int boardY, std::uint16_t button)
{
    const kit::Point at = PixelOf(boardX, boardY);
    Release(at.x, at.y, button);
}

void ProgramDriver::ClickAt(int boardX, int boardY, std::uint16_t button)
{
    const Doing doing(*this, "clicking at the board point " + std::to_string(boardX) + "," + std::to_string(boardY));
    // Press and release each map the point afresh through View, which waits until the program is
    // idle, so the release lands where the point is shown once the press has been handled.
    PressAt(boardX, boardY, button);
    ReleaseAt(boardX, boardY, button);
}

void ProgramDriver::MoveTo(int boardX, int boardY)
{
    const kit::Point at = PixelOf(boardX, boardY);
    MoveMouse(at.x, at.y);
}

void ProgramDriver::WheelAt(int boardX, int boardY, int notches)
{
    const kit::Point at = PixelOf(boardX, boardY);
    Wheel(at.x, at.y, notches);
}

int BoardObjectCount()
{
    // Counts by walking the Board's top level from begin to end; with no Board the count is 0.
    return Board ? static_cast<int>(std::distance(Board->begin(), Board->end())) : 0;
}
