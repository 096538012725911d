// The keys of the component commands, which have no menu items. They act on the current
// board view whichever of the editor's windows is in front, unless a modal dialog is up:
//
//   F2 Load Component (place a component file)   F6 Place Ref (reference designator)
//   F3 Save Component (the board as a component) F7 Place Type (type designator)
//   F4 Disassemble                               F8 Edit Field (edit texts)
//   F5 Place Pin (connection point)
//
// Each runs through the command runner like a menu item.
#pragma once

#include "kit/Event.h"

// Runs the command of a component key; false when the event is no such key.
bool RunComponentKey(const kit::Event& event);
