// Excellon drill files: the holes of one kind (plated or not) at their absolute places.
//
// Each tool drills one diameter; tools come by growing diameter. The file attributes say the
// file's function (the kind and the copper layers the holes go through, 1 to n) and each
// tool's aperture function, as the standard comments ("; #@! TF.FileFunction,Plated,1,2,PTH",
// "; #@! TA.AperFunction,Plated,PTH,ComponentDrill") that Excellon readers pass over.
#include "tools/export/FabricationFiles.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/export/OutputUnits.h"

namespace {

std::string Number(double value, const OutputUnit& unit)
{
    char text[40];
    std::snprintf(text, sizeof text, unit.metric ? "%.3f" : "%.4f", value * unit.perBoardUnit);
    return text;
}

// "Plated,1,2,PTH" or "NonPlated,1,2,NPTH" for a board of two copper layers.
std::string DrillFunction(bool plated, int copperLayers)
{
    const std::string span = ",1," + std::to_string(copperLayers) + ",";
    return plated ? "Plated" + span + "PTH" : "NonPlated" + span + "NPTH";
}

std::string ExcellonFile(const std::vector<Hole>& holes, bool plated, int copperLayers, BoardUnit boardUnit)
{
    std::map<int, std::vector<StrokePoint>> hitsByDiameter;
    for (const Hole& hole : holes) {
        if (hole.diameter > 0) hitsByDiameter[hole.diameter].push_back(hole.centre);
    }
    const OutputUnit unit = OutputUnitOf(boardUnit);
    const char* const toolFunction = plated ? "; #@! TA.AperFunction,Plated,PTH,ComponentDrill\n"
                                            : "; #@! TA.AperFunction,NonPlated,NPTH,ComponentDrill\n";

    std::string text = "M48\n";
    text += "; #@! TF.GenerationSoftware,Veldrin,veldrin-export,1.0\n";
    text += "; #@! TF.FileFunction," + DrillFunction(plated, copperLayers) + "\n";
    text += "FMAT,2\n";
    text += unit.metric ? "METRIC,LZ\n" : "INCH,LZ\n";
    int number = 1;
    for (const auto& [diameter, hits] : hitsByDiameter) {
        text += toolFunction;
        text += "T" + std::to_string(number++) + "C" + Number(diameter, unit) + "\n";
    }
    text += "%\nG90\nG05\n";
    number = 1;
    for (const auto& [diameter, hits] : hitsByDiameter) {
        text += "T" + std::to_string(number++) + "\n";
        for (const StrokePoint& hit : hits) text += "X" + Number(hit.x, unit) + "Y" + Number(hit.y, unit) + "\n";
    }
    text += "T0\nM30\n";
    return text;
}

}  // namespace

std::vector<FabricationFile> DrillFiles(const MadeBoard& made, BoardUnit unit, std::string_view stem)
{
    const int copper = static_cast<int>(made.stack.CopperLayers().size());
    const std::string name(stem);
    return {{name + "-PTH.drl", DrillFunction(true, copper), "Positive",
             ExcellonFile(made.PlatedHoles(), true, copper, unit)},
            {name + "-NPTH.drl", DrillFunction(false, copper), "Positive",
             ExcellonFile(made.nonPlatedHoles, false, copper, unit)}};
}
