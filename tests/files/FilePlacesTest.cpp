// Where a safe write puts its files: the names of temporary files, which must fit the name
// limit and be cut between characters, and the file a name ends at through symbolic links.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "files/FilePlaces.h"
#include "tests/support/Subprocess.h"

namespace {

namespace fs = std::filesystem;

struct Pattern {
    const char* test;
    std::string name;
    std::string expected;  // in the directory "/tmp", whose names may be 255 bytes long
};

void PrintTo(const Pattern& pattern, std::ostream* out)
{
    *out << pattern.test;
}

class TemporaryName : public testing::TestWithParam<Pattern> {};

TEST_P(TemporaryName, IsHiddenFitsTheLimitAndKeepsWholeCharacters)
{
    ASSERT_EQ(pathconf("/tmp", _PC_NAME_MAX), 255) << "the cases count on names of 255 bytes";
    EXPECT_EQ(TemporaryPattern("/tmp", GetParam().name), "/tmp/" + GetParam().expected);
}

// "é" is two bytes in UTF-8.
std::string Accents(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += "\xC3\xA9";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Names, TemporaryName,
    testing::Values(Pattern{"Short", "BOARD.PCB", ".BOARD.PCB.XXXXXX"},
                    // 1 + 247 + 7 bytes: the longest name that keeps all of a name of 247.
                    Pattern{"Fits", std::string(247, 'N'), "." + std::string(247, 'N') + ".XXXXXX"},
                    Pattern{"Longest", std::string(255, 'N'), "." + std::string(247, 'N') + ".XXXXXX"},
                    // 247 bytes would end in the middle of the 124th character.
                    Pattern{"TwoByteCharacters", Accents(127), "." + Accents(123) + ".XXXXXX"},
                    Pattern{"Empty", "", "..XXXXXX"}),
    [](const testing::TestParamInfo<Pattern>& info) { return std::string(info.param.test); });

TEST(TemporaryName, InTheRootHasOneSlash)
{
    EXPECT_EQ(TemporaryPattern("/", "A.PCB"), "/.A.PCB.XXXXXX");
}

class FollowingLinks : public testing::Test {
protected:
    void SetUp() override { directory = MakeTemporaryDirectory(); }
    void TearDown() override { fs::remove_all(directory); }
    fs::path directory;
};

TEST_F(FollowingLinks, EndsAtTheFileOrWhereALinkEndsAtNothing)
{
    fs::create_directories(directory / "a/b");
    fs::create_symlink("b/C.PCB", directory / "a/LINK.PCB");
    fs::create_symlink("../LINK.PCB", directory / "a/b/UP.PCB");
    std::string path = (directory / "a/b/UP.PCB").string();
    EXPECT_EQ(FollowLinks(path), 0);
    EXPECT_EQ(path, (directory / "a/b/../b/C.PCB").string());

    path = (directory / "PLAIN.PCB").string();
    EXPECT_EQ(FollowLinks(path), 0);
    EXPECT_EQ(path, (directory / "PLAIN.PCB").string());
}

TEST_F(FollowingLinks, GivesUpOnALoop)
{
    fs::create_symlink("B.PCB", directory / "A.PCB");
    fs::create_symlink("A.PCB", directory / "B.PCB");
    std::string path = (directory / "A.PCB").string();
    EXPECT_EQ(FollowLinks(path), ELOOP);
}

}  // namespace
