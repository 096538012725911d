// The help context of a Help menu text: the topic's place in the table, counted from 1,
// with the introduction for any text that names no topic.
#include <gtest/gtest.h>

#include <string>

#include "app/HelpTopics.h"
#include "tests/support/HelpTopicTitles.h"

namespace {

TEST(HelpContextOf, DropsLeadingBlanksAndMarksAndTrailingBlanks)
{
    struct Row {
        const char* text;
        int context;
    };
    const Row rows[] = {
        {"General", 1},
        {"Block Rotate", 18},
        {"Directories Setup", 30},
        {"   Load PCB", 3},
        {"\x10Quit", 6},
        {" \x10 \x10Pin Setup", 27},
        {"Trace   ", 8},
        {"\x10 Save Component  ", 21},
    };
    for (const Row& row : rows) EXPECT_EQ(HelpContextOf(row.text), row.context) << '"' << row.text << '"';
}

TEST(HelpContextOf, ComparesExactlyAndFallsBackToTheIntroduction)
{
    const char* const unknown[] = {
        "",
        "   ",
        "\x10\x10",
        "general",          // case counts
        "BLOCK ROTATE",
        "Block  Rotate",    // blanks inside count
        "Trace\t",          // only blanks are dropped at the end
        "Quit\x10",         // marks are dropped only in front
        "Pin Setu",
        "Directories Setup and more",
    };
    for (const char* text : unknown) EXPECT_EQ(HelpContextOf(text), 2) << '"' << text << '"';
}

TEST(HelpContextOf, EveryTopicFindsItsOwnPlace)
{
    for (std::size_t index = 0; index < kHelpTopicTitles.size(); ++index) {
        const std::string text = " \x10" + kHelpTopicTitles[index] + " ";
        EXPECT_EQ(HelpContextOf(text), static_cast<int>(index) + 1) << kHelpTopicTitles[index];
    }
}

}  // namespace
