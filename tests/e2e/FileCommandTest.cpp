// The File menu driven headless: the file selection window over real temporary
// directories, Load, Save, Clear and Quit with their questions, and saves that fail.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/FileDialog.h"
#include "files/FileCalls.h"
#include "kit/Keys.h"
#include "kit/ListWindow.h"
#include "kit/Prompt.h"
#include "kit/TextField.h"
#include "model/ObjectList.h"
#include "settings/Settings.h"
#include "tests/e2e/FileEditor.h"
#include "tests/support/Subprocess.h"

namespace {

using namespace file_test;

// Each test's directory gets its own copy of this fixture through CopyExample, so saves land on
// the copy and never on the fixture.
const fs::path kExampleBoard = fs::path(VELDRIN_TEST_FIXTURES) / "boards/example.pcb";

// Inside the area Clear PCB empties, on layer 1 and on layer 2; and reaching outside it.
const char* const kClearBoard =
    "trace {\n LEVEL 1\nposition 500 500 900 500\nwidth 12\n}\n"
    "trace {\n LEVEL 2\nposition 500 700 900 700\nwidth 12\n}\n"
    "trace {\n LEVEL 1\nposition 15000 500 17000 500\nwidth 12\n}\n"
    "QUIT\n";

// The example board as a save writes it back: reading puts each object in front of its
// list, so every list, the component's members too, comes out in reverse order.
std::string ExampleSaved()
{
    // The expected bytes come from a second fixture and are compared whole, so the order of
    // records and the CR LF line ends both count.
    return ReadWholeFile(fs::path(VELDRIN_TEST_FIXTURES) / "boards/example-saved.pcb");
}

void CopyExample(const fs::path& directory)
{
    // copy_file with default options throws if the target already exists, so this runs once, on a
    // directory that does not yet hold EXAMPLE.PCB.
    fs::copy_file(kExampleBoard, directory / "EXAMPLE.PCB");
}

// --- Save, Load -------------------------------------------------------------------------------

TEST(SavePcb, WritesTheLoadedBoardWithEveryListReversed)
{
    // The list names the board loaded at start: with {"EXAMPLE.PCB"} the tests find 4 objects,
    // while LoadPcb passes an empty list and finds 0 until it loads.
    Editor editor({"EXAMPLE.PCB"}, CopyExample);
    editor.File("~Save PCB");
    FileDialog* dialog = editor.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title(), "Save PCB...");
    EXPECT_EQ(dialog->Directory(), editor.WorkingDirectory().string());
    EXPECT_EQ(dialog->FileName(), "*.PCB");
    // Under the default mask "*.PCB" only the copied board is listed.
    EXPECT_EQ(Texts(dialog->FileList()), std::vector<std::string>{"EXAMPLE.PCB"});
    editor.Name("copy.pcb");
    EXPECT_EQ(editor.Dialog(), nullptr);

    // The name was typed in lower case, and the file is read back under that same name.
    EXPECT_EQ(ReadWholeFile(editor.Path("copy.pcb")), ExampleSaved());
}

TEST(SavePcb, AnEmptyBoardIsTheSingleLineQuit)
{
    Editor editor;
    editor.File("~Save PCB");
    editor.Name("EMPTY.PCB");
    // With no objects, only the closing record is written, ending in CR LF.
    EXPECT_EQ(ReadWholeFile(editor.Path("EMPTY.PCB")), "QUIT\r\n");
}

TEST(SavePcb, KeepsTheOldFilesPermissionsAndLeavesNoTemporaryFile)
{
    Editor editor({"EXAMPLE.PCB"}, CopyExample);
    // EXAMPLE.PCB gets 0640 and OLD.PCB 0604, so the check below can tell whose permissions the
    // saved file carries: 0604 means those of the file it replaced, not of the board that was
    // loaded.
    chmod(editor.Path("EXAMPLE.PCB").c_str(), 0640);
    WriteWholeFile(editor.Path("OLD.PCB"), "QUIT\r\n");
    chmod(editor.Path("OLD.PCB").c_str(), 0604);
    // OLD.PCB already exists when this list is taken, so an equal list afterwards means the save
    // left no extra name behind.
    const auto names = NamesIn(editor.WorkingDirectory());
    editor.File("~Save PCB");
    editor.Name("OLD.PCB");
    struct stat status{};
    ASSERT_EQ(stat(editor.Path("OLD.PCB").c_str(), &status), 0);
    // Masking with 0777 drops the file type bits and keeps only the permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0604u);
    EXPECT_EQ(ReadWholeFile(editor.Path("OLD.PCB")), ExampleSaved());
    EXPECT_EQ(NamesIn(editor.WorkingDirectory()), names);
}

