#include "view/CommandRunner.h"

#include "kit/Desktop.h"
#include "kit/EventManager.h"

namespace {

bool running = false;
BoardView* commandView = nullptr;
Command afterCommand = nullptr;

// Marks a command as running on its view for as long as it lives, so that the mark goes
// even when the command is left by an exception.
class RunningMark {
public:
    RunningMark()
    {
        running = true;
        commandView = CurrentView;
    }
    ~RunningMark()
    {
        running = false;
        commandView = nullptr;
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
};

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
    {
        const RunningMark mark;
        command();
    }
    if (afterCommand) afterCommand();
}

bool CommandRunning()
{
    return running;
}

BoardView* CommandView()
{
    return commandView;
}

void AfterEveryCommand(Command listener)
{
    afterCommand = listener;
}

void ViewClosed(BoardView* view)
{
    if (running && view && view == commandView) EndRunningCommand();
}
