// The editor as the component tests drive it: started on a small board, with the keys of
// the component commands, the file and text windows they open, board file texts written
// the way the editor writes them, and a look at what the board view shows.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/FileDialog.h"
#include "kit/Keys.h"
#include "kit/Painter.h"
#include "kit/Prompt.h"
#include "kit/StringField.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "settings/Settings.h"
#include "tests/support/ProgramDriver.h"
#include "view/Mapping.h"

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

// --- What the board view shows -----------------------------------------------------------------

// The pixels of the current view below its status line that its window shows on the
// screen; grid dots and pixels covered by other windows are left out (kLeftOut). Drawing
// and erasing objects over grid dots changes them until the next redraw, as everywhere in
// the editor, so they are not compared.
struct ViewPicture {
    static constexpr int kLeftOut = -1;
    kit::Rect region;
    std::vector<int> pixels;

    // How many pixels that both pictures show differ.
    int DifferencesFrom(const ViewPicture& other) const
    {
        if (region != other.region) return -1;
        int differences = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (pixels[i] != kLeftOut && other.pixels[i] != kLeftOut && pixels[i] != other.pixels[i]) ++differences;
        }
        return differences;
    }
};

inline std::vector<kit::Point> GridDots(const BoardView& view)
{
    std::vector<kit::Point> dots;
    const int grid = std::max<int>(settings.grid, 1);
    const int x1 = view.originX + view.extentX;
    const int y1 = view.originY + view.extentY;
    for (int gx = view.originX / grid * grid + grid; gx < x1; gx += grid) {
        for (int gy = view.originY / grid * grid + grid; gy < y1; gy += grid) {
            dots.push_back(MapToScreen(view, static_cast<std::int16_t>(gx), static_cast<std::int16_t>(gy)));
        }
    }
    return dots;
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
    ViewPicture Picture()
    {
        BoardView& view = *View();
        const kit::Screen& screen = Screen();
        const std::uint16_t owner = Window().Id();
        ViewPicture picture;
        picture.region = view.ViewRegion();
        picture.region.top += kit::Painter::kCellHeight + 2;  // below the status line
        const kit::Rect& r = picture.region;
        const int width = r.right - r.left + 1;
        for (int y = r.top; y <= r.bottom; ++y) {
            for (int x = r.left; x <= r.right; ++x) {
                picture.pixels.push_back(screen.Owner(x, y) == owner ? screen.Get(x, y) : ViewPicture::kLeftOut);
            }
        }
        for (const kit::Point dot : GridDots(view)) {
            if (r.Contains(dot)) picture.pixels[(dot.y - r.top) * width + (dot.x - r.left)] = ViewPicture::kLeftOut;
        }
        return picture;
    }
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
