// Redrawing a board window: a maximised board window on a headless window system, its view
// zoomed so that the whole board shows, repainted through the window's painter (which
// writes only the pixels the window shows). Three cases: the whole view, a small region
// at its corner (as when a window moved off there), and the whole view while another
// window covers a corner of it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>

#include "bench/ModelBoards.h"
#include "boardwindow/BoardWindow.h"
#include "boardwindow/Redraw.h"
#include "files/BoardFile.h"
#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "kit/HeadlessBackend.h"
#include "kit/Screen.h"
#include "kit/WindowManager.h"
#include "model/ObjectList.h"
#include "view/PositionWindow.h"

namespace {

// A whole window system without a display, current for as long as it lives.
struct HeadlessWindows {
    kit::HeadlessBackend backend;
    kit::Screen screen;
    kit::EventManager events{backend};
    kit::WindowManager windows{screen, events};
    kit::Desktop desktop{screen, events, windows};

    HeadlessWindows() { kit::SetCurrentDesktop(&desktop); }
    ~HeadlessWindows() { kit::SetCurrentDesktop(nullptr); }
};

// Lets the global Board be `board` for as long as it lives.
class BoardInUse {
public:
    explicit BoardInUse(ObjectList& board) : previous_(Board) { Board = &board; }
    ~BoardInUse() { Board = previous_; }
    BoardInUse(const BoardInUse&) = delete;
    BoardInUse& operator=(const BoardInUse&) = delete;

private:
    ObjectList* previous_;
};

struct BoardLimits {
    long left = LONG_MAX;
    long bottom = LONG_MAX;
    long right = LONG_MIN;
    long top = LONG_MIN;
};

BoardLimits LimitsOf(const ObjectList& board)
{
    BoardLimits limits;
    for (const BoardObject& object : board) {
        std::int16_t lowX = 0, lowY = 0, highX = 0, highY = 0;
        object.LowerLeft(lowX, lowY);
        object.UpperRight(highX, highY);
        if (lowX > highX || lowY > highY) continue;  // a component without members
        limits.left = std::min<long>(limits.left, lowX);
        limits.bottom = std::min<long>(limits.bottom, lowY);
        limits.right = std::max<long>(limits.right, highX);
        limits.top = std::max<long>(limits.top, highY);
    }
    return limits;
}

// Square pixels, the whole board and a small margin in the view.
void ShowWholeBoard(BoardView& view, const ObjectList& board)
{
    const BoardLimits limits = LimitsOf(board);
    const kit::Rect region = view.ViewRegion();
    const long pixelsX = std::max(region.right - region.left, 1);
    const long pixelsY = std::max(region.bottom - region.top, 1);
    const long margin = std::max(limits.right - limits.left, limits.top - limits.bottom) / 20 + 10;
    long extentX = limits.right - limits.left + 2 * margin;
    long extentY = limits.top - limits.bottom + 2 * margin;
    if (extentX * pixelsY < extentY * pixelsX) {
        extentX = extentY * pixelsX / pixelsY + 1;
    } else {
        extentY = extentX * pixelsY / pixelsX + 1;
    }
    view.extentX = static_cast<std::int16_t>(std::min(extentX, long{SHRT_MAX}));
    view.extentY = static_cast<std::int16_t>(std::min(extentY, long{SHRT_MAX}));
    view.originX = static_cast<std::int16_t>((limits.left + limits.right) / 2 - view.extentX / 2);
    view.originY = static_cast<std::int16_t>((limits.bottom + limits.top) / 2 - view.extentY / 2);
    view.clipRegion = region;
}

enum class Case { WholeView, CornerRegion, WholeViewPartlyCovered };

// 100 x 80 pixels at the view's top-left corner.
kit::Rect CornerOf(const kit::Rect& region)
{
    return kit::Rect::FromSize(region.left, region.top, 100, 80);
}

void RedrawBoardWindow(benchmark::State& state, ObjectList& board, Case what)
{
    HeadlessWindows system;
    BoardInUse inUse(board);
    auto* window = system.windows.Add(std::make_unique<BoardWindow>());
    window->Maximize();
    BoardWindowView& view = window->View();
    ShowWholeBoard(view, board);
    // The position window's place at start-up: the bottom-left corner of the screen.
    std::unique_ptr<PositionWindow> cover;
    if (what == Case::WholeViewPartlyCovered) cover = std::make_unique<PositionWindow>(0, 30);
    Redraw(&view);
    for (auto _ : state) {
        if (what == Case::CornerRegion) {
            Redraw(&view, CornerOf(view.ViewRegion()));
        } else {
            Redraw(&view);
        }
        benchmark::DoNotOptimize(system.screen.Pixels());
    }
    if (cover) system.windows.Forget(cover.get());
}

void SyntheticBoard(benchmark::State& state, Case what)
{
    ObjectList board;
    FillSyntheticBoard(board, 10000, BoardArea{4500, 4500});
    RedrawBoardWindow(state, board, what);
}

void LargeSharedBoard(benchmark::State& state, Case what)
{
    const std::filesystem::path path = std::filesystem::path(VELDRIN_SHARED_BOARDS) / "large.pcb";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("the shared boards are absent");
        return;
    }
    ObjectList board;
    if (ReadBoardFile(path.string(), board).parseErrors != 0) {
        state.SkipWithError("large.pcb did not read cleanly");
        return;
    }
    RedrawBoardWindow(state, board, what);
}

void BM_RedrawWindow10000Objects(benchmark::State& state)
{
    SyntheticBoard(state, Case::WholeView);
}
BENCHMARK(BM_RedrawWindow10000Objects)->Unit(benchmark::kMillisecond);

void BM_RedrawWindowLargeBoard(benchmark::State& state)
{
    LargeSharedBoard(state, Case::WholeView);
}
BENCHMARK(BM_RedrawWindowLargeBoard)->Unit(benchmark::kMillisecond);

void BM_RedrawCorner10000Objects(benchmark::State& state)
{
    SyntheticBoard(state, Case::CornerRegion);
}
BENCHMARK(BM_RedrawCorner10000Objects)->Unit(benchmark::kMillisecond);

void BM_RedrawCornerLargeBoard(benchmark::State& state)
{
    LargeSharedBoard(state, Case::CornerRegion);
}
BENCHMARK(BM_RedrawCornerLargeBoard)->Unit(benchmark::kMillisecond);

void BM_RedrawCoveredWindow10000Objects(benchmark::State& state)
{
    SyntheticBoard(state, Case::WholeViewPartlyCovered);
}
BENCHMARK(BM_RedrawCoveredWindow10000Objects)->Unit(benchmark::kMillisecond);

void BM_RedrawCoveredWindowLargeBoard(benchmark::State& state)
{
    LargeSharedBoard(state, Case::WholeViewPartlyCovered);
}
BENCHMARK(BM_RedrawCoveredWindowLargeBoard)->Unit(benchmark::kMillisecond);

}  // namespace
