/*
 * Keeps HistoryMirror's copies of the board in step with the program's history. Start subscribes
 * Heard to the history and seeds done_ with the board now. Each event then moves boards between
 * done_ and undone_ and compares the board written now with the one kept. Every board seen is
 * logged when a log directory was given, and ReadLog reads such a log back: run directories by
 * number, entries by name.
 */
#include "tests/soak/SoakHistory.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <fstream>
#include <sstream>

#include "history/BoardHistory.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "tests/support/Subprocess.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string BoardNow()
{
    MemorySink sink;
    // With no Board the text is empty.
    if (Board) WriteBoard(sink, *Board);
    return std::string(sink.Text());
}

}  // namespace

void HistoryMirror::Start(const std::filesystem::path& directory)
{
    // Stopping first means a second Start never leaves an earlier listener subscribed.
    Stop();
    history_ = History;
    if (!history_) return;
    done_.assign(1, BoardNow());
    undone_.clear();
    listener_ = history_->Subscribe([this](HistoryEvent event) { Heard(static_cast<int>(event)); });
    if (log_.empty()) return;
    // Runs are numbered from 1 in order, matching ReadLog, which stops at the first missing
    // number.
    runLog_ = log_ / ("run-" + std::to_string(++runs_));
    std::filesystem::create_directories(runLog_);
    logged_ = 0;
    WriteWholeFile(runLog_ / "directory", directory.string());
    Log(done_.back());
}

void HistoryMirror::Stop()
{
    if (history_) history_->Unsubscribe(listener_);
    history_ = nullptr;
}

std::string HistoryMirror::TakeBroken()
{
    return std::exchange(broken_, std::string());
}

// A recorded step ends what could be redone and may have pushed the oldest step out of
// the history; an undo or a redo must give back the board kept for where it goes.
void HistoryMirror::Heard(int event)
{
    const std::string board = BoardNow();
    switch (static_cast<HistoryEvent>(event)) {
    case HistoryEvent::StepRecorded:
        undone_.clear();
        done_.push_back(board);
        while (done_.size() > history_->UndoCount() + 1) done_.pop_front();
        break;
    case HistoryEvent::StepUndone:
        if (done_.size() < 2) {
            if (broken_.empty()) broken_ = "the history undid a step the soak did not see it record";
            break;
        }
        undone_.push_back(done_.back());
        done_.pop_back();
        // Only the first broken rule is kept until TakeBroken empties it.
        if (board != done_.back() && broken_.empty()) broken_ = "an undo did not give back the board before the step";
        break;
    case HistoryEvent::StepRedone:
        if (undone_.empty()) {
            if (broken_.empty()) broken_ = "the history redid a step the soak did not see it undo";
            break;
        }
        done_.push_back(undone_.back());
        undone_.pop_back();
        if (board != done_.back() && broken_.empty()) broken_ = "a redo did not give back the board after the step";
        break;
    case HistoryEvent::BoardSaved:
        break;
    }
    if (event != static_cast<int>(HistoryEvent::StepRecorded) && event != static_cast<int>(HistoryEvent::BoardSaved)) {
        // The board's index is checked only after undos and redos; an empty result from Check
        // means it holds.
        if (const std::string index = Board ? Board->Check() : std::string(); !index.empty() && broken_.empty()) {
            broken_ = "the index is wrong after an undo or redo: " + index;
        }
    }
    Log(board);
}

// One file an entry: the time in the steady clock's nanoseconds (the same clock in every
// process), whether the board is saved, then the board as written.
void HistoryMirror::Log(const std::string& board)
{
    if (runLog_.empty()) return;
    const auto seen = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    const bool saved = history_ && history_->Saved();
    std::ostringstream entry;
    entry << seen << " " << (saved ? 1 : 0) << "\n" << board;
    // Written under another name first: a kill never leaves half an entry.
    char name[32];
    // The names are zero-padded to eight digits, so they sort in the order written, which
    // ReadLog's sort relies on.
    std::snprintf(name, sizeof name, "entry-%08d", logged_++);
    WriteWholeFile(runLog_ / "part", entry.str());
    std::filesystem::rename(runLog_ / "part", runLog_ / name);
}

std::vector<HistoryMirror::Run> HistoryMirror::ReadLog(const std::filesystem::path& log)
{
    std::vector<Run> runs;
    for (int number = 1; std::filesystem::exists(log / ("run-" + std::to_string(number))); ++number) {
        const std::filesystem::path runLog = log / ("run-" + std::to_string(number));
        // The directory file holds the working directory's path as text.
        Run run{ReadWholeFile(runLog / "directory"), {}};
        std::vector<std::filesystem::path> files;
        for (const auto& file : std::filesystem::directory_iterator(runLog)) {
            if (file.path().filename().string().rfind("entry-", 0) == 0) files.push_back(file.path());
        }
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            const std::string text = ReadWholeFile(file);
            const std::size_t lineEnd = text.find('\n');
            if (lineEnd == std::string::npos) continue;  // cut off by the kill
            std::istringstream head(text.substr(0, lineEnd));
            long long seen = 0;
            int saved = 0;
            // The first line gives the time in nanoseconds and the saved flag; the rest of the
            // file is the board.
            head >> seen >> saved;
            run.entries.push_back(
                {Clock::time_point(std::chrono::nanoseconds(seen)), saved == 1, text.substr(lineEnd + 1)});
        }
        runs.push_back(std::move(run));
    }
    return runs;
}
