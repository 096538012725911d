/*
 * Looks up help texts in the help data file and shows them in a non-modal window. Display calls
 * Topic, which opens the file afresh and passes it to Find. Find scans the file line by line and
 * uses ContextOf to recognise "@@" lines. HelpWindow lays out the text, an optional scroll bar and
 * a Close button, and handles Esc itself. Display only adds the window to the desktop and returns
 * at once.
 */
#include "kit/HelpSystem.h"

#include <charconv>
#include <fstream>
#include <memory>

#include "kit/Button.h"
#include "kit/Desktop.h"
#include "kit/Keys.h"
#include "kit/Look.h"
#include "kit/ScrollBar.h"
#include "kit/TextField.h"
#include "kit/WindowManager.h"

namespace kit {

namespace {

constexpr std::string_view kContextMark = "@@";

// The context number of a "@@" line, or nullopt for any other line.
std::optional<int> ContextOf(std::string_view line, std::string& title)
{
    // For "@@ 3 Load PCB" the mark and blanks are skipped, from_chars reads 3, and the title
    // becomes "Load PCB"; a minus sign is read too, so "@@ -2" gives -2.
    if (!line.starts_with(kContextMark)) return std::nullopt;
    std::string_view rest = line.substr(kContextMark.size());
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // A line that starts with "@@" but has no number is taken as an ordinary text line, and the
    // title is left as it was.
    if (error != std::errc()) return std::nullopt;
    rest.remove_prefix(end - rest.data());
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    title = rest;
    return number;
}

// --- The help window -----------------------------------------------------------------------------

constexpr int kWindowColumns = 60;
constexpr int kWindowRows = 20;
constexpr int kTextColumns = 55;
constexpr int kTextLines = 15;
constexpr int kButtonWidth = 9;

// The button's own window is closed through its manager; a window without a manager stays open.
int CloseHelp(WindowObject* item, Event&, int)
{
    Window* window = item->Parent();
    if (window && window->Manager()) window->Manager()->Close(window);
    return 0;
}

class HelpWindow : public Window {
public:
    // The window is centred in character cells: on an 80-column screen it starts at column (80 -
    // 60) / 2 = 10.
    HelpWindow(const HelpTopic& topic, const Screen& display)
        : Window((display.Width() / look::kCellWidth - kWindowColumns) / 2,
                 (display.Height() / look::kCellHeight - kWindowRows) / 2, kWindowColumns, kWindowRows, kNoSize)
    {
        AddBorder();
        AddSystemButton();
        SetTitle("Help: " + topic.title);
        auto* text = Add(std::make_unique<TextField>(1, 1, kTextColumns, kTextLines, topic.text, kFieldBorder));
        // The scroll bar is only added when the text has more lines than the 15 that are visible,
        // and it sits in the column just right of the text.
        if (text->LineCount() > text->VisibleLines()) {
            Add(std::make_unique<ScrollBar>(1 + kTextColumns, 1, kTextLines, *text));
        }
        // The button starts at column (60 - 1 - 9) / 2 = 25, one row below the text field.
        Add(std::make_unique<Button>((kWindowColumns - 1 - kButtonWidth) / 2, kTextLines + 2, kButtonWidth, "~Close",
                                     CloseHelp));
    }

    int HandleEvent(Event& event) override
    {
        // Esc is handled here and never reaches Window::HandleEvent.
        if (event.IsKey(keys::kEscape)) {
            if (Manager()) Manager()->Close(this);
            return kKeyboardEvent;
        }
        return Window::HandleEvent(event);
    }
};

}  // namespace

std::optional<HelpTopic> HelpSystem::Find(std::istream& in, int context)
{
    std::optional<HelpTopic> found;
    std::string line;
    std::string title;
    while (std::getline(in, line)) {
        // Dropping a trailing CR makes CR LF files read like LF ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const auto number = ContextOf(line, title)) {
            // The next context line ends the text that was found, so when a number appears twice,
            // the first occurrence wins.
            if (found) break;
            if (*number == context) found = HelpTopic{title, ""};
        } else if (found) {
            found->text += line + "\n";
        }
    }
    if (found) {
        // Trailing newlines and blanks are cut, so "text\n\n" becomes "text", and a text made only
        // of blank lines becomes empty.
        const std::size_t end = found->text.find_last_not_of("\n ");
        found->text.resize(end == std::string::npos ? 0 : end + 1);
    }
    return found;
}

HelpTopic HelpSystem::Topic(int context) const
{
    std::ifstream file(path_);
    if (!file) return {"No help", "No help is available: the help file \"" + path_ + "\" cannot be read."};
    if (auto topic = Find(file, context)) return *topic;
    return {"No help", "No help is available for this topic (context " + std::to_string(context) + ")."};
}

void HelpSystem::Display(int context) const
{
    Desktop* desktop = CurrentDesktop();
    // With no running desktop nothing is shown.
    if (!desktop) return;
    desktop->windows.Add(std::make_unique<HelpWindow>(Topic(context), desktop->display));
}

}  // namespace kit
