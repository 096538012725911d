// The command line of veldrin-export.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/export/BoardPicture.h"

enum class ExportCommand { Help, Check, Png, Pcb };

struct ExportOptions {
    ExportCommand command = ExportCommand::Help;
    std::string input;
    std::string output;
    std::optional<ViewWindow> view;  // none: fit the whole board
    std::uint16_t layers = 0xFFFF;
    int width = 640;
    int height = 480;
};

// The options, or none with `error` saying what is wrong.
std::optional<ExportOptions> ParseExportOptions(const std::vector<std::string>& arguments, std::string& error);

extern const char* const kExportUsage;
