// The keys of the component commands, which have no menu items. They act on the current
// board view whichever of the editor's windows is in front, unless a modal dialog is up:
//
//   F2 Load Component (place a component file)   F6 Place Ref (reference designator)
//   F3 Save Component (the board as a component) F7 Place Type (type designator)
//   F4 Disassemble                               F8 Edit Field (edit texts)
//   F5 Place Pin (connection point)
//
// and beside them the design-rule check (commands/CheckCommands.h),
//
//   F9 Check the board                           F10 Next problem
//
// and the history's (app/HistoryKeys.h): Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo.
// Each runs through the command runner like a menu item.
#pragma once

namespace kit {
class Window;
class WindowManager;
}

// Hands the keys to the window manager. With the position window in front, the arrows and
// Home also move the current view.
void InstallComponentKeys(kit::WindowManager& windows, const kit::Window* positionWindow);
