#include "dialogs/SetupDialogs.h"

#include <cstdint>
#include <memory>
#include <string>

#include "kit/Button.h"
#include "kit/Desktop.h"
#include "kit/IntegerField.h"
#include "kit/ModalLoop.h"
#include "kit/Prompt.h"
#include "kit/Screen.h"
#include "kit/StringField.h"
#include "kit/Window.h"
#include "kit/WindowManager.h"
#include "settings/Settings.h"

namespace {

// Every setup dialog is 40 columns wide, centred on the screen in character cells.
std::unique_ptr<kit::Window> SetupWindow(const char* title, int height)
{
    const int centreColumn = (kit::getmaxx() + 1) / kit::Painter::kCellWidth / 2;
    const int centreRow = (kit::getmaxy() + 1) / kit::Painter::kCellHeight / 2;
    auto window = std::make_unique<kit::Window>(centreColumn - 20, centreRow - 4, 40, height, kit::kModal | kit::kNoSize);
    window->AddBorder();
    window->SetTitle(title);
    return window;
}

void AddButtons(kit::Window& window, int line)
{
    window.Add(std::make_unique<kit::Button>(10, line, 5, "OK", kit::OkPoster));
    window.Add(std::make_unique<kit::Button>(20, line, 9, "CANCEL", kit::CancelPoster));
}

void AddNumber(kit::Window& window, int promptColumn, int fieldColumn, int line, const char* prompt,
               std::int16_t* value, const char* range)
{
    window.Add(std::make_unique<kit::Prompt>(promptColumn, line, prompt));
    window.Add(std::make_unique<kit::IntegerField>(fieldColumn, line, 5, value, range, kit::kFieldBorder));
}

// OK closes with the raw code of Enter. The keypad's Enter counts as OK as well: it closes
// the dialog like the main Enter, and closing on it without storing would drop the
// user's values without a word.
bool IsOk(const kit::Event& event)
{
    return event.type == kit::kCloseEvent &&
           (event.rawCode == kit::keys::kEnter || event.rawCode == kit::keys::kKeypadEnter);
}

// Shows the dialog and runs its loop; `store` copies the edited values into the settings
// when the dialog closes with OK.
template <class Store>
int RunSetup(std::unique_ptr<kit::Window> window, kit::Event& event, Store store)
{
    kit::Window* shown = kit::CurrentDesktop()->windows.Add(std::move(window));
    return kit::RunModalLoop(*shown, event, [&](kit::Event& e) {
        if (IsOk(e)) store();
    });
}

}  // namespace

int PinSetupDialog(kit::WindowObject*, kit::Event& event, int)
{
    std::int16_t outer = settings.pinOuterDiameter;
    std::int16_t inner = settings.pinInnerDiameter;
    auto window = SetupWindow("Set Pin Diameters", 10);
    AddNumber(*window, 2, 20, 1, "Outer Diameter...", &outer, "0...250");
    AddNumber(*window, 2, 20, 3, "Inner Diameter...", &inner, "0...250");
    AddButtons(*window, 5);
    return RunSetup(std::move(window), event, [&] {
        settings.pinOuterDiameter = outer;
        settings.pinInnerDiameter = inner;
    });
}

int TraceSetupDialog(kit::WindowObject*, kit::Event& event, int)
{
    std::int16_t width = settings.traceWidth;
    auto window = SetupWindow("Set Trace Width", 8);
    AddNumber(*window, 5, 28, 1, "Trace Width...", &width, "0...250");
    AddButtons(*window, 3);
    return RunSetup(std::move(window), event, [&] { settings.traceWidth = width; });
}

int GridSetupDialog(kit::WindowObject*, kit::Event& event, int)
{
    std::int16_t grid = settings.grid;
    std::int16_t snap = settings.snap;
    auto window = SetupWindow("Set Grid & Snap", 10);
    AddNumber(*window, 5, 20, 1, "Grid...", &grid, "1...250");
    AddNumber(*window, 5, 20, 3, "Snap...", &snap, "1...250");
    AddButtons(*window, 5);
    return RunSetup(std::move(window), event, [&] {
        settings.grid = grid;
        settings.snap = snap;
    });
}

// The fields hold the host's full paths; a long one scrolls within its 20 cells.
int DirectorySetupDialog(kit::WindowObject*, kit::Event& event, int)
{
    std::string pcb = settings.pcbDirectory.substr(0, Settings::kDirectoryCapacity);
    std::string component = settings.componentDirectory.substr(0, Settings::kDirectoryCapacity);
    auto window = SetupWindow(" Directory Setup", 10);
    window->Add(std::make_unique<kit::Prompt>(3, 1, "PCB Files..."));
    window->Add(std::make_unique<kit::StringField>(15, 1, 20, &pcb, Settings::kDirectoryCapacity, kit::kFieldBorder));
    window->Add(std::make_unique<kit::Prompt>(3, 3, "Comp Files..."));
    window->Add(
        std::make_unique<kit::StringField>(15, 3, 20, &component, Settings::kDirectoryCapacity, kit::kFieldBorder));
    AddButtons(*window, 5);
    return RunSetup(std::move(window), event, [&] {
        settings.pcbDirectory = pcb;
        settings.componentDirectory = component;
    });
}
