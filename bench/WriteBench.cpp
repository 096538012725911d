// Speed of writing a board file in bytes per second: a synthetic board of 200,000 objects
// into memory, into /dev/null (the formatting and the block writes), and into a real file
// next to a bare write of the same bytes: saving should cost little more than the bare
// write and the formatting together.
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

// Writing the board into a real file against writing the same bytes there in one go, the
// file truncated before each round: their ratio is what the formatting adds to the bare
// write.
class ScratchFile {
public:
    ScratchFile() : path_("/tmp/veldrin-write-bench-" + std::to_string(::getpid()) + ".pcb") {}
    ~ScratchFile() { ::unlink(path_.c_str()); }
    int OpenEmpty() const { return ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644); }
    int OpenForReading() const { return ::open(path_.c_str(), O_RDONLY); }

private:
    std::string path_;
};

void BM_WriteSyntheticBoardToDiskFile(benchmark::State& state)
{
    const ObjectList& board = SyntheticBoard();
    const ScratchFile file;
    MemorySink measure;
    WriteBoard(measure, board);
    for (auto _ : state) {
        const int descriptor = file.OpenEmpty();
        {
            FileSink sink(descriptor);
            WriteBoard(sink, board);
            sink.Flush();
        }
        ::close(descriptor);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(measure.Text().size()));
}
BENCHMARK(BM_WriteSyntheticBoardToDiskFile)->Unit(benchmark::kMillisecond);

void BM_BareWriteOfTheSameBytes(benchmark::State& state)
{
    const ScratchFile file;
    MemorySink formatted;
    WriteBoard(formatted, SyntheticBoard());
    const std::string_view bytes = formatted.Text();
    for (auto _ : state) {
        const int descriptor = file.OpenEmpty();
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
            if (result <= 0) break;
            written += static_cast<std::size_t>(result);
        }
        ::close(descriptor);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_BareWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
