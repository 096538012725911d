// The component file operations on a desktop of their own: the file window they open
// (title, component directory, "*.CMP"), and what they write and read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "commands/FileCommands.h"
#include "dialogs/FileDialog.h"
#include "kit/Desktop.h"
#include "kit/Keys.h"
#include "kit/ListWindow.h"
#include "kit/WindowManager.h"
#include "model/ObjectList.h"
#include "model/TraceObject.h"
#include "settings/Settings.h"
#include "tests/support/DrivenSession.h"
#include "tests/support/Subprocess.h"

namespace {

namespace fs = std::filesystem;

// Runs `operation` on a board of one trace (layer 1, 12 wide), with the component directory `directory`.
class ComponentSession : public DrivenSession {
public:
    // The lambda holds its own copies of the directory and the operation, so both stay alive after
    // the constructor returns, when the session runs the lambda.
    ComponentSession(const fs::path& directory, std::function<int()> operation)
        : DrivenSession([directory, operation = std::move(operation)](kit::HeadlessBackend& backend) {
              return WithDesktop(backend, [&] {
                  // The board lives only for this run. The global Board points at it just while
                  // the operation runs, and it is set back to nullptr before the board is
                  // destroyed.
                  ObjectList board;
                  Board = &board;
                  auto trace = std::make_unique<TraceObject>(100, 100, 400, 100);
                  trace->SetLayer(1);
                  trace->SetWidth(12);
                  board.Add(std::move(trace));
                  // This is set before the operation runs, so that the file window opens in the
                  // test's temporary directory, as the test then checks with Directory().
                  settings.componentDirectory = directory.string();
                  const int result = operation();
                  // The count is taken after the operation and before the board is destroyed. It
                  // is stored in a static member so that the test body can still read it once
                  // Finish has returned.
                  objects = static_cast<int>(std::distance(board.begin(), board.end()));
                  Board = nullptr;
                  return result;
              });
          })
    {
    }

    // This is nullptr when the front window is no FileDialog, so callers assert on it before using
    // it.
    FileDialog* Dialog() { return dynamic_cast<FileDialog*>(Front()); }

    // This is shared by every session, and each run overwrites it at its end. It only holds the
    // count of the latest session after that session's Finish.
    static inline int objects = 0;
};

class ComponentFileTest : public testing::Test {
protected:
    // Each test gets a fresh directory, and TearDown removes it together with every file the test
    // wrote into it.
    void SetUp() override { directory = MakeTemporaryDirectory(); }
    void TearDown() override { fs::remove_all(directory); }
    fs::path directory;
};

TEST_F(ComponentFileTest, SaveComponentWritesTheWholeBoardWhereTheUserSays)
{
    ComponentSession session(directory, [] {
        SaveComponent();
        return 0;
    });
    FileDialog* dialog = session.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title(), "Save Component...");
    EXPECT_EQ(dialog->Directory(), directory.string());
    EXPECT_EQ(dialog->FileName(), "*.CMP");
    // The name is typed in lower case and the file is read back under that name. The expected text
    // uses "\r\n" endings: the one trace, then QUIT.
    session.Type("part.cmp");
    session.Key(kit::keys::kEnter);
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(ReadWholeFile(directory / "part.cmp"),
              "trace {\r\n LEVEL 1\r\nposition 100 100 400 100\r\nwidth 12\r\n}\r\nQUIT\r\n");
}

TEST_F(ComponentFileTest, LoadComponentReadsTheChosenFileAndSaysWhetherItDid)
{
    // The component file is written with plain "\n" endings, and the board file only serves to
    // show that the "*.CMP" mask hides it: the list holds exactly one entry.
    std::ofstream(directory / "PART.CMP") << "trace {\n LEVEL 1\nposition 0 0 50 0\nwidth 12\n}\nQUIT\n";
    std::ofstream(directory / "BOARD.PCB") << "QUIT\n";
    {
        ComponentSession session(directory, [] { return LoadComponent() ? 1 : 0; });
        FileDialog* dialog = session.Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Title(), "Load Component...");
        ASSERT_EQ(dialog->FileList().Count(), 1);
        session.ClickEntry(dialog->FileList(), "PART.CMP");
        session.ClickButton("~OK");
        EXPECT_EQ(session.Finish(), 1);
        // Two objects means the board's own trace plus the one the component file adds.
        EXPECT_EQ(ComponentSession::objects, 2);
    }
    {
        ComponentSession session(directory, [] { return LoadComponent() ? 1 : 0; });
        // Cancel makes LoadComponent return false, and the board keeps only its single trace.
        session.ClickButton("~Cancel");
        EXPECT_EQ(session.Finish(), 0);
        EXPECT_EQ(ComponentSession::objects, 1);
    }
}

}  // namespace
