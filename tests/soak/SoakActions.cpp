#include "tests/soak/SoakActions.h"

#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "boardwindow/BoardWindow.h"
#include "dialogs/FileDialog.h"
#include "kit/Button.h"
#include "view/CommandRunner.h"
#include "kit/Keys.h"
#include "kit/Menu.h"
#include "kit/MenuItem.h"
#include "kit/Screen.h"
#include "tests/soak/SoakFiles.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The keys a user presses while editing, besides letters.
const std::uint16_t kKeys[] = {
    kit::keys::kEnter, kit::keys::kEscape,   kit::keys::kTab,    kit::keys::kShiftTab,
    kit::keys::kUp,    kit::keys::kDown,     kit::keys::kLeft,   kit::keys::kRight,
    kit::keys::kHome,  kit::keys::kEnd,      kit::keys::kDelete, kit::keys::kBackspace,
    kit::keys::kPageUp, kit::keys::kPageDown,
};

const char* const kMenus[] = {" ~File ", " ~Draw ", " ~Edit ", " ~Window ", " ~Setup ", " ~Help "};

bool IsModalDialog(kit::Window* window)
{
    return window && window->HasFlag(kit::kModal);
}

}  // namespace

// The driver refuses a choice it cannot make (a menu that did not open because a window
// covers the button, say); the click was made all the same, which is what a user does.
std::string SoakUser::Step()
{
    try {
        return RandomStep();
    } catch (const std::logic_error& refused) {
        return std::string("(") + refused.what() + ")";
    }
}

std::string SoakUser::RandomStep()
{
    kit::Window* front = program_.Front();
    if (dynamic_cast<FileDialog*>(front)) return AnswerFileWindow();
    if (IsModalDialog(front) && !OneIn(4)) return AnswerDialog();
    switch (Below(10)) {
    case 0:
    case 1:
        return ChooseMenuItem();
    case 2:
    case 3:
    case 4:
        return UseBoardPoints();
    case 5:
        return UseWindow();
    case 6:
    case 7:
        return PressKey();
    case 8:
        return ClickAnywhere();
    default:
        if (OneIn(30)) {
            program_.CloseHostWindow();
            return "close the desktop window";
        }
        return PressKey();
    }
}

// The file window is answered without its lists, so the soak never leaves its own
// directory: a name and Enter, or Esc. The names are the soak's own board and component,
// and links and files that are no regular files (SoakFiles.h).
std::string SoakUser::AnswerFileWindow()
{
    if (OneIn(2)) {
        program_.Key(kit::keys::kEscape);
        return "cancel the file window";
    }
    const std::vector<std::string>& names = SoakFiles::Names();
    const std::string name = OneIn(2) ? names[Below(2)] : names[Below(static_cast<int>(names.size()))];
    program_.Type(name);
    program_.Key(kit::keys::kEnter);
    return "file window: " + name;
}

std::string SoakUser::AnswerDialog()
{
    kit::Window* dialog = program_.Front();
    const std::vector<kit::Button*> buttons = ObjectsOf<kit::Button>(*dialog);
    switch (Below(4)) {
    case 0:
        if (!buttons.empty()) {
            const kit::Button& button = *buttons[Below(static_cast<int>(buttons.size()))];
            const std::string label = button.Text();  // the button goes with its dialog
            program_.ClickOn(button);
            return "click " + label;
        }
        [[fallthrough]];
    case 1:
        program_.Key(kit::keys::kEnter);
        return "Enter in a dialog";
    case 2:
        program_.Type(std::to_string(Below(300)));
        return "type a number";
    default:
        program_.Key(kKeys[Below(std::size(kKeys))]);
        return "a key in a dialog";
    }
}

std::string SoakUser::ChooseMenuItem()
{
    const std::string menu = kMenus[Below(std::size(kMenus))];
    const kit::Point at = program_.WhereMenuIs(menu);
    program_.Click(at.x, at.y);
    auto* popup = dynamic_cast<kit::PopupMenu*>(program_.Front());
    if (!popup) return "open " + menu;
    std::vector<kit::MenuItem*> items;
    for (kit::MenuItem* item : popup->Items()) {
        // Quit ends the session; it comes in through the desktop window's close instead.
        if (!item->Text().empty() && item->Text() != "~Quit") items.push_back(item);
    }
    if (items.empty() || OneIn(10)) {
        program_.Key(kit::keys::kEscape);
        return "open and leave " + menu;
    }
    kit::MenuItem& item = *items[Below(static_cast<int>(items.size()))];
    const std::string text = item.Text();
    program_.ClickOn(item);
    return menu + "> " + text;
}

// Clicks and drags inside the current view, mostly with the left button. Every point is
// chosen before the first event: an event may close the view's window and free the view.
std::string SoakUser::UseBoardPoints()
{
    const BoardView* view = program_.View();
    if (!view) return ClickAnywhere();
    auto point = [&] {
        return std::pair{view->originX + Below(view->extentX + 1), view->originY + Below(view->extentY + 1)};
    };
    const auto [x, y] = point();
    const auto [overX, overY] = point();
    const auto [toX, toY] = point();
    view = nullptr;
    const std::uint16_t buttons[] = {kit::kLeftButton, kit::kLeftButton, kit::kLeftButton, kit::kRightButton,
                                     kit::kMiddleButton};
    const std::uint16_t button = buttons[Below(std::size(buttons))];
    if (OneIn(3)) {
        program_.PressAt(x, y, button);
        program_.MoveTo(overX, overY);
        program_.ReleaseAt(toX, toY, button);
        return "drag on the board";
    }
    program_.MoveTo(x, y);
    program_.ClickAt(x, y, button);
    return "click on the board at " + std::to_string(x) + "," + std::to_string(y);
}

