// The Help menu of the running editor: each topic opens a help window with its own text
// from the help data file, long texts scroll to their last line, and the window closes.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/HelpFile.h"
#include "kit/Button.h"
#include "kit/HelpSystem.h"
#include "kit/ScrollBar.h"
#include "kit/TextField.h"
#include "tests/support/HelpTopicTitles.h"
#include "tests/support/NamedAction.h"
#include "tests/support/ProgramDriver.h"

namespace {

const char* const kHelpMenu = " ~Help ";

// The editor with its intro box closed, ready for the menus.
class HelpProgram : public ProgramDriver {
public:
    HelpProgram() { Key(kit::keys::kEnter); }

    // The topic as the help data file that the program reads gives it.
    std::optional<kit::HelpTopic> TopicInFile(int context)
    {
        std::ifstream file(WorkingDirectory() / kHelpFileName);
        return kit::HelpSystem::Find(file, context);
    }

    // Chooses the topic from the Help menu; the help window that opened, or null.
    kit::Window* OpenHelp(std::string_view topic)
    {
        ChooseMenu(kHelpMenu, std::string(topic));
        return WindowTitled("Help: " + std::string(topic));
    }
};

template <typename T>
T* Find(const kit::Window& window)
{
    for (const auto& object : window.Objects()) {
        if (auto* found = dynamic_cast<T*>(object.get())) return found;
    }
    return nullptr;
}

// The text the window shows, its lines joined again.
std::string Shown(const kit::TextField& field)
{
    std::string text;
    for (const std::string& line : field.Lines()) text += (text.empty() ? "" : "\n") + line;
    return text;
}

int LastVisible(const kit::TextField& field)
{
    return field.FirstVisible() + field.VisibleLines() - 1;
}

// Where to press on a scroll bar: its arrow buttons sit at its two ends, and the track
// between them begins and ends just inside the arrows.
struct BarPoints {
    explicit BarPoints(const kit::ScrollBar& bar)
    {
        const kit::Rect r = bar.Region();
        x = (r.left + r.right) / 2;
        upArrow = r.top + 1;
        downArrow = r.bottom - 1;
        trackTop = r.top + kArrowHeight + 2;
        trackBottom = r.bottom - kArrowHeight - 2;
    }
    static constexpr int kArrowHeight = 10;
    int x, upArrow, downArrow, trackTop, trackBottom;
};

TEST(Help, ATopicShowsTheContextOfItsPlaceInTheMenu)
{
    struct Row {
        const char* topic;
        int context;
    };
    const Row rows[] = {{"Block Rotate", 18}, {"General", 1}, {"Directories Setup", 30}};
    HelpProgram program;
    for (const Row& row : rows) {
        const std::optional<kit::HelpTopic> expected = program.TopicInFile(row.context);
        ASSERT_TRUE(expected) << row.context;
        kit::Window* help = program.OpenHelp(row.topic);
        ASSERT_NE(help, nullptr) << row.topic;
        EXPECT_EQ(help->Title(), "Help: " + expected->title);
        const auto* text = Find<kit::TextField>(*help);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(Shown(*text), expected->text) << row.topic;
        program.Key(kit::keys::kEscape);
    }
}

// Every topic has a text of its own under its own name, written to fit the window: the
// window shows its lines as the file gives them, none broken again.
TEST(Help, EveryTopicHasARealTextThatFitsTheWindow)
{
    HelpProgram program;
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < kHelpTopicTitles.size(); ++index) {
        const std::string& topic = kHelpTopicTitles[index];
        const std::optional<kit::HelpTopic> inFile = program.TopicInFile(static_cast<int>(index) + 1);
        ASSERT_TRUE(inFile) << topic;
        EXPECT_EQ(inFile->title, topic);
        EXPECT_GT(inFile->text.size(), 200u) << topic;
        kit::Window* help = program.OpenHelp(topic);
        ASSERT_NE(help, nullptr) << topic;
        const auto* text = Find<kit::TextField>(*help);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(Shown(*text), inFile->text) << topic;
        for (const std::string& other : texts) EXPECT_NE(inFile->text, other) << topic;
        texts.push_back(inFile->text);
        program.Key(kit::keys::kEscape);
        EXPECT_EQ(program.WindowTitled("Help: " + topic), nullptr);
    }
}

