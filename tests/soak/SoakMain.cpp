// The soak: a long, random but reproducible session of a restless user with the whole
// editor, headless. After every step it checks that nothing broke (see SoakChecks.h) and,
// where it can, that the view shows nothing a fresh redraw of it does not, so that a fault
// shows in the step that made it; a step that takes too long counts as a hang. The user also
// opens, saves and places through links and files that are no regular files (SoakFiles.h).
// At the end it saves the board and compares the file with the board in memory. On a fault
// it prints the seed and the step, so that
//     veldrin_soak --seed S --steps N
// replays the session up to the fault. The user also presses the history's keys; every
// undo and redo must give back the board the soak saw at that point (SoakHistory.h), and at
// the end every step is undone and redone, the board saved each time.
//
//     veldrin_soak [--seed S] [--steps N] [--seconds T] [--trace] [--log DIR]
// runs until N steps or T seconds have passed, whichever comes first (default: 2000 steps);
// --trace prints every step; --log keeps every board the history sees in DIR, for the
// recovery test that kills the program (a signal that ends the program ends the soak).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/TerminationSignals.h"
#include "boardwindow/BoardWindow.h"
#include "history/BoardHistory.h"
#include "dialogs/FileDialog.h"
#include "kit/Keys.h"
#include "view/CommandRunner.h"
#include "tests/soak/SoakActions.h"
#include "tests/soak/SoakChecks.h"
#include "tests/soak/SoakFiles.h"
#include "tests/soak/SoakHistory.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/Subprocess.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    unsigned long seed = 0;
    long steps = 2000;
    long seconds = 0;  // 0: no time limit
    bool trace = false;  // every step to the error stream
    std::filesystem::path log;  // where every board the history sees is logged (HistoryMirror)
};

Options ReadOptions(int argc, char** argv)
{
    Options options;
    options.seed = static_cast<unsigned long>(Clock::now().time_since_epoch().count() % 1000000);
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--trace") {
            options.trace = true;
            continue;
        }
        if (name == "--log" && i + 1 < argc) {
            options.log = argv[++i];
            continue;
        }
        const long value = i + 1 < argc ? std::strtol(argv[++i], nullptr, 10) : 0;
        if (name == "--seed") options.seed = static_cast<unsigned long>(value);
        if (name == "--steps") options.steps = value;
        if (name == "--seconds") options.seconds = value;
    }
    return options;
}

// The soak runs the editor again and again in one process. Between two runs the editor's
// own handlers for SIGTERM and SIGHUP are gone (and a new run starts with no request), so
// the soak keeps handlers of its own for its whole life: a signal caught between runs is
// passed on to the next run once that run can take it. Without them such a signal ended
// the process as killed, and one caught as the next run began was lost.
volatile std::sig_atomic_t signalledBetweenRuns = 0;

void NoteSignalBetweenRuns(int)
{
    signalledBetweenRuns = 1;
}

void CatchSignalsBetweenRuns()
{
    struct sigaction action{};
    action.sa_handler = NoteSignalBetweenRuns;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

// Once a run has started, and with it its handlers.
void PassOnSignalFromBetweenRuns()
{
    if (!signalledBetweenRuns) return;
    signalledBetweenRuns = 0;
    std::raise(SIGTERM);
}

// Ends the whole process when one step takes longer than a user would ever wait.
class HangWatch {
public:
    explicit HangWatch(const Options& options) : options_(options), thread_([this] { Watch(); }) {}
    ~HangWatch()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        // Woken at once, so that a soak ended by a signal ends within moments.
        wake_.notify_one();
        thread_.join();
    }
    void StepStarted(long step)
    {
        step_ = step;
        started_ = Clock::now().time_since_epoch().count();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; })) {
            const auto started = Clock::time_point(Clock::duration(started_.load()));
            if (started_ != 0 && Clock::now() - started > std::chrono::seconds(30)) {
                std::fprintf(stderr, "soak: step %ld hangs; replay with --seed %lu --steps %ld\n", step_.load(),
                             options_.seed, step_.load() + 1);
                std::_Exit(3);
            }
        }
    }

    const Options& options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<long> step_{0};
    std::atomic<Clock::rep> started_{0};
    std::thread thread_;
};

