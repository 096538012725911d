// Loops inside loops: a command waiting for a point, a dialog, a message inside a dialog.
// Whatever the user does from inside them (quit through the desktop window, choose another
// item, close the window a command works on, press a dialog's button) ends the right loops,
// leaves no window half-closed and no stray event behind.
#include <gtest/gtest.h>

#include "boardwindow/BoardWindow.h"
#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "kit/IntegerField.h"
#include "kit/Keys.h"
#include "settings/Settings.h"
#include "tests/support/ProgramDriver.h"
#include "view/CommandRunner.h"

namespace {

const char* const kIntroTitle = " - Veldrin V2.7 Intro - ";

class NestedLoopTest : public testing::Test {
protected:
    void SetUp() override { program.Key(kit::keys::kEnter); }

    BoardWindow& Window() { return *program.BoardWindows().at(0); }
    void StartCenter()
    {
        program.ChooseWindowMenu(Window(), "~Center");
        ASSERT_EQ(program.StatusText(), " Enter new center location.");
    }
    std::size_t PendingEvents()
    {
        program.Screen();
        return kit::CurrentDesktop()->events.Pending();
    }
    void QuitThroughTheDesktopWindow()
    {
        program.QuitByDesktopWindow();
        EXPECT_EQ(program.Finish(), 0);
        EXPECT_TRUE(program.FileExists("VELDRIN.CFG"));
    }

    ProgramDriver program;
};

TEST_F(NestedLoopTest, QuitFromACommandWaitingForAPoint)
{
    StartCenter();
    QuitThroughTheDesktopWindow();
}

TEST_F(NestedLoopTest, QuitFromADialogCancelsIt)
{
    program.ChooseMenu(" ~Setup ", "~Grid");
    kit::Window* dialog = program.Front();
    ASSERT_EQ(dialog->Title(), "Set Grid & Snap");
    program.Key(kit::keys::kEnd);
    program.Type("5");
    QuitThroughTheDesktopWindow();
    EXPECT_TRUE(program.ReadFile("VELDRIN.CFG").ends_with("\r\n100\r\n100\r\n"));  // grid and snap as they were
}

TEST_F(NestedLoopTest, QuitFromAMessageShownInsideADialog)
{
    program.ChooseMenu(" ~Setup ", "~Grid");
    program.Key(kit::keys::kBackspace);
    program.Key(kit::keys::kBackspace);
    program.Key(kit::keys::kBackspace);
    program.Type("0");
    program.Key(kit::keys::kEnter);  // the range test refuses 0
    ASSERT_EQ(program.Front()->Title(), " - ERROR - ");
    QuitThroughTheDesktopWindow();
}

TEST_F(NestedLoopTest, ADialogClosedByItsButtonIsGoneAndLeavesNoEventBehind)
{
    program.ChooseMenu(" ~File ", "~Info...");
    ASSERT_TRUE(program.Front()->HasFlag(kit::kModal));
    program.ClickButton("OK");
    EXPECT_FALSE(program.Front()->HasFlag(kit::kModal));
    EXPECT_EQ(PendingEvents(), 0u);
    EXPECT_EQ(program.BoardWindows().size(), 1u);

    // A second dialog after the first stays open until the user closes it.
    program.ChooseMenu(" ~Setup ", "~Trace");
    program.MoveMouse(5, 470);
    EXPECT_EQ(program.Front()->Title(), "Set Trace Width");
    program.ClickButton("CANCEL");
    EXPECT_EQ(program.WindowTitled("Set Trace Width"), nullptr);
    EXPECT_EQ(PendingEvents(), 0u);
    EXPECT_EQ(program.BoardWindows().size(), 1u);
    EXPECT_EQ(program.WindowTitled(kIntroTitle), &Window());
}

TEST_F(NestedLoopTest, AnItemChosenWhileACommandWaitsEndsTheCommandFirst)
{
    StartCenter();
    program.ChooseMenu(" ~Window ", "~Create");
    EXPECT_EQ(program.BoardWindows().size(), 2u);
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(program.BoardWindows()[1]->View().statusText, " Ready.");  // the centre was cancelled
    // No point entry is waiting any more: a click in the view changes nothing.
    program.ClickAt(3000, 3000);
    EXPECT_EQ(program.View()->originX, 0);
}

TEST_F(NestedLoopTest, AViewOperationChosenWhileACommandWaitsRunsAfterIt)
{
    StartCenter();
    program.ChooseWindowMenu(Window(), "Zoom ~In");
    EXPECT_FALSE(CommandRunning());
    EXPECT_EQ(Window().View().extentX, 2000);
    EXPECT_EQ(Window().View().originX, 1000);
}

TEST_F(NestedLoopTest, ClosingTheWindowOfAWaitingCommandEndsTheCommand)
{
    StartCenter();
    program.ChooseWindowMenu(Window(), "~Close");
    EXPECT_FALSE(CommandRunning());
    EXPECT_TRUE(program.BoardWindows().empty());
    program.MoveMouse(5, 470);
    EXPECT_EQ(program.View(), nullptr);
    program.ChooseMenu(" ~Window ", "~Create");
    ASSERT_EQ(program.BoardWindows().size(), 1u);
    program.ChooseWindowMenu(Window(), "Zoom ~In");
    EXPECT_EQ(Window().View().extentX, 2000);
}

}  // namespace
