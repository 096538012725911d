// The board file reader against its yardstick, each as a whole process on the same file of
// the 200,000-object synthetic board (about 11 MB): `veldrin-export check`, which reads the
// board and counts its objects, and flex_board_tokens, a flex-made scanner for the same
// token rules that only counts tokens. Their ratio is the reader's figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ModelBoards.h"
#include "tests/support/Subprocess.h"

namespace {

constexpr int kObjects = 200000;

// The synthetic board's file in a temporary directory, written once for every benchmark and
// taken away when the program ends.
class SyntheticBoardFileOnDisk {
public:
    SyntheticBoardFileOnDisk() : directory_(MakeTemporaryDirectory()), path_(directory_ / "SYNTHETIC.PCB")
    {
        WriteWholeFile(path_, SyntheticBoardFile(kObjects));
    }
    ~SyntheticBoardFileOnDisk() { std::filesystem::remove_all(directory_); }
    SyntheticBoardFileOnDisk(const SyntheticBoardFileOnDisk&) = delete;
    SyntheticBoardFileOnDisk& operator=(const SyntheticBoardFileOnDisk&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path directory_;
    std::filesystem::path path_;
};

const std::filesystem::path& SyntheticBoardPath()
{
    static const SyntheticBoardFileOnDisk file;
    return file.Path();
}

const std::vector<std::string>& ReaderCommand()
{
    static const std::vector<std::string> command{VELDRIN_EXPORT_PROGRAM, "check", SyntheticBoardPath().string()};
    return command;
}

const std::vector<std::string>& YardstickCommand()
{
    static const std::vector<std::string> command{VELDRIN_FLEX_TOKENS_PROGRAM, SyntheticBoardPath().string()};
    return command;
}

// Times `timed` as a whole process. Each round also runs `other` first, untimed, so that
// both programs meet the same load from whatever else the machine runs, round by round.
void RunWholeProcess(benchmark::State& state, const std::vector<std::string>& timed,
                     const std::vector<std::string>& other)
{
    const std::uintmax_t bytes = std::filesystem::file_size(SyntheticBoardPath());
    for (auto _ : state) {
        const CommandResult untimed = RunCommand(other);
        const auto start = std::chrono::steady_clock::now();
        const CommandResult result = RunCommand(timed);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (result.status != 0 || untimed.status != 0) {
            state.SkipWithError(("a program failed: " + result.errors + untimed.errors).c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Whole processes share the machine with whatever else runs; more rounds steady the medians.
constexpr int kRepetitions = 9;

void BM_ReaderWholeProcess(benchmark::State& state)
{
    RunWholeProcess(state, ReaderCommand(), YardstickCommand());
}
BENCHMARK(BM_ReaderWholeProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(kRepetitions);

void BM_FlexYardstickWholeProcess(benchmark::State& state)
{
    RunWholeProcess(state, YardstickCommand(), ReaderCommand());
}
BENCHMARK(BM_FlexYardstickWholeProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(kRepetitions);

}  // namespace