std::unique_ptr<ProgramDriver> StartProgram(SoakFiles& files)
{
    auto program = std::make_unique<ProgramDriver>(std::vector<std::string>{},
                                                   [&](const std::filesystem::path& d) { files.Prepare(d); });
    // A signal sent to end the soak must not set the program going while a check reads it.
    program->HoldWakes(true);
    program->Key(kit::keys::kEnter);  // the intro
    return program;
}

int Fail(const Options& options, long step, const std::string& what, const std::deque<std::string>& recent)
{
    std::cerr << "soak: " << what << "\n  after step " << step << "; the last steps were:\n";
    for (const std::string& done : recent) std::cerr << "    " << done << "\n";
    std::cerr << "  replay with: veldrin_soak --seed " << options.seed << " --steps " << step + 1 << "\n";
    return 1;
}

std::string FrontTitle(ProgramDriver& program)
{
    if (program.Finished()) return "(the program ended)";
    const kit::Window* front = program.Front();
    if (!front) return "nothing";
    const bool board = dynamic_cast<const BoardWindow*>(front) != nullptr;
    return "\"" + front->Title() + "\"" + (board ? " (board window)" : front->HasFlag(kit::kModal) ? " (modal)" : "");
}

// Saves the board through the File menu and compares the file with the board in memory.
std::string SaveAndCompare(ProgramDriver& program, SoakUser& user)
{
    std::string why;
    const std::string saved = user.SaveAs("FINAL.PCB", why);
    if (saved.empty()) {
        if (program.Finished()) {
            std::cout << "soak: the program ended as its dialogs were closed for the final save; there was no "
                         "board left to save and compare"
                      << std::endl;
            return {};
        }
        return why + "; in front: " + FrontTitle(program);
    }
    if (std::string difference = SavedBoardDifference(saved, *Board); !difference.empty()) return difference;
    return RoundTripDifference(saved);
}

// Presses a history key until the status line says `nothing`, each press before that
// saying `done` and a step's name; "" when it came to that within `most` presses.
std::string PressUntil(ProgramDriver& program, char letter, const std::string& done, const std::string& nothing,
                       std::size_t most)
{
    for (std::size_t pressed = 0; pressed <= most; ++pressed) {
        program.Key(kit::keys::Control(letter), kit::kControl);
        const std::string status = program.StatusText();
        if (status == nothing) return {};
        if (status.rfind(done, 0) != 0) return "the status line said \"" + status + "\" after " + done;
    }
    return "the history did not end after " + std::to_string(most) + " steps";
}

// Undoes every step the history holds, then redoes them all; the board saved each time
// must be the oldest board the history reaches (the board the run started with, unless
// its oldest steps went) and then the newest.
std::string UndoAndRedoEverything(ProgramDriver& program, SoakUser& user, const HistoryMirror& mirror)
{
    user.CloseDialogs();
    if (program.Finished()) return {};
    if (program.BoardWindows().empty()) {
        program.AltKey('w');
        program.ChooseItem("~Create");
    }
    const std::string oldest = mirror.Oldest();
    const std::string newest = mirror.Newest();
    const std::size_t steps = History->UndoCount() + History->RedoCount();
    if (std::string wrong = PressUntil(program, 'z', "Undo: ", "Nothing to undo.", steps); !wrong.empty()) {
        return wrong;
    }
    std::string why;
    std::string saved = user.SaveAs("START.PCB", why);
    if (saved.empty()) return "after undoing everything: " + why;
    if (ReadWholeFile(saved) != oldest) return "undoing every step did not give back the oldest board";
    if (std::string wrong = PressUntil(program, 'y', "Redo: ", "Nothing to redo.", steps); !wrong.empty()) {
        return wrong;
    }
    saved = user.SaveAs("END.PCB", why);
    if (saved.empty()) return "after redoing everything: " + why;
    if (ReadWholeFile(saved) != newest) return "redoing every step did not give back the newest board";
    std::cout << "soak: " << steps << " steps undone back to the oldest board and redone" << std::endl;
    return {};
}

// The session: the program driven, the user's steps and what is checked after each.
class Soak {
public:
    explicit Soak(const Options& options)
        : options_(options), random_(options.seed), watch_(options), program_(StartProgram(files_)),
          mirror_(options.log)
    {
        mirror_.Start(program_->WorkingDirectory());
        PassOnSignalFromBetweenRuns();
    }

