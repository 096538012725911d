/*
 * Maps a Help menu item's text to its help context and shows it through the current desktop's help
 * system, doing nothing without one.
 */
#include "app/HelpTopics.h"

#include "kit/Desktop.h"
#include "kit/HelpSystem.h"
#include "kit/MenuItem.h"

int HelpContextOf(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \x10");
    if (first == std::string_view::npos) return 2;
    text.remove_prefix(first);
    // This lookup cannot miss, since the first kept character is no blank. For example, "Trace  "
    // of size 7 keeps 5 characters.
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    for (std::size_t index = 0; index < kHelpTopics.size(); ++index) {
        if (kHelpTopics[index] == text) return static_cast<int>(index) + 1;
    }
    return 2;
}

int ShowHelpTopic(kit::WindowObject* item, kit::Event&, int)
{
    const auto* menuItem = dynamic_cast<const kit::MenuItem*>(item);
    kit::Desktop* desktop = kit::CurrentDesktop();
    if (!menuItem || !desktop || !desktop->help) return 0;
    desktop->help->Display(HelpContextOf(menuItem->Text()));
    return 0;
}
