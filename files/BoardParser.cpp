#include "files/BoardParser.h"

#include <array>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "files/ReaderTexts.h"
#include "files/Scanner.h"
#include "model/ComplexObject.h"
#include "model/ConicObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"

namespace {

// Entry 0 is the Board, then one member list per component level.
constexpr std::size_t kContainerCapacity = kDeepestNesting + 1;
// One open object per nesting level and one more; the container stack binds first.
constexpr std::size_t kOpenObjectCapacity = 100;
static_assert(kOpenObjectCapacity > kContainerCapacity);
// Characters kept of a text string; the rest of a longer one is read and dropped.
constexpr std::size_t kTextCapacity = 255;

// The state of one reading; ParseBoardInto starts it afresh.
struct Parser {
    // The last token read as a record keyword or as the start of an item.
    int currentToken = END_OF_INPUT;
    // Unexpected tokens met where a record should start.
    int errorCount = 0;
    // Messages printed during this reading, and the first of them.
    int messageCount = 0;
    const char* firstMessage = nullptr;
    // Why the reading ended before "QUIT", if it did.
    std::string stopReason;
    // Set when the reading must end at once (an error, no memory); every reader unwinds.
    bool stopped = false;
    // The objects whose records are being read, innermost on top. They belong to the
    // reader until their record ends and they are added to a list.
    std::array<std::unique_ptr<BoardObject>, kOpenObjectCapacity> openObjects;
    std::size_t openCount = 0;
    // The lists finished objects go to: the Board, then each open component's members.
    std::array<ObjectList*, kContainerCapacity> containers{};
    std::size_t containerCount = 0;
    // The objects added to the lists so far.
    ObjectCounts added;
    std::string text;
};

Parser parser;

// Messages printed after the scanner failed follow from the failure; they are not the
// problem to name.
void Print(const char* message)
{
    if (!parser.firstMessage && LastScannerFailure() == ScannerFailure::None) parser.firstMessage = message;
    ++parser.messageCount;
    std::fputs(message, stdout);
}

void Stop()
{
    parser.currentToken = QUIT;
    parser.stopped = true;
}

// Stops the reading as an error, for the reason given; once the scanner has failed, the
// error only follows from that, and the failure is the reason.
void StopWithError(std::string reason)
{
    ++parser.errorCount;
    const ScannerFailure failure = LastScannerFailure();
    parser.stopReason = failure == ScannerFailure::None ? std::move(reason) : ScannerFailureText(failure);
    Stop();
}

// A value is the number of the next token, whatever that token is: a token that is not a
// number is consumed all the same and the last number read stands for it.
std::int16_t ReadValue()
{
    NextToken();
    return ScannerNumber();
}

template <std::size_t count>
std::array<std::int16_t, count> ReadValues()
{
    std::array<std::int16_t, count> values{};
    for (std::int16_t& value : values) value = ReadValue();
    return values;
}

// The string of a text record: everything up to and including the next double quote is
// skipped, and the string is every character up to the following one, line ends included.
// The end of the input ends the string where it stands.
const std::string& ReadString()
{
    // A 0xFF byte comes back as -1 like the end does; only the end ends the string.
    const auto atEnd = [](int c) { return c == -1 && ScannerAtEnd(); };
    std::string& text = parser.text;
    text.clear();
    int c = NextChar();
    while (c != '"' && !atEnd(c)) c = NextChar();
    if (atEnd(c)) return text;
    while ((c = NextChar()) != '"' && !atEnd(c)) {
        if (text.size() < kTextCapacity) text.push_back(static_cast<char>(c));
    }
    return text;
}

// Makes a new object the open object on top; none, and the reading stopped, when there
// is no memory for it.
template <typename Object, typename... Arguments>
Object* OpenObject(Arguments... arguments)
{
    std::unique_ptr<Object> object(new (std::nothrow) Object(arguments...));
    if (!object) {
        parser.stopReason = "Out of memory.";
        Stop();
        return nullptr;
    }
    Object* opened = object.get();
    parser.openObjects[parser.openCount++] = std::move(object);
    return opened;
}

// The open object on top is finished: it goes to the front of the list on top.
void CloseObject()
{
    std::unique_ptr<BoardObject>& object = parser.openObjects[--parser.openCount];
    auto& counts = parser.containerCount == 1 ? parser.added.onBoard : parser.added.inComponents;
    ++counts[static_cast<int>(object->Kind())];
    parser.containers[parser.containerCount - 1]->Add(std::move(object));
}

// A braced body: "{", then items for as long as `readItem` takes them, then "}". The token
// that ends the items stays the current token. A missing "{" is reported and the items are
// skipped; the current token is then still the record's keyword, so a missing "}" is
// reported too.
template <typename ItemReader>
void ReadBody(ItemReader readItem)
{
    if (NextToken() != '{') {
        Print("Left bracket missing.");
    } else {
        do {
            parser.currentToken = NextToken();
        } while (readItem(parser.currentToken) && !parser.stopped);
    }
    if (!parser.stopped && parser.currentToken != '}') Print("Right Bracket missing.");
}

bool ReadLayerItem(BoardObject& object, int token)
{
    if (token != LEVEL) return false;
    object.SetLayer(ReadValue());
    return true;
}

// Vectors and traces: "position" x1 y1 x2 y2.
bool ReadEndsItem(BoardObject& object, int token)
{
    if (token != POSITION) return ReadLayerItem(object, token);
    const auto ends = ReadValues<4>();
    object.SetEnds(ends[0], ends[1], ends[2], ends[3]);
    return true;
}

void ReadVectorBody(VectorObject& vector)
{
    ReadBody([&](int token) { return ReadEndsItem(vector, token); });
}

void ReadTraceBody(TraceObject& trace)
{
    ReadBody([&](int token) {
        if (token != WIDTH) return ReadEndsItem(trace, token);
        trace.SetWidth(ReadValue());
        return true;
    });
}

// "position" x y outer second inner.
void ReadPinBody(PinObject& pin)
{
    ReadBody([&](int token) {
        if (token != POSITION) return ReadLayerItem(pin, token);
        const auto values = ReadValues<5>();
        pin.SetPin(values[0], values[1], values[2], values[3], values[4]);
        return true;
    });
}

// "position" x y size direction, then the quoted string, on any lines.
void ReadTextBody(TextObject& text)
{
    ReadBody([&](int token) {
        if (token != POSITION) return ReadLayerItem(text, token);
        const auto values = ReadValues<4>();
        text.SetPosition(values[0], values[1]);
        text.SetText(ReadString(), values[2], values[3]);
        return true;
    });
}

// "position" x y radius.
void ReadConicBody(ConicObject& conic)
{
    ReadBody([&](int token) {
        if (token != POSITION) return ReadLayerItem(conic, token);
        const auto values = ReadValues<3>();
        conic.SetCircle(values[0], values[1], values[2]);
        return true;
    });
}

// "position" x y sets the reference point only; every record inside becomes a member.
void ReadComponentBody(ComplexObject& component)
{
    ReadBody([&](int token) {
        switch (token) {
        case POSITION: {
            const auto values = ReadValues<2>();
            component.SetPosition(values[0], values[1]);
            return true;
        }
        case COMPLEX:
        case CONIC:
        case PIN:
        case TEXT:
        case TRACE:
        case VECTOR: ParseRecord(token); return true;
        default: return ReadLayerItem(component, token);
        }
    });
}

template <typename Object, typename BodyReader>
void ReadRecord(BodyReader readBody, Object* object)
{
    if (!object) return;
    readBody(*object);
    CloseObject();
}

// A component is added to its parent only after its closing brace, with all its members.
// One nested deeper than the container stack holds ends the reading as an error.
void ReadComponentRecord()
{
    if (parser.containerCount == kContainerCapacity) {
        StopWithError(NestedTooDeep(kDeepestNesting));
        return;
    }
    ComplexObject* component = OpenObject<ComplexObject>(0, 0);
    if (!component) return;
    parser.containers[parser.containerCount++] = component->Members();
    ReadComponentBody(*component);
    --parser.containerCount;
    CloseObject();
}

void StartReading(ObjectList& board)
{
    for (std::size_t i = 0; i < parser.openCount; ++i) parser.openObjects[i].reset();
    parser.openCount = 0;
    parser.containers[0] = &board;
    parser.containerCount = 1;
    parser.added = {};
    parser.errorCount = 0;
    parser.messageCount = 0;
    parser.firstMessage = nullptr;
    parser.stopReason.clear();
    parser.stopped = false;
    parser.currentToken = END_OF_INPUT;
    parser.text.reserve(kTextCapacity);
}

}  // namespace

