// A zip archive made whole in memory with libzip, so that it reaches the disk in one safe
// write (files/SafeFile.h) or not at all: never half an archive.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZipEntry {
    std::string_view name;   // the path inside the archive
    std::string_view bytes;
};

// The archive's bytes, every entry compressed, in the order given; none, with `error` saying
// why, when there are no entries or the library fails (two entries of one name among them).
std::optional<std::string> ZipArchiveBytes(const std::vector<ZipEntry>& entries, std::string& error);
