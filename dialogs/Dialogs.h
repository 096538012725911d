// The dialogs the whole program shares. Each runs the kit's modal loop (kit/ModalLoop.h);
// dialog windows are placed in character cells, and the window manager destroys each one
// when its close event arrives.
#pragma once

#include <cstddef>
#include <string>

#include "kit/Event.h"
#include "kit/WindowObject.h"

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
