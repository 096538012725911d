/*
 * Assembles the package in order: the Gerber files, then the drill files that have holes, then the
 * job file built from those.
 */
#include "tools/export/Package.h"

#include "tools/export/JobFile.h"

std::vector<FabricationFile> FabricationPackage(const MadeBoard& made, const FabricationSettings& settings,
                                                std::string_view stem, std::time_t now)
{
    std::vector<FabricationFile> files = GerberFiles(made, settings, stem);
    const std::vector<FabricationFile> drills = DrillFiles(made, settings.unit, stem);
    // The first drill file is kept only for through pads, the second only for non-plated holes.
    if (!made.throughPads.empty()) files.push_back(drills[0]);
    if (!made.nonPlatedHoles.empty()) files.push_back(drills[1]);
    // The job file is built before it is appended, so it does not list itself. Its own entry has
    // an empty function and polarity.
    const std::string job = GerberJobFile(files, made, settings.unit, stem, now);
    files.push_back({std::string(stem) + "-job.gbrjob", "", "", job});
    return files;
}
