#include "commands/BlockCommands.h"

// Still to be written: each command only returns.

void BlockDeleteCommand()
{
}

void BlockMoveCommand()
{
}

void BlockCopyCommand()
{
}

void BlockRotateCommand()
{
}