TEST(SavePcb, CancelWritesNothing)
{
    Editor editor({"EXAMPLE.PCB"}, CopyExample);
    const auto before = NamesIn(editor.WorkingDirectory());
    editor.File("~Save PCB");
    editor.Type("NEW.PCB");
    // Two ways out are checked: Cancel after a name has been typed, and Escape on a freshly opened
    // dialog.
    editor.ClickButton("~Cancel");
    EXPECT_EQ(editor.Dialog(), nullptr);
    editor.File("~Save PCB");
    editor.Key(kit::keys::kEscape);
    EXPECT_EQ(editor.Dialog(), nullptr);
    EXPECT_EQ(NamesIn(editor.WorkingDirectory()), before);
}

TEST(LoadPcb, TwiceGivesEveryObjectTwice)
{
    Editor editor({}, CopyExample);
    // Loading does not replace the board: each pass adds the example's 4 objects, so 0, 4 and 8
    // are expected before and after the passes.
    for (int load = 1; load <= 2; ++load) {
        editor.File("~Load PCB");
        FileDialog* dialog = editor.Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Title(), "Load PCB...");
        editor.ClickEntry(dialog->FileList(), "EXAMPLE.PCB");
        ASSERT_EQ(editor.Dialog(), dialog) << "a file entry only fills the name field";
        EXPECT_EQ(dialog->FileName(), "EXAMPLE.PCB");
        EXPECT_EQ(BoardObjectCount(), 4 * (load - 1));
        editor.ClickButton("~OK");
        EXPECT_EQ(editor.Dialog(), nullptr);
        EXPECT_EQ(BoardObjectCount(), 4 * load);
    }
}

TEST(LoadPcb, AFileThatCannotBeOpenedIsReported)
{
    Editor editor;
    editor.File("~Load PCB");
    // The name does not exist in the directory, so opening it fails and an error window comes to
    // the front.
    editor.Name("MISSING.PCB");
    ASSERT_NE(editor.Front(), nullptr);
    EXPECT_EQ(editor.Front()->Title(), kErrorTitle);
    EXPECT_EQ(ObjectsOf<kit::Prompt>(*editor.Front()).at(0)->Text(), "Error openning file.");
    editor.Key(kit::keys::kEnter);
    EXPECT_EQ(editor.WindowTitled(kErrorTitle), nullptr) << "Enter closes the error window";
    EXPECT_EQ(editor.WindowTitled("Load PCB..."), nullptr) << "and the file window with it";
    ASSERT_NE(editor.Front(), nullptr);
    // With both windows gone, the window titled "Position" is in front again.
    EXPECT_EQ(editor.Front()->Title(), "Position");
    EXPECT_EQ(BoardObjectCount(), 0);
}

// --- Clear and Quit -----------------------------------------------------------------------------

TEST(ClearPcb, AnsweredNoLeavesWhatLiesOutsideOrOnHiddenLayers)
{
    // Three traces: at x 500 to 900 on layer 1, at x 500 to 900 on layer 2, and at x 15000 to
    // 17000 on layer 1.
    Editor editor({"CLEAR.PCB"}, [](const fs::path& d) { WriteWholeFile(d / "CLEAR.PCB", kClearBoard); });
    ASSERT_EQ(BoardObjectCount(), 3);
    // The Layer dialog is reached through the board window's own menu; its first list holds the
    // On/Off state of each layer.
    editor.ChooseWindowMenu(*editor.BoardWindows().at(0), "~Layer");
    const auto lists = ObjectsOf<kit::ListWindow>(*editor.Front());
    editor.ClickEntry(*lists.at(0), " Layer 2 ");  // the On/Off list: hide layer 2
    editor.ClickButton("OK");
    editor.File("~Clear PCB");
    // Declining the save question clears at once, with no file dialog.
    editor.Answer(false);
    // Of the three traces, only the first goes: the second lies on the hidden layer 2, and the
    // third reaches x 17000, past the cleared area.
    EXPECT_EQ(BoardObjectCount(), 2);
    for (const BoardObject& object : *Board) {
        std::int16_t x = 0, y = 0;
        // UpperRight fills x and y; for the third trace x is 17000, which passes the test below.
        object.UpperRight(x, y);
        EXPECT_TRUE(object.Layer() == 2 || x > 16000);
    }
}

