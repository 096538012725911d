// Speed of the whole design-rule check (the board made with the default stack, its nets,
// every rule, the problems sorted) with the default rules, on one core: each shared board,
// and a board of ten copies of the large one side by side (five across, two up). Reading
// the board is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "files/BoardFile.h"
#include "model/ObjectList.h"
#include "rules/DesignRuleCheck.h"

namespace {

const std::filesystem::path kSharedBoards = VELDRIN_SHARED_BOARDS;

// Reads a board file into `board`; false when it cannot be read whole.
bool Read(const std::filesystem::path& path, ObjectList& board)
{
    ObjectList* const previous = Board;
    Board = &board;  // copies and components reach the board through it while it is read
    const ReadResult result = ReadBoardFile(path.string(), board);
    Board = previous;
    return result.opened && result.parseErrors == 0;
}

void Check(benchmark::State& state, const ObjectList& board)
{
    std::size_t problems = 0, nets = 0;
    for (auto _ : state) {
        const CheckResult result = CheckDesignRules(board, LayerStack::Default(), DesignRules::Defaults());
        problems = result.problems.size();
        nets = result.nets;
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["nets"] = static_cast<double>(nets);
}

void BM_DesignRuleCheck(benchmark::State& state, std::filesystem::path path)
{
    ObjectList board;
    if (!Read(path, board)) {
        state.SkipWithError(("cannot read " + path.string()).c_str());
        return;
    }
    Check(state, board);
}

// The large board (about 4000 x 3000 units from (500, 500)) ten times, each copy moved by
// whole steps of 4000 across and 3000 up, so that copies lie apart and stay within the
// board's coordinate range.
void BM_DesignRuleCheckLargeBoardTenTimes(benchmark::State& state)
{
    ObjectList board;
    for (int copy = 0; copy < 10; ++copy) {
        ObjectList tile;
        if (!Read(kSharedBoards / "large.pcb", tile)) {
            state.SkipWithError("cannot read the large shared board");
            return;
        }
        const auto dx = static_cast<std::int16_t>(copy % 5 * 4000), dy = static_cast<std::int16_t>(copy / 5 * 3000);
        while (!tile.Empty()) {
            std::unique_ptr<BoardObject> object = tile.Remove(tile.Front());
            object->MoveBy(dx, dy);
            board.Add(std::move(object));
        }
    }
    Check(state, board);
}

const bool registered = [] {
    std::error_code error;
    for (const char* name : {"small", "medium", "dense", "large"}) {
        const std::filesystem::path path = kSharedBoards / (std::string(name) + ".pcb");
        if (!std::filesystem::exists(path, error)) continue;
        benchmark::RegisterBenchmark((std::string("BM_DesignRuleCheck/") + name).c_str(), BM_DesignRuleCheck, path)
            ->Unit(benchmark::kMillisecond);
    }
    if (std::filesystem::exists(kSharedBoards / "large.pcb", error)) {
        benchmark::RegisterBenchmark("BM_DesignRuleCheckLargeBoardTenTimes", BM_DesignRuleCheckLargeBoardTenTimes)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
