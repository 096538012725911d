/*
 * Implements the soak's checks. BrokenInvariant walks the windows, the screen's pixel owners and
 * the Board's object lists. ViewCheck takes a picture of the current board window's view, chooses
 * Redraw from its window menu and compares that picture with one taken after, leaving out pad
 * holes. The file checks read a saved board back and compare it line by line with the board in
 * memory, or rewrite it twice and compare bytes. ViewCheck keeps one window id between calls:
 * Check sets it after a redraw, and StepTaken clears it when another view becomes current, so a
 * comparison needs two Checks with the same view current in between.
 */
#include "tests/soak/SoakChecks.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "boardwindow/BoardWindow.h"
#include "files/BoardFile.h"
#include "kit/Desktop.h"
#include "kit/Menu.h"
#include "kit/Screen.h"
#include "kit/WindowManager.h"
#include "model/BoardWriter.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "tests/support/Subprocess.h"
#include "tests/support/ViewPicture.h"
#include "view/CommandRunner.h"

namespace {

// Walks a list and the member lists of its components, without recursion.
std::string CheckObjects(const ObjectList& top)
{
    // Every object's address goes into `seen`. A second insert of the same address, at any depth,
    // means one object sits in two lists or twice in one.
    std::set<const BoardObject*> seen;
    std::vector<const ObjectList*> lists{&top};
    while (!lists.empty()) {
        const ObjectList* list = lists.back();
        lists.pop_back();
        for (const BoardObject& object : *list) {
            if (!seen.insert(&object).second) return "an object is linked twice";
            // A component's members are pushed to be walked later, and the component's own box is
            // not checked. Members() is non-const, hence the cast.
            if (ObjectList* members = const_cast<BoardObject&>(object).Members()) {
                lists.push_back(members);
                continue;
            }
            const BoardBox box = object.Bounds();
            // Only objects without members get here: left must not exceed right, nor bottom exceed
            // top.
            if (box.left > box.right || box.bottom > box.top) return "an object's box is inside out";
        }
    }
    return {};
}

std::string CheckView(const BoardWindow& window)
{
    const BoardWindowView& view = window.View();
    if (view.extentX < 1 || view.extentY < 1) return "a view's extent is not positive";
    const kit::Rect client = window.ClientArea();
    const kit::Rect region = view.ViewRegion();
    // A minimized window or an empty view region is not checked. Otherwise the region must lie
    // wholly in the client area, that is, intersecting the two gives the region back.
    if (!window.Minimized() && !region.Empty() && client.Intersect(region) != region) {
        return "a view reaches outside its window";
    }
    return {};
}

std::string CheckWindows(ProgramDriver& program)
{
    kit::Desktop* desktop = kit::CurrentDesktop();
    // Without a desktop there is nothing to check, and that counts as passing.
    if (!desktop) return {};
    if (desktop->windows.Dragging()) return "a window is still being dragged after the buttons went up";
    // Id 0 is put in the set beforehand, so pixels owned by 0 always pass; any other owner must be
    // a window the driver lists.
    std::set<std::uint16_t> ids{0};
    for (kit::Window* window : program.Windows()) {
        if (window->Manager() != &desktop->windows) return "a window on the screen has no window manager";
        if (window->Frame().Empty()) return "a window on the screen has no frame";
        ids.insert(window->Id());
        if (auto* board = dynamic_cast<BoardWindow*>(window)) {
            if (std::string broken = CheckView(*board); !broken.empty()) return broken;
        }
    }
    const kit::Screen& screen = program.Screen();
    // Every pixel is visited row by row, and only the first unknown owner found is reported.
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            if (!ids.count(screen.Owner(x, y))) {
                std::ostringstream text;
                text << "pixel " << x << "," << y << " belongs to window " << screen.Owner(x, y)
                     << ", which is not on the screen";
                return text.str();
            }
        }
    }
    return {};
}

// --- The view against a fresh redraw of it ------------------------------------------------------

// The board window of the current view, or none.
BoardWindow* CurrentWindow(ProgramDriver& program)
{
    const BoardView* view = program.View();
    for (BoardWindow* window : program.BoardWindows()) {
        if (&window->View() == view) return window;
    }
    return nullptr;
}

// The board window of the current view, when a user can reach its window menu now and no
// command or dialog is under way.
BoardWindow* WindowToRedraw(ProgramDriver& program)
{
    BoardWindow* window = CurrentWindow(program);
    if (!window || window->Minimized() || CommandRunning()) return nullptr;
    const kit::Window* front = program.Front();
    // The front window must exist, be non-modal and not be a popup menu; otherwise a click meant
    // for the window menu would land in a dialog or a menu.
    if (!front || front->HasFlag(kit::kModal) || dynamic_cast<const kit::PopupMenu*>(front)) return nullptr;
    const kit::Rect button = window->SystemButton();
    // The centre of the system button is tested; for example, left 10 and right 20 give x 15. The
    // window must own that pixel, so no other window covers the point the menu is opened from.
    const bool reachable =
        program.Screen().Owner((button.left + button.right) / 2, (button.top + button.bottom) / 2) == window->Id();
    return reachable ? window : nullptr;
}

