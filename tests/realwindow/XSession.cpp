/*
 * Runs a private Xvfb server for tests, starts the editor on it as a child process, and drives the
 * editor's window. XServer spawns Xvfb, learns its display number through a pipe and opens an Xlib
 * connection. EditorProcess spawns the program with DISPLAY set to that server's name, then reaps
 * it and reads back its captured standard output. EditorWindow looks up a viewable top-level
 * window by title over the server's connection, reads its pixels, and sends input through xdotool
 * or a close request. Each EditorWindow keeps a reference to its XServer, so the server must
 * outlive every window found on it.
 */
#include "tests/realwindow/XSession.h"

#include "tests/support/Subprocess.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The environment of this process without the variables that choose a display.
std::vector<std::string> EnvironmentWithDisplay(const std::string& display)
{
    std::vector<std::string> environment;
    for (const std::string& text : CurrentEnvironment()) {
        // rfind with position 0 matches only at the start, so "XDISPLAY=..." is kept while
        // "DISPLAY=:1" is dropped.
        if (text.rfind("DISPLAY=", 0) == 0 || text.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            text.rfind("SDL_VIDEODRIVER=", 0) == 0) {
            continue;
        }
        environment.push_back(text);
    }
    // An empty name leaves the child with no DISPLAY at all, which is how Xvfb itself is started.
    if (!display.empty()) environment.push_back("DISPLAY=" + display);
    return environment;
}

}  // namespace

bool ProgramOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string rest = path;
    // Each colon-separated entry is tried in turn: with PATH "/usr/bin:/bin", /usr/bin/name is
    // checked, then /bin/name.
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        // The last entry has no colon after it, so the search stops here instead of looping on the
        // same text.
        if (colon == std::string::npos) break;
        rest = rest.substr(colon + 1);
    }
    return false;
}

// --- The X server ---------------------------------------------------------------------------

