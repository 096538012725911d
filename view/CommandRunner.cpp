#include "view/CommandRunner.h"

#include "kit/Desktop.h"
#include "kit/EventManager.h"

namespace {

bool running = false;
BoardView* commandView = nullptr;

void EndRunningCommand()
{
    if (kit::Desktop* desktop = kit::CurrentDesktop()) desktop->loops.UnwindThen(nullptr);
}

}  // namespace

void RunCommand(Command command, CommandNeeds needs)
{
    kit::Desktop* desktop = kit::CurrentDesktop();
    if (running) {
        // The menu that chose this item stays open until the item runs from the top.
        if (desktop) desktop->loops.UnwindThen([command, needs] { RunCommand(command, needs); });
        return;
    }
    if (desktop) desktop->events.Put(kit::Event::OfType(kit::kCloseTemporaryEvent));
    if (needs == CommandNeeds::View && !CurrentView) return;
    running = true;
    commandView = CurrentView;
    command();
    running = false;
    commandView = nullptr;
}

bool CommandRunning()
{
    return running;
}

BoardView* CommandView()
{
    return commandView;
}

void ViewClosed(BoardView* view)
{
    if (running && view && view == commandView) EndRunningCommand();
}
