#include "view/Drawing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "kit/KeptMasks.h"
#include "kit/LineWalk.h"
#include "view/Mapping.h"
#include "view/MidpointWalk.h"
#include "view/StrokeFontReader.h"

namespace {

// The painter and mapping of the open batch, and what they were made for. The view's
// region and windows cannot change while a batch lives; its clip and mapping are checked.
struct OpenBatch {
    BoardView* view = nullptr;
    kit::Rect clip;
    std::int16_t mapped[4] = {};  // origin and extent
    std::optional<kit::Painter> painter;
    std::optional<ViewMapping> mapping;
};

OpenBatch openBatch;

bool Batched(const BoardView& view)
{
    return openBatch.view == &view && openBatch.clip == view.clipRegion && openBatch.mapped[0] == view.originX && openBatch.mapped[1] == view.originY &&
           openBatch.mapped[2] == view.extentX && openBatch.mapped[3] == view.extentY;
}

// What one figure draws with: the open batch's mapping and painter when the batch is for
// this view, otherwise a mapping of its own and, once it draws, a painter of its own on the
// view's screen clipped to its clip region. The painter is in the figure's mode.
class FigureTools {
public:
    FigureTools(BoardView& view, int exclusiveOr)
        : view_(view), mode_(exclusiveOr ? kit::DrawMode::Xor : kit::DrawMode::Copy), batched_(Batched(view))
    {
        mapping_ = batched_ ? &*openBatch.mapping : &ownMapping_.emplace(view);
    }

    const ViewMapping& Mapping() const { return *mapping_; }

    kit::Painter& Painter()
    {
        kit::Painter& painter = batched_              ? *openBatch.painter
                                : ownPainter_.has_value() ? *ownPainter_
                                                          : ownPainter_.emplace(view_.MakeViewPainter(view_.clipRegion));
        painter.SetMode(mode_);
        return painter;
    }

private:
    BoardView& view_;
    kit::DrawMode mode_;
    bool batched_;
    const ViewMapping* mapping_ = nullptr;
    std::optional<ViewMapping> ownMapping_;
    std::optional<kit::Painter> ownPainter_;
};

// The band's brush: the offsets of the walk for the half width. Those of the smaller half
// widths, which traces of every width come to as a view shows more of the board, are kept
// each once worked out; a larger one is kept for the next band of the same width (most
// traces of a board share a few widths).
constexpr int kKeptBrushes = 16;

const std::vector<kit::Point>& BrushOffsets(int h)
{
    if (h >= 0 && h < kKeptBrushes) {
        thread_local std::array<std::optional<std::vector<kit::Point>>, kKeptBrushes> brushes;
        std::optional<std::vector<kit::Point>>& brush = brushes[static_cast<std::size_t>(h)];
        if (!brush) brush = MidpointWalk(h, h);
        return *brush;
    }
    thread_local int walked = -1;
    thread_local std::vector<kit::Point> offsets;
    if (h != walked) {
        offsets = MidpointWalk(h, h);
        walked = h;
    }
    return offsets;
}

struct PixelSegment {
    kit::Point from;
    kit::Point to;
};

// The pixel ends of a segment, or none when the view maps nothing or both ends lie beyond
// the same edge of the visible board rectangle (then the segment is not mapped at all).
std::optional<PixelSegment> ShownSegment(const ViewMapping& mapping, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                         std::int16_t y2)
{
    if (!mapping.Maps() || mapping.SegmentOutside(x1, y1, x2, y2)) return std::nullopt;
    return PixelSegment{mapping.ToScreen(x1, y1), mapping.ToScreen(x2, y2)};
}

// Turns a pixel of the unturned text frame about the anchor by quarter turns
// counterclockwise on the screen (y downward).
kit::Point TurnAbout(kit::Point anchor, kit::Point point, int direction)
{
    const int u = point.x - anchor.x;
    const int v = point.y - anchor.y;
    switch (direction & 3) {
    case 1: return {anchor.x + v, anchor.y - u};
    case 2: return {anchor.x - u, anchor.y - v};
    case 3: return {anchor.x - v, anchor.y + u};
    default: return {anchor.x + u, anchor.y + v};
    }
}

// Whether the segment's pixel length is below the band's width 2h: then brushing it with
// the circle's boundary leaves a hole.
bool ShorterThanWide(kit::Point from, kit::Point to, int h)
{
    const std::int64_t dx = to.x - from.x;
    const std::int64_t dy = to.y - from.y;
    return dx * dx + dy * dy < 4 * static_cast<std::int64_t>(h) * h;
}

struct Span {
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    bool Empty() const { return left > right; }
};

// The band as a solid figure: every pixel that lies in the digital circle of the walk
// around some pixel of the segment, one span a row from the top of the band's box (h
// above the higher end) down. The segment's pixels are stepped one at a time along its
// longer axis, so that neighbouring circles overlap. The rows are kept for the next band.
const std::vector<Span>& FilledRows(kit::Point from, kit::Point to, const std::vector<kit::Point>& walk)
{
    thread_local std::vector<int> reach;  // how far each row of the circle reaches
    thread_local std::vector<Span> rows;
    const int h = walk.front().x;  // the walk starts at (h, 0) and ends at (0, h)
    reach.assign(static_cast<std::size_t>(h) + 1, 0);
    for (const kit::Point offset : walk) reach[offset.y] = std::max(reach[offset.y], offset.x);

    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int top = std::min(from.y, to.y) - h;
    rows.assign(static_cast<std::size_t>(std::abs(dy) + 2 * h + 1), Span{});
    for (int step = 0; step <= steps; ++step) {
        const int x = from.x + (steps ? dx * step / steps : 0);
        const int y = from.y + (steps ? dy * step / steps : 0);
        for (int row = -h; row <= h; ++row) {
            Span& span = rows[static_cast<std::size_t>(y + row - top)];
            span.left = std::min(span.left, x - reach[static_cast<std::size_t>(std::abs(row))]);
            span.right = std::max(span.right, x + reach[static_cast<std::size_t>(std::abs(row))]);
        }
    }
    return rows;
}

void FillBand(kit::Painter& painter, kit::Point from, kit::Point to, const std::vector<kit::Point>& walk,
              std::uint8_t colour)
{
    const int top = std::min(from.y, to.y) - walk.front().x;
    const std::vector<Span>& rows = FilledRows(from, to, walk);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!rows[row].Empty()) painter.HorizontalLine(rows[row].left, rows[row].right, top + static_cast<int>(row), colour);
    }
}

