// The recovery file: the board as the user has it, kept on disk a moment after every
// change, so that a run that ends without saving (a crash, a kill, a logout) loses nothing.
//
// Where: beside VELDRIN.CFG, in the working directory: "VELDRIN.REC" for the first editor
// running there, "VELDRIN2.REC" for a second one at the same time, and so on. Each running
// editor holds a lock (files/FileLock.h) on a hidden lock file of its own (".VELDRIN.LCK",
// ".VELDRIN2.LCK", ...): a recovery file whose lock nobody holds is one that a run left
// behind, and one whose lock is held belongs to an editor still running, which is left
// alone. Where the directory takes no new file there is no recovery file.
//
// When the file cannot be made or written (the directory takes no new file, the disk is
// full), the status line says so and why, once a run, and the editor goes on: the board
// is still there to save.
//
// When: after every step recorded, undone or redone (BoardHistory.h), as soon as the
// program waits for input and no step is open, the board is written into memory (a few
// milliseconds on a large board) and a thread of its own writes the file safely
// (files/FileKeeper.h). While the board is as it was saved (or as it was loaded at start),
// there is no file. A clean end (Quit) removes the file; an end at SIGTERM or SIGHUP writes
// it when the board is not saved.
//
// At start-up each recovery file left behind is offered in turn with "Recover the unsaved
// board?": YES reads it as the board (objects in the order they had) and ends the asking,
// NO deletes it. One that cannot be read whole is reported and kept: never read in part,
// never deleted.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "files/FileLock.h"

class BoardHistory;
class FileKeeper;

// The name of the recovery file of the n-th editor in a directory (from 1), and of its lock.
std::string RecoveryFileName(int editor);
std::string RecoveryLockName(int editor);

class RecoveryFile {
public:
    // Works in `directory` (the working directory's full path) for the history's board.
    // `wake` is called from another thread when a write failed, so that the next KeepUp
    // comes at once and reports it.
    RecoveryFile(std::string directory, BoardHistory& history, std::function<void()> wake = {});
    // An end without EndCleanly or EndAtSignal (the program unwound by an exception): what
    // was asked is written, and the file stays.
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Offers the files left behind and takes this run's place; true when the Board now holds
    // a recovered board (the Board must be empty).
    bool Start();
    // The idle work: keeps the file up with the board.
    void KeepUp();
    // Waits until the file is as the last KeepUp asked.
    void Wait();
    // A clean end: the file and the lock file go.
    void EndCleanly();
    // The end at a signal: the file holds the board unless it is saved.
    void EndAtSignal();

    // This run's recovery file, "" before Start or where there is none.
    std::string Path() const;

private:
    enum class Answer { Recovered, Declined, Kept };

    Answer Offer(const std::string& path);
    void Take(int editor, FileLock lock);
    void HandOverBoard();
    // Keeps why the board could not be kept (an errno value or kNotARegularFile); nothing
    // for 0.
    void NoteFailure(int error);
    // Tells the user the failure noted, the first time only.
    void ReportOnce();

    std::string directory_;
    BoardHistory& history_;
    std::function<void()> wake_;
    int cannotMake_ = 0;  // why this run has no recovery file, when that is known
    int failure_ = 0;     // the last reason the board could not be kept
    bool reported_ = false;
    int listener_ = 0;
    bool changed_ = false;
    bool written_ = false;  // the file holds the board
    std::optional<FileLock> lock_;
    std::unique_ptr<FileKeeper> keeper_;
};
