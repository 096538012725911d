// Where the help texts are: "veldrin.dat" in the working directory when there is one,
// else the copy installed beside the program.
#pragma once

#include <string>

inline constexpr const char* kHelpFileName = "veldrin.dat";

std::string HelpFilePath();