namespace {

// A request about a window that has gone (the editor ended) fails; the caller sees that in
// the request's result, and the test goes on instead of ending at Xlib's default handler.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

// The display number the server writes to `descriptor` once it is ready, or "" when it
// writes none within `seconds`.
std::string ReadDisplayNumber(int descriptor, int seconds)
{
    std::string number;
    pollfd ready{descriptor, POLLIN, 0};
    // The timeout restarts for each character, and reading ends at a newline, end of file or a
    // read error. For output "3\n" the result is "3".
    while (poll(&ready, 1, seconds * 1000) > 0) {
        char c = 0;
        if (read(descriptor, &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    return number;
}

}  // namespace

// The server picks a free display itself and says which (-displayfd): servers started by
// tests running side by side cannot take the same one.
XServer::XServer()
{
    if (!ProgramOnPath("Xvfb")) return;
    int ends[2];
    if (pipe(ends) != 0) return;
    // Only the read end is closed on exec; the write end stays open so Xvfb can write to the
    // descriptor number passed after -displayfd.
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    pid_ = SpawnProcess({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                        EnvironmentWithDisplay(""), {}, {}, {});
    // Once the parent's copy of the write end is closed, a server that dies without writing makes
    // the read see end of file instead of waiting out the timeout.
    close(ends[1]);
    const std::string number = pid_ > 0 ? ReadDisplayNumber(ends[0], 20) : "";
    close(ends[0]);
    // On failure display_ stays null, so Running() is false, but pid_ may still be set so that the
    // destructor stops the server.
    if (number.empty()) return;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    // The handler applies to every Xlib connection in the process, not only this one.
    XSetErrorHandler(IgnoreError);
}

XServer::~XServer()
{
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0) {
        // The server is reaped after SIGTERM so that it leaves no zombie behind.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

// --- The editor's process ---------------------------------------------------------------------

EditorProcess::EditorProcess(const std::string& program, const std::string& displayName,
                             const std::filesystem::path& directory, const std::vector<std::string>& arguments)
    : directory_(directory)
{
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    pid_ = SpawnProcess(command, EnvironmentWithDisplay(displayName), directory, directory / "stdout.txt", {});
}

EditorProcess::~EditorProcess()
{
    if (pid_ > 0) {
        // WaitForExit sets pid_ to -1 once it has reaped the child, so only an editor still
        // running, or not yet reaped, is killed here.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

ProcessResult EditorProcess::WaitForExit(int seconds)
{
    // Polls every 100 ms, seconds * 10 times; 5 seconds gives 50 tries. On timeout the default
    // result is {false, -1}.
    for (int attempt = 0; attempt < seconds * 10 && pid_ > 0; ++attempt) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // A child ended by a signal gives exited false and status -1.
            return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

std::string EditorProcess::Output() const
{
    return ReadWholeFile(directory_ / "stdout.txt");
}

// --- The editor's window ------------------------------------------------------------------------

std::optional<EditorWindow> EditorWindow::Find(const XServer& server, const std::string& title, int seconds)
{
    Display* display = server.Display();
    for (int attempt = 0; attempt < seconds * 10; ++attempt) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        // Only direct children of the root are searched; windows nested deeper are not seen.
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) {
                char* name = nullptr;
                XWindowAttributes attributes;
                const bool viewable = XGetWindowAttributes(display, children[i], &attributes) &&
                                      attributes.map_state == IsViewable;
                // XFetchName can succeed yet leave name null when the window has no name set.
                if (viewable && XFetchName(display, children[i], &name) && name) {
                    const bool match = title == name;
                    XFree(name);
                    if (match) {
                        const Window found = children[i];
                        XFree(children);
                        return EditorWindow(server, found);
                    }
                }
            }
            if (children) XFree(children);
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

int EditorWindow::Picture::ColourAt(int screenX, int screenY) const
{
    // Samples the middle of the block one screen pixel covers. At scale 2, screen x 10 gives
    // window x 21.
    const int x = screenX * scale + scale / 2;
    const int y = screenY * scale + scale / 2;
    if (x >= width || y >= height) return -1;
    const kit::Rgb rgb = pixels[static_cast<std::size_t>(y) * width + x];
    // Only an exact match with one of the 16 palette colours counts.
    for (int index = 0; index < 16; ++index) {
        const kit::Rgb& colour = kit::kScreenPalette[index];
        if (colour.red == rgb.red && colour.green == rgb.green && colour.blue == rgb.blue) return index;
    }
    return -1;
}

EditorWindow::Picture EditorWindow::Capture() const
{
    Display* display = server_.Display();
    // Waits until the server has processed every request sent so far, so the image reflects them.
    XSync(display, False);
    XWindowAttributes attributes;
    Picture picture;
    if (!XGetWindowAttributes(display, window_, &attributes)) return picture;  // the window is gone
    picture.width = attributes.width;
    picture.height = attributes.height;
    // One screen pixel per scale window pixels: a width of 1280 gives 2, 700 gives 1, and narrower
    // windows give 1.
    picture.scale = std::max(1, attributes.width / 640);
    XImage* image = XGetImage(display, window_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return picture;
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // On the server's 24-bit screen red sits in bits 16 to 23 and green in 8 to 15, which
            // these shifts assume.
            picture.pixels.push_back({static_cast<std::uint8_t>((pixel & image->red_mask) >> 16),
                                      static_cast<std::uint8_t>((pixel & image->green_mask) >> 8),
                                      static_cast<std::uint8_t>(pixel & image->blue_mask)});
        }
    }
    XDestroyImage(image);
    return picture;
}

void EditorWindow::Xdotool(const std::vector<std::string>& action) const
{
    const std::string id = std::to_string(window_);
    const auto environment = EnvironmentWithDisplay(server_.Name());
    // --sync makes xdotool wait until the window has focus before the action runs.
    std::vector<std::string> command{"xdotool", "windowfocus", "--sync", id};
    command.insert(command.end(), action.begin(), action.end());
    const pid_t pid = SpawnProcess(command, environment, {}, {}, {});
    // Waiting for xdotool means the input has been sent before the caller goes on to capture.
    if (pid > 0) waitpid(pid, nullptr, 0);
}

void EditorWindow::PressKey(const std::string& keyName) const
{
    Xdotool({"key", keyName});
}

void EditorWindow::ClickAt(int screenX, int screenY) const
{
    // A full capture is taken only to learn the current scale; the position is mapped the same way
    // as in ColourAt.
    const int scale = Capture().scale;
    const int x = screenX * scale + scale / 2;
    const int y = screenY * scale + scale / 2;
    Xdotool({"mousemove", "--window", std::to_string(window_), "--sync", std::to_string(x), std::to_string(y),
             "click", "1"});
}

void EditorWindow::TurnWheelAt(int screenX, int screenY, int notches) const
{
    const int scale = Capture().scale;
    std::vector<std::string> action{"mousemove", "--window", std::to_string(window_), "--sync",
                                    std::to_string(screenX * scale + scale / 2), std::to_string(screenY * scale + scale / 2)};
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        action.push_back("click");
        // One click per notch: -3 notches gives three clicks of button 5.
        action.push_back(notches > 0 ? "4" : "5");
    }
    Xdotool(action);
}

void EditorWindow::RequestClose() const
{
    Display* display = server_.Display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // A WM_PROTOCOLS message carrying WM_DELETE_WINDOW, with the time in the second field.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Sent straight to the window with an empty event mask, so it reaches the client that created
    // the window.
    XSendEvent(display, window_, False, NoEventMask, &event);
    // Flushed at once because no later request may push it out.
    XFlush(display);
}
