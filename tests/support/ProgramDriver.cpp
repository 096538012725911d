#include "tests/support/ProgramDriver.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "app/Program.h"
#include "kit/Desktop.h"
#include "kit/WindowManager.h"

namespace {

std::vector<std::string> WithProgramName(std::vector<std::string> arguments)
{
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
    Stop();
    std::error_code error;
    if (!previousDirectory_.empty()) std::filesystem::current_path(previousDirectory_, error);
    if (!directory_.empty()) std::filesystem::remove_all(directory_, error);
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

std::vector<kit::Window*> ProgramDriver::Windows()
{
    Screen();  // waits until the program is idle
    kit::Desktop* desktop = kit::CurrentDesktop();
    return desktop ? desktop->windows.Windows() : std::vector<kit::Window*>{};
}

kit::Window* ProgramDriver::WindowTitled(const std::string& title)
{
    for (kit::Window* window : Windows()) {
        if (window->Title() == title) return window;
    }
    return nullptr;
}

kit::Window* ProgramDriver::Front()
{
    const std::vector<kit::Window*> windows = Windows();
    return windows.empty() ? nullptr : windows.front();
}
