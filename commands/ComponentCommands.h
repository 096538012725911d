// The component commands: build a component from the board and save it, load and place
// components, take one apart, and add connection points, designators and edited labels.
// No menu item calls them; function keys in a board window do (see app/ComponentKeys.h).
#pragma once

// Refuses, with a message, a board whose components already nest as deep as a file is read
// back: one more level would save a file that loses its innermost drawing when read.
void CreateComponentCommand();
void PlaceComponentCommand();
void ExplodeCommand();
void PlacePinCommand();
void PlaceRefCommand();
void PlaceTypeCommand();
void EditFieldCommand();
