// The recovery file, driven headless: the board reaches it after each change and leaves it
// when saved; a clean end leaves nothing behind; a file that a run left behind is offered
// at start (YES gives the board back in its own order, NO deletes the file), one that
// cannot be read is reported and kept, and one whose editor still runs is left alone; and
// SIGTERM and SIGHUP end the editor at once with the board in the file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "files/FileLock.h"
#include "kit/Prompt.h"
#include "tests/e2e/UndoSession.h"
#include "tests/support/Subprocess.h"
#include "tests/support/Unprivileged.h"

namespace {

using namespace undo_test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kRecovery = "VELDRIN.REC";
const char* const kLock = ".VELDRIN.LCK";
const char* const kQuestion = " Recover the unsaved board?";

// The recovery file is written by a thread of its own once the program waits again: the
// test waits for what it expects, up to a limit far beyond what a write takes.
constexpr auto kWriteLimit = std::chrono::seconds(20);

// The file's content once it is `expected`, or what it holds (none: missing) when the
// limit passed first.
std::optional<std::string> SettledContent(const fs::path& path, const std::optional<std::string>& expected)
{
    const Clock::time_point due = Clock::now() + kWriteLimit;
    for (;;) {
        const std::optional<std::string> content =
            fs::exists(path) ? std::optional<std::string>(ReadWholeFile(path)) : std::nullopt;
        if (content == expected || Clock::now() > due) return content;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

const std::string kPinAt500 = Pin(3, {500, 500}, 60, 60, 30);
const std::string kTraceA = Trace(1, {500, 500}, {900, 500});
const std::string kVectorB = Vector(2, {500, 1000}, {900, 1000});

void PlacePin(UndoSession& program, Point at)
{
    program.Draw("~Pin");
    program.Click(at);
    program.Right({2500, 2500});
    program.MoveOn();
}

// The intro box in front (board windows have its title too, but are not modal).
bool IntroShown(ProgramDriver& program)
{
    const kit::Window* front = program.Front();
    return front && front->HasFlag(kit::kModal) && front->Title() == " - Veldrin V2.7 Intro - ";
}

std::string QuestionShown(ProgramDriver& program)
{
    kit::Window* front = program.Front();
    if (!front) return "";
    const auto prompts = ObjectsOf<kit::Prompt>(*front);
    return prompts.empty() ? "" : prompts.at(0)->Text();
}

// --- Keeping the file ---------------------------------------------------------------------------------

// A hole drawn by a second editor in the directory goes into that editor's own recovery
// file; then it quits.
void DrawAHoleKeptInTheSecondFileAndQuit(ProgramDriver& program)
{
    program.ChooseMenu(" ~Draw ", "~Hole");
    program.ClickAt(500, 500);
    program.ClickAt(2500, 2500, kit::kRightButton);
    const std::string hole = FileText(BoardFile({Pin(3, {500, 500}, 30, 30, 30)}));
    EXPECT_EQ(SettledContent(program.WorkingDirectory() / "VELDRIN2.REC", hole), hole);
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
}

TEST(RecoveryFile, HoldsTheBoardAfterEachChangeWhileItIsNotSavedAndGoesAtACleanEnd)
{
    UndoSession program;
    const fs::path recovery = program.WorkingDirectory() / kRecovery;
    EXPECT_TRUE(fs::exists(program.WorkingDirectory() / kLock));
    EXPECT_EQ(SettledContent(recovery, std::nullopt), std::nullopt) << "nothing to keep yet";

    PlacePin(program, {500, 500});
    EXPECT_EQ(SettledContent(recovery, FileText(BoardFile({kPinAt500}))), FileText(BoardFile({kPinAt500})));
    program.SavedBoard();
    EXPECT_EQ(SettledContent(recovery, std::nullopt), std::nullopt) << "the saved board is in its file";
    program.Undo();
    EXPECT_EQ(SettledContent(recovery, FileText(BoardFile())), FileText(BoardFile()));
    program.Redo();
    EXPECT_EQ(SettledContent(recovery, std::nullopt), std::nullopt) << "redone up to the saved board";
    PlacePin(program, {1000, 500});
    const std::string twoPins = FileText(BoardFile({Pin(3, {1000, 500}, 60, 60, 30), kPinAt500}));
    EXPECT_EQ(SettledContent(recovery, twoPins), twoPins);

    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_FALSE(fs::exists(recovery));
    EXPECT_FALSE(fs::exists(program.WorkingDirectory() / kLock));
}

// --- At start-up ----------------------------------------------------------------------------------------

// A component and a trace, in the order a save writes them; the component's members too.
const std::string kLeftBehind = BoardFile(
    {Complex(3, {0, 0}, {Vector(1, {1000, 2000}, {1400, 2000}), Trace(2, {1000, 2200}, {1400, 2200})}), kTraceA});

// With a board given to the editor, YES takes the recovered board instead of it.
TEST(RecoveryFile, LeftBehindIsOfferedAndYesGivesTheBoardBackInItsOwnOrder)
{
    UndoSession program(BoardFile({kVectorB}), {{kRecovery, FileText(kLeftBehind)}});
    ASSERT_EQ(QuestionShown(program), kQuestion);
    program.ClickButton("YES");
    EXPECT_EQ(Board->Check(), "");
    EXPECT_EQ(program.SavedBoard(), FileText(kLeftBehind)) << "not turned over as a Load PCB would";
    const fs::path recovery = program.WorkingDirectory() / kRecovery;
    EXPECT_EQ(SettledContent(recovery, std::nullopt), std::nullopt) << "saved now";
}

// The question, asked of an editor started without a board, before its intro.
class LeftBehindFile : public testing::Test {
protected:
    ProgramDriver program{{}, [](const fs::path& directory) {
                              WriteWholeFile(directory / kRecovery, FileText(kLeftBehind));
                          }};
};

TEST_F(LeftBehindFile, YesTakesItAsTheBoardAndKeepsItUntilSaved)
{
    ASSERT_EQ(QuestionShown(program), kQuestion);
    program.ClickButton("YES");
    EXPECT_FALSE(IntroShown(program)) << "a recovered board needs no intro";
    EXPECT_EQ(BoardFileNow(), FileText(kLeftBehind));
    EXPECT_EQ(ReadWholeFile(program.WorkingDirectory() / kRecovery), FileText(kLeftBehind));
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_FALSE(fs::exists(program.WorkingDirectory() / kRecovery)) << "NO to saving it ends it cleanly";
}

TEST_F(LeftBehindFile, NoDeletesItAndTheEditorStartsEmpty)
{
    ASSERT_EQ(QuestionShown(program), kQuestion);
    program.ClickButton("NO");
    EXPECT_FALSE(fs::exists(program.WorkingDirectory() / kRecovery));
    EXPECT_TRUE(IntroShown(program));
    program.Key(kit::keys::kEnter);
    EXPECT_EQ(BoardObjectCount(), 0);
}

// Rows: what lies under the recovery file's name and why it cannot be read.
struct UnreadableCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void PrintTo(const UnreadableCase& c, std::ostream* out)
{
    *out << c.name;
}

const UnreadableCase kUnreadable[] = {
    {"EndsInsideARecord", [](const fs::path& p) { WriteWholeFile(p, "vector {\r\n LEVEL 3\r\nposition 1 2"); }},
    {"ABadRecord", [](const fs::path& p) { WriteWholeFile(p, "vector {\r\n LEVEL 3\r\n}\r\nbanana\r\nQUIT\r\n"); }},
    {"ADirectory", [](const fs::path& p) { fs::create_directory(p); }},
};

class UnreadableRecovery : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableRecovery, IsReportedAndKeptAndNeverUsed)
{
    std::string kept;
    ProgramDriver program({}, [&](const fs::path& directory) {
        GetParam().make(directory / kRecovery);
        if (fs::is_regular_file(directory / kRecovery)) kept = ReadWholeFile(directory / kRecovery);
    });
    const fs::path recovery = program.WorkingDirectory() / kRecovery;
    kit::Window* message = program.Front();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Title(), " - ERROR - ");
    program.Key(kit::keys::kEnter);
    EXPECT_TRUE(IntroShown(program)) << "nothing asked, nothing recovered";
    program.Key(kit::keys::kEnter);
    EXPECT_EQ(BoardObjectCount(), 0);
    // This run keeps its own board in the next file.
    DrawAHoleKeptInTheSecondFileAndQuit(program);
    EXPECT_TRUE(fs::exists(recovery));
    if (!kept.empty()) {
        EXPECT_EQ(ReadWholeFile(recovery), kept);
    }
    EXPECT_FALSE(fs::exists(program.WorkingDirectory() / "VELDRIN2.REC"));
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableRecovery, testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

// Another editor holds the first file's lock: its file is not offered, and this run keeps
// its board in the second file.
TEST(RecoveryFile, OneWhoseEditorStillRunsIsLeftAlone)
{
    std::optional<FileLock> otherEditor;
    const std::string theirs = FileText(BoardFile({kVectorB}));
    ProgramDriver program({}, [&](const fs::path& directory) {
        otherEditor = FileLock::TryTake((directory / kLock).string());
        WriteWholeFile(directory / kRecovery, theirs);
    });
    ASSERT_TRUE(otherEditor.has_value());
    ASSERT_TRUE(IntroShown(program)) << "nothing offered";
    program.Key(kit::keys::kEnter);
    DrawAHoleKeptInTheSecondFileAndQuit(program);
    EXPECT_EQ(ReadWholeFile(program.WorkingDirectory() / kRecovery), theirs);
    EXPECT_TRUE(fs::exists(program.WorkingDirectory() / kLock)) << "the other editor's lock stays";
}

// --- A file that cannot be written -------------------------------------------------------------------

const std::string kCannotWrite = " Cannot write the recovery file: ";

// Feeds the program moves of the mouse (each lets it take what its file's thread
// reported) until its status line says `expected` or the limit has passed; what it says.
std::string SettledStatus(UndoSession& program, const std::string& expected, std::chrono::milliseconds limit)
{
    const Clock::time_point due = Clock::now() + limit;
    for (bool across = false;; across = !across) {
        program.MoveTo(across ? 3100 : 3000, 300);
        if (program.StatusText() == expected || Clock::now() > due) return program.StatusText();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Rows: what keeps the recovery file from being written, done before the editor starts or
// after it has taken its file, and the reason the status line gives.
struct UnwritableCase {
    const char* name;
    bool needsUnprivilegedUser;  // root may write there anyway
    bool beforeStart;
    std::function<void(const fs::path& directory)> make;
    std::function<void(const fs::path& directory)> mend;  // so that the end is a clean one
    int reason;
};

void PrintTo(const UnwritableCase& c, std::ostream* out)
{
    *out << c.name;
}

void MakeUnwritable(const fs::path& directory)
{
    chmod(directory.c_str(), 0555);
}

void MakeWritable(const fs::path& directory)
{
    chmod(directory.c_str(), 0755);
}

const UnwritableCase kUnwritable[] = {
    {"DirectoryTakesNoNewFileFromTheStart", true, true, MakeUnwritable, MakeWritable, EACCES},
    {"DirectoryTakesNoNewFileOnceStarted", true, false, MakeUnwritable, MakeWritable, EACCES},
    {"ADirectoryTakesTheFilesName", false, false,
     [](const fs::path& directory) { fs::create_directory(directory / kRecovery); },
     [](const fs::path& directory) { fs::remove(directory / kRecovery); }, EISDIR},
};

// The first failure is told on the status line; the editor goes on, and the next failure
// is not told again.
void ToldOnceAndTheEditorGoesOn(const UnwritableCase& c)
{
    UndoSession program(BoardFile(), {}, [&c](const fs::path& directory) {
        if (c.beforeStart) c.make(directory);
    });
    program.HoldWakes(true);  // the program runs only while the test feeds it
    if (!c.beforeStart) c.make(program.WorkingDirectory());
    const std::string told = kCannotWrite + std::strerror(c.reason);

    PlacePin(program, {500, 500});
    EXPECT_EQ(SettledStatus(program, told, kWriteLimit), told);
    PlacePin(program, {1000, 500});
    EXPECT_NE(SettledStatus(program, told, std::chrono::milliseconds(500)), told) << "told twice";
    EXPECT_EQ(BoardObjectCount(), 2);

    c.mend(program.WorkingDirectory());
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
}

class UnwritableRecovery : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableRecovery, IsToldOnceOnTheStatusLineAndTheEditorGoesOn)
{
    const UnwritableCase& c = GetParam();
    if (!c.needsUnprivilegedUser) {
        ToldOnceAndTheEditorGoesOn(c);
        return;
    }
    std::string why;
    const std::optional<TestUser> user = UnprivilegedUser(why);
    if (!user) GTEST_SKIP() << why;
    EXPECT_TRUE(PassesAs(*user, [&c] { ToldOnceAndTheEditorGoesOn(c); }))
        << "the check as an unprivileged user failed (see above)";
}

INSTANTIATE_TEST_SUITE_P(Files, UnwritableRecovery, testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Signals ------------------------------------------------------------------------------------------

// Whether the program ends by itself, within the limit, after a signal.
bool EndsWithin(ProgramDriver& program, std::chrono::milliseconds limit)
{
    const Clock::time_point due = Clock::now() + limit;
    while (!program.Finished()) {
        if (Clock::now() > due) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class TerminationSignal : public testing::TestWithParam<int> {};

// The board is gathered into a component while the file window of Save Component shows;
// the signal ends the window as cancelled, which puts the board back, and that is kept.
TEST_P(TerminationSignal, EndsTheEditorAtOnceWithTheBoardKept)
{
    UndoSession program(BoardFile({kVectorB, kTraceA}));
    PlacePin(program, {500, 1500});
    program.Function(3);  // Save Component
    program.Click({500, 500});
    ASSERT_NE(program.WindowTitled("Save Component..."), nullptr);
    fs::remove(program.WorkingDirectory() / "VELDRIN.CFG");

    kill(getpid(), GetParam());
    ASSERT_TRUE(EndsWithin(program, std::chrono::seconds(5))) << "the editor waits instead of ending";
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(ReadWholeFile(program.WorkingDirectory() / kRecovery),
              FileText(BoardFile({Pin(3, {500, 1500}, 60, 60, 30), kTraceA, kVectorB})));
    EXPECT_TRUE(fs::exists(program.WorkingDirectory() / "VELDRIN.CFG"));
}

TEST_P(TerminationSignal, LeavesNoFileForASavedBoard)
{
    UndoSession program(BoardFile({kTraceA}));
    kill(getpid(), GetParam());
    ASSERT_TRUE(EndsWithin(program, std::chrono::seconds(5)));
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_FALSE(fs::exists(program.WorkingDirectory() / kRecovery));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(info.param == SIGTERM ? "Term" : "Hangup"); });

}  // namespace
