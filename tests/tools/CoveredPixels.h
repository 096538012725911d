// Which pixels of a picture hold anything, and how two such pictures differ: a check that two
// renderers drew the same figures, forgiving one pixel at every edge.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A PNG file's pixels in a libpng format (PNG_FORMAT_...), row by row from the top; no
// pixels when it cannot be read.
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};
PngPixels ReadPngPixels(const std::filesystem::path& path, std::uint32_t format);

struct CoveredPixels {
    int width = 0;
    int height = 0;
    std::vector<bool> covered;  // row by row from the top
    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && covered[static_cast<std::size_t>(y) * width + x];
    }
    int Count() const;
    // Each `factor` x `factor` block becomes one pixel, covered when at least half the block is.
    CoveredPixels Reduced(int factor) const;
};

// The pixels of a PNG file that are not black; an empty picture when it cannot be read.
CoveredPixels ReadCoveredPixels(const std::filesystem::path& path);

// Empty when every covered pixel of each picture has a covered pixel of the other at most one
// pixel away (across, up or diagonally); otherwise says how many do not and where the first
// ones are. Pixels within `border` of the picture's edge are not checked themselves.
std::string CoverageDifference(const CoveredPixels& first, const CoveredPixels& second, int border = 0);
