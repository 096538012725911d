/*
 * Keeps done and undone stacks of named steps, each a list of changes with its summed weight.
 * Begin and End nest through depth_: only the outer pair opens a step and commits it, and a Record
 * made outside any step commits one step alone. position_ counts steps from the start, dropped
 * ones included, so savedAt_ can be compared with it. Listeners hear every event.
 */
#include "history/BoardHistory.h"

#include <utility>
#include <vector>

BoardHistory* History = nullptr;

BoardHistory::BoardHistory(ObjectList& board, HistoryLimits limits) : board_(board), limits_(limits) {}

BoardHistory::~BoardHistory() = default;

void BoardHistory::Begin(std::string_view name)
{
    // Only the outermost Begin opens a step; inner ones just deepen.
    if (depth_++ == 0) open_ = Step{std::string(name), {}, 0};
}

void BoardHistory::Record(std::unique_ptr<BoardChange> change)
{
    if (!change) return;
    if (depth_ == 0) {
        Step step{"Change", {}, change->Weight()};
        step.changes.push_back(std::move(change));
        Commit(std::move(step));
        return;
    }
    open_.weight += change->Weight();
    open_.changes.push_back(std::move(change));
}

void BoardHistory::End()
{
    // An End with no Begin is ignored; an empty step is never committed.
    if (depth_ == 0 || --depth_ > 0) return;
    Step step = std::move(open_);
    open_ = Step{};
    if (!step.changes.empty()) Commit(std::move(step));
}

// A new step makes what was undone unreachable: it goes, and with it the saved mark when
// the saved board lay among it.
void BoardHistory::Commit(Step step)
{
    for (const Step& gone : undone_) weight_ -= gone.weight;
    undone_.clear();
    // A mark past position_ lay in the undone steps that are going.
    if (savedAt_ && *savedAt_ > position_) savedAt_.reset();
    weight_ += step.weight;
    done_.push_back(std::move(step));
    ++position_;
    while (done_.size() > 1 && (done_.size() > limits_.steps || weight_ > limits_.weight)) DropOldest();
    Notify(HistoryEvent::StepRecorded);
}

void BoardHistory::DropOldest()
{
    weight_ -= done_.front().weight;
    done_.pop_front();
    ++dropped_;
    // Example: marked at 2 with dropped_ now 3, no undo reaches the saved board any more.
    if (savedAt_ && *savedAt_ < dropped_) savedAt_.reset();
}

std::optional<std::string> BoardHistory::Undo()
{
    // Undo and Redo are refused while a step is open.
    if (done_.empty() || StepOpen()) return std::nullopt;
    Step step = std::move(done_.back());
    done_.pop_back();
    // Changes are undone last first, so each undoes onto the board it left.
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) (*change)->Undo(board_);
    --position_;
    std::string name = step.name;
    undone_.push_back(std::move(step));
    Notify(HistoryEvent::StepUndone);
    return name;
}

std::optional<std::string> BoardHistory::Redo()
{
    if (undone_.empty() || StepOpen()) return std::nullopt;
    Step step = std::move(undone_.back());
    undone_.pop_back();
    for (const std::unique_ptr<BoardChange>& change : step.changes) change->Redo(board_);
    ++position_;
    std::string name = step.name;
    done_.push_back(std::move(step));
    Notify(HistoryEvent::StepRedone);
    return name;
}

void BoardHistory::MarkSaved()
{
    savedAt_ = position_;
    Notify(HistoryEvent::BoardSaved);
}

void BoardHistory::MarkUnsaved()
{
    savedAt_.reset();
}

int BoardHistory::Subscribe(std::function<void(HistoryEvent)> listener)
{
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void BoardHistory::Unsubscribe(int listener)
{
    std::erase_if(listeners_, [listener](const auto& entry) { return entry.first == listener; });
}

void BoardHistory::Notify(HistoryEvent event)
{
    // changes_ counts every event except a save.
    if (event != HistoryEvent::BoardSaved) ++changes_;
    for (const auto& [number, listener] : listeners_) listener(event);
}

EditStep::EditStep(std::string_view name) : history_(History)
{
    // The history is captured when the step opens, so End goes to the same history even if History
    // changes later.
    if (history_) history_->Begin(name);
}

EditStep::~EditStep()
{
    if (history_) history_->End();
}
