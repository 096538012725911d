// Writing a file whole or not at all. The content goes to a temporary file beside the
// target, which replaces the target only after every write, the flush to the device and the
// close have succeeded; after any failure the temporary file is taken away and the target
// is as it was. A replaced file keeps its permissions; a new one gets the usual ones.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// How writing a file ended: error is 0, or the errno of what failed, and `created` tells
// whether the file could be made at all (a failure after that is a write error).
struct WriteResult {
    int error = 0;
    bool created = false;
};

// Writes what `writeContent` writes into the open descriptor it is given; it returns 0, or
// the errno of what failed.
WriteResult WriteFileSafely(const std::string& path, const std::function<int(int descriptor)>& writeContent);

// Writes `bytes` as the whole file.
WriteResult WriteBytesSafely(const std::string& path, std::string_view bytes);
