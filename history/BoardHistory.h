// The board's history: every change of the Board, kept as small change records so that
// the user can take it back (undo) and make it again (redo).
//
// One step is one user action that changed the board: a segment drawn, an object deleted,
// a block moved, a board file loaded. A command names the step it is in with an EditStep;
// the editing operations it calls (BoardEdits.h) make their changes and record them into
// the open step, and when the outermost EditStep ends, the step joins the history if it
// recorded anything. Nothing else changes the Board, and no command keeps a history of its
// own.
//
// Undo takes back the newest step, its records newest first; Redo makes an undone step
// again, its records oldest first. Records keep pointers to the objects they are about;
// since steps are undone and redone strictly in turn, every object a record names is
// where the record left it when the record is applied. Undo and redo never make or copy an
// object: objects taken off the board go into the records, and come back from there.
//
// The history is bounded (HistoryLimits): at most 100 steps, and the oldest steps also go
// while all steps together hold more than a million objects (an object taken off the board and
// kept, or one a record names). The newest step always stays, however heavy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ObjectList;

// One recorded change: what it takes to undo it and to make it again.
class BoardChange {
public:
    virtual ~BoardChange() = default;
    virtual void Undo(ObjectList& board) = 0;
    virtual void Redo(ObjectList& board) = 0;
    // How many objects the record holds or names: its share of the history's bound.
    virtual std::size_t Weight() const = 0;
};

// What listeners hear. The first three change the board (a listener that only needs to
// know that, such as marks drawn over it, treats them alike); the last one does not.
enum class HistoryEvent { StepRecorded, StepUndone, StepRedone, BoardSaved };

// The bounds of the history: how many steps, and how many objects they hold or name.
struct HistoryLimits {
    static constexpr std::size_t kSteps = 100;
    static constexpr std::size_t kWeight = 1000000;

    std::size_t steps = kSteps;
    std::size_t weight = kWeight;
};

class BoardHistory {
public:
    explicit BoardHistory(ObjectList& board, HistoryLimits limits = HistoryLimits{});
    ~BoardHistory();
    BoardHistory(const BoardHistory&) = delete;
    BoardHistory& operator=(const BoardHistory&) = delete;

    // --- Recording (through EditStep and BoardEdits.h) ---------------------------------------
    // Opens a step with this name, or joins the one open (whose name stays).
    void Begin(std::string_view name);
    // A change already made to the board, into the open step; without an open step it is
    // a step of its own, named "Change".
    void Record(std::unique_ptr<BoardChange> change);
    // Closes what Begin opened; the outermost close puts the step into the history when it
    // recorded anything, and clears what could be redone.
    void End();
    // Whether a step is open: the board may then be in the middle of a change (a command
    // may hold objects on it that it has not recorded yet).
    bool StepOpen() const { return depth_ > 0; }

    // --- Undo and redo -------------------------------------------------------------------------
    // Undoes the newest step and gives its name; none when there is none (or a step is open).
    std::optional<std::string> Undo();
    // Redoes the step undone last and gives its name; none when there is none.
    std::optional<std::string> Redo();
    std::size_t UndoCount() const { return done_.size(); }
    std::size_t RedoCount() const { return undone_.size(); }
    // How often a step was recorded, undone or redone: while it stays the same, the board
    // is as it was (nothing else changes it).
    std::uint64_t Changes() const { return changes_; }

    // --- Saving ----------------------------------------------------------------------------------
    // The board as it is now is in a file.
    void MarkSaved();
    // The board as it is now is in no file (a board recovered from a run that ended early).
    void MarkUnsaved();
    // Whether the board is as it was when it was last saved, loaded at start-up or begun
    // empty: no step since, or steps undone back to that point.
    bool Saved() const { return savedAt_ && *savedAt_ == position_; }

    // --- Listeners -----------------------------------------------------------------------------------
    // Called after every step recorded, undone or redone, and after every MarkSaved; the
    // number given back takes the listener away again.
    int Subscribe(std::function<void(HistoryEvent)> listener);
    void Unsubscribe(int listener);

private:
    struct Step {
        std::string name;
        std::vector<std::unique_ptr<BoardChange>> changes;
        std::size_t weight = 0;
    };

    void Commit(Step step);
    void DropOldest();
    void Notify(HistoryEvent event);

    ObjectList& board_;
    HistoryLimits limits_;
    std::deque<Step> done_;     // the oldest first
    std::vector<Step> undone_;  // the undone last at the back
    std::size_t weight_ = 0;    // of every step kept, done or undone
    Step open_;
    int depth_ = 0;
    // Steps are counted from the start: position_ is the number of steps done now, and the
    // saved board's count is kept; none when no position in reach holds the saved board.
    std::size_t position_ = 0;
    std::size_t dropped_ = 0;  // steps dropped from the oldest end
    std::uint64_t changes_ = 0;
    std::optional<std::size_t> savedAt_ = 0;
    std::vector<std::pair<int, std::function<void(HistoryEvent)>>> listeners_;
    int nextListener_ = 1;
};

// The history of the Board the user edits; the program creates it with the Board. None in
// tests and tools that run commands without one: changes are then made but not recorded.
extern BoardHistory* History;

// Names the step of a command for as long as it lives (see BoardHistory::Begin).
class EditStep {
public:
    explicit EditStep(std::string_view name);
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

private:
    BoardHistory* history_;
};
