// The editor as a desktop user installs it: `cmake --install` into a prefix of its own, the
// prefix then moved elsewhere (the programs find their data from where they are), and the
// installed programs run from there: the export tool, the editor without a display, and the
// editor in a window on an X server, where its help must come from the installed data.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "kit/Keys.h"
#include "tests/realwindow/XSession.h"
#include "tests/support/ProgramDriver.h"
#include "tests/support/Subprocess.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuild = VELDRIN_BINARY_DIR;

bool Executable(const fs::path& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IXUSR);
}

// What groff says of a manual page beyond the page itself (its warnings), and the page as
// plain text.
CommandResult Render(const fs::path& page)
{
    return RunCommand({"groff", "-man", "-Tascii", "-ww", "-P-cbou", page.string()});
}

// One test, so that one install runs at a time: `cmake --install` writes its list of
// installed files into the build folder.
TEST(InstalledEditor, RunsFromAMovedPrefixWithItsHelpManualPagesAndDesktopEntry)
{
    const fs::path scratch = MakeTemporaryDirectory();
    const CommandResult installed =
        RunCommand({VELDRIN_CMAKE, "--install", kBuild.string(), "--prefix", (scratch / "prefix").string()});
    ASSERT_EQ(installed.status, 0) << installed.output << installed.errors;
    const fs::path prefix = scratch / "moved";
    fs::rename(scratch / "prefix", prefix);
    const fs::path work = scratch / "work";  // no help texts here
    fs::create_directory(work);

    // The programs, the help texts, a manual page for each program, the desktop entry.
    EXPECT_TRUE(Executable(prefix / "bin/veldrin"));
    EXPECT_TRUE(Executable(prefix / "bin/veldrin-export"));
    EXPECT_EQ(ReadWholeFile(prefix / "share/veldrin/veldrin.dat"), ReadWholeFile(kBuild / "app/veldrin.dat"));
    for (const std::string program : {"veldrin", "veldrin-export"}) {
        SCOPED_TRACE(program);
        const fs::path page = prefix / "share/man/man1" / (program + ".1");
        ASSERT_TRUE(fs::exists(page));
        if (!ProgramOnPath("groff")) continue;
        const CommandResult rendered = Render(page);
        EXPECT_EQ(rendered.status, 0);
        EXPECT_EQ(rendered.errors, "") << "the page's roff has faults";
        EXPECT_NE(rendered.output.find("NAME\n       " + program + " - "), std::string::npos) << rendered.output;
        EXPECT_NE(rendered.output.find("SYNOPSIS\n       " + program + " "), std::string::npos);
    }
    const fs::path entry = prefix / "share/applications/veldrin.desktop";
    const std::string desktop = ReadWholeFile(entry);
    EXPECT_NE(desktop.find("\nExec=veldrin %f\n"), std::string::npos) << desktop;
    if (ProgramOnPath("desktop-file-validate")) {
        const CommandResult validated = RunCommand({"desktop-file-validate", entry.string()});
        EXPECT_EQ(validated.status, 0);
        EXPECT_EQ(validated.output + validated.errors, "");
    }

    // The installed export tool says what the built one says.
    const CommandResult help = RunCommand({(prefix / "bin/veldrin-export").string(), "--help"}, work);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind("usage: veldrin-export check BOARD.PCB\n", 0), 0u) << help.output;
    EXPECT_EQ(help.output, RunCommand({(kBuild / "tools/export/veldrin-export").string(), "--help"}).output);

    // Without a display the installed editor starts, says so and ends.
    {
        EditorProcess headless((prefix / "bin/veldrin").string(), "", work);
        const ProcessResult ended = headless.WaitForExit(20);
        ASSERT_TRUE(ended.exited);
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(headless.Output(), "Unable to enter graphics.\n");
    }

    // On an X server, the installed editor shows a help topic from its installed data as
    // the built editor, driven headless beside it, shows it from its own copy.
    XServer server;
    if (!server.Running() || !ProgramOnPath("xdotool")) {
        fs::remove_all(scratch);
        GTEST_SKIP() << "no Xvfb or xdotool here: the installed editor's window was not tried";
    }
    {
        EditorProcess editor((prefix / "bin/veldrin").string(), server.Name(), work);
        const std::optional<EditorWindow> window = EditorWindow::Find(server, "Veldrin", 20);
        ASSERT_TRUE(window) << "the installed editor's window did not appear; it printed: " << editor.Output();
        ProgramDriver twin;
        window->PressKey("Return");
        twin.Key(kit::keys::kEnter);
        EXPECT_EQ(WaitUntilShows(*window, twin.Screen()), 0) << "intro closed";
        for (const kit::Point at : {twin.WhereMenuIs(" ~Help "), kit::Point{-1, -1}}) {
            const kit::Point place = at.x >= 0 ? at : twin.WhereItemIs("General");
            window->ClickAt(place.x, place.y);
            twin.MoveMouse(place.x, place.y);
            twin.Click(place.x, place.y);
        }
        ASSERT_NE(twin.WindowTitled("Help: General"), nullptr);
        EXPECT_EQ(WaitUntilShows(*window, twin.Screen()), 0) << "the help text of General";
        EXPECT_FALSE(fs::exists(work / "veldrin.dat"));
    }
    fs::remove_all(scratch);
}

}  // namespace
