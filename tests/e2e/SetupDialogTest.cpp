// The four dialogs of the Setup menu, driven through the whole program: where they show,
// what they store on OK, what CANCEL and the range tests leave alone, and that what they
// changed reaches the configuration file at the end of the run.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "kit/Button.h"
#include "kit/IntegerField.h"
#include "kit/Keys.h"
#include "kit/Painter.h"
#include "kit/Prompt.h"
#include "kit/StringField.h"
#include "settings/Settings.h"
#include "tests/support/ProgramDriver.h"

namespace {

const char* const kErrorTitle = " - ERROR - ";

// One dialog of the Setup menu, and the setting each of its fields edits, in order.
struct SetupDialog {
    const char* name;
    const char* item;
    const char* title;
    int height;  // rows
    std::vector<std::string> prompts;
    std::vector<std::string> bound;
    std::vector<std::string> typed;  // new values for the fields, in range
};

void PrintTo(const SetupDialog& dialog, std::ostream* out)
{
    *out << dialog.name;
}

const SetupDialog kPin{"Pin", "~Pin", "Set Pin Diameters", 10,
                       {"Outer Diameter...", "Inner Diameter..."},
                       {"pin outer diameter", "pin inner diameter"}, {"75", "0"}};
const SetupDialog kTrace{"Trace", "~Trace", "Set Trace Width", 8, {"Trace Width..."}, {"trace width"}, {"250"}};
const SetupDialog kGrid{"Grid", "~Grid", "Set Grid & Snap", 10, {"Grid...", "Snap..."}, {"grid", "snap"},
                        {"1", "25"}};
const SetupDialog kDirectories{"Directories", "~Directories", " Directory Setup", 10,
                               {"PCB Files...", "Comp Files..."},
                               {"PCB directory", "component directory"},
                               {"/home/pcb/boards", "/home/pcb/parts"}};

const auto kAllDialogs = testing::Values(kPin, kTrace, kGrid, kDirectories);

// Every setting by name, so that a test can say which ones a dialog may change.
std::map<std::string, std::string> Values(const Settings& s)
{
    return {
        {"PCB directory", s.pcbDirectory},
        {"component directory", s.componentDirectory},
        {"trace width", std::to_string(s.traceWidth)},
        {"pin outer diameter", std::to_string(s.pinOuterDiameter)},
        {"pin second diameter", std::to_string(s.pinSecondDiameter)},
        {"pin inner diameter", std::to_string(s.pinInnerDiameter)},
        {"grid", std::to_string(s.grid)},
        {"snap", std::to_string(s.snap)},
        {"text size", std::to_string(s.textSize)},
        {"text direction", std::to_string(s.textDirection)},
    };
}

std::vector<kit::StringField*> FieldsOf(const kit::Window& window)
{
    return ObjectsOf<kit::StringField>(window);
}

std::vector<std::string> TextsOf(const std::vector<kit::StringField*>& fields)
{
    std::vector<std::string> texts;
    for (const kit::StringField* field : fields) texts.push_back(field->Text());
    return texts;
}

// A program past its intro, with an optional configuration file.
struct Program : ProgramDriver {
    explicit Program(const std::string& configuration = {})
        : ProgramDriver({}, [&](const std::filesystem::path& directory) {
              if (!configuration.empty()) std::ofstream(directory / "VELDRIN.CFG", std::ios::binary) << configuration;
          })
    {
        Key(kit::keys::kEnter);
    }

    // Every run ends as the user ends it, from wherever the test left it.
    ~Program() override
    {
        if (Finished()) return;
        QuitByDesktopWindow();
        EXPECT_EQ(Finish(), 0);
    }

    kit::Window* Open(const SetupDialog& dialog)
    {
        ChooseMenu(" ~Setup ", dialog.item);
        return WindowTitled(dialog.title);
    }

    // Clicks into the field and puts `text` in place of what it held.
    void Replace(kit::StringField& field, const std::string& text)
    {
        ClickOn(field);
        Key(kit::keys::kHome);
        for (std::size_t left = field.Text().size(); left > 0; --left) Key(kit::keys::kDelete);
        Type(text);
    }

    void TypeInto(const kit::Window& dialog, const std::vector<std::string>& texts)
    {
        const std::vector<kit::StringField*> fields = FieldsOf(dialog);
        for (std::size_t i = 0; i < texts.size(); ++i) Replace(*fields.at(i), texts[i]);
    }

