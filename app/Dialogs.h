// The dialogs the whole program shares, and the one modal loop every dialog runs. Dialog
// windows are placed in character cells; the window manager destroys each one when its
// close event arrives.
#pragma once

#include <cstddef>
#include <string>

#include "kit/Event.h"
#include "kit/WindowObject.h"

// The modal loop of a dialog whose window has been added: takes events (into the caller's
// record) and hands them to the window manager until it answers with the exit code or the
// event is the close event. With `enterCloses`, Enter on either keyboard becomes the close
// event (keeping its raw code), so Enter anywhere in a dialog acts as its OK. Returns the
// window manager's last answer.
int RunModalDialog(kit::Event& event, bool enterCloses = true);

// Button functions: both put a copy of the button's event record, turned into the close
// event, at the front of the queue: the OK poster with the raw code of Enter, the cancel
// poster with that of Esc.
int OkPoster(kit::WindowObject* button, kit::Event& event, int code);
int CancelPoster(kit::WindowObject* button, kit::Event& event, int code);

// The product's about box, in the middle of the screen; an item function, so the File
// menu can call it too.
int IntroDialog(kit::WindowObject* item, kit::Event& event, int code);

// A message (printf style, cut to 81 characters) with YES and NO at a place in character
// cells: -1 for YES (its button, or Enter on either keyboard), 0 otherwise.
int QuestionDialog(int left, int top, const char* format, ...) __attribute__((format(printf, 3, 4)));

// A message (printf style, cut to 81 characters) with OK, titled " - ERROR - ".
void ErrorDialog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The string, size and direction of a text: edits `text` in place (at most
// kTextDialogCapacity characters, never a double quote, which would end the string early
// when the board is read back) and the current text size and direction settings, which
// keep what was chosen however the dialog is left. True when left with "OK".
inline constexpr std::size_t kTextDialogCapacity = 29;
bool TextDialog(std::string& text);

// The seven lines of the intro text.
extern const char* const kIntroText;
