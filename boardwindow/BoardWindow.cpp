#include "boardwindow/BoardWindow.h"

#include <memory>

#include "boardwindow/LayerMenu.h"
#include "boardwindow/Redraw.h"
#include "boardwindow/ViewNavigation.h"
#include "boardwindow/ViewZoom.h"
#include "kit/MenuItem.h"
#include "view/CommandRunner.h"

namespace {

// The window menu's items: each runs its operation on the current view through the
// command runner, so an item chosen while a command waits ends that command first.
template <void (*Operation)(BoardView&)>
int ViewItem(kit::WindowObject*, kit::Event&, int)
{
    RunCommand([] { Operation(*CurrentView); });
    return 0;
}

void RedrawView(BoardView& view)
{
    Redraw(&view);
}

std::vector<kit::MenuEntry> WindowMenu()
{
    return {
        {"~Layer", ViewItem<LayerMenu>},
        {"~Redraw", ViewItem<RedrawView>},
        {"Zoom ~In", ViewItem<ZoomIn>},
        {"Zoom ~Out", ViewItem<ZoomOut>},
        {"~Center", ViewItem<CenterView>},
        kit::MenuEntry::Separator(),
        {"~Close", nullptr, 0, kit::kCloseItem},
    };
}

}  // namespace

BoardWindow::BoardWindow() : kit::Window(7, 7, 40, 20, kit::kNoFlags)
{
    AddBorder();
    AddMaximizeButton();
    AddMinimizeButton();
    AddSystemButton(WindowMenu());
    SetTitle(kBoardWindowTitle);
    view_ = Add(std::make_unique<BoardWindowView>());
}

void BoardWindow::Closed()
{
    ViewClosed(view_);
}

// The arrows and Home move the current view while a board window has the keyboard; every
// other key goes on to the window and then to the program's own keys.
int BoardWindow::HandleEvent(kit::Event& event)
{
    if (event.type == kit::kKeyboardEvent && CurrentView && NavigationKey(*CurrentView, event.rawCode)) {
        return kit::kKeyboardEvent;
    }
    return kit::Window::HandleEvent(event);
}
