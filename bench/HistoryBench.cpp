// Undo, redo and the recovery file on big boards (BigBoards.h): does taking back a Block
// Move of everything or a Clear PCB, and making it again, answer within one frame (16 ms),
// views redrawn and all? And what does keeping the recovery file cost per change?
//
// Each action runs through what its key runs (UndoCommand, RedoCommand) on a board whose
// history holds the step; the other direction, which puts the board back for the next
// round, is untimed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/RecoveryFile.h"
#include "bench/BigBoards.h"
#include "commands/HistoryCommands.h"
#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "tests/support/Subprocess.h"

namespace {

// The area Clear PCB empties, in board units.
constexpr std::int16_t kClearRight = 16000;
constexpr std::int16_t kClearTop = 11600;

enum class Direction { Undo, Redo };

// Times `direction` of the one step `change` makes on the board, round after round.
void TimeHistoryKey(benchmark::State& state, BigBoard which, Direction direction, const char* step,
                    const std::function<void(BoardScene&)>& change)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    SceneHistory history(scene.board);
    {
        const EditStep edit(step);
        change(scene);
    }
    if (history.Get().UndoCount() != 1) {
        state.SkipWithError("the change was not recorded as one step");
        return;
    }
    const auto timed = direction == Direction::Undo ? UndoCommand : RedoCommand;
    const auto untimed = direction == Direction::Undo ? RedoCommand : UndoCommand;
    state.counters["objects"] = static_cast<double>(CountOf(scene.board));
    if (direction == Direction::Redo) UndoCommand();
    for (auto _ : state) {
        timed();
        state.PauseTiming();
        untimed();
        state.ResumeTiming();
    }
}

void MoveEverything(BoardScene& scene)
{
    const BoardBox area = scene.ShownArea();
    MoveBlock(area.left, area.bottom, area.right, area.top, 100, 100);
}

void ClearPcb(BoardScene&)
{
    DeleteBlock(0, 0, kClearRight, kClearTop, false);
}

void BM_UndoBlockMoveEverything(benchmark::State& state, BigBoard which)
{
    TimeHistoryKey(state, which, Direction::Undo, "Block Move", MoveEverything);
}
void BM_RedoBlockMoveEverything(benchmark::State& state, BigBoard which)
{
    TimeHistoryKey(state, which, Direction::Redo, "Block Move", MoveEverything);
}
void BM_UndoClearPcb(benchmark::State& state, BigBoard which)
{
    TimeHistoryKey(state, which, Direction::Undo, "Clear PCB", ClearPcb);
}
void BM_RedoClearPcb(benchmark::State& state, BigBoard which)
{
    TimeHistoryKey(state, which, Direction::Redo, "Clear PCB", ClearPcb);
}

BENCHMARK_CAPTURE(BM_UndoBlockMoveEverything, Large, BigBoard::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedoBlockMoveEverything, Large, BigBoard::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UndoClearPcb, Large, BigBoard::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedoClearPcb, Large, BigBoard::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UndoBlockMoveEverything, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedoBlockMoveEverything, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UndoClearPcb, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedoClearPcb, Tiled, BigBoard::Tiled)->Unit(benchmark::kMillisecond);

// --- The recovery file ----------------------------------------------------------------------------

// After one object moved: what the program pays before it takes the next input (the board
// written into memory and handed to the writing thread), or, with `whole`, also the wait
// until the thread has the file on disk.
void BM_RecoveryFilePerChange(benchmark::State& state, BigBoard which, bool whole)
{
    BoardScene scene;
    if (!scene.Open(state, which)) return;
    SceneHistory history(scene.board);
    const std::filesystem::path directory = MakeTemporaryDirectory();
    {
        RecoveryFile recovery(directory.string(), history.Get());
        recovery.Start();
        std::int16_t step = 10;
        for (auto _ : state) {
            state.PauseTiming();
            {
                const EditStep edit("Move");
                MoveObject(*scene.board.Front(), step, step);
            }
            step = static_cast<std::int16_t>(-step);
            state.ResumeTiming();
            recovery.KeepUp();
            if (whole) recovery.Wait();
        }
        recovery.Wait();
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(recovery.Path()));
        recovery.EndCleanly();
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK_CAPTURE(BM_RecoveryFilePerChange, Large, BigBoard::Large, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecoveryFilePerChange, LargeOnDisk, BigBoard::Large, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecoveryFilePerChange, Tiled, BigBoard::Tiled, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecoveryFilePerChange, TiledOnDisk, BigBoard::Tiled, true)->Unit(benchmark::kMillisecond);

}  // namespace
