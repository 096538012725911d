// The Edit menu's commands on one object picked with the mouse: Delete, Move, Copy and
// Modify. Each repeats until the user cancels with the right button.
#pragma once

void DeleteCommand();
void MoveCommand();
void CopyCommand();
void ModifyCommand();
