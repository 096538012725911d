/*
 * WrapText turns a text into display lines. SetText wraps at the columns left inside the padding,
 * returns to the first line and repaints both the field and its linked bar. Scrolling is kept by
 * Scrollable; keys become a ScrollTo through LineKeyTarget, and Paint draws only the lines from
 * the first visible one.
 */
#include "kit/TextField.h"

#include <algorithm>

#include "kit/Control.h"
#include "kit/Look.h"

namespace kit {

std::vector<std::string> WrapText(std::string_view text, int width)
{
    // A width below 1 counts as 1, so each pass of the inner loop takes at least one character.
    const std::size_t columns = static_cast<std::size_t>(std::max(1, width));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        // find gives npos on the last segment, which the min turns into the text's end.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view rest = text.substr(start, end - start);
        while (rest.size() > columns) {
            // Searching columns + 1 characters lets a blank just after a full line be the break:
            // width 5, "hello world" breaks at 5 into "hello" and "world".
            const std::size_t blank = rest.substr(0, columns + 1).rfind(' ');
            // No blank, or only one at the start, means a hard cut inside the word.
            const std::size_t cut = (blank == std::string_view::npos || blank == 0) ? columns : blank;
            lines.emplace_back(rest.substr(0, cut));
            rest.remove_prefix(cut);
            // One blank at the break is dropped so the next line does not begin with it.
            if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        }
        // Every segment gives a line, even an empty one: "a\n" gives "a" and "", and an empty text
        // gives one empty line.
        lines.emplace_back(rest);
        if (end >= text.size()) break;
        start = end + 1;
    }
    return lines;
}

TextField::TextField(int column, int line, int width, int height, std::string text, unsigned flags)
    : WindowObject(column, line, width, height), flags_(flags)
{
    SetText(std::move(text));
}

void TextField::SetText(std::string text)
{
    // The column count can come out at 0 or below; WrapText then wraps at one column.
    const int columns = (width_ * look::kCellWidth - 2 * Padding()) / look::kCellWidth;
    lines_ = WrapText(text, columns);
    // SetFirstVisible instead of ScrollTo, so the repaint and the bar update below run even when
    // the first line was already 0 and only the line count changed.
    SetFirstVisible(0);
    Repaint();
    ScrollChanged();
}

// --- Scrolling ---------------------------------------------------------------------------------

int TextField::VisibleLines() const
{
    // At least one line, even when the padding leaves no room.
    return std::max(1, (height_ * look::kCellHeight - 2 * Padding()) / look::kCellHeight);
}

// --- Response to events ----------------------------------------------------------------------

int TextField::HandleEvent(Event& event)
{
    if (event.type != kKeyboardEvent) return DefaultEvent(event);
    const std::optional<int> first = control::LineKeyTarget(event, FirstVisible(), PageLines(), LineCount());
    // A key LineKeyTarget gives no target for is not used here.
    if (!first) return 0;
    ScrollTo(*first);
    return kKeyboardEvent;
}

// --- Painting ------------------------------------------------------------------------------------

void TextField::Paint(Painter& painter)
{
    const Rect r = Region();
    control::PaintWell(painter, r, flags_ & kFieldBorder);
    const Rect inside = r.Inset(Padding());
    const int first = FirstVisible();
    // Fewer than a page are drawn only when the text has fewer lines than fit.
    const int shown = std::min(LineCount() - first, VisibleLines());
    for (int i = 0; i < shown; ++i) {
        control::ClippedText(painter, inside, inside.left, inside.top + i * look::kCellHeight, lines_[first + i],
                             look::kFieldText);
    }
    // The focus frame sits one pixel inside the field's edge.
    if (HasFocus()) look::FocusFrame(painter, r.Inset(1));
}

}  // namespace kit
