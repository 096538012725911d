#include "commands/EditCommands.h"

// Still to be written: each command only returns.

void DeleteCommand()
{
}

void MoveCommand()
{
}

void CopyCommand()
{
}

void ModifyCommand()
{
}