    // The colours of a rectangle of the screen, row by row.
    std::vector<std::uint8_t> PixelsIn(const kit::Rect& area)
    {
        std::vector<std::uint8_t> pixels;
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) pixels.push_back(Pixel(x, y));
        }
        return pixels;
    }
};

// A name fit for a test or a file: letters and digits, anything else as "_".
std::string SafeName(const std::string& name)
{
    std::string safe;
    for (const char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return safe;
}

// --- Layout ----------------------------------------------------------------------------------------

class SetupDialogs : public testing::TestWithParam<SetupDialog> {};

TEST_P(SetupDialogs, OpenCentredFromTheirMenuItemShowingTheCurrentSettings)
{
    const SetupDialog& expected = GetParam();
    Program program;
    kit::Window* dialog = program.Open(expected);
    ASSERT_NE(dialog, nullptr);
    program.Screen().SavePng(testing::TempDir() + "setup-" + SafeName(expected.name) + ".png");
    EXPECT_EQ(program.Front(), dialog);
    EXPECT_TRUE(dialog->HasFlag(kit::kModal));
    constexpr int w = kit::Painter::kCellWidth;
    constexpr int h = kit::Painter::kCellHeight;
    EXPECT_EQ(dialog->Frame(), kit::Rect::FromSize(20 * w, 13 * h, 40 * w, expected.height * h));

    std::vector<std::string> prompts;
    for (const kit::Prompt* prompt : ObjectsOf<kit::Prompt>(*dialog)) prompts.push_back(prompt->Text());
    EXPECT_EQ(prompts, expected.prompts);
    std::vector<std::string> buttons;
    for (const kit::Button* button : ObjectsOf<kit::Button>(*dialog)) buttons.push_back(button->Text());
    EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "CANCEL"}));

    std::vector<std::string> shown;
    for (const std::string& setting : expected.bound) shown.push_back(Values(settings).at(setting));
    EXPECT_EQ(TextsOf(FieldsOf(*dialog)), shown);
    // Every control lies inside the window, and no two that take input overlap. (A prompt
    // may run under the field after it: "Comp Files..." loses its last dot that way.)
    const auto& objects = dialog->Objects();
    auto isPrompt = [](const auto& object) { return dynamic_cast<const kit::Prompt*>(object.get()) != nullptr; };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const kit::Rect region = objects[i]->Region();
        EXPECT_EQ(dialog->ClientArea().Intersect(region), region) << "control " << i;
        for (std::size_t j = i + 1; j < objects.size(); ++j) {
            if (isPrompt(objects[i]) || isPrompt(objects[j])) continue;
            EXPECT_FALSE(region.Overlaps(objects[j]->Region())) << "controls " << i << " and " << j;
        }
    }
}

// Esc is no way out of a setup dialog: it stays with what was typed until OK or CANCEL.
TEST_P(SetupDialogs, IgnoreEsc)
{
    const SetupDialog& setup = GetParam();
    Program program;
    kit::Window* dialog = program.Open(setup);
    ASSERT_NE(dialog, nullptr);
    program.TypeInto(*dialog, setup.typed);
    program.Key(kit::keys::kEscape);
    ASSERT_EQ(program.Front(), dialog);
    EXPECT_EQ(TextsOf(FieldsOf(*dialog)), setup.typed);
    program.ClickButton("OK");
    EXPECT_EQ(program.WindowTitled(setup.title), nullptr);
    for (std::size_t i = 0; i < setup.bound.size(); ++i) EXPECT_EQ(Values(settings).at(setup.bound[i]), setup.typed[i]);
}

INSTANTIATE_TEST_SUITE_P(Setup, SetupDialogs, kAllDialogs,
                         [](const testing::TestParamInfo<SetupDialog>& info) { return info.param.name; });

// --- OK and CANCEL -----------------------------------------------------------------------------------

struct Closing {
    const char* name;
    std::function<void(Program&)> act;
    bool stores;
};

void PrintTo(const Closing& closing, std::ostream* out)
{
    *out << closing.name;
}

class SetupDialogCloses : public testing::TestWithParam<std::tuple<SetupDialog, Closing>> {};

