/*
 * The file selection window builds its controls once, then refills its two lists from the
 * directory and the name field's mask whenever the directory changes or a new mask is confirmed.
 * Directory and file entries call back through their parent window into ChangeDirectory and
 * ChooseFile. The two text fields are bound to directory_ and fileName_, so those members are what
 * FillLists reads and what the caller reads after the file-chosen event.
 */
#include "dialogs/FileDialog.h"

#include <climits>
#include <memory>
#include <vector>

#include "dialogs/HostPaths.h"
#include "kit/Button.h"
#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "kit/ListWindow.h"
#include "kit/ModalLoop.h"
#include "kit/Prompt.h"
#include "kit/ScrollBar.h"
#include "kit/StringField.h"

namespace {

constexpr const char* kParentEntry = "..";
constexpr const char* kNoFiles = "(None)";
constexpr std::size_t kNameCapacity = 256;
constexpr std::size_t kDirectoryCapacity = PATH_MAX;
constexpr int kWidth = 44;
constexpr int kHeight = 16;

FileDialog* DialogOf(kit::WindowObject* object)
{
    // The cast gives none when the parent is not a FileDialog.
    return object ? dynamic_cast<FileDialog*>(object->Parent()) : nullptr;
}

int DirectoryEntryChosen(kit::WindowObject* entry, kit::Event&, int)
{
    // Only entries built with this callback reach it, and all of them are list entries, so the
    // static_cast holds.
    if (FileDialog* dialog = DialogOf(entry)) dialog->ChangeDirectory(static_cast<kit::ListItem&>(*entry));
    return 0;
}

int FileChosen(kit::WindowObject* source, kit::Event&, int)
{
    if (FileDialog* dialog = DialogOf(source)) dialog->ChooseFile(source);
    return 0;
}

bool IsMask(const std::string& name)
{
    return name.find_first_of("*?") != std::string::npos;
}

bool IsEnter(const kit::Event& event)
{
    return event.IsKey(kit::keys::kEnter) || event.IsKey(kit::keys::kKeypadEnter);
}

// Entries for every name, each calling `function`.
std::vector<std::unique_ptr<kit::ListItem>> Entries(const std::vector<std::string>& names, kit::ItemFunction function)
{
    std::vector<std::unique_ptr<kit::ListItem>> entries;
    entries.reserve(names.size());
    for (const std::string& name : names) entries.push_back(std::make_unique<kit::ListItem>(name, function));
    return entries;
}

}  // namespace

FileDialog::FileDialog(int left, int top)
    : kit::Window(left + 3, top + 3, kWidth, kHeight, kit::kModal), directory_(NormalDirectory("."))
{
    AddBorder();
    AddSystemButton();
    AddMinimizeButton();
    AddMaximizeButton();
    SetTitle("Open file");
    AddControls();
    // FillLists needs the lists and fields, so AddControls runs first.
    FillLists();
}

void FileDialog::AddControls()
{
    Add(std::make_unique<kit::Prompt>(2, 1, "File~name:"));
    nameField_ = Add(std::make_unique<kit::StringField>(13, 1, 15, &fileName_, kNameCapacity,
                                                         kit::kFieldBorder | kit::kFieldClearOnFirstType));
    // Leaving the name field refills the lists when a new name was typed there.
    nameField_->SetLeaveFocus([this](kit::StringField&) { NameFieldLeft(); });
    okButton_ = Add(std::make_unique<kit::Button>(31, 1, 8, "~OK", FileChosen));
    Add(std::make_unique<kit::Button>(31, 2, 8, "~Cancel", kit::CancelPoster));
    Add(std::make_unique<kit::Prompt>(2, 2, "Directory:"));
    // The window's client area is narrower than the field's 42 cells would need at column
    // 4; the field ends at the window's inner edge.
    directoryField_ = Add(std::make_unique<kit::StringField>(4, 3, kWidth - 6, &directory_, kDirectoryCapacity,
                                                              kit::kFieldReadOnly | kit::kFieldNotSelectable));
    Add(std::make_unique<kit::Prompt>(2, 4, "Files:"));
    fileList_ = Add(std::make_unique<kit::ListWindow>(2, 5, 15, 8, kit::kListBorder, kit::ListItem::CompareText));
    Add(std::make_unique<kit::ScrollBar>(17, 5, 8, *fileList_));
    Add(std::make_unique<kit::Prompt>(21, 4, "Directories:"));
    directoryList_ =
        Add(std::make_unique<kit::ListWindow>(21, 5, 15, 8, kit::kListBorder, kit::ListItem::CompareText));
    Add(std::make_unique<kit::ScrollBar>(36, 5, 8, *directoryList_));
}

