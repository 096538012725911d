/*
 * Keeps this run's recovery file. Start scans the numbered slots twice. The first scan offers each
 * file left behind whose lock can be taken. The second scan, used only when no slot was taken yet,
 * claims the first slot with no file and a free lock. Taking a slot means holding its lock and
 * owning a FileKeeper for its file. KeepUp then follows the history's change flag to write the
 * board, remove the file once saved, and report a failure once.
 */
#include "app/RecoveryFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "commands/Interaction.h"
#include "dialogs/Dialogs.h"
#include "dialogs/HostPaths.h"
#include "files/BoardFile.h"
#include "files/FileKeeper.h"
#include "files/RegularFile.h"
#include "history/BoardHistory.h"
#include "history/ObjectPlaces.h"
#include "kit/ErrorSystem.h"
#include "model/BoardWriter.h"
#include "model/ObjectList.h"
#include "view/BoardView.h"
#include "view/CommandRunner.h"
#include "view/PointEntry.h"

namespace {

constexpr int kMostEditors = 99;
const char* const kRecoverQuestion = " Recover the unsaved board?";

bool Exists(const std::string& path)
{
    // lstat is used, so a dangling symbolic link named like a recovery file also counts as
    // present.
    struct stat status{};
    return lstat(path.c_str(), &status) == 0;
}

// Reads the file into a list of its own; why it cannot be used whole, or "".
std::string ReadWhole(const std::string& path, ObjectList& into)
{
    const ReadResult result = ReadBoardFile(path, into);
    if (!result.opened) return FileErrorText(result.error);
    if (!result.problem.empty()) return result.problem;
    // A file that opened but had even one unreadable record is refused whole.
    return result.parseErrors == 0 ? std::string() : std::string("a record that does not read");
}

void TurnOver(ObjectList& list)
{
    std::vector<std::unique_ptr<BoardObject>> objects = TakeAll(list);
    std::reverse(objects.begin(), objects.end());
    PutAll(list, std::move(objects));
}

// Reading puts every object in front of those read before it, so every list of the file
// reads turned over; turned back, the lists are as they were written.
void TurnEveryListOver(ObjectList& list)
{
    std::vector<ObjectList*> lists{&list};
    // Indices are used, not iterators, because the vector grows while it is walked breadth-first
    // through nested member lists.
    for (std::size_t next = 0; next < lists.size(); ++next) {
        for (BoardObject& object : *lists[next]) {
            if (ObjectList* members = object.Members()) lists.push_back(members);
        }
    }
    for (ObjectList* each : lists) TurnOver(*each);
}

}  // namespace

std::string RecoveryFileName(int editor)
{
    return editor == 1 ? "VELDRIN.REC" : "VELDRIN" + std::to_string(editor) + ".REC";
}

std::string RecoveryLockName(int editor)
{
    return editor == 1 ? ".VELDRIN.LCK" : ".VELDRIN" + std::to_string(editor) + ".LCK";
}

RecoveryFile::RecoveryFile(std::string directory, BoardHistory& history, std::function<void()> wake)
    : directory_(std::move(directory)), history_(history), wake_(std::move(wake))
{
    listener_ = history_.Subscribe([this](HistoryEvent) { changed_ = true; });
}

RecoveryFile::~RecoveryFile()
{
    history_.Unsubscribe(listener_);
}

bool RecoveryFile::Start()
{
    bool recovered = false;
    for (int editor = 1; editor <= kMostEditors && !recovered && !Interrupted(); ++editor) {
        const std::string path = JoinPath(directory_, RecoveryFileName(editor));
        if (!Exists(path)) continue;
        std::optional<FileLock> lock = FileLock::TryTake(JoinPath(directory_, RecoveryLockName(editor)));
        if (!lock) continue;  // an editor running now keeps it
        switch (Offer(path)) {
        case Answer::Recovered:
            Take(editor, std::move(*lock));
            written_ = true;
            recovered = true;
            break;
        case Answer::Declined:
            // After a NO the file is gone, so the slot becomes this run's if none was taken yet;
            // otherwise its lock is let go for another editor.
            if (!keeper_) {
                Take(editor, std::move(*lock));
            } else {
                lock->Drop();
            }
            break;
        case Answer::Kept:
            break;
        }
    }
    for (int editor = 1; editor <= kMostEditors && !keeper_; ++editor) {
        // Slots whose file exists are skipped even when unlocked, so a file kept as unreadable is
        // never overwritten.
        if (Exists(JoinPath(directory_, RecoveryFileName(editor)))) continue;
        int error = 0;
        if (std::optional<FileLock> lock = FileLock::TryTake(JoinPath(directory_, RecoveryLockName(editor)), &error)) {
            Take(editor, std::move(*lock));
        } else if (error != 0) {
            // A refusal that carries an error code gives the reason KeepUp reports later. A
            // refusal without one is simply passed over.
            cannotMake_ = error;
        }
    }
    if (recovered) history_.MarkUnsaved();
    return recovered;
}

