/*
 * The one modal loop every dialog runs, and the OK and cancel button functions, which end that
 * loop by queuing a close event that the loop then takes and stops on.
 */
#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "kit/WindowManager.h"

#include "app/Dialogs.h"

int RunModalDialog(kit::Event& event, bool enterCloses)
{
    kit::Desktop* desktop = kit::CurrentDesktop();
    int answer = 0;
    do {
        event = desktop->events.Get();
        // The event is changed before dispatch, so the window manager sees the close event and the
        // loop condition below stops on it.
        if (enterCloses && (event.IsKey(kit::keys::kEnter) || event.IsKey(kit::keys::kKeypadEnter))) {
            event.type = kit::kCloseEvent;
        }
        answer = desktop->windows.Dispatch(event);
    } while (answer != kit::kExitCode && event.type != kit::kCloseEvent);
    return answer;
}

namespace {

int PostClose(kit::Event& event, std::uint16_t rawCode)
{
    event.type = kit::kCloseEvent;
    event.rawCode = rawCode;
    kit::CurrentDesktop()->events.Put(event);
    return 0;
}

}  // namespace

int OkPoster(kit::WindowObject*, kit::Event& event, int)
{
    return PostClose(event, kit::keys::kEnter);
}

int CancelPoster(kit::WindowObject*, kit::Event& event, int)
{
    return PostClose(event, kit::keys::kEscape);
}
