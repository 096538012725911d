// Speed of writing a board file in bytes per second: a synthetic board of 200,000 objects
// into memory and into a file (/dev/null, so the formatting and the block writes count).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "bench/ModelBoards.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"

namespace {

const ObjectList& SyntheticBoard()
{
    static ObjectList board;
    if (board.Empty()) FillSyntheticBoard(board, 200000);
    return board;
}

void BM_WriteSyntheticBoardToMemory(benchmark::State& state)
{
    const ObjectList& board = SyntheticBoard();
    std::size_t bytes = 0;
    for (auto _ : state) {
        MemorySink sink;
        WriteBoard(sink, board);
        bytes = sink.Text().size();
        benchmark::DoNotOptimize(sink.Text().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteSyntheticBoardToMemory)->Unit(benchmark::kMillisecond);

void BM_WriteSyntheticBoardToFile(benchmark::State& state)
{
    const ObjectList& board = SyntheticBoard();
    const int descriptor = ::open("/dev/null", O_WRONLY);
    MemorySink measure;
    WriteBoard(measure, board);
    for (auto _ : state) {
        FileSink sink(descriptor);
        WriteBoard(sink, board);
        sink.Flush();
    }
    ::close(descriptor);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(measure.Text().size()));
}
BENCHMARK(BM_WriteSyntheticBoardToFile)->Unit(benchmark::kMillisecond);

}  // namespace
