// Opening files as a user does, headless, where the file is not what a board file should be:
// not a regular file at all, named with the mask characters "*" and "?", faulty inside, or
// a component saved deeper than a file is read back. Each of the three ways the editor
// opens a board takes part: the command line, Load PCB and Place component (F2).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/ObjectList.h"
#include "tests/e2e/ComponentEditor.h"
#include "tests/e2e/FileEditor.h"
#include "tests/support/OddFiles.h"
#include "tests/support/Subprocess.h"

namespace {

using namespace file_test;
using component_test::BoardFile;
using component_test::Complex;
using component_test::Vector;

constexpr int kPlaceComponent = 2;
constexpr int kSaveComponent = 3;

enum class Way { CommandLine, LoadPcb, PlaceComponent };

std::string WayName(Way way)
{
    switch (way) {
    case Way::CommandLine: return "CommandLine";
    case Way::LoadPcb: return "LoadPcb";
    case Way::PlaceComponent: return "PlaceComponent";
    }
    return "?";
}

void PrintTo(Way way, std::ostream* out)
{
    *out << WayName(way);
}

// Starts the editor with what `prepare` puts in its directory and opens `name` the given way.
std::unique_ptr<Editor> OpenIn(Way way, const std::string& name, const std::function<void(const fs::path&)>& prepare)
{
    auto editor = std::make_unique<Editor>(
        way == Way::CommandLine ? std::vector<std::string>{name} : std::vector<std::string>{}, prepare);
    if (way == Way::LoadPcb) editor->File("~Load PCB");
    if (way == Way::PlaceComponent) editor->ComponentKey(kPlaceComponent);
    if (way != Way::CommandLine) editor->Name(name);
    return editor;
}

// --- Files that are no regular files -------------------------------------------------------------

class NotARegularFile : public testing::TestWithParam<std::tuple<OddKind, Way>> {};

TEST_P(NotARegularFile, IsAFileThatCannotBeOpenedAndNothingWaitsForIt)
{
    const auto [kind, way] = GetParam();
    std::unique_ptr<OddFile> odd;
    const std::unique_ptr<Editor> editor =
        OpenIn(way, "ODD.PCB", [&, kind = kind](const fs::path& d) { odd = std::make_unique<OddFile>(kind, d / "ODD.PCB"); });
    EXPECT_EQ(editor->Message(), "Error openning file.");
    if (way == Way::CommandLine) {
        editor->ClickButton("OK");
        EXPECT_EQ(editor->Message(), "Error loading file.");
    }
    editor->Key(kit::keys::kEnter);
    EXPECT_FALSE(editor->Front()->HasFlag(kit::kModal)) << editor->Front()->Title();
    EXPECT_EQ(editor->StatusText(), " Ready.");
    EXPECT_EQ(BoardObjectCount(), 0);
    EXPECT_FALSE(odd->WasOpened()) << "the FIFO was opened";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotARegularFile,
    testing::Combine(testing::Values(OddKind::Directory, OddKind::Fifo, OddKind::Socket, OddKind::Device),
                     testing::Values(Way::CommandLine, Way::LoadPcb, Way::PlaceComponent)),
    [](const testing::TestParamInfo<std::tuple<OddKind, Way>>& info) {
        return KindName(std::get<0>(info.param)) + "By" + WayName(std::get<1>(info.param));
    });

// --- Names with mask characters ------------------------------------------------------------------

struct MaskLikeName {
    const char* test;
    std::string name;    // a file
    std::string decoy;   // another file that the name matches as a mask
};

void PrintTo(const MaskLikeName& name, std::ostream* out)
{
    *out << name.test;
}

class PickedFromTheList : public testing::TestWithParam<MaskLikeName> {};

TEST_P(PickedFromTheList, ANameWithMaskCharactersOpensThatFileWhileTypedItIsAMask)
{
    const MaskLikeName& file = GetParam();
    Editor editor({}, [&](const fs::path& d) {
        WriteWholeFile(d / file.name, BoardFile(Vector(1, 0, 0, 100, 0)));
        WriteWholeFile(d / file.decoy, BoardFile(Vector(1, 0, 0, 100, 0) + Vector(1, 0, 0, 200, 0)));
    });
    editor.File("~Load PCB");
    ASSERT_NE(editor.Dialog(), nullptr);
    editor.ClickEntry(editor.Dialog()->FileList(), file.name);
    editor.ClickButton("~OK");
    EXPECT_EQ(editor.Dialog(), nullptr);
    EXPECT_EQ(editor.Message(), "");
    EXPECT_EQ(BoardObjectCount(), 1);

    editor.File("~Load PCB");
    FileDialog* dialog = editor.Dialog();
    ASSERT_NE(dialog, nullptr);
    editor.Name(file.name);
    ASSERT_EQ(editor.Dialog(), dialog) << "a typed name with mask characters lists files";
    const std::vector<std::string> listed = Texts(dialog->FileList());
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), (std::set<std::string>{file.name, file.decoy}));
    editor.Key(kit::keys::kEscape);
    EXPECT_EQ(BoardObjectCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Names, PickedFromTheList,
                         testing::Values(MaskLikeName{"Star", "odd*name.PCB", "odd-and-name.PCB"},
                                         MaskLikeName{"QuestionMark", "what?.PCB", "whatX.PCB"}),
                         [](const testing::TestParamInfo<MaskLikeName>& info) { return std::string(info.param.test); });

