// The text dialog: the string, size and direction of a board text.
#include <memory>

#include "dialogs/Dialogs.h"
#include "settings/Settings.h"
#include "kit/Button.h"
#include "kit/Desktop.h"
#include "kit/IntegerField.h"
#include "kit/ModalLoop.h"
#include "kit/PopupList.h"
#include "kit/Prompt.h"
#include "kit/StringField.h"
#include "kit/Window.h"
#include "kit/WindowManager.h"

namespace {

// The string field of a board text never takes a double quote: the board file ends a
// string at the first one, so the rest of the file would be read wrongly.
class BoardTextField : public kit::StringField {
public:
    using StringField::StringField;

protected:
    bool Accepts(char c) const override { return c != '"'; }
};

// Strings reach the dialog from the board, which may hold longer ones or a double quote.
void CleanForEditing(std::string& text)
{
    std::erase(text, '"');
    if (text.size() > kTextDialogCapacity) text.resize(kTextDialogCapacity);
}

}  // namespace

bool TextDialog(std::string& text)
{
    CleanForEditing(text);
    std::int16_t size = settings.textSize;

    // The dialog owns its window so that it can read the direction after the close.
    auto window = std::make_unique<kit::Window>(10, 10, 60, 13, kit::kModal | kit::kNoSize | kit::kNoDestroy);
    window->AddBorder();
    window->SetTitle("Text");
    window->Add(std::make_unique<kit::Prompt>(2, 1, "Text String..."));
    window->Add(std::make_unique<kit::Prompt>(2, 3, "Text Size..."));
    window->Add(std::make_unique<BoardTextField>(17, 1, 20, &text, kTextDialogCapacity, kit::kFieldBorder));
    window->Add(std::make_unique<kit::IntegerField>(17, 3, 5, &size, "0...1000", kit::kFieldBorder));
    auto* directions = window->Add(std::make_unique<kit::PopupList>(
        40, 1, 12, std::vector<std::string>{"   0 deg ", "  90 deg ", " 180 deg ", " 270 deg "}, kit::kFieldBorder));
    if (settings.textDirection >= 0 && settings.textDirection < directions->Count()) {
        directions->SetMarked(settings.textDirection, true);
    }
    window->Add(std::make_unique<kit::Button>(10, 7, 9, "OK", kit::OkPoster));
    window->Add(std::make_unique<kit::Button>(20, 7, 9, "Cancel", kit::CancelPoster));
    kit::CurrentDesktop()->windows.Add(window.get());

    // Enter stays with the fields here: only the buttons close this dialog.
    kit::Event event;
    kit::RunModalLoop(*window, event, {}, false);

    // The chosen size and direction stay current however the dialog was left.
    if (const int marked = directions->HighestMarked(); marked >= 0) settings.textDirection = static_cast<std::int16_t>(marked);
    settings.textSize = size;
    return event.type == kit::kCloseEvent && event.rawCode == kit::keys::kEnter;
}
