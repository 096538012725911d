// What must hold after every step of the soak, whatever the user did: the Board's objects
// each reachable once with sane boxes, every board view with a usable mapping, every window
// on the screen fully there, and every pixel owned by a window that is on the screen; what
// the current view must show; and what the saved board file must hold.
#pragma once

#include <cstdint>
#include <string>

#include "model/ObjectList.h"
#include "tests/support/ProgramDriver.h"

// The first broken rule found, or "" when all hold.
std::string BrokenInvariant(ProgramDriver& program);

// Compares the current view with a fresh redraw of it (its window menu's Redraw, chosen as
// a user does): the view must show nothing that the redraw does not, such as a rubber band,
// a highlight or an object that was not erased (see ViewPicture::LeftBehindComparedWith).
// Commands draw and erase in the current view alone, so any other view rightly shows the
// board as it was until it is redrawn: a view is compared only when it has stayed the
// current view since it was last redrawn here; otherwise it is only redrawn, to be compared
// at the next check. The holes of pads are left out: a redraw paints them over what was
// drawn on them later. Nothing is done while a command runs or a dialog is open, or while the
// window menu is out of the pointer's reach.
class ViewCheck {
public:
    // After every step: whether the view redrawn here last is still the current one.
    void StepTaken(ProgramDriver& program);
    // A new program: no view of it was redrawn here yet.
    void Restarted() { redrawnWindow_ = 0; }
    // "" when the current view shows nothing that a fresh redraw does not, or was not
    // compared (`compared` says which); else what differs.
    std::string Check(ProgramDriver& program, bool& compared);

private:
    std::uint16_t redrawnWindow_ = 0;  // the window of the view redrawn last, while it stays current
};

// Whether the board file at `path` holds `board`, object for object: the same kinds,
// layers, places and sizes, texts and widths, each list in reverse order (a save writes
// every list from its newest object, and reading puts each object in front again), and
// without the conics, which are never saved. "" when it does, else the first difference.
std::string SavedBoardDifference(const std::string& path, const ObjectList& board);

// Whether the board file at `path` reads back as the same file: read, written, read and
// written again, it gives the same bytes (reading puts each object in front, so one round
// turns the order over and two give it back). "" when it does, else what differs.
std::string RoundTripDifference(const std::string& path);
