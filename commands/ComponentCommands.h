// The component commands: build a component from the board and save it, load and place
// components, take one apart, and add connection points, designators and edited labels.
// No menu item calls them; function keys in a board window do (see app/ComponentKeys.h).
#pragma once

void CreateComponentCommand();
void PlaceComponentCommand();
void ExplodeCommand();
void PlacePinCommand();
void PlaceRefCommand();
void PlaceTypeCommand();
void EditFieldCommand();
