#include "tools/export/ZipArchive.h"

#include <zip.h>

#include <memory>

namespace {

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourceHandle = std::unique_ptr<zip_source_t, SourceFree>;

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveDiscard>;

// Adds the entries and closes the archive, which writes it into its source; false, with
// `error`, when anything fails (the archive is then discarded).
bool AddAndClose(ArchiveHandle archive, const std::vector<ZipEntry>& entries, std::string& error)
{
    for (const ZipEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        if (!source || zip_file_add(archive.get(), std::string(entry.name).c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            error = std::string(entry.name) + ": " + zip_strerror(archive.get());
            zip_source_free(source);
            return false;
        }
    }
    if (zip_close(archive.get()) < 0) {
        error = zip_strerror(archive.get());
        return false;
    }
    archive.release();  // closed: nothing left to discard
    return true;
}

// Everything the source holds.
std::optional<std::string> ReadWhole(zip_source_t* source, std::string& error)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0) {
        error = zip_error_strerror(zip_source_error(source));
        return std::nullopt;
    }
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        error = "the archive could not be read back from memory";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ZipArchiveBytes(const std::vector<ZipEntry>& entries, std::string& error)
{
    zip_error_t failure;
    zip_error_init(&failure);
    const SourceHandle buffer(zip_source_buffer_create(nullptr, 0, 0, &failure));
    ArchiveHandle archive(buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &failure) : nullptr);
    if (!archive) {
        error = zip_error_strerror(&failure);
        zip_error_fini(&failure);
        return std::nullopt;
    }
    zip_error_fini(&failure);
    // The archive takes the buffer over and frees it when it ends; kept, the buffer outlives
    // it and holds the archive's bytes.
    zip_source_keep(buffer.get());
    if (!AddAndClose(std::move(archive), entries, error)) return std::nullopt;
    if (zip_source_is_deleted(buffer.get())) {  // what the library makes of an archive without entries
        error = "nothing to put in the archive";
        return std::nullopt;
    }
    return ReadWhole(buffer.get(), error);
}
