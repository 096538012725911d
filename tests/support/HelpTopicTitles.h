// The thirty help topics, written out in the order the Help menu offers them; a topic's help
// context is its place in this list, counted from 1. The tests check the program's own
// table, its menu and its help file against this list.
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string> kHelpTopicTitles = {
    "General", "Introduction", "Load PCB", "Save PCB", "Clear PCB",                    // 1 to 5
    "Quit", "Line", "Trace", "Pin", "Hole",                                            // 6 to 10
    "Text", "Delete", "Move", "Copy", "Block Delete",                                  // 11 to 15
    "Block Move", "Block Copy", "Block Rotate", "Modify", "Load Component",            // 16 to 20
    "Save Component", "Disassemble", "Place Pin", "Place Ref", "Place Type",           // 21 to 25
    "Edit Field", "Pin Setup", "Trace Setup", "Grid Setup", "Directories Setup",       // 26 to 30
};
