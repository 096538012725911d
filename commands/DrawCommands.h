// The Draw menu's commands: chains of lines and traces with a rubber band, pins, holes and
// texts. Each runs until the user cancels with the right button.
#pragma once

void LineCommand();
void TraceCommand();
void PinCommand();
void HoleCommand();
void TextCommand();
