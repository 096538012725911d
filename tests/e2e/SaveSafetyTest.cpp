// Save PCB driven headless onto files that are more than a plain file in a directory the
// user may write: symbolic and hard links, files of other owners, files and directories the
// user may not write, names as long as the system takes; saves whose last steps fail; and
// where a save puts a file and with which permissions.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kit/StringField.h"
#include "settings/Settings.h"
#include "tests/e2e/ComponentEditor.h"
#include "tests/e2e/FileEditor.h"
#include "tests/support/OddFiles.h"
#include "tests/support/Subprocess.h"
#include "tests/support/Unprivileged.h"

namespace {

using namespace file_test;
using component_test::BoardFile;
using component_test::OnDisk;
using component_test::Pin;
using component_test::Vector;

// The board on screen, and what a save of it writes, worked out by hand: the records the
// other way round (reading puts each in front), CR LF line ends, "QUIT" last.
const std::string kBoard = BoardFile(Vector(1, 0, 0, 1000, 0) + Pin(2, 500, 500, 60, 60, 30));
const std::string kSaved = OnDisk(BoardFile(Pin(2, 500, 500, 60, 60, 30) + Vector(1, 0, 0, 1000, 0)));
// What the files saved over held before.
const std::string kOld = "QUIT\r\n";

struct stat StatusOf(const fs::path& path)
{
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0) ADD_FAILURE() << "cannot look at " << path;
    return status;
}

// The editor on kBoard (as BOARD.PCB), with whatever else `prepare` puts beside it.
class BoardEditor : public Editor {
public:
    explicit BoardEditor(const std::function<void(const fs::path&)>& prepare = {})
        : Editor({"BOARD.PCB"}, [&](const fs::path& directory) {
              WriteWholeFile(directory / "BOARD.PCB", kBoard);
              if (prepare) prepare(directory);
          })
    {
    }

    // Saves the board through the File menu under a typed name; what the error window
    // then says ("" when none shows), which is closed.
    std::string Save(const std::string& name)
    {
        File("~Save PCB");
        Name(name);
        const std::string error = Error();
        if (!error.empty()) Key(kit::keys::kEnter);
        return error;
    }
    // The message of a save that failed, as the error window shows it.
    std::string Failure(const char* reason, const char* what, const std::string& name) const
    {
        return WithoutBlanks(std::string(reason) + " " + what + ":" + Path(name).string());
    }
};

// --- Links ------------------------------------------------------------------------------------

struct LinkedSave {
    const char* name;
    // Symbolic links: name, text. "@" at the start of a text stands for the working directory.
    std::vector<std::pair<std::string, std::string>> links;
    std::string typedName;
    std::string target;  // the file the board must go to
};

void PrintTo(const LinkedSave& save, std::ostream* out)
{
    *out << save.name;
}

class SaveThroughLinks : public testing::TestWithParam<LinkedSave> {};

TEST_P(SaveThroughLinks, ReachesTheFileTheLinksEndAtAndKeepsThem)
{
    const LinkedSave& save = GetParam();
    const auto linkText = [](const fs::path& directory, const std::string& text) {
        return text[0] == '@' ? directory.string() + text.substr(1) : text;
    };
    BoardEditor editor([&](const fs::path& directory) {
        WriteWholeFile(directory / "boards/REAL.PCB", kOld);
        fs::create_directory(directory / "links");
        for (const auto& [name, text] : save.links) fs::create_symlink(linkText(directory, text), directory / name);
    });
    const fs::path directory = editor.WorkingDirectory();
    const bool created = !fs::exists(directory / save.target);
    std::set<std::string> expected;
    for (const fs::path& in : {directory, directory / "boards", directory / "links"}) {
        for (const std::string& name : NamesIn(in)) expected.insert((in / name).string());
    }
    if (created) expected.insert((directory / save.target).string());

    EXPECT_EQ(editor.Save(save.typedName), "");
    EXPECT_EQ(ReadWholeFile(directory / save.target), kSaved);
    for (const auto& [name, text] : save.links) {
        ASSERT_TRUE(fs::is_symlink(directory / name)) << name << " is still a link";
        EXPECT_EQ(fs::read_symlink(directory / name).string(), linkText(directory, text));
    }
    if (save.target != "boards/REAL.PCB") {
        EXPECT_EQ(ReadWholeFile(directory / "boards/REAL.PCB"), kOld);
    }
    std::set<std::string> names;
    for (const fs::path& in : {directory, directory / "boards", directory / "links"}) {
        for (const std::string& name : NamesIn(in)) names.insert((in / name).string());
    }
    EXPECT_EQ(names, expected) << "nothing left beside";
}