// --- Faults inside a file -------------------------------------------------------------------------

std::string Nested(int levels)
{
    std::string text = Vector(1, 0, 0, 100, 0);
    for (int level = 0; level < levels; ++level) text = Complex(1, 0, 0, text);
    return text;
}

struct FaultyFile {
    const char* test;
    std::string text;
    std::string problem;  // as the error window names it, before the path
    int objectsRead;      // on the board after the reading
};

void PrintTo(const FaultyFile& file, std::ostream* out)
{
    *out << file.test;
}

class FaultInTheFile : public testing::TestWithParam<std::tuple<FaultyFile, Way>> {};

TEST_P(FaultInTheFile, IsNamedOnTheScreenWithThePath)
{
    const auto& [file, way] = GetParam();
    const std::unique_ptr<Editor> editor =
        OpenIn(way, "FAULTY.PCB", [&](const fs::path& d) { WriteWholeFile(d / "FAULTY.PCB", file.text); });
    const std::string path = way == Way::CommandLine ? "FAULTY.PCB" : editor->Path("FAULTY.PCB").string();
    EXPECT_EQ(editor->Error(), WithoutBlanks(file.problem + " Error reading file:" + path));
    editor->Key(kit::keys::kEnter);
    EXPECT_EQ(BoardObjectCount(), file.objectsRead);
    if (way == Way::PlaceComponent && file.objectsRead > 0) {
        EXPECT_EQ(editor->StatusText(), "Enter reference point for object: ");
        const BoardView& view = *editor->View();
        editor->ClickAt(view.originX + view.extentX / 2, view.originY + view.extentY / 2, kit::kRightButton);
    }
    EXPECT_FALSE(editor->Front()->HasFlag(kit::kModal)) << editor->Front()->Title();
    EXPECT_EQ(editor->StatusText(), " Ready.");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultInTheFile,
    testing::Combine(
        testing::Values(
            // The reader takes components 24 deep; the 25th level and all in it are lost.
            FaultyFile{"NestedTooDeep", BoardFile(Nested(25)), "Components nest deeper than 24 levels.", 1},
            // The "{" is missing: the "}" in its place is dropped, and the next one stands
            // where a record should start.
            FaultyFile{"MissingBracket", "vector\n}\n}\nQUIT\n",
                       "Left bracket missing. A record cannot start with \"}\".", 1},
            FaultyFile{"NoQuit", Vector(1, 0, 0, 100, 0), "The file ends before \"QUIT\".", 1},
            FaultyFile{"NumberTooLong", "vector {\n LEVEL " + std::string(600, '1') + "\n}\nQUIT\n",
                       "A number is longer than the reader takes.", 1},
            FaultyFile{"NotABoard", "hello\n", "A record cannot start with \"h\".", 0}),
        testing::Values(Way::CommandLine, Way::LoadPcb, Way::PlaceComponent)),
    [](const testing::TestParamInfo<std::tuple<FaultyFile, Way>>& info) {
        return std::string(std::get<0>(info.param).test) + "By" + WayName(std::get<1>(info.param));
    });

// --- A component nested as deep as a file is read ---------------------------------------------------

int NestingOf(const ObjectList& list)
{
    int deepest = 0;
    for (BoardObject& object : list) {
        if (const ObjectList* members = object.Members()) deepest = std::max(deepest, 1 + NestingOf(*members));
    }
    return deepest;
}

// Every Save Component wraps the whole board one level deeper, saved or not. The file of the
// 24th level reads back whole; a 25th is refused.
TEST(SaveComponent, RefusesToNestTheBoardDeeperThanAFileIsRead)
{
    component_test::ComponentEditor editor(BoardFile(Vector(3, 1000, 1000, 2000, 1000)));
    for (int level = 1; level <= 24; ++level) {
        editor.Function(kSaveComponent);
        editor.ClickAt(1000, 1000);
        ASSERT_NE(editor.Dialog(), nullptr) << "level " << level;
        if (level < 24) {
            editor.Key(kit::keys::kEscape);
        } else {
            editor.NameFile("DEEP.CMP");
        }
        ASSERT_EQ(NestingOf(*Board), level);
    }
    editor.Function(kSaveComponent);
    EXPECT_EQ(ErrorShown(editor), WithoutBlanks("The board cannot become a component: its components already nest "
                                                 "24 levels deep, the deepest a file is read back."));
    editor.Key(kit::keys::kEnter);
    EXPECT_EQ(editor.Dialog(), nullptr);
    EXPECT_EQ(editor.StatusText(), " Ready.");
    EXPECT_EQ(NestingOf(*Board), 24);
    EXPECT_EQ(BoardObjectCount(), 1);

    const CommandResult check = RunCommand(
        {std::string(VELDRIN_BINARY_DIR) + "/tools/export/veldrin-export", "check", "DEEP.CMP"},
        editor.WorkingDirectory());
    EXPECT_EQ(check.status, 0) << check.errors;
    EXPECT_NE(check.output.find("vector            0              1\n"), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("complex           1             23\n"), std::string::npos) << check.output;
}

}  // namespace
