#include "commands/FileCommands.h"

#include <memory>

#include "boardwindow/Redraw.h"
#include "commands/Interaction.h"
#include "dialogs/Dialogs.h"
#include "dialogs/FileDialog.h"
#include "dialogs/HostPaths.h"
#include "files/BoardFile.h"
#include "history/BoardEdits.h"
#include "history/BoardHistory.h"
#include "files/RegularFile.h"
#include "kit/Desktop.h"
#include "kit/ErrorSystem.h"
#include "kit/EventManager.h"
#include "kit/ModalLoop.h"
#include "kit/WindowManager.h"
#include "model/ObjectList.h"
#include "settings/Settings.h"

namespace {

const char* const kBoardMask = "*.PCB";
const char* const kComponentMask = "*.CMP";
const char* const kSaveQuestion = "   Save Current PCB?";
constexpr int kYes = -1;

// The area Clear PCB empties, in board units.
constexpr std::int16_t kClearRight = 16000;
constexpr std::int16_t kClearTop = 11600;

// Runs the file selection window; the path of the file chosen, or "".
std::string RunFileDialog(const std::string& title, const std::string& directory, const std::string& mask)
{
    auto dialog = std::make_unique<FileDialog>(10, 10);
    dialog->SetTitle(title);
    dialog->SetDirectory(directory);
    dialog->SetFileName(mask);
    dialog->FillLists();
    FileDialog* shown = kit::CurrentDesktop()->windows.Add(std::move(dialog));
    std::string path;
    kit::Event event;
    kit::RunModalLoop(
        *shown, event,
        [&](kit::Event& e) {
            if (e.type == kFileChosenEvent) path = JoinPath(shown->Directory(), shown->FileName());
        },
        false);
    return path;
}

// Saves the board as the user has it; the history then knows that it is in a file.
bool SaveWholeBoard(const std::string& path)
{
    if (!SaveBoardFile(path)) return false;
    if (History) History->MarkSaved();
    return true;
}

// Asks whether to save the board first and saves it when told to. True when the caller
// may go on: the answer was NO, or the board was saved.
bool SavedOrDeclined()
{
    const int answer = QuestionDialog(10, 10, kSaveQuestion);
    if (Interrupted()) return false;
    if (answer != kYes) return true;
    const std::string path = AskFilePath("Save PCB...", settings.pcbDirectory, kBoardMask);
    return !path.empty() && SaveWholeBoard(path);
}

}  // namespace

bool SaveBoardFile(const std::string& path)
{
    if (!Board) return false;
    const WriteResult result = WriteBoardFile(path, *Board);
    if (result.error == 0) return true;
    const std::string reason = FileErrorText(result.error);
    kit::ErrorSystem& errors = kit::ErrorSystem::Current();
    if (!result.keptCopy.empty()) {
        errors.Report("%s Error writing file:%s The whole board is saved in %s", reason.c_str(), path.c_str(),
                      result.keptCopy.c_str());
    } else {
        const char* format = result.created ? "%s Error writing file:%s" : "%s Error opening file:%s";
        errors.Report(format, reason.c_str(), path.c_str());
    }
    return false;
}

bool LoadBoardFile(const std::string& path)
{
    if (!Board) return false;
    const ReadResult result = ReadBoardFile(path, *Board);
    if (!result.opened) {
        ErrorDialog("Error openning file.");
        return false;
    }
    Redraw(CurrentView);
    if (!result.problem.empty()) {
        kit::ErrorSystem::Current().Report("%s Error reading file:%s", result.problem.c_str(), path.c_str());
    }
    return true;
}

std::string AskFilePath(const std::string& title, const std::string& directory, const std::string& mask)
{
    const std::string path = RunFileDialog(title, directory, mask);
    return Interrupted() ? std::string() : path;
}

// The board is read once the dialog has closed: a message about a file that cannot be
// opened then shows on its own, instead of being closed at once by the dialog's close
// event still waiting in the queue.
void LoadPcbCommand()
{
    const std::string path = AskFilePath("Load PCB...", settings.pcbDirectory, kBoardMask);
    if (path.empty() || !Board) return;
    const EditStep step("Load PCB");
    const BoardObject* const frontBefore = Board->Front();
    LoadBoardFile(path);
    RecordAddedInFront(frontBefore);
}

void SavePcbCommand()
{
    const std::string path = AskFilePath("Save PCB...", settings.pcbDirectory, kBoardMask);
    if (!path.empty()) SaveWholeBoard(path);
}

void ClearPcbCommand()
{
    if (!Board || !SavedOrDeclined()) return;
    {
        // The redraw paints the whole view anew, so erasing each object first would change
        // no pixel of what is shown.
        const EditStep step("Clear PCB");
        DeleteBlock(0, 0, kClearRight, kClearTop, false);
    }
    Redraw(CurrentView);
}

void QuitCommand()
{
    if (!SavedOrDeclined()) return;
    kit::CurrentDesktop()->events.Put(kit::Event::OfType(kit::kExitEvent));
}

void SaveComponent()
{
    const std::string path = AskFilePath("Save Component...", settings.componentDirectory, kComponentMask);
    if (!path.empty()) SaveBoardFile(path);
}

bool LoadComponent()
{
    const std::string path = AskFilePath("Load Component...", settings.componentDirectory, kComponentMask);
    return !path.empty() && LoadBoardFile(path);
}
