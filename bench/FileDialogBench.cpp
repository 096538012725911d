// The file selection window over a directory of many files: filling its two lists, and
// scrolling the file list a page at a time through the whole of it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "dialogs/FileDialog.h"
#include "kit/ListWindow.h"
#include "kit/WindowManager.h"
#include "tests/support/HeadlessDesktop.h"

namespace {

namespace fs = std::filesystem;

// A directory of `files` board files and `directories` subdirectories, removed at the end.
class CrowdedDirectory {
public:
    // The process id in the name keeps benchmark processes running at the same time in separate
    // directories.
    CrowdedDirectory(int files, int directories)
        : path_(fs::temp_directory_path() / ("veldrin-bench-" + std::to_string(getpid())))
    {
        // Clears anything left at this path by an earlier run that ended before its destructor
        // ran.
        fs::remove_all(path_);
        fs::create_directories(path_);
        // Each file holds only a QUIT line; the temporary stream closes at the end of the
        // statement.
        for (int i = 0; i < files; ++i) std::ofstream(path_ / ("BOARD" + std::to_string(i) + ".PCB")) << "QUIT\n";
        for (int i = 0; i < directories; ++i) fs::create_directory(path_ / ("project " + std::to_string(i)));
    }
    ~CrowdedDirectory() { fs::remove_all(path_); }
    CrowdedDirectory(const CrowdedDirectory&) = delete;
    CrowdedDirectory& operator=(const CrowdedDirectory&) = delete;

    std::string Path() const { return path_.string(); }

private:
    fs::path path_;
};

// The window manager takes ownership; the returned pointer stays valid until the caller passes it
// to Close, which it must do before the desktop is destroyed.
FileDialog* ShowDialog(HeadlessDesktop& system, const CrowdedDirectory& directory)
{
    auto dialog = std::make_unique<FileDialog>(10, 10);
    dialog->SetDirectory(directory.Path());
    dialog->SetFileName("*.PCB");
    return system.windows.Add(std::move(dialog));
}

void BM_FileDialogFillLists(benchmark::State& state)
{
    const CrowdedDirectory directory(static_cast<int>(state.range(0)), 200);
    HeadlessDesktop system;
    FileDialog* dialog = ShowDialog(system, directory);
    for (auto _ : state) dialog->FillLists();
    // Items count both lists, e.g. Arg 1000 gives 1000 files plus 200 directories, 1200 per
    // FillLists.
    state.SetItemsProcessed(state.iterations() * (state.range(0) + 200));
    system.windows.Close(dialog);
}
BENCHMARK(BM_FileDialogFillLists)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FileDialogScrollThroughTheFiles(benchmark::State& state)
{
    const CrowdedDirectory directory(5000, 0);
    HeadlessDesktop system;
    FileDialog* dialog = ShowDialog(system, directory);
    dialog->FillLists();
    // FileList hands out a const reference, but ScrollTo needs a mutable list.
    auto& files = const_cast<kit::ListWindow&>(dialog->FileList());
    for (auto _ : state) {
        // Steps a page at a time, e.g. 5000 files with 20 visible lines make 250 calls;
        // ScrollTo(0) then returns to the top so each round starts alike.
        for (int first = 0; first < files.Count(); first += files.VisibleLines()) files.ScrollTo(first);
        files.ScrollTo(0);
    }
    system.windows.Close(dialog);
}
BENCHMARK(BM_FileDialogScrollThroughTheFiles)->Unit(benchmark::kMillisecond);

}  // namespace