    // Runs the session; the process's exit status.
    int Run()
    {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(options_.seconds);
        for (; step_ < options_.steps && (options_.seconds == 0 || Clock::now() < end); ++step_) {
            watch_.StepStarted(step_);
            std::optional<int> ended;
            try {
                ended = TakeStep();
            } catch (const std::logic_error&) {
                // The program ended under the step's hands: only a signal may do that.
                if (!TerminationSignals::Requested()) throw;
                ended = EndAtSignal();
            }
            if (ended) return *ended;
        }
        watch_.StepStarted(step_);
        return Finish();
    }

private:
    // One step and the checks after it; the exit status when the soak ends here.
    std::optional<int> TakeStep()
    {
        SoakUser user(*program_, random_);
        recent_.push_back(user.Step());
        if (options_.trace) std::cerr << step_ << ": " << recent_.back() << "  [front: " << FrontTitle(*program_) << "]\n";
        if (recent_.size() > 12) recent_.pop_front();
        if (TerminationSignals::Requested()) return EndAtSignal();
        if (const std::string broken = BrokenInvariant(*program_); !broken.empty()) return Failed(broken);
        if (const std::string broken = files_.Broken(); !broken.empty()) return Failed(broken);
        if (const std::string broken = mirror_.TakeBroken(); !broken.empty()) return Failed(broken);
        viewCheck_.StepTaken(*program_);
        if (!program_->Finished()) {
            bool compared = false;
            if (const std::string differs = viewCheck_.Check(*program_, compared); !differs.empty()) {
                return Failed(differs);
            }
            if (options_.trace && compared) std::cerr << step_ << ": the view shows what a fresh redraw shows\n";
        }
        if (program_->Finished()) return Restart();
        return std::nullopt;
    }

    // A program that ended by itself (Quit) is followed by a new one.
    std::optional<int> Restart()
    {
        if (TerminationSignals::Requested()) return EndAtSignal();
        const int status = program_->Finish();
        if (status != 0) return Failed("the program ended with status " + std::to_string(status));
        // The old program goes first: its driver puts the working directory back as it
        // found it, which must not happen under the new one.
        mirror_.Stop();
        program_.reset();
        program_ = StartProgram(files_);
        mirror_.Start(program_->WorkingDirectory());
        viewCheck_.Restarted();
        ++runs_;
        lastEnd_ = step_;
        PassOnSignalFromBetweenRuns();
        return std::nullopt;
    }

    // A signal ends the program (the recovery test sends it), and so the soak, leaving the
    // files the program wrote for the test to read.
    int EndAtSignal()
    {
        // The program may still be on its way to the end, or wait for the wake held back.
        program_->HoldWakes(false);
        const Clock::time_point due = Clock::now() + std::chrono::seconds(30);
        while (!program_->Finished() && Clock::now() < due) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        program_->KeepWorkingDirectory();
        return program_->Finish();
    }

    // The final save and the whole history undone and redone.
    int Finish()
    {
        if (step_ > 0 && lastEnd_ == step_ - 1) {
            // A program started anew holds an empty board: saving it would prove nothing.
            std::cout << "soak: the program ended in the last step, " << lastEnd_
                      << "; there was no board left to save and compare" << std::endl;
        } else {
            SoakUser user(*program_, random_);
            if (const std::string difference = SaveAndCompare(*program_, user); !difference.empty()) {
                return Failed(difference);
            }
            if (const std::string wrong = UndoAndRedoEverything(*program_, user, mirror_); !wrong.empty()) {
                return Failed(wrong);
            }
            if (const std::string broken = mirror_.TakeBroken(); !broken.empty()) return Failed(broken);
        }
        std::cout << "soak: " << step_ << " steps in " << runs_ << " runs, nothing broke" << std::endl;
        return 0;
    }

    int Failed(const std::string& what) const { return Fail(options_, step_, what, recent_); }

    const Options& options_;
    std::mt19937 random_;
    HangWatch watch_;
    SoakFiles files_;
    std::unique_ptr<ProgramDriver> program_;
    HistoryMirror mirror_;
    std::deque<std::string> recent_;
    ViewCheck viewCheck_;
    long step_ = 0;
    long runs_ = 1;
    long lastEnd_ = -1;  // the step in which the program last ended
};

}  // namespace

int main(int argc, char** argv)
{
    const Options options = ReadOptions(argc, argv);
    std::cout << "soak: seed " << options.seed << std::endl;
    CatchSignalsBetweenRuns();
    const int status = Soak(options).Run();
    RemoveDirectoriesMadeForSaving();
    return status;
}
