// fontsheet: checks the layout of the stroked font block and draws every character of it
// into a PNG, at one pixel per unit (magnified, so that single pixels can be judged) and at
// four pixels per unit, with sample board texts in the real character pitch.
//
// Usage: fontsheet OUTPUT.png
// Exit status: 0 when the block is sound and the picture written, 1 when the block breaks
// its layout (every fault is printed), 2 when the picture cannot be written.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Painter.h"
#include "kit/Palette.h"
#include "kit/Screen.h"
#include "view/StrokeFont.h"

namespace {

// --- Reading the block, independently of the code that builds it -------------------------
constexpr std::size_t kFirstCodeField = 0x84;
constexpr std::size_t kStrokeDataField = 0x85;
constexpr std::size_t kCapitalHeightField = 0x88;
constexpr std::size_t kOffsetTable = 0x90;
constexpr std::size_t kStrokeDataBase = 0x80;
constexpr int kFirstCode = 32;
constexpr int kCharacterCount = 96;
constexpr int kCapitalHeight = 6;

// The box every glyph point keeps to (units; the advance is 6). Seven-bit points always lie
// within -64 to 63; the box is the narrower rule that keeps characters apart.
constexpr int kLeftmost = 0, kRightmost = 5, kLowest = -2, kHighest = 6;

enum Operation { kEnd = 0, kNothing = 1, kMove = 2, kDraw = 3 };

struct Stroke {
    int operation;
    int dx;
    int dy;
};

struct FontBlock {
    const std::uint8_t* data;
    std::size_t size;

