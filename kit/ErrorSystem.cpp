/*
 * Builds, shows and waits out the modal error window, or prints the message when no desktop is
 * running. Report formats its arguments into a fixed buffer and passes the text to Show. Show asks
 * BuildWindow for a centred window sized to the wrapped message, adds it to the current desktop's
 * window list and then blocks in RunModalLoop until the window is closed. Current picks the
 * running desktop's own error system when it has one, and otherwise a single plain instance.
 */
#include "kit/ErrorSystem.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include "kit/Button.h"
#include "kit/Desktop.h"
#include "kit/Keys.h"
#include "kit/Look.h"
#include "kit/ModalLoop.h"
#include "kit/Screen.h"
#include "kit/TextField.h"
#include "kit/WindowManager.h"

namespace kit {

namespace {

constexpr int kMaxTextColumns = 72;
constexpr int kMaxTextLines = 10;
constexpr int kMinWindowColumns = 24;
constexpr int kButtonWidth = 6;

// The message window: a blank line, the message lines, a blank line, the OK button and a
// blank line, with two columns of margin on either side.
std::unique_ptr<Window> BuildWindow(const std::string& message, const Screen& display)
{
    std::vector<std::string> lines = WrapText(message, kMaxTextColumns);
    // Lines past the tenth are dropped, so the window is never taller than 16 rows.
    if (lines.size() > static_cast<std::size_t>(kMaxTextLines)) lines.resize(kMaxTextLines);
    std::size_t widest = 0;
    std::string shown;
    for (const std::string& line : lines) {
        widest = std::max(widest, line.size());
        shown += (shown.empty() ? "" : "\n") + line;
    }
    // An empty message has a widest line of 0, so the text field is kept at least one column wide.
    const int textColumns = std::max(1, static_cast<int>(widest));
    const int textLines = static_cast<int>(lines.size());
    // For "Disk full" (9 characters), 9 + 4 is below the minimum, so the window is 24 columns by 1
    // + 6 = 7 rows; a 30-character line gives 34 columns.
    const int columns = std::max(textColumns + 4, kMinWindowColumns);
    const int rows = textLines + 6;
    const int screenColumns = display.Width() / look::kCellWidth;
    const int screenRows = display.Height() / look::kCellHeight;
    // The position is counted in character cells; on an 80-column screen a 24-column window starts
    // at column (80 - 24) / 2 = 28.
    auto window = std::make_unique<Window>((screenColumns - columns) / 2, (screenRows - rows) / 2, columns, rows,
                                           kModal | kNoSize);
    window->AddBorder();
    window->SetTitle(" - ERROR - ");
    window->Add(std::make_unique<TextField>(2, 1, textColumns, textLines, shown, kFieldNotSelectable));
    // In a 24-column window the button starts at (24 - 1 - 6) / 2 = 8, one blank row below the
    // text.
    window->Add(std::make_unique<Button>((columns - 1 - kButtonWidth) / 2, textLines + 2, kButtonWidth, "OK",
                                         OkPoster));
    return window;
}

}  // namespace

void ErrorSystem::Report(const char* format, ...)
{
    char buffer[kMaxMessage + 1];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf stops at the buffer size, so the text is cut to kMaxMessage characters and still
    // ends with a terminator.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    Show(buffer);
}

// The message runs the modal loop of every dialog; Esc closes it too.
void ErrorSystem::Show(const std::string& message)
{
    Desktop* desktop = CurrentDesktop();
    if (!desktop) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    Window* window = desktop->windows.Add(BuildWindow(message, desktop->display));
    Event event;
    // The filter rewrites Esc into a close event, which closes the front window, here the message
    // window.
    RunModalLoop(*window, event, [](Event& e) {
        if (e.IsKey(keys::kEscape)) e.type = kCloseEvent;
    });
}

ErrorSystem& ErrorSystem::Current()
{
    // This function-local instance is created on the first call and serves both a missing desktop
    // and a desktop without its own error system.
    static ErrorSystem plain;
    Desktop* desktop = CurrentDesktop();
    return desktop && desktop->errors ? *desktop->errors : plain;
}

}  // namespace kit