// The largest box, in pixels, of a band gathered in a mask: a word a row, its top bit free.
constexpr int kMaskWidth = 63;
constexpr int kMaskHeight = 96;
using BandMask = std::array<std::uint64_t, kMaskHeight>;

// Bits `first` to `last` (below 63) of a row's word.
std::uint64_t MaskBits(int first, int last)
{
    return ((std::uint64_t{1} << (last - first + 1)) - 1) << first;
}

// The pixels of a band whose box (h around the segment's) fits the mask, bit x of row y
// for the pixel x right of and y below the box's top-left corner: the union of its
// brushed lines and its fill. They depend on the ends' difference and the half width
// alone, as the line's walk and the fill do.
void GatherBand(kit::Point from, kit::Point to, const std::vector<kit::Point>& walk, BandMask& band)
{
    const int h = walk.front().x;
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const int left = std::min(from.x, to.x) - h;
    const int height = dy + 2 * h + 1;

    // The segment's own pixels, as the painter's line walks them; rows h to h + dy.
    BandMask line;
    std::fill_n(line.begin(), height, 0);
    int x = from.x - left;
    int y = from.y < to.y ? h : h + dy;
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    kit::WalkLine(dx, -dy, [&] { line[y] |= std::uint64_t{1} << x; }, [&] { x += stepX; }, [&] { y += stepY; });

    // The line moved by every offset of the brush: the painter's lines from the moved ends.
    std::fill_n(band.begin(), height, 0);
    for (const kit::Point offset : walk) {
        for (const kit::Point mirror : {offset, kit::Point{-offset.x, offset.y}, kit::Point{offset.x, -offset.y},
                                        kit::Point{-offset.x, -offset.y}}) {
            for (int row = h; row <= h + dy; ++row) {
                band[row + mirror.y] |= mirror.x >= 0 ? line[row] << mirror.x : line[row] >> -mirror.x;
            }
        }
    }
    if (ShorterThanWide(from, to, h)) {
        const std::vector<Span>& filled = FilledRows(from, to, walk);
        for (std::size_t row = 0; row < filled.size(); ++row) {
            if (!filled[row].Empty()) band[row] |= MaskBits(filled[row].left - left, filled[row].right - left);
        }
    }
}