// A redraw paints the hole of every pad black over whatever lies there, while an object
// drawn after the pad (a text placed over it) lies over the hole until the next redraw:
// there the view may differ from a fresh redraw with nothing left behind. Those pixels,
// the holes of pads on the layers the view shows, at any depth, are left out.
void LeaveOutPadHoles(const BoardView& view, ViewPicture& picture)
{
    const kit::Rect& r = picture.region;
    const int width = r.right - r.left + 1;
    // The walk starts at Board. A null Board ends it at once, because the loop also stops when the
    // list on top is null.
    std::vector<const ObjectList*> lists{Board};
    while (!lists.empty() && lists.back()) {
        const ObjectList* list = lists.back();
        lists.pop_back();
        for (const BoardObject& object : *list) {
            // Unlike in CheckObjects, a component's members are pushed and the component itself
            // still goes on to the pin test.
            if (ObjectList* members = const_cast<BoardObject&>(object).Members()) lists.push_back(members);
            const auto* pin = dynamic_cast<const PinObject*>(&object);
            // Markers, holes and pins on layers the view does not show are skipped.
            if (!pin || pin->IsMarker() || pin->IsHole() || !(PassBit(pin->Layer()) & view.visibleLayers)) continue;
            const std::int16_t radius = pin->InnerDiameter();
            const kit::Point a = MapToScreen(view, Wrap(pin->X() - radius), Wrap(pin->Y() + radius));
            const kit::Point b = MapToScreen(view, Wrap(pin->X() + radius), Wrap(pin->Y() - radius));
            // The square from the pin's position minus to plus InnerDiameter is mapped to the
            // screen, widened by one pixel on each side and clipped to the picture's region.
            // Corners mapping to x 40 and 50 mark columns 39 to 51.
            for (int y = std::max(r.top, std::min(a.y, b.y) - 1); y <= std::min(r.bottom, std::max(a.y, b.y) + 1); ++y) {
                for (int x = std::max(r.left, std::min(a.x, b.x) - 1); x <= std::min(r.right, std::max(a.x, b.x) + 1);
                     ++x) {
                    // Pixels are stored row by row from the region's top left corner, so the index
                    // is the row offset times the region's width plus the column offset.
                    picture.pixels[(y - r.top) * width + (x - r.left)] = ViewPicture::kLeftOut;
                }
            }
        }
    }
}

// --- The saved board against the board in memory ---------------------------------------------

// One line for an object: its kind, layer and what places it, in its own terms.
std::string Described(const BoardObject& object)
{
    std::ostringstream line;
    line << "L" << object.Layer() << " ";
    // The casts are tried in a fixed order and the first that fits decides the line. A complex
    // gives only its box, and any other kind only its number.
    if (const auto* vector = dynamic_cast<const VectorObject*>(&object)) {
        const Segment& e = vector->Ends();
        line << "vector " << e.x1 << "," << e.y1 << " " << e.x2 << "," << e.y2;
    } else if (const auto* trace = dynamic_cast<const TraceObject*>(&object)) {
        const Segment& e = trace->Ends();
        line << "trace " << e.x1 << "," << e.y1 << " " << e.x2 << "," << e.y2 << " width " << trace->Width();
    } else if (const auto* pin = dynamic_cast<const PinObject*>(&object)) {
        line << "pin " << pin->X() << "," << pin->Y() << " " << pin->OuterDiameter() << " " << pin->SecondDiameter()
             << " " << pin->InnerDiameter();
    } else if (const auto* text = dynamic_cast<const TextObject*>(&object)) {
        line << "text " << text->X() << "," << text->Y() << " size " << text->Size() << " turn " << text->Direction()
             << " \"" << text->Text() << "\"";
    } else if (object.Kind() == ObjectKind::Complex) {
        const BoardBox box = object.Bounds();
        line << "complex box " << box.left << "," << box.bottom << " " << box.right << "," << box.top;
    } else {
        line << "an object of kind " << static_cast<int>(object.Kind());
    }
    return line.str();
}

// The lines of a list's saved objects, components followed by their members (indented)
// and "end"; each list from its oldest object when `oldestFirst`.
void DescribeList(const ObjectList& list, bool oldestFirst, const std::string& indent, std::vector<std::string>& lines)
{
    std::vector<const BoardObject*> objects;
    for (const BoardObject& object : list) {
        // Conics are dropped at every depth.
        if (object.Kind() != ObjectKind::Conic) objects.push_back(&object);
    }
    // Each list is reversed on its own: a component's members are reversed within their list and
    // never mixed into the outer one.
    if (oldestFirst) std::reverse(objects.begin(), objects.end());
    for (const BoardObject* object : objects) {
        lines.push_back(indent + Described(*object));
        if (ObjectList* members = const_cast<BoardObject*>(object)->Members()) {
            DescribeList(*members, oldestFirst, indent + "  ", lines);
            // "end" follows the members of any object that has a member list, even an empty one,
            // so a difference in nesting shows as a misplaced line.
            lines.push_back(indent + "end");
        }
    }
}