int ParserMessageCount()
{
    return parser.messageCount;
}

const ObjectCounts& ObjectsRead()
{
    return parser.added;
}

std::string ReadingProblem()
{
    std::string problem = parser.firstMessage ? parser.firstMessage : "";
    if (!problem.empty() && !parser.stopReason.empty()) problem += " ";
    return problem + parser.stopReason;
}

int ParseBoard()
{
    return Board ? ParseBoardInto(*Board) : 0;
}

int ParseBoardInto(ObjectList& list)
{
    StartReading(list);
    do {
        parser.currentToken = NextToken();
        ParseRecord(parser.currentToken);
    } while (parser.currentToken != QUIT);
    return parser.errorCount;
}

int ReadBoard(ScannerInput& input, ObjectList& list)
{
    SetScannerInput(&input);
    RestartScanner();
    const int errors = ParseBoardInto(list);
    SetScannerInput(nullptr);
    return errors;
}

// Every new object starts on the current layer until a "LEVEL" item sets it.
void ParseRecord(int token)
{
    switch (token) {
    case VECTOR: {
        auto* vector = OpenObject<VectorObject>(0, 0, 0, 0);
        if (!vector) Print("out of memory");
        ReadRecord(ReadVectorBody, vector);
        break;
    }
    case TRACE: ReadRecord(ReadTraceBody, OpenObject<TraceObject>(0, 0, 0, 0)); break;
    case PIN: ReadRecord(ReadPinBody, OpenObject<PinObject>(0, 0, 0, 0, 0)); break;
    case TEXT: ReadRecord(ReadTextBody, OpenObject<TextObject>(0, 0, std::nullopt, 50)); break;
    case CONIC: ReadRecord(ReadConicBody, OpenObject<ConicObject>(0, 0, 0)); break;
    case COMPLEX: ReadComponentRecord(); break;
    case QUIT: break;
    default: StopWithError(RecordCannotStartWith(token)); break;
    }
}
