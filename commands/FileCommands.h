// The file commands of the File menu, the component file operations, and the two file
// operations behind them all.
//
// Board files live in the PCB directory and are offered with the mask "*.PCB"; component
// files live in the component directory with "*.CMP" (both directories are settings).
// Every command reads the directory settings when it starts and leaves them alone.
#pragma once

#include <string>

// Writes the whole Board to `path`, safely (files/SafeFile.h): nothing of the old file is
// lost before the new content is whole on disk. A failure is reported through the error
// system with the system's text and the path, and with the place of the complete copy when
// writing into the old file failed. True when the file was saved.
bool SaveBoardFile(const std::string& path);

// Reads the board file at `path` into the Board, in front of what it holds, and redraws
// the current view. When the file cannot be opened (or is not a regular file) it says
// "Error openning file." and returns false. Problems inside the file are reported through
// the error system, naming the problem and the path; what was read before them stays.
bool LoadBoardFile(const std::string& path);

// Runs the file selection window with this title, directory and mask; the path of the
// file the user chose, or "" when the user cancelled (or the dialog was ended otherwise).
std::string AskFilePath(const std::string& title, const std::string& directory, const std::string& mask);

// The File menu's commands. Load PCB adds the chosen board to the one on screen; Save PCB
// writes the board where the user says; Clear PCB and Quit ask "   Save Current PCB?"
// first, and go on only when the board was saved or the user said NO.
void LoadPcbCommand();
void SavePcbCommand();
void ClearPcbCommand();
void QuitCommand();

// The component file operations: the whole Board saved as a component file, and a
// component file read into the Board (true when one was read).
void SaveComponent();
bool LoadComponent();
