/*
 * Sets up, in a fresh working directory, the linked board and the odd files the soak's user may
 * name, and checks them later. Prepare makes them, and Broken reports the first one that changed
 * kind or was opened; Broken does nothing before Prepare.
 */
#include "tests/soak/SoakFiles.h"

#include <sys/stat.h>

#include "tests/support/Subprocess.h"

namespace fs = std::filesystem;

namespace {

// A board of one line that the links reach.
const char* const kLinkedBoard = "vector {\r\n LEVEL 1\r\nposition 0 0 1000 1000\r\n}\r\nQUIT\r\n";

struct Odd {
    const char* name;
    OddKind kind;
};

// Broken names a file by the index of its OddFile in odd_, which Prepare fills in this same order.
const Odd kOddFiles[] = {
    {"DIR.PCB", OddKind::Directory}, {"FIFO.PCB", OddKind::Fifo},     {"FIFO.CMP", OddKind::Fifo},
    {"SOCKET.PCB", OddKind::Socket}, {"NULL.CMP", OddKind::Device},
};

}  // namespace

const std::vector<std::string>& SoakFiles::Names()
{
    static const std::vector<std::string> names = {
        "SOAK.PCB", "SOAK.CMP", "LINK.PCB", "HARD.PCB", "DANGLING.CMP",
        "DIR.PCB",  "FIFO.PCB", "FIFO.CMP", "SOCKET.PCB", "NULL.CMP",
    };
    return names;
}

void SoakFiles::Prepare(const fs::path& directory)
{
    odd_.clear();
    directory_ = directory;
    WriteWholeFile(directory / "LINKED.PCB", kLinkedBoard);
    fs::create_symlink("LINKED.PCB", directory / "LINK.PCB");
    fs::create_hard_link(directory / "LINKED.PCB", directory / "HARD.PCB");
    fs::create_directory(directory / "parts");
    // This link's relative target names a file that does not exist yet, inside the parts directory
    // made just before.
    fs::create_symlink("parts/MADE.CMP", directory / "DANGLING.CMP");
    for (const Odd& odd : kOddFiles) odd_.push_back(std::make_unique<OddFile>(odd.kind, directory / odd.name));
}

std::string SoakFiles::Broken() const
{
    if (directory_.empty()) return {};
    for (const char* link : {"LINK.PCB", "DANGLING.CMP"}) {
        if (!fs::is_symlink(directory_ / link)) return std::string(link) + " is no longer a symbolic link";
    }
    struct stat linked{}, hard{};
    // stat follows links, so both names must reach the same inode.
    if (stat((directory_ / "LINKED.PCB").c_str(), &linked) != 0 || stat((directory_ / "HARD.PCB").c_str(), &hard) != 0 ||
        linked.st_ino != hard.st_ino) {
        return "HARD.PCB is no longer a hard link of LINKED.PCB";
    }
    for (std::size_t i = 0; i < odd_.size(); ++i) {
        if (odd_[i]->WasOpened()) return std::string(kOddFiles[i].name) + " was opened";
    }
    return {};
}
