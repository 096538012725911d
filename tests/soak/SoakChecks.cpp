#include "tests/soak/SoakChecks.h"

#include <set>
#include <sstream>
#include <vector>

#include "boardwindow/BoardWindow.h"
#include "files/BoardFile.h"
#include "kit/Desktop.h"
#include "kit/Screen.h"
#include "kit/WindowManager.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "tests/support/Subprocess.h"

namespace {

// Walks a list and the member lists of its components, without recursion.
std::string CheckObjects(const ObjectList& top)
{
    std::set<const BoardObject*> seen;
    std::vector<const ObjectList*> lists{&top};
    while (!lists.empty()) {
        const ObjectList* list = lists.back();
        lists.pop_back();
        for (const BoardObject& object : *list) {
            if (!seen.insert(&object).second) return "an object is linked twice";
            if (ObjectList* members = const_cast<BoardObject&>(object).Members()) {
                lists.push_back(members);
                continue;
            }
            const BoardBox box = object.Bounds();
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
    if (!window.Minimized() && !region.Empty() && client.Intersect(region) != region) {
        return "a view reaches outside its window";
    }
    return {};
}

std::string CheckWindows(ProgramDriver& program)
{
    kit::Desktop* desktop = kit::CurrentDesktop();
    if (!desktop) return {};
    if (desktop->windows.Dragging()) return "a window is still being dragged after the buttons went up";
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

std::string Rewritten(const std::string& text, const std::string& scratch)
{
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
    if (program.Finished()) return {};
    if (std::string broken = CheckWindows(program); !broken.empty()) return broken;
    if (Board) return CheckObjects(*Board);
    return {};
}

std::string RoundTripDifference(const std::string& path)
{
    const std::string saved = ReadWholeFile(path);
    const std::string scratch = path + ".round";
    const std::string twice = Rewritten(Rewritten(saved, scratch), scratch);
    std::filesystem::remove(scratch);
    if (twice == saved) return {};
    std::ostringstream text;
    text << "the saved board (" << saved.size() << " bytes) reads back as " << twice.size() << " other bytes";
    return text.str();
}
