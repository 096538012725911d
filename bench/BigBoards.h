// The big boards the editor's benchmarks act on, and the scene every action starts from: the
// board loaded and shown whole in a maximised board window.
//
//   Large    the large shared board (20,056 objects), as it is;
//   Tiled    the large shared board repeated in a grid of 5 x 2 tiles, 200,560 objects over
//            20,000 x 6,000 units, each tile in file order;
//   Million  a synthetic board of 1,000,000 objects spread over the board area
//            (11,000 x 8,000 units), in no order at all.
//
// Each made board is made once, written to a temporary file and read from there, as the
// user would open it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "bench/ModelBoards.h"
#include "boardwindow/BoardWindow.h"
#include "history/BoardHistory.h"
#include "model/BoardUnits.h"
#include "model/ObjectList.h"
#include "tests/support/HeadlessDesktop.h"
#include "tools/export/BoardPicture.h"
#include "view/BoardView.h"
#include "view/Mapping.h"

enum class BigBoard { Large, Tiled, Million };

// The board's file; none, with the benchmark skipped, when the shared boards are absent.
std::optional<std::filesystem::path> BoardPath(benchmark::State& state, BigBoard which);

// The highest resident size this process has had so far.
double PeakResidentMiB();

std::size_t CountOf(const ObjectList& list);
// Destroys every object without drawing.
void EmptyList(ObjectList& list);
// Destroys the objects put in front of `oldFront`: copies made since it was the front.
std::size_t RemoveNewerThan(ObjectList& list, const BoardObject* oldFront);
void SetMapping(BoardView& view, const ViewWindow& mapping);
BoardBox Shifted(const BoardBox& box, std::int16_t dx, std::int16_t dy);

class BoardScene {
public:
    // Loads the board and shows it whole; false, with the benchmark skipped, when the board
    // is absent or does not read cleanly.
    bool Open(benchmark::State& state, BigBoard which);

    // The board as the file holds it, whatever was done to it.
    bool Reload();

    BoardWindowView& View() { return *view_; }
    const ViewWindow& WholeBoard() const { return wholeBoard_; }

    // The board rectangle the whole view shows: a block dragged open around everything.
    BoardBox ShownArea() const
    {
        return {wholeBoard_.originX, wholeBoard_.originY, Wrap(wholeBoard_.originX + wholeBoard_.extentX),
                Wrap(wholeBoard_.originY + wholeBoard_.extentY)};
    }

    // The lower-left quarter of the shown area.
    BoardBox Quarter() const
    {
        const BoardBox area = ShownArea();
        return {area.left, area.bottom, Wrap(area.left + (area.right - area.left) / 2),
                Wrap(area.bottom + (area.top - area.bottom) / 2)};
    }

    // The view's middle pixel: a place on the view where the user answers questions.
    kit::Point MiddleOfView() const
    {
        const kit::Rect region = view_->ViewRegion();
        return {(region.left + region.right) / 2, (region.top + region.bottom) / 2};
    }

    HeadlessDesktop system;
    ObjectList board;

private:
    BoardInUse inUse_{board};
    std::optional<std::filesystem::path> path_;
    BoardWindowView* view_ = nullptr;
    ViewWindow wholeBoard_;
};

// The history of the Board while it lives, as the editor keeps one: every edit a benchmark
// makes through history/BoardEdits.h is recorded, as the command's would be. Renew starts
// a fresh one (between timed rounds), Drop lets go of it and of every object it holds.
class SceneHistory {
public:
    explicit SceneHistory(ObjectList& board) : board_(board) { Renew(); }
    ~SceneHistory() { Drop(); }
    SceneHistory(const SceneHistory&) = delete;
    SceneHistory& operator=(const SceneHistory&) = delete;

    BoardHistory& Get() { return *history_; }
    void Renew()
    {
        Drop();
        history_.emplace(board_);
        History = &*history_;
    }
    void Drop()
    {
        History = nullptr;
        history_.reset();
    }

private:
    ObjectList& board_;
    std::optional<BoardHistory> history_;
};