    std::size_t Word(std::size_t at) const { return data[at] | data[at + 1] << 8; }
    std::size_t StrokeData() const { return kStrokeDataBase + Word(kStrokeDataField); }
};

int Signed7(std::uint8_t byte)
{
    const int value = byte & 0x7F;
    return value >= 64 ? value - 128 : value;
}

// The strokes of one character before its end operation; none when the end lies beyond
// the block.
std::optional<std::vector<Stroke>> GlyphStrokes(const FontBlock& font, int code)
{
    std::vector<Stroke> strokes;
    const std::size_t first = font.StrokeData() + font.Word(kOffsetTable + 2 * (code - kFirstCode));
    for (std::size_t at = first; at + 1 < font.size; at += 2) {
        const std::uint8_t b0 = font.data[at];
        const std::uint8_t b1 = font.data[at + 1];
        const Stroke stroke{(b0 >> 7) * 2 + (b1 >> 7), Signed7(b0), Signed7(b1)};
        if (stroke.operation == kEnd) return strokes;
        strokes.push_back(stroke);
    }
    return std::nullopt;
}

// --- The layout check ------------------------------------------------------------------------
std::vector<std::string> GlyphFaults(const FontBlock& font, int code)
{
    const std::optional<std::vector<Stroke>> strokes = GlyphStrokes(font, code);
    const std::string name = "character " + std::to_string(code) + ": ";
    if (!strokes) return {name + "its strokes run past the end of the block"};

    std::vector<std::string> faults;
    if (!strokes->empty() && strokes->front().operation != kMove) {
        faults.push_back(name + "the first stroke is not a move, so it starts at the origin");
    }
    for (const Stroke& stroke : *strokes) {
        if (stroke.dx < kLeftmost || stroke.dx > kRightmost || stroke.dy < kLowest || stroke.dy > kHighest) {
            faults.push_back(name + "point (" + std::to_string(stroke.dx) + ", " + std::to_string(stroke.dy) +
                             ") leaves the character cell");
        }
    }
    if (code == ' ' && !strokes->empty()) faults.push_back(name + "the space has strokes");
    return faults;
}

std::vector<std::string> LayoutFaults(const FontBlock& font)
{
    const std::size_t tableEnd = kOffsetTable + 2 * kCharacterCount;
    if (font.size < tableEnd) return {"the block is too short for its offset table"};

    std::vector<std::string> faults;
    if (font.data[kFirstCodeField] != kFirstCode) faults.push_back("the first character code is not 32");
    if (font.data[kCapitalHeightField] != kCapitalHeight) faults.push_back("the capital height is not 6");
    if (font.StrokeData() < tableEnd || font.StrokeData() >= font.size) {
        faults.push_back("the stroke data does not start between the offset table and the block's end");
        return faults;
    }
    for (int code = kFirstCode; code < kFirstCode + kCharacterCount; ++code) {
        for (std::string& fault : GlyphFaults(font, code)) faults.push_back(std::move(fault));
    }
    return faults;
}

// --- Drawing ----------------------------------------------------------------------------------
// Draws `text` from the origin (x, baseline) with k pixels per unit, stepping `pitch` pixels
// per character, exactly as the board view's text drawing does in direction 0.
void DrawString(kit::Painter& painter, const FontBlock& font, int x, int baseline, std::string_view text,
                int k, int pitch, std::uint8_t colour)
{
    for (const char character : text) {
        const int code = static_cast<unsigned char>(character);
        if (code >= kFirstCode && code < kFirstCode + kCharacterCount) {
            int penX = x, penY = baseline;
            for (const Stroke& stroke : GlyphStrokes(font, code).value_or(std::vector<Stroke>{})) {
                const int nextX = x + stroke.dx * k;
                const int nextY = baseline - stroke.dy * k;
                if (stroke.operation == kDraw) painter.Line(penX, penY, nextX, nextY, colour);
                if (stroke.operation == kDraw || stroke.operation == kMove) penX = nextX, penY = nextY;
            }
        }
        x += pitch;
    }
}

// Every character in rows of 16, each in a cell of `cell` pixels square; gives the height.
constexpr int kGridColumns = 16;
constexpr int kGridRows = kCharacterCount / kGridColumns;

int DrawCharacterGrid(kit::Painter& painter, const FontBlock& font, int left, int top, int k, int cell)
{
    for (int index = 0; index < kCharacterCount; ++index) {
        const int x = left + (index % kGridColumns) * cell + k;
        const int baseline = top + (index / kGridColumns) * cell + (kHighest + 1) * k;
        const char character = static_cast<char>(kFirstCode + index);
        DrawString(painter, font, x, baseline, std::string_view(&character, 1), k, cell, kit::White);
    }
    return kGridRows * cell;
}

// Copies `from` into `to` with each pixel as a block of m - 1 pixels and a black gap, so
// that single pixels stay apart in the picture; unset pixels show blue.
void Magnify(const kit::Screen& from, kit::Screen& to, int left, int top, int m)
{
    kit::Painter painter(to);
    for (int y = 0; y < from.Height(); ++y) {
        for (int x = 0; x < from.Width(); ++x) {
            const int blockLeft = left + x * m;
            const int blockTop = top + y * m;
            const std::uint8_t pixel = from.Get(x, y);
            painter.FillRect({blockLeft, blockTop, blockLeft + m - 2, blockTop + m - 2},
                             pixel != kit::Black ? pixel : static_cast<std::uint8_t>(kit::Blue));
        }
    }
}

// Board texts that must read well, and every character in running text.
const std::vector<std::string_view> kSamples = {
    "R12 C3 U1 +5V GND J1-3 Q7 D2",
    "THE QUICK BROWN FOX 0123456789",
    "jumps over the lazy dog: gpqy",
    "(a+b)*c/d <x>=[y] {z}|~ #$%&@?!",
};

constexpr int kSheetWidth = 840;
constexpr int kSheetHeight = 1070;
constexpr int kMargin = 10;
constexpr int kLabelHeight = 18;
constexpr int kSampleLine = 12;  // pixels from one sample line to the next at k = 1

// Each section draws below `y` and moves it past what it drew.
void Label(kit::Painter& painter, int& y, std::string_view text)
{
    painter.Text(kMargin, y, text, kit::Yellow);
    y += kLabelHeight;
}

// One pixel per unit: every character and the samples at the tightest pitch, drawn small
// and shown magnified.
void DrawMagnifiedSection(kit::Painter& painter, const FontBlock& font, int& y)
{
    constexpr int kGridCell = 10;
    kit::Screen grid(kGridColumns * kGridCell, kGridRows * kGridCell + 2);
    kit::Painter gridPainter(grid);
    DrawCharacterGrid(gridPainter, font, 0, 0, 1, kGridCell);
    Label(painter, y, "k = 1, every character, magnified 5 times (blue: pixels left unset)");
    Magnify(grid, painter.Target(), kMargin, y, 5);
    y += grid.Height() * 5 + kMargin;

    kit::Screen samples(200, kSampleLine * static_cast<int>(kSamples.size()) + 2);
    kit::Painter samplesPainter(samples);
    for (std::size_t row = 0; row < kSamples.size(); ++row) {
        const int baseline = kHighest + 3 + kSampleLine * static_cast<int>(row);
        DrawString(samplesPainter, font, 1, baseline, kSamples[row], 1, 6, kit::White);
    }
    Label(painter, y, "k = 1, sample texts at the pitch of 6 pixels, magnified 4 times");
    Magnify(samples, painter.Target(), kMargin, y, 4);
    y += samples.Height() * 4 + kMargin;
}

void DrawTrueSizeSection(kit::Painter& painter, const FontBlock& font, int& y)
{
    Label(painter, y, "k = 1 at pitches of 6 and 8 pixels, true size; k = 2 at 12 pixels below");
    for (std::string_view text : kSamples) {
        y += kSampleLine;
        DrawString(painter, font, kMargin, y - 3, text, 1, 6, kit::White);
        DrawString(painter, font, kMargin + 200, y - 3, text, 1, 8, kit::White);
    }
    y += 2 * kSampleLine;
    DrawString(painter, font, kMargin, y, kSamples[0], 2, 12, kit::White);
    DrawString(painter, font, kMargin + 400, y, kSamples[3], 2, 12, kit::White);
    y += 4 + kMargin;
}

void DrawLargeSection(kit::Painter& painter, const FontBlock& font, int& y)
{
    Label(painter, y, "k = 4, every character");
    y += DrawCharacterGrid(painter, font, kMargin, y, 4, 40) + kMargin;

    Label(painter, y, "k = 4, sample texts at the pitch of 24 pixels");
    for (std::size_t row = 0; row < 2; ++row) {
        y += 40;
        DrawString(painter, font, kMargin, y - 12, kSamples[row], 4, 24, kit::LightCyan);
    }
}

void DrawSheet(kit::Screen& sheet, const FontBlock& font)
{
    kit::Painter painter(sheet);
    int y = kMargin;
    DrawMagnifiedSection(painter, font, y);
    DrawTrueSizeSection(painter, font, y);
    DrawLargeSection(painter, font, y);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fontsheet OUTPUT.png\n");
        return 2;
    }
    const FontBlock font{StrokeFontData(), StrokeFontSize()};
    const std::vector<std::string> faults = LayoutFaults(font);
    for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
    if (!faults.empty()) return 1;

    kit::Screen sheet(kSheetWidth, kSheetHeight);
    DrawSheet(sheet, font);
    if (!sheet.SavePng(argv[1])) {
        std::fprintf(stderr, "fontsheet: cannot write %s: %s\n", argv[1], std::strerror(errno));
        return 2;
    }
    std::printf("font block of %zu bytes is sound; sheet written to %s\n", font.size, argv[1]);
    return 0;
}
