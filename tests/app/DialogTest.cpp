// The shared dialogs, driven the way a user would: keys and clicks on their buttons.
#include <gtest/gtest.h>

#include "dialogs/Dialogs.h"
#include "settings/Settings.h"
#include "kit/Desktop.h"
#include "kit/Keys.h"
#include "kit/Prompt.h"
#include "kit/WindowManager.h"
#include "tests/support/DrivenSession.h"

namespace {

// Runs a dialog function on a headless desktop of its own.
class DialogSession : public DrivenSession {
public:
    // The dialog runs through WithDesktop on the session's headless backend; the tests expect
    // Finish to give back the lambda's result.
    explicit DialogSession(std::function<int()> dialog)
        : DrivenSession([dialog = std::move(dialog)](kit::HeadlessBackend& backend) {
              return WithDesktop(backend, dialog);
          })
    {
    }
    // The desktop's front window, read after Screen(); tests assert it is not null before using
    // it.
    kit::Window* Front()
    {
        Screen();
        return kit::CurrentDesktop()->windows.Front();
    }
};

// A named action on the session and the value the dialog must then return.
struct Answer {
    const char* name;
    std::function<void(DialogSession&)> act;
    int expected;
};

// Test names show the case's name, not its bytes.
void PrintTo(const Answer& value, std::ostream* out)
{
    *out << value.name;
}

class QuestionDialogAnswers : public testing::TestWithParam<Answer> {};

// QuestionDialog is expected to return -1 for yes and 0 for no or a close.
TEST_P(QuestionDialogAnswers, GiveYesOrNo)
{
    DialogSession session([] { return QuestionDialog(10, 10, "   Save Current PCB?"); });
    ASSERT_NE(session.Front(), nullptr);
    // Asked for at 10,10, the dialog is expected to have its left edge at 80.
    EXPECT_EQ(session.Front()->Frame().left, 80);
    GetParam().act(session);
    EXPECT_EQ(session.Finish(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, QuestionDialogAnswers,
    testing::Values(
        Answer{"Enter", [](DialogSession& s) { s.Key(kit::keys::kEnter); }, -1},
        // The keypad's Enter answers YES too, or "Save?" answered with it would lose the board.
        Answer{"KeypadEnter", [](DialogSession& s) { s.Key(kit::keys::kKeypadEnter); }, -1},
        Answer{"YesButton", [](DialogSession& s) { s.ClickButton("YES"); }, -1},
        Answer{"NoButton", [](DialogSession& s) { s.ClickButton("NO"); }, 0},
        // A close that is not Enter (the desktop window's close cancels dialogs this way).
        Answer{"Close", [](DialogSession& s) { s.Send(kit::Event::OfType(kit::kCloseEvent, kit::keys::kEscape)); }, 0}),
    [](const testing::TestParamInfo<Answer>& info) { return info.param.name; });

// A click at 5,5 and the Escape key both leave it open; this differs from the close event that
// carries Escape, which answers 0.
TEST(Dialog, QuestionIgnoresClicksBesideItsButtons)
{
    DialogSession session([] { return QuestionDialog(10, 10, "Sure?"); });
    session.Screen().SavePng(testing::TempDir() + "question-dialog.png");
    session.Click(5, 5);
    session.Key(kit::keys::kEscape);
    EXPECT_FALSE(session.Finished());
    session.ClickButton("NO");
    EXPECT_EQ(session.Finish(), 0);
}

// The lambda returns 7 after ErrorDialog, so a Finish of 7 shows the call returned after Enter.
TEST(Dialog, ErrorDialogCutsItsMessageAndClosesWithEnter)
{
    const std::string longText(200, 'x');
    DialogSession session([&] {
        ErrorDialog("Error: %s", longText.c_str());
        return 7;
    });
    kit::Window* dialog = session.Front();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title(), " - ERROR - ");
    session.Screen().SavePng(testing::TempDir() + "error-dialog.png");
    auto* prompt = dynamic_cast<kit::Prompt*>(dialog->Objects().front().get());
    ASSERT_NE(prompt, nullptr);
    // The prompt is cut to 81 characters: "Error: " takes 7, which leaves 74 of the x's.
    EXPECT_EQ(prompt->Text(), "Error: " + longText.substr(0, 81 - 7));
    session.Key(kit::keys::kEnter);
    EXPECT_EQ(session.Finish(), 7);
}

TEST(Dialog, IntroSitsInTheMiddleAndClosesWithItsButton)
{
    DialogSession session([] {
        kit::Event event;
        return IntroDialog(nullptr, event, 0);
    });
    kit::Window* intro = session.Front();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->Title(), " - Veldrin V2.7 Intro - ");
    // 42 columns of 8 pixels by 10 rows of 14 pixels: a 336 by 140 frame from 152,168 to 487,307.
    EXPECT_EQ(intro->Frame(), (kit::Rect{152, 168, 152 + 42 * 8 - 1, 168 + 10 * 14 - 1}));
    session.Screen().SavePng(testing::TempDir() + "intro-dialog.png");
    session.ClickButton("OK");
    EXPECT_EQ(session.Finish(), 0);
}

class TextDialogTest : public testing::Test {
protected:
    // TextDialog writes textSize and textDirection into the global settings, so each test starts
    // from the built-in values.
    void SetUp() override { settings = Settings{}; }
    std::string text;
    std::unique_ptr<DialogSession> Open()
    {
        // OK makes TextDialog return true, which the lambda turns into 1; otherwise it returns 0.
        return std::make_unique<DialogSession>([this] { return TextDialog(text) ? 1 : 0; });
    }
    // Tab moves to the size field, and End with four backspaces clears it. Two Down presses in the
    // direction list then move direction 0 to 2.
    static void EnterSizeAndTurn(DialogSession& session, const char* size)
    {
        session.Key(kit::keys::kTab);
        session.Key(kit::keys::kEnd);
        for (int i = 0; i < 4; ++i) session.Key(kit::keys::kBackspace);
        session.Type(size);
        session.Key(kit::keys::kTab);  // to the direction list
        session.Key(kit::keys::kDown);
        session.Key(kit::keys::kDown);
    }
};

TEST_F(TextDialogTest, OkTakesStringSizeAndDirection)
{
    auto session = Open();
    session->Type("R12");
    EnterSizeAndTurn(*session, "250");
    session->Screen().SavePng(testing::TempDir() + "text-dialog.png");
    session->ClickButton("OK");
    EXPECT_EQ(session->Finish(), 1);
    EXPECT_EQ(text, "R12");
    EXPECT_EQ(settings.textSize, 250);
    EXPECT_EQ(settings.textDirection, 2);
}

// Cancel returns 0, yet the size and direction chosen before it stay in settings.
TEST_F(TextDialogTest, CancelStillKeepsTheChosenSizeAndDirection)
{
    auto session = Open();
    EnterSizeAndTurn(*session, "40");
    session->ClickButton("Cancel");
    EXPECT_EQ(session->Finish(), 0);
    EXPECT_EQ(settings.textSize, 40);
    EXPECT_EQ(settings.textDirection, 2);
}

// Enter alone leaves the dialog open; only OK ends it here.
TEST_F(TextDialogTest, EnterDoesNotCloseIt)
{
    auto session = Open();
    session->Type("A");
    session->Key(kit::keys::kEnter);
    EXPECT_FALSE(session->Finished());
    session->ClickButton("OK");
    EXPECT_EQ(session->Finish(), 1);
}

// The double quote is dropped, and only 27 of the 40 c's fit after "AB", which makes 29
// characters.
TEST_F(TextDialogTest, RefusesTheDoubleQuoteAndMoreThan29Characters)
{
    auto session = Open();
    session->Type("A\"B");
    session->Type(std::string(40, 'c'));
    session->ClickButton("OK");
    EXPECT_EQ(session->Finish(), 1);
    EXPECT_EQ(text, "AB" + std::string(27, 'c'));
}

// The text already holds 29 characters, so typing "more" adds nothing and OK returns it unchanged.
TEST_F(TextDialogTest, ShowsAll29CharactersOfAFullBuffer)
{
    text = std::string(29, 'z');
    auto session = Open();
    session->Type("more");
    session->ClickButton("OK");
    EXPECT_EQ(session->Finish(), 1);
    EXPECT_EQ(text, std::string(29, 'z'));
}

}  // namespace
