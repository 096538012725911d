// The editor's own actions on the large shared board, each through the functions its
// commands call, on a headless window system with one core's worth of work per action: do
// they answer within one frame (16 ms)? The board shows in a maximised board window whose
// view is fitted to the whole board, as the user sees it before acting.
//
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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "bench/ModelBoards.h"
#include "boardwindow/BoardWindow.h"
#include "boardwindow/Redraw.h"
#include "boardwindow/ViewZoom.h"
#include "files/BoardFile.h"
#include "kit/HeadlessBackend.h"
#include "kit/WindowManager.h"
#include "model/BoardUnits.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "tests/support/HeadlessDesktop.h"
#include "tools/export/BoardPicture.h"
#include "view/BoardView.h"
#include "view/Mapping.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path LargeBoardPath()
{
    return std::filesystem::path(VELDRIN_SHARED_BOARDS) / "large.pcb";
}

bool LargeBoardPresent(benchmark::State& state)
{
    if (std::filesystem::exists(LargeBoardPath())) return true;
    state.SkipWithError("the shared boards are absent");
    return false;
}

// The highest resident size this process has had so far.
double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts in KiB
}

std::size_t CountOf(const ObjectList& list)
{
    return static_cast<std::size_t>(std::distance(list.begin(), list.end()));
}

// Destroys every object without drawing: taking the front each time keeps it linear.
void EmptyList(ObjectList& list)
{
    while (!list.Empty()) list.Remove(list.Front());
}

// Destroys the objects put in front of `oldFront`: copies made since it was the front.
std::size_t RemoveNewerThan(ObjectList& list, const BoardObject* oldFront)
{
    std::size_t removed = 0;
    for (; list.Front() != oldFront; ++removed) list.Remove(list.Front());
    return removed;
}

void SetMapping(BoardView& view, const ViewWindow& mapping)
{
    view.originX = mapping.originX;
    view.originY = mapping.originY;
    view.extentX = mapping.extentX;
    view.extentY = mapping.extentY;
}

// --- The scene every action starts from -----------------------------------------------------

class LargeBoardScene {
public:
    // Loads the board and shows it whole; false, with the benchmark skipped, when the board
    // is absent or does not read cleanly.
    bool Open(benchmark::State& state)
    {
        if (!LargeBoardPresent(state)) return false;
        if (!Reload()) {
            state.SkipWithError("large.pcb did not read cleanly");
            return false;
        }
        BoardWindow* window = system.windows.Add(std::make_unique<BoardWindow>());
        window->Maximize();
        view_ = &window->View();
        const kit::Rect region = view_->ViewRegion();
        wholeBoard_ = FitView(board, region.Width(), region.Height());
        SetMapping(*view_, wholeBoard_);
        view_->clipRegion = region;
        // Objects draw on the current view, which the view becomes at its first event.
        CurrentView = view_;
        Redraw(view_);
        return true;
    }

    // The board as the file holds it, whatever was done to it.
    bool Reload()
    {
        EmptyList(board);
        const ReadResult read = ReadBoardFile(LargeBoardPath().string(), board);
        return read.opened && read.parseErrors == 0;
    }

    BoardWindowView& View() { return *view_; }
    const ViewWindow& WholeBoard() const { return wholeBoard_; }

    // The board rectangle the whole view shows: a block dragged open around everything.
    BoardBox ShownArea() const
    {
        return {wholeBoard_.originX, wholeBoard_.originY, Wrap(wholeBoard_.originX + wholeBoard_.extentX),
                Wrap(wholeBoard_.originY + wholeBoard_.extentY)};
    }

    // The view's middle pixel: a place on the view where the user answers questions.
    kit::Point MiddleOfView() const
    {
        const kit::Rect region = view_->ViewRegion();
        return {(region.left + region.right) / 2, (region.top + region.bottom) / 2};
    }

    HeadlessDesktop system;
    ObjectList board;

private:
    BoardInUse inUse_{board};
    BoardWindowView* view_ = nullptr;
    ViewWindow wholeBoard_;
};

// --- Loading and start-up -----------------------------------------------------------------------

