// Menus: the pop-up menu (a temporary window of items, used by the system button and the
// menu bar) and the pull-down menu bar across the top of the screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/MenuItem.h"
#include "kit/Window.h"

namespace kit {

// "~Restore", "~Move", "~Size", "Mi~nimize", "Ma~ximize", "~Close": what a system button
// offers when its window gives no items of its own.
std::vector<MenuEntry> StandardWindowMenu();

class PopupMenu : public Window {
public:
    // `opener` is the window whose system button or menu bar opened the menu.
    PopupMenu(std::vector<MenuEntry> items, Window* opener);

    // Places the menu's top-left corner at a screen pixel (before it is added).
    void PlaceAt(int x, int y);
    Window* Opener() const { return opener_; }
    std::vector<MenuItem*> Items() const;

    int HandleEvent(Event& event) override;

    // Runs the item's function, or closes the opener for a close item.
    void Choose(MenuItem* item, Event& event);
    void Closed() override;

private:
    void Step(int direction);
    Window* opener_;
};

class MenuBar : public Window {
public:
    MenuBar();

    void AddMenu(std::string text, std::vector<MenuEntry> items);
    int MenuCount() const { return static_cast<int>(menus_.size()); }
    const std::string& MenuText(int index) const { return menus_[index].text; }
    // Where a pull-down item's text shows on the bar.
    const Rect& MenuRegion(int index) const { return menus_[index].region; }

    // Opens the pop-up menu of a pull-down item; the open menu's index, or -1.
    void Open(int index);
    int OpenIndex() const;
    void OpenNext(int direction);

    int HandleEvent(Event& event) override;

protected:
    void PaintClient(Painter& painter) override;

private:
    struct PullDown {
        std::string text;
        std::vector<MenuEntry> items;
        Rect region;
    };
    void Layout();

    std::vector<PullDown> menus_;
    PopupMenu* open_ = nullptr;
    int openIndex_ = -1;
};

}  // namespace kit
