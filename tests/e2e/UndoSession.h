// The editor as the undo tests drive it: the board editor of the Edit menu's tests (snap
// 50, trace width 30) with the history's keys, the component keys, the file and text
// windows, and a check that every board window shows the board as a fresh redraw does.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/Desktop.h"
#include "kit/Keys.h"
#include "kit/WindowManager.h"
#include "kit/StringField.h"
#include "tests/e2e/EditSession.h"
#include "tests/support/ViewPicture.h"

namespace undo_test {

using namespace edit_test;

inline std::string Pin(int layer, Point at, int outer, int second, int inner)
{
    return Record("pin", layer, "position " + Numbers({at.x, at.y, outer, second, inner}) + "\n");
}

using Files = std::map<std::string, std::string>;

class UndoSession : public EditSession {
public:
    // Started on `board` (in the form of BoardFile()), with `files` beside it; `more` then
    // does what else the directory needs before the start.
    explicit UndoSession(const std::string& board = BoardFile(), const Files& files = {},
                         const std::function<void(const std::filesystem::path&)>& more = {})
        : EditSession(board, [&files, &more](const std::filesystem::path& directory) {
              for (const auto& [name, text] : files) std::ofstream(directory / name, std::ios::binary) << text;
              if (more) more(directory);
          })
    {
    }

    void Undo() { Key(kit::keys::Control('z'), kit::kControl); }
    void Redo() { Key(kit::keys::Control('y'), kit::kControl); }
    void RedoWithShift() { Key(kit::keys::Control('z'), kit::kControl | kit::kLeftShift); }

    void Draw(const std::string& item) { ChooseMenu(" ~Draw ", item); }
    void File(const std::string& item) { ChooseMenu(" ~File ", item); }
    // A component command's key: F2 is 2.
    void Function(int number) { Key(static_cast<std::uint16_t>(kit::keys::kF1 + (number - 1) * 0x100)); }

    // Types a name into the file window, which has the focus, and confirms it.
    void NameFile(const std::string& name)
    {
        Type(name);
        Key(kit::keys::kEnter);
    }
    // Types the string into the text window and takes it with OK.
    void AnswerText(const std::string& text)
    {
        Type(text);
        ClickButton("OK");
    }
    // Replaces the string of the text window and takes it with OK.
    void RetypeText(const std::string& text)
    {
        Key(kit::keys::kEnd);
        const std::size_t length = ObjectsOf<kit::StringField>(*Front()).at(0)->Text().size();
        for (std::size_t i = 0; i < length; ++i) Key(kit::keys::kBackspace);
        AnswerText(text);
    }

    // The mouse moved on over the view with no button down: a command's last wait for the
    // buttons to be let go ends with it.
    void MoveOn() { MoveTo(3000, 300); }

    // How many pixels of each board window's view differ from what a fresh repaint of the
    // whole screen then shows, front window first. Nothing the user could do would show a
    // window behind another without drawing it again first (bringing it to the front
    // repaints it), so the repaint is asked of the window system directly, while the
    // program waits for input.
    std::vector<int> DifferencesFromRedraw()
    {
        MoveOn();
        std::vector<::ViewPicture> before;
        for (BoardWindow* window : BoardWindows()) before.push_back(PictureOfView(Screen(), *window));
        kit::WindowManager& windows = kit::CurrentDesktop()->windows;
        windows.Repaint(windows.Display().Bounds());
        std::vector<int> differences;
        for (BoardWindow* window : BoardWindows()) {
            differences.push_back(before.at(differences.size()).DifferencesFrom(PictureOfView(Screen(), *window)));
        }
        return differences;
    }
};

}  // namespace undo_test
