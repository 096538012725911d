/*
 * Undo and Redo each ask the history for one step; Report redraws every live board view and names
 * that step on the current view's status line, or says there is none to take.
 */
#include "commands/HistoryCommands.h"

#include <optional>
#include <string>

#include "boardwindow/BoardWindowView.h"
#include "boardwindow/Redraw.h"
#include "history/BoardHistory.h"
#include "view/PointEntry.h"

namespace {

// The texts of one direction of travel through the history.
struct HistoryTexts {
    const char* done;  // before the step's name
    const char* nothing;
};

constexpr HistoryTexts kUndoTexts{"Undo: ", "Nothing to undo."};
constexpr HistoryTexts kRedoTexts{"Redo: ", "Nothing to redo."};

void RedrawEveryView()
{
    for (BoardWindowView* view : BoardWindowView::LiveViews()) Redraw(view);
}

void Report(const HistoryTexts& texts, const std::optional<std::string>& step)
{
    if (!step) {
        StatusLine(CurrentView, "%s", texts.nothing);
        return;
    }
    RedrawEveryView();
    StatusLine(CurrentView, "%s%s", texts.done, step->c_str());
}

}  // namespace

void UndoCommand()
{
    // Without a History the command reports "Nothing to undo.", as for an empty history.
    Report(kUndoTexts, History ? History->Undo() : std::nullopt);
}

void RedoCommand()
{
    Report(kRedoTexts, History ? History->Redo() : std::nullopt);
}
