#include "app/ComponentKeys.h"

#include <cstdint>

#include "app/HistoryKeys.h"
#include "boardwindow/ViewNavigation.h"
#include "commands/CheckCommands.h"
#include "commands/ComponentCommands.h"
#include "kit/Event.h"
#include "kit/WindowManager.h"
#include "view/BoardView.h"
#include "view/CommandRunner.h"

namespace {

struct ComponentKey {
    int function;  // F2 is 2
    Command command;
};

constexpr ComponentKey kComponentKeys[] = {
    {2, PlaceComponentCommand}, {3, CreateComponentCommand}, {4, ExplodeCommand}, {5, PlacePinCommand},
    {6, PlaceRefCommand},       {7, PlaceTypeCommand},       {8, EditFieldCommand},
    {9, CheckBoardCommand},     {10, NextProblemCommand},
};

std::uint16_t FunctionKey(int number)
{
    return static_cast<std::uint16_t>(kit::keys::kF1 + ((number - 1) << 8));
}

bool RunComponentKey(const kit::Event& event)
{
    for (const ComponentKey& key : kComponentKeys) {
        if (event.IsKey(FunctionKey(key.function))) {
            RunCommand(key.command, CommandNeeds::View);
            return true;
        }
    }
    return false;
}

}  // namespace

void InstallComponentKeys(kit::WindowManager& windows, const kit::Window* positionWindow)
{
    // A board window in front takes the arrows and Home itself; with the position window
    // in front (as right after start-up) they reach the current view from here. Other
    // windows (the Layer Menu, a help text) keep them from the view.
    windows.SetUnclaimedKeys([&windows, positionWindow](const kit::Event& event) {
        if (RunComponentKey(event) || RunHistoryKey(event)) return true;
        return windows.Current() == positionWindow && CurrentView && NavigationKey(*CurrentView, event.rawCode);
    });
}
