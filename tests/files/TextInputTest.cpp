// The text-mode inputs: CR bytes dropped, a Ctrl-Z byte ends the input, reads fail as the
// descriptor does. The file input and the memory input read alike.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "files/Scanner.h"
#include "files/TextInput.h"

namespace {

using namespace std::string_literals;

// Everything `input` gives, read in blocks of `blockSize`.
std::string ReadAll(ScannerInput& input, int blockSize) {
    std::string text;
    char buffer[512];
    // The loop stops at the first count that is not positive, so both the end (0) and a failure
    // (negative) end it. blockSize must not exceed the 512-byte buffer.
    for (int count; (count = input.Read(buffer, blockSize)) > 0;) text.append(buffer, count);
    return text;
}

// Each row holds a description for failure messages, the bytes as stored, and the text a text-mode
// read must give from them.
struct TextModeCase {
    const char* what;
    std::string raw;
    std::string text;
};

// Every row is read by both inputs in blocks of 512, 1 and 5. The 700 CR bytes fill more than one
// 512-byte block, so a read left empty after its CR bytes are dropped must not be taken as the
// end.
const TextModeCase kTextModeCases[] = {
    {"line ends lose their CR", "pin {\r\n}\r\n", "pin {\n}\n"},
    {"a lone CR is dropped too", "a\rb\r", "ab"},
    {"Ctrl-Z ends the input", "QUIT\r\n\x1avector {", "QUIT\n"},
    {"Ctrl-Z first gives nothing", "\x1apin", ""},
    {"a block of nothing but CR is not the end", std::string(700, '\r') + "pin", "pin"},
    {"NUL and high bytes pass", "a\0\x80\xff"s, "a\0\x80\xff"s},
};

// The parameter picks the input: true reads a temporary file through FileInput, false reads the
// string through MemoryInput.
class TextModeInputs : public testing::TestWithParam<bool> {
protected:
    // A file input over a temporary file holding `raw`, or a memory input.
    std::unique_ptr<ScannerInput> InputOf(const std::string& raw) {
        if (!GetParam()) return std::make_unique<MemoryInput>(raw);
        const std::string path = testing::TempDir() + "text-input.pcb";
        // The temporary ofstream is destroyed at the end of this statement, which flushes and
        // closes the file before it is opened for reading.
        std::ofstream(path, std::ios::binary) << raw;
        // Every call writes the same path, so the descriptor of the previous call is closed first.
        // TearDown closes the last one.
        Close();
        descriptor_ = ::open(path.c_str(), O_RDONLY);
        EXPECT_GE(descriptor_, 0) << path;
        return std::make_unique<FileInput>(descriptor_);
    }
    void Close() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }
    void TearDown() override { Close(); }

private:
    int descriptor_ = -1;
};

TEST_P(TextModeInputs, ReadAsATextModeFileForEveryBlockSize) {
    for (const TextModeCase& row : kTextModeCases) {
        for (int blockSize : {512, 1, 5}) {
            std::unique_ptr<ScannerInput> input = InputOf(row.raw);
            EXPECT_EQ(ReadAll(*input, blockSize), row.text) << row.what << ", blocks of " << blockSize;
            char rest[8];
            // After the loop has already seen 0, one more read must still give 0.
            EXPECT_EQ(input->Read(rest, sizeof rest), 0) << row.what << ": the end repeats";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, TextModeInputs, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "File" : "Memory"; });

// With a limit of 3, asking for 8 gives "abc", asking for 2 gives "de", and asking for 8 gives the
// last two, "fg", then 0.
TEST(MemoryInput, KeepsToItsBlockLimit) {
    MemoryInput input("abcdefg", 3);
    char buffer[8];
    EXPECT_EQ(input.Read(buffer, 8), 3);
    EXPECT_EQ(input.Read(buffer, 2), 2);
    EXPECT_EQ(input.Read(buffer, 8), 2);
    EXPECT_EQ(input.Read(buffer, 8), 0);
}

// read() on a descriptor opened on a directory fails, and FileInput must pass that on as a
// negative count.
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
        // After a quote token, the string is taken raw with NextChar up to the closing quote, as
        // the parser reads it, so its content is never split into tokens.
        if (token == '"') {
            tokens += " \"";
            for (int c = NextChar(); c != '"' && c != -1; c = NextChar()) tokens += static_cast<char>(c);
            tokens += '"';
        } else {
            // Each other token is written as its numeric code and each number as its value, so the
            // expected line compares one flat string.
            tokens += " " + std::to_string(token == NUMBER ? ScannerNumber() : token);
        }
    }
    ::close(descriptor);
    // Clears the scanner's pointer to `input`, which is destroyed when the test ends.
    SetScannerInput(nullptr);
    // The line end inside the string comes back as a lone LF because the input drops CR bytes.
    EXPECT_EQ(tokens, " 266 123 260 2 264 800 600 100 0 \"U1\nU2\" 125 268");
}

}  // namespace
