// Which board objects a view's clip region can show: the board area whose points map into
// the clip (or within a few pixels of it), for skipping objects whose reach
// (BoardObject::Reach) lies wholly elsewhere, so that drawing costs what the clip shows.
//
// A view maps differences of 16-bit board values, which wrap around: a point more than
// 32767 units from the view's origin may land anywhere. Only objects whose reach lies
// within 32767 units of the origin, where the mapping is monotone, can be skipped.
//
// Lengths (pens, pads, strokes) scale with the view's horizontal factor alone, so where a
// pixel spans more units up than across, a figure reaches further up and down than its
// reach says: by at most its overhang (never more than half the reach's larger side)
// times the ratio less one. Reaches are stretched up and down by that much before the
// test.
#pragma once

#include "model/BoardUnits.h"
#include "view/BoardView.h"

struct ShownArea {
    BoardBox near = kEverywhere;       // points that map into the clip region, or near it
    BoardBox unwrapped = kEverywhere;  // points the mapping takes without wrapping around
    // Units up per pixel over units across per pixel, less one, as a fraction; 0 when a
    // pixel spans no more units up than across.
    long long stretchNumerator = 0;
    long long stretchDenominator = 1;

    // Whether an object of this reach may draw a pixel in the clip region.
    bool Meets(const BoardBox& reach) const { return !reach.Within(unwrapped) || Meet(Stretched(reach), near); }
    // Whether every object within this reach may, so that none need be asked.
    bool Shows(const BoardBox& reach) const { return Stretched(reach).Within(near); }
    // Whether every object whose reach lies within `reaches` and that this area meets is
    // met by `wider` as well: then what `wider` was found to meet holds all this area meets.
    bool MeetsNoMoreThan(const ShownArea& wider, const BoardBox& reaches) const;

private:
    // In line: a rectangle or a drawing asks it for every object it meets, and most views
    // stretch nothing.
    BoardBox Stretched(const BoardBox& reach) const { return stretchNumerator == 0 ? reach : StretchedUpAndDown(reach); }
    BoardBox StretchedUpAndDown(const BoardBox& reach) const;
};

// The area for the view's mapping and clip region; the whole plane, so that nothing is
// skipped, when the view maps nothing or runs its axes backwards.
ShownArea AreaInClip(const BoardView& view);