TEST(ClearPcb, AnsweredYesSavesFirstAndCancelClearsNothing)
{
    Editor editor({"EXAMPLE.PCB"}, CopyExample);
    editor.File("~Clear PCB");
    editor.Answer(true);
    // Yes opens the save dialog first; cancelling it also cancels the clear, so all 4 objects
    // stay.
    editor.ClickButton("~Cancel");
    EXPECT_EQ(BoardObjectCount(), 4);
    editor.File("~Clear PCB");
    editor.Answer(true);
    editor.Name("KEPT.PCB");
    EXPECT_EQ(BoardObjectCount(), 1) << "the component reaches below 0, 0";
    // The file written is the whole board as it was before the clear.
    EXPECT_EQ(ReadWholeFile(editor.Path("KEPT.PCB")), ExampleSaved());
}

TEST(Quit, AnsweredNoEndsWithStatusZeroAndTheSettingsWritten)
{
    Editor editor({"EXAMPLE.PCB"}, CopyExample);
    editor.File("~Quit");
    // No skips saving, and the program ends at once.
    editor.Answer(false);
    ASSERT_TRUE(editor.Finished());
    EXPECT_EQ(editor.Finish(), 0);
    EXPECT_TRUE(editor.FileExists("VELDRIN.CFG"));
}

TEST(Quit, AnsweredYesThenCancelledGoesOnWithTheBoardUnchanged)
{
    Editor editor({"EXAMPLE.PCB"}, CopyExample);
    editor.File("~Quit");
    editor.Answer(true);
    // Yes opens the save dialog instead of ending; cancelling it leaves the editor running.
    ASSERT_NE(editor.Dialog(), nullptr);
    editor.ClickButton("~Cancel");
    EXPECT_FALSE(editor.Finished());
    EXPECT_EQ(editor.Dialog(), nullptr);
    EXPECT_EQ(BoardObjectCount(), 4);
    EXPECT_EQ(editor.StatusText(), " Ready.");
}

TEST(Quit, ClosingTheDesktopWindowAsksAndSavesBeforeItEnds)
{
    Editor editor({"EXAMPLE.PCB"}, CopyExample);
    editor.ChooseMenu(" ~Setup ", "~Grid");  // from inside a dialog
    // The Grid dialog is still open when the desktop window is closed; it is gone by the time the
    // save question is asked.
    editor.CloseHostWindow();
    ASSERT_FALSE(editor.Finished());
    EXPECT_EQ(editor.WindowTitled("Set Grid & Snap"), nullptr);
    editor.Answer(true);
    editor.Name("LAST.PCB");
    ASSERT_TRUE(editor.Finished());
    EXPECT_EQ(editor.Finish(), 0);
    EXPECT_EQ(ReadWholeFile(editor.Path("LAST.PCB")), ExampleSaved());
    EXPECT_TRUE(editor.FileExists("VELDRIN.CFG"));
}

// --- Saves that fail ----------------------------------------------------------------------------

// A write that takes half of what it is given and then fails as a full disk does.
ssize_t WriteHalf(int descriptor, const void* data, std::size_t size)
{
    // The flag is static, so it flips on every call and keeps its state from one save to the next:
    // the first call writes half, the next fails. With 100 bytes, the first call writes 50 and the
    // call after it returns -1 with ENOSPC.
    static bool wroteHalf = false;
    wroteHalf = !wroteHalf;
    // Below 2 bytes half would be nothing, so such a call fails at once.
    if (!wroteHalf || size < 2) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(descriptor, data, size / 2);
}

struct FailingSave {
    const char* name;
    std::string typedName;             // what the user types in the dialog
    // A null pointer leaves the calls alone; the IntoAMissingDirectory case fails through its path
    // alone.
    void (*breakCalls)(FileCalls&);    // how the file calls fail, if they do
    std::string expectedMessage;       // before the path
};
void PrintTo(const FailingSave& save, std::ostream* out)
{
    *out << save.name;
}

// The example board on screen, and an old board file that a failing save must not harm.
class FailingSaveTest : public testing::TestWithParam<FailingSave> {
protected:
    // OLD.PCB holds only "QUIT\r\n"; each failing save is aimed at it, and it must keep those
    // bytes.
    Editor editor{{"EXAMPLE.PCB"}, [](const fs::path& d) {
                      CopyExample(d);
                      WriteWholeFile(d / "OLD.PCB", "QUIT\r\n");
                  }};

