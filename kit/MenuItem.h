// Menu items: what a menu is built from (MenuEntry) and the item objects of a pop-up
// menu. A "~" in the text marks the hotkey letter.
#pragma once

#include <string>
#include <vector>

#include "kit/WindowObject.h"

namespace kit {

enum MenuItemFlag : unsigned {
    kPlainItem = 0,
    kSeparator = 1,   // a line between groups of items
    kCloseItem = 2,   // closes the window whose system menu holds it
};

struct MenuEntry {
    std::string text;
    ItemFunction function = nullptr;
    int value = 0;
    unsigned flags = kPlainItem;

    static MenuEntry Separator() { return {"", nullptr, 0, kSeparator}; }
};

// The letter after "~", in lower case, or 0.
char HotkeyOf(const std::string& text);

class MenuItem : public WindowObject {
public:
    MenuItem(int line, int width, MenuEntry entry);

    const MenuEntry& Entry() const { return entry_; }
    const std::string& Text() const { return entry_.text; }
    bool IsSeparator() const { return (entry_.flags & kSeparator) != 0; }
    char Hotkey() const override { return HotkeyOf(entry_.text); }
    bool Focusable() const override { return !IsSeparator(); }

    int HandleEvent(Event& event) override;
    void Paint(Painter& painter) override;

private:
    MenuEntry entry_;
};

}  // namespace kit
