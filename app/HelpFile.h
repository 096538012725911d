// Where the help texts are: "veldrin.dat" in the working directory when there is one, else
// the copy beside the program (the build folder), else the one in the data directory of
// the prefix the program is installed in (PREFIX/share/veldrin beside PREFIX/bin), found
// from where the program is, so that a prefix moved elsewhere still works.
#pragma once

#include <string>

inline constexpr const char* kHelpFileName = "veldrin.dat";

std::string HelpFilePath();
