/*
 * Builds pop-up menus from lists of MenuEntry and runs the menu bar that opens them. A PopupMenu
 * makes one MenuItem per entry, one line each, all as wide as the widest text; Choose runs an
 * entry's function or closes the menu. MenuBar lays its titles out from left to right and opens a
 * PopupMenu below a title on a click or an Alt letter. It remembers that menu in `open_` and
 * `openIndex_`, and asks the window manager whether it is still open. In a pop-up, Left and Right
 * pass to the bar to switch menus, and Alt letters go to the bar.
 */
#include "kit/Menu.h"

#include <algorithm>
#include <cctype>

#include "kit/Keys.h"
#include "kit/Look.h"
#include "kit/WindowManager.h"

namespace kit {

namespace {

// Gives null when there is no item or its parent is not a PopupMenu.
Window* OpenerOf(WindowObject* item)
{
    auto* menu = item ? dynamic_cast<PopupMenu*>(item->Parent()) : nullptr;
    return menu ? menu->Opener() : nullptr;
}

void CloseMenuOf(WindowObject* item)
{
    Window* menu = item ? item->Parent() : nullptr;
    // Without a manager, nothing is closed.
    if (menu && menu->Manager()) menu->Manager()->Close(menu);
}

// The standard window menu's items: close the menu, then act on the window it belongs to.
template <void (Window::*Action)()>
int WindowItem(WindowObject* item, Event&, int)
{
    // The opener is read while the menu still exists, before Close is called on it.
    Window* window = OpenerOf(item);
    CloseMenuOf(item);
    if (window) (window->*Action)();
    return 0;
}

// Cells added to the widest text: two before the text, since items draw it one cell in, and the
// rest after.
constexpr int kMenuPaddingCells = 4;

}  // namespace

std::vector<MenuEntry> StandardWindowMenu()
{
    // The Close entry has no function; PopupMenu::Choose acts on its kCloseItem flag.
    return {
        {"~Restore", WindowItem<&Window::Restore>},   {"~Move", WindowItem<&Window::BeginMove>},
        {"~Size", WindowItem<&Window::BeginSize>},    {"Mi~nimize", WindowItem<&Window::Minimize>},
        {"Ma~ximize", WindowItem<&Window::Maximize>}, {"~Close", nullptr, 0, kCloseItem},
    };
}

// --- The pop-up menu -----------------------------------------------------------------------------

PopupMenu::PopupMenu(std::vector<MenuEntry> items, Window* opener)
    : Window(0, 0, 1, 1, kTemporary | kNoMove | kNoSize), opener_(opener)
{
    AddBorder();
    // Menus are at least 6 cells wide. A widest text of 9 cells gives 13 cells, plus a 3-pixel
    // border on each side.
    int widest = 6;
    for (const MenuEntry& entry : items) widest = std::max(widest, Painter::TextWidth(entry.text, true) / look::kCellWidth);
    const int width = widest + kMenuPaddingCells;
    int line = 0;
    for (MenuEntry& entry : items) Add(std::make_unique<MenuItem>(line++, width, std::move(entry)));
    // Height is kept to at least one line, even for an empty menu.
    SetFrameQuietly(Rect::FromSize(0, 0, width * look::kCellWidth + 2 * look::kBorderWidth,
                                   std::max(line, 1) * look::kCellHeight + 2 * look::kBorderWidth));
}

void PopupMenu::PlaceAt(int x, int y)
{
    // Moves the frame by its distance from (x, y) and keeps its size.
    SetFrameQuietly(Frame().Offset(x - Frame().left, y - Frame().top));
}

std::vector<MenuItem*> PopupMenu::Items() const
{
    std::vector<MenuItem*> items;
    // static_cast relies on the constructor having added only MenuItem objects.
    for (const auto& object : Objects()) items.push_back(static_cast<MenuItem*>(object.get()));
    return items;
}

void PopupMenu::Choose(MenuItem* item, Event& event)
{
    const MenuEntry& entry = item->Entry();
    // A close item closes the menu and then its opener, if any; without a manager nothing happens.
    if (entry.flags & kCloseItem) {
        WindowManager* manager = Manager();
        if (!manager) return;
        manager->Close(this);
        if (opener_) manager->Close(opener_);
        return;
    }
    // A menu with a function is not closed here, so the function closes it, as WindowItem does; an
    // entry without a function just closes the menu.
    if (entry.function) {
        entry.function(item, event, entry.value);
    } else if (Manager()) {
        Manager()->Close(this);
    }
}

void PopupMenu::Closed()
{
    // The menu bar shows which of its menus is open.
    if (auto* bar = dynamic_cast<MenuBar*>(opener_)) bar->Repaint(bar->Frame());
}

void PopupMenu::Step(int direction)
{
    // A positive direction moves the focus forward, anything else backward.
    MoveFocus(direction > 0);
}

int PopupMenu::HandleEvent(Event& event)
{
    if (event.type != kKeyboardEvent) return Window::HandleEvent(event);
    auto* bar = dynamic_cast<MenuBar*>(opener_);
    if (event.IsKey(keys::kEscape)) {
        if (Manager()) Manager()->Close(this);
        return kKeyboardEvent;
    }
    if (event.IsKey(keys::kUp) || event.IsKey(keys::kDown)) {
        Step(event.rawCode == keys::kDown ? 1 : -1);
        return kKeyboardEvent;
    }
    // Left and Right switch menus only in a menu that the bar opened.
    if (bar && (event.IsKey(keys::kLeft) || event.IsKey(keys::kRight))) {
        bar->OpenNext(event.rawCode == keys::kRight ? 1 : -1);
        return kKeyboardEvent;
    }
    if (event.IsKey(keys::kEnter) || event.IsKey(keys::kKeypadEnter)) {
        if (auto* item = dynamic_cast<MenuItem*>(Focus())) Choose(item, event);
        return kKeyboardEvent;
    }
    if (keys::AltLetter(event)) {
        // From a system-button menu an Alt letter answers 0, unhandled.
        return bar ? bar->HandleEvent(event) : 0;
    }
    // A letter, in either case, chooses the item whose hotkey it is.
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(event.Character())));
    // The first item whose hotkey matches gets the focus and is chosen; any other key is still
    // answered as handled.
    if (letter) {
        for (MenuItem* item : Items()) {
            if (item->Hotkey() == letter) {
                SetFocus(item);
                Choose(item, event);
                return kKeyboardEvent;
            }
        }
    }
    return kKeyboardEvent;
}

