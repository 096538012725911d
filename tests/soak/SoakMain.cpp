// The soak: a long, random but reproducible session of a restless user with the whole
// editor, headless. After every step it checks that nothing broke (see SoakChecks.h) and,
// where it can, that the view shows nothing a fresh redraw of it does not, so that a fault
// shows in the step that made it; a step that takes too long counts as a hang. The user also
// opens, saves and places through links and files that are no regular files (SoakFiles.h).
// At the end it saves the board and compares the file with the board in memory. On a fault
// it prints the seed and the step, so that
//     veldrin_soak --seed S --steps N
// replays the session up to the fault.
//
//     veldrin_soak [--seed S] [--steps N] [--seconds T] [--trace]
// runs until N steps or T seconds have passed, whichever comes first (default: 2000 steps);
// --trace prints every step.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "boardwindow/BoardWindow.h"
#include "dialogs/FileDialog.h"
#include "kit/Keys.h"
#include "view/CommandRunner.h"
#include "tests/soak/SoakActions.h"
#include "tests/soak/SoakChecks.h"
#include "tests/soak/SoakFiles.h"
#include "tests/support/ProgramDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    unsigned long seed = 0;
    long steps = 2000;
    long seconds = 0;  // 0: no time limit
    bool trace = false;  // every step to the error stream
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
        const long value = i + 1 < argc ? std::strtol(argv[++i], nullptr, 10) : 0;
        if (name == "--seed") options.seed = static_cast<unsigned long>(value);
        if (name == "--steps") options.steps = value;
        if (name == "--seconds") options.seconds = value;
    }
    return options;
}

// Ends the whole process when one step takes longer than a user would ever wait.
class HangWatch {
public:
    explicit HangWatch(const Options& options) : options_(options), thread_([this] { Watch(); }) {}
    ~HangWatch()
    {
        done_ = true;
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
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto started = Clock::time_point(Clock::duration(started_.load()));
            if (started_ != 0 && Clock::now() - started > std::chrono::seconds(30)) {
                std::fprintf(stderr, "soak: step %ld hangs; replay with --seed %lu --steps %ld\n", step_.load(),
                             options_.seed, step_.load() + 1);
                std::_Exit(3);
            }
        }
    }

    const Options& options_;
    std::atomic<bool> done_{false};
    std::atomic<long> step_{0};
    std::atomic<Clock::rep> started_{0};
    std::thread thread_;
};

std::unique_ptr<ProgramDriver> StartProgram(SoakFiles& files)
{
    auto program = std::make_unique<ProgramDriver>(std::vector<std::string>{},
                                                   [&](const std::filesystem::path& d) { files.Prepare(d); });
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
// The board directory may have been changed on the way (to a name inside the working
// directory, since the soak types no "/"); the file goes where the file window says, made
// first if need be.
std::string SaveAndCompare(ProgramDriver& program, SoakUser& user)
{
    user.CloseDialogs();
    if (program.Finished()) {
        std::cout << "soak: the program ended as its dialogs were closed for the final save; there was no board "
                     "left to save and compare"
                  << std::endl;
        return {};
    }
    // By the keyboard: windows may have been dragged over the menu bar.
    try {
        program.AltKey('f');
        program.ChooseItem("~Save PCB");
    } catch (const std::logic_error& refused) {
        std::string windows;
        for (kit::Window* window : program.Windows()) windows += " \"" + window->Title() + "\"";
        return std::string("the File menu did not work: ") + refused.what() + "; windows, front first:" + windows +
               (CommandRunning() ? "; a command runs" : "");
    }
    auto* dialog = dynamic_cast<FileDialog*>(program.Front());
    if (!dialog) return "Save PCB opened no file window; in front: " + FrontTitle(program);
    const std::filesystem::path directory = dialog->Directory();
    std::filesystem::create_directories(directory);
    program.Type("FINAL.PCB");
    program.Key(kit::keys::kEnter);
    const std::filesystem::path saved = directory / "FINAL.PCB";
    if (!std::filesystem::exists(saved)) return "the board was not saved; in front: " + FrontTitle(program);
    if (std::string difference = SavedBoardDifference(saved.string(), *Board); !difference.empty()) return difference;
    return RoundTripDifference(saved.string());
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = ReadOptions(argc, argv);
    std::cout << "soak: seed " << options.seed << std::endl;
    std::mt19937 random(options.seed);
    HangWatch watch(options);
    const Clock::time_point end = Clock::now() + std::chrono::seconds(options.seconds);
    SoakFiles files;
    std::unique_ptr<ProgramDriver> program = StartProgram(files);
    std::deque<std::string> recent;
    long step = 0;
    long runs = 1;
    long lastEnd = -1;  // the step in which the program last ended
    ViewCheck viewCheck;
    for (; step < options.steps && (options.seconds == 0 || Clock::now() < end); ++step) {
        watch.StepStarted(step);
        SoakUser user(*program, random);
        recent.push_back(user.Step());
        if (options.trace) std::cerr << step << ": " << recent.back() << "  [front: " << FrontTitle(*program) << "]\n";
        if (recent.size() > 12) recent.pop_front();
        if (const std::string broken = BrokenInvariant(*program); !broken.empty()) {
            return Fail(options, step, broken, recent);
        }
        if (const std::string broken = files.Broken(); !broken.empty()) return Fail(options, step, broken, recent);
        viewCheck.StepTaken(*program);
        if (!program->Finished()) {
            bool compared = false;
            if (const std::string differs = viewCheck.Check(*program, compared); !differs.empty()) {
                return Fail(options, step, differs, recent);
            }
            if (options.trace && compared) std::cerr << step << ": the view shows what a fresh redraw shows\n";
        }
        if (program->Finished()) {
            if (const int status = program->Finish(); status != 0) {
                return Fail(options, step, "the program ended with status " + std::to_string(status), recent);
            }
            // The old program goes first: its driver puts the working directory back as it
            // found it, which must not happen under the new one.
            program.reset();
            program = StartProgram(files);
            viewCheck.Restarted();
            ++runs;
            lastEnd = step;
        }
    }
    watch.StepStarted(step);
    if (step > 0 && lastEnd == step - 1) {
        // A program started anew holds an empty board: saving it would prove nothing.
        std::cout << "soak: the program ended in the last step, " << lastEnd
                  << "; there was no board left to save and compare" << std::endl;
    } else {
        SoakUser user(*program, random);
        if (const std::string difference = SaveAndCompare(*program, user); !difference.empty()) {
            return Fail(options, step, difference, recent);
        }
    }
    std::cout << "soak: " << step << " steps in " << runs << " runs, nothing broke" << std::endl;
    return 0;
}
