#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "settings/Configuration.h"

namespace {

struct ConfigurationCase {
    const char* name;
    std::string text;
    Settings expected;
};

// Test names show the case's name, not its bytes.
void PrintTo(const ConfigurationCase& value, std::ostream* out)
{
    *out << value.name;
}

Settings With(std::string pcb, std::string component, std::int16_t trace, std::int16_t outer, std::int16_t second,
              std::int16_t grid, std::int16_t snap)
{
    Settings settings;
    settings.pcbDirectory = std::move(pcb);
    settings.componentDirectory = std::move(component);
    settings.traceWidth = trace;
    settings.pinOuterDiameter = outer;
    settings.pinSecondDiameter = second;
    settings.grid = grid;
    settings.snap = snap;
    return settings;
}

Settings Start()
{
    return With("/work", "/work", 12, 60, 60, 100, 100);
}

class ConfigurationText : public testing::TestWithParam<ConfigurationCase> {};

TEST_P(ConfigurationText, ReadsIntoTheSettings)
{
    Settings settings = Start();
    ParseConfiguration(GetParam().text, settings);
    const Settings& expected = GetParam().expected;
    EXPECT_EQ(settings.pcbDirectory, expected.pcbDirectory);
    EXPECT_EQ(settings.componentDirectory, expected.componentDirectory);
    EXPECT_EQ(settings.traceWidth, expected.traceWidth);
    EXPECT_EQ(settings.pinOuterDiameter, expected.pinOuterDiameter);
    EXPECT_EQ(settings.pinSecondDiameter, expected.pinSecondDiameter);
    EXPECT_EQ(settings.grid, expected.grid);
    EXPECT_EQ(settings.snap, expected.snap);
    EXPECT_EQ(settings.pinInnerDiameter, 30);  // never in the file
}

// Longer than a path the host takes, and a directory as long as the longest one.
const std::string kTooLong(PATH_MAX + 20, 'd');
const std::string kDeep = [] {
    std::string deep;
    while (deep.size() < 300) deep += "/a directory of many levels";
    return deep;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigurationText,
    testing::Values(
        // All seven values, with the CR LF lines the program writes.
        ConfigurationCase{"full", "C:\\PCB\r\nC:\\CMP\r\n20\r\n80\r\n80\r\n50\r\n25\r\n",
                          With("C:\\PCB", "C:\\CMP", 20, 80, 80, 50, 25)},
        // Plain line feeds read the same.
        ConfigurationCase{"unix_lines", "/a\n/b\n1\n2\n3\n4\n5\n", With("/a", "/b", 1, 2, 3, 4, 5)},
        // An empty directory line is an empty directory; nothing shifts up a line.
        ConfigurationCase{"empty_directory", "\r\n/cmp\r\n20\r\n80\r\n80\r\n50\r\n25\r\n",
                          With("", "/cmp", 20, 80, 80, 50, 25)},
        // A directory with blanks is kept whole.
        ConfigurationCase{"blanks", "/my boards\n/my parts\n", With("/my boards", "/my parts", 12, 60, 60, 100, 100)},
        // Blanks and tabs around a directory are dropped; a line of blanks is an empty one.
        ConfigurationCase{"surrounding_blanks", "  /my boards \t\n\t \n", With("/my boards", "", 12, 60, 60, 100, 100)},
        // A directory longer than a path the host takes is cut to that length; one of 300
        // characters is whole.
        ConfigurationCase{"too_long_directory", kTooLong + "\n/b\n",
                          With(kTooLong.substr(0, PATH_MAX - 1), "/b", 12, 60, 60, 100, 100)},
        ConfigurationCase{"deep_directory", "/a\n" + kDeep + "\n", With("/a", kDeep, 12, 60, 60, 100, 100)},
        // A file that ends early leaves the rest as it was.
        ConfigurationCase{"short", "/a\n/b\n20\n", With("/a", "/b", 20, 60, 60, 100, 100)},
        ConfigurationCase{"empty", "", Start()},
        // A number line that is not a number stops the reading there.
        ConfigurationCase{"not_a_number", "/a\n/b\n20\nwide\n80\n50\n25\n", With("/a", "/b", 20, 60, 60, 100, 100)},
        // Numbers outside their dialog's range keep the built-in values: grid and snap
        // are divisors and must be at least 1.
        ConfigurationCase{"out_of_range", "/a\n/b\n251\n-1\n80\n0\n0\n", With("/a", "/b", 12, 60, 80, 100, 100)},
        ConfigurationCase{"beyond_16_bits", "/a\n/b\n70000\n99999999999999999999\n", With("/a", "/b", 12, 60, 60, 100, 100)},
        // Ranges include their ends.
        ConfigurationCase{"range_ends", "/a\n/b\n0\n250\n0\n1\n250\n", With("/a", "/b", 0, 250, 0, 1, 250)},
        // A Ctrl-Z byte ends the text, as in a text-mode file.
        ConfigurationCase{"ctrl_z", "/a\n/b\n20\n\x1A" "80\n", With("/a", "/b", 20, 60, 60, 100, 100)},
        // Blanks before a number are skipped, anything after its digits is ignored.
        ConfigurationCase{"number_forms", "/a\n/b\n  20\n+80\n80mm\n50\n25\n", With("/a", "/b", 20, 80, 80, 50, 25)}),
    [](const testing::TestParamInfo<ConfigurationCase>& info) { return info.param.name; });

TEST(ConfigurationText, WritesSevenCrLfLinesThatReadBackTheSame)
{
    const Settings original = With("/home/user/boards", "", -5, 250, 7, 1, 33);
    const std::string text = FormatConfiguration(original);
    EXPECT_EQ(text, "/home/user/boards\r\n\r\n-5\r\n250\r\n7\r\n1\r\n33\r\n");
    Settings read = Start();
    ParseConfiguration(text, read);
    EXPECT_EQ(FormatConfiguration(read), FormatConfiguration(With("/home/user/boards", "", 12, 250, 7, 1, 33)));
}

}  // namespace
