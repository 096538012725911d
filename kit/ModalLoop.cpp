#include "kit/ModalLoop.h"

#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "kit/Window.h"
#include "kit/WindowManager.h"

namespace kit {

// --- The loops -----------------------------------------------------------------------------------

namespace {

bool IsEnter(const Event& event)
{
    return event.IsKey(keys::kEnter) || event.IsKey(keys::kKeypadEnter);
}

// The close event closes the loop's own dialog, also when another window has come to the
// front meanwhile (a dialog that is not modal lets the user click elsewhere).
int CloseDialog(Desktop& desktop, Window& dialog)
{
    desktop.windows.CloseTemporaries();
    if (desktop.windows.Holds(&dialog)) desktop.windows.Close(&dialog);
    return kCloseEvent;
}

// A loop that must end closes its dialog as the cancel button would: the hook sees the
// close event with the raw code of Esc.
int EndAsCancelled(Desktop& desktop, Window& dialog, Event& event, const ModalHook& hook)
{
    event = Event::OfType(kCloseEvent, keys::kEscape);
    if (hook) hook(event);
    CloseDialog(desktop, dialog);
    return desktop.loops.Exiting() ? kExitCode : 0;
}

}  // namespace

std::optional<Event> TakeEvent()
{
    Desktop& desktop = *CurrentDesktop();
    if (desktop.loops.Unwinding()) return std::nullopt;
    return desktop.events.Get();
}

int HandOn(Event& event)
{
    Desktop& desktop = *CurrentDesktop();
    const int answer = desktop.windows.Dispatch(event);
    if (answer == kExitCode) desktop.loops.Exit();
    return answer;
}

int RunModalLoop(Window& dialog, Event& event, const ModalHook& hook, bool enterCloses)
{
    Desktop& desktop = *CurrentDesktop();
    for (;;) {
        // A dialog taken off the screen some other way (its window menu's Close) ends too.
        std::optional<Event> taken;
        if (desktop.windows.Holds(&dialog)) taken = TakeEvent();
        if (!taken) return EndAsCancelled(desktop, dialog, event, hook);
        event = *taken;
        if (enterCloses && IsEnter(event)) event.type = kCloseEvent;
        if (event.type == kCloseEvent) dialog.CommitFocus();
        if (hook) hook(event);
        if (event.type == kCloseEvent) return CloseDialog(desktop, dialog);
        const Event kept = event;
        HandOn(event);
        event = kept;
    }
}

void RunMainLoop()
{
    Desktop& desktop = *CurrentDesktop();
    for (;;) {
        if (const std::function<void()> action = desktop.loops.TakeAction()) action();
        if (desktop.loops.Exiting()) return;
        if (std::optional<Event> event = TakeEvent()) HandOn(*event);
    }
}

namespace {

int PostClose(std::uint16_t rawCode)
{
    CurrentDesktop()->events.Put(Event::OfType(kCloseEvent, rawCode));
    return 0;
}

}  // namespace

int OkPoster(WindowObject*, Event&, int)
{
    return PostClose(keys::kEnter);
}

int CancelPoster(WindowObject*, Event&, int)
{
    return PostClose(keys::kEscape);
}

}  // namespace kit
