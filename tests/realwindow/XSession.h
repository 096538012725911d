// A private X server (Xvfb) for real-window tests, the editor started on it as a separate
// process, and what a user does there: look at the window, press keys (xdotool), close it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kit/Palette.h"

struct _XDisplay;

class XServer {
public:
    XServer();
    ~XServer();
    bool Running() const { return display_ != nullptr; }
    const std::string& Name() const { return name_; }
    _XDisplay* Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    _XDisplay* display_ = nullptr;
};

struct ProcessResult {
    bool exited = false;
    int status = -1;
};

class EditorProcess {
public:
    // Starts the program with its arguments and DISPLAY set to `displayName` (empty: no
    // DISPLAY at all) in `directory`, its standard output going to a file there.
    EditorProcess(const std::string& program, const std::string& displayName, const std::filesystem::path& directory,
                  const std::vector<std::string>& arguments = {});
    ~EditorProcess();
    ProcessResult WaitForExit(int seconds);
    std::string Output() const;

private:
    pid_t pid_ = -1;
    std::filesystem::path directory_;
};

// The editor's top-level window on the server, found by its title.
class EditorWindow {
public:
    EditorWindow(const XServer& server, unsigned long window) : server_(server), window_(window) {}
    static std::optional<EditorWindow> Find(const XServer& server, const std::string& title, int seconds);

    // The colour index of a pixel of the 640 x 480 screen as the window shows it (scaled),
    // or -1 when the window's colour there is none of the sixteen.
    struct Picture {
        int scale = 1;
        int width = 0;
        int height = 0;
        std::vector<kit::Rgb> pixels;
        int ColourAt(int screenX, int screenY) const;
    };
    Picture Capture() const;
    void PressKey(const std::string& keyName) const;  // through xdotool
    // Moves the pointer to a pixel of the 640 x 480 screen and clicks the left button there.
    void ClickAt(int screenX, int screenY) const;
    // Moves the pointer there and turns the wheel: positive notches away from the user
    // (X's button 4), negative toward (button 5).
    void TurnWheelAt(int screenX, int screenY, int notches) const;
    void RequestClose() const;                          // the window manager's close request

private:
    // Focuses the window, then runs xdotool with these arguments.
    void Xdotool(const std::vector<std::string>& action) const;

    const XServer& server_;
    unsigned long window_;
};

bool ProgramOnPath(const std::string& name);
