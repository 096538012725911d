// Fuzzes the scanner and the parser together: the input is read as a board file into a
// fresh board, which is then destroyed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/BoardParser.h"
#include "files/ScannerInputs.h"
#include "model/ObjectList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryInput input(std::string_view(reinterpret_cast<const char*>(data), size));
    ObjectList board;
    ReadBoard(input, board);
    return 0;
}
