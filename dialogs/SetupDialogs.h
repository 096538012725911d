// The four dialogs of the Setup menu, through which the user changes the settings: the
// pin outer and inner diameters, the trace width, the grid and the snap, and the two
// directories. Each edits copies of the settings; only OK (or Enter) stores them, CANCEL
// leaves every setting as it was. Nothing already on the board changes.
//
// Each has the signature of a menu item's function and returns the window manager's last
// answer.
#pragma once

#include "kit/Event.h"
#include "kit/WindowObject.h"

int PinSetupDialog(kit::WindowObject* item, kit::Event& event, int code);
int TraceSetupDialog(kit::WindowObject* item, kit::Event& event, int code);
int GridSetupDialog(kit::WindowObject* item, kit::Event& event, int code);
int DirectorySetupDialog(kit::WindowObject* item, kit::Event& event, int code);
