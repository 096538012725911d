#include "commands/FileCommands.h"

#include "boardwindow/Redraw.h"
#include "dialogs/Dialogs.h"
#include "files/BoardFile.h"
#include "model/ObjectList.h"

bool LoadBoardFile(const std::string& path)
{
    if (!Board) return false;
    const ReadResult result = ReadBoardFile(path, *Board);
    if (!result.opened) {
        ErrorDialog("Error openning file.");
        return false;
    }
    Redraw(CurrentView);
    return true;
}
