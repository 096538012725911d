/*
 * Builds boards that come out the same on every run from a fixed-seed number sequence, writes them
 * out as board file text, and finds and reads the real board files kept beside the project.
 * FillSyntheticBoard and MakeObject take their draws from one shared Numbers, so the order of the
 * draws fixes every coordinate; adding or reordering a draw changes every object after it.
 */
#include "bench/ModelBoards.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "model/BoardWriter.h"
#include "model/ComplexObject.h"
#include "model/ObjectList.h"
#include "model/PinObject.h"
#include "model/TextObject.h"
#include "model/TraceObject.h"
#include "model/VectorObject.h"

namespace {

// Draws numbers from a fixed sequence, so every run builds the same board.
class Numbers {
public:
    int Next(int limit)
    {
        // A linear congruential step that wraps modulo 2^32 on unsigned overflow; the low 8 bits
        // are dropped because the low bits of such a generator repeat with short periods.
        state_ = state_ * 1103515245u + 12345u;
        // The limit must be positive: zero would divide by zero.
        return static_cast<int>((state_ >> 8) % static_cast<unsigned>(limit));
    }

private:
    unsigned state_ = 1;
};

std::int16_t Unit(Numbers& numbers, int limit)
{
    return static_cast<std::int16_t>(numbers.Next(limit));
}

// Segments are short, as on real boards: up to 200 units from their first end.
std::unique_ptr<BoardObject> MakeObject(Numbers& at, const BoardArea& area)
{
    const int kind = at.Next(100);
    const std::int16_t x = Unit(at, area.width);
    const std::int16_t y = Unit(at, area.height);
    // The second end lies 0 to 400 minus 200, so within 200 units of the first on each axis.
    const auto x2 = static_cast<std::int16_t>(x + at.Next(401) - 200);
    const auto y2 = static_cast<std::int16_t>(y + at.Next(401) - 200);
    std::unique_ptr<BoardObject> object;
    // With kind from 0 to 99 this gives 60% traces, 18% vectors, 18% pins and 4% texts.
    if (kind < 60) {
        auto trace = std::make_unique<TraceObject>(x, y, x2, y2);
        trace->SetWidth(static_cast<std::int16_t>(5 + at.Next(40)));
        object = std::move(trace);
    } else if (kind < 78) {
        object = std::make_unique<VectorObject>(x, y, x2, y2);
    } else if (kind < 96) {
        object = std::make_unique<PinObject>(x, y, 60, 60, 30);
    } else {
        object = std::make_unique<TextObject>(x, y, "R" + std::to_string(at.Next(1000)), 50);
    }
    // Layers 0 to 7.
    object->SetLayer(Unit(at, 8));
    return object;
}

}  // namespace

void FillSyntheticBoard(ObjectList& board, int objects, const BoardArea& area)
{
    Numbers at;
    for (int made = 0; made < objects;) {
        // Made starts at 0, a component adds 5 and the 15 plain objects after it bring made to the
        // next multiple of 20, so each block of 20 holds one component; a final component can push
        // the total up to 4 past `objects`, e.g. 3 asked gives 5.
        if (made % 20 == 0) {
            auto component = std::make_unique<ComplexObject>(Unit(at, area.width), Unit(at, area.height));
            component->SetLayer(1);
            for (int member = 0; member < 4; ++member) component->AddMember(MakeObject(at, area));
            board.Add(std::move(component));
            made += 5;
        } else {
            board.Add(MakeObject(at, area));
            ++made;
        }
    }
}

std::string SyntheticBoardFile(int objects)
{
    ObjectList board;
    FillSyntheticBoard(board, objects);
    MemorySink sink;
    WriteBoard(sink, board);
    return std::string(sink.Text());
}

std::vector<std::filesystem::path> SharedBoards()
{
    std::vector<std::filesystem::path> boards;
    std::error_code error;
    // With the error_code overload, a missing directory gives an empty list instead of throwing;
    // entries come in the directory's own order.
    for (const auto& entry : std::filesystem::directory_iterator(VELDRIN_SHARED_BOARDS, error)) {
        if (entry.path().extension() == ".pcb") boards.push_back(entry.path());
    }
    return boards;
}

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
