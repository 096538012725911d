/*
 * Reads the stroked font block with every offset checked against its length, and walks all 256
 * character codes once at construction to record which characters draw and how far any stroke
 * reaches. ProgramFont builds one such reader over the program's block on its first call and
 * returns that same reader afterwards.
 */
#include "view/StrokeFontReader.h"

#include <algorithm>

#include "view/StrokeFont.h"

namespace {

constexpr std::size_t kFirstCharacterField = 0x84;
constexpr std::size_t kStrokeDataField = 0x85;
constexpr std::size_t kCapitalHeightField = 0x88;
constexpr std::size_t kOffsetTable = 0x90;
constexpr std::size_t kStrokeDataBase = 0x80;

}  // namespace

StrokeFontReader::StrokeFontReader(const std::uint8_t* data, std::size_t size)
    : data_(data), size_(data ? size : 0)
{
    // Codes outside 32 to 127 yield no strokes, so their draws_ entries stay false; furthest_
    // counts moves as well as draws.
    for (int character = 0; character < 256; ++character) {
        ForEachStroke(static_cast<unsigned char>(character), [&](Pen action, int dx, int dy) {
            if (action == Pen::Draw) draws_[static_cast<std::size_t>(character)] = true;
            furthest_ = std::max({furthest_, dx < 0 ? -dx : dx, dy < 0 ? -dy : dy});
        });
    }
}

bool StrokeFontReader::HasHeader() const
{
    return size_ >= kOffsetTable;
}

int StrokeFontReader::CapitalHeight() const
{
    return HasHeader() ? data_[kCapitalHeightField] : 0;
}

// The offset table lies before the stroke data, so an entry at or past the stroke data
// does not belong to the table.
std::size_t StrokeFontReader::StrokesOf(unsigned char character) const
{
    if (!HasHeader() || character < 32 || character > 127) return kNone;
    const unsigned first = data_[kFirstCharacterField];
    if (character < first) return kNone;
    const std::size_t strokeData = kStrokeDataBase + Word(kStrokeDataField);
    // With first code 32, 'A' (65) has its entry at 0x90 + 2 × 33 = 0xD2.
    const std::size_t entry = kOffsetTable + 2 * (character - first);
    if (entry + 1 >= size_ || entry + 1 >= strokeData) return kNone;
    const std::size_t at = strokeData + Word(entry);
    return at < size_ ? at : kNone;
}

const StrokeFontReader& ProgramFont()
{
    // A function-local static is built once, on the first call, and lives until the program exits.
    static const StrokeFontReader font(StrokeFontData(), StrokeFontSize());
    return font;
}
