// The scanner's inputs hand over the bytes as they are, in blocks, and fail as the
// descriptor does; a board file read from disk scans as its text does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "files/Scanner.h"
#include "files/ScannerInputs.h"

namespace {

using namespace std::string_literals;

TEST(MemoryInput, KeepsToItsBlockLimit) {
    MemoryInput input("abcdefg", 3);
    char buffer[8];
    EXPECT_EQ(input.Read(buffer, 8), 3);
    EXPECT_EQ(input.Read(buffer, 2), 2);
    EXPECT_EQ(input.Read(buffer, 8), 2);
    EXPECT_EQ(input.Read(buffer, 8), 0);
}

TEST(FileInput, GivesTheBytesAsTheyAre) {
    const std::string raw = "pin {\r\n}\x1a\0\xff"s;
    const std::string path = testing::TempDir() + "scanner-input.pcb";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(raw.data(), 1, raw.size(), file);
    std::fclose(file);
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    FileInput input(descriptor);
    std::string read;
    char buffer[4];
    for (int count; (count = input.Read(buffer, sizeof buffer)) > 0;) read.append(buffer, count);
    EXPECT_EQ(read, raw);
    ::close(descriptor);
}

TEST(FileInput, ReportsAReadError) {
    const int directory = ::open(testing::TempDir().c_str(), O_RDONLY);
    ASSERT_GE(directory, 0);
    FileInput input(directory);
    char buffer[16];
    EXPECT_LT(input.Read(buffer, 16), 0);
    ::close(directory);
}

// A board file as written to disk (CR LF line ends, a Ctrl-Z and junk after the end) scans
// as its text does.
TEST(FileInput, FeedsTheScannerATextModeBoardFile) {
    const std::string path = VELDRIN_TEST_FIXTURES "/scanner/text-mode.pcb";
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0) << path;
    FileInput input(descriptor);
    SetScannerInput(&input);
    RestartScanner();
    std::string tokens;
    for (int token = NextToken(); token != END_OF_INPUT; token = NextToken()) {
        if (token == '"') {
            tokens += " \"";
            for (int c = NextChar(); c != '"' && c != -1; c = NextChar()) tokens += static_cast<char>(c);
            tokens += '"';
        } else {
            tokens += " " + std::to_string(token == NUMBER ? ScannerNumber() : token);
        }
    }
    ::close(descriptor);
    SetScannerInput(nullptr);
    EXPECT_EQ(tokens, " 266 123 260 2 264 800 600 100 0 \"U1\nU2\" 125 268");
}

}  // namespace
