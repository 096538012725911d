// Drawing on a Screen. Every pixel a painter writes is inside the clip rectangle, passes
// the owner filter (only pixels of one window) and is written in the mode (copy or
// exclusive-or); no figure can write outside them. Plot applies all three to one pixel;
// the figures apply them to whole runs of pixels where they can.
//
// A painter for one owner whose clip that owner holds wholly (the usual case: a window
// drawing where nothing covers it) tests no pixel's owner. It knows this from the screen
// (Screen::ForeignBox) and asks again whenever the owner map changed since. Where other
// windows cover part of the clip, figures away from them test no owner either.
//
// Sections: the pixel; lines; rectangles; ellipses and arcs; text in the 8 x 14 font.
#pragma once

#include <cstdint>
#include <string_view>

#include "kit/Geometry.h"
#include "kit/Screen.h"

namespace kit {

enum class DrawMode { Copy, Xor };

class Painter {
public:
    static constexpr int kCellWidth = 8;
    static constexpr int kCellHeight = 14;

    // A painter for the whole screen, or for the pixels of one owner within `clip`.
    explicit Painter(Screen& screen);
    Painter(Screen& screen, const Rect& clip);
    Painter(Screen& screen, const Rect& clip, std::uint16_t owner);

    Screen& Target() { return *screen_; }
    const Rect& Clip() const { return clip_; }
    void SetClip(const Rect& clip);
    void SetMode(DrawMode mode) { mode_ = mode; }
    DrawMode Mode() const { return mode_; }

    // --- The pixel -----------------------------------------------------------------------
    void Plot(int x, int y, std::uint8_t colour)
    {
        if (!clip_.Contains(x, y)) return;
        if (ownerOnly_ && !ClipOwnedNow() && screen_->Owner(x, y) != owner_) return;
        const std::uint8_t old = screen_->Get(x, y);
        screen_->Set(x, y, mode_ == DrawMode::Xor ? static_cast<std::uint8_t>((old ^ colour) & 15) : colour);
    }

    // --- Lines: one pixel wide, every pixel of the line written once -------------------
    void Line(int x1, int y1, int x2, int y2, std::uint8_t colour);
    void HorizontalLine(int x1, int x2, int y, std::uint8_t colour);

    // --- Masks: the pixels of a box (at most 64 wide) whose bits are set, a word a row from
    // the box's top, bit n of a row for the pixel n right of the box's left side. A small
    // figure gathered first is written eight pixels at a time where it can be.
    void Mask(const Rect& box, const std::uint64_t* rows, std::uint8_t colour);

    // --- Rectangles ------------------------------------------------------------------------
    void FillRect(const Rect& area, std::uint8_t colour);
    void FrameRect(const Rect& area, std::uint8_t colour);

    // --- Ellipses and arcs: angles in degrees counterclockwise from the positive x axis.
    // A filled ellipse is filled row by row; an outline or arc writes each boundary pixel
    // once, so exclusive-or drawing twice restores the screen.
    void Ellipse(int cx, int cy, int startAngle, int endAngle, int radiusX, int radiusY,
                 std::uint8_t colour, bool fill);

    // --- Text in the 8 x 14 font, top-left corner at (x, y). With `hotkeys`, a "~" is not
    // drawn and the letter after it is underlined.
    void Text(int x, int y, std::string_view text, std::uint8_t colour, bool hotkeys = false);
    static int TextWidth(std::string_view text, bool hotkeys = false);

    // Whether the figures test each pixel's owner (see the note at the top); with a box,
    // whether pixels of the box need it: only where other owners show within the clip.
    bool TestsOwners();
    bool TestsOwners(const Rect& box) { return TestsOwners() && box.Overlaps(foreign_); }

private:
    bool ClipOwnedNow() const { return foreign_.Empty() && screen_->OwnerVersion() == ownersSeen_; }
    void NoteClipOwnership();
    // A pixel written becomes (old & KeptBits()) ^ colour: copy keeps no bit of the old
    // pixel, exclusive-or keeps all four of them.
    std::uint8_t KeptBits() const { return mode_ == DrawMode::Xor ? 0x0F : 0x00; }

    Screen* screen_;
    Rect clip_;
    std::uint16_t owner_ = 0;
    bool ownerOnly_ = false;   // writes only the pixels of owner_
    Rect foreign_;             // the box of the clip's pixels others held (empty: none) ...
    unsigned ownersSeen_ = 0;  // ... in this version of the owner map
    DrawMode mode_ = DrawMode::Copy;
};

}  // namespace kit
