// The fabrication package, the one archive a user sends a board house: the copper, solder
// mask, legend and profile Gerber files, the drill files that have holes, and the Gerber job
// file listing all of them (BOARD-job.gbrjob), in that order.
#pragma once

#include <ctime>
#include <string_view>
#include <vector>

#include "tools/export/FabricationFiles.h"

std::vector<FabricationFile> FabricationPackage(const MadeBoard& made, const FabricationSettings& settings,
                                                std::string_view stem, std::time_t now);
