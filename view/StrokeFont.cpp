// The glyphs of the small stroked font and the byte block built from them at compile time.
//
// Glyphs are drawn on a grid of whole units: capitals and digits stand from the base line
// (y 0) to the capital height (y 6), lower case has an x-height of 4 and descends to y -2;
// every glyph keeps within x 0 to 4, so the advance of 6 units leaves a gap of at least one.
// At the smallest scale one unit is one pixel, so strokes that must stay apart are at least
// two units apart.
//
// A glyph is written as a path: "M" starts a stroke at the point after it, and every other
// point draws a line to it from the previous one. "M1,0 3,0" is a line from (1, 0) to (3, 0).
#include "view/StrokeFont.h"

#include <array>
#include <string_view>

namespace {

constexpr int kFirstCode = 32;
constexpr int kCharacterCount = 96;
constexpr int kCapitalHeight = 6;
constexpr int kAdvance = 6;
// The cell every glyph point lies in: a gap of at least one unit stays to the next character.
constexpr int kLeftmost = 0, kRightmost = 4, kLowest = -2, kHighest = kCapitalHeight;

// One path per character code, from 32 to 127.
constexpr std::array<std::string_view, kCharacterCount> kGlyphs = {{
    /* 32 space */ "",
    /* 33 !  */ "M2,6 2,3 M2,1 2,0",
    /* 34 "  */ "M1,6 1,4 M3,6 3,4",
    /* 35 #  */ "M1,0 1,6 M3,0 3,6 M0,2 4,2 M0,4 4,4",
    /* 36 $  */ "M4,5 1,5 0,4 1,3 3,3 4,2 3,1 0,1 M2,6 2,0",
    /* 37 %  */ "M0,0 4,6 M0,6 1,6 1,5 0,5 0,6 M3,1 4,1 4,0 3,0 3,1",
    /* 38 &  */ "M4,0 1,4 1,5 2,6 3,5 3,4 0,2 0,1 1,0 2,0 4,2",
    /* 39 '  */ "M2,6 2,4",
    /* 40 (  */ "M3,6 1,4 1,2 3,0",
    /* 41 )  */ "M1,6 3,4 3,2 1,0",
    /* 42 *  */ "M2,5 2,1 M0,5 4,1 M0,1 4,5",
    /* 43 +  */ "M2,5 2,1 M0,3 4,3",
    /* 44 ,  */ "M2,1 2,0 1,-1",
    /* 45 -  */ "M0,3 4,3",
    /* 46 .  */ "M2,1 2,0",
    /* 47 /  */ "M0,0 4,6",
    /* 48 0  */ "M1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0 M1,2 3,4",
    /* 49 1  */ "M1,5 2,6 2,0 M1,0 3,0",
    /* 50 2  */ "M0,5 1,6 3,6 4,5 4,4 0,0 4,0",
    /* 51 3  */ "M0,5 1,6 3,6 4,5 4,4 3,3 4,2 4,1 3,0 1,0 0,1 M2,3 3,3",
    /* 52 4  */ "M3,0 3,6 0,2 4,2",
    /* 53 5  */ "M4,6 0,6 0,4 3,4 4,3 4,1 3,0 1,0 0,1",
    /* 54 6  */ "M4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,2 3,3 0,3",
    /* 55 7  */ "M0,6 4,6 4,5 1,1 1,0",
    /* 56 8  */ "M1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3 1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3",
    /* 57 9  */ "M0,1 1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,4 1,3 4,3",
    /* 58 :  */ "M2,4 2,3 M2,1 2,0",
    /* 59 ;  */ "M2,4 2,3 M2,1 2,0 1,-1",
    /* 60 <  */ "M3,6 0,3 3,0",
    /* 61 =  */ "M0,2 4,2 M0,4 4,4",
    /* 62 >  */ "M1,6 4,3 1,0",
    /* 63 ?  */ "M0,5 1,6 3,6 4,5 4,4 2,3 M2,1 2,0",
    /* 64 @  */ "M4,0 1,0 0,1 0,5 1,6 3,6 4,5 4,2 2,2 2,4 4,4",
    /* 65 A  */ "M0,0 0,4 2,6 4,4 4,0 M0,2 4,2",
    /* 66 B  */ "M0,0 0,6 3,6 4,5 4,4 3,3 0,3 M3,3 4,2 4,1 3,0 0,0",
    /* 67 C  */ "M4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1",
    /* 68 D  */ "M0,0 0,6 3,6 4,5 4,1 3,0 0,0",
    /* 69 E  */ "M4,0 0,0 0,6 4,6 M0,3 3,3",
    /* 70 F  */ "M0,0 0,6 4,6 M0,3 3,3",
    /* 71 G  */ "M4,5 3,6 1,6 0,5 0,1 1,0 3,0 4,1 4,3 2,3",
    /* 72 H  */ "M0,0 0,6 M4,0 4,6 M0,3 4,3",
    /* 73 I  */ "M1,0 3,0 M2,0 2,6 M1,6 3,6",
    /* 74 J  */ "M2,6 4,6 M3,6 3,1 2,0 1,0 0,1",
    /* 75 K  */ "M0,0 0,6 M4,6 0,2 M1,3 4,0",
    /* 76 L  */ "M0,6 0,0 4,0",
    /* 77 M  */ "M0,0 0,6 2,3 4,6 4,0",
    /* 78 N  */ "M0,0 0,6 4,0 4,6",
    /* 79 O  */ "M1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0",
    /* 80 P  */ "M0,0 0,6 3,6 4,5 4,4 3,3 0,3",
    /* 81 Q  */ "M1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0 M2,2 4,0",
    /* 82 R  */ "M0,0 0,6 3,6 4,5 4,4 3,3 0,3 M2,3 4,0",
    /* 83 S  */ "M4,5 3,6 1,6 0,5 0,4 1,3 3,3 4,2 4,1 3,0 1,0 0,1",
    /* 84 T  */ "M0,6 4,6 M2,6 2,0",
    /* 85 U  */ "M0,6 0,1 1,0 3,0 4,1 4,6",
    /* 86 V  */ "M0,6 2,0 4,6",
    /* 87 W  */ "M0,6 0,0 2,3 4,0 4,6",
    /* 88 X  */ "M0,0 4,6 M0,6 4,0",
    /* 89 Y  */ "M0,6 2,3 4,6 M2,3 2,0",
    /* 90 Z  */ "M0,6 4,6 0,0 4,0",
    /* 91 [  */ "M3,6 1,6 1,0 3,0",
    /* 92 \  */ "M0,6 4,0",
    /* 93 ]  */ "M1,6 3,6 3,0 1,0",
    /* 94 ^  */ "M0,4 2,6 4,4",
    /* 95 _  */ "M0,-1 4,-1",
    /* 96 `  */ "M1,6 3,4",
    /* 97 a  */ "M1,4 3,4 4,3 4,0 1,0 0,1 1,2 4,2",
    /* 98 b  */ "M0,6 0,0 3,0 4,1 4,3 3,4 0,4",
    /* 99 c  */ "M4,4 1,4 0,3 0,1 1,0 4,0",
    /* 100 d */ "M4,6 4,0 1,0 0,1 0,3 1,4 4,4",
    /* 101 e */ "M0,2 4,2 4,3 3,4 1,4 0,3 0,1 1,0 4,0",
    /* 102 f */ "M4,5 3,6 2,6 1,5 1,0 M0,4 3,4",
    /* 103 g */ "M4,0 1,0 0,1 0,3 1,4 4,4 4,-1 3,-2 0,-2",
    /* 104 h */ "M0,6 0,0 M0,4 3,4 4,3 4,0",
    /* 105 i */ "M1,4 2,4 2,0 M1,6 2,6",
    /* 106 j */ "M2,4 3,4 3,-1 2,-2 0,-2 M2,6 3,6",
    /* 107 k */ "M0,6 0,0 M3,4 0,1 M1,2 3,0",
    /* 108 l */ "M1,6 2,6 2,1 3,0",
    /* 109 m */ "M0,0 0,4 M0,3 1,4 2,3 3,4 4,3 4,0 M2,3 2,0",
    /* 110 n */ "M0,0 0,4 M0,3 1,4 3,4 4,3 4,0",
    /* 111 o */ "M1,0 3,0 4,1 4,3 3,4 1,4 0,3 0,1 1,0",
    /* 112 p */ "M0,-2 0,4 3,4 4,3 4,1 3,0 0,0",
    /* 113 q */ "M4,-2 4,4 1,4 0,3 0,1 1,0 4,0",
    /* 114 r */ "M0,0 0,4 M0,3 1,4 3,4 4,3",
    /* 115 s */ "M4,4 1,4 0,3 1,2 3,2 4,1 3,0 0,0",
    /* 116 t */ "M1,6 1,1 2,0 4,0 M0,4 3,4",
    /* 117 u */ "M0,4 0,1 1,0 3,0 4,1 M4,4 4,0",
    /* 118 v */ "M0,4 0,3 2,0 4,3 4,4",
    /* 119 w */ "M0,4 0,1 1,0 2,1 3,0 4,1 4,4 M2,1 2,3",
    /* 120 x */ "M0,0 4,4 M0,4 4,0",
    /* 121 y */ "M0,4 0,1 1,0 4,0 M4,4 4,-1 3,-2 0,-2",
    /* 122 z */ "M0,4 4,4 0,0 4,0",
    /* 123 { */ "M3,6 2,5 2,4 1,3 2,2 2,1 3,0",
    /* 124 | */ "M2,6 2,-1",
    /* 125 } */ "M1,6 2,5 2,4 3,3 2,2 2,1 1,0",
    /* 126 ~ */ "M0,3 1,4 3,2 4,3",
    /* 127   */ "",
}};

// --- Reading the paths --------------------------------------------------------------------
// A mistake in a path calls one of these functions, which are not constexpr: the compiler
// then rejects the block and names the mistake.
void GlyphPathIsMalformed() {}
void GlyphPathDoesNotStartWithMove() {}
void GlyphPointLeavesItsCell() {}

enum class Operation : std::uint8_t { End = 0, Move = 2, Draw = 3 };

struct Stroke {
    Operation operation;
    int dx;
    int dy;
};

// Walks one path, point by point.
class PathReader {
public:
    constexpr explicit PathReader(std::string_view path) : path_(path) {}