void FileDialog::SetDirectory(const std::string& directory)
{
    directoryField_->SetText(NormalDirectory(directory));
}

void FileDialog::SetFileName(const std::string& name)
{
    nameField_->SetText(name);
}

void FileDialog::FillLists(kit::ListItem* keep)
{
    fileList_->Clear();
    // The kept entry, the one whose callback is running, is taken out of the list rather than
    // destroyed, and is reused as the new ".." entry; without one a new entry is made.
    std::unique_ptr<kit::ListItem> parent = directoryList_->Clear(keep);
    if (parent) {
        parent->SetText(kParentEntry);
    } else {
        parent = std::make_unique<kit::ListItem>(kParentEntry, DirectoryEntryChosen);
    }
    const DirectoryContents contents = ReadDirectory(directory_, fileName_);
    std::vector<std::unique_ptr<kit::ListItem>> directories = Entries(contents.directories, DirectoryEntryChosen);
    directories.insert(directories.begin(), std::move(parent));
    directoryList_->AddAll(std::move(directories));
    // An empty listing shows one "(None)" entry built without a callback.
    if (contents.files.empty()) {
        fileList_->Add(std::make_unique<kit::ListItem>(kNoFiles));
    } else {
        fileList_->AddAll(Entries(contents.files, FileChosen));
    }
    // Remembering the listed mask and forgetting the old pick lets NameFieldLeft and ChooseFile
    // tell a newly typed name from one already listed or picked.
    listedMask_ = fileName_;
    pickedName_.clear();
}

void FileDialog::ChangeDirectory(kit::ListItem& entry)
{
    // ".." goes to the parent directory; any other entry is joined to the current one, as
    // directory "/work" with entry "lib" gives "/work" joined with "lib".
    const std::string next =
        entry.Text() == kParentEntry ? ParentDirectory(directory_) : JoinPath(directory_, entry.Text());
    // The field is bound to directory_, so FillLists then reads the new directory.
    directoryField_->SetText(NormalDirectory(next));
    FillLists(&entry);
}

void FileDialog::ChooseFile(kit::WindowObject* source)
{
    // A list entry only copies its name into the name field and marks it as picked; the choice
    // waits for "~OK".
    if (source != okButton_) {
        if (auto* entry = dynamic_cast<kit::ListItem*>(source)) {
            SetFileName(entry->Text());
            pickedName_ = entry->Text();
        }
        return;
    }
    // A typed name with "*" or "?" names no file: it becomes the mask of the list instead.
    // A name picked from the list is a file's, whatever characters it holds.
    if (IsMask(fileName_) && fileName_ != pickedName_) {
        FillLists();
        return;
    }
    // Posted close first, then file-chosen: put at the front of the queue, the file-chosen event
    // is read first, while the dialog still holds the directory and name, and the close follows.
    kit::EventManager& events = kit::CurrentDesktop()->events;
    events.Put(kit::Event::OfType(kit::kCloseEvent, kit::keys::kEnter));
    events.Put(kit::Event::OfType(kFileChosenEvent));
}

void FileDialog::NameFieldLeft()
{
    // FillLists clears pickedName_, so moving off the field after a pick keeps both the list and
    // the pick, while any other new name refills.
    if (fileName_ != listedMask_ && fileName_ != pickedName_) FillLists();
}

int FileDialog::HandleEvent(kit::Event& event)
{
    if (event.type == kit::kKeyboardEvent) {
        // Enter in the name field acts as "~OK"; elsewhere the window handles it as usual.
        if (IsEnter(event) && Focus() == nameField_) {
            ChooseFile(okButton_);
            return kit::kKeyboardEvent;
        }
        // Esc ends the dialog the way "~Cancel" does.
        if (event.IsKey(kit::keys::kEscape)) return kit::CancelPoster(nullptr, event, 0);
    }
    return kit::Window::HandleEvent(event);
}