INSTANTIATE_TEST_SUITE_P(
    Links, SaveThroughLinks,
    testing::Values(LinkedSave{"Relative", {{"LINK.PCB", "boards/REAL.PCB"}}, "LINK.PCB", "boards/REAL.PCB"},
                    LinkedSave{"Absolute", {{"LINK.PCB", "@/boards/REAL.PCB"}}, "LINK.PCB", "boards/REAL.PCB"},
                    LinkedSave{"Chain", {{"A.PCB", "B.PCB"}, {"B.PCB", "boards/REAL.PCB"}}, "A.PCB", "boards/REAL.PCB"},
                    // A relative link is read from its own directory.
                    LinkedSave{"FromItsOwnDirectory", {{"links/TO.PCB", "../boards/REAL.PCB"}}, "links/TO.PCB",
                               "boards/REAL.PCB"},
                    // A link that ends at nothing names the file to make.
                    LinkedSave{"Dangling", {{"NEW.PCB", "boards/MADE.PCB"}}, "NEW.PCB", "boards/MADE.PCB"},
                    LinkedSave{"ThroughALinkedDirectory", {{"shortcut", "boards"}}, "shortcut/REAL.PCB",
                               "boards/REAL.PCB"}),
    [](const testing::TestParamInfo<LinkedSave>& info) { return std::string(info.param.name); });

// The file is written in place; the old content is longer than the new, which must not
// keep its end.
TEST(SaveOverAHardLink, EveryNameOfTheFileSeesTheNewBoard)
{
    BoardEditor editor([](const fs::path& directory) {
        WriteWholeFile(directory / "OLD.PCB", kSaved + kSaved + kSaved);
        fs::create_hard_link(directory / "OLD.PCB", directory / "OTHER.PCB");
    });
    const ino_t file = StatusOf(editor.Path("OLD.PCB")).st_ino;
    const auto names = NamesIn(editor.WorkingDirectory());
    EXPECT_EQ(editor.Save("OLD.PCB"), "");
    EXPECT_EQ(ReadWholeFile(editor.Path("OTHER.PCB")), kSaved);
    EXPECT_EQ(StatusOf(editor.Path("OLD.PCB")).st_ino, file);
    EXPECT_EQ(StatusOf(editor.Path("OTHER.PCB")).st_nlink, 2u);
    EXPECT_EQ(NamesIn(editor.WorkingDirectory()), names) << "no temporary file left";
}

// A save never writes into, or replaces, what is not a regular file. (A device is left out
// here: a save that went wrong would write over one of the system's.)
TEST(SaveOverWhatIsNoRegularFile, FailsAndLeavesItAsItWas)
{
    const std::pair<OddKind, int> kinds[] = {
        {OddKind::Directory, EISDIR}, {OddKind::Fifo, 0}, {OddKind::Socket, 0}};
    for (const auto& [kind, error] : kinds) {
        SCOPED_TRACE(KindName(kind));
        std::unique_ptr<OddFile> odd;
        BoardEditor editor([&, kind = kind](const fs::path& d) { odd = std::make_unique<OddFile>(kind, d / "ODD.PCB"); });
        const struct stat before = StatusOf(editor.Path("ODD.PCB"));
        const auto names = NamesIn(editor.WorkingDirectory());
        const std::string reason = error ? std::strerror(error) : "Not a regular file";
        EXPECT_EQ(editor.Save("ODD.PCB"), editor.Failure(reason.c_str(), "Error opening file", "ODD.PCB"));
        const struct stat after = StatusOf(editor.Path("ODD.PCB"));
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(NamesIn(editor.WorkingDirectory()), names);
        EXPECT_FALSE(odd->WasOpened());
    }
}

// --- Owners and permissions ---------------------------------------------------------------------

