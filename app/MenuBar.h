// The menu bar across the top of the screen, from which the user starts everything.
#pragma once

#include "kit/Event.h"
#include "kit/WindowManager.h"
#include "kit/WindowObject.h"

// Builds the seven menus (" ~File " to " ~Help ") and adds the bar to the window manager.
void AddMenuBar(kit::WindowManager& windows);

// The item " ~Window " > "~Create": one more board window over the same Board.
int CreateWindowCommand(kit::WindowObject* item, kit::Event& event, int code);
