// The editor's own actions on two big boards (BigBoards.h: Tiled and Million), each through
// the functions its commands call, on a headless window system with one core's worth of
// work per action: do they answer within one frame (16 ms) on a board ten times the large
// shared board, and within 100 ms on a million objects? The board shows in a maximised
// board window whose view is fitted to the whole board, as the user sees it before acting.
// Loading comes first, so that its peak-memory counter is the load's and not that of an
// action measured before it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "bench/BigBoards.h"
#include "bench/ModelBoards.h"
#include "boardwindow/BoardWindow.h"
#include "boardwindow/Redraw.h"
#include "boardwindow/ViewZoom.h"
#include "files/BoardFile.h"
#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "kit/HeadlessBackend.h"
#include "kit/WindowManager.h"
#include "model/BoardUnits.h"
#include "model/BoardWriter.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "tests/support/HeadlessDesktop.h"
#include "tests/support/Subprocess.h"
#include "tools/export/BoardPicture.h"
#include "view/BoardView.h"
#include "view/Mapping.h"

namespace {

using Clock = std::chrono::steady_clock;

// --- Loading and start-up -----------------------------------------------------------------------

void BM_LoadBoard(benchmark::State& state, BigBoard which)
{
    const std::optional<std::filesystem::path> path = BoardPath(state, which);
    if (!path) return;
    std::size_t objects = 0;
    for (auto _ : state) {
        auto board = std::make_unique<ObjectList>();
        ReadBoardFile(path->string(), *board);
        state.PauseTiming();
        objects = CountOf(*board);
        board.reset();
        state.ResumeTiming();
    }
    state.counters["top-level objects"] = static_cast<double>(objects);
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(*path)));
}
BENCHMARK_CAPTURE(BM_LoadBoard, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadBoard, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

// The headless back end, stopping the program the first time it asks for input. By then
// start-up has drawn everything; the board window is then maximised (its view drawn again
// at the full size), and the time taken when that frame would be shown.
class FirstFrameBackend : public kit::HeadlessBackend {
public:
    kit::Event WaitInput() override
    {
        if (CurrentView) {
            if (kit::Window* window = CurrentView->Parent()) window->Maximize();
        }
        firstFrame = Clock::now();
        throw kit::HeadlessStop();
    }
    std::optional<Clock::time_point> firstFrame;
};

// A working directory of its own for the program (no settings file of ours gets read),
// with the help texts where the program looks first; the old one comes back at the end.
class ScratchDirectory {
public:
    ScratchDirectory() : previous_(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "veldrin-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path_ = pattern;
        std::error_code ignored;
        std::filesystem::copy_file(VELDRIN_HELP_TEXTS, path_ / "veldrin.dat", ignored);
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    bool Made() const { return !path_.empty(); }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The whole program started with the board on its command line, up to its first frame in
// a maximised board window. Taking the window system down afterwards is not counted.
void BM_StartUpToFirstFrame(benchmark::State& state, BigBoard which)
{
    const std::optional<std::filesystem::path> path = BoardPath(state, which);
    if (!path) return;
    const ScratchDirectory scratch;
    if (!scratch.Made()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::vector<std::string> arguments{"veldrin", path->string()};
    for (auto _ : state) {
        FirstFrameBackend backend;
        const Clock::time_point start = Clock::now();
        try {
            RunVeldrin(arguments, backend);
        } catch (const kit::HeadlessStop&) {
        }
        if (!backend.firstFrame) {
            state.SkipWithError("the program ended without asking for input");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*backend.firstFrame - start).count());
        // The program keeps its board until the next run replaces it; emptying it here
        // keeps that destruction out of the next start-up.
        if (Board) EmptyList(*Board);
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, Tiled, BigBoard::Tiled)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, Million, BigBoard::Million)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- The window menu ----------------------------------------------------------------------------

void BM_ZoomInThenOut(benchmark::State& state, BigBoard which)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    BoardWindowView& view = scene.View();
    for (auto _ : state) {
        ZoomIn(view);
        ZoomOut(view);
        // Zoom Out stops at the board limits; start alike each time.
        SetMapping(view, scene.WholeBoard());
    }
}
BENCHMARK_CAPTURE(BM_ZoomInThenOut, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomInThenOut, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

void BM_Redraw(benchmark::State& state, BigBoard which)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    for (auto _ : state) Redraw(&scene.View());
}
BENCHMARK_CAPTURE(BM_Redraw, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Redraw, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

// --- Block commands -----------------------------------------------------------------------------

// What the user sees once the second corner is given: the block highlighted. Its colours
// come back untimed.
void BlockHighlight(benchmark::State& state, BigBoard which, bool everything)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    const BoardBox area = everything ? scene.ShownArea() : scene.Quarter();
    for (auto _ : state) {
        Board->HighlightInside(area.left, area.bottom, area.right, area.top);
        state.PauseTiming();
        Board->UnhighlightInside(area.left, area.bottom, area.right, area.top);
        state.ResumeTiming();
    }
}

void BM_BlockHighlightQuarter(benchmark::State& state, BigBoard which)
{
    BlockHighlight(state, which, false);
}
BENCHMARK_CAPTURE(BM_BlockHighlightQuarter, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BlockHighlightQuarter, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

void BM_BlockHighlightEverything(benchmark::State& state, BigBoard which)
{
    BlockHighlight(state, which, true);
}
BENCHMARK_CAPTURE(BM_BlockHighlightEverything, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BlockHighlightEverything, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

// What Block Move does once TO is given: the highlighted quarter gets its colours back and
// moves (each object erased and drawn again), recorded in the history, away by a step and
// back the next round. The highlight before it is untimed.
void BM_BlockMoveQuarter(benchmark::State& state, BigBoard which)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    SceneHistory history(scene.board);
    constexpr std::int16_t kStep = 100;
    BoardBox area = scene.Quarter();
    std::int16_t step = kStep;
    for (auto _ : state) {
        state.PauseTiming();
        history.Renew();
        Board->HighlightInside(area.left, area.bottom, area.right, area.top);
        state.ResumeTiming();
        Board->UnhighlightInside(area.left, area.bottom, area.right, area.top);
        {
            const EditStep edit("Block Move");
            MoveBlock(area.left, area.bottom, area.right, area.top, step, step);
        }
        area = Shifted(area, step, step);
        step = static_cast<std::int16_t>(-step);
    }
}
BENCHMARK_CAPTURE(BM_BlockMoveQuarter, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BlockMoveQuarter, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

// What Block Copy does once TO is given: the quarter gets its colours back and is copied
// beside itself, to the right, recorded in the history. The highlight before and taking the
// copies away are untimed.
void BM_BlockCopyQuarter(benchmark::State& state, BigBoard which)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    SceneHistory history(scene.board);
    const BoardBox quarter = scene.Quarter();
    const auto width = static_cast<std::int16_t>(quarter.right - quarter.left);
    std::size_t copies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        history.Renew();
        Board->HighlightInside(quarter.left, quarter.bottom, quarter.right, quarter.top);
        const BoardObject* const oldFront = Board->Front();
        state.ResumeTiming();
        Board->UnhighlightInside(quarter.left, quarter.bottom, quarter.right, quarter.top);
        {
            const EditStep edit("Block Copy");
            CopyBlock(quarter.left, quarter.bottom, quarter.right, quarter.top, width, 0);
        }
        state.PauseTiming();
        history.Drop();
        copies = RemoveNewerThan(*Board, oldFront);
        Redraw(CurrentView);
        state.ResumeTiming();
    }
    state.counters["copies"] = static_cast<double>(copies);
}
BENCHMARK_CAPTURE(BM_BlockCopyQuarter, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BlockCopyQuarter, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

// What Block Rotate does once the centre is given: the quarter turns a quarter about its
// middle (each object erased and drawn again), recorded in the history, and the turned
// block is highlighted for the next turn. Four rounds bring the board back; the colours
// come back untimed.
void BM_BlockRotateQuarter(benchmark::State& state, BigBoard which)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    SceneHistory history(scene.board);
    BoardBox block = scene.Quarter();
    const TurnCentre turn =
        TurnAbout(Wrap((block.left + block.right) / 2), Wrap((block.bottom + block.top) / 2));
    for (auto _ : state) {
        {
            const EditStep edit("Block Rotate");
            RotateBlock(block.left, block.bottom, block.right, block.top, turn.a, turn.b);
        }
        QuarterTurn(block.left, block.bottom, turn.a, turn.b);
        QuarterTurn(block.right, block.top, turn.a, turn.b);
        block = NormalisedBox(block.left, block.bottom, block.right, block.top);
        Board->HighlightInside(block.left, block.bottom, block.right, block.top);
        state.PauseTiming();
        Board->UnhighlightInside(block.left, block.bottom, block.right, block.top);
        history.Renew();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_BlockRotateQuarter, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BlockRotateQuarter, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

// --- Picking one object -------------------------------------------------------------------------

long BoxesHolding(const std::vector<BoardBox>& boxes, std::int16_t x, std::int16_t y)
{
    return std::count_if(boxes.begin(), boxes.end(), [x, y](const BoardBox& box) { return box.Holds(x, y); });
}

// The point, among a grid over the shown board, that the most objects' boxes hold: where
// a pick is offered the most candidates in turn.
BoardPoint MostCrowdedPoint(const ObjectList& board, const BoardBox& area)
{
    std::vector<BoardBox> boxes;
    for (const BoardObject& object : board) {
        if (LayerVisible(object.Layer())) boxes.push_back(object.Bounds());
    }
    constexpr int kColumns = 32;
    constexpr int kRows = 24;
    BoardPoint best{area.left, area.bottom};
    long bestCount = -1;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const std::int16_t x = Wrap(area.left + (area.right - area.left) * column / kColumns);
            const std::int16_t y = Wrap(area.bottom + (area.top - area.bottom) * row / kRows);
            const long count = BoxesHolding(boxes, x, y);
            if (count > bestCount) {
                bestCount = count;
                best = {x, y};
            }
        }
    }
    return best;
}

// From the pick to the first " Select? " (the object highlighted, the question shown),
// where the program waits for the user; the unwinding when no answer comes, a few
// microseconds, counts too.
void BM_FindAtFirstOffer(benchmark::State& state, BigBoard which)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    const BoardPoint point = MostCrowdedPoint(scene.board, scene.ShownArea());
    for (auto _ : state) {
        try {
            Board->FindAt(point.x, point.y);
        } catch (const kit::HeadlessStop&) {
        }
    }
}
BENCHMARK_CAPTURE(BM_FindAtFirstOffer, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindAtFirstOffer, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

// --- File menu ----------------------------------------------------------------------------------

// The area Clear PCB empties, in board units.
constexpr std::int16_t kClearRight = 16000;
constexpr std::int16_t kClearTop = 11600;

// Clear PCB once "Save Current PCB?" is answered NO; the board is read again untimed.
void BM_ClearPcb(benchmark::State& state, BigBoard which)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    SceneHistory history(scene.board);
    const std::size_t loaded = CountOf(scene.board);
    std::size_t left = 0;
    for (auto _ : state) {
        {
            const EditStep edit("Clear PCB");
            DeleteBlock(0, 0, kClearRight, kClearTop, false);
        }
        Redraw(CurrentView);
        state.PauseTiming();
        left = CountOf(scene.board);
        history.Drop();
        scene.Reload();
        Redraw(CurrentView);
        history.Renew();
        state.ResumeTiming();
    }
    state.counters["deleted"] = static_cast<double>(loaded - left);
}
BENCHMARK_CAPTURE(BM_ClearPcb, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClearPcb, Million, BigBoard::Million)->Unit(benchmark::kMillisecond);

}  // namespace
