// Paths as the file selection window builds them, masks, and what a directory shows.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/HostPaths.h"
#include "tests/support/Subprocess.h"

namespace {

namespace fs = std::filesystem;

TEST(HostPaths, JoinPathPutsOneSlashBetween)
{
    struct Row {
        const char* directory;
        const char* name;
        const char* path;
    };
    // A final slash in the directory is not doubled, "/" gives "/DEMO.PCB", an empty directory
    // leaves the bare name, and spaces pass through unchanged.
    const Row rows[] = {
        {"/home/pcb", "DEMO.PCB", "/home/pcb/DEMO.PCB"},
        {"/home/pcb/", "DEMO.PCB", "/home/pcb/DEMO.PCB"},
        {"/", "DEMO.PCB", "/DEMO.PCB"},
        {"", "DEMO.PCB", "DEMO.PCB"},
        {"/my boards", "a b.pcb", "/my boards/a b.pcb"},
    };
    for (const Row& row : rows) EXPECT_EQ(JoinPath(row.directory, row.name), row.path) << row.directory;
}

TEST(HostPaths, ParentDirectoryNeverClimbsAboveTheRoot)
{
    struct Row {
        const char* directory;
        const char* parent;
    };
    // A trailing slash is ignored, so the parent of "/home/pcb/" is "/home", and "//" counts as
    // the root.
    const Row rows[] = {
        {"/home/pcb/sub", "/home/pcb"}, {"/home", "/"}, {"/", "/"}, {"/home/pcb/", "/home"}, {"//", "/"},
    };
    for (const Row& row : rows) EXPECT_EQ(ParentDirectory(row.directory), row.parent) << row.directory;
}

TEST(HostPaths, NormalDirectoryIsAbsoluteWithoutDotsOrAFinalSlash)
{
    // Doubled slashes and "." are dropped, "sub/.." cancels out, and the final slash goes, which
    // leaves "/home/pcb".
    EXPECT_EQ(NormalDirectory("/home//pcb/./sub/../"), "/home/pcb");
    EXPECT_EQ(NormalDirectory("/"), "/");
    // Empty and relative names are resolved against the process's current directory.
    EXPECT_EQ(NormalDirectory(""), fs::current_path().string());
    EXPECT_EQ(NormalDirectory("sub"), (fs::current_path() / "sub").string());
}

TEST(HostPaths, MasksMatchRegardlessOfCase)
{
    struct Row {
        const char* mask;
        const char* name;
        bool matches;
    };
    // The mask must cover the whole name: "demo.pcb.bak" fails "*.PCB", "*.*" needs a dot so
    // README fails, "?" stands for exactly one character, and "*a*a" against "banana" needs the
    // first star to give back characters. An empty mask matches only the empty name.
    const Row rows[] = {
        {"*.PCB", "DEMO.PCB", true},   {"*.PCB", "demo.pcb", true},   {"*.pcb", "Demo.Pcb", true},
        {"*.PCB", "demo.pcb.bak", false}, {"*.PCB", "demo.cmp", false}, {"*.*", "README", false},
        {"*.*", "a.b", true},           {"*", "anything", true},       {"?.PCB", "A.PCB", true},
        {"?.PCB", "AB.PCB", false},     {"D*O.*", "demo.pcb", true},   {"*a*a", "banana", true},
        {"DEMO.PCB", "demo.pcb", true}, {"", "", true},                {"", "x", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MatchesMask(row.mask, row.name), row.matches) << row.mask << " " << row.name;
    }
}

class DirectoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps the directories of test processes running side by side apart.
        // Anything left by an earlier run is removed before the directory is made again.
        root = fs::path(testing::TempDir()) / ("veldrin-paths-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override
    {
        std::error_code error;
        // The rights of "locked" are given back first so that remove_all can go into it. The
        // error_code form keeps this from throwing in tests that never made "locked".
        fs::permissions(root / "locked", fs::perms::owner_all, error);
        fs::remove_all(root);
    }
    void File(const std::string& name) { std::ofstream(root / name) << "QUIT\n"; }

    fs::path root;
};

TEST_F(DirectoryTest, ListsSubdirectoriesAndMatchingFilesInOrderWithoutHiddenNames)
{
    // Names starting with a dot are left out of both lists. Directories are listed whatever the
    // mask, so the directory "z.pcb" counts as a directory.
    for (const char* name : {"b.pcb", "A.PCB", "notes.txt", ".hidden.pcb", "C.Pcb"}) File(name);
    for (const char* name : {"parts", "My Boards", ".git", "z.pcb"}) fs::create_directory(root / name);
    // Symbolic links are listed as what they point to: "linked" as a directory, "alias.pcb" as a
    // file.
    fs::create_directory_symlink(root / "parts", root / "linked");
    fs::create_symlink(root / "A.PCB", root / "alias.pcb");

    const DirectoryContents contents = ReadDirectory(root.string(), "*.PCB");
    // Both lists are in byte order, so capitals come first: "My Boards" before "linked", and
    // "C.Pcb" before "alias.pcb".
    EXPECT_EQ(contents.directories, (std::vector<std::string>{"My Boards", "linked", "parts", "z.pcb"}));
    EXPECT_EQ(contents.files, (std::vector<std::string>{"A.PCB", "C.Pcb", "alias.pcb", "b.pcb"}));
}

// The names a directory shows, its subdirectories first, each followed by "/".
std::string Listed(const DirectoryContents& contents)
{
    // Empty contents give the empty string, which is what the tests for unreadable and missing
    // directories expect.
    std::string names;
    for (const std::string& name : contents.directories) names += name + "/ ";
    for (const std::string& name : contents.files) names += name + " ";
    return names;
}

TEST_F(DirectoryTest, ADirectoryThatCannotBeReadHoldsNothing)
{
    fs::create_directory(root / "locked");
    fs::create_directory(root / "locked" / "sub");
    File("locked/inside.pcb");
    // "locked" loses every right. The root directory keeps execute rights for group and others so
    // that an ordinary user can still reach the path of "locked".
    fs::permissions(root / "locked", fs::perms::none);
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Root may read any directory: the listing is then made with the rights of an ordinary user.
    const auto listed = WithoutRootRights([&] {
        // If the directory is readable after all, a text comes back that cannot equal "", so the
        // test fails instead of passing without testing anything.
        if (access((root / "locked").c_str(), R_OK) == 0) return std::string("(may read the directory after all)");
        return Listed(ReadDirectory((root / "locked").string(), "*.*"));
    });
    // The result is empty when no process without root's rights could do the listing.
    ASSERT_TRUE(listed) << "no process without root's rights could list the directory";
    EXPECT_EQ(*listed, "");
}

TEST_F(DirectoryTest, AMissingDirectoryHoldsNothing)
{
    // A directory that does not exist gives empty lists rather than an error.
    EXPECT_EQ(Listed(ReadDirectory((root / "missing").string(), "*.*")), "");
}

}  // namespace