TEST(Help, ALongTextScrollsToItsLastLineWithTheKeys)
{
    HelpProgram program;
    kit::Window* help = program.OpenHelp("General");
    ASSERT_NE(help, nullptr);
    const auto* text = Find<kit::TextField>(*help);
    ASSERT_NE(text, nullptr);
    ASSERT_GT(text->LineCount(), text->VisibleLines() + text->PageLines());  // more than two pages
    ASSERT_NE(Find<kit::ScrollBar>(*help), nullptr);

    program.Key(kit::keys::kDown);
    EXPECT_EQ(text->FirstVisible(), 1);
    program.Key(kit::keys::kPageDown);
    EXPECT_EQ(text->FirstVisible(), 1 + text->PageLines());
    for (int i = 0; i < text->LineCount(); ++i) program.Key(kit::keys::kPageDown);
    EXPECT_EQ(LastVisible(*text), text->LineCount() - 1);
    program.Key(kit::keys::kHome);
    EXPECT_EQ(text->FirstVisible(), 0);
    program.Key(kit::keys::kEnd);
    EXPECT_EQ(LastVisible(*text), text->LineCount() - 1);
    program.Screen().SavePng(testing::TempDir() + "help-window-end.png");
}

// Opens a help topic and finds its text and the text's scroll bar.
void OpenTextAndBar(HelpProgram& program, std::string_view topic, const kit::TextField*& text,
                    const kit::ScrollBar*& bar)
{
    kit::Window* help = program.OpenHelp(topic);
    ASSERT_NE(help, nullptr);
    text = Find<kit::TextField>(*help);
    bar = Find<kit::ScrollBar>(*help);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(bar, nullptr);
}

TEST(Help, ALongTextScrollsToItsLastLineWithTheScrollBar)
{
    HelpProgram program;
    const kit::TextField* text = nullptr;
    const kit::ScrollBar* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTextAndBar(program, "Introduction", text, bar));
    ASSERT_GT(text->LineCount(), text->VisibleLines() + text->PageLines());
    // The bar lies beside the text and ends with it.
    EXPECT_GT(bar->Region().left, text->Region().right);
    EXPECT_EQ(bar->Region().bottom, text->Region().bottom);

    const BarPoints at(*bar);
    program.Click(at.x, at.downArrow);  // one line
    EXPECT_EQ(text->FirstVisible(), 1);
    program.Click(at.x, at.trackBottom);  // below the thumb: a page
    EXPECT_EQ(text->FirstVisible(), 1 + text->PageLines());
    program.Click(at.x, at.upArrow);  // one line back
    EXPECT_EQ(text->FirstVisible(), text->PageLines());
    for (int i = 0; i < text->LineCount(); ++i) program.Click(at.x, at.trackBottom);
    EXPECT_EQ(LastVisible(*text), text->LineCount() - 1);
    program.Key(kit::keys::kHome);  // the keys still reach the text after the bar was used
    EXPECT_EQ(text->FirstVisible(), 0);
}

TEST(Help, TheThumbDraggedToTheEndShowsTheLastLine)
{
    HelpProgram program;
    const kit::TextField* text = nullptr;
    const kit::ScrollBar* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTextAndBar(program, "Trace", text, bar));
    const BarPoints at(*bar);
    program.Press(at.x, at.trackTop);  // the thumb, at the top of its track
    program.MoveMouse(at.x, at.downArrow);
    EXPECT_EQ(LastVisible(*text), text->LineCount() - 1);
    program.Release(at.x, at.downArrow);
    program.Press(at.x, at.trackBottom);  // the thumb, now at the bottom
    program.MoveMouse(at.x, at.upArrow);
    program.Release(at.x, at.upArrow);
    EXPECT_EQ(text->FirstVisible(), 0);
}

using Closing = NamedAction<HelpProgram>;

class HelpCloses : public testing::TestWithParam<Closing> {};

TEST_P(HelpCloses, AndTheWindowsBehindStay)
{
    HelpProgram program;
    const std::vector<kit::Window*> before = program.Windows();
    ASSERT_NE(program.OpenHelp("Quit"), nullptr);
    GetParam().act(program);
    EXPECT_EQ(program.WindowTitled("Help: Quit"), nullptr);
    EXPECT_EQ(program.Windows(), before);
    EXPECT_FALSE(program.Finished());
}

INSTANTIATE_TEST_SUITE_P(
    Help, HelpCloses,
    testing::Values(Closing{"Esc", [](HelpProgram& program) { program.Key(kit::keys::kEscape); }},
                    Closing{"CloseButton", [](HelpProgram& program) { program.ClickButton("~Close"); }}),
    ActionName<HelpProgram>);

}  // namespace
