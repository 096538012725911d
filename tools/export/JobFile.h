// The Gerber job file of a fabrication package (JSON, BOARD-job.gbrjob): what made it and
// when, the board's name, size (the outline's box, in millimetres) and number of copper
// layers, and every other file of the package with its file function and polarity, so that
// a house reads the whole order from one file.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "fabrication/MadeBoard.h"
#include "tools/export/FabricationFiles.h"

std::string GerberJobFile(const std::vector<FabricationFile>& files, const MadeBoard& made, BoardUnit unit,
                          std::string_view stem, std::time_t now);
