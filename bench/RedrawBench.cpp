// Redrawing a board window: a maximised board window on a headless window system, its view
// zoomed so that the whole board shows, repainted through the window's painter (which
// writes only the pixels the window shows). Three cases: the whole view, a small region
// at its corner (as when a window moved off there), and the whole view while another
// window covers a corner of it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/ModelBoards.h"
#include "boardwindow/BoardWindow.h"
#include "boardwindow/Redraw.h"
#include "files/BoardFile.h"
#include "kit/WindowManager.h"
#include "model/ObjectList.h"
#include "tests/support/HeadlessDesktop.h"
#include "tools/export/BoardPicture.h"
#include "view/PositionWindow.h"

namespace {

// Square pixels, the whole board and a small margin in the view.
void ShowWholeBoard(BoardView& view, const ObjectList& board)
{
    const kit::Rect region = view.ViewRegion();
    const ViewWindow fitted = FitView(board, region.Width(), region.Height());
    view.originX = fitted.originX;
    view.originY = fitted.originY;
    view.extentX = fitted.extentX;
    view.extentY = fitted.extentY;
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
    HeadlessDesktop system;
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
