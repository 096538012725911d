// The keys of the commands that have no menu items: in a board window, the component
// commands,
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
// Each runs through the command runner like a menu item.
#pragma once

// Hands the keys to the board windows, and starts the design-rule marks afresh.
void InstallComponentKeys();
