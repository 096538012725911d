// The menu bar as the user meets it: the seven menus with their items, opened and chosen
// with the mouse or the keyboard.
#include <gtest/gtest.h>

#include "kit/Keys.h"
#include "kit/Menu.h"
#include "tests/support/HelpTopicTitles.h"
#include "tests/support/ProgramDriver.h"

namespace {

const char* const kIntroTitle = " - Veldrin V2.7 Intro - ";

class MenuBarTest : public testing::Test {
protected:
    // Enter closes the intro box the editor shows at start, so that the Alt keys and clicks of
    // every test reach the menu bar.
    void SetUp() override { program.Key(kit::keys::kEnter); }

    // The texts of the items of the open pop-up menu ("" for a separator).
    std::vector<std::string> OpenItems()
    {
        // When no pop-up is in front this gives a one-item list naming that, so an EXPECT_EQ on it
        // fails with a readable value.
        std::vector<std::string> texts;
        auto* menu = dynamic_cast<kit::PopupMenu*>(program.Front());
        if (!menu) return {"(no menu open)"};
        for (const kit::MenuItem* item : menu->Items()) texts.push_back(item->Text());
        return texts;
    }

    ProgramDriver program;
};

TEST_F(MenuBarTest, EachMenuOffersItsItemsInOrder)
{
    // Each Alt letter with the items its menu must list; "" is a separator, and the empty list for
    // 'c' means a pop-up opens with no items at all.
    const std::pair<char, std::vector<std::string>> menus[] = {
        {'f', {"~Load PCB", "~Save PCB", "~Clear PCB", "~Info...", "", "~Quit"}},
        {'d', {"~Line", "~Trace", "~Pin", "~Hole", "T~ext"}},
        {'e', {"~Delete", "~Move", "~Copy", "Block Delete", "Block Move", "Block Copy", "Block ~Rotate", "Modify"}},
        {'w', {"~Create"}},
        {'c', {}},
        {'s', {"~Pin", "~Trace", "~Grid", "~Directories"}},
        {'h', kHelpTopicTitles},
    };
    for (const auto& [letter, items] : menus) {
        program.AltKey(letter);
        EXPECT_EQ(OpenItems(), items) << "Alt+" << letter;
        // Escape closes the menu, so the next Alt letter opens its menu from a closed bar.
        program.Key(kit::keys::kEscape);
    }
}

TEST_F(MenuBarTest, AnItemIsChosenByItsLetterInEitherCase)
{
    program.AltKey('w');
    program.Type("c");
    // The editor starts with one board window, so each chosen Create adds one: 2 after "c", 3
    // after "C".
    EXPECT_EQ(program.BoardWindows().size(), 2u);
    program.AltKey('w');
    program.Type("C");
    EXPECT_EQ(program.BoardWindows().size(), 3u);
    EXPECT_EQ(dynamic_cast<kit::PopupMenu*>(program.Front()), nullptr);  // the menu closed
}

TEST_F(MenuBarTest, TheHotkeysOfTheItemsWithoutAFirstLetter)
{
    EXPECT_EQ(kit::HotkeyOf("T~ext"), 'e');
    EXPECT_EQ(kit::HotkeyOf("Block ~Rotate"), 'r');
    // Only a letter after a tilde is a hotkey; an item without one gives 0.
    EXPECT_EQ(kit::HotkeyOf("Block Move"), 0);
}

TEST_F(MenuBarTest, InfoShowsTheIntroAgain)
{
    program.ChooseMenu(" ~File ", "~Info...");
    kit::Window* intro = program.Front();
    EXPECT_TRUE(intro->HasFlag(kit::kModal));
    EXPECT_EQ(intro->Title(), kIntroTitle);
    program.Key(kit::keys::kEnter);
    EXPECT_FALSE(program.Front()->HasFlag(kit::kModal));
}

TEST_F(MenuBarTest, AMenuOpenedWithTheMouseClosesWithAPressElsewhere)
{
    auto* bar = dynamic_cast<kit::MenuBar*>(program.Windows().back());
    ASSERT_NE(bar, nullptr);
    // Index 5 counts from 0, so it is the sixth menu, Setup, whose four items the next check
    // counts.
    const kit::Rect setup = bar->MenuRegion(5);
    program.Click(setup.left + 4, setup.top + 4);
    EXPECT_EQ(OpenItems().size(), 4u);
    program.Click(600, 300);
    EXPECT_EQ(dynamic_cast<kit::PopupMenu*>(program.Front()), nullptr);
}

}  // namespace
