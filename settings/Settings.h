// The editor's ten settings, one instance for the whole run. Seven of them are kept in
// the configuration file between runs (settings/Configuration.h); the setup dialogs and the
// text dialog change them; new objects, point entry and the view read them.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

struct Settings {
    // Directories hold the host's full paths: as long as a path the system takes.
    static constexpr std::size_t kDirectoryCapacity = PATH_MAX - 1;

    std::string pcbDirectory;        // where board files are offered
    std::string componentDirectory;  // where component files are offered
    std::int16_t traceWidth = 12;
    std::int16_t pinOuterDiameter = 60;
    std::int16_t pinSecondDiameter = 60;
    std::int16_t pinInnerDiameter = 30;   // not kept in the configuration file
    std::int16_t grid = 100;
    std::int16_t snap = 100;
    std::int16_t textSize = 100;          // not kept
    std::int16_t textDirection = 0;       // quarter turns, 0 to 3; not kept
};

// The settings of this run.
extern Settings settings;
