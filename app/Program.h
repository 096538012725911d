// The editor as a whole: start-up, the main event loop and shutdown. The real program runs
// it on the SDL back end (app/main.cpp); tests and tools run it on the headless one.
#pragma once

#include <string>
#include <vector>

#include "kit/Backend.h"

// Runs the editor with its command-line arguments (the program name first) and returns
// the exit status: 0, or 1 when no display could be opened.
int RunVeldrin(const std::vector<std::string>& arguments, kit::Backend& backend);

// The version shown in titles and the intro text.
inline constexpr const char* kVeldrinVersion = "V2.7";
