// The recovery file against the end a user cannot prevent: the soak's editor runs in a
// process of its own, logging every board its history sees (SoakHistory.h), and is killed
// at a random moment. Killed with SIGKILL, the editor started again in its directory must
// offer the recovery file and give back a board it had at most a second before the kill;
// ended with SIGTERM, it must end within a second, with status 0, its settings written and
// its board in the recovery file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "kit/Prompt.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "tests/soak/SoakHistory.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/Subprocess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Far beyond what starting the soak takes, even with the sanitizers on a busy machine.
constexpr auto kStartLimit = std::chrono::seconds(60);

// The soak's editor, logging into a directory of its own; everything it leaves goes with it.
class SoakProcess {
public:
    explicit SoakProcess(unsigned seed) : log_(MakeTemporaryDirectory())
    {
        const std::string program = (fs::path(VELDRIN_BINARY_DIR) / "tests" / "soak" / "veldrin_soak").string();
        pid_ = SpawnProcess({program, "--seed", std::to_string(seed), "--steps", "1000000000", "--seconds", "600",
                             "--log", (log_ / "log").string()},
                            CurrentEnvironment(), {}, log_ / "output", log_ / "errors");
    }
    ~SoakProcess()
    {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (const HistoryMirror::Run& run : HistoryMirror::ReadLog(log_ / "log")) fs::remove_all(run.directory);
        fs::remove_all(log_);
    }
    SoakProcess(const SoakProcess&) = delete;
    SoakProcess& operator=(const SoakProcess&) = delete;

    // Whether its editor has started and logged its first board.
    bool Started()
    {
        const Clock::time_point due = Clock::now() + kStartLimit;
        while (Clock::now() < due) {
            if (fs::exists(log_ / "log" / "run-1" / "entry-00000000")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Sends the signal and gives the time it was sent.
    Clock::time_point Signal(int number)
    {
        const Clock::time_point sent = Clock::now();
        kill(pid_, number);
        return sent;
    }

    // The exit status once the process has ended within the limit; none when it has not
    // (or did not exit by itself).
    std::optional<int> EndsWithin(std::chrono::milliseconds limit)
    {
        const Clock::time_point due = Clock::now() + limit;
        for (;;) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
            }
            if (Clock::now() > due) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void WaitForTheEnd()
    {
        waitpid(pid_, nullptr, 0);
        ended_ = true;
    }

    // The last run of the editor that the log holds.
    HistoryMirror::Run LastRun() const
    {
        std::vector<HistoryMirror::Run> runs = HistoryMirror::ReadLog(log_ / "log");
        return runs.empty() ? HistoryMirror::Run{} : runs.back();
    }
    std::string Errors() const { return ReadWholeFile(log_ / "errors"); }

private:
    fs::path log_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

// The boards the editor had within the second before `killed`: each logged in that second,
// and the one it had when the second began (the last logged before).
std::vector<HistoryMirror::Entry> HadWithinASecond(const HistoryMirror::Run& run, Clock::time_point killed)
{
    const Clock::time_point secondBefore = killed - std::chrono::seconds(1);
    std::vector<HistoryMirror::Entry> had;
    for (const HistoryMirror::Entry& entry : run.entries) {
        if (entry.seen >= secondBefore && entry.seen <= killed) {
            had.push_back(entry);
        } else if (entry.seen < secondBefore) {
            had.assign(1, entry);
        }
    }
    return had;
}

std::string BoardNow()
{
    MemorySink sink;
    WriteBoard(sink, *Board);
    return std::string(sink.Text());
}

// A seed of its own for every run, given in every failure, and the delays drawn from it.
unsigned TestSeed()
{
    static const unsigned seed = static_cast<unsigned>(Clock::now().time_since_epoch().count() % 1000000);
    return seed;
}

TEST(RecoveryAfterAKill, GivesBackABoardTheEditorHadAtMostASecondBefore)
{
    std::mt19937 random(TestSeed());
    for (int round = 0; round < 3; ++round) {
        const unsigned soakSeed = random() % 100000;
        const auto delay = std::chrono::milliseconds(200 + random() % 1800);
        SCOPED_TRACE("test seed " + std::to_string(TestSeed()) + ", soak seed " + std::to_string(soakSeed) +
                     ", killed after " + std::to_string(delay.count()) + " ms");
        SoakProcess soak(soakSeed);
        ASSERT_TRUE(soak.Started()) << soak.Errors();
        std::this_thread::sleep_for(delay);
        const Clock::time_point killed = soak.Signal(SIGKILL);
        soak.WaitForTheEnd();
        const HistoryMirror::Run run = soak.LastRun();
        const std::vector<HistoryMirror::Entry> had = HadWithinASecond(run, killed);
        ASSERT_FALSE(had.empty());

        const fs::path recovery = run.directory / "VELDRIN.REC";
        const bool kept = fs::exists(recovery);
        ProgramDriver restarted({}, [&](const fs::path& directory) {
            if (kept) fs::copy_file(recovery, directory / "VELDRIN.REC");
        });
        if (!kept) {
            // Only a saved board has no recovery file.
            EXPECT_TRUE(std::any_of(had.begin(), had.end(), [](const auto& entry) { return entry.saved; }));
            continue;
        }
        const std::vector<kit::Prompt*> prompts = ObjectsOf<kit::Prompt>(*restarted.Front());
        ASSERT_FALSE(prompts.empty());
        ASSERT_EQ(prompts.at(0)->Text(), " Recover the unsaved board?");
        restarted.ClickButton("YES");
        const std::string recovered = BoardNow();
        EXPECT_TRUE(std::any_of(had.begin(), had.end(), [&](const auto& entry) { return entry.board == recovered; }))
            << "the board recovered (" << recovered.size() << " bytes) is none of the " << had.size()
            << " the editor had in the second before the kill";
    }
}

TEST(RecoveryAtTermination, SigtermEndsTheEditorWithinASecondWithItsBoardKept)
{
    std::mt19937 random(TestSeed() + 1);
    for (int round = 0; round < 2; ++round) {
        const unsigned soakSeed = random() % 100000;
        const auto delay = std::chrono::milliseconds(200 + random() % 1800);
        SCOPED_TRACE("test seed " + std::to_string(TestSeed()) + ", soak seed " + std::to_string(soakSeed) +
                     ", ended after " + std::to_string(delay.count()) + " ms");
        SoakProcess soak(soakSeed);
        ASSERT_TRUE(soak.Started()) << soak.Errors();
        std::this_thread::sleep_for(delay);
        soak.Signal(SIGTERM);
        const std::optional<int> status = soak.EndsWithin(std::chrono::seconds(1));
        ASSERT_TRUE(status.has_value()) << "the editor did not end by itself within a second";
        EXPECT_EQ(*status, 0) << soak.Errors();
        const HistoryMirror::Run run = soak.LastRun();
        ASSERT_FALSE(run.entries.empty());
        EXPECT_TRUE(fs::exists(run.directory / "VELDRIN.CFG"));
        const HistoryMirror::Entry& last = run.entries.back();
        const fs::path recovery = run.directory / "VELDRIN.REC";
        if (last.saved) {
            EXPECT_FALSE(fs::exists(recovery));
        } else {
            ASSERT_TRUE(fs::exists(recovery));
            EXPECT_EQ(ReadWholeFile(recovery), last.board);
        }
    }
}

}  // namespace
