// The file selection window: the user walks the host's directories, sees the files whose
// names match a mask, and picks or types a file name.
//
// The dialog keeps its directory in its directory field and never changes the process's
// working directory. "~OK" (or Enter in the file name field) announces a choice with two
// events at the front of the queue: the file-chosen event, then the close event that ends
// the caller's loop. The caller reads the directory and the name when the file-chosen
// event comes by (see AskFilePath). "~Cancel" (or Esc) posts the close event alone.
// A typed name with "*" or "?" is a mask: "~OK" lists its files instead. A name picked
// from the file list names that file, whatever characters it holds.
#pragma once

#include <string>

#include "kit/Event.h"
#include "kit/Window.h"

namespace kit {
class Button;
class ListItem;
class ListWindow;
class StringField;
class WindowObject;
}  // namespace kit

// The event of a choice made in the file selection window.
constexpr int kFileChosenEvent = 10000;

class FileDialog : public kit::Window {
public:
    // Placed at column left + 3, line top + 3, titled "Open file", showing the working
    // directory and every file ("*.*").
    FileDialog(int left, int top);

    // What the lists show: the directory (made absolute) and a file name or mask. Neither
    // refills the lists; FillLists does.
    void SetDirectory(const std::string& directory);
    void SetFileName(const std::string& name);
    const std::string& Directory() const { return directory_; }
    const std::string& FileName() const { return fileName_; }

    // Rebuilds both lists from the directory and the mask in the file name field. `keep`
    // is a directory entry that survives as the new parent entry "..".
    void FillLists(kit::ListItem* keep = nullptr);

    // The callbacks of the directory entries, and of the file entries and "~OK".
    void ChangeDirectory(kit::ListItem& entry);
    void ChooseFile(kit::WindowObject* source);

    int HandleEvent(kit::Event& event) override;

    // The lists, for whoever looks at what the dialog shows.
    const kit::ListWindow& FileList() const { return *fileList_; }
    const kit::ListWindow& DirectoryList() const { return *directoryList_; }

private:
    void AddControls();
    void NameFieldLeft();

    std::string directory_;
    std::string fileName_ = "*.*";
    std::string listedMask_;  // the mask the file list was last filled with
    std::string pickedName_;  // the file entry last picked from this list, or ""
    kit::StringField* nameField_ = nullptr;
    kit::StringField* directoryField_ = nullptr;
    kit::Button* okButton_ = nullptr;
    kit::ListWindow* fileList_ = nullptr;
    kit::ListWindow* directoryList_ = nullptr;
};
