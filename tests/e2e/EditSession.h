// What the end-to-end tests of the Edit menu share: board records in file form, the editor
// started on a board of the test's own, the screen compared before and after, and the three
// ways a command is ended from outside.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "boardwindow/BoardWindow.h"
#include "kit/Keys.h"
#include "kit/Painter.h"
#include "kit/Palette.h"
#include "kit/Prompt.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "tests/support/ProgramDriver.h"
#include "view/CommandRunner.h"

namespace edit_test {

struct Point {
    int x;
    int y;
};

// --- Board records --------------------------------------------------------------------------
// Records are written with "\n"; FileText turns a board file into the bytes a save writes.

inline std::string Numbers(std::initializer_list<int> numbers)
{
    std::string text;
    for (const int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

inline std::string Record(const std::string& kind, int layer, const std::string& lines)
{
    return kind + " {\n LEVEL " + std::to_string(layer) + "\n" + lines + "}\n";
}

inline std::string Vector(int layer, Point a, Point b)
{
    return Record("vector", layer, "position " + Numbers({a.x, a.y, b.x, b.y}) + "\n");
}

inline std::string Trace(int layer, Point a, Point b, int width = 12)
{
    return Record("trace", layer, "position " + Numbers({a.x, a.y, b.x, b.y}) + "\nwidth " + std::to_string(width) + "\n");
}

inline std::string Text(int layer, Point at, int size, int direction, const std::string& text)
{
    return Record("text", layer, "position " + Numbers({at.x, at.y}) + "\n" + Numbers({size, direction}) + " \"" + text + "\"\n");
}

inline std::string Complex(int layer, Point at, std::initializer_list<std::string> members)
{
    std::string lines = "position " + Numbers({at.x, at.y}) + "\n";
    for (const std::string& member : members) lines += member;
    return Record("complex", layer, lines);
}

// Records in file order: the front of the Board first. Reading a file adds each record at
// the front, so the Board read from such a file holds the last record first.
inline std::string BoardFile(std::initializer_list<std::string> records = {})
{
    std::string text;
    for (const std::string& record : records) text += record;
    return text + "QUIT\n";
}

// The bytes of a board file: every line ends in CR LF.
inline std::string FileText(const std::string& board)
{
    std::string text;
    for (const char c : board) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return text;
}

// What a save would write of the Board as it is now.
inline std::string BoardFileNow()
{
    MemorySink sink;
    WriteBoard(sink, *Board);
    return std::string(sink.Text());
}

// --- The editor -------------------------------------------------------------------------------

// The snap is 50, so that points such as (300, 50) can be entered; the trace width setting
// is 30 (the boards' traces are 12 wide).
inline void PrepareDirectory(const std::filesystem::path& directory, const std::string& board)
{
    std::ofstream(directory / "BOARD.PCB") << board;
    const std::string here = directory.string();
    std::ofstream(directory / "VELDRIN.CFG") << here << "\n" << here << "\n30\n60\n60\n100\n50\n";
}

// The view of the board window below its status strip, as far as the window shows it (a
// pixel under another window reads kHidden).
struct ViewPicture {
    static constexpr std::uint8_t kHidden = 0xFF;
    std::vector<std::uint8_t> pixels;
};

// How many pixels, of those both pictures show, turned white (a highlight or a rubber band
// left behind) or black (something erased). An object drawn again may lie over grid dots
// that the window's own drawing puts on top of the objects; that changes nothing here. At
// least a good part of the view must show in both.
inline int StrayPixels(const ViewPicture& before, const ViewPicture& after)
{
    int compared = 0;
    int stray = 0;
    for (std::size_t i = 0; i < before.pixels.size() && i < after.pixels.size(); ++i) {
        const std::uint8_t was = before.pixels[i];
        const std::uint8_t is = after.pixels[i];
        if (was == ViewPicture::kHidden || is == ViewPicture::kHidden) continue;
        ++compared;
        stray += (is == kit::White && was != kit::White) || (is == kit::Black && was != kit::Black);
    }
    EXPECT_GT(compared, 20000) << "too little of the view shows to compare";
    return stray;
}

// The editor started on a board file of the test's own (in the form of BoardFile()).
class EditSession : public ProgramDriver {
public:
    // `more` puts further files into the directory before the editor starts.
    explicit EditSession(const std::string& board, const std::function<void(const std::filesystem::path&)>& more = {})
        : ProgramDriver({"BOARD.PCB"}, [&board, &more](const std::filesystem::path& d) {
              PrepareDirectory(d, board);
              if (more) more(d);
          })
    {
    }

    using ProgramDriver::Click;
    void Edit(const std::string& item) { ChooseMenu(" ~Edit ", item); }
    void Click(Point p, std::uint16_t button = kit::kLeftButton) { ClickAt(p.x, p.y, button); }
    void Right(Point p) { Click(p, kit::kRightButton); }

    BoardWindow& Window() { return *BoardWindows().at(0); }
    // The board window's lower-right corner dragged to that of the screen: at the same
    // scale, more of the board shows.
    void Enlarge()
    {
        const kit::Rect frame = Window().Frame();
        Press(frame.right, frame.bottom);
        MoveMouse(kit::getmaxx(), kit::getmaxy());
        Release(kit::getmaxx(), kit::getmaxy());
    }
    ViewPicture Picture()
    {
        BoardWindow& window = Window();
        const kit::Rect region = window.View().ViewRegion();
        const kit::Screen& screen = Screen();
        ViewPicture picture;
        for (int y = region.top + kit::Painter::kCellHeight + 2; y <= region.bottom; ++y) {
            for (int x = region.left; x <= region.right; ++x) {
                const bool shown = screen.Owner(x, y) == window.Id();
                picture.pixels.push_back(shown ? screen.Get(x, y) : ViewPicture::kHidden);
            }
        }
        return picture;
    }
    // The screen colour at a board point.
    std::uint8_t ColourAt(Point p)
    {
        const kit::Point at = PixelOf(p.x, p.y);
        return Pixel(at.x, at.y);
    }
    bool HighlightedAt(Point p) { return ColourAt(p) == kit::White; }

    // The message of the error window in front, or "".
    std::string ErrorMessage()
    {
        kit::Window* front = Front();
        if (!front || front->Title() != " - ERROR - ") return "";
        return ObjectsOf<kit::Prompt>(*front).at(0)->Text();
    }
    std::string SavedBoard()
    {
        ChooseMenu(" ~File ", "~Save PCB");
        Type("OUT.PCB");
        Key(kit::keys::kEnter);
        return ReadFile("OUT.PCB");
    }
};

// --- Ending a command from outside ----------------------------------------------------------

enum class Ending {
    SaveItem,      // File > Save PCB chosen while the command waits; it then saves
    ItemOverView,  // Edit > Modify, from the menu opened by its key, on a pixel over the view
    DesktopClose,  // the desktop window closed, NO answered to the save question
};

inline std::string EndingName(Ending ending)
{
    switch (ending) {
    case Ending::SaveItem: return "SaveItem";
    case Ending::ItemOverView: return "ItemOverView";
    case Ending::DesktopClose: return "DesktopClose";
    }
    return "";
}

// Ends the waiting command in the way given and checks that it ended with `closing` on the
// status line, the view as `before` (nothing highlighted, no rubber band), and the board
// as `board` (in the form of BoardFile()).
inline void EndFromOutside(EditSession& program, Ending ending, const std::string& closing, const ViewPicture& before,
                           const std::string& board)
{
    switch (ending) {
    case Ending::SaveItem:
        EXPECT_EQ(program.SavedBoard(), FileText(board));
        EXPECT_FALSE(CommandRunning());
        EXPECT_EQ(program.StatusText(), closing);
        EXPECT_EQ(StrayPixels(before, program.Picture()), 0);
        break;
    case Ending::ItemOverView: {
        program.AltKey('e');
        const kit::Point item = program.WhereItemIs("Modify");
        ASSERT_TRUE(program.Window().View().ViewRegion().Contains(item)) << "the item must lie over the view";
        program.Click(item.x, item.y);
        EXPECT_TRUE(CommandRunning());
        EXPECT_EQ(program.StatusText(), " Select object: ") << "Modify runs once the command has ended";
        EXPECT_EQ(StrayPixels(before, program.Picture()), 0);
        EXPECT_EQ(program.SavedBoard(), FileText(board));
        break;
    }
    case Ending::DesktopClose: {
        program.CloseHostWindow();
        const kit::Window* question = program.Front();
        ASSERT_NE(question, nullptr);
        ASSERT_EQ(ObjectsOf<kit::Prompt>(*question).at(0)->Text(), "   Save Current PCB?");
        EXPECT_EQ(program.StatusText(), closing);
        EXPECT_EQ(StrayPixels(before, program.Picture()), 0);
        EXPECT_EQ(BoardFileNow(), FileText(board));
        program.ClickButton("NO");
        EXPECT_TRUE(program.Finished());
        EXPECT_EQ(program.Finish(), 0);
        break;
    }
    }
}

// A command brought to where it waits: its item, the steps after it, and the status line
// there; `closing` is the status line once the command has ended.
struct WaitingCase {
    std::string name;
    std::string item;
    std::function<void(EditSession&)> steps;
    std::string waiting;
    std::string closing = " Ready.";
};

inline void PrintTo(const WaitingCase& c, std::ostream* out)
{
    *out << c.name;
}

// Starts the editor on `board`, brings the command to where it waits, ends it the way
// given, and checks that everything is as it was (`saved`: the board as saved then).
inline void EndWaitingCommand(const std::string& board, const WaitingCase& c, Ending ending, const std::string& saved)
{
    EditSession program(board);
    const ViewPicture before = program.Picture();
    program.Edit(c.item);
    c.steps(program);
    ASSERT_EQ(program.StatusText(), c.waiting);
    EndFromOutside(program, ending, c.closing, before, saved);
}

// Every waiting case ended in each of the three ways, named for both.
inline auto EveryWayOfEnding(const auto& cases)
{
    return testing::Combine(testing::ValuesIn(cases),
                            testing::Values(Ending::SaveItem, Ending::ItemOverView, Ending::DesktopClose));
}

inline std::string WaitingCaseName(const testing::TestParamInfo<std::tuple<WaitingCase, Ending>>& info)
{
    return std::get<0>(info.param).name + "By" + EndingName(std::get<1>(info.param));
}

// Takes the object that the click at `p` offers first.
inline void Take(EditSession& program, Point p)
{
    program.Click(p);
    ASSERT_EQ(program.StatusText(), " Select? ");
    program.Click(p);
}

// Declines the component under `p` and takes its member there.
inline void TakeMember(EditSession& program, Point p)
{
    program.Click(p);
    ASSERT_EQ(program.StatusText(), "Select? ");
    program.Right(p);
    ASSERT_EQ(program.StatusText(), " Select? ");
    program.Click(p);
}

}  // namespace edit_test
