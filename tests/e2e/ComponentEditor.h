// The editor as the component tests drive it: started on a small board, with the keys of
// the component commands, the file and text windows they open, board file texts written
// the way the editor writes them, and a look at what the board view shows (ViewPicture.h).
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/FileDialog.h"
#include "kit/Keys.h"
#include "kit/Prompt.h"
#include "kit/StringField.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/ViewPicture.h"

namespace component_test {

namespace fs = std::filesystem;

// --- Board file texts, as the editor writes them ---------------------------------------------

// Lines end in CR LF on disk.
inline std::string OnDisk(std::string text)
{
    std::string written;
    for (const char c : text) {
        if (c == '\n') written += '\r';
        written += c;
    }
    return written;
}

inline std::string Vector(int layer, int x1, int y1, int x2, int y2)
{
    return "vector {\n LEVEL " + std::to_string(layer) + "\nposition " + std::to_string(x1) + " " +
           std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2) + "\n}\n";
}

inline std::string Pin(int layer, int x, int y, int outer, int second, int inner)
{
    return "pin {\n LEVEL " + std::to_string(layer) + "\nposition " + std::to_string(x) + " " + std::to_string(y) +
           " " + std::to_string(outer) + " " + std::to_string(second) + " " + std::to_string(inner) + "\n}\n";
}

inline std::string Text(int layer, int x, int y, int size, int direction, const std::string& text)
{
    return "text {\n LEVEL " + std::to_string(layer) + "\nposition " + std::to_string(x) + " " + std::to_string(y) +
           "\n" + std::to_string(size) + " " + std::to_string(direction) + " \"" + text + "\"\n}\n";
}

inline std::string Complex(int layer, int x, int y, const std::string& members)
{
    return "complex {\n LEVEL " + std::to_string(layer) + "\nposition " + std::to_string(x) + " " +
           std::to_string(y) + "\n" + members + "}\n";
}

// A whole board file: the blocks, front first, and the end line.
inline std::string BoardFile(const std::string& blocks)
{
    return blocks + "QUIT\n";
}

// What a save of the Board would write now, with CR LF.
inline std::string BoardText()
{
    MemorySink sink;
    if (Board) WriteBoard(sink, *Board);
    return std::string(sink.Text());
}

// --- The editor ----------------------------------------------------------------------------------

using Files = std::map<std::string, std::string>;

class ComponentEditor : public ProgramDriver {
public:
    // Started on `board` (as "BOARD.PCB") when it is given, with further files beside it.
    explicit ComponentEditor(const std::string& board = "", const Files& files = {})
        : ProgramDriver(board.empty() ? std::vector<std::string>{} : std::vector<std::string>{"BOARD.PCB"},
                        [&](const fs::path& directory) {
                            if (!board.empty()) Write(directory / "BOARD.PCB", board);
                            for (const auto& [name, text] : files) Write(directory / name, text);
                        })
    {
        if (Front() && Front()->Title() == " - Veldrin V2.7 Intro - ") Key(kit::keys::kEnter);
    }

    ~ComponentEditor() override
    {
        if (!Finished()) QuitByDesktopWindow();
    }

    // The component keys: F2 to F8.
    void Function(int number) { Key(static_cast<std::uint16_t>(kit::keys::kF1 + (number - 1) * 0x100)); }

    // --- The file window ---
    FileDialog* Dialog() { return dynamic_cast<FileDialog*>(Front()); }
    // Picks a listed file and confirms it with the mouse.
    void PickFile(const std::string& name)
    {
        if (!Dialog()) throw std::logic_error("no file window to pick " + name + " in");
        ClickEntry(Dialog()->FileList(), name);
        ClickButton("~OK");
    }
    // Types a name into the file window and confirms it with Enter.
    void NameFile(const std::string& name)
    {
        Type(name);
        Key(kit::keys::kEnter);
    }

    // --- The text window ---
    kit::Window* TextWindow() { return Front() && Front()->Title() == "Text" ? Front() : nullptr; }
    std::string TextInWindow() { return ObjectsOf<kit::StringField>(*TextWindow()).at(0)->Text(); }
    // Replaces the string of the text window with `text`.
    void Retype(const std::string& text)
    {
        Key(kit::keys::kEnd);
        const std::size_t length = TextInWindow().size();
        for (std::size_t i = 0; i < length; ++i) Key(kit::keys::kBackspace);
        Type(text);
    }

    // --- Messages ---
    std::string Message()
    {
        kit::Window* front = Front();
        if (!front) return "";
        const auto prompts = ObjectsOf<kit::Prompt>(*front);
        return prompts.empty() ? "" : prompts.at(0)->Text();
    }

    // The mouse moved on over the view, with no button down. A command's last wait for the
    // buttons to be let go ends with it.
    void MoveOn() { MoveTo(2000, 2000); }

    // --- The board, saved as the user saves it ---
    std::string SaveBoard()
    {
        MoveOn();
        ChooseMenu(" ~File ", "~Save PCB");
        NameFile("OUT.PCB");
        return ReadFile("OUT.PCB");
    }

    // --- The board view ---
    BoardWindow& Window() { return *BoardWindows().at(0); }
    ViewPicture Picture() { return PictureOfView(Screen(), Window()); }
    // How many pixels of the view differ from what the window menu's Redraw then shows.
    int DifferencesFromRedraw()
    {
        MoveOn();
        const ViewPicture before = Picture();
        ChooseWindowMenu(Window(), "~Redraw");
        return before.DifferencesFrom(Picture());
    }

private:
    static void Write(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
};

}  // namespace component_test
