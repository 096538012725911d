#include "kit/Button.h"

#include <algorithm>

#include "kit/Control.h"
#include "kit/Keys.h"
#include "kit/Look.h"
#include "kit/MenuItem.h"
#include "kit/Window.h"

namespace kit {

Button::Button(int column, int line, int width, std::string text, ItemFunction function, bool centred)
    : WindowObject(column, line, width, 1), text_(std::move(text)), function_(function), centred_(centred)
{
}

char Button::Hotkey() const
{
    return HotkeyOf(text_);
}

// --- Response to events -----------------------------------------------------------------------

int Button::HandleEvent(Event& event)
{
    if (event.type == kMouseEvent) return HandleMouse(event);
    if (event.type == kKeyboardEvent) return HandleKey(event);
    return DefaultEvent(event);
}

// A click counts only when the press and the release both happen on the button; moving
// off it while the button is held shows it raised again. Any event without a button held
// ends a press, but only a real release (the button changed) runs the function.
int Button::HandleMouse(Event& event)
{
    const bool inside = Region().Contains(event.position);
    if (control::IsLeftPress(event)) {
        SetLook(inside, inside);
        return kMouseEvent;
    }
    if (event.ButtonDown()) {
        if (armed_) SetLook(true, inside);
        return kMouseEvent;
    }
    const bool click = armed_ && inside && control::IsLeftRelease(event);
    SetLook(false, false);
    return click ? Press(event) : kMouseEvent;
}

int Button::HandleKey(Event& event)
{
    if (keys::AltLetter(event) || control::IsActivateKey(event)) return Press(event);
    // A letter typed while the button has the focus works like Alt with that letter.
    const char letter = control::TypedCharacter(event);
    if (letter && Parent() && HasFocus() && keys::Alt(letter)) {
        Event alt = keys::AltKey(letter);
        return Parent()->HandleEvent(alt);
    }
    return 0;
}

int Button::Press(Event& event)
{
    if (function_) function_(this, event, 0);
    return event.type;
}

void Button::SetLook(bool armed, bool inside)
{
    const bool wasDown = armed_ && inside_;
    armed_ = armed;
    inside_ = inside;
    if (wasDown != (armed_ && inside_)) Repaint();
}

// --- Painting ------------------------------------------------------------------------------------

void Button::Paint(Painter& painter)
{
    const Rect r = Region();
    const bool down = armed_ && inside_;
    painter.FillRect(r, look::kFace);
    look::Bevel(painter, r, !down);
    if (HasFocus()) look::FocusFrame(painter, r.Inset(1));
    const int textWidth = Painter::TextWidth(text_, true);
    int x = centred_ ? r.left + std::max(2, (r.Width() - textWidth) / 2) : r.left + 3;
    if (down) ++x;
    control::ClippedText(painter, {r.left + 1, r.top, r.right - 1, r.bottom}, x, r.top, text_, look::kText, true);
}

}  // namespace kit
