// The board file writer: exact lines, CR LF line ends, lines of any length, and the
// memory and file sinks.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "settings/Settings.h"
#include "model/BoardWriter.h"
#include "model/ComplexObject.h"
#include "model/ConicObject.h"
#include "model/Layers.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"

namespace {

std::string FileBytes(const std::string& path)
{
    // Binary mode keeps the CR LF line ends exactly as they were written.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Written(const ObjectList& list)
{
    MemorySink sink;
    WriteBoard(sink, list);
    // Copies the sink's text out before the sink is destroyed at the end of this function.
    return std::string(sink.Text());
}

// Sets the layer and hands back the same object, so placing it on a layer fits inside an Add or
// AddMember call.
template <typename Object>
std::unique_ptr<Object> OnLayer(std::int16_t layer, std::unique_ptr<Object> object)
{
    object->SetLayer(layer);
    return object;
}

// The example board of the format's description, built oldest first.
void BuildExampleBoard(ObjectList& board)
{
    board.Add(OnLayer(1, std::make_unique<PinObject>(500, 500, 60, 60, 30)));
    auto trace = OnLayer(1, std::make_unique<TraceObject>(500, 500, 900, 500));
    trace->SetWidth(12);
    board.Add(std::move(trace));
    auto component = OnLayer(0, std::make_unique<ComplexObject>(0, 0));
    component->AddMember(OnLayer(1, std::make_unique<PinObject>(100, 0, 60, 60, 30)));
    component->AddMember(OnLayer(6, std::make_unique<VectorObject>(-100, -100, 100, -100)));
    board.Add(std::move(component));
    auto text = OnLayer(2, std::make_unique<TextObject>(800, 600, "U1", 100));
    text->SetText(std::nullopt, 100, 0);
    board.Add(std::move(text));
}

TEST(Writer, WritesTheExampleBoardExactly)
{
    ObjectList board;
    BuildExampleBoard(board);
    EXPECT_EQ(Written(board), FileBytes(VELDRIN_TEST_FIXTURES "/boards/example.pcb"));
}

TEST(Writer, EmptyBoardIsTheEndLineAlone)
{
    ObjectList board;
    EXPECT_EQ(Written(board), "QUIT\r\n");
}

TEST(Writer, RecordsOfEveryKind)
{
    // None of these objects is given a layer, and each is written with LEVEL 3, the value set
    // here. settings are reset so earlier tests cannot change the output.
    CurrentLayer = 3;
    settings = Settings{};
    ObjectList board;
    board.Add(std::make_unique<ConicObject>(1, 2, 3));  // writes nothing
    board.Add(std::make_unique<ComplexObject>(-5, -6)); // no members
    board.Add(std::make_unique<TextObject>(0, 0, std::nullopt, 50));
    board.Add(std::make_unique<TextObject>(-1, -2, "two\nlines", 20));
    board.Add(std::make_unique<PinObject>(-32768, 32767, 0, -1, 250));
    // The records come out in the reverse of their Add order: the pin, added last, is written
    // first. The conic writes no record, a text with no string writes "", and a newline inside a
    // string becomes CR LF.
    EXPECT_EQ(Written(board),
              "pin {\r\n LEVEL 3\r\nposition -32768 32767 0 -1 250\r\n}\r\n"
              "text {\r\n LEVEL 3\r\nposition -1 -2\r\n20 0 \"two\r\nlines\"\r\n}\r\n"
              "text {\r\n LEVEL 3\r\nposition 0 0\r\n50 0 \"\"\r\n}\r\n"
              "complex {\r\n LEVEL 3\r\nposition -5 -6\r\n}\r\n"
              "QUIT\r\n");
}

TEST(Writer, LongStringIsWrittenWhole)
{
    const std::string long300(300, 'x');
    TextObject text(0, 0, long300, 100);
    MemorySink sink;
    text.Write(sink);
    // The whole 300-character string must appear on one line, with its quotes and its CR LF.
    EXPECT_NE(sink.Text().find("100 0 \"" + long300 + "\"\r\n"), std::string_view::npos);
}

TEST(Writer, FormatsNumbersStringsAndPercentSigns)
{
    struct Row {
        const char* format;
        std::vector<FormatValue> values;
        const char* expected;
    };
    const Row rows[] = {
        {"position %d %d\n", {-32768, 32767}, "position -32768 32767\r\n"},
        {"%d%%\n", {0}, "0%\r\n"},
        {"\"%s\"", {"a\nb"}, "\"a\r\nb\""},
        {"%d %d", {7}, "7 "},    // a missing value writes nothing
        {"100%", {}, "100%"},    // a lone percent sign at the end stays
        {"\n\n", {}, "\r\n\r\n"},
    };
    for (const Row& row : rows) {
        MemorySink sink;
        // Each row runs through WriteFormattedValues with the value count taken from the vector.
        // Every \n in the format, or in a %s value, becomes CR LF.
        WriteFormattedValues(sink, BoardFormat::AtRunTime(row.format), row.values.data(), row.values.size());
        EXPECT_EQ(sink.Text(), row.expected) << row.format;
    }
}

// The file sink writes the same bytes as the memory sink, over many blocks.
TEST(Writer, FileSinkWritesWhatMemoryHolds)
{
    ObjectList board;
    // 5000 vector records make output large enough to pass through the file sink in many blocks.
    for (int i = 0; i < 5000; ++i) board.Add(std::make_unique<VectorObject>(i, -i, 2 * i, 3));
    char path[] = "/tmp/veldrin-writer-XXXXXX";
    // mkstemp replaces the XXXXXX with a unique name, creates the file and returns its descriptor.
    const int descriptor = mkstemp(path);
    ASSERT_GE(descriptor, 0);
    {
        FileSink sink(descriptor);
        WriteBoard(sink, board);
        EXPECT_TRUE(sink.Flush());
    }
    close(descriptor);
    EXPECT_EQ(FileBytes(path), Written(board));
    unlink(path);
}

TEST(Writer, FileSinkReportsAFailedWrite)
{
    // Descriptor -1 is not valid, so writing fails: Flush returns false and Error holds EBADF.
    FileSink sink(-1);
    WriteFormatted(sink, "QUIT\n");
    EXPECT_FALSE(sink.Flush());
    EXPECT_EQ(sink.Error(), EBADF);
}

}  // namespace
