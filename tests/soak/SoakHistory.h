// The board's history as the soak follows it: the board as written after every step that
// the history still reaches, so that each undo and redo can be checked against the board
// it must give back (with the index right), and the end of the soak can undo every step
// back to the oldest board and redo them all.
//
// It listens to the running program's history (BoardHistory::Subscribe), on the program's
// thread while the program works; the soak reads it only between events. With a log
// directory, every board it sees is also written there with the time it was seen and
// whether it was saved, one directory per run of the program, for the recovery test: that
// test kills the soak's program and compares the board recovered with those logged.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

class BoardHistory;

class HistoryMirror {
public:
    explicit HistoryMirror(std::filesystem::path log = {}) : log_(std::move(log)) {}
    ~HistoryMirror() { Stop(); }
    HistoryMirror(const HistoryMirror&) = delete;
    HistoryMirror& operator=(const HistoryMirror&) = delete;

    // Follows the history of a program just started in `directory`, from its board now.
    void Start(const std::filesystem::path& directory);
    // Stops following it: before its program is replaced.
    void Stop();

    // The first broken rule seen since the last call, or "".
    std::string TakeBroken();

    // The oldest board the history reaches, and the newest one a redo reaches.
    const std::string& Oldest() const { return done_.front(); }
    std::string Newest() const { return undone_.empty() ? done_.back() : undone_.front(); }
    std::size_t Steps() const { return done_.size() - 1; }

    // The entries of a log: the board seen, when, and whether it was saved then.
    struct Entry {
        std::chrono::steady_clock::time_point seen;
        bool saved = false;
        std::string board;
    };
    // The runs logged in `log`, the oldest first: each its working directory and entries.
    struct Run {
        std::filesystem::path directory;
        std::vector<Entry> entries;
    };
    static std::vector<Run> ReadLog(const std::filesystem::path& log);

private:
    void Heard(int event);
    void Log(const std::string& board);

    std::filesystem::path log_;
    std::filesystem::path runLog_;
    int runs_ = 0;
    int logged_ = 0;
    BoardHistory* history_ = nullptr;
    int listener_ = 0;
    std::deque<std::string> done_;   // the boards after each step reached by undo, oldest first
    std::vector<std::string> undone_;  // the boards a redo reaches, the next one last
    std::string broken_;
};
