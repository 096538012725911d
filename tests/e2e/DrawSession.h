// What the end-to-end tests of the Draw menu share: the board file expected, pictures of
// what a board window shows to compare before and after, and the editor with the steps a
// user takes through menus, dialogs and board points.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "boardwindow/BoardWindow.h"
#include "kit/Button.h"
#include "kit/Keys.h"
#include "kit/Painter.h"
#include "kit/Prompt.h"
#include "kit/StringField.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "tests/support/ProgramDriver.h"

namespace draw_test {

struct Point {
    int x;
    int y;
};

constexpr Point kA{500, 500};
constexpr Point kB{1500, 500};
constexpr Point kC{1500, 1500};
constexpr Point kD{2500, 2000};
constexpr Point kBesideTheView{-600, 2000};  // left of the view's board rectangle

inline const char* const kReady = " Ready.";
inline const char* const kSaveQuestion = "   Save Current PCB?";

// --- The board file expected ------------------------------------------------------------------

inline std::string Numbers(std::initializer_list<int> numbers)
{
    std::string text;
    for (const int n : numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

// A record on layer 3, the current layer at start.
inline std::string Record(const std::string& kind, const std::string& lines)
{
    return kind + " {\r\n LEVEL 3\r\n" + lines + "}\r\n";
}

inline std::string VectorRecord(Point a, Point b)
{
    return Record("vector", "position " + Numbers({a.x, a.y, b.x, b.y}) + "\r\n");
}

inline std::string TraceRecord(Point a, Point b, int width)
{
    return Record("trace", "position " + Numbers({a.x, a.y, b.x, b.y}) + "\r\nwidth " + std::to_string(width) + "\r\n");
}

inline std::string PinRecord(Point c, int outer, int second, int inner)
{
    return Record("pin", "position " + Numbers({c.x, c.y, outer, second, inner}) + "\r\n");
}

inline std::string TextRecord(Point at, int size, int direction, const std::string& text)
{
    return Record("text", "position " + Numbers({at.x, at.y}) + "\r\n" + Numbers({size, direction}) + " \"" + text +
                              "\"\r\n");
}

// Records front first, as the Board holds them (the newest first).
inline std::string BoardFile(std::initializer_list<std::string> records = {})
{
    std::string text;
    for (const std::string& record : records) text += record;
    return text + "QUIT\r\n";
}

// What a save would write of the Board as it is; for runs that have ended.
inline std::string BoardText()
{
    MemorySink sink;
    WriteBoard(sink, *Board);
    return std::string(sink.Text());
}

// --- What the screen shows ----------------------------------------------------------------------

// What a board window showed of the board (its view below the status strip), to be compared
// later with what a window shows at the same place.
struct BoardPicture {
    kit::Screen screen;
    kit::Rect area;
};

inline BoardPicture PictureOf(ProgramDriver& program, BoardWindow& window)
{
    kit::Rect area = window.View().ViewRegion();
    area.top += kit::Painter::kCellHeight + 2;
    return {program.Screen(), area};
}

// How many pixels of the picture's area `window` now shows in another colour. Pixels it does
// not show (under a dialog) are not compared; at least some must be.
inline int ChangedPixels(ProgramDriver& program, const BoardPicture& before, const BoardWindow& window)
{
    const kit::Screen& now = program.Screen();
    int compared = 0;
    int changed = 0;
    for (int y = before.area.top; y <= before.area.bottom; ++y) {
        for (int x = before.area.left; x <= before.area.right; ++x) {
            if (now.Owner(x, y) != window.Id()) continue;
            ++compared;
            if (now.Get(x, y) != before.screen.Get(x, y)) ++changed;
        }
    }
    EXPECT_GT(compared, 1000) << "the window shows too little of the area to compare";
    return changed;
}

// --- The editor ---------------------------------------------------------------------------------

// The helpers are public so that the tables of cases can name steps made of them.
class DrawCommandTest : public testing::Test {
public:
    void SetUp() override { program.Key(kit::keys::kEnter); }  // past the intro box

    void Draw(const std::string& item) { program.ChooseMenu(" ~Draw ", item); }
    void Click(Point p, std::uint16_t button = kit::kLeftButton) { program.ClickAt(p.x, p.y, button); }
    void Cancel(Point p = kD) { Click(p, kit::kRightButton); }
    void Move(Point p) { program.MoveTo(p.x, p.y); }
    const std::string& Status() { return program.StatusText(); }
    BoardWindow& Window(std::size_t index = 0) { return *program.BoardWindows().at(index); }
    BoardPicture Picture(std::size_t window = 0) { return PictureOf(program, Window(window)); }
    int Changed(const BoardPicture& before, std::size_t window = 0)
    {
        return ChangedPixels(program, before, Window(window));
    }

    // Puts `text` in place of what a field of the front dialog holds.
    void Replace(kit::StringField& field, const std::string& text)
    {
        program.ClickOn(field);
        program.Key(kit::keys::kHome);
        for (std::size_t left = field.Text().size(); left > 0; --left) program.Key(kit::keys::kDelete);
        program.Type(text);
    }
    // A setup dialog's number fields filled in order, then OK.
    void Setup(const std::string& item, const std::string& title, std::initializer_list<std::string> values)
    {
        program.ChooseMenu(" ~Setup ", item);
        kit::Window* dialog = program.WindowTitled(title);
        ASSERT_NE(dialog, nullptr);
        std::size_t field = 0;
        for (const std::string& value : values) Replace(*ObjectsOf<kit::StringField>(*dialog).at(field++), value);
        program.ClickButton("OK");
    }
    // In the open text dialog: the string, then the size, then the direction a number of
    // steps further down its list.
    void FillTextDialog(const std::string& text, const std::string& size, int turns)
    {
        program.Type(text);
        program.Key(kit::keys::kTab);
        program.Key(kit::keys::kEnd);
        for (int i = 0; i < 4; ++i) program.Key(kit::keys::kBackspace);
        program.Type(size);
        program.Key(kit::keys::kTab);
        for (int i = 0; i < turns; ++i) program.Key(kit::keys::kDown);
    }
    std::string ErrorMessage()
    {
        kit::Window* front = program.Front();
        if (!front || front->Title() != " - ERROR - ") return "";
        return ObjectsOf<kit::Prompt>(*front).at(0)->Text();
    }
    // The Layer Menu always shows the current layer, so the view's own layers are set here to
    // hide it, as nothing the user can do would; the view is then drawn again without it.
    void HideCurrentLayer()
    {
        BoardView& view = Window().View();
        view.visibleLayers &= static_cast<std::uint16_t>(~(1u << view.currentLayer));
        program.ChooseWindowMenu(Window(), "~Redraw");
    }
    void Maximize(kit::Window& window)
    {
        const kit::Rect button = window.MaximizeButton();
        program.Click((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    }
    // The text of the question in front, or "".
    std::string Question()
    {
        kit::Window* front = program.Front();
        if (!front || ObjectsOf<kit::Button>(*front).size() != 2) return "";
        return ObjectsOf<kit::Prompt>(*front).at(0)->Text();
    }
    void DragBy(kit::Window& window, int dx, int dy) { program.DragWindow(window, dx, dy); }
    std::string SavedBoard()
    {
        program.ChooseMenu(" ~File ", "~Save PCB");
        program.Type("OUT.PCB");
        program.Key(kit::keys::kEnter);
        return program.ReadFile("OUT.PCB");
    }

    ProgramDriver program;
};

}  // namespace draw_test
