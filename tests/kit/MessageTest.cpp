/*
 * Tests for error reports and help windows. In the error-report tests, a ProgramThread runs the
 * blocking Report call against a HeadlessDesktop while the test feeds it clicks and keys, then
 * checks that the program finished and that no windows are left. The help tests first parse an
 * in-memory help text, then load one from a temporary file and show it on a ControlDesk. On the
 * ControlDesk, input is queued and then processed by Run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/Button.h"
#include "kit/ErrorSystem.h"
#include "kit/HelpSystem.h"
#include "kit/ScrollBar.h"
#include "kit/TextField.h"
#include "tests/kit/ControlDesk.h"

namespace kit {
namespace {

// Returns the first object, in the window's own order, whose dynamic type is T, or nullptr if
// there is none. Callers that dereference the result at once rely on the window holding such an
// object.
template <class T>
T* FindObject(const Window& window)
{
    for (const auto& object : window.Objects()) {
        if (auto* found = dynamic_cast<T*>(object.get())) return found;
    }
    return nullptr;
}

// --- Error system ----------------------------------------------------------------------------------

TEST(ErrorSystem, AReportWaitsInAModalWindowUntilOkEnterOrEscClosesIt)
{
    enum Answer { kOkButton, kEnter, kKeypadEnter, kEsc };
    // Each answer gets a fresh desktop and error system, so a window left open by one pass cannot
    // disturb the next.
    for (const Answer answer : {kOkButton, kEnter, kKeypadEnter, kEsc}) {
        HeadlessDesktop desk;
        ErrorSystem errors;
        // Report blocks the program thread while its modal window is open, so Finished stays false
        // until the test's input closes the window.
        ProgramThread program(desk, [&] { errors.Report("Error writing \"%s\": %s", "BOARD.PCB", "No space left"); });
        ASSERT_FALSE(program.Finished());
        Window* window = desk.windows.Front();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Title(), " - ERROR - ");
        EXPECT_TRUE(window->HasFlag(kModal));
        auto* message = FindObject<TextField>(*window);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->Lines(), std::vector<std::string>{"Error writing \"BOARD.PCB\": No space left"});
        // In the middle of the screen, to the cell (the screen's 480 pixels hold 34 lines
        // and a part).
        const Rect frame = window->Frame();
        // One cell is 8 pixels wide, so the left and right margins may differ by that much.
        // Vertically the allowance is 14 + 480 % 14 = 14 + 4 = 18 pixels, one line plus the
        // leftover rows.
        EXPECT_LE(std::abs(frame.left - (639 - frame.right)), 8);
        EXPECT_LE(std::abs(frame.top - (479 - frame.bottom)), 14 + 480 % 14);

        // Only the chosen way of answering is used in each pass. Streaming the answer into the
        // failure message shows which pass failed.
        switch (answer) {
        case kOkButton: program.Click(FindObject<Button>(*window)->Region()); break;
        case kEnter: program.Feed(Event::Key(keys::kEnter)); break;
        case kKeypadEnter: program.Feed(Event::Key(keys::kKeypadEnter)); break;
        case kEsc: program.Feed(Event::Key(keys::kEscape)); break;
        }
        EXPECT_TRUE(program.Finished()) << answer;
        EXPECT_TRUE(desk.windows.Windows().empty()) << answer;
    }
}

TEST(ErrorSystem, OtherInputWaitsAndTheExitEventEndsTheReport)
{
    HeadlessDesktop desk;
    ErrorSystem errors;
    ProgramThread program(desk, [&] { errors.Report("%s", "Nothing found!"); });
    // A typed letter, then a left press and release at 2,2 outside the window. None of these ends
    // the modal report.
    program.Feed(keys::Typed('x'));
    program.Feed(Event::Mouse(2, 2, kLeftButton | kLeftChanged));  // outside the window
    program.Feed(Event::Mouse(2, 2, kLeftChanged));
    EXPECT_FALSE(program.Finished());
    program.Feed(Event::OfType(kExitEvent));
    EXPECT_TRUE(program.Finished());
    EXPECT_TRUE(desk.windows.Windows().empty());
}

TEST(ErrorSystem, ALongMessageIsCutToFitTheScreen)
{
    HeadlessDesktop desk;
    ErrorSystem errors;
    // Two 2000-character paths make a message of over 4000 characters. The window must still lie
    // within the screen's bounds, and the kept text must come to at most kMaxMessage characters.
    const std::string path(2000, 'p');
    ProgramThread program(desk, [&] { errors.Report("Error writing %s%s", path.c_str(), path.c_str()); });
    Window* window = desk.windows.Front();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(desk.screen.Bounds().Intersect(window->Frame()) == window->Frame());
    auto* message = FindObject<TextField>(*window);
    ASSERT_NE(message, nullptr);
    std::size_t shown = 0;
    for (const std::string& line : message->Lines()) shown += line.size();
    EXPECT_LE(shown, ErrorSystem::kMaxMessage);
    EXPECT_EQ(message->LineCount(), message->VisibleLines());  // every line it keeps shows
    program.Feed(Event::Key(keys::kEscape));
    EXPECT_TRUE(program.Finished());
}

// No desktop exists here, so Report writes the formatted text plus a newline to standard error.
TEST(ErrorSystem, WithoutADesktopTheMessageGoesToTheErrorStream)
{
    ErrorSystem errors;
    ::testing::internal::CaptureStderr();
    errors.Report("Error openning file %d.", 3);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error openning file 3.\n");
}

// --- Help system -----------------------------------------------------------------------------------

const char* const kHelpData =
    "Veldrin help texts.\r\n"
    "@@ 1 General\r\n"
    "Veldrin edits printed-circuit-board artwork.\r\n"
    "\r\n"
    "Second paragraph.\r\n"
    "\r\n"
    "@@ 3   Load PCB\n"
    "Reads a board file.\n"
    "@@ 30\n"
    "@@ x is not a context line\n";

// Each row gives a context, whether it must be found, and the title and text expected for it.
TEST(HelpSystem, FindReadsTheTitleAndTextOfAContext)
{
    struct Row {
        int context;
        bool found;
        const char* title;
        const char* text;
    };
    const Row rows[] = {
        {1, true, "General", "Veldrin edits printed-circuit-board artwork.\n\nSecond paragraph."},  // CR LF read as LF
        {3, true, "Load PCB", "Reads a board file."},                 // blanks before the title dropped
        {30, true, "", "@@ x is not a context line"},                 // no title; a bad "@@" line is text
        {2, false, "", ""},                                            // not in the file
        {0, false, "", ""},                                            // the comment is no context
    };
    // Find reads through the stream, so each row gets a fresh istringstream over the same data.
    for (const Row& row : rows) {
        std::istringstream in(kHelpData);
        const std::optional<HelpTopic> topic = HelpSystem::Find(in, row.context);
        ASSERT_EQ(topic.has_value(), row.found) << row.context;
        if (!topic) continue;
        EXPECT_EQ(topic->title, row.title) << row.context;
        EXPECT_EQ(topic->text, row.text) << row.context;
    }
}

TEST(HelpSystem, AMissingFileOrContextShowsANoHelpText)
{
    // A file that cannot be opened does not make the constructor fail. Topic then returns a text
    // containing "No help".
    const HelpSystem missing("/nonexistent/veldrin.dat");
    EXPECT_NE(missing.Topic(3).text.find("No help"), std::string::npos);
    const std::string path = ::testing::TempDir() + "help_test.dat";
    {
        // The temporary stream is flushed and closed at the end of this block, before HelpSystem
        // opens the file.
        std::ofstream(path) << kHelpData;
    }
    const HelpSystem help(path);
    EXPECT_EQ(help.Topic(3).title, "Load PCB");
    EXPECT_NE(help.Topic(17).text.find("No help"), std::string::npos);
    std::remove(path.c_str());
}

TEST(HelpSystem, DisplayOpensAMovableHelpWindowThatCloses)
{
    const std::string path = ::testing::TempDir() + "help_long.dat";
    {
        std::ofstream file(path);
        // Context 1 holds one line and context 2 holds forty, more than the help window shows. So
        // only the long topic gets a scroll bar.
        file << "@@ 1 Short\nOne line.\n@@ 2 Long\n";
        for (int i = 0; i < 40; ++i) file << "Line " << i << " of a long help text.\n";
    }
    const HelpSystem help(path);
    ControlDesk desk;
    help.Display(1);
    Window* shortHelp = desk.windows.Front();
    EXPECT_EQ(shortHelp->Title(), "Help: Short");
    EXPECT_FALSE(shortHelp->HasFlag(kModal));
    EXPECT_FALSE(shortHelp->HasFlag(kNoMove));
    EXPECT_EQ(FindObject<ScrollBar>(*shortHelp), nullptr);  // the text fits
    // The click is only queued. Run processes it, and clicking the button closes the short help
    // window.
    desk.QueueClickOn(*FindObject<Button>(*shortHelp));
    desk.Run();
    EXPECT_FALSE(desk.windows.Holds(shortHelp));

    help.Display(2);
    Window* longHelp = desk.windows.Front();
    auto* text = FindObject<TextField>(*longHelp);
    ASSERT_NE(FindObject<ScrollBar>(*longHelp), nullptr);
    // The key goes to the text field because it holds the focus. Paging down moves FirstVisible
    // past 0.
    desk.QueueKey(keys::kPageDown);  // the text has the focus and scrolls
    desk.Run();
    EXPECT_GT(text->FirstVisible(), 0);
    desk.QueueKey(keys::kEscape);
    desk.Run();
    EXPECT_FALSE(desk.windows.Holds(longHelp));
    // Once the help window closes, the desk's own window is in front again.
    EXPECT_EQ(desk.windows.Front(), desk.window);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace kit