TEST_P(SetupDialogCloses, StoringWhatWasTypedOnlyOnOk)
{
    const auto& [setup, closing] = GetParam();
    Program program;
    std::map<std::string, std::string> expected = Values(settings);
    kit::Window* dialog = program.Open(setup);
    ASSERT_NE(dialog, nullptr);
    program.TypeInto(*dialog, setup.typed);
    closing.act(program);
    EXPECT_EQ(program.WindowTitled(setup.title), nullptr);
    EXPECT_FALSE(program.WindowTitled(kErrorTitle));
    if (closing.stores) {
        for (std::size_t i = 0; i < setup.bound.size(); ++i) expected[setup.bound[i]] = setup.typed[i];
    }
    EXPECT_EQ(Values(settings), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Setup, SetupDialogCloses,
    testing::Combine(kAllDialogs,
                     testing::Values(Closing{"OkButton", [](Program& p) { p.ClickButton("OK"); }, true},
                                     Closing{"Enter", [](Program& p) { p.Key(kit::keys::kEnter); }, true},
                                     Closing{"KeypadEnter", [](Program& p) { p.Key(kit::keys::kKeypadEnter); }, true},
                                     Closing{"CancelButton", [](Program& p) { p.ClickButton("CANCEL"); }, false})),
    [](const testing::TestParamInfo<std::tuple<SetupDialog, Closing>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST(SetupDialog, PinDiametersLeaveTheSecondDiameterAlone)
{
    Program program("/boards\r\n/parts\r\n20\r\n80\r\n70\r\n50\r\n25\r\n");
    ASSERT_EQ(settings.pinSecondDiameter, 70);
    kit::Window* dialog = program.Open(kPin);
    ASSERT_NE(dialog, nullptr);
    program.TypeInto(*dialog, {"90", "45"});
    program.ClickButton("OK");
    EXPECT_EQ(settings.pinOuterDiameter, 90);
    EXPECT_EQ(settings.pinInnerDiameter, 45);
    EXPECT_EQ(settings.pinSecondDiameter, 70);
}

// --- Range tests -------------------------------------------------------------------------------

struct Entry {
    const SetupDialog* dialog;
    std::size_t field;
    const char* typed;
    bool accepted;
};

void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.dialog->bound[entry.field] << " " << entry.typed;
}

class SetupRangeTest : public testing::TestWithParam<Entry> {};

// The value is tested when OK closes the dialog with the field still focused; a refused
// one is reported and leaves its setting as it was.
TEST_P(SetupRangeTest, StoresOnlyValuesInRange)
{
    const Entry& entry = GetParam();
    const std::string setting = entry.dialog->bound[entry.field];
    Program program;
    const std::string before = Values(settings).at(setting);
    kit::Window* dialog = program.Open(*entry.dialog);
    ASSERT_NE(dialog, nullptr);
    kit::StringField& field = *FieldsOf(*dialog).at(entry.field);
    program.Replace(field, entry.typed);
    ASSERT_EQ(field.Text(), entry.typed);  // typed whole, not cut to fewer digits
    program.Key(kit::keys::kEnter);
    if (!entry.accepted) {
        ASSERT_EQ(program.Front()->Title(), kErrorTitle);
        program.Key(kit::keys::kEnter);
    }
    EXPECT_EQ(program.WindowTitled(entry.dialog->title), nullptr);
    EXPECT_EQ(Values(settings).at(setting), entry.accepted ? entry.typed : before);
}

INSTANTIATE_TEST_SUITE_P(Setup, SetupRangeTest,
                         testing::Values(Entry{&kPin, 0, "0", true}, Entry{&kPin, 1, "0", true},
                                         Entry{&kTrace, 0, "0", true}, Entry{&kGrid, 0, "0", false},
                                         Entry{&kGrid, 1, "0", false}, Entry{&kGrid, 1, "250", true},
                                         Entry{&kPin, 0, "251", false}, Entry{&kPin, 1, "-1", false},
                                         Entry{&kTrace, 0, "2000", false}, Entry{&kGrid, 0, "-", false}),
                         [](const testing::TestParamInfo<Entry>& info) {
                             return SafeName(info.param.dialog->bound[info.param.field] +
                                             (info.param.accepted ? " takes " : " refuses ") + info.param.typed);
                         });

TEST(SetupDialog, ARefusedGridShowsItsOldValueWhenTheFocusMovesOn)
{
    Program program;
    kit::Window* dialog = program.Open(kGrid);
    ASSERT_NE(dialog, nullptr);
    kit::StringField& grid = *FieldsOf(*dialog).at(0);
    program.Replace(grid, "0");
    program.Key(kit::keys::kTab);
    ASSERT_EQ(program.Front()->Title(), kErrorTitle);
    program.ClickButton("OK");
    EXPECT_EQ(program.Front(), dialog);  // the dialog goes on
    EXPECT_EQ(grid.Text(), "100");
    program.Replace(*FieldsOf(*dialog).at(1), "50");
    program.ClickButton("OK");
    EXPECT_EQ(settings.grid, 100);
    EXPECT_EQ(settings.snap, 50);
}

// Clicking OK moves the focus off a field with a refused value first: the message comes
// up, and the dialog stays for another try.
TEST(SetupDialog, OkWithARefusedValueReportsIt)
{
    Program program;
    kit::Window* dialog = program.Open(kTrace);
    ASSERT_NE(dialog, nullptr);
    program.Replace(*FieldsOf(*dialog).at(0), "2000");
    program.ClickButton("OK");
    ASSERT_NE(program.Front(), nullptr);
    ASSERT_EQ(program.Front()->Title(), kErrorTitle);
    program.Key(kit::keys::kEnter);
    EXPECT_EQ(program.Front(), dialog);
    EXPECT_EQ(FieldsOf(*dialog).at(0)->Text(), "12");
    program.ClickButton("OK");
    EXPECT_EQ(program.WindowTitled(kTrace.title), nullptr);
    EXPECT_EQ(settings.traceWidth, 12);
}

// --- Directories -------------------------------------------------------------------------------

// A path longer than the field's 20 cells scrolls while it is edited, and shows from its
// start when the focus moves on.
TEST(SetupDialog, ALongDirectoryScrollsInItsField)
{
    const std::string path = "/home/designer/boards/power-supply/rev-3";
    Program program;
    kit::Window* dialog = program.Open(kDirectories);
    ASSERT_NE(dialog, nullptr);
    kit::StringField& pcb = *FieldsOf(*dialog).at(0);
    kit::StringField& component = *FieldsOf(*dialog).at(1);
    program.Replace(pcb, path);
    program.Screen().SavePng(testing::TempDir() + "setup-directories-long.png");
    const std::vector<std::uint8_t> scrolled = program.PixelsIn(pcb.Region());

    // The other field, as wide, holding only as much of the path's end as it shows.
    std::size_t shown = 0;
    while (shown < path.size() && program.PixelsIn(component.Region()) != scrolled) {
        program.Replace(component, path.substr(path.size() - ++shown));
    }
    EXPECT_GT(shown, 15u);
    EXPECT_LT(shown, 20u);
    const std::vector<std::uint8_t> start = program.PixelsIn(pcb.Region());
    EXPECT_NE(start, scrolled);
    program.Replace(component, path.substr(0, shown));
    program.Key(kit::keys::kTab);
    EXPECT_EQ(program.PixelsIn(component.Region()), start);

    program.Replace(component, "/parts");
    program.ClickButton("OK");
    EXPECT_EQ(settings.pcbDirectory, path);
    EXPECT_EQ(settings.componentDirectory, "/parts");
}

TEST(SetupDialog, ADirectoryHoldsAsLongAPathAsTheSystemTakes)
{
    std::string path;
    while (path.size() < Settings::kDirectoryCapacity) path += "/level" + std::to_string(path.size());
    path.resize(Settings::kDirectoryCapacity);
    Program program;
    kit::Window* dialog = program.Open(kDirectories);
    ASSERT_NE(dialog, nullptr);
    program.Replace(*FieldsOf(*dialog).at(1), path + "/more");
    program.Key(kit::keys::kEnter);
    EXPECT_EQ(settings.componentDirectory, path);

    dialog = program.Open(kDirectories);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FieldsOf(*dialog).at(1)->Text(), path);
    program.Key(kit::keys::kEnter);
    EXPECT_EQ(settings.componentDirectory, path);
}

// --- The configuration file -------------------------------------------------------------------

TEST(SetupDialog, WhatTheDialogsStoreIsWrittenAtTheEnd)
{
    Program program;
    const std::pair<const SetupDialog*, std::vector<std::string>> edits[] = {
        {&kDirectories, {"/home/pcb/boards", "/home/pcb/parts"}},
        {&kTrace, {"20"}},
        {&kPin, {"80", "10"}},
        {&kGrid, {"50", "25"}},
    };
    for (const auto& [setup, typed] : edits) {
        kit::Window* dialog = program.Open(*setup);
        ASSERT_NE(dialog, nullptr);
        program.TypeInto(*dialog, typed);
        program.ClickButton("OK");
    }
    program.QuitByDesktopWindow();
    EXPECT_EQ(program.Finish(), 0);
    EXPECT_EQ(program.ReadFile("VELDRIN.CFG"), "/home/pcb/boards\r\n/home/pcb/parts\r\n20\r\n80\r\n60\r\n50\r\n25\r\n");
}

}  // namespace
