// Build-time converter: reads a PC screen font (PSF version 1 or 2, uncompressed) with an
// 8 x 14 character cell from standard input and writes the C++ source of the table behind
// kit::Glyph8x14 to standard output. Byte codes map to characters as ISO 8859-1, through
// the font's Unicode table; codes below 32 and those the font lacks stay blank.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <vector>

namespace {

struct Font {
    unsigned glyphCount = 0;
    unsigned height = 0;
    unsigned width = 0;
    std::vector<std::uint8_t> glyphs;
    std::map<std::uint32_t, unsigned> glyphOfCodePoint;
};

std::uint32_t Le32(const std::vector<std::uint8_t>& data, std::size_t at)
{
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24;
}

bool ReadPsf1(const std::vector<std::uint8_t>& data, Font& font)
{
    const unsigned mode = data[2];
    font.height = data[3];
    font.width = 8;
    font.glyphCount = (mode & 1) ? 512 : 256;
    const std::size_t glyphBytes = static_cast<std::size_t>(font.glyphCount) * font.height;
    if (data.size() < 4 + glyphBytes) return false;
    font.glyphs.assign(data.begin() + 4, data.begin() + 4 + glyphBytes);
    if (!(mode & 2)) return true;
    std::size_t at = 4 + glyphBytes;
    for (unsigned glyph = 0; glyph < font.glyphCount && at + 1 < data.size(); ++glyph) {
        for (;;) {
            if (at + 1 >= data.size()) break;
            const unsigned value = data[at] | data[at + 1] << 8;
            at += 2;
            if (value == 0xFFFF) break;
            if (value == 0xFFFE) continue;  // a sequence follows; single code points only
            font.glyphOfCodePoint.emplace(value, glyph);
        }
    }
    return true;
}

bool ReadPsf2(const std::vector<std::uint8_t>& data, Font& font)
{
    const std::uint32_t headerSize = Le32(data, 8);
    const std::uint32_t flags = Le32(data, 12);
    font.glyphCount = Le32(data, 16);
    const std::uint32_t bytesPerGlyph = Le32(data, 20);
    font.height = Le32(data, 24);
    font.width = Le32(data, 28);
    if (font.width != 8 || bytesPerGlyph != font.height) return false;
    const std::size_t glyphBytes = static_cast<std::size_t>(font.glyphCount) * bytesPerGlyph;
    if (data.size() < headerSize + glyphBytes) return false;
    font.glyphs.assign(data.begin() + headerSize, data.begin() + headerSize + glyphBytes);
    if (!(flags & 1)) return true;
    std::size_t at = headerSize + glyphBytes;
    for (unsigned glyph = 0; glyph < font.glyphCount && at < data.size(); ++glyph) {
        while (at < data.size() && data[at] != 0xFF) {
            if (data[at] == 0xFE) {  // sequences are not used; skip to the glyph's end
                while (at < data.size() && data[at] != 0xFF) ++at;
                break;
            }
            std::uint32_t value = data[at];
            int extra = value >= 0xF0 ? 3 : value >= 0xE0 ? 2 : value >= 0xC0 ? 1 : 0;
            value &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
            ++at;
            for (; extra > 0 && at < data.size(); --extra) value = value << 6 | (data[at++] & 0x3F);
            font.glyphOfCodePoint.emplace(value, glyph);
        }
        ++at;
    }
    return true;
}

}  // namespace

int main()
{
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    Font font;
    bool ok = false;
    if (data.size() > 4 && data[0] == 0x36 && data[1] == 0x04) {
        ok = ReadPsf1(data, font);
    } else if (data.size() > 32 && Le32(data, 0) == 0x864AB572) {
        ok = ReadPsf2(data, font);
    }
    if (!ok || font.height != 14) {
        std::cerr << "PsfToCpp: standard input is not an 8 x 14 PC screen font\n";
        return 1;
    }
    std::cout << "// Generated at build time from the Terminus console font; do not edit.\n"
                 "#include \"kit/Font8x14.h\"\n\nnamespace kit {\n\nnamespace {\n\n"
                 "const std::uint8_t kGlyphs[256][14] = {\n";
    for (unsigned code = 0; code < 256; ++code) {
        std::cout << "    {";
        const auto found = font.glyphOfCodePoint.find(code);
        const bool drawn = code >= 32 && code != 127 && found != font.glyphOfCodePoint.end();
        for (unsigned row = 0; row < 14; ++row) {
            const unsigned bits = drawn ? font.glyphs[found->second * 14 + row] : 0;
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", bits);
            std::cout << (row ? ", " : "") << hex;
        }
        std::cout << "},\n";
    }
    std::cout << "};\n\n}  // namespace\n\n"
                 "const std::uint8_t* Glyph8x14(unsigned char code) { return kGlyphs[code]; }\n\n"
                 "}  // namespace kit\n";
    return 0;
}
