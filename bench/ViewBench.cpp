// Drawing 10,000 lines or bands into a full-screen detached view, as a redraw of a busy
// board does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "view/Drawing.h"

namespace {

struct Segment {
    std::int16_t x1, y1, x2, y2;
};

// Short segments spread over (and a little beyond) the visible 4000 x 4000 units, like
// the traces of a board.
std::vector<Segment> BoardSegments(std::size_t count)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(-200, 4200);
    std::uniform_int_distribution<int> reach(-400, 400);
    std::vector<Segment> segments;
    segments.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int x = place(random);
        const int y = place(random);
        segments.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                            static_cast<std::int16_t>(x + reach(random)), static_cast<std::int16_t>(y + reach(random))});
    }
    return segments;
}

void DrawTenThousandLines(benchmark::State& state)
{
    kit::Screen screen;
    BoardView view(screen, {0, 0, 639, 479});
    const std::vector<Segment> segments = BoardSegments(10000);
    for (auto _ : state) {
        for (const Segment& s : segments) DrawLine(&view, s.x1, s.y1, s.x2, s.y2, LayerColour(3), 0);
        benchmark::DoNotOptimize(screen.Pixels());
    }
}
BENCHMARK(DrawTenThousandLines)->Unit(benchmark::kMillisecond);

// The width is in board units: 12 is the default trace, 100 a wide one.
void DrawTenThousandBands(benchmark::State& state)
{
    kit::Screen screen;
    BoardView view(screen, {0, 0, 639, 479});
    const std::vector<Segment> segments = BoardSegments(10000);
    const auto width = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) {
        for (const Segment& s : segments) DrawBand(&view, s.x1, s.y1, s.x2, s.y2, width, LayerColour(3), 0);
        benchmark::DoNotOptimize(screen.Pixels());
    }
}
BENCHMARK(DrawTenThousandBands)->Arg(12)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
