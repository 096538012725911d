/*
 * Small helpers the controls share: they read mouse and key events, give the positions that the
 * line keys move to, paint wells and clipped text, and move the focus along a window's object
 * list. None of them keeps state.
 */
#include "kit/Control.h"

#include "kit/Keys.h"
#include "kit/Look.h"
#include "kit/Window.h"

namespace kit::control {

bool IsLeftPress(const Event& event)
{
    // With the button bit but not the changed bit, the button is only being held, as in a drag,
    // and that is no press.
    return event.type == kMouseEvent && (event.rawCode & kLeftChanged) && (event.rawCode & kLeftButton);
}

bool IsLeftRelease(const Event& event)
{
    return event.type == kMouseEvent && (event.rawCode & kLeftChanged) && !(event.rawCode & kLeftButton);
}

bool IsActivateKey(const Event& event)
{
    return event.IsKey(keys::kEnter) || event.IsKey(keys::kKeypadEnter) || event.IsKey(keys::OfChar(' '));
}

char TypedCharacter(const Event& event)
{
    // With Alt or Ctrl held, a key is a shortcut, not typing; characters below 0x20 and DEL are
    // editing keys.
    if (event.type != kKeyboardEvent || (event.modifiers & (kAlt | kControl))) return 0;
    const unsigned char c = static_cast<unsigned char>(event.Character());
    if (c < 0x20 || c == 0x7F) return 0;
    return static_cast<char>(c);
}

std::optional<int> LineKeyTarget(const Event& event, int position, int pageLines, int lastLine)
{
    if (event.type != kKeyboardEvent) return std::nullopt;
    switch (event.rawCode) {
    case keys::kUp: return position - 1;
    case keys::kDown: return position + 1;
    case keys::kPageUp: return position - pageLines;
    // Page Down at 10 with 20 lines to a page gives 30 even when lastLine is 25; the caller clamps
    // it.
    case keys::kPageDown: return position + pageLines;
    case keys::kHome: return 0;
    case keys::kEnd: return lastLine;
    default: return std::nullopt;
    }
}

void PaintWell(Painter& painter, const Rect& region, bool border)
{
    painter.FillRect(region, border ? look::kFieldBackground : look::kFace);
    if (border) look::Bevel(painter, region, false);
}

void ClippedText(Painter& painter, const Rect& clip, int x, int y, std::string_view text, std::uint8_t colour,
                 bool hotkeys)
{
    // The copy narrows the clip for this text alone and leaves the caller's painter as it was.
    Painter inside = painter;
    inside.SetClip(painter.Clip().Intersect(clip));
    inside.Text(x, y, text, colour, hotkeys);
}

void FocusNextAfter(WindowObject& object)
{
    Window* window = object.Parent();
    if (!window) return;
    const auto& objects = window->Objects();
    bool after = false;
    // Only objects after `object` are tried; when none of them takes the focus, the focus stays
    // where it is and does not wrap round to the start.
    for (const auto& candidate : objects) {
        if (after && candidate->Focusable()) {
            window->SetFocus(candidate.get());
            return;
        }
        if (candidate.get() == &object) after = true;
    }
}

}  // namespace kit::control
