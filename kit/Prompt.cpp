/*
 * Sizes a prompt to the cells its text covers, paints that text on the face colour, and on an Alt
 * letter that reaches it hands the focus to the control that follows it.
 */
#include "kit/Prompt.h"

#include "kit/Control.h"
#include "kit/Keys.h"
#include "kit/Look.h"
#include "kit/MenuItem.h"

namespace kit {

namespace {

int CellsOf(const std::string& text)
{
    // The text's pixel width divided by the cell width, rounded down, is the prompt's width in
    // cells.
    return Painter::TextWidth(text, true) / look::kCellWidth;
}

}  // namespace

Prompt::Prompt(int column, int line, std::string text)
    : WindowObject(column, line, CellsOf(text), 1), text_(std::move(text))
{
}

char Prompt::Hotkey() const
{
    return HotkeyOf(text_);
}

int Prompt::HandleEvent(Event& event)
{
    if (keys::AltLetter(event)) {
        // Any Alt letter that reaches the prompt is taken as its own, since the window passes one
        // here only when it matches this hotkey.
        control::FocusNextAfter(*this);
        return kKeyboardEvent;
    }
    return DefaultEvent(event);
}

void Prompt::Paint(Painter& painter)
{
    const Rect r = Region();
    painter.FillRect(r, look::kFace);
    painter.Text(r.left, r.top, text_, look::kText, true);
}

}  // namespace kit
