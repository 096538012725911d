// The Edit menu's commands on every object inside a rectangle dragged open with two
// clicks: Block Delete, Block Move, Block Copy and Block Rotate.
#pragma once

void BlockDeleteCommand();
void BlockMoveCommand();
void BlockCopyCommand();
void BlockRotateCommand();
