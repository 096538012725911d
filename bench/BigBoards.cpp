#include "bench/BigBoards.h"

#include <stdlib.h>
#include <sys/resource.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boardwindow/Redraw.h"
#include "boardwindow/ViewZoom.h"
#include "files/BoardFile.h"
#include "model/BoardWriter.h"
#include "tests/support/Subprocess.h"

namespace {

constexpr int kTileColumns = 5;
constexpr int kTileRows = 2;
constexpr std::int16_t kTileStepX = 4000;  // the large board spans 3,928 x 2,868 units
constexpr std::int16_t kTileStepY = 3000;
constexpr int kMillion = 1000000;

std::filesystem::path LargeBoardPath()
{
    return std::filesystem::path(VELDRIN_SHARED_BOARDS) / "large.pcb";
}

// Copies of every object of `source` (members and all, in the source's order) onto the
// Board, moved by (dx, dy).
void AddTile(const ObjectList& source, std::int16_t dx, std::int16_t dy)
{
    std::vector<BoardObject*> objects;
    for (BoardObject& object : source) objects.push_back(&object);
    // Each copy goes to the front, so copying from the back keeps the source's order.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) (*object)->CopyBy(dx, dy);
}

std::string TiledBoardFile()
{
    ObjectList large;
    if (ReadBoardFile(LargeBoardPath().string(), large).parseErrors != 0) return {};
    ObjectList tiled;
    const BoardInUse inUse(tiled);
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            AddTile(large, static_cast<std::int16_t>(column * kTileStepX), static_cast<std::int16_t>(row * kTileStepY));
        }
    }
    MemorySink sink;
    WriteBoard(sink, tiled);
    return std::string(sink.Text());
}

std::string MillionBoardFile()
{
    ObjectList board;
    FillSyntheticBoard(board, kMillion);
    MemorySink sink;
    WriteBoard(sink, board);
    return std::string(sink.Text());
}

// The boards' files in a temporary directory, each written the first time it is asked for
// and taken away when the program ends. None when the shared boards are absent.
class BoardFiles {
public:
    BoardFiles() : directory_(MakeTemporaryDirectory()) {}
    ~BoardFiles() { std::filesystem::remove_all(directory_); }
    BoardFiles(const BoardFiles&) = delete;
    BoardFiles& operator=(const BoardFiles&) = delete;

    std::optional<std::filesystem::path> PathOf(BigBoard which)
    {
        const auto known = paths_.find(which);
        if (known != paths_.end()) return known->second;
        std::optional<std::filesystem::path> path;
        if (which == BigBoard::Large) {
            if (std::filesystem::exists(LargeBoardPath())) path = LargeBoardPath();
            paths_[which] = path;
            return path;
        }
        const std::string text = which == BigBoard::Tiled ? TiledBoardFile() : MillionBoardFile();
        if (!text.empty()) {
            path = directory_ / (which == BigBoard::Tiled ? "TILED.PCB" : "MILLION.PCB");
            WriteWholeFile(*path, text);
        }
        paths_[which] = path;
        return path;
    }

private:
    std::filesystem::path directory_;
    std::map<BigBoard, std::optional<std::filesystem::path>> paths_;
};

}  // namespace

std::optional<std::filesystem::path> BoardPath(benchmark::State& state, BigBoard which)
{
    static BoardFiles files;
    std::optional<std::filesystem::path> path = files.PathOf(which);
    if (!path) state.SkipWithError("the shared boards are absent");
    return path;
}

double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts in KiB
}

std::size_t CountOf(const ObjectList& list)
{
    return static_cast<std::size_t>(std::distance(list.begin(), list.end()));
}

// Destroys every object without drawing: taking the front each time keeps it linear.
void EmptyList(ObjectList& list)
{
    while (!list.Empty()) list.Remove(list.Front());
}

std::size_t RemoveNewerThan(ObjectList& list, const BoardObject* oldFront)
{
    std::size_t removed = 0;
    for (; list.Front() != oldFront; ++removed) list.Remove(list.Front());
    return removed;
}

void SetMapping(BoardView& view, const ViewWindow& mapping)
{
    view.originX = mapping.originX;
    view.originY = mapping.originY;
    view.extentX = mapping.extentX;
    view.extentY = mapping.extentY;
}

BoardBox Shifted(const BoardBox& box, std::int16_t dx, std::int16_t dy)
{
    return {Wrap(box.left + dx), Wrap(box.bottom + dy), Wrap(box.right + dx), Wrap(box.top + dy)};
}

// --- The scene every action starts from -----------------------------------------------------

bool BoardScene::Open(benchmark::State& state, BigBoard which)
{
    path_ = BoardPath(state, which);
    if (!path_) return false;
    if (!Reload()) {
        state.SkipWithError("the board did not read cleanly");
        return false;
    }
    BoardWindow* window = system.windows.Add(std::make_unique<BoardWindow>());
    window->Maximize();
    view_ = &window->View();
    const kit::Rect region = view_->ViewRegion();
    wholeBoard_ = FitView(board, region.Width(), region.Height());
    SetMapping(*view_, wholeBoard_);
    view_->clipRegion = region;
    // Objects draw on the current view, which the view becomes at its first event.
    CurrentView = view_;
    Redraw(view_);
    return true;
}


bool BoardScene::Reload()
{
    EmptyList(board);
    const ReadResult read = ReadBoardFile(path_->string(), board);
    return read.opened && read.parseErrors == 0;
}
