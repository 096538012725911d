/*
 * Turns the three history keys into the undo and redo commands, run on the current view.
 */
#include "app/HistoryKeys.h"

#include "commands/HistoryCommands.h"
#include "kit/Keys.h"
#include "view/CommandRunner.h"

bool RunHistoryKey(const kit::Event& event)
{
    // Redo is tested first, because Ctrl+Shift+Z also passes the plain Ctrl+Z test below.
    const bool redo = kit::keys::IsControl(event, 'y') || (kit::keys::IsControl(event, 'z') && kit::keys::ShiftHeld(event));
    if (redo) {
        RunCommand(RedoCommand, CommandNeeds::View);
        return true;
    }
    if (kit::keys::IsControl(event, 'z')) {
        RunCommand(UndoCommand, CommandNeeds::View);
        return true;
    }
    return false;
}
