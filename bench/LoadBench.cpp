// Speed of a full load (scan, parse, build and link) in bytes per second: a synthetic board
// of 200,000 objects from memory and from a file, and the shared real boards. Every
// allocation of the binary is counted, so the load also reports allocations per object.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "bench/ModelBoards.h"
#include "files/BoardParser.h"
#include "files/ScannerInputs.h"
#include "model/ObjectList.h"

namespace {

// Objects of the list and of every component in it.
long CountObjects(ObjectList& list)
{
    long count = 0;
    for (BoardObject& object : list) {
        ++count;
        if (ObjectList* members = object.Members()) count += CountObjects(*members);
    }
    return count;
}

// Loads `bytes` through `makeInput` once per iteration; the teardown of the loaded board
// is not timed.
template <typename MakeInput>
void Load(benchmark::State& state, std::size_t bytes, MakeInput makeInput)
{
    long objects = 0;
    long allocated = 0;
    for (auto _ : state) {
        auto board = std::make_unique<ObjectList>();
        auto input = makeInput();
        const long before = AllocationCount();
        benchmark::DoNotOptimize(ReadBoard(*input, *board));
        allocated = AllocationCount() - before;
        state.PauseTiming();
        objects = CountObjects(*board);
        board.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["allocations/object"] = objects ? static_cast<double>(allocated) / objects : 0.0;
}

void BM_LoadSyntheticBoard(benchmark::State& state)
{
    static const std::string file = SyntheticBoardFile(200000);
    Load(state, file.size(), [] { return std::make_unique<MemoryInput>(file); });
}
BENCHMARK(BM_LoadSyntheticBoard)->Unit(benchmark::kMillisecond);

// Through the file input from a temporary file (page cache assumed).
void BM_LoadSyntheticBoardFile(benchmark::State& state)
{
    static const std::string file = SyntheticBoardFile(200000);
    char path[] = "/tmp/veldrin-load-bench-XXXXXX";
    const int descriptor = ::mkstemp(path);
    if (descriptor < 0 || ::write(descriptor, file.data(), file.size()) != static_cast<ssize_t>(file.size())) {
        state.SkipWithError("cannot write the temporary board file");
        return;
    }
    Load(state, file.size(), [descriptor] {
        ::lseek(descriptor, 0, SEEK_SET);
        return std::make_unique<FileInput>(descriptor);
    });
    ::close(descriptor);
    ::unlink(path);
}
BENCHMARK(BM_LoadSyntheticBoardFile)->Unit(benchmark::kMillisecond);

void BM_LoadSharedBoard(benchmark::State& state, std::filesystem::path path)
{
    static std::string file;
    file = FileBytes(path);
    Load(state, file.size(), [] { return std::make_unique<MemoryInput>(file); });
}

const bool sharedBoardsRegistered = [] {
    for (const std::filesystem::path& path : SharedBoards()) {
        benchmark::RegisterBenchmark(("BM_LoadSharedBoard/" + path.filename().string()).c_str(), BM_LoadSharedBoard,
                                     path)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
