// veldrin-export run as a user runs it, in a temporary directory of the test's own that
// holds the boards the test writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/Subprocess.h"

inline const std::string kExport = std::string(VELDRIN_BINARY_DIR) + "/tools/export/veldrin-export";

class ExportRun : public testing::Test {
protected:
    void SetUp() override { directory = MakeTemporaryDirectory(); }
    void TearDown() override
    {
        if (!directory.empty()) std::filesystem::remove_all(directory);
    }

    // Writes a file into the directory; its path.
    std::string Write(const std::string& name, const std::string& text)
    {
        std::ofstream(directory / name, std::ios::binary) << text;
        return (directory / name).string();
    }
    // Runs veldrin-export with the arguments, in the directory.
    CommandResult Run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), kExport);
        return RunCommand(arguments, directory);
    }

    std::filesystem::path directory;
};