    constexpr bool Next(Stroke& stroke)
    {
        SkipBlanks();
        if (position_ == path_.size()) return false;
        stroke.operation = Operation::Draw;
        if (path_[position_] == 'M') {
            stroke.operation = Operation::Move;
            ++position_;
        }
        // Without a first move the glyph would draw a line from its origin.
        if (first_ && stroke.operation != Operation::Move) GlyphPathDoesNotStartWithMove();
        first_ = false;
        stroke.dx = ReadNumber();
        if (position_ == path_.size() || path_[position_] != ',') GlyphPathIsMalformed();
        ++position_;
        stroke.dy = ReadNumber();
        if (stroke.dx < kLeftmost || stroke.dx > kRightmost || stroke.dy < kLowest || stroke.dy > kHighest) {
            GlyphPointLeavesItsCell();
        }
        return true;
    }

private:
    constexpr void SkipBlanks()
    {
        while (position_ < path_.size() && path_[position_] == ' ') ++position_;
    }

    constexpr int ReadNumber()
    {
        const bool negative = position_ < path_.size() && path_[position_] == '-';
        if (negative) ++position_;
        if (position_ == path_.size() || path_[position_] < '0' || path_[position_] > '9') {
            GlyphPathIsMalformed();
        }
        int value = 0;
        while (position_ < path_.size() && path_[position_] >= '0' && path_[position_] <= '9') {
            value = value * 10 + (path_[position_++] - '0');
        }
        return negative ? -value : value;
    }