TEST(SaveOverAnotherUsersFile, KeepsItsOwnerGroupAndPermissions)
{
    std::string why;
    const std::optional<TestUser> other = UnprivilegedUser(why);
    if (geteuid() != 0 || !other) GTEST_SKIP() << "only root can give a file to another user";
    BoardEditor editor([&](const fs::path& directory) {
        WriteWholeFile(directory / "THEIRS.PCB", kOld);
        ASSERT_EQ(chown((directory / "THEIRS.PCB").c_str(), other->uid, other->gid), 0);
        ASSERT_EQ(chmod((directory / "THEIRS.PCB").c_str(), 0640), 0);
    });
    EXPECT_EQ(editor.Save("THEIRS.PCB"), "");
    EXPECT_EQ(ReadWholeFile(editor.Path("THEIRS.PCB")), kSaved);
    const struct stat status = StatusOf(editor.Path("THEIRS.PCB"));
    EXPECT_EQ(status.st_uid, other->uid);
    EXPECT_EQ(status.st_gid, other->gid);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A user who may write a file but not give a new one its owner (root's, here) saves into the
// file itself, which keeps its owner, its group and its identity.
TEST(SaveOverAnotherUsersFile, ThatTheUserMayWriteButNotGiveAwayIsWrittenInPlace)
{
    std::string why;
    const std::optional<TestUser> user = UnprivilegedUser(why);
    if (!user) GTEST_SKIP() << why;
    if (!user->dropsRoot) GTEST_SKIP() << "needs root to make a file of another user";
    const fs::path shared = MakeTemporaryDirectory();
    ASSERT_EQ(chown(shared.c_str(), user->uid, user->gid), 0);
    WriteWholeFile(shared / "SHARED.PCB", kOld);
    ASSERT_EQ(chmod((shared / "SHARED.PCB").c_str(), 0666), 0);
    const struct stat before = StatusOf(shared / "SHARED.PCB");
    const bool passed = PassesAs(*user, [&] {
        BoardEditor editor;
        const std::string typed = "../" + shared.filename().string() + "/SHARED.PCB";
        EXPECT_EQ(editor.Save(typed), "");
        EXPECT_EQ(ReadWholeFile(shared / "SHARED.PCB"), kSaved);
        const struct stat after = StatusOf(shared / "SHARED.PCB");
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & 07777, 0666u);
        EXPECT_EQ(NamesIn(shared), std::vector<std::string>{"SHARED.PCB"}) << "no temporary file left";
    });
    fs::remove_all(shared);
    EXPECT_TRUE(passed) << "the check as an unprivileged user failed (see above)";
}

// Where opening the file for writing fails, the save fails, with that reason, and leaves
// the file and the directory as they were; through a link too.
TEST(SaveOverAReadOnlyFile, FailsAsOpeningItForWritingDoes)
{
    std::string why;
    const std::optional<TestUser> user = UnprivilegedUser(why);
    if (!user) GTEST_SKIP() << why;
    EXPECT_TRUE(PassesAs(*user, [] {
        BoardEditor editor([](const fs::path& directory) {
            WriteWholeFile(directory / "READONLY.PCB", kOld);
            chmod((directory / "READONLY.PCB").c_str(), 0444);
            fs::create_symlink("READONLY.PCB", directory / "LINK.PCB");
            WriteWholeFile(directory / "WRITABLE.PCB", kOld);
        });
        const auto names = NamesIn(editor.WorkingDirectory());
        const std::string denied = std::strerror(EACCES);
        for (const char* name : {"READONLY.PCB", "LINK.PCB"}) {
            EXPECT_EQ(editor.Save(name), editor.Failure(denied.c_str(), "Error opening file", name));
            EXPECT_EQ(ReadWholeFile(editor.Path("READONLY.PCB")), kOld);
            EXPECT_EQ(StatusOf(editor.Path("READONLY.PCB")).st_mode & 07777, 0444u);
            EXPECT_EQ(NamesIn(editor.WorkingDirectory()), names);
        }
        EXPECT_EQ(editor.Save("WRITABLE.PCB"), "");
        EXPECT_EQ(ReadWholeFile(editor.Path("WRITABLE.PCB")), kSaved);
    })) << "the check as an unprivileged user failed (see above)";
}

// --- A directory that takes no new file -----------------------------------------------------------

// Saves over a board in a directory the user may not write: the copy goes to the temporary
// directory (a scratch one set as TMPDIR), and the board file itself is written.
class UnwritableDirectory : public testing::Test {
protected:
    void SetUp() override
    {
        user_ = UnprivilegedUser(why_);
        if (!user_) GTEST_SKIP() << why_;
    }

    // Runs `check` as the unprivileged user with the editor on BOARD.PCB in a directory it
    // may not write, and `scratch` as the temporary directory.
    bool Passes(const std::function<void(BoardEditor& editor, const fs::path& scratch)>& check)
    {
        return PassesAs(*user_, [&] {
            const fs::path scratch = MakeTemporaryDirectory();
            BoardEditor editor;
            setenv("TMPDIR", scratch.c_str(), 1);
            chmod(editor.WorkingDirectory().c_str(), 0555);
            check(editor, scratch);
            chmod(editor.WorkingDirectory().c_str(), 0755);
            fs::remove_all(scratch);
        });
    }

private:
    std::string why_;
    std::optional<TestUser> user_;
};

TEST_F(UnwritableDirectory, AWritableBoardIsSavedInPlace)
{
    EXPECT_TRUE(Passes([](BoardEditor& editor, const fs::path& scratch) {
        const ino_t file = StatusOf(editor.Path("BOARD.PCB")).st_ino;
        const auto names = NamesIn(editor.WorkingDirectory());
        EXPECT_EQ(editor.Save("BOARD.PCB"), "");
        EXPECT_EQ(ReadWholeFile(editor.Path("BOARD.PCB")), kSaved);
        EXPECT_EQ(StatusOf(editor.Path("BOARD.PCB")).st_ino, file);
        EXPECT_EQ(NamesIn(editor.WorkingDirectory()), names);
        EXPECT_EQ(NamesIn(scratch), std::vector<std::string>{}) << "the copy is gone";
        // A new file cannot be made there at all.
        EXPECT_EQ(editor.Save("NEW.PCB"), editor.Failure(std::strerror(EACCES), "Error opening file", "NEW.PCB"));
    })) << "the check as an unprivileged user failed (see above)";
}

// The disk under the board fills up while the board file is written in place.
ino_t failingFile = 0;
ssize_t FailOnTheBoardFile(int descriptor, const void* data, std::size_t size)
{
    struct stat status{};
    if (fstat(descriptor, &status) == 0 && status.st_ino == failingFile) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(descriptor, data, size);
}

TEST_F(UnwritableDirectory, AWriteInPlaceThatFailsNamesTheCompleteCopy)
{
    EXPECT_TRUE(Passes([](BoardEditor& editor, const fs::path& scratch) {
        failingFile = StatusOf(editor.Path("BOARD.PCB")).st_ino;
        const ReplacedFileCalls failing([](FileCalls& calls) { calls.write = FailOnTheBoardFile; });
        const std::string message = editor.Save("BOARD.PCB");
        const std::string start = editor.Failure(std::strerror(ENOSPC), "Error writing file", "BOARD.PCB") +
                                  WithoutBlanks(" The whole board is saved in ");
        ASSERT_EQ(message.substr(0, start.size()), start);
        const fs::path copy = message.substr(start.size());
        EXPECT_EQ(copy.parent_path(), scratch);
        EXPECT_EQ(copy.filename().string().front(), '.');
        EXPECT_EQ(ReadWholeFile(copy), kSaved);
        EXPECT_EQ(ReadWholeFile(editor.Path("BOARD.PCB")), kBoard) << "no byte of it was written";
    })) << "the check as an unprivileged user failed (see above)";
}

// --- Names, temporary and long --------------------------------------------------------------------

// The names that show in the directory while a save writes.
fs::path watchedDirectory;
std::set<std::string> namesWhileWriting;
ssize_t WriteAndLook(int descriptor, const void* data, std::size_t size)
{
    for (const std::string& name : NamesIn(watchedDirectory)) namesWhileWriting.insert(name);
    return ::write(descriptor, data, size);
}

// Whether a name is one the file window lists with the masks of boards and components.
bool LooksLikeABoard(const std::string& name)
{
    if (name.empty() || name[0] == '.' || name.size() < 4) return false;
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ending == ".PCB" || ending == ".CMP";
}

class SaveUnderALongName : public testing::TestWithParam<std::size_t> {};

TEST_P(SaveUnderALongName, WorksAndShowsOnlyHiddenNamesOnTheWay)
{
    const std::string name = std::string(GetParam() - 4, 'N') + ".PCB";
    BoardEditor editor([&](const fs::path& directory) { WriteWholeFile(directory / name, kOld); });
    const auto before = NamesIn(editor.WorkingDirectory());
    watchedDirectory = editor.WorkingDirectory();
    namesWhileWriting.clear();
    {
        const ReplacedFileCalls looking([](FileCalls& calls) { calls.write = WriteAndLook; });
        EXPECT_EQ(editor.Save(name), "");
    }
    EXPECT_EQ(ReadWholeFile(editor.Path(name)), kSaved);
    EXPECT_EQ(NamesIn(editor.WorkingDirectory()), before);
    ASSERT_FALSE(namesWhileWriting.empty());
    for (const std::string& seen : namesWhileWriting) {
        if (std::find(before.begin(), before.end(), seen) != before.end()) continue;
        EXPECT_EQ(seen[0], '.') << seen;
        EXPECT_FALSE(LooksLikeABoard(seen)) << seen;
        EXPECT_LE(seen.size(), 255u) << seen;
    }
}

// Up to the longest name the file system takes: 255 bytes.
INSTANTIATE_TEST_SUITE_P(Bytes, SaveUnderALongName, testing::Values(9u, 248u, 249u, 252u, 255u));

// --- Saves whose last steps fail; where a save goes -------------------------------------------------

fs::path renamedTo;
ssize_t WriteWhileADirectoryTakesTheName(int descriptor, const void* data, std::size_t size)
{
    std::error_code ignored;
    fs::create_directory(renamedTo, ignored);
    return ::write(descriptor, data, size);
}

TEST(SaveThatFailsAtTheRename, ReportsItAndLeavesNoTemporaryFile)
{
    BoardEditor editor;
    const auto names = NamesIn(editor.WorkingDirectory());
    renamedTo = editor.Path("NEW.PCB");
    {
        const ReplacedFileCalls taken([](FileCalls& calls) { calls.write = WriteWhileADirectoryTakesTheName; });
        EXPECT_EQ(editor.Save("NEW.PCB"), editor.Failure(std::strerror(EISDIR), "Error writing file", "NEW.PCB"));
    }
    std::vector<std::string> expected = names;
    expected.push_back("NEW.PCB");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(editor.WorkingDirectory()), expected);
    EXPECT_TRUE(fs::is_empty(editor.Path("NEW.PCB")));
}