// The masks of the small bands that a board seen whole, or zoomed in a step or two, is
// mostly made of: half widths up to 4 pixels, ends up to 24 pixels apart on each axis. Each
// is worked out the first time it is drawn and kept, its rows one after another in one
// store (about 1.7 MB were every one of them drawn).
constexpr int kKeptHalfWidth = 4;
constexpr int kKeptReach = 24;
constexpr int kKeptAcross = 2 * kKeptReach + 1;

// The kept mask's rows of the band, good until the next band is kept; none when the band
// is too large to keep.
const std::uint64_t* KeptBandRows(kit::Point from, kit::Point to, const std::vector<kit::Point>& walk)
{
    thread_local kit::KeptMasks kept(kKeptHalfWidth * kKeptAcross * kKeptAcross);
    const int h = walk.front().x;
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    if (h > kKeptHalfWidth || std::abs(dx) > kKeptReach || std::abs(dy) > kKeptReach) return nullptr;
    const auto key = static_cast<std::size_t>(((h - 1) * kKeptAcross + dx + kKeptReach) * kKeptAcross + dy + kKeptReach);
    return kept.RowsFor(key, [&](std::vector<std::uint64_t>& rows) {
        BandMask mask;
        GatherBand(from, to, walk, mask);
        rows.insert(rows.end(), mask.begin(), mask.begin() + std::abs(dy) + 2 * h + 1);
    });
}

// In copy mode a band's pixels are the union of its brushed lines and its fill, all in one
// colour, so the order they are written in changes no pixel: a small band (every band of
// a board seen whole) is gathered in a mask of its box, one bit a pixel, and written row by
// row (Painter::Mask). False, and nothing drawn, when the box is too large for the mask.
bool DrawSmallBand(kit::Painter& painter, kit::Point from, kit::Point to, const std::vector<kit::Point>& walk,
                   std::uint8_t colour)
{
    const int h = walk.front().x;
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const int height = dy + 2 * h + 1;
    if (dx + 2 * h + 1 > kMaskWidth || height > kMaskHeight) return false;
    const kit::Rect box{std::min(from.x, to.x) - h, std::min(from.y, to.y) - h, std::max(from.x, to.x) + h,
                        std::max(from.y, to.y) + h};
    if (!box.Overlaps(painter.Clip())) {
        painter.Target().Touch();
        return true;
    }
    if (const std::uint64_t* kept = KeptBandRows(from, to, walk)) {
        painter.Mask(box, kept, colour);
        return true;
    }
    BandMask band;
    GatherBand(from, to, walk, band);
    painter.Mask(box, band.data(), colour);
    return true;
}

}  // namespace

FigureBatch::FigureBatch(BoardView* view)
{
    if (!view || openBatch.view) return;
    openBatch.view = view;
    openBatch.clip = view->clipRegion;
    openBatch.mapped[0] = view->originX;
    openBatch.mapped[1] = view->originY;
    openBatch.mapped[2] = view->extentX;
    openBatch.mapped[3] = view->extentY;
    openBatch.painter.emplace(view->MakeViewPainter(view->clipRegion));
    openBatch.mapping.emplace(*view);
    opened_ = true;
}

FigureBatch::~FigureBatch()
{
    if (!opened_) return;
    openBatch = OpenBatch{};
}

void DrawLine(BoardView* view, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              ObjectColour colour, int exclusiveOr)
{
    if (!view) return;
    FigureTools tools(*view, exclusiveOr);
    const std::optional<PixelSegment> segment = ShownSegment(tools.Mapping(), x1, y1, x2, y2);
    if (!segment) return;
    tools.Painter().Line(segment->from.x, segment->from.y, segment->to.x, segment->to.y, ScreenColourOf(colour));
}