// The file is read before the question, so that one that cannot be read is never offered,
// and so never deleted by a NO.
RecoveryFile::Answer RecoveryFile::Offer(const std::string& path)
{
    ObjectList read;
    if (const std::string problem = ReadWhole(path, read); !problem.empty()) {
        kit::ErrorSystem::Current().Report("The recovery file %s cannot be read (%s); it is kept as it is.",
                                           path.c_str(), problem.c_str());
        return Answer::Kept;
    }
    const bool yes = QuestionDialog(10, 10, "%s", kRecoverQuestion) == -1;
    // A question broken off by an interrupt leaves the file untouched, just as an unreadable one
    // is.
    if (Interrupted()) return Answer::Kept;
    if (!yes) {
        unlink(path.c_str());
        return Answer::Declined;
    }
    TurnEveryListOver(read);
    if (Board) PutAll(*Board, TakeAll(read));
    return Answer::Recovered;
}

void RecoveryFile::Take(int editor, FileLock lock)
{
    lock_.emplace(std::move(lock));
    keeper_ = std::make_unique<FileKeeper>(JoinPath(directory_, RecoveryFileName(editor)), wake_);
}

void RecoveryFile::KeepUp()
{
    // Nothing happens while a step is open, so the file never holds a half-made step; changed_
    // stays set until then.
    if (changed_ && !history_.StepOpen()) {
        changed_ = false;
        if (!keeper_) {
            // With no slot, an unsaved change notes why none could be made. A cannotMake_ of 0
            // notes nothing.
            if (!history_.Saved()) NoteFailure(cannotMake_);
        } else if (!history_.Saved()) {
            HandOverBoard();
        } else if (written_) {
            keeper_->Remove();
            written_ = false;
        }
    }
    // Failures from the keeper's thread are collected on every call, changed or not.
    if (keeper_) NoteFailure(keeper_->TakeFailure());
    ReportOnce();
}

void RecoveryFile::NoteFailure(int error)
{
    if (error != 0) failure_ = error;
}

// Told once the command that was running has ended, so that its own texts do not cover it
// at once.
void RecoveryFile::ReportOnce()
{
    // The report is held back while a command runs, and it is made once per run even if later
    // failures differ.
    if (failure_ == 0 || reported_ || CommandRunning()) return;
    reported_ = true;
    StatusLine(CurrentView, " Cannot write the recovery file: %s", FileErrorText(failure_).c_str());
}

void RecoveryFile::Wait()
{
    if (keeper_) keeper_->Finish();
}

void RecoveryFile::HandOverBoard()
{
    if (!Board) return;
    MemorySink sink;
    WriteBoard(sink, *Board);
    // The board is turned into text here, in memory, and the keeper writes that text on its own
    // thread.
    keeper_->Write(std::string(sink.Text()));
    written_ = true;
}

void RecoveryFile::EndCleanly()
{
    // A run without a slot has nothing to end. lock_ is set whenever keeper_ is, since Take sets
    // both.
    if (!keeper_) return;
    // The removal is asked for before Finish waits, so the file is gone before the lock is let go.
    keeper_->Remove();
    keeper_->Finish();
    lock_->Drop();
}

void RecoveryFile::EndAtSignal()
{
    if (!keeper_) return;
    if (!history_.Saved()) {
        HandOverBoard();
    } else {
        keeper_->Remove();
    }
    keeper_->Finish();
    lock_->Drop();
}

std::string RecoveryFile::Path() const
{
    return keeper_ ? keeper_->Path() : std::string();
}