std::vector<std::string> Lines(const ObjectList& list, bool oldestFirst)
{
    std::vector<std::string> lines;
    DescribeList(list, oldestFirst, "", lines);
    return lines;
}

std::string Rewritten(const std::string& text, const std::string& scratch)
{
    // The scratch file is overwritten on each call. The text goes through the reader and then the
    // writer, and the writer's output is returned.
    WriteWholeFile(scratch, text);
    ObjectList list;
    ReadBoardFile(scratch, list);
    MemorySink sink;
    WriteBoard(sink, list);
    return std::string(sink.Text());
}

}  // namespace

std::string BrokenInvariant(ProgramDriver& program)
{
    // A finished program is not checked and passes.
    if (program.Finished()) return {};
    if (std::string broken = CheckWindows(program); !broken.empty()) return broken;
    // Windows are checked before objects, and objects only when a Board exists.
    if (Board) return CheckObjects(*Board);
    return {};
}

void ViewCheck::StepTaken(ProgramDriver& program)
{
    if (redrawnWindow_ == 0 || program.Finished()) return;
    const BoardWindow* current = CurrentWindow(program);
    // If another view or none becomes current, the redraw is forgotten, so the next Check only
    // redraws.
    if (!current || current->Id() != redrawnWindow_) redrawnWindow_ = 0;
}

std::string ViewCheck::Check(ProgramDriver& program, bool& compared)
{
    compared = false;
    BoardWindow* window = WindowToRedraw(program);
    if (!window) return {};
    const std::uint16_t id = window->Id();
    // A picture before the redraw is taken only for a window redrawn here last and current ever
    // since; otherwise `before` stays empty and is never compared.
    const bool fresh = id == redrawnWindow_;
    const ViewPicture before = fresh ? PictureOfView(program.Screen(), *window) : ViewPicture{};
    // This is cleared before the menu is chosen, so a redraw that fails or is diverted leaves no
    // window counted as freshly redrawn.
    redrawnWindow_ = 0;
    try {
        program.ChooseWindowMenu(*window, "~Redraw");
    } catch (const std::logic_error&) {
        return {};  // the menu did not open; the click was made all the same
    }
    window = CurrentWindow(program);
    // The redraw may have closed this window or made another one current; then nothing is compared
    // and nothing counts as redrawn.
    if (!window || window->Id() != id) return {};
    redrawnWindow_ = id;
    if (!fresh) return {};
    const ViewPicture after = PictureOfView(program.Screen(), *window);
    compared = true;
    // Holes are left out of the copy of the older picture, the one that may hold objects drawn
    // over a hole since the last redraw.
    ViewPicture shown = before;
    LeaveOutPadHoles(window->View(), shown);
    const int leftBehind = shown.LeftBehindComparedWith(after);
    if (leftBehind == 0) return {};
    std::ostringstream text;
    text << "the view shows " << leftBehind << " pixels that a fresh redraw of it does not: something was left behind";
    return text.str();
}

std::string SavedBoardDifference(const std::string& path, const ObjectList& board)
{
    ObjectList saved;
    const ReadResult read = ReadBoardFile(path, saved);
    // If the file cannot be opened or has any parse error, the check ends before any comparing.
    if (!read.opened || read.parseErrors != 0) return "the saved board does not read back without errors";
    const std::vector<std::string> expected = Lines(board, true);
    const std::vector<std::string> found = Lines(saved, false);
    // With both ranges given, mismatch stops at the first differing line or at the end of the
    // shorter list. Both at their end means equal length and equal content.
    const auto [wanted, got] = std::mismatch(expected.begin(), expected.end(), found.begin(), found.end());
    if (wanted == expected.end() && got == found.end()) return {};
    std::ostringstream text;
    text << "the saved board (" << found.size() << " lines of objects) differs from the board in memory ("
         << expected.size() << ") at line " << (wanted - expected.begin()) + 1 << ": the board has "
         << (wanted == expected.end() ? "nothing more" : "\"" + *wanted + "\"") << ", the file "
         << (got == found.end() ? "nothing more" : "\"" + *got + "\"");
    return text.str();
}

std::string RoundTripDifference(const std::string& path)
{
    const std::string saved = ReadWholeFile(path);
    const std::string scratch = path + ".round";
    // Two rounds are made because each read turns every list's order around. The result is
    // compared byte for byte with the file as saved.
    const std::string twice = Rewritten(Rewritten(saved, scratch), scratch);
    std::filesystem::remove(scratch);
    if (twice == saved) return {};
    std::ostringstream text;
    text << "the saved board (" << saved.size() << " bytes) reads back as " << twice.size() << " other bytes";
    return text.str();
}
