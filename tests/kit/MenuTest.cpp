// The menu bar and pop-up menus: opening by click and by Alt+letter, choosing by letter in
// either case, separators, the close item and the system button's standard menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Keys.h"
#include "kit/Menu.h"
#include "kit/WindowManager.h"
#include "tests/support/HeadlessDesktop.h"

namespace {

// What the chosen item's function saw.
std::vector<std::string> chosen;

// Records the item's text, tilde included, with the code it was called with; for example "T~ext"
// with value 7 gives "T~ext/7".
int Remember(kit::WindowObject* item, kit::Event&, int code)
{
    chosen.push_back(static_cast<kit::MenuItem*>(item)->Text() + "/" + std::to_string(code));
    return 0;
}

// A headless desktop with a menu bar of three menus. File has four entries, one of them a
// separator, Edit has two, and Component has none.
struct MenuDesk : HeadlessDesktop {
    kit::MenuBar* bar;

    MenuDesk()
    {
        // chosen is shared by all tests, so each desk starts it empty.
        chosen.clear();
        auto menuBar = std::make_unique<kit::MenuBar>();
        // The third value, 7, becomes the code passed to the item's function; items given none
        // pass 0.
        menuBar->AddMenu(" ~File ", {{"~Load PCB", Remember}, {"T~ext", Remember, 7}, kit::MenuEntry::Separator(),
                                     {"~Quit", Remember}});
        menuBar->AddMenu(" ~Edit ", {{"~Delete", Remember}, {"Block ~Rotate", Remember}});
        menuBar->AddMenu(" ~Component ", {});
        bar = windows.Add(std::move(menuBar));
        windows.SetMenuBar(bar);
    }

    // Null while no pop-up menu is the front window.
    kit::PopupMenu* OpenMenu() { return dynamic_cast<kit::PopupMenu*>(windows.Front()); }
};

TEST(Menu, AltLetterOpensTheMenuAndALetterInEitherCaseChoosesItsItem)
{
    // A fresh desk for each letter, so the lower and upper case are tested apart.
    for (const char letter : {'q', 'Q'}) {
        MenuDesk desk;
        desk.Queue(kit::keys::AltKey('f'));
        desk.Run();
        ASSERT_NE(desk.OpenMenu(), nullptr);
        EXPECT_EQ(desk.bar->OpenIndex(), 0);
        desk.Queue(kit::keys::Typed(letter));
        desk.Run();
        EXPECT_EQ(chosen, std::vector<std::string>{"~Quit/0"}) << letter;
    }
}

TEST(Menu, ItemFunctionsGetTheirValueAsCode)
{
    MenuDesk desk;
    desk.Queue(kit::keys::AltKey('f'));
    // The tilde marks 'x' in "T~ext", but 'e' is typed; the expected result shows that 'e' chooses
    // this item.
    desk.Queue(kit::keys::Typed('e'));  // "T~ext"
    desk.Run();
    EXPECT_EQ(chosen, std::vector<std::string>{"T~ext/7"});
}

TEST(Menu, ClickingATitleOpensItsMenuAndClickingAnItemChoosesIt)
{
    MenuDesk desk;
    // The point lies past " ~File " on the bar, inside " ~Edit ".
    desk.QueueClick(60, 8);  // " ~Edit " follows " ~File " on the bar
    desk.Run();
    kit::PopupMenu* menu = desk.OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(desk.bar->OpenIndex(), 1);
    const kit::Rect second = menu->Items()[1]->Region();
    desk.QueueClick(second.left + 10, second.top + 5);
    desk.Run();
    EXPECT_EQ(chosen, std::vector<std::string>{"Block ~Rotate/0"});
}

TEST(Menu, ArrowKeysSkipSeparatorsAndEnterChooses)
{
    MenuDesk desk;
    desk.Queue(kit::keys::AltKey('f'));
    // From "~Load PCB", the first Down reaches "T~ext" and the second skips the separator to
    // "~Quit".
    for (int i = 0; i < 2; ++i) desk.Queue(kit::Event::Key(kit::keys::kDown));
    desk.Queue(kit::Event::Key(kit::keys::kEnter));
    desk.Run();
    EXPECT_EQ(chosen, std::vector<std::string>{"~Quit/0"});
}

TEST(Menu, EscapeClosesTheMenuAndAnEmptyMenuOpens)
{
    MenuDesk desk;
    // Alt+c opens " ~Component ", whose menu has no items.
    desk.Queue(kit::keys::AltKey('c'));
    desk.Run();
    ASSERT_NE(desk.OpenMenu(), nullptr);
    EXPECT_TRUE(desk.OpenMenu()->Items().empty());
    desk.Queue(kit::Event::Key(kit::keys::kEscape));
    desk.Run();
    EXPECT_EQ(desk.OpenMenu(), nullptr);
    // -1 means no menu of the bar is open.
    EXPECT_EQ(desk.bar->OpenIndex(), -1);
}

TEST(Menu, TheSystemButtonsStandardMenuClosesItsWindow)
{
    MenuDesk desk;
    auto* window = desk.windows.Add(std::make_unique<kit::Window>(5, 5, 30, 10));
    window->AddBorder();
    window->SetTitle("Board");
    // The window needs its border and this button before SystemButton gives a rectangle to click.
    window->AddSystemButton();
    const kit::Rect button = window->SystemButton();
    desk.QueueClick(button.left + 3, button.top + 3);
    desk.Run();
    kit::PopupMenu* menu = desk.OpenMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> texts;
    for (kit::MenuItem* item : menu->Items()) texts.push_back(item->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"~Restore", "~Move", "~Size", "Mi~nimize", "Ma~ximize", "~Close"}));
    // 'c' chooses "~Close".
    desk.Queue(kit::keys::Typed('c'));
    desk.Run();
    EXPECT_FALSE(desk.windows.Holds(window));
}

TEST(Menu, MinimizeAndRestoreFromTheSystemMenu)
{
    MenuDesk desk;
    auto* window = desk.windows.Add(std::make_unique<kit::Window>(5, 5, 30, 10));
    window->AddBorder();
    window->SetTitle("Board");
    window->AddSystemButton();
    // The full frame, kept to compare against after the restore.
    const kit::Rect whole = window->Frame();
    const kit::Rect button = window->SystemButton();
    desk.QueueClick(button.left + 3, button.top + 3);
    desk.Queue(kit::keys::Typed('n'));  // "Mi~nimize"
    desk.Run();
    EXPECT_TRUE(window->Minimized());
    // A minimized window is shorter than its full frame.
    EXPECT_LT(window->Frame().Height(), whole.Height());
    desk.QueueClick(button.left + 3, button.top + 3);
    desk.Queue(kit::keys::Typed('r'));  // "~Restore"
    desk.Run();
    EXPECT_FALSE(window->Minimized());
    // Restoring brings back the exact frame from before.
    EXPECT_EQ(window->Frame(), whole);
}

}  // namespace
