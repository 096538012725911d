/*
 * Compares two pictures by which pixels are covered, that is not black: a PNG is read as RGB, and
 * a pixel counts as covered when any of its three bytes is non-zero. Reduced shrinks a picture by
 * a whole factor with a majority rule. CoverageDifference reports, in each direction, the covered
 * pixels of one picture that have no covered pixel of the other within one pixel, so a shift of a
 * single pixel is tolerated.
 */
#include "tests/tools/CoveredPixels.h"

#include <png.h>

namespace {

// The covered pixels of `from` with no covered pixel of `to` within one pixel.
std::vector<std::pair<int, int>> Strays(const CoveredPixels& from, const CoveredPixels& to, int border)
{
    std::vector<std::pair<int, int>> strays;
    for (int y = border; y < from.height - border; ++y) {
        for (int x = border; x < from.width - border; ++x) {
            if (!from.At(x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                // Any of the nine pixels at and around (x, y) counts: a pixel at (10, 10) here is
                // no stray if `to` covers (11, 9).
                for (int dx = -1; dx <= 1 && !near; ++dx) near = to.At(x + dx, y + dy);
            }
            if (!near) strays.emplace_back(x, y);
        }
    }
    return strays;
}

std::string Describe(const std::vector<std::pair<int, int>>& strays, const char* which)
{
    if (strays.empty()) return "";
    std::string text = std::to_string(strays.size()) + " pixels only in the " + which + " picture, first at";
    // At most five positions are listed, while the count covers all of them.
    for (std::size_t i = 0; i < strays.size() && i < 5; ++i) {
        text += " (" + std::to_string(strays[i].first) + ", " + std::to_string(strays[i].second) + ")";
    }
    return text + "\n";
}

}  // namespace

int CoveredPixels::Count() const
{
    int count = 0;
    for (const bool pixel : covered) count += pixel;
    return count;
}

CoveredPixels CoveredPixels::Reduced(int factor) const
{
    CoveredPixels reduced;
    // Integer division drops leftover pixels: a width of 101 with factor 4 gives 25, and the last
    // column is ignored.
    reduced.width = width / factor;
    reduced.height = height / factor;
    reduced.covered.resize(static_cast<std::size_t>(reduced.width) * reduced.height);
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x) {
            int count = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) count += At(x * factor + dx, y * factor + dy);
            }
            // Half or more counts as covered: with factor 2, two of the four pixels suffice.
            reduced.covered[static_cast<std::size_t>(y) * reduced.width + x] = 2 * count >= factor * factor;
        }
    }
    return reduced;
}

PngPixels ReadPngPixels(const std::filesystem::path& path, std::uint32_t format)
{
    PngPixels pixels;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // After a failed read the result keeps its default-constructed values.
    if (!png_image_begin_read_from_file(&image, path.c_str())) return pixels;
    image.format = format;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    std::vector<png_byte> colourMap(PNG_IMAGE_COLORMAP_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, colourMap.data())) return pixels;
    pixels.width = static_cast<int>(image.width);
    pixels.height = static_cast<int>(image.height);
    pixels.bytes = std::move(bytes);
    return pixels;
}

CoveredPixels ReadCoveredPixels(const std::filesystem::path& path)
{
    const PngPixels png = ReadPngPixels(path, PNG_FORMAT_RGB);
    const std::vector<std::uint8_t>& pixels = png.bytes;
    CoveredPixels picture;
    picture.width = png.width;
    picture.height = png.height;
    picture.covered.resize(pixels.size() / 3);
    for (std::size_t i = 0; i < picture.covered.size(); ++i) {
        picture.covered[i] = pixels[3 * i] || pixels[3 * i + 1] || pixels[3 * i + 2];
    }
    return picture;
}

std::string CoverageDifference(const CoveredPixels& first, const CoveredPixels& second, int border)
{
    // Sizes are checked first, since Strays reads both pictures at the same coordinates.
    if (first.width != second.width || first.height != second.height) {
        return "sizes differ: " + std::to_string(first.width) + "x" + std::to_string(first.height) + " and " +
               std::to_string(second.width) + "x" + std::to_string(second.height) + "\n";
    }
    return Describe(Strays(first, second, border), "first") + Describe(Strays(second, first, border), "second");
}
