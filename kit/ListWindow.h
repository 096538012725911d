// A list of entries in a window, one per line, kept in the order of a compare function
// (or in the order they were added), with a scroll bar when it holds more entries than
// lines. An entry has a text, an optional function and, for check items, a check mark.
//
// Choosing an entry (a click, or Enter or Space while the list has the focus) checks or
// clears a check item and then runs the entry's function with (entry, event, 0). With
// kListCheckMany the check items are checked one by one; with kListCheckOne exactly one
// is checked at a time, so checking one clears the others. Up, Down, Page Up, Page Down,
// Home and End move the current entry.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Scrollable.h"
#include "kit/WindowObject.h"

namespace kit {

class ListWindow;

class ListItem : public WindowObject {
public:
    explicit ListItem(std::string text, ItemFunction function = nullptr, bool checkItem = false);

    const std::string& Text() const { return text_; }
    // A new text; a sorted list does not move the entry (remove and add it again for that).
    void SetText(std::string text);
    ItemFunction Function() const { return function_; }
    bool IsCheckItem() const { return checkItem_; }
    bool Checked() const { return checked_; }
    // Checks or clears the mark, by the rule of the list that holds the entry.
    void SetChecked(bool checked);
    ListWindow* List() const { return list_; }

    // Byte-wise order of the texts: a compare function for sorted lists.
    static int CompareText(const ListItem& a, const ListItem& b);

private:
    friend class ListWindow;

    std::string text_;
    ItemFunction function_;
    bool checkItem_;
    bool checked_ = false;
    ListWindow* list_ = nullptr;
};

enum ListFlag : unsigned {
    kListCheckMany = 0,  // check items are checked independently
    kListCheckOne = 1,   // exactly one check item is checked at a time
    kListBorder = 2,     // a sunken white well
};

class ListWindow : public WindowObject, public Scrollable {
public:
    // Negative when `a` comes before `b`; entries that compare equal keep their order.
    using Compare = std::function<int(const ListItem& a, const ListItem& b)>;

    ListWindow(int column, int line, int width, int height, unsigned flags = kListCheckMany, Compare compare = {});

    // Adds an entry at its place; the list owns it.
    ListItem* Add(std::unique_ptr<ListItem> item);
    // Adds many entries at once, each at its place, quicker than one by one for long
    // lists; their check marks stay as they come.
    void AddAll(std::vector<std::unique_ptr<ListItem>> items);
    // Takes an entry out of the list and gives it back to the caller.
    std::unique_ptr<ListItem> Remove(ListItem* item);
    // Removes and destroys every entry except `keep`, which is taken out too and handed
    // back (the file dialog keeps the directory entry being chosen this way).
    std::unique_ptr<ListItem> Clear(ListItem* keep = nullptr);

    int Count() const { return static_cast<int>(items_.size()); }
    ListItem* Item(int index) const { return items_[index].get(); }
    int IndexOf(const ListItem* item) const;
    ListItem* Current() const { return current_ >= 0 ? Item(current_) : nullptr; }
    void SetCurrent(int index);
    // Checks or clears an entry's mark; in a kListCheckOne list checking clears the others.
    void SetChecked(ListItem& item, bool checked);
    // Where an entry shows on the screen; empty while it is scrolled out of view.
    Rect Row(int index) const;

    int LineCount() const override { return Count(); }
    int VisibleLines() const override;

    bool Focusable() const override { return true; }
    void FocusChanged(bool focused) override;
    int HandleEvent(Event& event) override;
    void Paint(Painter& painter) override;

protected:
    void ShowLines() override { Repaint(); }

private:
    int HandleKey(Event& event);
    int HandleMouse(Event& event);
    int Choose(int index, Event& event);
    Rect Inside() const;
    void PaintRow(Painter& painter, int index);
    void Changed();

    unsigned flags_;
    Compare compare_;
    std::vector<std::unique_ptr<ListItem>> items_;
    int current_ = -1;
};

}  // namespace kit
