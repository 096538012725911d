// Speed of writing a board file in bytes per second: a synthetic board of 200,000 objects
// into memory, into /dev/null (the formatting and the block writes), and into a real file
// next to a bare write of the same bytes: saving should cost little more than the bare
// write and the formatting together.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <string_view>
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

// Saving the board into a real file against a bare write of the same bytes and the
// formatting alone. Each makes a new file, as a save makes a new temporary file: the file
// of the round before is taken away untimed, so that no round waits for the system to write
// out or drop the pages of another. Neither flushes to the device (a save does, once; that
// is the device's time, not the writer's). Every round of each of
// the three runs all three in the same order, timing only its own, so that all of them meet
// the same load from whatever else the machine runs.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& name)
        : path_("/tmp/veldrin-write-bench-" + std::to_string(::getpid()) + "-" + name)
    {
    }
    ~ScratchFile() { ::unlink(path_.c_str()); }
    void Remove() const { ::unlink(path_.c_str()); }
    int Create() const { return ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644); }

private:
    std::string path_;
};

enum class WriteStep { Formatting, BareWrite, Saving };

class WriteRound {
public:
    WriteRound() : save_("save.pcb"), bare_("bare.pcb"), null_(::open("/dev/null", O_WRONLY))
    {
        WriteBoard(formatted_, SyntheticBoard());
    }
    ~WriteRound() { ::close(null_); }

    std::int64_t Bytes() const { return static_cast<std::int64_t>(formatted_.Text().size()); }

    // Every step in turn; only `timed` runs on the clock, from making its file to closing it.
    void Run(benchmark::State& state, WriteStep timed) const
    {
        state.PauseTiming();
        save_.Remove();
        bare_.Remove();
        for (const WriteStep step : {WriteStep::Formatting, WriteStep::BareWrite, WriteStep::Saving}) {
            if (step == timed) state.ResumeTiming();
            const int descriptor = step == WriteStep::Formatting ? null_ : (step == WriteStep::Saving ? save_ : bare_).Create();
            if (step == WriteStep::BareWrite) {
                WriteAll(descriptor, formatted_.Text());
            } else {
                FileSink sink(descriptor);
                WriteBoard(sink, SyntheticBoard());
                sink.Flush();
            }
            if (step != WriteStep::Formatting) ::close(descriptor);
            if (step == timed) state.PauseTiming();
        }
        state.ResumeTiming();
    }

private:
    static void WriteAll(int descriptor, std::string_view bytes)
    {
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
            if (result <= 0) break;
            written += static_cast<std::size_t>(result);
        }
    }

    MemorySink formatted_;
    ScratchFile save_;
    ScratchFile bare_;
    int null_;
};

void RunWriteRounds(benchmark::State& state, WriteStep timed)
{
    const WriteRound round;
    for (auto _ : state) round.Run(state, timed);
    state.SetBytesProcessed(state.iterations() * round.Bytes());
}

// The formatting and the block writes, into /dev/null.
void BM_WriteSyntheticBoardToFile(benchmark::State& state)
{
    RunWriteRounds(state, WriteStep::Formatting);
}
BENCHMARK(BM_WriteSyntheticBoardToFile)->Unit(benchmark::kMillisecond);

void BM_WriteSyntheticBoardToDiskFile(benchmark::State& state)
{
    RunWriteRounds(state, WriteStep::Saving);
}
BENCHMARK(BM_WriteSyntheticBoardToDiskFile)->Unit(benchmark::kMillisecond);

// The same bytes in one write call.
void BM_BareWriteOfTheSameBytes(benchmark::State& state)
{
    RunWriteRounds(state, WriteStep::BareWrite);
}
BENCHMARK(BM_BareWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
