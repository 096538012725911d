#include "commands/ComponentCommands.h"

// Still to be written: each command only returns.

void CreateComponentCommand()
{
}

void PlaceComponentCommand()
{
}

void ExplodeCommand()
{
}

void PlacePinCommand()
{
}

void PlaceRefCommand()
{
}

void PlaceTypeCommand()
{
}

void EditFieldCommand()
{
}
