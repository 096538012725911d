// The help system: shows the help text of a context number in a help window (movable,
// with a scroll bar when the text is longer than the window, closed by its "Close"
// button, its system menu or Esc). The texts come from the help data file, which is read
// again at every request. Its format is plain text:
//
//   - Lines before the first context are comments.
//   - A line "@@ <number> <title>" starts a context: the number is decimal, the title is
//     the rest of the line without its leading blanks (it may be empty).
//   - The lines after it, up to the next "@@" line or the end of the file, are the
//     context's text. Blank lines separate paragraphs, long lines are wrapped to the
//     window, blank lines at the end are dropped, and CR LF line ends read like LF.
//
// For example:
//
//   @@ 3 Load PCB
//   Reads a board file that you choose in the file dialog.
//
// A missing file, or a context the file does not hold, shows a "no help" text instead.
#pragma once

#include <istream>
#include <optional>
#include <string>

namespace kit {

struct HelpTopic {
    std::string title;
    std::string text;
};

class HelpSystem {
public:
    explicit HelpSystem(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    // Opens a help window for the context on the running desktop.
    void Display(int context) const;

    // The context's title and text, or the "no help" topic.
    HelpTopic Topic(int context) const;
    // The context as the help data in `in` gives it, if it holds the context.
    static std::optional<HelpTopic> Find(std::istream& in, int context);

private:
    std::string path_;
};

}  // namespace kit
