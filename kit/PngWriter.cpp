// Screen::SavePng: the picture as an 8-bit indexed PNG through libpng.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "kit/Palette.h"
#include "kit/Screen.h"

namespace kit {

namespace {

// Closes the file when the unique_ptr that holds it goes out of scope, so the file is closed on
// every return path of SavePng.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool WritePng(std::FILE* file, const Screen& screen)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports a failure by jumping back here, with setjmp returning nonzero; both
    // structures are then freed and the write counts as failed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, screen.Width(), screen.Height(), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette entries 0 to 15 come from kScreenPalette in order, so each pixel byte is written
    // unchanged as its own colour index.
    png_color colours[16];
    for (int i = 0; i < 16; ++i) {
        colours[i] = {kScreenPalette[i].red, kScreenPalette[i].green, kScreenPalette[i].blue};
    }
    png_set_PLTE(png, info, colours, 16);
    png_write_info(png, info);
    for (int y = 0; y < screen.Height(); ++y) {
        // Each PNG row is one screen row's bytes as they stand; the const_cast is there because
        // libpng takes a non-const pointer.
        png_write_row(png, const_cast<png_bytep>(screen.Pixels() + static_cast<std::size_t>(y) * screen.Width()));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool Screen::SavePng(const std::string& path) const
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    if (!WritePng(file.get(), *this)) {
        // When errno is still zero, it is set to EIO so that callers reading errno always find a
        // reason.
        if (errno == 0) errno = EIO;
        return false;
    }
    // FileCloser ignores the result of fclose, so the flush is what reports buffered write errors.
    return std::fflush(file.get()) == 0;
}

}  // namespace kit
