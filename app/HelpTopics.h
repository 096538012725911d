// The thirty help topics of the Help menu. A topic's help context is its place in the
// table, counted from 1; the help texts themselves are in the help data file.
#pragma once

#include <array>
#include <string_view>

#include "kit/Event.h"
#include "kit/WindowObject.h"

inline constexpr std::array<std::string_view, 30> kHelpTopics = {
    "General",        "Introduction",  "Load PCB",    "Save PCB",     "Clear PCB",    "Quit",
    "Line",           "Trace",         "Pin",         "Hole",         "Text",         "Delete",
    "Move",           "Copy",          "Block Delete", "Block Move",  "Block Copy",   "Block Rotate",
    "Modify",         "Load Component", "Save Component", "Disassemble", "Place Pin", "Place Ref",
    "Place Type",     "Edit Field",    "Pin Setup",   "Trace Setup",  "Grid Setup",   "Directories Setup",
};

// The help context of a menu text: the text without leading blanks and 0x10 characters
// and without trailing blanks, compared exactly with the topics; 2 (the introduction)
// when no topic has that name.
int HelpContextOf(std::string_view text);

// The Help menu's item function: shows the help context of the chosen topic.
int ShowHelpTopic(kit::WindowObject* item, kit::Event& event, int code);
