// The file commands of the File menu and the operations behind them.
#pragma once

#include <string>

// Reads the board file at `path` into the Board, in front of what it holds, and redraws
// the current view. When the file cannot be opened it says "Error openning file." and
// returns false; problems inside the file are the reader's to report, and what was read
// before them stays.
bool LoadBoardFile(const std::string& path);