// --- The menu bar ----------------------------------------------------------------------------------

MenuBar::MenuBar() : Window(0, 0, 80, 1, kNoMove | kNoSize | kNoActivate)
{
    // The bar is 640 pixels wide and one cell plus 4 pixels high.
    SetFrameQuietly(Rect::FromSize(0, 0, 640, look::kCellHeight + 4));
}

void MenuBar::AddMenu(std::string text, std::vector<MenuEntry> items)
{
    menus_.push_back({std::move(text), std::move(items), Rect{}});
    // Layout runs again over all titles.
    Layout();
}

void MenuBar::Layout()
{
    // Titles start one cell in and touch, each as wide as its text. With cell width c and texts 40
    // and 32 pixels wide, the titles span c to c+39 and c+40 to c+71.
    int x = Frame().left + look::kCellWidth;
    for (PullDown& menu : menus_) {
        const int width = Painter::TextWidth(menu.text, true);
        menu.region = {x, Frame().top + 1, x + width - 1, Frame().bottom - 1};
        x += width;
    }
}

int MenuBar::OpenIndex() const
{
    // `open_` is not cleared when the menu closes elsewhere, so it counts only while the manager
    // still holds it.
    return open_ && Manager() && Manager()->Holds(open_) ? openIndex_ : -1;
}

void MenuBar::Open(int index)
{
    // A bad index, or a bar with no manager, does nothing.
    if (!Manager() || index < 0 || index >= MenuCount()) return;
    auto menu = std::make_unique<PopupMenu>(menus_[index].items, this);
    menu->PlaceAt(menus_[index].region.left, Frame().bottom + 1);
    open_ = menu.get();
    openIndex_ = index;
    Manager()->Add(std::move(menu));
    Repaint(Frame());
}

void MenuBar::OpenNext(int direction)
{
    if (menus_.empty()) return;
    const int count = MenuCount();
    // The modulo wraps both ways: with 3 menus, menu 0 open and direction -1, ((0 − 1) % 3 + 3) %
    // 3 = 2. With none open, the start is 0, so Right opens menu 1.
    Open(((std::max(OpenIndex(), 0) + direction) % count + count) % count);
}

int MenuBar::HandleEvent(Event& event)
{
    if (const char letter = keys::AltLetter(event)) {
        for (int i = 0; i < MenuCount(); ++i) {
            if (HotkeyOf(menus_[i].text) == letter) {
                Open(i);
                return kKeyboardEvent;
            }
        }
        // An Alt letter that matches no title answers 0.
        return 0;
    }
    if (event.type == kMouseEvent && event.ButtonDown() &&
        (event.rawCode & (kLeftChanged | kRightChanged | kMiddleChanged))) {
        for (int i = 0; i < MenuCount(); ++i) {
            if (menus_[i].region.Contains(event.position)) {
                // Clicking the open menu's title closes it; any other press on the bar outside a
                // title is swallowed.
                if (OpenIndex() == i) {
                    Manager()->Close(open_);
                    Repaint(Frame());
                } else {
                    Open(i);
                }
                return kMouseEvent;
            }
        }
        return kMouseEvent;
    }
    return Window::HandleEvent(event);
}

void MenuBar::PaintClient(Painter& painter)
{
    painter.FillRect(Frame(), look::kFace);
    painter.HorizontalLine(Frame().left, Frame().right, Frame().bottom, look::kShadow);
    const int open = OpenIndex();
    for (int i = 0; i < MenuCount(); ++i) {
        const PullDown& menu = menus_[i];
        // Only the open menu's title is highlighted.
        if (i == open) painter.FillRect(menu.region, look::kSelectionBackground);
        painter.Text(menu.region.left, menu.region.top + 1, menu.text, i == open ? look::kSelectionText : look::kText, true);
    }
}

}  // namespace kit
