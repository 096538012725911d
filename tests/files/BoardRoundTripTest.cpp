// Round trips: each reading reverses the order of every list, so writing, reading twice
// and writing again must give back the same bytes, for our own fixtures and for the real
// boards shared beside the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "settings/Settings.h"
#include "files/BoardParser.h"
#include "model/BoardWriter.h"
#include "files/ScannerInputs.h"
#include "model/Layers.h"
#include "model/ObjectList.h"

namespace {

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads `bytes` into a new list and writes that list as a whole board file.
std::string ReadAndWrite(std::string_view bytes, int& errors)
{
    ObjectList list;
    MemoryInput input(bytes);
    testing::internal::CaptureStdout();
    errors = ReadBoard(input, list);
    testing::internal::GetCapturedStdout();
    MemorySink sink;
    WriteBoard(sink, list);
    return std::string(sink.Text());
}

// A file in the writer's own form reads and writes back to itself after two readings; one
// reading alone gives the same records in reverse order, so the same length.
void ExpectRoundTrip(const std::filesystem::path& path)
{
    const std::string original = FileBytes(path);
    int errors = 0;
    const std::string reversed = ReadAndWrite(original, errors);
    EXPECT_EQ(errors, 0) << path;
    EXPECT_EQ(reversed.size(), original.size()) << path;
    const std::string restored = ReadAndWrite(reversed, errors);
    EXPECT_EQ(errors, 0) << path;
    EXPECT_TRUE(restored == original) << path << ": the second round trip differs";
}

TEST(BoardRoundTrip, OwnExampleBoard)
{
    CurrentLayer = 3;
    settings = Settings{};
    ExpectRoundTrip(VELDRIN_TEST_FIXTURES "/boards/example.pcb");
    // One reading and writing, against the records reversed by hand.
    int errors = 0;
    EXPECT_EQ(ReadAndWrite(FileBytes(VELDRIN_TEST_FIXTURES "/boards/example.pcb"), errors),
              FileBytes(VELDRIN_TEST_FIXTURES "/boards/example-saved.pcb"));
    EXPECT_EQ(errors, 0);
}

TEST(BoardRoundTrip, SharedBoards)
{
    const std::filesystem::path directory = VELDRIN_SHARED_BOARDS;
    std::error_code error;
    int boards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.path().extension() != ".pcb") continue;
        ++boards;
        ExpectRoundTrip(entry.path());
    }
    if (boards == 0) GTEST_SKIP() << "no shared boards in " << directory;
}

}  // namespace
