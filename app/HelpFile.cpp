/*
 * Finds the help data file. Every failure, including an unreadable program path, ends in the bare
 * name.
 */
#include "app/HelpFile.h"

#include <filesystem>
#include <system_error>

std::string HelpFilePath()
{
    std::error_code error;
    if (std::filesystem::exists(kHelpFileName, error)) return kHelpFileName;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return kHelpFileName;
    const std::filesystem::path folder = program.parent_path();
    // The copy beside the program comes first, then the data directory relative to it.
    for (const std::filesystem::path& candidate : {folder / kHelpFileName, folder / VELDRIN_DATA_FROM_PROGRAM / kHelpFileName}) {
        if (std::filesystem::exists(candidate, error)) return candidate.lexically_normal().string();
    }
    return kHelpFileName;
}
