// The model in memory and on the screen: one full DrawAll of a board of about 10,000
// objects into a detached 640 x 480 view that shows the whole board, and the heap bytes a
// plain object costs with its place in a list.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <string>
#include <thread>

#include "bench/ModelBoards.h"
#include "files/BoardParser.h"
#include "files/ScannerInputs.h"
#include "kit/Screen.h"
#include "model/ObjectList.h"
#include "model/ObjectPool.h"
#include "model/PinObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"
#include "view/BoardView.h"

namespace {

// Draws the whole board once per iteration into a view that shows board units 0 to 4500.
void DrawAll(benchmark::State& state, ObjectList& board)
{
    kit::Screen surface(640, 480);
    BoardView view(surface, kit::Rect{0, 0, 639, 479});
    view.extentX = 4500;
    view.extentY = 4500;
    CurrentView = &view;
    for (auto _ : state) {
        board.DrawAll();
        benchmark::DoNotOptimize(surface.Pixels());
    }
    CurrentView = nullptr;
}

void BM_DrawAll10000Objects(benchmark::State& state)
{
    ObjectList board;
    FillSyntheticBoard(board, 10000, BoardArea{4500, 4500});
    DrawAll(state, board);
}
BENCHMARK(BM_DrawAll10000Objects)->Unit(benchmark::kMillisecond);

// The shared board of about 10,000 objects.
void BM_DrawAllDenseBoard(benchmark::State& state)
{
    const std::string file = FileBytes(std::filesystem::path(VELDRIN_SHARED_BOARDS) / "dense.pcb");
    if (file.empty()) {
        state.SkipWithError("the shared boards are absent");
        return;
    }
    ObjectList board;
    MemoryInput input(file);
    ReadBoard(input, board);
    DrawAll(state, board);
}
BENCHMARK(BM_DrawAllDenseBoard)->Unit(benchmark::kMillisecond);

// Memory in use grows by this much per object added to a list: the object with its link,
// its share of the list's index (the runs), and the allocator's overhead: the heap in use
// (its mapped pieces too) and the object pool's blocks begun. The objects lie spread over
// the board, as the index meets them. They are made in a thread of their own: objects come from per-thread pools,
// and a fresh thread's pool holds nothing that earlier benchmarks freed, so every object
// made here takes new memory.
template <typename MakeObject>
void BytesPerObject(benchmark::State& state, MakeObject make)
{
    constexpr int kObjects = 100000;
    double bytes = 0;
    for (auto _ : state) {
        std::thread([&] {
            const auto inUse = [] {
                const auto heap = mallinfo2();
                return heap.uordblks + heap.hblkhd + object_pool::BytesInBlocks();
            };
            const auto before = inUse();
            auto list = std::make_unique<ObjectList>();
            for (int i = 0; i < kObjects; ++i) {
                list->Add(make(static_cast<std::int16_t>(i * 37 % 11000), static_cast<std::int16_t>(i * 53 % 8000)));
            }
            bytes = static_cast<double>(inUse() - before - sizeof(ObjectList)) / kObjects;
        }).join();
    }
    state.counters["bytes/object"] = bytes;
}

void BM_BytesPerTrace(benchmark::State& state)
{
    BytesPerObject(state, [](std::int16_t x, std::int16_t y) { return std::make_unique<TraceObject>(x, y, Wrap(x + 40), y); });
    state.counters["sizeof"] = sizeof(TraceObject);
}
BENCHMARK(BM_BytesPerTrace)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BytesPerPin(benchmark::State& state)
{
    BytesPerObject(state, [](std::int16_t x, std::int16_t y) { return std::make_unique<PinObject>(x, y, 60, 60, 30); });
    state.counters["sizeof"] = sizeof(PinObject);
}
BENCHMARK(BM_BytesPerPin)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BytesPerVector(benchmark::State& state)
{
    BytesPerObject(state, [](std::int16_t x, std::int16_t y) { return std::make_unique<VectorObject>(x, y, x, Wrap(y + 40)); });
    state.counters["sizeof"] = sizeof(VectorObject);
}
BENCHMARK(BM_BytesPerVector)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
