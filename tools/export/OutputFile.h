// Writing an output file whole or not at all: the text goes to a temporary file beside the
// target, which replaces the target only when every byte and the close succeeded.
#pragma once

#include <string>

// 0, or the errno of what failed; after a failure the target is as it was.
int WriteOutputFile(const std::string& path, const std::string& text);