    // Saves through the given command, checks the message and that nothing changed on disk.
    void SaveFails(const std::function<void()>& command)
    {
        const FailingSave& save = GetParam();
        // The names and OLD.PCB's bytes are taken before anything breaks, so that the checks after
        // the save compare against them.
        const auto names = NamesIn(editor.WorkingDirectory());
        const std::string old = ReadWholeFile(editor.Path("OLD.PCB"));
        {
            // The inner block ends the life of `failure` before the checks below read the files
            // back.
            const ReplacedFileCalls failure([&](FileCalls& calls) {
                if (save.breakCalls) save.breakCalls(calls);
            });
            command();
            editor.Name(save.typedName);
        }
        // The expected message is the one from the case followed by the full path: for
        // "missing/OLD.PCB" that is the working directory joined with the subdirectory that does
        // not exist.
        const std::string path = (editor.WorkingDirectory() / save.typedName).string();
        EXPECT_EQ(editor.Error(), WithoutBlanks(save.expectedMessage + path));
        editor.Key(kit::keys::kEnter);
        // Enter closes the error window and the save dialog together, leaving "Position" in front.
        EXPECT_EQ(editor.Front()->Title(), "Position");
        EXPECT_EQ(ReadWholeFile(editor.Path("OLD.PCB")), old) << "the old file byte for byte";
        EXPECT_EQ(NamesIn(editor.WorkingDirectory()), names) << "no temporary file left";
    }
};

TEST_P(FailingSaveTest, SavePcbReportsItAndLeavesTheOldFile)
{
    SaveFails([&] { editor.File("~Save PCB"); });
}

TEST_P(FailingSaveTest, ClearPcbClearsNothing)
{
    SaveFails([&] {
        editor.File("~Clear PCB");
        editor.Answer(true);
    });
    // A save that fails during Clear PCB leaves the board whole.
    EXPECT_EQ(BoardObjectCount(), 4);
}

TEST_P(FailingSaveTest, QuitDoesNotQuit)
{
    SaveFails([&] {
        editor.File("~Quit");
        editor.Answer(true);
    });
    // A failed save makes Quit go on running, with the board unchanged.
    EXPECT_FALSE(editor.Finished());
    EXPECT_EQ(BoardObjectCount(), 4);
}

// Four cases, one for each step of a save that can fail: opening, writing, flushing to the device
// and closing; each test is named after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Saves, FailingSaveTest,
    testing::Values(FailingSave{"IntoAMissingDirectory", "missing/OLD.PCB", nullptr,
                                std::string(std::strerror(ENOENT)) + " Error opening file:"},
                    FailingSave{"HalfWay", "OLD.PCB", [](FileCalls& calls) { calls.write = WriteHalf; },
                                std::string(std::strerror(ENOSPC)) + " Error writing file:"},
                    // The content was written whole, but the device did not take it.
                    FailingSave{"FlushFails", "OLD.PCB",
                                [](FileCalls& calls) {
                                    // fsync fails with EIO although every write succeeded.
                                    calls.fsync = [](int) {
                                        errno = EIO;
                                        return -1;
                                    };
                                },
                                std::string(std::strerror(EIO)) + " Error writing file:"},
                    // Closing reports what the device failed to write late.
                    FailingSave{"CloseFails", "OLD.PCB",
                                [](FileCalls& calls) {
                                    // The real close is still done, so the descriptor is released;
                                    // only the result reported is a failure with EIO.
                                    calls.close = [](int descriptor) {
                                        ::close(descriptor);
                                        errno = EIO;
                                        return -1;
                                    };
                                },
                                std::string(std::strerror(EIO)) + " Error writing file:"}),
    [](const testing::TestParamInfo<FailingSave>& info) { return std::string(info.param.name); });

// --- The file selection window ------------------------------------------------------------------

TEST(FileDialog, ParentEntryStopsAtTheRoot)
{
    // The settings file names "/" in both of its first two lines, so the file dialog opens at the
    // root.
    Editor editor({}, [](const fs::path& d) { WriteWholeFile(d / "VELDRIN.CFG", "/\r\n/\r\n12\r\n60\r\n60\r\n100\r\n100\r\n"); });
    editor.File("~Load PCB");
    FileDialog* dialog = editor.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Directory(), "/");
    // At the root ".." leads nowhere: the directory stays "/", ".." stays first, and the root's
    // subdirectories are still listed after it.
    editor.ClickEntry(dialog->DirectoryList(), "..");
    EXPECT_EQ(dialog->Directory(), "/");
    EXPECT_EQ(Texts(dialog->DirectoryList()).at(0), "..");
    EXPECT_NE(Texts(dialog->DirectoryList()).size(), 1u);
}

