#include "app/HelpFile.h"

#include <filesystem>
#include <system_error>

std::string HelpFilePath()
{
    std::error_code error;
    if (std::filesystem::exists(kHelpFileName, error)) return kHelpFileName;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = program.parent_path() / kHelpFileName;
        if (std::filesystem::exists(beside, error)) return beside.string();
    }
    return kHelpFileName;
}
