// Pictures of the screen read back from PNG files, for tests that compare what they wrote
// or kept with the screen.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "kit/Palette.h"

// The palette index of each pixel of a PNG of the screen's colours, or nothing when the
// file cannot be read or shows another colour.
inline std::optional<std::vector<std::uint8_t>> ReadScreenPng(const std::filesystem::path& path, int width, int height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
    if (static_cast<int>(image.width) != width || static_cast<int>(image.height) != height) return std::nullopt;
    std::vector<std::uint8_t> indexes;
    indexes.reserve(rgb.size() / 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        int found = -1;
        for (int index = 0; index < 16 && found < 0; ++index) {
            const kit::Rgb& colour = kit::kScreenPalette[index];
            if (colour.red == rgb[i] && colour.green == rgb[i + 1] && colour.blue == rgb[i + 2]) found = index;
        }
        if (found < 0) return std::nullopt;
        indexes.push_back(static_cast<std::uint8_t>(found));
    }
    return indexes;
}
