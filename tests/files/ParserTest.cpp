// The board file reader: the example board, a table of malformed and unusual inputs with
// the messages they print, and the mended limits (long and cut-off strings, nesting
// deeper than the reader's stack, conic records with a body of their own).
#include <gtest/gtest.h>

#include <cctype>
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

// Reads the whole fixture as raw bytes; a file that cannot be opened yields an empty string.
std::string Fixture(const char* name)
{
    std::ifstream file(std::string(VELDRIN_TEST_FIXTURES "/boards/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What a reading gives: the error count, what it printed, and the list written back with
// plain line ends (without the end line).
struct Reading {
    // ReadBoard's return value.
    int errors;
    // Everything ReadBoard wrote to standard output during the reading.
    std::string printed;
    // The list as WriteAll writes it, with CR bytes removed.
    std::string board;
};

// Dropping every CR lets the expected records be written with "\n" alone.
std::string Records(const ObjectList& list)
{
    MemorySink sink;
    list.WriteAll(sink);
    std::string plain;
    for (char c : sink.Text()) {
        if (c != '\r') plain.push_back(c);
    }
    return plain;
}

// The list is not cleared first, so a reading adds to whatever the list already holds. Output is
// captured only around ReadBoard; the records are written after the capture has ended.
Reading ReadInto(ObjectList& list, std::string_view bytes)
{
    MemoryInput input(bytes);
    testing::internal::CaptureStdout();
    const int errors = ReadBoard(input, list);
    return {errors, testing::internal::GetCapturedStdout(), Records(list)};
}

// Reads into a fresh list.
Reading Read(std::string_view bytes)
{
    ObjectList list;
    return ReadInto(list, bytes);
}

// Resets the shared CurrentLayer and settings for every test. Records without a LEVEL take layer
// 3, and defaults such as trace width 12 and text size 50 come from the fresh Settings.
class Parser : public ::testing::Test {
protected:
    Parser()
    {
        CurrentLayer = 3;
        settings = Settings{};
    }
};

TEST_F(Parser, ExampleBoardComesBackInReverseOrderAtEveryLevel)
{
    const Reading reading = Read(Fixture("example.pcb"));
    EXPECT_EQ(reading.errors, 0);
    EXPECT_EQ(reading.printed, "");
    EXPECT_EQ(reading.board,
              "pin {\n LEVEL 1\nposition 500 500 60 60 30\n}\n"
              "trace {\n LEVEL 1\nposition 500 500 900 500\nwidth 12\n}\n"
              "complex {\n LEVEL 0\nposition 0 0\n"
              "pin {\n LEVEL 1\nposition 100 0 60 60 30\n}\n"
              "vector {\n LEVEL 6\nposition -100 -100 100 -100\n}\n"
              "}\n"
              "text {\n LEVEL 2\nposition 800 600\n100 0 \"U1\"\n}\n");
}

// Two readings into one list give two pins. Each has no items of its own, so it takes layer 3 and
// zeros.
TEST_F(Parser, ReadingAddsToWhatIsThere)
{
    ObjectList list;
    ReadInto(list, "pin { } QUIT");
    const Reading second = ReadInto(list, "pin { } QUIT");
    EXPECT_EQ(second.board, "pin {\n LEVEL 3\nposition 0 0 0 0 0\n}\n"
                            "pin {\n LEVEL 3\nposition 0 0 0 0 0\n}\n");
}

struct Case {
    const char* what;
    std::string_view input;
    int errors;
    const char* printed;
    const char* board;
};

// The error count and the printed messages are separate: "pin } QUIT" prints two messages yet
// counts 0 errors. Numbers keep their low 16 bits as signed values: 70000-65536 gives 4464, -70000
// gives -4464, 65535 gives -1, and 32768 gives -32768.
const Case kCases[] = {
    {"only the end line", "QUIT", 0, "", ""},
    {"an empty file", "", 1, "", ""},
    {"no end line: complete records stay", "pin { LEVEL 1 position 1 2 3 4 5 }", 1, "",
     "pin {\n LEVEL 1\nposition 1 2 3 4 5\n}\n"},
    {"items in another order and repeated: the last wins",
     "vector { position 1 2 3 4 LEVEL 5 position 6 7 8 9 LEVEL 2 } QUIT", 0, "",
     "vector {\n LEVEL 2\nposition 6 7 8 9\n}\n"},
    {"too few numbers: the brace and the end line are taken as values",
     "vector { LEVEL 1 position 1 2 } QUIT", 1, "Right Bracket missing.",
     "vector {\n LEVEL 1\nposition 1 2 2 2\n}\n"},
    {"a width item ends a vector's body; its value is unexpected", "vector { LEVEL 1 width 7 } QUIT", 1,
     "Right Bracket missing.", "vector {\n LEVEL 1\nposition 0 0 0 0\n}\n"},
    {"a missing closing brace swallows the next keyword", "pin { LEVEL 1 vector { } QUIT", 1,
     "Right Bracket missing.", "pin {\n LEVEL 1\nposition 0 0 0 0 0\n}\n"},
    {"a missing opening brace: both messages, the object as constructed", "pin } QUIT", 0,
     "Left bracket missing.Right Bracket missing.", "pin {\n LEVEL 3\nposition 0 0 0 0 0\n}\n"},
    {"a missing opening brace drops the token in its place", "trace LEVEL 1 } QUIT", 1,
     "Left bracket missing.Right Bracket missing.", "trace {\n LEVEL 3\nposition 0 0 0 0\nwidth 12\n}\n"},
    {"nested components, each added after its closing brace",
     "complex { LEVEL 0 position 5 5 complex { position 1 1 pin { position 1 1 2 2 3 } } "
     "vector { position 0 0 1 1 } } QUIT",
     0, "",
     "complex {\n LEVEL 0\nposition 5 5\n"
     "vector {\n LEVEL 3\nposition 0 0 1 1\n}\n"
     "complex {\n LEVEL 3\nposition 1 1\npin {\n LEVEL 3\nposition 1 1 2 2 3\n}\n}\n}\n"},
    {"keywords in any case", "Vector { level 1 POSITION 1 2 3 4 } quit", 0, "",
     "vector {\n LEVEL 1\nposition 1 2 3 4\n}\n"},
    {"numbers keep their low 16 bits", "pin { position 70000 -70000 65535 32768 0 } QUIT", 0, "",
     "pin {\n LEVEL 3\nposition 4464 -4464 -1 -32768 0\n}\n"},
    {"a text on one line, blanks and braces in its string",
     "text { LEVEL 2 position 1 2 100 1 \"a {b} c\" } QUIT", 0, "",
     "text {\n LEVEL 2\nposition 1 2\n100 1 \"a {b} c\"\n}\n"},
    {"a text without a position item has no string", "text { LEVEL 1 } QUIT", 0, "",
     "text {\n LEVEL 1\nposition 0 0\n50 0 \"\"\n}\n"},
    {"a stray closing brace", "} pin { } QUIT", 1, "", ""},
    {"a NUL byte where a record should start", std::string_view("\0 pin { } QUIT", 14), 1, "", ""},
    {"a high byte where a record should start", "\x80 pin { } QUIT", 1, "", ""},
    {"a high byte inside a body ends it", "pin { \xE9 } QUIT", 1, "Right Bracket missing.",
     "pin {\n LEVEL 3\nposition 0 0 0 0 0\n}\n"},
    {"a conic reads a body of its own and makes no pin", "conic { LEVEL 4 position 1 2 3 } QUIT", 0, "", ""},
    {"a conic without a body", "conic pin { } QUIT", 1, "Left bracket missing.Right Bracket missing.", ""},
};

// Lets gtest name a failing row by its description instead of dumping the struct's bytes.
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.what;
}

// Deriving from Parser resets the shared layer and settings for each row.
class ParserCases : public Parser, public ::testing::WithParamInterface<Case> {};

TEST_P(ParserCases, ReadsAsExpected)
{
    const Case& row = GetParam();
    const Reading reading = Read(row.input);
    EXPECT_EQ(reading.errors, row.errors);
    EXPECT_EQ(reading.printed, row.printed);
    EXPECT_EQ(reading.board, row.board);
}

// Each case is named after the first words of its description.
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    // Keeps the letters and digits of the description up to the first colon or 40 characters,
    // turning blanks into underscores and dropping everything else. The row index is appended so
    // names stay distinct. For example, "no end line: complete records stay" at index 2 becomes
    // no_end_line_2.
    std::string name;
    for (const char* c = info.param.what; *c && *c != ':' && name.size() < 40; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name.push_back(*c);
        else if (*c == ' ') name.push_back('_');
    }
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ParserCases, ::testing::ValuesIn(kCases), CaseName);

// New objects take layer 6 from CurrentLayer, width 40 and text direction 3 from settings, and the
// default text size 50. They come back in reverse order, so the trace is written first.
TEST_F(Parser, NewObjectsTakeTheCurrentLayerAndTextDirection)
{
    CurrentLayer = 6;
    settings.textDirection = 3;
    settings.traceWidth = 40;
    EXPECT_EQ(Read("text { } trace { } QUIT").board,
              "trace {\n LEVEL 6\nposition 0 0 0 0\nwidth 40\n}\n"
              "text {\n LEVEL 6\nposition 0 0\n50 3 \"\"\n}\n");
}

// --- Mended limits ------------------------------------------------------------------------------

TEST_F(Parser, LongStringKeeps255CharactersAndReadsOn)
{
    const Reading reading = Read(Fixture("long-string.pcb"));
    std::string kept;
    // The expected 255 characters run A to Z and then start over, since i % 26 is 0 again at i 26.
    for (int i = 0; i < 255; ++i) kept.push_back(static_cast<char>('A' + i % 26));
    EXPECT_EQ(reading.errors, 0);
    EXPECT_EQ(reading.board, "pin {\n LEVEL 1\nposition 5 5 60 60 30\n}\n"
                             "text {\n LEVEL 2\nposition 10 20\n100 0 \"" + kept + "\"\n}\n");
}

// With no closing quote, the text keeps "cut off" and the reading counts one error.
TEST_F(Parser, StringCutOffByTheEndKeepsWhatWasRead)
{
    const Reading reading = Read(Fixture("unterminated-string.pcb"));
    EXPECT_EQ(reading.errors, 1);
    EXPECT_EQ(reading.printed, "Right Bracket missing.");
    EXPECT_EQ(reading.board, "text {\n LEVEL 2\nposition 10 20\n100 0 \"cut off\"\n}\n"
                             "pin {\n LEVEL 1\nposition 5 5 60 60 30\n}\n");
}

TEST_F(Parser, StringHoldingTheByte0xFFIsReadWhole)
{
    // The literal is split because "\xFFb" would read the b as a third hex digit. As a signed char
    // the byte is -1, yet it must stay in the string.
    const Reading reading = Read("text { LEVEL 2 position 1 2 100 0 \"a\xFF" "b\" } QUIT");
    EXPECT_EQ(reading.errors, 0);
    EXPECT_EQ(reading.board, "text {\n LEVEL 2\nposition 1 2\n100 0 \"a\xFF" "b\"\n}\n");
}

TEST_F(Parser, StringEndingBeforeItsOpeningQuoteIsEmpty)
{
    // The input ends before any quote and has no end line: one error, and the text keeps an empty
    // string.
    const Reading reading = Read("text { LEVEL 2 position 1 2 100 0");
    EXPECT_EQ(reading.errors, 1);
    EXPECT_EQ(reading.board, "text {\n LEVEL 2\nposition 1 2\n100 0 \"\"\n}\n");
}

// Components nest 24 deep at most: the 25th level ends the reading as an error, and what
// was read so far stays, each open component with the members read before the stop.
TEST_F(Parser, NestingBeyondTheStackEndsTheReading)
{
    // The positions in the nested fixtures count levels from 0, so the 24th level is at "23 0". In
    // the 25-deep file the pin lies beyond the limit and never arrives; the 24th component is
    // written empty.
    const Reading fits = Read(Fixture("nested-24.pcb"));
    EXPECT_EQ(fits.errors, 0);
    EXPECT_NE(fits.board.find("pin {"), std::string::npos);

    const Reading deep = Read(Fixture("nested-25.pcb"));
    EXPECT_EQ(deep.errors, 1);
    EXPECT_EQ(deep.printed, "");
    EXPECT_EQ(deep.board.find("pin {"), std::string::npos);
    EXPECT_NE(deep.board.find("position 23 0\n}\n"), std::string::npos);  // the 24th, empty
    EXPECT_EQ(deep.board.find("position 24 0"), std::string::npos);
}

TEST_F(Parser, ConicRecordIsReadButNeverWritten)
{
    ObjectList list;
    const Reading reading = ReadInto(list, Fixture("conic.pcb"));
    EXPECT_EQ(reading.errors, 0);
    EXPECT_EQ(reading.board, "pin {\n LEVEL 1\nposition 5 5 60 60 30\n}\n");
    ASSERT_NE(list.Front(), nullptr);
    // The list's second object is the conic. It keeps its layer and bounds, although WriteAll
    // leaves it out, so only the pin shows in the records.
    const BoardObject& conic = *std::next(list.begin());
    EXPECT_EQ(conic.Layer(), 4);
    EXPECT_EQ(conic.Bounds().left, 50);
    EXPECT_EQ(conic.Bounds().top, 250);
}

}  // namespace
