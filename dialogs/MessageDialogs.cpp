// The intro, question and error dialogs: a message and one or two buttons.
#include <cstdarg>
#include <cstdio>
#include <memory>

#include "dialogs/Dialogs.h"
#include "kit/Button.h"
#include "kit/Desktop.h"
#include "kit/ModalLoop.h"
#include "kit/Prompt.h"
#include "kit/Screen.h"
#include "kit/TextField.h"
#include "kit/Window.h"
#include "kit/WindowManager.h"

const char* const kIntroText =
    "Veldrin V2.7\n"
    "An editor for printed-circuit boards:\n"
    "lines, traces, pads, holes, text and\n"
    "components on eight layers.\n"
    "Copyright (c) 2026 Veldrin developers.\n"
    "All rights reserved.\n";

namespace {

// Messages are formatted into 81 characters; longer ones are cut.
constexpr std::size_t kMessageCapacity = 81;

std::string FormatMessage(const char* format, va_list arguments)
{
    char buffer[kMessageCapacity + 1];
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    return buffer;
}

// Shows the dialog and runs its loop; the window manager destroys it on the close event.
void RunDialog(std::unique_ptr<kit::Window> window, kit::Event& event)
{
    kit::Window* shown = kit::CurrentDesktop()->windows.Add(std::move(window));
    kit::RunModalLoop(*shown, event);
}

}  // namespace

int IntroDialog(kit::WindowObject*, kit::Event& event, int)
{
    const int columns = (kit::getmaxx() + 1) / kit::Painter::kCellWidth;
    const int rows = (kit::getmaxy() + 1) / kit::Painter::kCellHeight;
    auto window = std::make_unique<kit::Window>(columns / 2 - 21, rows / 2 - 5, 42, 10, kit::kModal | kit::kNoSize);
    window->AddBorder();
    window->SetTitle(" - Veldrin V2.7 Intro - ");
    window->Add(std::make_unique<kit::TextField>(0, 0, 39, 6, kIntroText, kit::kFieldReadOnly | kit::kFieldNotSelectable));
    window->Add(std::make_unique<kit::Button>(18, 6, 5, "OK", kit::OkPoster));
    RunDialog(std::move(window), event);
    return 0;
}

int QuestionDialog(int left, int top, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string message = FormatMessage(format, arguments);
    va_end(arguments);

    auto window = std::make_unique<kit::Window>(left, top, 42, 6, kit::kModal | kit::kNoSize);
    window->AddBorder();
    window->Add(std::make_unique<kit::Prompt>(2, 1, message));
    window->Add(std::make_unique<kit::Button>(18, 3, 6, "YES", kit::OkPoster));
    window->Add(std::make_unique<kit::Button>(8, 3, 5, "NO", kit::CancelPoster));
    kit::Event event;
    RunDialog(std::move(window), event);
    // Enter on the keypad answers YES like the main Enter: answering NO to "Save?" by
    // pressing Enter would throw the board away.
    const bool yes = event.type == kit::kCloseEvent &&
                     (event.rawCode == kit::keys::kEnter || event.rawCode == kit::keys::kKeypadEnter);
    return yes ? -1 : 0;
}

void ErrorDialog(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string message = FormatMessage(format, arguments);
    va_end(arguments);

    auto window = std::make_unique<kit::Window>(10, 10, 42, 8, kit::kModal | kit::kNoSize);
    window->AddBorder();
    window->SetTitle(" - ERROR - ");
    window->Add(std::make_unique<kit::Prompt>(2, 1, message));
    window->Add(std::make_unique<kit::Button>(18, 4, 5, "OK", kit::OkPoster));
    kit::Event event;
    RunDialog(std::move(window), event);
}
