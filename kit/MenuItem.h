// Menu items: what a menu is built from (MenuItemSpec) and the item objects of a pop-up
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

struct MenuItemSpec {
    std::string text;
    ItemFunction function = nullptr;
    int value = 0;
    unsigned flags = kPlainItem;

    static MenuItemSpec Separator() { return {"", nullptr, 0, kSeparator}; }
};

// The letter after "~", in lower case, or 0.
char HotkeyOf(const std::string& text);

class MenuItem : public WindowObject {
public:
    MenuItem(int line, int width, MenuItemSpec spec);

    const MenuItemSpec& Spec() const { return spec_; }
    const std::string& Text() const { return spec_.text; }
    bool IsSeparator() const { return (spec_.flags & kSeparator) != 0; }
    char Hotkey() const override { return HotkeyOf(spec_.text); }
    bool Focusable() const override { return !IsSeparator(); }

    int HandleEvent(Event& event) override;
    void Paint(Painter& painter) override;

private:
    MenuItemSpec spec_;
};

}  // namespace kit
