// The ways every editing command talks to the user, so that each command reads as the
// straight list of its steps:
//
//   - a press: PickPoint again and again until a button shows; the right button (or a
//     press outside the view, which PickPoint reports as the right button) cancels;
//   - a release wait: PickPoint until no button shows, the point then being where the
//     buttons were let go (both with point entry, view/PointEntry.h);
//   - the object selection step the single-object commands share.
//
// All of them work on the CurrentView. While the command is being ended from outside (an
// item chosen meanwhile, the desktop window closed), PickPoint reports cancels, so every
// step ends at once.
#pragma once

#include <cstdint>

#include "view/BoardView.h"
#include "view/PointEntry.h"  // WaitForPress, WaitForRelease

#include <memory>
#include <string_view>

class BoardObject;

// Puts a new object at the front of the Board and draws it (it shows only when its layer
// is visible), as one step of the board's history with this name.
void AddAndDraw(std::string_view step, std::unique_ptr<BoardObject> object);

// Whether the command is being ended from outside (an item chosen meanwhile, the desktop
// window closed): its presses then report only cancels and its dialogs end as cancelled,
// and where the right button counts as a point it must not be taken for one.
bool Interrupted();

// Posts the close-temporary event, which closes the open pull-down menu before the
// command takes its first point.
void CloseMenus();

// One cycle of object selection: shows `prompt`, waits for a press (a cancel sets
// `cancelled` and gives none), waits for the release, then offers the objects under the
// release point one by one (" Select? "). When none is taken, `nothingFound` is shown in
// an error dialog and none is returned.
BoardObject* SelectObject(const char* prompt, const char* nothingFound, bool& cancelled);