std::string SoakUser::UseWindow()
{
    const std::vector<BoardWindow*> windows = program_.BoardWindows();
    if (windows.empty() || OneIn(5)) {
        program_.ChooseMenu(" ~Window ", "~Create");
        return "create a board window";
    }
    BoardWindow& window = *windows[Below(static_cast<int>(windows.size()))];
    const char* const items[] = {"~Layer", "~Redraw", "Zoom ~In", "Zoom ~Out", "~Center", "~Close"};
    if (OneIn(3)) {
        const kit::Rect title = window.TitleBar();
        const int dx = Below(kScreenWidth) - (title.left + title.right) / 2;
        const int dy = Below(kScreenHeight) - (title.top + title.bottom) / 2;
        program_.DragWindow(window, dx, dy);
        return "drag a window's title bar";
    }
    const std::string item = items[Below(std::size(items))];
    program_.ChooseWindowMenu(window, item);
    return "window menu > " + item;
}

std::string SoakUser::PressKey()
{
    switch (Below(5)) {
    case 0:
        program_.AltKey(static_cast<char>('a' + Below(26)));
        return "an Alt key";
    case 1: {
        const int function = 2 + Below(7);
        program_.Key(static_cast<std::uint16_t>(kit::keys::kF1 + ((function - 1) << 8)));
        return "F" + std::to_string(function);
    }
    case 2:
        program_.Type(std::string(1, static_cast<char>('a' + Below(26))));
        return "a letter";
    case 3:
        return PressHistoryKey();
    default:
        program_.Key(kKeys[Below(std::size(kKeys))]);
        return "a key";
    }
}

// Undo more often than redo, as users do.
std::string SoakUser::PressHistoryKey()
{
    switch (Below(4)) {
    case 0:
        program_.Key(kit::keys::Control('y'), kit::kControl);
        return "Ctrl+Y";
    case 1:
        program_.Key(kit::keys::Control('z'), kit::kControl | kit::kLeftShift);
        return "Ctrl+Shift+Z";
    default:
        program_.Key(kit::keys::Control('z'), kit::kControl);
        return "Ctrl+Z";
    }
}

// A click anywhere on the screen, or the wheel turned there.
std::string SoakUser::ClickAnywhere()
{
    const int x = Below(kScreenWidth);
    const int y = Below(kScreenHeight);
    program_.MoveMouse(x, y);
    if (OneIn(3)) {
        const int notches = OneIn(2) ? 1 + Below(3) : -1 - Below(3);
        program_.Wheel(x, y, notches);
        return "turn the wheel " + std::to_string(notches) + " at " + std::to_string(x) + "," + std::to_string(y);
    }
    program_.Click(x, y, OneIn(4) ? kit::kRightButton : kit::kLeftButton);
    return "click the screen at " + std::to_string(x) + "," + std::to_string(y);
}

void SoakUser::CloseDialogs()
{
    for (int tries = 0; tries < 20 && !program_.Finished(); ++tries) {
        kit::Window* front = program_.Front();
        if (dynamic_cast<kit::PopupMenu*>(front)) {
            program_.Key(kit::keys::kEscape);
        } else if (dynamic_cast<FileDialog*>(front)) {
            program_.Key(kit::keys::kEscape);
        } else if (IsModalDialog(front)) {
            const std::vector<kit::Button*> buttons = ObjectsOf<kit::Button>(*front);
            if (buttons.empty()) {
                program_.Key(kit::keys::kEnter);
            } else {
                program_.ClickOn(*buttons.back());
            }
        } else {
            return;
        }
    }
}

namespace {

// The directories SaveAs made: typing into the file window's directory field can name one
// anywhere beside the working directory, which the program's driver does not take away.
std::vector<std::filesystem::path>& DirectoriesMade()
{
    static std::vector<std::filesystem::path> made;
    return made;
}

// Makes the directory, noting the outermost of those it had to make.
void MakeDirectory(const std::filesystem::path& directory)
{
    std::filesystem::path outermost;
    for (std::filesystem::path missing = directory; !missing.empty() && !std::filesystem::exists(missing);
         missing = missing.parent_path()) {
        outermost = missing;
        if (missing == missing.parent_path()) break;
    }
    std::filesystem::create_directories(directory);
    if (!outermost.empty()) DirectoriesMade().push_back(outermost);
}

}  // namespace

void RemoveDirectoriesMadeForSaving()
{
    std::error_code ignored;
    for (const std::filesystem::path& directory : DirectoriesMade()) std::filesystem::remove_all(directory, ignored);
    DirectoriesMade().clear();
}

// By the keyboard: windows may have been dragged over the menu bar. The board directory
// may have been changed on the way, to one that does not exist.
std::string SoakUser::SaveAs(const std::string& name, std::string& why)
{
    CloseDialogs();
    if (program_.Finished()) {
        why = "the program ended";
        return {};
    }
    try {
        program_.AltKey('f');
        program_.ChooseItem("~Save PCB");
    } catch (const std::logic_error& refused) {
        std::string windows;
        for (kit::Window* window : program_.Windows()) windows += " \"" + window->Title() + "\"";
        why = std::string("the File menu did not work: ") + refused.what() + "; windows, front first:" + windows +
              (CommandRunning() ? "; a command runs" : "");
        return {};
    }
    auto* dialog = dynamic_cast<FileDialog*>(program_.Front());
    if (!dialog) {
        why = "Save PCB opened no file window";
        return {};
    }
    const std::filesystem::path directory = dialog->Directory();
    MakeDirectory(directory);
    program_.Type(name);
    program_.Key(kit::keys::kEnter);
    const std::filesystem::path saved = directory / name;
    if (!std::filesystem::exists(saved)) {
        why = "the board was not saved";
        return {};
    }
    return saved.string();
}
