// Undo and Redo: the board's history (history/BoardHistory.h) one step back or forward.
// Every board view is drawn again, and the current view's status line names the step
// ("Undo: Block Move") or says that there is none ("Nothing to undo.").
#pragma once

void UndoCommand();
void RedoCommand();