    std::string_view path_;
    std::size_t position_ = 0;
    bool first_ = true;
};

// Strokes of one glyph, its end included.
constexpr std::size_t StrokeCount(std::string_view path)
{
    PathReader reader(path);
    Stroke stroke{};
    std::size_t count = 1;
    while (reader.Next(stroke)) ++count;
    return count;
}

// --- The block ----------------------------------------------------------------------------
constexpr std::size_t kSignatureText = 0x00;
constexpr std::size_t kFirstCodeField = 0x84;
constexpr std::size_t kStrokeDataField = 0x85;
constexpr std::size_t kCapitalHeightField = 0x88;
constexpr std::size_t kOffsetTable = 0x90;
constexpr std::size_t kWidthTable = kOffsetTable + 2 * kCharacterCount;
constexpr std::size_t kStrokeData = kWidthTable + kCharacterCount;
constexpr std::size_t kStrokeDataBase = 0x80;  // the stroke data offset counts from here

constexpr std::string_view kSignature = "Veldrin board text font, stroked, capital height 6\r\n\x1A";

constexpr std::size_t BlockSize()
{
    std::size_t strokes = 0;
    for (std::string_view path : kGlyphs) strokes += StrokeCount(path);
    return kStrokeData + 2 * strokes;
}

using FontBlock = std::array<std::uint8_t, BlockSize()>;

constexpr void PutWord(FontBlock& block, std::size_t at, std::size_t value)
{
    block[at] = static_cast<std::uint8_t>(value & 0xFF);
    block[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Bit 7 of each byte carries one bit of the operation, the low seven bits one coordinate.
constexpr void PutStroke(FontBlock& block, std::size_t at, const Stroke& stroke)
{
    const int operation = static_cast<int>(stroke.operation);
    block[at] = static_cast<std::uint8_t>((operation >> 1) << 7 | (stroke.dx & 0x7F));
    block[at + 1] = static_cast<std::uint8_t>((operation & 1) << 7 | (stroke.dy & 0x7F));
}

constexpr FontBlock BuildBlock()
{
    FontBlock block{};
    for (std::size_t i = 0; i < kSignature.size(); ++i) {
        block[kSignatureText + i] = static_cast<std::uint8_t>(kSignature[i]);
    }
    block[kFirstCodeField] = kFirstCode;
    PutWord(block, kStrokeDataField, kStrokeData - kStrokeDataBase);
    block[kCapitalHeightField] = kCapitalHeight;

    std::size_t next = kStrokeData;
    for (std::size_t code = 0; code < kGlyphs.size(); ++code) {
        PutWord(block, kOffsetTable + 2 * code, next - kStrokeData);
        block[kWidthTable + code] = kAdvance;
        PathReader reader(kGlyphs[code]);
        Stroke stroke{};
        while (reader.Next(stroke)) {
            PutStroke(block, next, stroke);
            next += 2;
        }
        PutStroke(block, next, Stroke{Operation::End, 0, 0});
        next += 2;
    }
    return block;
}

constexpr FontBlock kFontBlock = BuildBlock();

static_assert(kSignature.size() <= kStrokeDataBase, "the signature runs into the header fields");

}  // namespace

const std::uint8_t* StrokeFontData()
{
    return kFontBlock.data();
}

std::size_t StrokeFontSize()
{
    return kFontBlock.size();
}
