// Runs the whole editor headless, in a temporary working directory of its own, for
// end-to-end tests: start it with arguments, feed it mouse and key events one at a time
// (DrivenSession), look at what it shows between events, end it and check its exit status
// and the files it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "boardwindow/BoardWindow.h"
#include "kit/Window.h"
#include "tests/support/DrivenSession.h"

// How many objects the Board holds at its top level.
int BoardObjectCount();

class ProgramDriver : public DrivenSession {
public:
    // `arguments` follow the program name. `prepare` runs in the working directory before
    // the program starts (to put files there).
    explicit ProgramDriver(std::vector<std::string> arguments = {},
                           const std::function<void(const std::filesystem::path&)>& prepare = {});
    ~ProgramDriver() override;

    const std::filesystem::path& WorkingDirectory() const { return directory_; }
    // Leaves the working directory and what the program wrote there when the driver goes,
    // for a test in another process that reads it.
    void KeepWorkingDirectory() { keepDirectory_ = true; }
    std::string ReadFile(const std::string& name) const;
    bool FileExists(const std::string& name) const;

    // --- Board points of the current view -----------------------------------------------------
    // The pixel that shows a board point in the current view.
    kit::Point PixelOf(int boardX, int boardY);
    void PressAt(int boardX, int boardY, std::uint16_t button = kit::kLeftButton);
    void ReleaseAt(int boardX, int boardY, std::uint16_t button = kit::kLeftButton);
    void ClickAt(int boardX, int boardY, std::uint16_t button = kit::kLeftButton);
    void MoveTo(int boardX, int boardY);
    void WheelAt(int boardX, int boardY, int notches);

    // --- What the program holds ----------------------------------------------------------------
    BoardView* View();                  // the current view, or null
    const std::string& StatusText();    // the current view's status line
    std::vector<BoardWindow*> BoardWindows();  // front first

private:
    static std::filesystem::path MakeDirectory(const std::function<void(const std::filesystem::path&)>& prepare);

    std::filesystem::path previousDirectory_;
    std::filesystem::path directory_;
    bool keepDirectory_ = false;
};
