/*
 * Builds the editor's seven menus and the bar that holds them. No item function acts at once: each
 * hands its work to the command runner. Command items say what they need, a view or nothing.
 * Dialog items are wrapped in a lambda that calls the dialog later, and Create adds a board window
 * the same way. The Help menu is generated from the help topic table, so its item texts are
 * exactly what ShowHelpTopic maps back to a context.
 */
#include "app/MenuBar.h"

#include <memory>
#include <string>
#include <vector>

#include "app/HelpTopics.h"
#include "boardwindow/BoardWindow.h"
#include "commands/BlockCommands.h"
#include "commands/DrawCommands.h"
#include "commands/EditCommands.h"
#include "commands/FileCommands.h"
#include "dialogs/Dialogs.h"
#include "dialogs/SetupDialogs.h"
#include "kit/Desktop.h"
#include "kit/Menu.h"
#include "view/CommandRunner.h"

namespace {

// Items that open a dialog go through the command runner like every command, so that one
// chosen while a command waits for a point ends that command first.
template <kit::ItemFunction Dialog>
int DialogItem(kit::WindowObject*, kit::Event&, int)
{
    RunCommand(
        [] {
            kit::Event event;
            // The dialog is called with no item and a record of its own, not the menu's event.
            Dialog(nullptr, event, 0);
        },
        CommandNeeds::Nothing);
    return 0;
}

// Items that run a command, through the command runner.
template <Command Run, CommandNeeds Needs>
int CommandItem(kit::WindowObject*, kit::Event&, int)
{
    RunCommand(Run, Needs);
    return 0;
}

void AddBoardWindow()
{
    // The unique_ptr hands the new window to the window manager.
    kit::CurrentDesktop()->windows.Add(std::make_unique<BoardWindow>());
}

// Clear PCB empties the area on the layers the current view shows, so it needs a view;
// the others work without one.
std::vector<kit::MenuEntry> FileMenu()
{
    return {
        {"~Load PCB", CommandItem<LoadPcbCommand, CommandNeeds::Nothing>},
        {"~Save PCB", CommandItem<SavePcbCommand, CommandNeeds::Nothing>},
        {"~Clear PCB", CommandItem<ClearPcbCommand, CommandNeeds::View>},
        {"~Info...", DialogItem<IntroDialog>},
        kit::MenuEntry::Separator(),
        {"~Quit", CommandItem<QuitCommand, CommandNeeds::Nothing>},
    };
}

// Every Draw and Edit item needs a view, so they share this shorthand.
template <Command Run>
constexpr kit::ItemFunction OnView = CommandItem<Run, CommandNeeds::View>;

std::vector<kit::MenuEntry> DrawMenu()
{
    return {
        {"~Line", OnView<LineCommand>}, {"~Trace", OnView<TraceCommand>}, {"~Pin", OnView<PinCommand>},
        {"~Hole", OnView<HoleCommand>}, {"T~ext", OnView<TextCommand>},
    };
}

std::vector<kit::MenuEntry> EditMenu()
{
    return {
        {"~Delete", OnView<DeleteCommand>},
        {"~Move", OnView<MoveCommand>},
        {"~Copy", OnView<CopyCommand>},
        {"Block Delete", OnView<BlockDeleteCommand>},
        {"Block Move", OnView<BlockMoveCommand>},
        {"Block Copy", OnView<BlockCopyCommand>},
        {"Block ~Rotate", OnView<BlockRotateCommand>},
        {"Modify", OnView<ModifyCommand>},
    };
}

std::vector<kit::MenuEntry> SetupMenu()
{
    return {
        {"~Pin", DialogItem<PinSetupDialog>},
        {"~Trace", DialogItem<TraceSetupDialog>},
        {"~Grid", DialogItem<GridSetupDialog>},
        {"~Directories", DialogItem<DirectorySetupDialog>},
    };
}

std::vector<kit::MenuEntry> HelpMenu()
{
    std::vector<kit::MenuEntry> items;
    // Each topic text is copied into a string. ShowHelpTopic later finds the context from this
    // text, not from the item's position.
    for (const std::string_view topic : kHelpTopics) items.push_back({std::string(topic), ShowHelpTopic});
    return items;
}

}  // namespace

int CreateWindowCommand(kit::WindowObject*, kit::Event&, int)
{
    // The window is added through the runner, so choosing Create while a command waits for a point
    // ends that command first.
    RunCommand(AddBoardWindow, CommandNeeds::Nothing);
    return 0;
}

void AddMenuBar(kit::WindowManager& windows)
{
    auto bar = std::make_unique<kit::MenuBar>();
    bar->AddMenu(" ~File ", FileMenu());
    bar->AddMenu(" ~Draw ", DrawMenu());
    bar->AddMenu(" ~Edit ", EditMenu());
    bar->AddMenu(" ~Window ", {{"~Create", CreateWindowCommand}});
    // The Component menu has no items; its commands are reached by function keys
    // (app/ComponentKeys.h).
    bar->AddMenu(" ~Component ", {});
    bar->AddMenu(" ~Setup ", SetupMenu());
    bar->AddMenu(" ~Help ", HelpMenu());
    windows.SetMenuBar(windows.Add(std::move(bar)));
}