// The band is the segment brushed with the boundary of a digital circle of radius h: for
// each offset of the walk, the segment shifted by the offset's four mirror images. Where
// the segment is shorter than the band is wide, the brushed lines leave a hole in the
// middle (a single point would show as a ring), so there the band is also filled: it
// stays the solid figure a trace is. The lines overlap, so in exclusive-or mode the band
// shows as a pattern; drawn twice it still restores the screen.
void DrawBand(BoardView* view, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::int16_t width, ObjectColour colour, int exclusiveOr)
{
    if (!view) return;
    FigureTools tools(*view, exclusiveOr);
    const std::optional<PixelSegment> segment = ShownSegment(tools.Mapping(), x1, y1, x2, y2);
    if (!segment) return;
    const auto [from, to] = *segment;
    int h = tools.Mapping().Length(width) / 2;
    if (h == 0) h = 1;
    kit::Painter& painter = tools.Painter();
    const std::uint8_t screenColour = ScreenColourOf(colour);
    // An offset on an axis mirrors onto itself; drawn once more, its line changes nothing
    // in copy mode, and in exclusive-or mode it takes itself away, as it must.
    const bool everyMirror = exclusiveOr != 0;
    const std::vector<kit::Point>& walk = BrushOffsets(h);
    if (!exclusiveOr && DrawSmallBand(painter, from, to, walk, screenColour)) return;
    for (const kit::Point offset : walk) {
        const kit::Point mirrors[] = {{offset.x, offset.y}, {-offset.x, offset.y}, {offset.x, -offset.y},
                                      {-offset.x, -offset.y}};
        for (int m = 0; m < 4; ++m) {
            const bool repeats = (offset.x == 0 && (m & 1)) || (offset.y == 0 && (m & 2));
            if (repeats && !everyMirror) continue;
            const kit::Point mirror = mirrors[m];
            painter.Line(from.x + mirror.x, from.y + mirror.y, to.x + mirror.x, to.y + mirror.y, screenColour);
        }
    }
    if (ShorterThanWide(from, to, h)) FillBand(painter, from, to, walk, screenColour);
}

void DrawCircle(BoardView* view, std::int16_t x, std::int16_t y, int startAngle, int endAngle,
                std::int16_t diameter, int fill, ObjectColour colour, int exclusiveOr)
{
    if (!view) return;
    FigureTools tools(*view, exclusiveOr);
    const ViewMapping& mapping = tools.Mapping();
    if (!mapping.Maps()) return;
    const kit::Point centre = mapping.ToScreen(x, y);
    const int radius = mapping.Length(diameter) / 2;
    const bool filled = startAngle == 0 && endAngle == 360 && fill == -1;
    tools.Painter().Ellipse(centre.x, centre.y, startAngle, endAngle, radius, radius, ScreenColourOf(colour), filled);
}

// The characters are laid out unturned, each origin s pixels right of the last; glyph
// points are scaled by k = s / capital height, and every pixel is then turned about the
// anchor. Text has no outside test: the clip region alone cuts it.
void DrawTextInFont(const StrokeFontReader& font, BoardView* view, std::int16_t x, std::int16_t y, const char* text,
                    std::int16_t size, std::int16_t direction, ObjectColour colour, int exclusiveOr)
{
    if (!view || !text || font.CapitalHeight() == 0) return;
    FigureTools tools(*view, exclusiveOr);
    const ViewMapping& mapping = tools.Mapping();
    if (!mapping.Maps()) return;
    const kit::Point anchor = mapping.ToScreen(x, y);
    const int advance = mapping.Length(size);
    const int scale = advance / font.CapitalHeight();
    kit::Painter& painter = tools.Painter();
    const std::uint8_t screenColour = ScreenColourOf(colour);

    // Below the capital height every stroke collapses onto its character's origin; in copy
    // mode the strokes' one pixel is then written once, not once a stroke.
    const bool collapsed = scale == 0 && painter.Mode() == kit::DrawMode::Copy;
    kit::Point origin = anchor;
    for (const char* character = text; *character; ++character, origin.x += advance) {
        if (collapsed) {
            if (!font.Draws(static_cast<unsigned char>(*character))) continue;
            const kit::Point at = TurnAbout(anchor, origin, direction);
            painter.Line(at.x, at.y, at.x, at.y, screenColour);
            continue;
        }
        kit::Point pen = origin;
        font.ForEachStroke(static_cast<unsigned char>(*character), [&](StrokeFontReader::Pen action, int dx, int dy) {
            const kit::Point next{origin.x + dx * scale, origin.y - dy * scale};
            if (action == StrokeFontReader::Pen::Draw) {
                const kit::Point a = TurnAbout(anchor, pen, direction);
                const kit::Point b = TurnAbout(anchor, next, direction);
                painter.Line(a.x, a.y, b.x, b.y, screenColour);
            }
            pen = next;
        });
    }
}

int StrokeReach(int size)
{
    const StrokeFontReader& font = ProgramFont();
    const int capital = font.CapitalHeight();
    if (capital == 0) return 0;
    return (font.FurthestOffset() * size + capital - 1) / capital;
}

void DrawText(BoardView* view, std::int16_t x, std::int16_t y, const char* text, std::int16_t size,
              std::int16_t direction, ObjectColour colour, int exclusiveOr)
{
    DrawTextInFont(ProgramFont(), view, x, y, text, size, direction, colour, exclusiveOr);
}