TEST(FileDialog, WalksIntoASubdirectoryWithBlanksAndBack)
{
    Editor editor({}, [](const fs::path& d) {
        // The blank in the name is part of what is tested; ".hidden" is made so that the list
        // below can show it is left out.
        fs::create_directory(d / "My Boards");
        fs::copy_file(kExampleBoard, d / "My Boards" / "inner.pcb");
        fs::create_directory(d / ".hidden");
    });
    editor.File("~Load PCB");
    FileDialog* dialog = editor.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Texts(dialog->DirectoryList()), (std::vector<std::string>{"..", "My Boards"}));
    // "(None)" stands in the file list when no file matches the mask.
    EXPECT_EQ(Texts(dialog->FileList()), std::vector<std::string>{"(None)"});
    editor.ClickEntry(dialog->DirectoryList(), "My Boards");
    EXPECT_EQ(dialog->Directory(), (editor.WorkingDirectory() / "My Boards").string());
    EXPECT_EQ(Texts(dialog->FileList()), std::vector<std::string>{"inner.pcb"});
    editor.ClickEntry(dialog->FileList(), "inner.pcb");
    editor.ClickButton("~OK");
    EXPECT_EQ(BoardObjectCount(), 4);

    editor.File("~Load PCB");
    dialog = editor.Dialog();
    // Walking into "My Boards" in the last dialog did not change the directory a new dialog starts
    // in.
    EXPECT_EQ(dialog->Directory(), editor.WorkingDirectory().string()) << "the setting is left alone";
    editor.ClickEntry(dialog->DirectoryList(), "My Boards");
    editor.ClickEntry(dialog->DirectoryList(), "..");
    EXPECT_EQ(dialog->Directory(), editor.WorkingDirectory().string());
    editor.Key(kit::keys::kEscape);
}

TEST(FileDialog, AMaskTypedInLowerCaseListsTheMatchingFiles)
{
    Editor editor({}, [](const fs::path& d) {
        // Of these names, only C.PCB matches the default mask "*.PCB".
        for (const char* name : {"A.CMP", "b.cmp", "C.PCB", "notes.txt"}) WriteWholeFile(d / name, "QUIT\n");
    });
    editor.File("~Load PCB");
    FileDialog* dialog = editor.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Texts(dialog->FileList()), std::vector<std::string>{"C.PCB"});
    editor.Type("*.cmp");
    editor.Key(kit::keys::kTab);
    // "*.cmp" lists A.CMP as well as b.cmp: case plays no part in the match.
    EXPECT_EQ(Texts(dialog->FileList()), (std::vector<std::string>{"A.CMP", "b.cmp"}));
    // A mask confirmed as a name lists its files too, and names no file.
    editor.Key(kit::keys::kShiftTab);  // back from "~OK" into the name field
    editor.Type("*.txt");
    // Enter on a mask keeps the dialog open, sets the mask, and relists the files.
    editor.Key(kit::keys::kEnter);
    ASSERT_EQ(editor.Dialog(), dialog);
    EXPECT_EQ(dialog->FileName(), "*.txt");
    EXPECT_EQ(Texts(dialog->FileList()), std::vector<std::string>{"notes.txt"});
    editor.ClickButton("~Cancel");
}

TEST(FileDialog, ADirectoryThatCannotBeReadListsOnlyTheParentAndNone)
{
    Editor editor({}, [](const fs::path& d) {
        fs::create_directory(d / "gone");
        fs::create_directory(d / "kept");
    });
    editor.File("~Load PCB");
    FileDialog* dialog = editor.Dialog();
    ASSERT_NE(dialog, nullptr);
    // The directory is removed after it was listed, so clicking its entry opens a directory that
    // no longer exists.
    fs::remove(editor.Path("gone"));  // taken away while the dialog shows it
    editor.ClickEntry(dialog->DirectoryList(), "gone");
    EXPECT_EQ(Texts(dialog->DirectoryList()), std::vector<std::string>{".."});
    EXPECT_EQ(Texts(dialog->FileList()), std::vector<std::string>{"(None)"});
    editor.ClickEntry(dialog->DirectoryList(), "..");
    // Going back up lists the parent again, which now holds only "kept".
    EXPECT_EQ(Texts(dialog->DirectoryList()), (std::vector<std::string>{"..", "kept"}));
    editor.ClickButton("~Cancel");
}

}  // namespace
