// The board file reader against its yardstick, each as a whole process on the same file of
// the 200,000-object synthetic board (about 11 MB): `veldrin-export check`, which reads the
// board and counts its objects, and flex_board_tokens, a flex-made scanner for the same
// token rules that only counts tokens. Their ratio is the reader's figure.
#include <benchmark/benchmark.h>

#include <filesystem>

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

void RunWholeProcess(benchmark::State& state, const std::vector<std::string>& arguments)
{
    const std::uintmax_t bytes = std::filesystem::file_size(SyntheticBoardPath());
    for (auto _ : state) {
        const CommandResult result = RunCommand(arguments);
        if (result.status != 0) {
            state.SkipWithError(("the program failed: " + result.errors).c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_ReaderWholeProcess(benchmark::State& state)
{
    RunWholeProcess(state, {VELDRIN_EXPORT_PROGRAM, "check", SyntheticBoardPath().string()});
}
// Whole processes share the machine with whatever else runs; more rounds steady the medians.
constexpr int kRepetitions = 9;

BENCHMARK(BM_ReaderWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);

void BM_FlexYardstickWholeProcess(benchmark::State& state)
{
    RunWholeProcess(state, {VELDRIN_FLEX_TOKENS_PROGRAM, SyntheticBoardPath().string()});
}
BENCHMARK(BM_FlexYardstickWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions);

}  // namespace