TEST(SaveIntoASubdirectory, ChosenInTheFileWindowPutsTheFileThere)
{
    BoardEditor editor([](const fs::path& directory) { fs::create_directory(directory / "sub"); });
    editor.File("~Save PCB");
    ASSERT_NE(editor.Dialog(), nullptr);
    editor.ClickEntry(editor.Dialog()->DirectoryList(), "sub");
    // Back into the name field, where the mask is replaced by the name.
    editor.ClickOn(*ObjectsOf<kit::StringField>(*editor.Dialog()).at(0));
    editor.Key(kit::keys::kEnd);
    for (std::size_t typed = editor.Dialog()->FileName().size(); typed > 0; --typed) editor.Key(kit::keys::kBackspace);
    editor.Name("IN.PCB");
    EXPECT_EQ(editor.Error(), "");
    EXPECT_EQ(ReadWholeFile(editor.Path("sub/IN.PCB")), kSaved);
    EXPECT_FALSE(fs::exists(editor.Path("IN.PCB")));
    EXPECT_EQ(settings.pcbDirectory, "") << "the board directory stays as the command line set it";
}

struct NewFileMode {
    mode_t umask;
    mode_t mode;
};

class SaveAsANewFile : public testing::TestWithParam<NewFileMode> {};

TEST_P(SaveAsANewFile, GetsReadAndWriteForAllThatTheUmaskLeaves)
{
    BoardEditor editor;
    const mode_t previous = umask(GetParam().umask);
    const std::string error = editor.Save("NEW.PCB");
    umask(previous);
    EXPECT_EQ(error, "");
    EXPECT_EQ(StatusOf(editor.Path("NEW.PCB")).st_mode & 07777, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Umasks, SaveAsANewFile,
                         testing::Values(NewFileMode{022, 0644}, NewFileMode{077, 0600}, NewFileMode{027, 0640},
                                         NewFileMode{0, 0666}, NewFileMode{0266, 0400}));

}  // namespace
