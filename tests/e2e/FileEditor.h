// The editor as the file tests drive it: started in a directory of its own (past its intro
// when it shows one), with the File menu, the file window, the question and the error
// windows, and a look at the files of a directory.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/FileDialog.h"
#include "files/FileCalls.h"
#include "kit/Keys.h"
#include "kit/ListWindow.h"
#include "kit/Prompt.h"
#include "kit/TextField.h"
#include "tests/support/ProgramDriver.h"

namespace file_test {

namespace fs = std::filesystem;

inline const char* const kErrorTitle = " - ERROR - ";

// A message with its blanks taken out, since the error window wraps its lines there.
inline std::string WithoutBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

inline std::vector<std::string> Texts(const kit::ListWindow& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Item(i)->Text());
    return texts;
}

// The names in a directory, hidden ones too, in byte order.
inline std::vector<std::string> NamesIn(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The message of the error system's window in front, without its blanks; "" when none is
// in front.
inline std::string ErrorShown(DrivenSession& session)
{
    kit::Window* front = session.Front();
    if (!front || front->Title() != kErrorTitle) return "";
    auto fields = ObjectsOf<kit::TextField>(*front);
    if (fields.empty()) return "";
    std::string text;
    for (const std::string& line : fields.at(0)->Lines()) text += line;
    return WithoutBlanks(text);
}

// Replaces the calls that saves write, flush and close files with, for as long as it lives.
class ReplacedFileCalls {
public:
    explicit ReplacedFileCalls(const std::function<void(FileCalls&)>& replace) : saved_(SafeFileCalls())
    {
        replace(SafeFileCalls());
    }
    ~ReplacedFileCalls() { SafeFileCalls() = saved_; }
    ReplacedFileCalls(const ReplacedFileCalls&) = delete;
    ReplacedFileCalls& operator=(const ReplacedFileCalls&) = delete;

private:
    FileCalls saved_;
};

class Editor : public ProgramDriver {
public:
    explicit Editor(std::vector<std::string> arguments = {}, const std::function<void(const fs::path&)>& prepare = {})
        : ProgramDriver(std::move(arguments), prepare)
    {
        if (Front() && Front()->Title() == " - Veldrin V2.7 Intro - ") Key(kit::keys::kEnter);
    }

    ~Editor() override
    {
        if (!Finished()) QuitByDesktopWindow();
    }

    void File(const std::string& item) { ChooseMenu(" ~File ", item); }
    FileDialog* Dialog() { return dynamic_cast<FileDialog*>(Front()); }
    // Types a file name into the dialog's name field (which has the focus) and presses Enter.
    void Name(const std::string& name)
    {
        Type(name);
        Key(kit::keys::kEnter);
    }
    void Answer(bool yes) { ClickButton(yes ? "YES" : "NO"); }
    std::string Error() { return ErrorShown(*this); }
    // The one-line message of an error dialog in front ("Error openning file."), or "".
    std::string Message()
    {
        kit::Window* front = Front();
        if (!front || front->Title() != kErrorTitle) return "";
        auto prompts = ObjectsOf<kit::Prompt>(*front);
        return prompts.empty() ? "" : prompts.at(0)->Text();
    }
    fs::path Path(const std::string& name) const { return WorkingDirectory() / name; }
    // Presses a component command's function key (F2 is 2) over the board window.
    void ComponentKey(int number)
    {
        const kit::Rect title = BoardWindows().at(0)->TitleBar();
        Click((title.left + title.right) / 2, (title.top + title.bottom) / 2);
        Key(static_cast<std::uint16_t>(kit::keys::kF1 + (number - 1) * 0x100));
    }
};

}  // namespace file_test
