#include "commands/DrawCommands.h"

// Still to be written: each command only returns.

void LineCommand()
{
}

void TraceCommand()
{
}

void PinCommand()
{
}

void HoleCommand()
{
}

void TextCommand()
{
}