void BM_LoadLargeBoard(benchmark::State& state)
{
    if (!LargeBoardPresent(state)) return;
    const std::string path = LargeBoardPath().string();
    std::size_t objects = 0;
    for (auto _ : state) {
        auto board = std::make_unique<ObjectList>();
        ReadBoardFile(path, *board);
        state.PauseTiming();
        objects = CountOf(*board);
        board.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadLargeBoard)->Unit(benchmark::kMillisecond);

// The headless back end, stopping the program the first time it asks for input: by then
// start-up has drawn everything and the screen would be shown. It notes when that was.
class FirstFrameBackend : public kit::HeadlessBackend {
public:
    kit::Event WaitInput() override
    {
        firstInput = Clock::now();
        throw kit::HeadlessStop();
    }
    std::optional<Clock::time_point> firstInput;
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

// The whole program started with the board on its command line, up to its first request
// for input. Taking the window system down afterwards is not counted.
void BM_StartUpToFirstFrame(benchmark::State& state)
{
    if (!LargeBoardPresent(state)) return;
    const ScratchDirectory scratch;
    if (!scratch.Made()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::vector<std::string> arguments{"veldrin", LargeBoardPath().string()};
    for (auto _ : state) {
        FirstFrameBackend backend;
        const Clock::time_point start = Clock::now();
        try {
            RunVeldrin(arguments, backend);
        } catch (const kit::HeadlessStop&) {
        }
        if (!backend.firstInput) {
            state.SkipWithError("the program ended without asking for input");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*backend.firstInput - start).count());
        // The program keeps its board until the next run replaces it; emptying it here
        // keeps that destruction out of the next start-up.
        if (Board) EmptyList(*Board);
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- The window menu ----------------------------------------------------------------------------

void BM_ZoomInThenOut(benchmark::State& state)
{
    LargeBoardScene scene;
    if (!scene.Open(state)) return;
    BoardWindowView& view = scene.View();
    for (auto _ : state) {
        ZoomIn(view);
        ZoomOut(view);
        // Integer halving may leave the view a unit off the fitted one; start alike each time.
        SetMapping(view, scene.WholeBoard());
    }
}
BENCHMARK(BM_ZoomInThenOut)->Unit(benchmark::kMillisecond);

// --- Block commands -----------------------------------------------------------------------------

BoardBox Shifted(const BoardBox& box, std::int16_t dx, std::int16_t dy)
{
    return {Wrap(box.left + dx), Wrap(box.bottom + dy), Wrap(box.right + dx), Wrap(box.top + dy)};
}

// What the user sees between the second corner and TO: the block highlighted, then given
// its colours back.
void BM_BlockSelectEverything(benchmark::State& state)
{
    LargeBoardScene scene;
    if (!scene.Open(state)) return;
    const BoardBox area = scene.ShownArea();
    for (auto _ : state) {
        Board->HighlightInside(area.left, area.bottom, area.right, area.top);
        Board->UnhighlightInside(area.left, area.bottom, area.right, area.top);
    }
    state.counters["objects"] = static_cast<double>(CountOf(scene.board));
}
BENCHMARK(BM_BlockSelectEverything)->Unit(benchmark::kMillisecond);

// One Block Move of the whole board a round: away by a step, and back the next round. The
// command redraws nothing more than the moved objects themselves (each is erased and drawn
// again).
void BM_BlockMoveEverything(benchmark::State& state)
{
    LargeBoardScene scene;
    if (!scene.Open(state)) return;
    constexpr std::int16_t kStep = 100;
    BoardBox area = scene.ShownArea();
    std::int16_t step = kStep;
    for (auto _ : state) {
        Board->MoveInside(area.left, area.bottom, area.right, area.top, step, step);
        area = Shifted(area, step, step);
        step = static_cast<std::int16_t>(-step);
    }
    state.counters["objects"] = static_cast<double>(CountOf(scene.board));
}
BENCHMARK(BM_BlockMoveEverything)->Unit(benchmark::kMillisecond);

// The lower-left quarter of the shown board copied beside itself, to the right; the copies
// are taken away again untimed.
void BM_BlockCopyQuarter(benchmark::State& state)
{
    LargeBoardScene scene;
    if (!scene.Open(state)) return;
    const BoardBox area = scene.ShownArea();
    const auto halfWidth = static_cast<std::int16_t>((area.right - area.left) / 2);
    const auto halfHeight = static_cast<std::int16_t>((area.top - area.bottom) / 2);
    const BoardBox quarter{area.left, area.bottom, Wrap(area.left + halfWidth), Wrap(area.bottom + halfHeight)};
    std::size_t copies = 0;
    for (auto _ : state) {
        const BoardObject* const oldFront = Board->Front();
        Board->CopyInside(quarter.left, quarter.bottom, quarter.right, quarter.top, halfWidth, 0);
        state.PauseTiming();
        copies = RemoveNewerThan(*Board, oldFront);
        state.ResumeTiming();
    }
    state.counters["copies"] = static_cast<double>(copies);
}
BENCHMARK(BM_BlockCopyQuarter)->Unit(benchmark::kMillisecond);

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
    constexpr int kColumns = 64;
    constexpr int kRows = 48;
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

// Right-button clicks on the view, each the answer that declines one offered object.
void QueueDeclines(LargeBoardScene& scene, long count)
{
    const kit::Point at = scene.MiddleOfView();
    for (long i = 0; i < count; ++i) scene.system.QueueClick(at.x, at.y, kit::kRightButton);
}

// Drops whatever input is still queued.
void DrainInput(HeadlessDesktop& system)
{
    try {
        for (;;) system.events.Get();
    } catch (const kit::HeadlessStop&) {
    }
}

// How many times a pick at the point offers an object when every offer is declined: each
// offer takes one press and one release from the input.
long OffersAt(LargeBoardScene& scene, const BoardPoint& point)
{
    constexpr long kPlenty = 100000;
    QueueDeclines(scene, kPlenty);
    const int before = scene.system.backend.InputRequests();
    Board->FindAt(point.x, point.y);
    const long offers = (scene.system.backend.InputRequests() - before) / 2;
    DrainInput(scene.system);
    return offers;
}

// From the pick to the first " Select? " (the object highlighted, the question shown),
// where the program waits for the user; the unwinding when no answer comes, a few
// microseconds, counts too.
void BM_FindAtFirstOffer(benchmark::State& state)
{
    LargeBoardScene scene;
    if (!scene.Open(state)) return;
    const BoardPoint point = MostCrowdedPoint(scene.board, scene.ShownArea());
    for (auto _ : state) {
        try {
            Board->FindAt(point.x, point.y);
        } catch (const kit::HeadlessStop&) {
        }
    }
}
BENCHMARK(BM_FindAtFirstOffer)->Unit(benchmark::kMillisecond);

// The whole pick with every offer declined by a right click: the walk over the board and
// each offer's question, highlight, answer and colour given back. The program's own work
// between two answers is this time divided by the offers.
void BM_FindAtEveryOfferDeclined(benchmark::State& state)
{
    LargeBoardScene scene;
    if (!scene.Open(state)) return;
    const BoardPoint point = MostCrowdedPoint(scene.board, scene.ShownArea());
    const long offers = OffersAt(scene, point);
    for (auto _ : state) {
        state.PauseTiming();
        QueueDeclines(scene, offers);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Board->FindAt(point.x, point.y));
    }
    state.counters["offers"] = static_cast<double>(offers);
}
BENCHMARK(BM_FindAtEveryOfferDeclined)->Unit(benchmark::kMillisecond);

// --- File menu ----------------------------------------------------------------------------------

// The area Clear PCB empties, in board units.
constexpr std::int16_t kClearRight = 16000;
constexpr std::int16_t kClearTop = 11600;

// Clear PCB once "Save Current PCB?" is answered NO; the board is read again untimed.
void BM_ClearPcb(benchmark::State& state)
{
    LargeBoardScene scene;
    if (!scene.Open(state)) return;
    const std::size_t loaded = CountOf(scene.board);
    std::size_t left = 0;
    for (auto _ : state) {
        Board->DeleteInside(0, 0, kClearRight, kClearTop);
        Redraw(CurrentView);
        state.PauseTiming();
        left = CountOf(scene.board);
        scene.Reload();
        state.ResumeTiming();
    }
    state.counters["deleted"] = static_cast<double>(loaded - left);
}
BENCHMARK(BM_ClearPcb)->Unit(benchmark::kMillisecond);

}  // namespace
