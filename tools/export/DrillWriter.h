// Excellon drill files: the holes of one kind (plated or not) at their absolute places.
//
// Each tool drills one diameter; tools come by growing diameter. The file attributes say the
// file's function (the kind and the copper layers the holes go through, 1 to n) and each
// tool's aperture function, as the standard comments ("; #@! TF.FileFunction,Plated,1,2,PTH",
// "; #@! TA.AperFunction,Plated,PTH,ComponentDrill") that Excellon readers pass over.
#pragma once

#include <string>
#include <vector>

#include "fabrication/MadeBoard.h"
#include "tools/export/OutputUnits.h"

std::string ExcellonFile(const std::vector<Hole>& holes, bool plated, int copperLayers, BoardUnit unit);
