// The way every menu item that starts a command runs it. Commands are plain functions that
// run to their end inside the item's call, taking points with PickPoint; the runner
// settles, once for all of them, what can happen around a command:
//
//   - the open pull-down menu closes first (the close-temporary event goes to the front
//     of the queue before the command asks for anything);
//   - a command that needs a view does nothing while there is no board view;
//   - an item chosen while another command waits for a point does not run inside it:
//     the waiting command ends first, as if cancelled (every loop it waits in ends, and
//     PickPoint reports a cancel), then the chosen item runs from the main loop;
//   - when the window of the view a command works on closes, the command ends the same
//     way. That view stays alive until the command has returned, so a command may go on
//     drawing through it while it ends (its window no longer shows anything).
#pragma once

#include "view/BoardView.h"

using Command = void (*)();

enum class CommandNeeds { View, Nothing };

// Runs `command` as described above.
void RunCommand(Command command, CommandNeeds needs = CommandNeeds::View);

// True while a command started by RunCommand has not returned.
bool CommandRunning();

// The view the running command started on, or none.
BoardView* CommandView();

// The board window tells the runner that a view's window has closed.
void ViewClosed(BoardView* view);

// Calls `listener` each time a command that RunCommand ran has returned, so that a layer
// above can look at what the command changed (the design-rule marks go when the board
// changed). One listener; none removes it.
void AfterEveryCommand(Command listener);
