// The keys of the board's history, which act on the current board view whichever of the
// editor's windows is in front, unless a modal dialog is up:
//
//   Ctrl+Z          Undo
//   Ctrl+Y          Redo
//   Ctrl+Shift+Z    Redo
//
// Each runs through the command runner like a menu item: a command waiting for a point
// ends first, as if cancelled, and then the step is undone or redone.
#pragma once

#include "kit/Event.h"

// Runs the command of a history key; false when the event is no such key.
bool RunHistoryKey(const kit::Event& event);
