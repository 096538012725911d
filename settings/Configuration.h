// The configuration file "VELDRIN.CFG" in the working directory: seven lines, one value
// each, that carry the two directories, the trace width, the pin outer and second
// diameters, the grid and the snap from one run to the next.
//
// The text form is read and written in memory (ParseConfiguration, FormatConfiguration);
// the file functions are thin wrappers around them.
#pragma once

#include <string>
#include <string_view>

#include "settings/Settings.h"

inline constexpr const char* kConfigurationFile = "VELDRIN.CFG";

// Reads the file into the settings when it can be opened for reading and writing; a
// missing, unreadable or read-only file, or one that is not a regular file, leaves every
// setting as it is.
void ReadConfiguration();

// Writes the seven values, each line ending in CR LF; a file that cannot be written, a
// read-only one, or one that is not a regular file, is left as it is. Nothing is reported.
void WriteConfiguration();

// Reads the text of a configuration file into `into`, line by line: carriage returns are
// dropped and a Ctrl-Z byte ends the text. Blanks and tabs around a directory are dropped
// (those inside it stay). An empty directory line is an empty directory;
// a longer one is cut to what the setting holds. A number line that is not a number stops
// the reading there; a number outside its setup dialog's range keeps the built-in value.
void ParseConfiguration(std::string_view text, Settings& into);

// The text of the configuration file for `from`, with CR LF line ends.
std::string FormatConfiguration(const Settings& from);
