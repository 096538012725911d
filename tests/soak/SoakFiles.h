// The files the soak's user opens, saves and places by name besides the soak's own: a board
// reached through a symbolic link, through a hard link and through a link that ends at
// nothing yet, and files that are no regular files (a directory, FIFOs, a socket, a
// device). The links must stay links, and none of the others may ever be opened.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/OddFiles.h"

class SoakFiles {
public:
    // The names the user types in the file window.
    static const std::vector<std::string>& Names();

    // Puts the files into a new working directory (the old ones go).
    void Prepare(const std::filesystem::path& directory);

    // The first broken rule, or "" when all hold.
    std::string Broken() const;

private:
    std::filesystem::path directory_;
    std::vector<std::unique_ptr<OddFile>> odd_;
};
