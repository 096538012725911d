/*
 * Finds hotkeys from the "~" marker and gives menu items their mouse handling and drawing: a
 * released button chooses the item through its PopupMenu, and other mouse events move the focus
 * onto it.
 */
#include "kit/MenuItem.h"

#include <cctype>

#include "kit/Keys.h"
#include "kit/Look.h"
#include "kit/Menu.h"
#include "kit/Window.h"

namespace kit {

char HotkeyOf(const std::string& text)
{
    const auto tilde = text.find('~');
    // A missing "~", or one at the very end, gives 0; "Mi~nimize" gives 'n'.
    if (tilde == std::string::npos || tilde + 1 >= text.size()) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[tilde + 1])));
}

MenuItem::MenuItem(int line, int width, MenuEntry entry) : WindowObject(0, line, width, 1), entry_(std::move(entry)) {}

int MenuItem::HandleEvent(Event& event)
{
    auto* menu = dynamic_cast<PopupMenu*>(Parent());
    if (event.type == kMouseEvent && menu && !IsSeparator()) {
        // A release of a changed button chooses the item. Presses and moves only focus it, so
        // dragging over the items highlights them.
        if (!event.ButtonDown() && (event.rawCode & (kLeftChanged | kRightChanged | kMiddleChanged))) {
            menu->Choose(this, event);
        } else if (Parent()->Focus() != this) {
            Parent()->SetFocus(this);
        }
        return kMouseEvent;
    }
    return DefaultEvent(event);
}


void MenuItem::Paint(Painter& painter)
{
    const Rect r = Region();
    // A separator is an etched groove: a shadow line with a light line just below it, across the
    // middle of the row.
    if (IsSeparator()) {
        painter.FillRect(r, look::kFace);
        const int y = (r.top + r.bottom) / 2;
        painter.HorizontalLine(r.left + 2, r.right - 2, y, look::kShadow);
        painter.HorizontalLine(r.left + 2, r.right - 2, y + 1, look::kLight);
        return;
    }
    const bool selected = HasFocus();
    painter.FillRect(r, selected ? look::kSelectionBackground : look::kFace);
    painter.Text(r.left + look::kCellWidth, r.top, entry_.text, selected ? look::kSelectionText : look::kText, true);
}

}  // namespace kit
