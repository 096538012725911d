// The program's event loops. Every loop takes events from the one event manager and hands
// them to the one window manager; loops nest (a dialog opened from a menu item, a point
// asked for by a command, a message shown from inside a dialog), and only the innermost
// one runs at a time.
//
// Ending loops from the inside out: a request to unwind (the desktop window's close, or a
// menu item chosen while a command waits) makes every nested loop end as if cancelled,
// without taking any more input: a modal loop closes its window as its cancel button
// would, and the point entry reports a cancel. When control is back in the main loop, the
// action given with the request runs there. The exit answer of the window manager ends
// every loop the same way, so no nested loop can swallow it.
#pragma once

#include <functional>
#include <optional>

#include "kit/Event.h"
#include "kit/LoopControl.h"
#include "kit/WindowObject.h"

namespace kit {

class Window;

// The two steps of every loop, which keep the rules of ending in one place. TakeEvent gives
// the next event, waiting for one, or none when the loops must end; HandOn gives an event
// to the window manager and returns its answer, marking the exit when that is the answer.
std::optional<Event> TakeEvent();
int HandOn(Event& event);

// Dialog-specific work on each event, before the window manager gets it.
using ModalHook = std::function<void(Event&)>;

// The loop of a modal window that has been added to the window manager. It takes events
// into `event` and hands them on until the window manager answers with the exit code or
// the event is the close event (type kCloseEvent), which closes the dialog. With
// `enterCloses`, Enter on either keyboard becomes the close event (keeping its raw code),
// so Enter anywhere in the dialog acts as its OK. Before the hook sees a close event, the
// field with the focus takes what was typed into it (a number field runs its range test).
//
// The loop tests the event as it took it, whatever the handlers did with the record they
// were handed, and leaves that event in `event`. Returns the window manager's last answer.
int RunModalLoop(Window& dialog, Event& event, const ModalHook& hook = {}, bool enterCloses = true);

// The main loop: every event to the window manager until the exit answer; pending
// actions of unwind requests run here, between events.
void RunMainLoop();

// Button functions that close a dialog: each puts a close event at the front of the
// queue, the OK poster with the raw code of Enter, the cancel poster with that of Esc.
// The button's own event record is left as it was.
int OkPoster(WindowObject* button, Event& event, int code);
int CancelPoster(WindowObject* button, Event& event, int code);

}  // namespace kit
