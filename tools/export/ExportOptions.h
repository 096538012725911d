// The command line of veldrin-export.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/export/BoardPicture.h"
#include "tools/export/OutputUnits.h"

enum class ExportCommand { Help, Check, Png, Pcb, Gerber, Drill, Svg, Fab, Drc };

struct ExportOptions {
    ExportCommand command = ExportCommand::Help;
    std::string input;
    std::string output;
    std::optional<ViewWindow> view;  // none: fit the whole board
    std::uint16_t layers = 0xFFFF;
    int width = 640;
    int height = 480;
    BoardUnit unit = BoardUnit::Mil;      // what one board unit is, for the fabrication files
    std::optional<double> lineWidth;      // board units; none: the default line width
    std::optional<double> maskMargin;     // board units; none: the default solder mask margin
    std::optional<double> legendWidth;    // board units; none: the default narrowest legend stroke
    std::optional<std::string> stackFile; // none: the default layer stack
    // The design-rule check's limits in board units; none: the default.
    std::optional<double> clearance;
    std::optional<double> traceWidth;
    std::optional<double> annularRing;
    std::optional<double> drill;
    std::optional<double> holeGap;
    std::optional<double> edge;
    bool legendOverPad = true;
    std::optional<std::string> picture;   // drc: the board with its problems marked, as a PNG
};

// The options, or none with `error` saying what is wrong.
std::optional<ExportOptions> ParseExportOptions(const std::vector<std::string>& arguments, std::string& error);

extern const char* const kExportUsage;
